/*
 * Words a replay challenge, decides it by a roll against ChallengeChance, and rewrites the play's
 * result if the ruling is overturned. ActivateChallenge prepares the view and the question,
 * DrawChallenge rolls and calls the session's ruling object, and ReplayChallengeRuling settles
 * challenges, timeouts and tallies. The stages share the game record: ChallengeKind selects both
 * the wording and the changes to the play, and ChallengeLabel carries the current text, which the
 * two message functions encode for the other computer. They must therefore be called after the
 * label they are to send has been set.
 */
#include "game/replay_challenge.h"

#include <algorithm>
#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/challenge.h"
#include "game/net_messages.h"
#include "game/question_seat.h"
#include "model/game.h"

namespace huddle {
namespace {

constexpr std::string_view kBallSpot = "FIRSTDOWN-BALL-SPOT";

// Maps a side other than 1 and 2 to element 0, which keeps the index in range. The rulings below
// also read 0 as "no side to charge".
size_t At(int32_t side) {
  return IsSide(side) ? static_cast<size_t>(side) : 0;
}

std::string City(const Session& s, int32_t side) {
  return std::string(Trim(s.slots.SlotTeams[At(side)].City));
}

// Any controller other than "H" counts as a computer challenger.
bool HumanChallenger(const Game& g) {
  return g.SideController[At(g.ChallengingSide)] == "H";
}

std::string PasserLastName(const Session& s) {
  const Game& g = s.game;
  // A passer number outside the roster yields an empty name instead of an index out of range.
  if (g.Passer < 1 || g.Passer > kRosterPlayers) return {};
  return std::string(RTrim(s.slots.SlotLastNames[At(g.OffenseSide)][static_cast<size_t>(g.Passer)]));
}

// The question's opening (before the city) and its two endings: a human's question and a computer
// challenger's statement.
struct QuestionParts {
  std::string opening;
  std::string asked;
  std::string stated;
};

// The endings start with a blank because the caller puts the city between the opening and the
// ending. The names are copied in at this moment, so they must be set in the game beforehand. An
// unknown kind gives three empty parts.
QuestionParts PartsOf(const Session& s) {
  const Game& g = s.game;
  const ShortText& kind = g.ChallengeKind;
  if (kind == kPossibleInterception) {
    return {g.BallDefenderName + " may have intercepted the pass. ",
            " challenge the ruling of an incomplete pass?",
            " is challenging the ruling of an incomplete pass."};
  }
  if (kind == kInterceptionTrapped) {
    return {"The pass may have touched the ground before being secured by " + g.BallDefenderName + ". ",
            " challenge the ruling of an intercepted pass?",
            " is challenging the ruling of an intercepted pass."};
  }
  if (kind == kCatchNotTrapped) {
    // The question ending is empty because ChallengeQuestion writes its own for this kind,
    // including the yards a completion would bring.
    return {"The pass may have been caught by " + g.BallCarrierName + ". ", "",
            " is challenging the ruling of an incomplete pass."};
  }
  if (kind == kCatchTrapped) {
    return {"The pass may have touched the ground before being secured by " + g.BallCarrierName + ". ",
            " challenge the ruling of a completed pass?", " is challenging the ruling of a completed pass."};
  }
  if (kind == kRunShortOfTouchdown) {
    return {"The ball may have crossed the goal line. ",
            " challenge the ruling that the ball was short of the endzone?",
            " is challenging the ruling that the ball was short of the endzone."};
  }
  if (kind == kRunBarelyTouchdown) {
    return {"The ball may not have crossed the goal line. ", " challenge the ruling of a touchdown?",
            " is challenging the ruling of a touchdown."};
  }
  if (kind == kFumbleSackIncomplete) {
    return {PasserLastName(s) + "'s arm may have been going forward. ", " challenge the ruling of a fumble?",
            " is challenging the ruling of a fumble."};
  }
  if (kind == kFumbleOffenseLost) {
    return {g.BallCarrierName + " may have been down by contact. ", " challenge the ruling of a fumble?",
            " is challenging the ruling of a fumble."};
  }
  if (kind == kBallSpot)
    return {"", " challenge the spot of the ball?", " is challenging the spot of the ball."};
  return {};
}

// After an overturned ruling that stops the offence short: the down it now faces.
std::string NextDownText(const Session& s) {
  const Game& g = s.game;
  // Reads YardsGained after the overturn has corrected it. If the distance is still covered it is
  // a first down; otherwise the next down follows, and after the fourth the defence takes over.
  if (g.YardsGained >= g.YardsToGo) return "First down. ";
  switch (g.Down + 1) {
    case 2:
      return "Second down. ";
    case 3:
      return "Third down. ";
    case 4:
      return "Fourth down. ";
    default:
      return City(s, g.DefenseSide) + " takes over on downs. ";
  }
}

// Used only when the defence wins a challenge of the spot, so the challenging side is the one that
// takes over after a fourth down.
std::string ShortOfMarkerText(const Session& s) {
  switch (s.game.Down) {
    case 1:
      return "Second down.";
    case 2:
      return "Third down.";
    case 3:
      return "Fourth down.";
    default:
      return City(s, s.game.ChallengingSide) + " takes over on downs.";
  }
}

// Clears the recovery and its return along with the fumble, and also the touchdown, which the
// return may have scored.
void UndoFumble(Game& g) {
  g.FumbleOutcome = "N";
  g.FumbleRecoverySide = 0;
  g.FumbleRecoverer = 0;
  g.FumbleReturnYards = 0;
  g.Touchdown = "N";
}

// Overturns the ruling; returns the label's text for it.
std::string Overturn(Session& s) {
  Game& g = s.game;
  const ShortText& kind = g.ChallengeKind;
  if (kind == kPossibleInterception) {
    g.PassResult = "I";
    g.InterceptionReturnYards = 0;
    // The interception is placed beyond the pass depth by a roll: depth 12 and a roll of 3 give
    // 15. The return itself is set to zero.
    g.InterceptionDepth = g.PassDepth + s.dice->RollDice(5);
    return g.BallDefenderName + " secured the ball before it hit the ground. Interception. First down " +
           City(s, g.DefenseSide) + ". ";
  }
  if (kind == kInterceptionTrapped) {
    g.PassResult = "X";
    g.InterceptionReturnYards = 0;
    g.Touchdown = "N";
    return "The pass touched the ground before being secured. The pass is incomplete. ";
  }
  if (kind == kCatchNotTrapped) {
    g.PassResult = "C";
    // The catch counts for the pass depth alone. A 12-yard pass with 10 to go and 30 to the goal
    // makes a first down but no touchdown.
    g.YardsGained = g.PassDepth;
    if (g.YardsGained >= g.YardsToGoal) g.Touchdown = "Y";
    if (g.YardsGained >= g.YardsToGo) g.FirstDownMade = "Y";
    g.FumbleOutcome = "N";
    return std::string("The receiver caught the ball. The pass is complete. ") +
           (g.Touchdown == "Y" ? "Touchdown. " : "");
  }
  if (kind == kCatchTrapped) {
    g.PassResult = "X";
    g.FirstDownMade = "N";
    g.YardsGained = 0;
    g.Touchdown = "N";
    return "The ball touched the ground. The pass is incomplete. ";
  }
  if (kind == kRunShortOfTouchdown) {
    ++g.YardsGained;
    g.Touchdown = "Y";
    g.FirstDownMade = "Y";
    return "The ball crossed the plain of the goal line. Touchdown. ";
  }
  if (kind == kRunBarelyTouchdown) {
    // The yard comes off before the first-down test and NextDownText. A 5-yard run with 5 to go
    // becomes 4, so on second down the text announces third down.
    --g.YardsGained;
    g.Touchdown = "N";
    g.PlayPhase = "OFFENSE";
    if (g.YardsGained < g.YardsToGo) g.FirstDownMade = "N";
    return "The runner was stopped short of the endzone. " + NextDownText(s);
  }
  if (kind == kFumbleOffenseLost) {
    UndoFumble(g);
    return "The runner was down by contact. " + City(s, g.ChallengingSide) + " will retain possession. ";
  }
  if (kind == kFumbleSackIncomplete) {
    g.PassResult = "X";
    UndoFumble(g);
    g.YardsGained = 0;
    g.PlayKind = 2;
    return "The passer's arm was coming forward. Incomplete pass. ";
  }
  if (kind == kBallSpot) {
    // The spot has no fixed outcome: an offence that wins its challenge made the first down, and a
    // defence that wins kept it short.
    if (g.ChallengingSide == g.OffenseSide) {
      g.MeasurementResult = "GOOD";
      g.FirstDownMade = "Y";
      return "The runner reached the first down marker. ";
    }
    g.MeasurementResult = "SHORT";
    g.FirstDownMade = "N";
    return "The runner was short of the first down. " + ShortOfMarkerText(s);
  }
  return {};
}

// Leaves the play's result untouched and only restates it. Kinds without a sentence of their own
// get the opening alone.
std::string StandingText(const Game& g) {
  const ShortText& kind = g.ChallengeKind;
  std::string text = "The ruling on the field stands. ";
  if (kind == kCatchNotTrapped || kind == kPossibleInterception) text += "Incomplete pass. ";
  if (kind == kInterceptionTrapped) text += "Intercepted pass. ";
  if (kind == kCatchTrapped) {
    text += " The pass is complete. ";
    if (g.YardsGained >= g.YardsToGoal) text += "Touchdown. ";
  }
  return text;
}

// Returns a reference, so an increment by the caller changes the team's record itself.
uint8_t& GameTally(TallyPair<uint8_t>& pair) {
  return pair[kGameElement];
}

}  // namespace

std::string ChallengeQuestion(Session& s) {
  Game& g = s.game;
  // PartsOf copies the defender's name into the text, so the possible interceptor has to be named
  // first.
  if (g.ChallengeKind == kPossibleInterception) NamePossibleInterceptor(s);
  const std::string city = City(s, g.ChallengingSide);
  QuestionParts parts = PartsOf(s);
  std::string text = g.ChallengeKind == kCatchNotTrapped
                         ? parts.opening +
                               "Challenge the ruling of an incomplete pass? A completion will result in " +
                               std::to_string(g.PassDepth) + " yards."
                         : parts.opening + city + parts.asked;
  if (!HumanChallenger(g)) {
    if (g.ChallengeKind == kPossibleInterception) {
      NamePossibleInterceptor(s);
      // Rebuilt after the naming call because the earlier parts hold a copy of the old name.
      parts = PartsOf(s);
    }
    text = parts.opening + city + parts.stated + " Please wait..";
  }
  // Placed last so that a booth review replaces the question or statement, whoever the challenger
  // is.
  if (g.BoothReview == "Y") text = kBoothReviewText;
  return text;
}

ChallengeView ActivateChallenge(Session& s) {
  Game& g = s.game;
  ChallengeView v;
  // The buttons are live only for a human challenger at the computer that coaches the challenging
  // side, and not during a booth review.
  v.MayDecide = HumanChallenger(g) && g.BoothReview != "Y" && SeatMayAnswer(g, g.ChallengingSide);
  v.ButtonsEnabled = v.MayDecide;
  v.LightGreen = v.ButtonsEnabled;
  v.Chance = std::to_string(g.ChallengeChance) + "%";
  // The joining computer does not compose the question. It keeps the label it already has, except
  // for the fixed booth text, and leaves DecidesItself at its default.
  if (SeatOf(g) != NetSeat::kClient) {
    g.ChallengeLabel = ChallengeQuestion(s);
    v.DecidesItself = !HumanChallenger(g) || g.BoothReview == "Y";
  } else if (g.BoothReview == "Y") {
    g.ChallengeLabel = kBoothReviewText;
  }
  return v;
}

void DrawChallenge(Session& s) {
  ChallengeRuling& ruling = *s.challengeRuling;
  // The comparison includes equality: a chance of 40 wins on a roll of 40 and loses on 41.
  if (s.game.ChallengeChance >= s.dice->RollDice(100)) {
    ruling.ChallengeWin(s);
  } else {
    ruling.ChallengeLose(s);
  }
}

std::string DisplayChallengeText(const Game& g) {
  return EncodeMessage(DisplayChallengeFor(g.ChallengeLabel, g));
}

std::string ChallengeResultsText(const Game& g) {
  return EncodeMessage(ChallengeResultsFor(g.ChallengeLabel));
}

void ReplayChallengeRuling::ChallengeWin(Session& s) {
  Game& g = s.game;
  const size_t side = At(g.ChallengingSide);
  const bool booth = g.BoothReview == "Y";
  g.ChallengeResult = "WON";
  // A booth review belongs to neither side, so it changes the play but no challenge counts or
  // tallies.
  if (!booth && side != 0) {
    TeamMiscRecord& misc = s.slots.SlotTeamMisc[side];
    g.ChallengesLeft[side] = std::max(g.ChallengesLeft[side] - 1, 0);
    ++GameTally(misc.ChallengesUsed);
    ++GameTally(misc.ChallengesWon);
    // Two challenges won in two tries earn a third.
    if (g.ChallengesLeft[side] == 0 && GameTally(misc.ChallengesUsed) == 2 &&
        GameTally(misc.ChallengesWon) == 2) {
      g.ChallengesLeft[side] = 1;
    }
  }
  // Replaces the question in the label, so the sentence about the timeout can only be added
  // afterwards.
  g.ChallengeLabel = Overturn(s);
  if (!booth) g.ChallengeLabel += " " + City(s, g.ChallengingSide) + " will not be charged a timeout. ";
}

void ReplayChallengeRuling::ChallengeLose(Session& s) {
  Game& g = s.game;
  const size_t side = At(g.ChallengingSide);
  const bool booth = g.BoothReview == "Y";
  g.ChallengeResult = "LOST";
  // Counts as used but not as won, so one lost challenge rules out the extra one that ChallengeWin
  // grants for two wins in two tries.
  if (!booth && side != 0) ++GameTally(s.slots.SlotTeamMisc[side].ChallengesUsed);
  g.ChallengeLabel = StandingText(g);
  if (!booth && side != 0) {
    g.ChallengeLabel += City(s, g.ChallengingSide) + " will be charged a timeout.";
    // A lost challenge costs a timeout as well as a challenge, neither falling below 0. Marking
    // the timeout as just called makes RequestTimeout answer BackToBack if this side asks for
    // another straight away.
    g.TimeoutsLeft[side] = std::max(g.TimeoutsLeft[side] - 1, 0);
    g.TimeoutJustCalled[side] = 1;
    g.ChallengesLeft[side] = std::max(g.ChallengesLeft[side] - 1, 0);
  }
}

}  // namespace huddle
