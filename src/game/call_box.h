#pragma once

// The call area's core: which box a phase opens, what the special-teams box shows, the commit of
// a call box's choice, the special-teams buttons and the computer call of the "&CPU" buttons, and
// the rows of the field-goal box. The game window's call area (game/ui/call_area.h) shows and
// drives them; everything here works without a window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/between_play.h"

namespace huddle {

class CallTurn;
struct DefenseBox;
struct Game;
struct Session;

// The three call frames; one is shown at a time.
enum class CallFrame { Offense, Defense, SpecialTeams };
CallFrame CallFrameOfPhase(const std::string& phase);

// The side that makes a special-teams call: the kicking side on a kickoff (it is DefenseSide
// then), the receiving side on punt and field-goal returns, otherwise the offence.
int32_t SpecialTeamsCallingSide(const Game& game);

// What the special-teams frame shows.
struct SpecialTeamsView {
  int32_t CallingSide = 1;
  std::string Title;      // "<city> Special Teams"
  int32_t ForeColor = 0;  // 0xBBGGRR: the road pair for the visitor, the home pair for the home side
  int32_t BackColor = 0;
  std::vector<std::string> Buttons;  // the call list's lines on buttons 1..6 (at most six)
  bool PuntPicture = false;          // the punt picture, else the field-goal picture
};
SpecialTeamsView SpecialTeamsBox(const Session& session);

// The colour pair (fore, back) of a side: road colours for the visitor, home colours for the home
// side.
struct SideColors {
  int32_t Fore = 0;
  int32_t Back = 0;
};
SideColors CallSideColors(const Session& session, int32_t side);

// Commits CallOption through ProcessPlayCall: nothing while the pointer is the hourglass or while
// the peer is calling; in a two-computer game only once it is ready. Returns true when the call
// went to ProcessPlayCall (a failure inside it is ignored, as a stray error of a commit is).
bool FbPlayCallingBoxCommand(Session& session, CallTurn& turn, const PlayEngine& engine, bool hourglass);

// The click on special-teams button `index` (1..6), after the message picture is hidden: the
// joining computer's buttons are dead at the opening kickoff until the coin-toss window was shown;
// `stopMusic` is told to stop the pregame music when it may still be playing; then CallOption and
// the commit. Returns true when the call was committed.
bool SpecialCommandClick(Session& session, CallTurn& turn, const PlayEngine& engine, bool hourglass,
                         int index, const std::function<void()>& stopMusic);

// The defence's "&CPU": the human's defensive extras (key, doubles, blitz) cleared; unless the
// offence's audible is due, Repeat Defense of the defence off and the computer's call. Returns
// true when the computer called (the defence frame is hidden then).
bool DefenseComputerCommand(Session& session, DefenseBox& box, const PlayEngine& engine);
// The offence's "&CPU": ignored while the offence's audible is due; else the computer's call.
bool OffenseComputerCommand(Session& session, const PlayEngine& engine);

// The length of a field-goal try from `yardsToGoal` as the field-goal box reckons it: 7 yards
// added in leagues before 1974, 17 from 1974.
int32_t FieldGoalTryDistance(int32_t yardsToGoal, int rulesYear);

// The field-goal box of the offence (OffenseSide): the kicker's caption and the four rows with
// their estimates (run in estimate mode; the fake runs use `playerRushAverage`, the last run
// estimate's, not the runner's own; PlayCall, BallCarrier, PassRoute, RunDirection and Passer
// are left as the last row set them, as the kick is chosen from here).
struct FieldGoalBoxView {
  std::string KickerCaption;  // first and last name + " K"
  std::string Nickname;       // the bottom label
  std::vector<std::string> Rows;
};
FieldGoalBoxView BuildFieldGoalRows(Session& session, double playerRushAverage);
// The call of field-goal box row `row` (0..3): "FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER",
// "FAKEPASS-HOLDER"; empty outside.
std::string FieldGoalRowCall(int row);

// Unit ratings of both sides and the pre-snap sums, before a box shows estimates.
void RefreshCallBoxRatings(Session& session);

}  // namespace huddle
