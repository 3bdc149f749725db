/*
 * Turns a flag on one side of a finished play into a named foul, its yards, the charged player and
 * a verdict, then rewrites the play's result to match. The two entry points share one course:
 * clear the penalty flags, draw a foul that later draws may replace, limit the yards near a goal
 * line, settle the accept and decline flags, announce, and enforce. They pass their state through
 * Game, so the gain, pass result, fumble, touchdown and kick fields have to be set before the
 * call. Within the verdict rules a later test overrides an earlier one, so their order carries
 * meaning.
 */
#include "engine/fouls.h"

#include <cstdlib>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/rules_record.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// Half the distance to a goal line, a half yard counting as a whole one.
int32_t HalfOf(int32_t yards) {
  // 7 yards give Int(4.0) = 4 and 8 give Int(4.5) = 4. One yard gives 1, the whole distance, which
  // is why both callers treat a ball on the 1 separately.
  return VbInt(yards / 2.0 + 0.5);
}

// Trimming lets a code padded with blanks match its bare form; the code passed in must itself
// carry none.
bool Is(const std::string& text, std::string_view code) {
  return Trim(text) == code;
}

// Anything but 2 counts as side 1, so the result can index the per-side arrays, whose entries 1
// and 2 are used here.
size_t SideIndex(int32_t side) {
  return side == 2 ? 2 : 1;
}

// "12 Men On Field", rarely one or two more.
std::string TooManyMen(Dice& dice) {
  std::string foul = "12 Men On Field";
  // The second roll is made only after the first succeeds, so 14 men come up once in 100 x 1000 =
  // 100,000 of these fouls.
  if (Chance(dice, 1, 100)) {
    foul = "13 Men On Field!";
    if (Chance(dice, 1, 1000)) foul = "14 Men On Field!";
  }
  return foul;
}

// The offence's enforced foul, or its effect on the play's result.
void EnforceOffensiveFoul(Game& g, const std::string& fumble) {
  // `fumble` is the outcome the caller saved before the announcement; FumbleOutcome itself may be
  // reset further down.
  if (g.PlayCall == "FIELDGOAL") g.PlayCall = " ";
  g.FieldGoalOutcome = "N";
  if (fumble == "O") g.FumbleReturnYards = 0;
  g.PenaltyEnforced = "Y";
  g.Safety = "N";
  g.Touchdown = "N";
  const size_t side = SideIndex(g.OffenseSide);
  g.PenaltyCount[side] += 1;
  // PenaltyYards is negative for an offensive foul: the team's total takes its size, while the
  // drive below takes the signed value and shrinks.
  g.PenaltyYardsTotal[side] += std::abs(g.PenaltyYards);
  g.DrivePlays += 1;
  g.DriveYards += g.PenaltyYards;
  g.KickDistance = 0;
  g.ReturnYards = 0;
  // Without loss of down the whole play is wiped out, pass result and fumble included.
  if (g.PenaltyLossOfDown == "N") {
    g.PlayStands = "N";
    g.YardsGained = 0;
    g.PassResult = " ";
    g.FumbleOutcome = "N";
  } else {
    // This must read YardsGained before the next line clears it. With loss of down, a play that
    // gained nothing stands and one that gained a yard or more does not.
    g.PlayStands = g.YardsGained < 1 ? "Y" : "N";
    g.YardsGained = 0;
  }
}

// Both sides fouled: the play is replayed, no yards, no choice.
void OffsetFouls(Game& g) {
  // The text is set here, so both callers skip SetFoulText when the flags offset.
  // PenaltyAutoAccept sends the replay through the normal enforcement with 0 yards, which still
  // adds one to the fouling side's penalty count.
  g.PenaltyText = "Offsetting Penalties";
  g.PenaltyYards = 0;
  g.Touchdown = "N";
  g.PenaltyAutoAccept = "Y";
  for (ShortText* flag : {&g.PenaltyAutoDecline, &g.PenaltyEnforced, &g.PlayStands, &g.PenaltyLossOfDown,
                          &g.PenaltyAutoFirstDown, &g.PenaltyAddedToPlay}) {
    *flag = "N";
  }
}

}  // namespace

