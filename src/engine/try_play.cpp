/*
 * Plays the try after a touchdown from its set-up to the change of sides. TryCall carries the
 * state between the steps: it arrives as the kind of try, the kick formula replaces it with a
 * result code, the narration turns a two-point play into 2YES or 2NO, the scoring reads that code
 * and the closing clears it, so the steps cannot be reordered. In a college or high-school
 * overtime the possessions are counted first, and a game already decided goes straight to the
 * closing.
 */
#include "engine/try_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/game_situation.h"
#include "engine/injuries.h"
#include "engine/interceptions.h"
#include "engine/kick_plays.h"
#include "engine/kicking.h"
#include "engine/participants.h"
#include "engine/pass_result.h"
#include "engine/pass_yardage.h"
#include "engine/penalty_check.h"
#include "engine/penalty_state.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/play_resolution.h"
#include "engine/play_state.h"
#include "engine/run_formulas.h"
#include "engine/snap_players.h"
#include "engine/stat_counters.h"
#include "model/film.h"
#include "model/game.h"

namespace huddle {
namespace {

// A side other than 1 or 2 maps to entry 0, so an unset side cannot index past the two teams.
size_t At(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

size_t Player(int32_t player) {
  return static_cast<size_t>(PlayerEntry(player));
}

// Calls that make a two-point try a pass.
bool IsPassCall(const std::string& call) {
  return IsOneOf(
      call, {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HOOK&LAD", "HAILMARY",
             "REVERSEFLEAFLKR", "FAKEPASS", "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB", "TEPASS", "WRPASS"});
}

// "(8-75-4:05) ": the drive's plays, yards and time.
std::string DriveText(const Game& g) {
  const int32_t minutes = g.DriveSeconds / 60;
  const int32_t seconds = g.DriveSeconds - 60 * minutes;
  return fmt::format("({}-{}-{}:{:02}) ", g.DrivePlays, g.DriveYards, minutes, seconds);
}

// Lives for one try and works directly on the session's records. off_ is taken when the object is
// built and keeps naming the side that scored, even after Closing has swapped OffenseSide and
// DefenseSide.
class TryPlay {
 public:
  explicit TryPlay(Session& s)
      : s_(s), g_(s.game), slots_(s.slots), rules_(s.league.LeagueRules), off_(At(s.game.OffenseSide)) {}

  void Run() {
    Opening();
    if (g_.Quarter > 4) {
      if (!UnderCollegeRules()) return;
      ++g_.OvertimePossessions[off_];
      // This possession is already counted here. If it brings the counts to 1 and 1 and the
      // scoring side leads 26 to 20, the try is skipped, yet Closing still runs to swap the sides
      // and check for the end of the period.
      const bool decided = g_.OvertimePossessions[1] == g_.OvertimePossessions[2] &&
                           g_.Score[At(g_.DefenseSide)] < g_.Score[off_];
      if (decided) {
        Closing();
        return;
      }
    }
    Try();
    Narration();
    Scoring();
    Closing();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  bool UnderCollegeRules() const { return rules_.LeagueKind == "C" || rules_.HighSchoolRules == 1; }
  int32_t Kicker() const { return slots_.lineups.FieldGoalKicker[off_]; }
  StatLine& GameLineOf(int32_t side, int32_t player) {
    return slots_.SlotStats[kGameStats][At(side)][Player(player)];
  }

  // Steps 1 to 3.
  void Opening() {
    g_.ChallengeKind.clear();
    AdvanceFilm(g_);
    // Set to 1 rather than added to, so several tries by the same player still count as one game.
    GameLineOf(g_.OffenseSide, slots_.lineups.Holder[off_]).Games = 1;
    GameLineOf(g_.OffenseSide, Kicker()).Games = 1;
    g_.KickerName = LastName(slots_, g_.OffenseSide, Kicker());
    g_.FlagRevealLine = 0;
    g_.LineSound.fill(0);
    if (g_.TryCall == "TRYONE") g_.PlayKind = 6;
    g_.Passer = OffensePlayerInSlot(g_, slots_, 6);
  }

  // Steps 5 to 8.
  void Try() {
    SetDefaultFormations(s_);
    g_.YardsToGoal = 2;
    g_.YardLineNumber = 2;
    g_.Touchdown = "N";
    g_.YardsGained = 0;
    g_.ClockStops = "Y";
    g_.KickoffPenaltyYards = 0;
    g_.PenaltyYards = 0;
    g_.PenaltyKind = "N";
    g_.PenaltyOnPlay = "N";
    g_.HurryUp = "N";
    if (!Quick()) s_.hooks->RedrawScoreboard();

    FormulaContext c(g_, slots_, s_.tables, s_.league, *s_.dice);
    const StatLine& kicker = RealLine(slots_, g_.OffenseSide, PlayerEntry(Kicker()));
    // The share of extra points made, such as 38 of 40 giving 0.95; a kicker without attempts gets
    // 0, which avoids a division by zero.
    g_.RateResult = kicker.ExtraPointAttempts == 0
                        ? 0
                        : static_cast<double>(kicker.ExtraPointsMade) / kicker.ExtraPointAttempts;
    // Anything but TRYTWO is kicked. The result takes the place of the call: G good, M missed, BK
    // blocked, F fumbled snap, as Narration and Scoring read it.
    if (g_.TryCall != "TRYTWO") {
      g_.TryCall = ExtraPointResult(c, g_.RateResult);
      return;
    }
    g_.PlayKind = IsPassCall(g_.PlayCall) ? 2 : 1;
    g_.EstimateMode = 0;
    if (g_.PlayKind == 1) return Run(c);
    g_.PassResult = PassResult(c);
    if (g_.PassResult == "R") {
      // Nobody open and the passer takes off: his run from the 2.
      g_.BallCarrier = g_.Passer;
      g_.PlayKind = 1;
      g_.PlayCall = "SCRAMBLE";
      return Run(c);
    }
    // A sack costs 7 yards. A result that is neither K nor C keeps the 0 yards set above, so the
    // try fails.
    if (g_.PassResult == "K") {
      g_.YardsGained = -7;
      PickSacker(s_);
    } else if (g_.PassResult == "C") {
      g_.YardsGained = PassYardageFormula(c, 10, 10);
    }
  }

  // The carrier's average, for example 900 yards on 200 rushes giving 4.5, feeds the run formula;
  // when that returns no value the run gains 0 and the try fails.
  void Run(FormulaContext& c) {
    const StatLine& carrier = RealLine(slots_, g_.OffenseSide, PlayerEntry(g_.BallCarrier));
    g_.RateResult =
        carrier.RushAttempts == 0 ? 0 : static_cast<double>(carrier.RushYards) / carrier.RushAttempts;
    g_.YardsGained = RunYardageFormula(c, g_.RateResult, carrier.RushLong).value_or(0);
  }

  // The pass as a scrimmage pass draws it: when the called receiver is covered ("S") the ball
  // goes to another one, and after the last such look it falls incomplete. A scramble ("R") is
  // left to the caller.
  std::string PassResult(FormulaContext& c) {
    std::string result;
    for (int throws = 1; throws <= kMaxPassThrows; ++throws) {
      PassRates rates;
      result = PassResultFormula(c, rates, g_.PlayCall, PassYardageFormula);
      if (result != "S") break;
      if (throws == kMaxPassThrows) return "X";
      // The try has no play-log line of its own: the touchdown's line keeps its call text.
      const size_t line = static_cast<size_t>(g_.PlayLogCount);
      const bool logged = g_.PlayLogCount >= 1 && line < g_.PlayLog.size();
      const std::string callText = logged ? g_.PlayLog[line].OffenseCallText : std::string();
      ThrowToSecondaryTarget(c);
      if (logged) g_.PlayLog[line].OffenseCallText = callText;
    }
    return result;
  }

  void Say(std::string line) { AddNarrationLine(g_, std::move(line)); }
  // Writes line PbpLineCount (the line the count stands on).
  void SayHere(std::string line) {
    // Replaces the line's text instead of adding a line. A count below 1 is taken as 1, and the
    // list grows when it is too short.
    const size_t n = static_cast<size_t>(std::max(g_.PbpLineCount, 1));
    if (g_.PbpLines.size() <= n) g_.PbpLines.resize(n + 1);
    g_.PbpLines[n] = std::move(line);
  }
  int32_t Roll(int32_t n) { return s_.dice->RollDice(n); }

  // Steps 9 to 11.
  void Narration() {
    const bool twoPoint = g_.TryCall == "TRYTWO";
    g_.PbpLines.assign(2, std::string());
    g_.PbpLineCount = 1;
    SayHere(twoPoint ? "they're going for two!"
                     : std::string(Trim(slots_.SlotPlayers[off_][Player(Kicker())].ShortName)) +
                           " will try the point after");
    if (!twoPoint) g_.PbpLineCount = 2;
    if (g_.TryCall != "F") g_.LineSound[static_cast<size_t>(g_.PbpLineCount)] = 5;

    if (g_.TryCall == "F") {
      SayHere("the snap is fumbled!");
    } else if (g_.TryCall == "BK") {
      Blocked();
    } else if (g_.TryCall == "M") {
      // The roll varies just the wording: 1 gives the fumbled snap, 2 to 30 one phrase, the rest
      // another. TryCall stays M, so a fumbled snap here still scores as a miss and not as F.
      const int32_t r = Roll(100);
      if (r == 1) {
        FumbledButKicked("he missed it");
      } else {
        SayHere(r <= 30 ? "he missed it!" : "it's no good");
      }
    } else if (twoPoint) {
      s_.narrator->BuildPlayDescription(s_);
      // The try starts 2 yards out, so a gain of 2 scores and a gain of 1 does not. The
      // description is built first, while TryCall is still TRYTWO and Touchdown still N.
      if (g_.YardsGained > 1) g_.Touchdown = "Y";
      ++g_.PbpLineCount;
      g_.TryCall = g_.YardsGained >= 2 ? "2YES" : "2NO";
    } else if (g_.TryCall == "G") {
      // Again a matter of wording: rolls 26 to 30 hit the upright, but TryCall stays G and the
      // point counts.
      const int32_t r = Roll(300);
      if (r == 1) {
        FumbledButKicked("it's good!");
      } else if (r <= 25) {
        SayHere("he made it");
      } else if (r <= 30) {
        SayHere("it hit the upright");
        Say("but it's good!");
      } else {
        SayHere("it's good");
      }
    }
  }

  void FumbledButKicked(const char* last) {
    SayHere("the snap is fumbled!");
    Say("but he got the kick off");
    Say(last);
  }

  void Blocked() {
    const int32_t def = g_.DefenseSide;
    const int32_t slot = Roll(4);
    g_.KickRusher = DefensePlayerInSlot(g_, slots_, slot);
    g_.KickBlockerName = LastName(slots_, def, g_.KickRusher);
    const int32_t r = Roll(10);
    const char* text = r <= 2   ? "it's blocked by "
                       : r <= 4 ? "the kick is blocked by "
                       : r <= 6 ? "it's blocked by "
                                : "blocked by ";
    SayHere(text + g_.KickBlockerName + "!");
    CreditBlockedKick(slots_, def, g_.KickRusher);
  }

  // Hands out a reference into the scoring list, adding entries if the count is past its end.
  // Growing the list invalidates earlier references, so fetch the line anew after calls that may
  // add one, as Closing does.
  std::string& SummaryLine() {
    const size_t n = static_cast<size_t>(std::max(g_.ScoringSummaryCount, 0));
    if (g_.ScoringSummary.size() <= n) g_.ScoringSummary.resize(n + 1);
    return g_.ScoringSummary[n];
  }

  std::string TrimmedCity(int32_t side) const { return std::string(RTrim(slots_.SlotTeams[At(side)].City)); }

  void AddPoints(int32_t points, int32_t period) {
    g_.Score[off_] += points;
    if (period >= 1 && period <= 6) g_.QuarterScores[off_][static_cast<size_t>(period)] += points;
  }

  // Steps 12 to 18.
  void Scoring() {
    const std::string drive = DriveText(g_);
    // A clock showing the full quarter length puts the points in the quarter before: with
    // 15-minute quarters, 900 seconds in quarter 2 gives period 1. Period 0 reaches the total but
    // no quarter column.
    const int32_t period = g_.QuarterClock == rules_.QuarterMinutes * 60 ? g_.Quarter - 1 : g_.Quarter;
    std::string& line = SummaryLine();
    const ShortText& t = g_.TryCall;
    if (t == "2YES") {
      SaturatingAdd(GameLineOf(g_.OffenseSide, g_.BallCarrier).TwoPointsScored, 1);
      AddPoints(2, period);
      const std::string scorer = LastName(slots_, g_.OffenseSide, g_.BallCarrier);
      line += " (2 - " + scorer + ") " + drive;
      g_.LiveHighlight += " (2 - " + scorer + ") ";
    } else if (t == "2NO") {
      line += " (2 - failed) " + drive;
      g_.LiveHighlight += " (2 - failed)";
    } else if (t == "F") {
      // A fumbled snap counts as no kick: neither the kicker nor the team is charged an attempt,
      // unlike the block and the miss below.
      line += " (fumbled) " + drive;
      g_.LiveHighlight += " (fumbled attempt)";
    } else if (t == "BK" || t == "M") {
      SaturatingAdd(GameLineOf(g_.OffenseSide, Kicker()).ExtraPointAttempts, 1);
      ++g_.TeamExtraPointAttempts[off_];
      line += " (no good) " + drive;
      g_.LiveHighlight += " (no good)";
    } else if (t == "G") {
      ++g_.TeamExtraPointAttempts[off_];
      ++g_.TeamExtraPointsMade[off_];
      StatLine& kicker = GameLineOf(g_.OffenseSide, Kicker());
      SaturatingAdd(kicker.ExtraPointAttempts, 1);
      SaturatingAdd(kicker.ExtraPointsMade, 1);
      AddPoints(1, period);
      line += " (" + std::string(Trim(slots_.SlotPlayers[off_][Player(Kicker())].ShortName)) + ") " + drive;
      g_.LiveHighlight += " (" + g_.KickerName + ")";
    }
    // The stamp and the log's score are written once, after the points: nothing above reads them.
    // The log's score only where somebody reads the log.
    SetGameClockStamp(g_);
    line = g_.GameClockStamp + std::string(Trim(line));
    if (PlayLogKept(s_)) SetPlayLogScore(s_);
    g_.LiveHighlight += " " + std::string(Trim(g_.GameClockStamp));

    AddBlankNarrationLine(g_);
    Say(TrimmedCity(1) + " " + PlainNumber(g_.Score[1]) + " " + TrimmedCity(2) + " " +
        PlainNumber(g_.Score[2]));
    const int32_t lead = g_.Score[off_] - g_.Score[At(g_.DefenseSide)];
    if (g_.PlayoffGame == "Y" && g_.PlayoffGameNumber == 15 && g_.Quarter == 4 && lead > 14 && lead < 28) {
      AddBlankNarrationLine(g_);
      Say(TrimmedCity(g_.OffenseSide) + " can smell the championship!");
    }
    if (!Quick() && g_.PenaltyOnPlay == "Y") SetPenaltyRevealLine(s_);
    g_.ReplayingHistory = "N";
    s_.narrator->ShowPlayByPlay(s_);
  }

  // Steps 19 to 27 (no call of the between-play driver: the caller's loop continues).
  void Closing() {
    // Sets the phase for the redraw and the period check. The second call below works from the
    // quarter as CheckPeriodEnd leaves it and has the last word after ResetPlayState.
    ApplyPhaseAfterTry(g_, rules_);
    if (!Quick()) s_.hooks->RedrawScoreboard();
    std::swap(g_.OffenseSide, g_.DefenseSide);
    // In regulation the check waits until less than 165 seconds remain: 165 skips it, 164 runs it.
    // Overtime does not wait.
    if (g_.Quarter > 4 || g_.QuarterClock < 165) CheckPeriodEnd(s_);
    ResetPlayState(g_);
    std::string& line = SummaryLine();
    // Bringing the text to a fixed width first lines the scores up in one column.
    line = FixedText(line, kScoringLineWidth) + " " + SummaryScoreText(g_.Score[1], g_.Score[2]);
    g_.Down = 1;
    g_.YardsToGo = 10;
    ApplyPhaseAfterTry(g_, rules_);
    g_.TryCall.clear();
    if (!Quick()) s_.hooks->SaveGameCheckpoint();
    g_.SuppressTouchdown = "N";
    // Film entries are numbered from 1; a count of 0 or beyond the capacity writes nothing. Down
    // and distances are stored as 0, and the scores, each cut to one byte, include the try's
    // points.
    if (g_.FilmPlayCount >= 1 && g_.FilmPlayCount <= kFilmCapacity) {
      FilmPlay& film = g_.GameFilm[static_cast<size_t>(g_.FilmPlayCount)];
      film.Quarter = static_cast<uint8_t>(g_.Quarter);
      film.Down = 0;
      film.YardsToGo = 0;
      film.YardsToGoal = 0;
      film.VisitorScore = static_cast<uint8_t>(g_.Score[1]);
      film.HomeScore = static_cast<uint8_t>(g_.Score[2]);
    }
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
  const RulesRecord& rules_;
  size_t off_;
};

}  // namespace

void RunTryPlay(Session& session) {
  TryPlay(session).Run();
}

void ApplyPhaseAfterTry(Game& g, const RulesRecord& rules) {
  // Regulation, and an overtime under neither rule set, keep this kickoff and leave down and
  // distance alone.
  g.PlayPhase = "KICKOFF";
  if (g.Quarter <= 4) return;
  if (rules.LeagueKind == "C") {
    g.PlayPhase = "OFFENSE";
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 25;
  }
  // Comes after the college block so that its 10 yards replace the 25 when both rules are set.
  if (rules.HighSchoolRules == 1) {
    g.PlayPhase = "OFFENSE";
    g.Down = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = 10;
  }
}

}  // namespace huddle
