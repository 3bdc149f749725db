/*
 * Turns a foul before the snap or on a kick into its result on the field. Each penalty function
 * charges and names the foul, announces it, and then books and applies it, so the yards are booked
 * after the announcement has been made. Most set PenaltyAutoAccept at once, while KickoffPenalty
 * works out or asks for a decision and may leave the play standing. OffenseSide receives on a
 * kickoff but kicks on a punt, so the return foul is tested and booked against different sides in
 * the two cases.
 */
#include "engine/kick_fouls.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/rules_record.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// Anything but 2 counts as side 1, so an unset side still indexes the two-team arrays.
size_t SideIndex(int32_t side) {
  return side == 2 ? 2 : 1;
}

// Half the distance to a goal line, a half yard counting as a whole one.
int32_t HalfOf(int32_t yards) {
  // 7 yards become 4 and 8 also become 4.
  return VbInt(yards / 2.0 + 0.5);
}

void Book(Game& g, int32_t side, int32_t yards) {
  g.PenaltyCount[SideIndex(side)] += 1;
  // The kick fouls may carry negative yards to show direction; the team total takes their size.
  g.PenaltyYardsTotal[SideIndex(side)] += std::abs(yards);
}

bool IsPuntCall(const std::string& call) {
  return call == "PUNTDEEP" || call == "PUNTSIDELINE" || call == "PUNTPOOCH" || call == "PUNTQUICK";
}

}  // namespace

// The foul is settled by overriding: each later rule replaces the earlier choice, so the order of
// the blocks is their priority. The called delay beats the random draws, and a hurry-up beats even
// that.
void PreSnapOffensePenalty(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const size_t offense = SideIndex(g.OffenseSide);
  const size_t defense = SideIndex(g.DefenseSide);
  const std::string falseStart = "Offense False Start";
  const bool playClock = c.play.UsePlayClock || c.rules.NetPlayClock == 1;

  g.PenaltyAutoAccept = "Y";
  std::string foul;
  // Charges the team at once. A later switch to a false start need not undo this, because the
  // block after the choices charges a player for it.
  auto delayOfGame = [&] {
    foul = "Offense Delay Of Game";
    ChargeFoul(g, 0, "Team");
  };
  const int32_t b = dice.RollDice(10);
  if (b >= 3 || g.HurryUp == "Y") {
    foul = falseStart;
  } else {
    delayOfGame();
    // A team protecting a late lead would rather run the clock than be flagged for it.
    const int32_t lead = dice.RollDice(7);
    const int32_t late = dice.RollDice(360) + 360;
    // A lead of 8 or more always beats the 1 to 7 roll, and a tie never does. The clock limit
    // falls between 361 and 720 seconds, so the last six minutes always qualify.
    if (g.Score[defense] + lead < g.Score[offense] && g.Quarter > 3 && g.QuarterClock < late) {
      foul = falseStart;
    }
    // With a play clock in use, drawn delays become false starts here and under pace 2; a delay of
    // game can then come just from a delay call.
    if (playClock) foul = falseStart;
    // Rolled before the season is looked at, so earlier seasons use up the same number of dice.
    const bool snap = Chance(dice, 1, 20);
    if (c.slots.SlotTeams[offense].SeasonYear > 2005 && snap) {
      foul = "Offense Snap Infraction";
      const int32_t snapper = OffenseSlotPlayer(c, 9);
      ChargeFoul(g, snapper, StoredLastName(c.slots, g.OffenseSide, snapper));
    }
  }
  if (Chance(dice, 1, 2)) {
    const int32_t pace = g.OffensePace[offense];
    if (pace == 1) {
      foul = falseStart;
    } else if (pace == 2) {
      delayOfGame();
      // Without a play clock, 3 in 10 of these delays survive, and after the third quarter 3 in
      // 100.
      if (Chance(dice, 7, 10)) foul = falseStart;
      const bool nervous = Chance(dice, 9, 10);
      if (g.Quarter > 3 && nervous) foul = falseStart;
      if (playClock) foul = falseStart;
    }
  }
  if (g.PlayCall == "DELAY" || g.PlayCall == "INTENTIONAL-DELAY") {
    delayOfGame();
    if (g.PlayCall == "INTENTIONAL-DELAY") g.PenaltyPlayerName = "Intentional";
  }
  if (g.HurryUp == "Y") foul = falseStart;
  if (foul == falseStart) {
    if (Chance(dice, 1, 3)) {
      ChargeFoul(g, g.FoulBack, g.FoulBackName);
    } else {
      ChargeFoul(g, g.FoulLineman, g.FoulLinemanName);
    }
  }
  NameFoul(g, foul);
  AnnouncePenalty(c);

  int32_t yards = 5;
  if (g.YardsToGoal == 99) {
    yards = 0;
  } else if (g.YardsToGoal >= 91 && g.YardsToGoal <= 98) {
    // From 93 yards out, 7 lie behind the ball, so the foul costs 4 and the ball goes to 97. The
    // result stays at 99 or less, and Down is left alone so the down is replayed.
    yards = HalfOf(100 - g.YardsToGoal);
  }
  g.PenaltyYards = yards;
  Book(g, g.OffenseSide, yards);
  g.YardsToGoal = std::max(0, g.YardsToGoal + yards);
  g.YardsToGo += yards;
  g.DriveYards -= yards;
  g.PenaltyOnPlay = "N";
}

