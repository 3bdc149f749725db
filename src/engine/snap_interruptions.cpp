/*
 * Decides what may stop or spoil a scrimmage play before it runs, drawing on the session's shared
 * dice and writing the outcome into the game state. A forced timeout and a pre-snap flag are
 * carried through here, texts and screen hooks included, and answer true so that the caller drops
 * the play. A bad snap instead rewrites the call and lets the play go on. As the dice are shared,
 * adding, dropping or reordering a draw shifts the results that follow.
 */
#include "engine/snap_interruptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/game_clock.h"
#include "engine/game_situation.h"
#include "engine/penalty_check.h"
#include "engine/penalty_state.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/snap_players.h"
#include "engine/snap_records.h"
#include "model/film.h"
#include "model/game.h"
#include "model/game_hooks.h"

namespace huddle {
namespace {

constexpr int32_t kCentreSlot = 9;
constexpr int32_t kSingleWing = 4;

// Per-side arrays use entries 1 and 2; any other side falls to entry 0, which Refused takes as a
// refusal.
size_t SideIndex(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

const TeamRecord& TeamOf(const Session& s, int32_t side) {
  return s.slots.SlotTeams[SideIndex(side)];
}

// The result column (the play text) of the play's log line.
void SetResultColumn(Game& g, const std::string& text) {
  LogLine(g, g.PlayLogCount).Description = FixedText(text, kPlayTextWidth);
}

void RedrawFormations(Session& s) {
  s.hooks->RedrawOffense();
  s.hooks->RedrawDefense();
}

// ---- Forced timeouts ------------------------------------------------------------------------

class ForcedTimeout {
 public:
  explicit ForcedTimeout(Session& s) : s_(s), g_(s.game), dice_(*s.dice) {}

  // The two texts are reset before the quick play exit. The defence draws only when the offence
  // was not forced, so one check spends at most one timeout.
  bool Check() {
    g_.FumbleOutcome = "N";
    g_.MeasurementResult.clear();
    if (g_.QuickPlayMode == "Y") return false;
    if (OffenceForced()) {
      Take(g_.OffenseSide);
      return true;
    }
    if (DefenceForced()) {
      Take(g_.DefenseSide);
      return true;
    }
    return false;
  }

 private:
  // The refusals shared by both sides, with the draws of the rule made in its order.
  bool Refused(int32_t side) {
    const size_t i = SideIndex(side);
    // Drawn ahead of the tests so that the number of draws does not depend on which test refuses.
    // From the third quarter on, 1 to 3 refuse and 4 lets the timeout through.
    const int32_t late = dice_.RollDice(4);
    return i == 0 || g_.TimeoutsLeft[i] <= 0 || g_.Down == 4 || (g_.Quarter > 3 && g_.QuarterClock < 180) ||
           (g_.Quarter == 2 && g_.QuarterClock < 180) || (g_.Quarter > 2 && late < 4);
  }

  bool AlreadyForced(int32_t side) const {
    const size_t i = SideIndex(side);
    return g_.TimeoutJustCalled[i] == 1 || g_.ForcedTimeoutTaken[i][QuarterIndex()] == 1;
  }

  bool OffenceForced() {
    // The three draws go into variables first, because && would skip some of them and change the
    // dice sequence. In the first quarter a roll below the clock refuses: with 350 left, 349 of
    // the 700 rolls do, and with more than 700 left each roll does.
    const bool hit = dice_.RollDice(200) == 1;
    const bool refused = Refused(g_.OffenseSide);
    const int32_t firstQuarter = dice_.RollDice(700);
    return hit && !refused && !(g_.Quarter == 1 && firstQuarter < g_.QuarterClock) &&
           g_.PlayCall != "QBKNEEL" && !AlreadyForced(g_.OffenseSide) && !g_.PlayCall.starts_with("FAKE");
  }

  bool DefenceForced() {
    const bool hit = dice_.RollDice(200) == 1;
    const bool refused = Refused(g_.DefenseSide);
    return hit && !refused && !AlreadyForced(g_.DefenseSide);
  }

  // Quarters past the tenth share the last entry, so a long overtime stays inside the array.
  size_t QuarterIndex() const { return static_cast<size_t>(std::clamp(g_.Quarter, 1, 10)); }

  // The count and the marks change before the hooks run, so the scoreboard and the checkpoint find
  // the timeout already spent.
  void Take(int32_t side) {
    const size_t i = SideIndex(side);
    const bool offence = side == g_.OffenseSide;
    g_.HurryUp = "N";
    --g_.TimeoutsLeft[i];
    g_.TimeoutJustCalled[i] = 1;
    g_.ForcedTimeoutTaken[i][QuarterIndex()] = 1;

    const std::string who =
        offence ? LastName(s_.slots, side, OffensePlayerInSlot(g_, s_.slots, kQuarterbackSlot))
                : "The defense";
    g_.MessageText =
        who + (dice_.RollDice(10) <= 2 ? " is forced to call time!" : " will have to call a timeout!");

    // The side's own request stands in the log line of the previous play.
    if (g_.TimeoutCalled[i] == "Y") {
      PlayLogLine& last = LogLine(g_, g_.PlayLogCount);
      std::string& column = offence ? last.OffenseCallText : last.DefenseCallText;
      // The padding is trimmed first, as a suffix put after the blanks would be cut off at the
      // column's width.
      column = FixedText(std::string(RTrim(column)) + "/to", kCallColumnWidth);
    }

    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    if (g_.NetHost == "Y") s_.hooks->SendGameAnnouncement(g_.MessageText);
    s_.hooks->ShowGameMessage(g_.MessageText);
    s_.hooks->RedrawScoreboard();
    s_.hooks->SaveGameCheckpoint();
    g_.PlayPhase = "OFFENSE";
  }

  Session& s_;
  Game& g_;
  Dice& dice_;
};

// ---- Pre-snap flag --------------------------------------------------------------------------

// One row of the pre-snap draw: a range of d and the flag it gives when its condition holds.
struct PreSnapRow {
  int32_t from;
  int32_t to;
  std::string (*flag)(Session&);  // "OFFPRE", "DEFPRE" or "" for no flag
};

std::string When(bool condition, const char* kind) {
  return condition ? kind : "";
}

// The ranges ascend without overlapping, so a draw meets at most one row; the gaps and anything
// past 450 give no flag. At the level 0 bound of 1100 the first row strikes 25 times in 1100,
// about 2.3 percent, whatever the situation.
constexpr std::array<PreSnapRow, 10> kPreSnapRows{{
    {1, 25, [](Session&) { return std::string("OFFPRE"); }},
    {30, 36, [](Session&) { return std::string("DEFPRE"); }},
    {51, 81, [](Session& s) { return When(s.game.HurryUp == "Y", "OFFPRE"); }},
    {161, 175, [](Session& s) { return When(s.game.AudibleState == 2, "OFFPRE"); }},
    {176, 186,
     [](Session& s) { return When(s.game.OffensePace[SideIndex(s.game.OffenseSide)] == 1, "OFFPRE"); }},
    {198, 200,
     [](Session& s) { return When(s.game.OffensePace[SideIndex(s.game.OffenseSide)] == 2, "OFFPRE"); }},
    {201, 210, [](Session& s) { return When(s.game.BlitzerCount >= s.dice->RollDice(3), "DEFPRE"); }},
    {211, 240,
     [](Session& s) {
       const Game& g = s.game;
       // This row rolls once more, and only in this situation: 1 of 3 blames the offence, 2 or 3
       // the defence.
       const bool fourthAndShort = g.Down == 4 && g.YardsToGo >= 2 && g.YardsToGo <= 5 &&
                                   g.YardsToGoal >= 11 && g.YardsToGoal <= 49 && g.GameClock > 120;
       if (!fourthAndShort) return std::string();
       return std::string(s.dice->RollDice(3) == 1 ? "OFFPRE" : "DEFPRE");
     }},
    {241, 325, [](Session& s) { return When(s.game.AudibleCalled == "Y", "OFFPRE"); }},
    {400, 450,
     [](Session& s) {
       const Game& g = s.game;
       const bool early =
           g.Quarter == 1 || g.Quarter == 3 || ((g.Quarter == 2 || g.Quarter == 4) && g.QuarterClock > 150);
       return When(g.OffensePace[SideIndex(g.OffenseSide)] == 1 && early, "OFFPRE");
     }},
}};

class PreSnapFlag {
 public:
  explicit PreSnapFlag(Session& s) : s_(s), g_(s.game) {}

  bool Check() {
    // A clock of 59 or less rules a flag out except in quarters 1 and 3, and overtime rules it out
    // altogether for league kind "C".
    const bool applies = (g_.Quarter <= 4 || s_.league.LeagueRules.LeagueKind != "C") &&
                         (g_.QuarterClock > 59 || g_.Quarter == 1 || g_.Quarter == 3) &&
                         g_.PlayCall != "QBKNEEL";
    if (!applies) return false;
    if (g_.PlayCall == "DELAY" || g_.PlayCall == "INTENTIONAL-DELAY") {
      Delay();
      return true;
    }
    g_.PenaltyKind = "N";
    if (g_.TryCall == "TRYTWO") return false;
    const int32_t odds = PreSnapFlagOdds(s_.league.LeagueRules.PenaltyLevel);
    if (odds == 0) return false;
    const int32_t d = s_.dice->RollDice(odds);
    for (const PreSnapRow& row : kPreSnapRows) {
      if (d >= row.from && d <= row.to) {
        const std::string kind = row.flag(s_);
        // The matching row has the last word: when its condition fails, no later row can hold d.
        if (kind.empty()) return false;
        g_.PenaltyKind = kind;
        Flag();
        return true;
      }
    }
    return false;
  }

 private:
  void Delay() {
    const bool intentional = g_.PlayCall == "INTENTIONAL-DELAY";
    g_.PenaltyKind = "OFFPRE";
    CheckPenalty(s_);
    if (g_.QuickPlayMode != "Y") RedrawFormations(s_);
    SetResultColumn(
        g_, TeamOf(s_, g_.OffenseSide).Abbreviation + (intentional ? " Intentional Delay" : " Delay"));
    if (intentional) RunOffClock(s_);
  }

  void Flag() {
    // Has to come first, as the penalty's yards and player are read from the game after it.
    CheckPenalty(s_);
    const int32_t yards = std::abs(g_.PenaltyYards);
    // The flag's texts are written only where somebody reads them: the result column where the play
    // log is kept, the film's lines where the film is (as the play's own narration is stored).
    if (PlayLogKept(s_)) {
      SetResultColumn(g_, TeamOf(s_, g_.OffenseSide).Abbreviation + " Pen" + PlainNumber(yards) + "(" +
                              g_.PenaltyPlayerName + ")");
    }
    // The film names the side that was wronged: an offence's foul puts the defence's city in the
    // line.
    const int32_t offended = g_.PenaltyKind == "OFFPRE" ? g_.DefenseSide : g_.OffenseSide;
    FilmPlay& film = g_.GameFilm[static_cast<size_t>(std::clamp(g_.FilmPlayCount, 0, kFilmCapacity))];
    film.LineCount = 2;
    if (FilmKept(s_)) {
      film.Lines[0] = FixedText("Penalty " + TeamOf(s_, offended).City.substr(0, 15), 40);
      film.Lines[1] = FixedText(g_.PenaltyPlayerName + SignedNumber(yards) + " yards", 40);
    }
    if (g_.QuickPlayMode == "Y") return;
    RedrawFormations(s_);
    if (g_.SideController[1] == "C" && g_.SideController[2] == "C" && g_.QuarterClock > 850) {
      s_.hooks->RepaintGameWindow();
    }
  }

  Session& s_;
  Game& g_;
};

// ---- Bad snap -------------------------------------------------------------------------------

int32_t UnderCenterOdds(Session& s) {
  Game& g = s.game;
  // x is the N of one chance in N, so each cut makes a bad snap likelier.
  int32_t x = 650;
  if (g.FieldCondition < -0.7) {
    x = 100;
  } else if (g.FieldCondition < -0.4) {
    x = 200;
  } else if (g.FieldCondition < 0) {
    x = 350;
  }
  // Multiplied before dividing, since 3 / 10 alone is 0 in whole numbers: 350 becomes 105.
  if (g.HurryUp == "Y") x = x * 3 / 10;
  if (g.OffensePace[SideIndex(g.OffenseSide)] == 1) x = x * 6 / 10;
  if (g.PlayCall == "DIRECTSNAP") x = RoundHalfEven(x * 0.5);
  const int32_t centre = OffensePlayerInSlot(g, s.slots, kCentreSlot);
  // A rating of 6 changes nothing, 8 adds 50 and 4 takes 50 away. x may fall below zero here: 100
  // in a hurry is 30, and a rating of 4 makes it -20, which the floor at the end lifts.
  x += 25 * s.slots.SlotPlayers[SideIndex(g.OffenseSide)][static_cast<size_t>(centre)].BaseRunBlock - 150;
  const bool audible = g.AudibleCalled == "Y";
  if (audible) x = RoundHalfEven(x * 0.25);
  if (g.SpecialFormation == kSingleWing) {
    const int32_t back = OffensePlayerInSlot(g, s.slots, 1);
    const std::string_view position =
        Trim(s.slots.SlotPlayers[SideIndex(g.OffenseSide)][static_cast<size_t>(back)].OffensePosition);
    if (IsOneOf(position, {"RB", "RB-WR", "QB-RB"}) &&
        RealLine(s.slots, g.OffenseSide, back).PassAttempts <= 9) {
      x = RoundHalfEven(x * 0.5);
    }
  }
  // The floor keeps the number above 0, which CheckBadSnap reads as no draw. With an audible, 60
  // becomes 15 and is lifted to 25.
  return std::max(x, audible ? 25 : 10);
}

// A centre rated 6 gives 200, or 190 on a field below 0. No floor is applied; a rating of 0 still
// leaves at least 130.
int32_t ShotgunOdds(Session& s) {
  const Game& g = s.game;
  const int32_t centre = OffensePlayerInSlot(g, s.slots, kCentreSlot);
  int32_t x =
      140 + 10 * s.slots.SlotPlayers[SideIndex(g.OffenseSide)][static_cast<size_t>(centre)].BaseRunBlock;
  if (g.FieldCondition < 0) x -= 10;
  if (g.PlayCall == "QBKNEEL") x += 500;
  return x;
}

}  // namespace

bool CheckForcedTimeouts(Session& session) {
  return ForcedTimeout(session).Check();
}

int32_t PreSnapFlagOdds(int32_t penaltyLevel) {
  // The league's setting scales the number of flags: tenths of the realistic rate by level.
  static constexpr std::array<int32_t, 7> kTenths{10, 9, 8, 0, 11, 12, 13};
  // An unknown level plays as level 0. Level 1 gives 11000 / 9, rounded to 1222, and level 6 gives
  // 846, so the upper levels flag more often.
  if (penaltyLevel < 0 || penaltyLevel > 6) penaltyLevel = 0;
  const int32_t tenths = kTenths[static_cast<size_t>(penaltyLevel)];
  return tenths == 0 ? 0 : RoundHalfEven(11000.0 / tenths);
}

bool CheckPreSnapFlag(Session& session) {
  return PreSnapFlag(session).Check();
}

int32_t ComputeBadSnapOdds(Session& session) {
  Game& g = session.game;
  if (g.ShotgunOption == "N") {
    g.BadSnapOdds = UnderCenterOdds(session);
  } else if (g.ShotgunOption == "Y") {
    g.BadSnapOdds = ShotgunOdds(session);
  } else {
    return 0;
  }
  return g.BadSnapOdds;
}

void CheckBadSnap(Session& session) {
  Game& g = session.game;
  const int32_t odds = ComputeBadSnapOdds(session);
  if (odds == 0) return;
  const bool directSnap = g.ShotgunOption == "N" && g.PlayCall == "DIRECTSNAP";
  // UnderCenterOdds has already halved a direct snap and the draw halves it again: 650 is stored
  // as 325 and drawn from 162.
  const int32_t bound = directSnap ? RoundHalfEven(odds * 0.5) : odds;
  if (session.dice->RollDice(bound) != 1) return;
  if (directSnap) {
    // Keeps the called play's name, as PlayCall is overwritten below. The carrier stays as he was,
    // while any other bad snap leaves the ball with the quarterback.
    g.CallAtSnap = "DIRECTSNAP";
  } else {
    g.BallCarrier = OffensePlayerInSlot(g, session.slots, kQuarterbackSlot);
  }
  g.PlayCall = "BADSNAP";
  g.PlayKind = 1;
  g.FumbleOutcome = "Y";
}

}  // namespace huddle
