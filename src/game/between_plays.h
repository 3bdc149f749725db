#pragma once

// What the user of the game window may do between plays besides calling one: pick the offensive
// or defensive formation, substitute a player by clicking his marker, open a side's lineups or a
// player's window, and step through the play-by-play of earlier plays. The rules and their order
// are here; the window (game/ui/between_plays.h) turns its controls' events into these calls and
// fills the seams with its own parts.

#include <functional>
#include <optional>
#include <string>

namespace huddle {

class CallTurn;
struct DefenseBox;
struct Game;
struct Session;

// The window's parts the handlers run, in the order the handlers need them. Each empty seam does
// nothing (a refused quick substitution opens nothing; no opener, no window).
struct BetweenPlaysSeams {
  std::function<void()> HidePlayBox;          // the offence's pop-up play box closed
  std::function<void()> HideFieldPlayerCard;  // the card over the field hidden
  std::function<void()> DisplayLineupTab;
  std::function<void()> ResetSpecialFormations;  // the special-formation list back to its first entry
  std::function<void()> FillPlayOptions;
  // The call boxes rebuilt for the call on screen (nothing when the box is not showing).
  std::function<void()> BuildOffenseCallBox;
  std::function<void()> BuildDefenseCallBox;
  // The defence's box shown again as the handler left it.
  std::function<void()> ShowDefenseBox;
  std::function<void()> FocusKeyList;
  // The quick-substitution window, modal, for marker `slot` of side `side`.
  std::function<void(int side, int slot)> QuickSub;
  // The roster window on `side`'s game lineups, modal.
  std::function<void(int side)> GameLineup;
  // The player window for `player` of `side`, not modal.
  std::function<void(int side, int player)> PlayerWindow;
};

// The network guard of the handlers: in a two-computer game the turn is decided first; false
// while this computer may not change anything.
bool MayChangeNow(CallTurn& turn);

// The roster index of the player in slot `slot` (1..11) of side `side`'s formation on the field:
// the offensive formation for the side with the ball, the defensive one for the other; 0 for an
// empty slot or a slot or side out of range.
int FieldPlayerAt(const Session& session, int side, int slot);

// Why a quick substitution is refused: the message and its title, and whether the field and the
// call box are redrawn anyway. Allowed when Message is empty.
struct SubstitutionCheck {
  std::string Message;
  std::string Title;
  bool Redraw = true;
  bool Allowed() const { return Message.empty(); }
};
// The rules in their order: the computer's side, then (offence) the hurry-up before the phase or
// (defence) the phase before the hurry-up.
SubstitutionCheck CheckOffenseSubstitution(const Game& game);
SubstitutionCheck CheckDefenseSubstitution(const Game& game);

// A click on the offensive or defensive marker of formation slot `slot`: the card hidden, the
// refusal shown, or the quick-substitution window and, when it changed a lineup, the side refilled
// and re-rated, coverage reassigned and the lineup sent to the peer; then the screen redrawn and
// the call box rebuilt as the refusal allows. `formationEntry` is the formation list's entry.
void ClickOffenseMarker(Session& session, CallTurn& turn, const BetweenPlaysSeams& seams, int slot,
                        int formationEntry);
void ClickDefenseMarker(Session& session, CallTurn& turn, DefenseBox& box, const BetweenPlaysSeams& seams,
                        int slot, int formationEntry);

// Entry `entry` (0-based) of the offensive formation list clicked: in the offence's call another
// formation refills the offence's lineups and rebuilds the box for it; the one in use refills
// nothing.
void ChooseOffenseFormation(Session& session, CallTurn& turn, const BetweenPlaysSeams& seams, int entry);
// Entry `entry` of the defensive formation list clicked: in the defence's call the box is rebuilt
// for it with "Basic" applied (not committed); another formation refills the defence's lineups.
void ChooseDefenseFormation(Session& session, CallTurn& turn, DefenseBox& box, const BetweenPlaysSeams& seams,
                            int entry);

// The roster window on `side`'s game lineups (offence or defence as the side stands), then both
// formations and the scoreboard redrawn. `rosterWindowOpen` is 1 while the window shows.
void OpenGameLineup(Session& session, CallTurn& turn, const BetweenPlaysSeams& seams, int side,
                    int& rosterWindowOpen);

// A click on row `row` (the formation slot) of side `side`'s lineup grid: the player window for
// that player. Nothing in the last nine seconds of a running play clock, for an empty slot, or
// while this computer may not change anything. Returns the player shown.
std::optional<int> ClickLineupGrid(Session& session, CallTurn& turn, const BetweenPlaysSeams& seams, int side,
                                   int row);

// "<" (step -1) and ">" (step +1): the play before or after the one shown, not before the first
// or after the last, shown again through the narration's show; `clearPanel` empties the panel's
// lines first. Nothing before the first play has been kept.
void StepPlayHistory(Session& session, int step, const std::function<void()>& clearPanel);

}  // namespace huddle