void EncroachmentPenalty(PenaltyContext& c) {
  Game& g = c.game;
  g.PenaltyAutoAccept = "Y";
  if (c.dice.RollDice(100) <= 5) {
    ChargeFoul(g, g.FoulLinebacker, g.FoulLinebackerName);
  } else {
    ChargeFoul(g, g.FoulDefLineman, g.FoulDefLinemanName);
  }
  int32_t yards = 5;
  if (g.YardsToGoal == 1) {
    yards = 0;
  } else if (g.YardsToGoal >= 2 && g.YardsToGoal <= 9) {
    // From the 7 the foul gives 4 yards and leaves 3.
    yards = HalfOf(g.YardsToGoal);
  }
  g.PenaltyYards = yards;
  NameFoul(g, "Defense Encroachment");
  AnnouncePenalty(c);

  Book(g, g.DefenseSide, yards);
  g.YardsToGoal = std::max(0, g.YardsToGoal - yards);
  g.YardsToGo -= yards;
  if (g.YardsToGo <= 0) {
    const size_t offense = SideIndex(g.OffenseSide);
    g.Down = 1;
    g.YardsToGo = 10;
    g.TeamFirstDowns[offense] += 1;
    c.slots.SlotTeamMisc[offense].TeamPenaltyFirstDowns[kGameElement] += 1;
  }
  // Third and 4 at the 12 becomes a first down at the 7, where 10 yards to go would reach past the
  // goal line, so 7 are left.
  if (g.YardsToGoal < g.YardsToGo) g.YardsToGo = g.YardsToGoal;
  g.DriveYards += yards;
}

void KickOutOfBoundsPenalty(PenaltyContext& c) {
  Game& g = c.game;
  g.PenaltyAutoAccept = "Y";
  ChargeFoul(g, c.slots.lineups.FieldGoalKicker[SideIndex(g.DefenseSide)], c.play.KickerName);
  g.PenaltyYards = 0;
  NameFoul(g, "Kick out of bounds");
  AnnouncePenalty(c);

  // Counts the foul without yards, because the ball is placed at a fixed or drawn spot instead.
  Book(g, g.DefenseSide, 0);
  g.YardsToGoal = c.rules.RulesYear < 1996 ? c.dice.RollDice(10) + 30 : 60;
  // Must follow the rule-year spot, since in a "C" league 65 replaces it whatever the year.
  if (Trim(c.rules.LeagueKind) == "C") g.YardsToGoal = 65;
  g.Down = 1;
  g.YardsToGo = 10;
  g.DriveYards = 0;
  g.PenaltyOnPlay = "N";
}