// Settles a foul by the offence, with PenaltyYards negative throughout. A general draw comes
// first, then pass and punt draws that may replace it. The defence has the choice: the rules
// decide for a computer coach, and a few clear cases are preset for either kind of coach.
void OffensivePenalty(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const int32_t year = c.rules.RulesYear;
  const int32_t holdingYards = year < 1974 ? -15 : -10;
  auto chargeLineman = [&] { ChargeFoul(g, g.FoulLineman, g.FoulLinemanName); };
  auto chargeBack = [&] { ChargeFoul(g, g.FoulBack, g.FoulBackName); };

  ClearPenaltyFlags(g);
  std::string foul = "Holding";
  g.PenaltyYards = holdingYards;
  chargeLineman();

  // Kinds 3 and 4 are the punt and the field goal; on them the formation and motion fouls below
  // are called as offside.
  const bool kick = g.PlayKind > 2;
  // One roll picks the foul: 1 tripping, 2-3 formation, 4-7 motion, 8-12 offside, 13-14 too many
  // men, 15-16 personal foul, and the other 84 in 100 holding.
  const int32_t d = dice.RollDice(100);
  if (d == 1) {
    foul = "Tripping";
    g.PenaltyYards = holdingYards;
    chargeLineman();
    if (Chance(dice, 1, 10)) chargeBack();
  } else if (d <= 3) {
    foul = kick ? "Offside" : "Illegal Formation";
    g.PenaltyYards = -5;
    chargeLineman();
    if (Chance(dice, 1, 3)) chargeBack();
  } else if (d <= 7) {
    foul = kick ? "Offside" : "Illegal Motion";
    g.PenaltyYards = -5;
    chargeLineman();
    if (Chance(dice, 4, 5)) chargeBack();
  } else if (d <= 12) {
    foul = "Offside";
    g.PenaltyYards = -5;
    chargeLineman();
  } else if (d <= 14) {
    foul = TooManyMen(dice);
    g.PenaltyYards = -5;
    // Player 0 with the name "Team" marks a foul that is charged to nobody in particular.
    ChargeFoul(g, 0, "Team");
  } else if (d <= 16) {
    foul = "Personal Foul";
    g.PenaltyYards = -15;
    chargeLineman();
  } else {
    foul = "Holding";
    g.PenaltyYards = holdingYards;
    chargeLineman();
    if (Chance(dice, 1, 10)) {
      const int32_t player = OffenseSlotPlayer(c, dice.RollDice(5));
      // The ball carrier cannot hold for himself: if the draw hits him, the lineman charged above
      // keeps the foul.
      if (player != g.BallCarrier) ChargeFoul(g, player, StoredLastName(c.slots, g.OffenseSide, player));
    }
  }

  if (g.PlayKind == 2) {
    const int32_t quarterback = OffenseSlotPlayer(c, 6);
    // Rolled on every pass before the other conditions are looked at, so the dice used here do not
    // depend on how the pass ended.
    const bool overTheLine = Chance(dice, 1, 100);
    if (g.PassResult != "K" && c.play.QBScrambled == "Y" && overTheLine) {
      foul = "Passer Over The Line";
      g.PenaltyYards = -5;
      g.PenaltyLossOfDown = "Y";
      ChargeFoul(g, quarterback, g.QuarterbackName);
    }
    if (Chance(dice, 1, 50)) {
      foul = "Ineligible Man Downfield";
      g.PenaltyYards = -10;
      chargeLineman();
    }
    bool interference = false;
    bool grounding = false;
    if (g.PassResult == "C") {
      interference = Chance(dice, 10, 100);
    } else if (g.PassResult == "X") {
      // One roll serves both fouls, so they exclude each other: 1-5 is interference, 6-10
      // grounding. Grounding also needs the quarterback as passer and a ball that was neither
      // dropped, deflected nor defended.
      const int32_t x = dice.RollDice(100);
      interference = x <= 5;
      grounding = x >= 6 && x <= 10 && c.play.Passer == quarterback && g.PassDeflected != "Y" &&
                  g.PassDropped != "Y" && g.PassDefended != 1;
    } else if (g.PassResult == "I") {
      interference = Chance(dice, 1, 100);
    }
    if (interference) {
      foul = "Pass Interference";
      g.PenaltyYards = year < 1975 ? -15 : -10;
      ChargeFoul(g, g.BallCarrier, g.BallCarrierName);
    }
    if (grounding) {
      foul = "Intentional Grounding";
      g.PenaltyYards = year < 1978 ? -15 : -10;
      g.PenaltyLossOfDown = "Y";
      ChargeFoul(g, quarterback, g.QuarterbackName);
      g.PenaltyAutoAccept = "Y";
    }
    // A receiver cannot interfere on a ball the defence got a hand to: the flag was for holding.
    if (foul == "Pass Interference" && (g.PassDeflected == "Y" || g.PassDefended == 1)) {
      foul = "Holding";
      g.PenaltyYards = holdingYards;
      chargeLineman();
      g.PenaltyAutoAccept = "N";
      g.PenaltyLossOfDown = "N";
    }
  }
  // The roll comes before the year test, so punts use the same dice under the rules of any year.
  if (g.PlayKind == 3 && Chance(dice, 30, 100) && year >= 1980) {
    foul = "Ineligble Downfield";
    g.PenaltyYards = -5;
    chargeLineman();
  }

  const std::string name = "Offense " + foul;
  g.PenaltyName = name;
  const bool offsetting = g.OffsettingPenalties == "Y";
  if (offsetting) OffsetFouls(g);

  // Half the distance to the offence's own goal line.
  const int32_t own = 100 - g.YardsToGoal;
  // The limits are twice the foul, so the cut sets in smoothly: from its own 29 a 15-yard foul
  // still costs HalfOf(29) = 15, and from its own 18 a 10-yard foul costs 9.
  const int32_t a = std::abs(g.PenaltyYards);
  if ((a == 15 && own < 30) || (a == 10 && own < 20) || (a == 5 && own < 10)) g.PenaltyYards = -HalfOf(own);
  if (std::abs(g.PenaltyYards) >= own) g.PenaltyYards = -HalfOf(own);
  // On the offence's own 1, half the distance rounds up to the full yard and would put the ball on
  // the goal line, so no yards are taken.
  if (g.YardsToGoal > 98) g.PenaltyYards = 0;

  const std::string fumble = g.FumbleOutcome;
  // Read after OffsetFouls, which clears the touchdown, so the touchdown rules below do not apply
  // to offsetting flags.
  const bool touchdown = g.Touchdown == "Y";
  // The computer-coached defence decides here. It lets a loss of 3 yards or more stand and
  // otherwise leans towards the penalty.
  if (g.SideController[SideIndex(g.DefenseSide)] == "C") {
    if (Is(g.FieldGoalOutcome, "G")) g.PenaltyAutoAccept = "Y";
    if (g.YardsGained < -2) {
      g.DecisionCode = "D";
      g.PenaltyAutoDecline = "Y";
    } else {
      g.DecisionCode = "A";
      g.PenaltyAutoDecline = g.YardsGained < g.YardsToGo ? "Y" : "N";
    }
    // A gain short of the line on third or fourth down is worth more to the defence than the
    // yards: 3 yards on third and 8 leave fourth down.
    if (g.Down > 2 && g.YardsGained < g.YardsToGo) {
      g.DecisionCode = "D";
      g.PenaltyAutoDecline = "Y";
    }
    if (g.PenaltyAutoDecline == "Y") {
      // Declining would leave the offence a field goal its kicker can reach: take the yards.
      const int32_t distance =
          g.YardsToGoal + (Is(c.rules.GoalpostLocation, "GOALLINE") ? 7 : 17) - g.YardsGained;
      // From 30 yards out after a gain of 5, with the posts not on the goal line, the kick would
      // be 30 + 17 - 5 = 42 yards. The penalty is then taken before fourth down if the kicker's
      // longest is 43 or more.
      const size_t side = SideIndex(g.OffenseSide);
      const int32_t kicker = PlayerEntry(c.slots.lineups.FieldGoalKicker[side]);
      const int32_t longest = c.slots.SlotStats[kRealStats][side][static_cast<size_t>(kicker)].FieldGoalLong;
      if (g.Down < 4 && distance < longest) {
        g.PenaltyAutoAccept = "Y";
        g.DecisionCode = "A";
        g.PenaltyAutoDecline = "N";
      }
    }
    // PenaltyAutoDecline may still be "Y" beside this. The enforcement below tests
    // PenaltyAutoAccept first, so the acceptance wins.
    if (g.DecisionCode == "A") g.PenaltyAutoAccept = "Y";
    if (g.PlayKind == 3 && touchdown && fumble == "N") {
      g.PenaltyAutoDecline = "N";
      g.PenaltyAutoAccept = "Y";
    }
    // The left side is the receiving team's own yard line after the return. A punt of 50 from 60
    // yards out, returned 5, ends on the 15, below the drawn limit of 16 to 20, so the flag is
    // taken.
    if (g.PlayKind == 3 && g.YardsToGoal + g.ReturnYards - g.KickDistance < dice.RollDice(5) + 15) {
      g.PenaltyAutoDecline = "N";
      g.PenaltyAutoAccept = "Y";
    }
  }
  // From here on the rules hold for a human coach too and override the choices above. A fumble
  // lost to the defence is declined, as accepting would give the ball back.
  if (fumble == "D") {
    g.DecisionCode = "D";
    g.PenaltyAutoDecline = "Y";
    g.PenaltyAutoAccept = "N";
  }
  if (touchdown && (fumble == "O" || fumble == "N")) {
    g.PenaltyAutoAccept = "Y";
    g.PenaltyAutoDecline = "N";
  }
  // Must follow the touchdown rule: an interception run back for a score has Touchdown "Y" and
  // fumble "N", and would otherwise be accepted and wiped out.
  if (g.PassResult == "I") {
    g.DecisionCode = "D";
    g.PenaltyAutoDecline = "Y";
    g.PenaltyAutoAccept = "N";
  }
  if (Is(g.FieldGoalOutcome, "G") && g.SideController[SideIndex(g.DefenseSide)] == "C")
    g.PenaltyAutoAccept = "Y";
  if (!Trim(g.PuntOutcome).empty() && touchdown && fumble == "N") {
    g.PenaltyAutoDecline = "N";
    g.PenaltyAutoAccept = "Y";
  }

  if (!offsetting) SetFoulText(g, name);
  // The verdict is read from PenaltyAutoAccept and DecisionCode after this call, so the rules
  // above come before it and the enforcement after it.
  AnnouncePenalty(c);

  if (g.PenaltyAutoAccept == "Y") {
    g.PenaltyEnforced = "Y";
    g.PlayStands = "N";
    g.YardsGained = 0;
    g.DecisionCode = "A";
  }
  // A declined foul leaves the play's result alone and counts against nobody. With a code that is
  // neither accept nor decline, the method also ends without enforcing.
  if (IsDeclineCode(g.DecisionCode)) {
    g.PenaltyLossOfDown = "N";
    g.PenaltyYards = 0;
    return;
  }
  if (!IsAcceptCode(g.DecisionCode)) return;
  EnforceOffensiveFoul(g, fumble);
}

