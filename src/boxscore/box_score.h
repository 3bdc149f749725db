#pragma once

// Box-score texts of a game: the heading with the line score and the team totals, three body
// styles (side by side, the team statistic sheet per side, the compact traditional box) and the
// play-by-play fine print. Every routine writes report lines into a ReportText; the callers at the
// end of this file put the pieces together the way the game window, the game-over window and the
// box-file writer ask for them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/report_text.h"
#include "season/report_output.h"

namespace huddle {

struct Game;
struct Session;

// The box style setting: "Traditional" -> "TRADITIONA", "Side-By-Side" -> "SIDEBYSIDE",
// "Expanded" -> "EXPANDED2" (compared with trailing blanks cut).
inline constexpr const char* kTraditionalBox = "TRADITIONA";
inline constexpr const char* kSideBySideBox = "SIDEBYSIDE";
inline constexpr const char* kExpandedBox = "EXPANDED2";

// Fills the team totals of `side` for the players of team location `team` from statistics set
// `set` (1 real-life season, 2 league season, 3 this game); any other set changes nothing. The
// game counters (rushing, passing, returns) are kept in set 3, taken from the team's season
// record in set 2 and summed from the players in set 1. A player whose figures of the set look
// corrupt counts for nothing.
void LoadTeamTotals(Session& session, int side, int team, int set);

// The players of one team and set who have figures in each category, each list of roster slots
// ordered by its figure from the best down. Counts are the lists' sizes.
struct StatSheetLists {
  std::vector<int> RushersList;
  std::vector<int> ReceiversList;
  std::vector<int> PassersList;
  std::vector<int> KickReturnersList;
  std::vector<int> PuntReturnersList;
  std::vector<int> TacklersList;
  std::vector<int> InterceptorsList;
  std::vector<int> FumblersList;
  std::vector<int> SackersList;
  std::vector<int> PassDefendersList;
  std::vector<int> HurriersList;
  std::vector<int> StuffersList;
  std::vector<int> FumbleRecoverersList;
  std::vector<int> ForcedFumblersList;
  std::vector<int> BlockingPlayers;   // sets 2 and 3 only
  std::vector<int> PenalizedPlayers;  // sets 2 and 3 only
};

// Builds the lists of `side`'s players of team `team` in set `set`, then LoadTeamTotals for the
// same side, team and set.
StatSheetLists BuildStatSheetLists(Session& session, int side, int team, int set);

// The heading: the game line, the line score, the scoring summary, the team totals and the
// injuries. `today` is the date as mm-dd-yyyy. Sets StatSet to 3 and TeamNetOffense of both
// sides; caps each side's fourth-down conversions at its attempts and, once the game is over,
// writes "none" into an empty GameInjuryList.
void PrintBoxHeader(Session& session, ReportText& out, std::string_view today);

// The side-by-side body: nine categories, the visitor's players on the left half of each line and
// the home players on the right.
void PrintSideBySideBox(Session& session, ReportText& out);

// One team's full statistics sheet for set `set`: `side` is the slot whose roster is read, `team`
// the team location whose players are taken (during a game the side's own team).
void PrintTeamStatSheet(Session& session, ReportText& out, int side, int team, int set);

// The compact newspaper body: seven sections with one running line per team.
void PrintTraditionalBox(Session& session, ReportText& out);

// The play log as fine print, one line per play. Shortens the result text and the two call
// texts of every printed line in place.
void PrintPlayByPlay(Game& game, ReportText& out);

// ---- The callers ----------------------------------------------------------------------------
// Each returns the finished report (kind and lines) and leaves ReportKind set to its kind; the
// windows publish it and call the output switch.

// The body a screen caller prints for `style`: the sheet for each side, the traditional box, or
// the side-by-side box for any other value.
void PrintScreenBody(Session& session, ReportText& out, std::string_view style);

// The game window's box score of the game so far ("BOXSCORE"); no lines at the very first moment
// of a game (quarter 1 with a full quarter clock), when there is nothing to show.
Report BoxScoreSoFar(Session& session, std::string_view style, std::string_view today);
// The play-by-play alone ("FINEPRINT"): the game window's and the game-over window's button.
Report PlayByPlayReport(Session& session);
// The game-over window's "Boxscore" ("BOXSCORE").
Report GameOverBoxScore(Session& session, std::string_view style, std::string_view today);
// The game-over window's "View Both": box score, two empty lines, play-by-play ("BOXSCORE").
Report GameOverViewBoth(Session& session, std::string_view style, std::string_view today);
// The text mailed by "Send Box To League Members": box score with the play-by-play appended.
Report MailedBoxScore(Session& session, std::string_view style, std::string_view today);
// The box-score text stored in a box file: heading and body, where a style other than
// "SIDEBYSIDE" and "EXPANDED2" gives the traditional body.
std::vector<std::string> BoxFileBoxScore(Session& session, std::string_view style, std::string_view today);
// The fine print stored in a box file.
std::vector<std::string> BoxFilePlayByPlay(Session& session);

}  // namespace huddle