void PuntReturnBlockPenalty(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  g.PenaltyAutoAccept = "Y";
  g.ReturnTeamFoul = "Y";
  g.ReturnFoulSpotYards = 0;
  g.PenaltyEnforced = "N";
  g.PlayStands = "Y";

  if (g.PlayKind == 5) {
    // On a kickoff the blockers are taken from the receiving side's defensive formations.
    auto chargeFrom = [&](int32_t formation, int32_t slot) {
      const int32_t player = DefenseSlotPlayer(c, g.OffenseSide, formation, slot);
      ChargeFoul(g, player, LastName(c.slots, g.OffenseSide, player));
    };
    const int32_t k = dice.RollDice(10);
    if (k <= 7) {
      const int32_t f = dice.RollDice(13) + 2;
      const size_t fi = static_cast<size_t>(f);
      // Skips the linemen's slots: with 4 linemen and 3 linebackers the slot is 5, 6 or 7.
      chargeFrom(f, c.tables.FormationLinemen[fi] + dice.RollDice(c.tables.FormationLinebackers[fi]));
    } else if (k <= 9) {
      const int32_t f = dice.RollDice(13) + 2;
      chargeFrom(f, dice.RollDice(4));
    } else {
      ChargeFoul(g, g.FoulLineman, g.FoulLinemanName);
    }
  } else if (dice.RollDice(10) <= 5) {
    ChargeFoul(g, g.FoulLinebacker, g.FoulLinebackerName);
  } else {
    ChargeFoul(g, g.FoulDefLineman, g.FoulDefLinemanName);
  }

  const bool punt = !Trim(g.PuntOutcome).empty();
  int32_t spot;
  if (punt) {
    // The foul falls at a random point of the return, and a positive return is cut back to it. A
    // negative spot is raised to 0 further down.
    spot = VbInt(dice.Uniform() * g.ReturnYards);
    if (g.ReturnYards > 0) g.ReturnYards = spot;
  } else {
    spot = g.YardsGained + dice.RollDice(5) - g.YardsToGoal + 100;
    if (spot > 10) spot = dice.RollDice(10) + 10;
  }
  g.ReturnFoulSpotYards = std::max(0, spot);

  const std::string foul = dice.RollDice(10) <= 2 ? "Holding-Receiving Team" : "Illegal Block-Receiving Team";
  if (punt) {
    g.PenaltyYards = 15;
    // The receiving side's distance from its own goal line at the foul.
    const int32_t from = g.YardsToGoal - g.KickDistance + g.ReturnFoulSpotYards;
    // With 70 yards to go, a 45-yard kick and the foul 3 yards into the return, the spot is the 28
    // and the penalty 14. At 29 the half is already the full 15, so the two rules meet without a
    // jump.
    if (from < 29) g.PenaltyYards = HalfOf(from);
  } else {
    g.PenaltyYards = c.rules.RulesYear < 1981 ? -15 : -10;
    if (g.ReturnFoulSpotYards < 30) g.PenaltyYards = -RoundHalfEven(g.ReturnFoulSpotYards / 2.0);
    g.YardsToGoal = dice.RollDice(10) + 80;
  }
  NameFoul(g, foul);
  AnnouncePenalty(c);

  // The return team's foul is taken whatever the window said, unless it would hand back a fumble.
  const bool puntCall = IsPuntCall(g.PlayCall);
  // Overwrites any answer from the announcement. The kicking side declines when it has the fumble:
  // that is "D" on a kickoff, where it is the defence, and "O" on a punt, where it is the offence.
  g.DecisionCode = "A";
  if (!puntCall) {
    if (g.FumbleOutcome == "D") g.DecisionCode = "D";
  } else {
    if (g.FumbleOutcome == "O") g.DecisionCode = "D";
    if (g.FumbleOutcome == "N" && g.Touchdown == "Y") g.DecisionCode = "A";
  }
  if (g.DecisionCode == "D") {
    g.PenaltyAutoFirstDown = "N";
    g.PenaltyYards = 0;
  } else {
    if (puntCall) {
      g.ReturnYards = g.ReturnFoulSpotYards;
    } else {
      const int32_t r = g.YardsGained;
      // Redraws a shorter kickoff return. From 30 yards, 9 plus a roll of 20 give 29; if neither
      // pass of the loop shortens that, the last step cuts it to 22, at least 8 short of the
      // original.
      g.YardsGained = VbInt(0.3 * r) + dice.RollDice(r);
      for (int i = 0; i < 2; ++i) {
        const int32_t beyond = dice.RollDice(50) + 20;
        const int32_t half = dice.RollDice(2);
        if (beyond < g.YardsGained && half == 1) g.YardsGained = dice.RollDice(g.YardsGained);
      }
      if (g.YardsGained + 8 > r) g.YardsGained = r - 8;
      g.ReturnFoulSpotYards = 0;
    }
    g.PenaltyEnforced = "Y";
    g.Touchdown = "N";
    Book(g, puntCall ? g.DefenseSide : g.OffenseSide, g.PenaltyYards);
    g.FumbleOutcome = "N";
    g.FumbleReturnYards = 0;
  }
  g.YardsToGoal = std::min(g.YardsToGoal, 99);
}