// Settles a foul by the defence, with PenaltyYards positive and the choice lying with the offence.
// Unlike the offensive case, a foul may be added to the end of the gain (PenaltyAddedToPlay),
// which changes both the spot the yards are limited from and whether the play stands.
void DefensivePenalty(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const int32_t year = c.rules.RulesYear;
  const size_t offense = SideIndex(g.OffenseSide);
  const size_t defense = SideIndex(g.DefenseSide);

  ClearPenaltyFlags(g);
  // The player charged with the fouls that keep this first draw; the announcement names him.
  const int32_t r = dice.RollDice(10);
  const int32_t first = r <= 4 ? g.FoulDefLineman : r <= 7 ? g.FoulLinebacker : g.FoulDefBack;
  const std::string firstName = r <= 4   ? g.FoulDefLinemanName
                                : r <= 7 ? g.FoulLinebackerName
                                         : g.FoulDefBackName;
  auto chargeFirst = [&] { ChargeFoul(g, first, firstName); };
  auto chargeLineman = [&] { ChargeFoul(g, g.FoulDefLineman, g.FoulDefLinemanName); };
  chargeFirst();
  // Offside for 5 yards is what remains when no draw below replaces it, as on a run or pass whose
  // roll is 25 or more.
  std::string foul = "Offside";
  g.PenaltyYards = 5;
  auto firstDownAdded = [&] {
    g.PenaltyAutoFirstDown = "Y";
    g.PenaltyAddedToPlay = "Y";
  };

  if (g.PlayKind == 1 || g.PlayKind == 2) {
    const int32_t l = dice.RollDice(100);
    if (l <= 10) {
      foul = "Encroachment";
      g.PenaltyYards = 5;
      chargeLineman();
    } else if (l == 11) {
      foul = TooManyMen(dice);
      g.PenaltyYards = 5;
      ChargeFoul(g, 0, "Team");
    } else if (l == 12) {
      foul = "Tripping";
      g.PenaltyYards = 10;
      firstDownAdded();
      chargeFirst();
    } else if (l <= 19) {
      foul = "Twisting Facemask";
      g.PenaltyYards = 15;
      // Before 2008, 2 in 10 of these become the 5-yard foul; it still brings the first down and
      // is still added to the play. Both are charged to the play's tackler, not to the player
      // drawn first.
      const int32_t grab = dice.RollDice(10);
      if (grab < 3 && year < 2008) {
        foul = "Grabbing Facemask";
        g.PenaltyYards = 5;
      }
      firstDownAdded();
      ChargeFoul(g, g.PlayDefender, g.FoulTacklerName);
    } else if (l <= 24) {
      foul = "Personal Foul";
      g.PenaltyYards = 15;
      firstDownAdded();
      chargeFirst();
    }
  }
  if (g.PlayKind == 1 && Chance(dice, 1, 100) && c.slots.SlotTeams[offense].SeasonYear > 2005) {
    // A foul drawn above may have set PenaltyAddedToPlay. Without the clearing, this holding would
    // be added to the run as well.
    ClearPenaltyFlags(g);
    foul = "Holding";
    g.PenaltyYards = 5;
    g.PenaltyAutoFirstDown = "Y";
    chargeLineman();
  }
  if (g.PlayKind == 2) {
    if (Chance(dice, 1, 15)) {
      foul = "Roughing The Passer";
      g.PenaltyYards = 15;
      firstDownAdded();
      chargeLineman();
    } else if (g.PassDefended == 1 || g.PassDeflected == "Y") {
      ClearPenaltyFlags(g);
      const bool man = Is(g.CoverageType, "MAN");
      const bool deep = g.PlayCall == "LONG" || g.PlayCall == "BOMB";
      const int32_t u = dice.RollDice(10);
      enum { kLinebacker, kDefBack, kCoverMan } offender;
      // In man coverage the cover man is charged in 8 of 10 draws, or 9 on a deep call. Otherwise
      // a deep call falls on the defensive back in 7 of 10, and a shorter one is split 2, 4 and 4
      // among linebacker, back and cover man.
      if (!man && !deep) {
        offender = u <= 2 ? kLinebacker : u <= 6 ? kDefBack : kCoverMan;
      } else if (!man) {
        offender = u <= 7 ? kDefBack : kCoverMan;
      } else if (!deep) {
        offender = u == 1 ? kLinebacker : u == 2 ? kDefBack : kCoverMan;
      } else {
        offender = u == 1 ? kDefBack : kCoverMan;
      }
      if (offender == kLinebacker) ChargeFoul(g, g.FoulLinebacker, g.FoulLinebackerName);
      if (offender == kDefBack) ChargeFoul(g, g.FoulDefBack, g.FoulDefBackName);
      if (offender == kCoverMan) ChargeFoul(g, g.FoulCoverMan, g.CoverDefenderName);
      auto contact = [&](int32_t num, int32_t den) {
        foul = "Holding";
        if (Chance(dice, num, den)) foul = "Illegal Contact";
        // On a scramble the foul is holding whatever the roll said.
        if (c.play.QBScrambled == "Y") foul = "Holding";
        g.PenaltyYards = 5;
        g.PenaltyAutoFirstDown = "Y";
      };
      if (dice.RollDice(100) <= 50) {
        foul = "Pass Interference";
        g.PenaltyAutoFirstDown = "Y";
        // The yards follow the call: 36-60 for the two longest, 26-40 for LONG, 6-15 for SHORT,
        // 1-5 for SCREEN and 11-20 for the rest.
        int32_t yards;
        if (g.PlayCall == "BOMB" || g.PlayCall == "HAILMARY") {
          yards = dice.RollDice(25) + 35;
        } else if (g.PlayCall == "LONG") {
          yards = dice.RollDice(15) + 25;
        } else if (g.PlayCall == "SHORT") {
          yards = dice.RollDice(10) + 5;
        } else if (g.PlayCall == "SCREEN") {
          yards = dice.RollDice(5);
        } else {
          yards = dice.RollDice(10) + 10;
        }
        if (Is(c.rules.LeagueKind, "C")) yards = 15;
        // On a completion a known pass depth replaces both the drawn yards and the flat 15.
        if (g.PassResult == "C" && g.PassDepth != 0) yards = g.PassDepth;
        if (yards < 5) yards = 5;
        // A 20-yard foul from 12 yards out becomes 11 and leaves the ball on the 1. From the 1
        // this gives 0, the next line rolls 1-5, and the limit further down brings it back to 0.
        if (g.YardsToGoal < yards) yards = g.YardsToGoal - 1;
        if (yards < 1) yards = dice.RollDice(5);
        g.PenaltyYards = yards;
      } else {
        contact(7, 10);
      }
      // Comes last, so for this pass result it replaces an interference drawn just above.
      if (g.PassResult == "K") contact(1, 3);
    }
  }
  if (g.PlayKind == 3) {
    const int32_t rush = dice.RollDice(10);
    const bool anyPunt = Chance(dice, 1, 50);
    // With a block called, 8 in 10 punts draw a kicker foul; without one, only the 1 in 50 roll
    // can bring it.
    if ((rush < 9 && g.PuntReturnCall == "BLOCK") || anyPunt) {
      ClearPenaltyFlags(g);
      if (dice.RollDice(100) <= 50) {
        foul = "Roughing Kicker";
        g.PenaltyYards = 15;
        g.PenaltyAutoFirstDown = "Y";
      } else {
        foul = "Running Into Kicker";
        g.PenaltyYards = 5;
      }
      chargeFirst();
    }
  }
  if (g.PlayKind == 4) {
    const int32_t kicker = dice.RollDice(100);
    // Only a kick that was good or missed can draw a kicker foul, 3 times in 100; with another
    // outcome the first foul stays.
    if ((Is(g.FieldGoalOutcome, "G") || Is(g.FieldGoalOutcome, "M")) && kicker <= 3) {
      ClearPenaltyFlags(g);
      if (dice.RollDice(10) <= 2) {
        foul = "Roughing Kicker";
        g.PenaltyYards = 15;
        g.PenaltyAutoFirstDown = "Y";
      } else {
        foul = "Running Into Kicker";
        g.PenaltyYards = 5;
      }
      chargeFirst();
    }
  }

  const std::string name = "Defense " + foul;
  g.PenaltyName = name;
  const bool offsetting = g.OffsettingPenalties == "Y";
  if (offsetting) OffsetFouls(g);

  // Half the distance to the defence's goal line; the ball never goes over it by a penalty.
  const bool added = g.PenaltyAddedToPlay == "Y";
  int32_t p = g.PenaltyYards;
  // Yards not added to the play are measured from the line of scrimmage: 15 from 25 yards out
  // become HalfOf(25) = 13.
  if (!added) {
    if ((p == 15 && g.YardsToGoal < 30) || (p == 10 && g.YardsToGoal < 20) ||
        (p == 5 && g.YardsToGoal < 10)) {
      p = HalfOf(g.YardsToGoal);
    }
    if (g.YardsToGoal - p < 1) p = 1;
  } else {
    // Added yards count from where the gain ended, or from the line after a loss. A gain of 22
    // from 40 yards out ends 18 out, so a 10-yard foul becomes 9.
    const int32_t spot = g.YardsGained < 0 ? g.YardsToGoal : g.YardsToGoal - g.YardsGained;
    if ((p == 15 && spot < 30) || (p == 10 && spot < 20) || (p == 5 && spot < 10)) p = HalfOf(spot);
    if (spot - p < 1) p = 0;
  }
  if (g.YardsToGoal == 1) p = 0;
  g.PenaltyYards = p;

  const int32_t gained = g.YardsGained;
  const int32_t toGo = g.YardsToGo;
  const bool interference = foul == "Pass Interference";
  const bool fieldGoal = Is(g.FieldGoalOutcome, "G");
  const bool computerOffense = g.SideController[offense] == "C";
  // These two set only the flags; where DecisionCode has to change as well, the caller sets it
  // first.
  auto autoDecline = [&] {
    g.PenaltyAutoAccept = "N";
    g.PenaltyAutoDecline = "Y";
  };
  auto autoAccept = [&] {
    g.PenaltyAutoAccept = "Y";
    g.PenaltyAutoDecline = "N";
  };
  // Interference is taken when it beats the gain. A completion past the line to gain that went at
  // least as far is kept, and the automatic first down is dropped with the foul.
  if (interference) {
    if (gained < p) g.PenaltyAutoAccept = "Y";
    if (g.PassResult == "C" && gained > toGo && gained >= p) {
      g.PenaltyAutoFirstDown = "N";
      autoDecline();
    }
  }
  if (foul == "Holding" && (gained < p || gained < toGo)) g.PenaltyAutoAccept = "Y";
  if (fieldGoal && computerOffense && g.GameClock > 60) autoDecline();
  if (added && !fieldGoal) autoAccept();
  if (computerOffense) {
    if (gained < toGo) {
      g.DecisionCode = "A";
      if (added) g.PenaltyAutoAccept = "Y";
    }
    if (p < gained) {
      g.PenaltyAutoDecline = "Y";
      if (g.Down == 3 && gained < toGo) g.PenaltyAutoAccept = "Y";
    }
    // Take offside for 5 on first and 10. After a gain of 7, 7 - 5 = 2 presets acceptance, which
    // outranks the "D" set two lines below; after a gain of 8 the "D" stands and the play is kept.
    if (gained < toGo && gained - p <= 2) g.PenaltyAutoAccept = "Y";
    if (p >= gained) g.PenaltyAutoAccept = "Y";
    if (p < gained && !added) g.DecisionCode = "D";
    if (interference && g.PassResult == "C" && gained > toGo) {
      g.PenaltyAutoFirstDown = "N";
      autoDecline();
    }
    if (fieldGoal) {
      // Points on the board against a fresh set of downs: the clock and the score decide. The
      // clock read here is the period's in the fourth quarter and overtime, else a full quarter.
      const int32_t clock = g.Quarter >= 4 ? g.QuarterClock : c.rules.QuarterMinutes * 60;
      const int32_t margin = g.Score[offense] - g.Score[defense];
      const bool firstDown = g.PenaltyAutoFirstDown == "Y";
      // Clears PenaltyAutoAccept whichever code is given; the test after the margin rule sets it
      // again for "A".
      auto decide = [&](const char* code) {
        g.DecisionCode = code;
        autoDecline();
      };
      if (clock <= 180) {
        if (firstDown && clock > 30) g.DecisionCode = "A";
      } else {
        // The last matching test wins: with 20 seconds left in the second quarter the code goes
        // from "D" to "A" and back to "D", keeping the points.
        decide("D");
        if (g.Quarter < 4 || (g.QuarterClock > 90 && toGo < p)) decide("A");
        if (firstDown && (g.QuarterClock > 90 || g.Quarter < 4)) decide("A");
        if (g.Quarter == 2 && g.QuarterClock < 30) decide("D");
      }
      // A side that is level or at most 3 behind keeps the kick, whatever the clock rules chose.
      if (margin >= -3 && margin <= 0) decide("D");
      if (g.DecisionCode == "A") g.PenaltyAutoAccept = "Y";
      if (g.Quarter > 4) {
        g.PenaltyAutoDecline = "Y";
        g.DecisionCode = "D";
      }
    }
  }
  // A human coach gets the choice on a good kick: neither answer is preset.
  if (fieldGoal && !computerOffense) {
    g.PenaltyAutoAccept = "N";
    g.PenaltyAutoDecline = "N";
  }
  // Accepting gives the offence the ball back after an interception.
  if (g.PassResult == "I") g.PenaltyAutoAccept = "Y";
  const std::string fumble = g.FumbleOutcome;
  const bool touchdown = g.Touchdown == "Y";
  if (fumble == "O" && touchdown) {
    g.DecisionCode = "D";
    autoDecline();
  }
  // With an interception the touchdown is the defence's, so the foul is taken to cancel it;
  // otherwise it is the offence's own score and the foul is declined.
  if (fumble == "N" && touchdown) {
    if (g.PassResult == "I") {
      autoAccept();
    } else {
      g.DecisionCode = "D";
      autoDecline();
    }
  }
  if (fumble == "D") autoAccept();

  if (!offsetting) SetFoulText(g, name);
  if (g.QuickPlayMode != "Y") {
    // A foul without a named player goes to the play's tackler, so that the announcement has
    // someone to name.
    if (g.PenaltyPlayerName.empty()) {
      g.PenaltyPlayerName = g.FoulTacklerName;
      g.PenalizedPlayer = g.PlayDefender;
    }
    AnnouncePenalty(c);
  }

  if (g.PenaltyAutoAccept == "Y") {
    // Added yards need a gain to be added to: from 1 yard up the play stands with its gain, below
    // that it is wiped out.
    if (added && g.YardsGained >= 1) {
      g.PlayStands = "Y";
    } else {
      g.PlayStands = "N";
      g.YardsGained = 0;
    }
    g.DecisionCode = "A";
  }
  if (IsAcceptCode(g.DecisionCode)) {
    g.PenaltyCount[defense] += 1;
    g.PenaltyYardsTotal[defense] += std::abs(g.PenaltyYards);
    g.DrivePlays += 1;
    g.DriveYards += g.PenaltyYards;
    g.ReturnYards = 0;
    g.KickDistance = 0;
    g.PenaltyEnforced = "Y";
    g.Safety = "N";
    g.Touchdown = "N";
    // The accepted foul gives a lost fumble back to the offence, so the recovery, its return and
    // the gain all go.
    if (fumble == "D") {
      g.FumbleOutcome = "N";
      g.FumbleReturnYards = 0;
      g.YardsGained = 0;
    }
    if (g.PassResult == "I") {
      g.PlayStands = "N";
      g.PassResult = " ";
    }
    if (!added) {
      g.YardsGained = 0;
      g.PlayStands = "N";
      g.PassResult = " ";
      g.FumbleOutcome = "N";
    } else if (g.YardsGained < 1) {
      g.PlayStands = "N";
      g.YardsGained = 0;
      g.PassResult = "N";
      g.FumbleOutcome = "N";
      // Takes back the play counted above, since neither a gain nor a standing play is left.
      g.DrivePlays -= 1;
    } else {
      g.PlayStands = "Y";
    }
  } else if (IsDeclineCode(g.DecisionCode)) {
    // A declined foul must not leave its first down or yards behind in the game state.
    g.PenaltyAutoFirstDown = "N";
    g.PenaltyYards = 0;
  }
}

}  // namespace huddle
