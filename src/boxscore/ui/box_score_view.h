#pragma once

#include <string>

#include "boxscore/box_text_file.h"
#include "season/report_output.h"

class QWidget;

namespace huddle {

struct Session;

// Today's date as the box-score heading writes it: mm-dd-yyyy.
std::string BoxScoreToday();

// Shows a box-score or play-by-play report the box-score callers built: written to the report
// scratch file with its kind, then handed to the output switch in a normal (not maximised) viewer.
// A report without lines (the box score at the very first moment of a game) shows nothing.
void ShowBoxScoreReport(Session& session, QWidget* owner, const Report& report);

// Shows a played game's box score as read from its file ("BOXSCORE"), or the message the read gave
// instead (a missing or too short file).
void ShowGameBoxText(Session& session, QWidget* owner, const GameBoxText& text);

}  // namespace huddle