void KickoffPenalty(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  g.PenaltyEnforced = "N";
  g.PlayStands = "Y";

  const int32_t k = dice.RollDice(10);
  const int32_t kicker = k <= 4 ? g.FoulLinebacker : k <= 6 ? g.FoulDefBack : g.FoulDefLineman;
  const std::string kickerName = k <= 4   ? g.FoulLinebackerName
                                 : k <= 6 ? g.FoulDefBackName
                                          : g.FoulDefLinemanName;
  const int32_t roll = dice.RollDice(100);
  std::string foul;
  // Of 100 rolls, 80 go against the kicking team: 78 for offside and 2 for twelve men. The sign of
  // the yards records this, negative against the kickers, and the computer's choice below tests
  // it.
  const bool kickingTeam = roll <= 78 || roll == 97 || roll == 98;
  if (roll <= 78) {
    foul = "Kick Team-Offside";
    ChargeFoul(g, kicker, kickerName);
  } else if (roll <= 96) {
    foul = "Rec Team-Offside";
    ChargeFoul(g, g.FoulLineman, g.FoulLinemanName);
  } else if (roll <= 98) {
    foul = "Kick Team-12 Men On Field";
    ChargeFoul(g, 0, "Team");
  } else {
    foul = "Rec Team-12 Men On Field";
    ChargeFoul(g, 0, "Team");
  }
  g.PenaltyYards = kickingTeam ? -5 : 5;
  g.PenalizedSide = kickingTeam ? g.DefenseSide : g.OffenseSide;
  g.PenaltyChoiceSide = kickingTeam ? g.OffenseSide : g.DefenseSide;

  // Stays empty when the side with the choice is not run by the computer, and DecisionCode is then
  // left for the announcement to settle.
  std::string decision;
  if (g.PenaltyYards > 0 && g.SideController[SideIndex(g.DefenseSide)] == "C") {
    // The kicking side keeps a short return rather than kick again from five yards deeper.
    decision = dice.RollDice(5) + 18 >= g.YardsGained ? "D" : "A";
    if (decision == "A" && g.FumbleOutcome == "D") decision = "D";
  }
  if (g.PenaltyYards < 0 && g.SideController[SideIndex(g.OffenseSide)] == "C") {
    // The receivers take the foul when the return fell short of a mark between 18 and 23 yards,
    // and always when they lost the ball.
    decision = g.YardsGained < dice.RollDice(6) + 17 ? "A" : "D";
    if (g.FumbleOutcome == "D") decision = "A";
  }
  if (!decision.empty()) {
    g.DecisionCode = decision;
    if (decision == "A") g.PenaltyAutoAccept = "Y";
  }
  NameFoul(g, foul);
  AnnouncePenalty(c);

  bool accepted;
  if (g.PenaltyAutoAccept == "Y" || IsAcceptCode(g.DecisionCode)) {
    accepted = true;
  } else if (IsDeclineCode(g.DecisionCode)) {
    accepted = false;
  } else {
    // No answer: ask once more, with decline as the answer the window starts from.
    g.DecisionCode = "D";
    AnnouncePenalty(c);
    accepted = IsAcceptCode(g.DecisionCode);
  }
  if (!accepted) {
    // PlayStands is still "Y" from the start and nothing has been booked, so the kick counts as
    // played.
    g.PenaltyYards = 0;
    return;
  }
  // Saved with its sign for the kick to come. PlayStands "N" voids this one, so its touchdown and
  // fumble must be wiped as well.
  g.KickoffPenaltyYards = g.PenaltyYards;
  g.PlayCall = "KICKOFF";
  g.Touchdown = "N";
  g.FumbleOutcome = "N";
  g.PenaltyEnforced = "Y";
  g.PlayStands = "N";
  Book(g, g.PenalizedSide, g.PenaltyYards);
}

}  // namespace huddle
