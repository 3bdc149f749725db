/*
 * Decides from the down, distance, score and clock whether a fourth-down call deserves a warning,
 * and asks through a callback only when it does.
 */
#include "game/poor_call.h"

#include "common/fixed_text.h"
#include "model/game.h"

namespace huddle {

bool PoorCallWarningDue(const Game& g) {
  if (g.Down != 4 || g.QuarterClock <= 30) return false;
  if (IsOneOf(g.PlayCall, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS", "FIELDGOAL",
                           "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"}))
    return false;
  if (g.OffenseSide != 1 && g.OffenseSide != 2) return false;
  const auto offense = static_cast<size_t>(g.OffenseSide);
  const int32_t own = g.Score[offense];
  const int32_t theirs = g.Score[3 - offense];
  // With 3 to go at 64 from the goal there is no warning; at 65 the later tests decide.
  if (g.YardsToGo < 4 && g.YardsToGoal < 65) return false;
  if (g.YardsToGo < 11 && g.YardsToGoal < 40) return false;
  // Needs a deficit of more than 14: 0 to 15 is exempt, 0 to 14 is not.
  if (own + 14 < theirs && g.Quarter < 3) return false;
  if (own < theirs && g.Quarter > 3 && g.QuarterClock < 300) return false;
  return g.PoorCallWarningOn[offense] != 0;
}

bool PoorCallAccepted(Game& game, const std::function<int(Game&)>& ask) {
  if (!PoorCallWarningDue(game)) return true;
  // Without a callback the call stands, and any answer other than kAnswerNo accepts it.
  return !ask || ask(game) != kAnswerNo;
}

}  // namespace huddle
