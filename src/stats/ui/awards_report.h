#pragma once

class QWidget;

namespace huddle {

struct Session;

// The league awards report of every team: all 192 locations marked for league-wide reports, each
// team with a city loaded and scored under a progress window, the report handed to the report
// output. A failure to write the report is shown in a message.
void ShowLeagueAwards(Session& session, QWidget* owner);

}  // namespace huddle
