/*
 * Plays one field goal attempt, from marking the men on the field to the state the next series
 * starts from. A short-lived object takes the steps in a fixed order, passing results on through
 * the shared Game record, above all FieldGoalOutcome, PenaltyOnPlay and PlayPhase. A foul before
 * the snap goes straight to the common ending, a fake or bad snap is given to the scrimmage play,
 * and an enforced foul during the kick has an ending of its own. Otherwise the kick is narrated
 * before its points, statistics and change of possession are booked. The spot after a miss is a
 * separate pure function.
 */
#include "engine/field_goal_play.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/fumble_resolution.h"
#include "engine/game_clock.h"
#include "engine/game_situation.h"
#include "engine/injuries.h"
#include "engine/kick_common.h"
#include "engine/kick_plays.h"
#include "engine/kicking.h"
#include "engine/penalty_check.h"
#include "engine/penalty_state.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "engine/scrimmage_play.h"
#include "engine/stat_counters.h"
#include "model/film.h"

namespace huddle {
namespace {

size_t At(int32_t index) {
  return static_cast<size_t>(index);
}

// CommonEnd skips the period-end check in quarters 1 to 4 while this many seconds or more remain;
// overtime is checked after each attempt that gets there.
constexpr int32_t kPeriodEndCheckSeconds = 165;

// Covers the called fakes only. The BADSNAP calls that HandedToScrimmage writes into PlayCall are
// tested there on their own.
bool IsFake(const std::string& call) {
  return IsOneOf(call, {"FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"});
}

// Built for one attempt and run once. The two sides are copied when it is built and stay fixed, so
// kicking_ and defending_ still name the same teams after a step has swapped OffenseSide and
// DefenseSide.
class FieldGoalPlay {
 public:
  explicit FieldGoalPlay(Session& s)
      : s_(s),
        g_(s.game),
        slots_(s.slots),
        rules_(s.league.LeagueRules),
        kicking_(g_.OffenseSide),
        defending_(g_.DefenseSide) {}

  // With an invalid side nothing is touched, since the sides index nearly every table used below.
  // CommonEnd must not follow a handed-over play or KickWipedOut, which end the play themselves.
  void Run() {
    if (!IsPlaySide(kicking_) || !IsPlaySide(defending_)) return;
    SetUp();
    Display();
    OpenFilmEntry();
    DrawFlags();
    PreKickState();
    if (PreSnapFoul()) {
      CommonEnd();
      return;
    }
    Fakes();
    if (HandedToScrimmage()) return;
    Kick();
    FlagsDuringKick();
    Narrate();
    FlagKind();
    WriteKickText();
    if (g_.PenaltyEnforced == "Y") {
      KickWipedOut();
      return;
    }
    Outcome();
    CommonEnd();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  bool CollegeOvertime() const { return rules_.LeagueKind == "C" && g_.Quarter > 4; }
  bool HighSchoolOvertime() const { return rules_.HighSchoolRules != 0 && g_.Quarter > 4; }
  // A blocked kick, or a fumbled snap or hold: either way a loose ball the defence recovers.
  bool LooseBall() const { return IsOneOf(g_.FieldGoalOutcome, {"BK", "F"}); }
  int32_t Roll(int32_t n) { return s_.dice->RollDice(n); }
  // Each call makes a fresh context without tallies and with quietRun at 0, so the kick formulas
  // add nothing to the calibration counters.
  FormulaContext Formulas() { return FormulaContext(g_, slots_, s_.tables, s_.league, *s_.dice); }

  int32_t Holder() const { return slots_.lineups.Holder[At(kicking_)]; }
  const StatLine& Real(int32_t player) const {
    return slots_.SlotStats[kRealStats][At(kicking_)][At(PlayerEntry(player))];
  }
  StatLine* KickerLine() { return GameStatLine(slots_, kicking_, kicker_); }
  // The play-log line takes texts only in a game whose log somebody reads (PlayLogKept).
  bool LogTexts() const { return logOpened_ && PlayLogKept(s_); }
  // Does nothing when no entry was opened or nobody reads the log, so the steps can call it
  // without checking first.
  void WriteLogResult(const std::string& text) {
    if (LogTexts()) WriteKickResult(g_, text);
  }
  std::string LogResult() const { return LogLine(g_, g_.PlayLogCount).Description; }
  void SetKickerName() { g_.KickerName = LastName(slots_, kicking_, kicker_); }

  // College and high-school overtime: every series starts at first and ten, 25 (10) yards out.
  void OvertimeStart() {
    // Runs after the kickoff has been set up and replaces it, because these overtimes have no
    // kickoff between series. The high-school start comes last and wins if both rules apply.
    if (CollegeOvertime()) StartSeries("OFFENSE", 25);
    if (HighSchoolOvertime()) StartSeries("OFFENSE", 10);
  }
  // A yardsToGoal of 0 leaves the ball where it is, as the kickoff callers want.
  void StartSeries(const char* phase, int32_t yardsToGoal) {
    g_.PlayPhase = phase;
    g_.Down = 1;
    g_.YardsToGo = 10;
    if (yardsToGoal > 0) g_.YardsToGoal = yardsToGoal;
  }

  // Step 1.
  void SetUp() {
    kicker_ = slots_.lineups.FieldGoalKicker[At(kicking_)];
    g_.FumbleLateralReceiver = 0;
    MarkPlayedInGame(slots_, kicking_, slots_.lineups.LongSnapper[At(kicking_)]);
    MarkPlayedInGame(slots_, kicking_, Holder());
    MarkPlayedInGame(slots_, kicking_, kicker_);
    g_.SpecialFormation = 0;
    g_.FlagRevealLine = 0;
    if (g_.Quarter > 4 && (rules_.LeagueKind == "C" || rules_.HighSchoolRules != 0)) {
      SaturatingAdd(g_.OvertimePossessions[At(kicking_)], 1);
    }
  }

  // Step 2: the field shows the kicking formation whatever was called.
  void Display() {
    if (Quick()) return;
    // The redraw hooks run while PlayCall reads FIELDGOAL. The real call must be put back
    // afterwards, because the later steps still look for a fake in it.
    std::string call = std::exchange(g_.PlayCall, "FIELDGOAL");
    s_.hooks->RedrawOffense();
    s_.hooks->RedrawDefense();
    g_.PlayCall = std::move(call);
  }

  // Step 3: a fake gets its film entry from the scrimmage play.
  void OpenFilmEntry() {
    // For a fake logOpened_ stays false, which also keeps the later log texts and film scores from
    // landing on another play's entry.
    if (!IsFake(g_.PlayCall) && g_.NetClient != "Y") {
      RecordFilmPlay(s_);
      logOpened_ = true;
      if (LogTexts()) {
        PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
        line.OffenseCode = "---";
        line.DefenseCode = "---";
        line.OffenseCallText = "FG";
        line.DefenseCallText = g_.FieldGoalDefense == "BLOCK" ? "Block" : LowerCase(g_.FieldGoalDefense);
      }
    }
    g_.FieldRedrawNeeded = "Y";
  }

  // Step 4.
  void DrawFlags() {
    const double h = KickPenaltyFactor(rules_.PenaltyLevel);
    g_.PenaltyOnPlay = "N";
    g_.PreSnapFoul = "N";
    const int32_t early = Roll(656);
    // The test is strict, unlike the one for the ordinary flag: with h = 2, a draw of 7 is a foul
    // and 8 is not, while the next draw still flags on exactly 2.
    if (4 * h > early) g_.PreSnapFoul = "Y";
    const int32_t flag = Roll(100);
    // The die is rolled before quick play is tested, so both modes use up the same draws here.
    if (h >= flag && !Quick()) g_.PenaltyOnPlay = "Y";
    if (KickFlagDropped(g_, rules_)) g_.PenaltyOnPlay = "N";
    if (CollegeOvertime()) g_.PreSnapFoul = "N";
  }

  // Step 5.
  void PreKickState() {
    g_.CoverageType = "ZONE";
    g_.HurryUp = "N";
    g_.ClockStops = "Y";
    // The goal posts moved from the goal line to the end line in 1974, ten yards further back.
    // From 30 yards out the kick is 37 yards under 1973 rules and 47 from 1974.
    g_.FieldGoalDistance = g_.YardsToGoal + (rules_.RulesYear < 1974 ? 7 : 17);
    SetKickerName();
  }

  // Step 6; true when a pre-snap foul stopped the attempt.
  bool PreSnapFoul() {
    if (rules_.PenaltyLevel == 3) g_.PreSnapFoul = "N";
    if (g_.PreSnapFoul != "Y") return false;
    g_.PenaltyOnPlay = "Y";
    // A draw of 8 or less out of 12 charges the kicking side, anything higher the defence.
    const bool offence = Roll(12) <= 8;
    g_.PenaltyKind = offence ? "OFFPRE" : "DEFPRE";
    CheckPenalty(s_);
    WriteLogResult(KickPenaltyResult(g_, slots_, offence ? kicking_ : defending_));
    g_.PlayPhase = "OFFENSE";
    return true;
  }

  // Step 7.
  void Fakes() {
    // The run fakes name their carrier here; the pass fake sets only the play kind. Any other call
    // leaves both fields alone.
    if (g_.PlayCall == "FAKERUN-HOLDER") {
      g_.PlayKind = 1;
      g_.BallCarrier = Holder();
    } else if (g_.PlayCall == "FAKERUN-KICKER") {
      g_.PlayKind = 1;
      g_.BallCarrier = kicker_;
    } else if (g_.PlayCall == "FAKEPASS-HOLDER") {
      g_.PlayKind = 2;
    }
  }

  // Step 8: a bad snap on any call, the fakes included; the holder's wins when both are drawn.
  bool HandedToScrimmage() {
    // All four dice are rolled whatever the players' records say. A man with real-life rushing
    // attempts gets a second chance to run, on top of the plain bad snap: 1 in 50 for the kicker
    // and 1 in 250 for the holder.
    const int32_t kickerSnap = Roll(1500);
    const int32_t kickerRuns = Roll(50);
    if (kickerSnap == 1 || (Real(kicker_).RushAttempts > 0 && kickerRuns == 1))
      g_.PlayCall = "BADSNAP-KICKERRUN";
    const int32_t holderSnap = Roll(400);
    const int32_t holderRuns = Roll(250);
    if (holderSnap == 1 || (Real(Holder()).RushAttempts > 0 && holderRuns == 1)) {
      g_.PlayCall = "BADSNAP-HOLDERRUN";
    }
    const bool badSnap = IsOneOf(g_.PlayCall, {"BADSNAP-KICKERRUN", "BADSNAP-HOLDERRUN"});
    if (badSnap) {
      g_.PlayKind = 1;
      g_.BallCarrier = g_.PlayCall == "BADSNAP-HOLDERRUN" ? Holder() : kicker_;
      // Only an ordinary call has opened an entry by now. A fake has none, and lowering the counts
      // for it would drop the previous play.
      if (logOpened_) {
        // The scrimmage play opens its own entry in their place.
        --g_.PlayLogCount;
        --g_.FilmPlayCount;
      }
    } else if (!IsFake(g_.PlayCall)) {
      return false;
    }
    RunScrimmagePlay(s_);
    return true;
  }

  // Steps 9 and 10.
  void Kick() {
    const StatLine& real = Real(kicker_);
    // One attempt is too few for a rate: 1 of 1 reads as 0.2, not 1.0, while 8 of 10 gives 0.8.
    // The cast keeps the division from truncating.
    double rate =
        real.FieldGoalAttempts > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalAttempts : 0.2;
    double longest = real.FieldGoalLong;
    FormulaContext c = Formulas();
    g_.FieldGoalOutcome = FieldGoalResult(c, rate, longest);
    if (!LooseBall()) return;
    g_.PlayCall = "FUMBLEPUNT";
    g_.FumbleOutcome = "Y";
    g_.BallCarrier = Holder();
    // A roll of 3 loses 9 yards. The attempt is counted just below because the loose-ball branch
    // of Outcome does not count it; Miss and Good count their own.
    g_.YardsGained = -(Roll(5) + 6);
    if (StatLine* k = KickerLine()) SaturatingAdd(k->FieldGoalAttempts, 1);
    SaturatingAdd(g_.TeamFieldGoalAttempts[At(kicking_)], 1);
    // With 92 yards to go the kicking side stands on its own 8, so a loss of 8 or more reaches its
    // goal line. LooseBallTouchdown clears the mark again if the defence scores.
    if (-g_.YardsGained >= 100 - g_.YardsToGoal) g_.Safety = "Y";
  }

  // Step 11.
  void FlagsDuringKick() {
    const double h = KickPenaltyFactor(rules_.PenaltyLevel);
    const int32_t flag = Roll(100);
    // A flag from DrawFlags stays up when this draw fails; with h = 2 a draw of 6 or less raises
    // one here.
    if (3 * h >= flag && !Quick()) g_.PenaltyOnPlay = "Y";
    const int32_t lateInPeriod = Roll(20);
    // Late in the period flags are dropped: with a draw of 10, the clock must show at least 30
    // seconds for one to stand.
    if (g_.QuarterClock < lateInPeriod + 20 || KickFlagDropped(g_, rules_)) g_.PenaltyOnPlay = "N";
  }

  // Step 12.
  void Narrate() {
    // The old narration must be cleared before the narrator builds the new lines, and everything
    // added below has to come before ShowPlayByPlay.
    g_.PbpLines.assign(1, std::string());
    g_.LineSound.fill(0);
    g_.PbpLineCount = 0;
    g_.PlayKind = 4;
    s_.narrator->BuildPlayDescription(s_);
    if (LooseBall()) {
      FormulaContext c = Formulas();
      ResolveFumble(c);
    }
    // Set again so that the log and summary texts carry the kicker's name whatever the narration
    // and fumble steps left in the field.
    SetKickerName();
    if (g_.FieldGoalOutcome == "G") {
      // The narration shows the score with the three points, counted later.
      BySide<int32_t> score = g_.Score;
      score[At(kicking_)] += 3;
      AddBlankNarrationLine(g_);
      AddNarrationLine(g_, std::string(RTrim(slots_.SlotTeams[1].City)) + " " + PlainNumber(score[1]) + " " +
                               std::string(RTrim(slots_.SlotTeams[2].City)) + " " + PlainNumber(score[2]));
    }
    // The injury is drawn here, but the substitute comes in only in CommonEnd, after the kick has
    // been booked.
    DrawSpecialistInjury(s_, kicking_, kicker_, SpecialistKick::kFieldGoal);
    if (!Quick() && g_.PenaltyOnPlay == "Y") SetPenaltyRevealLine(s_);
    g_.ReplayingHistory = "N";
    if (!Trim(g_.UsageNote).empty()) AddNarrationLine(g_, g_.UsageNote);
    s_.narrator->ShowPlayByPlay(s_);
  }

  // Step 13: a missed kick run back draws no flag.
  void FlagKind() {
    if (g_.MissedKickReturned == 1 || rules_.PenaltyLevel == 3) g_.PenaltyOnPlay = "N";
    if (g_.PenaltyOnPlay != "Y") return;
    // Three flags in four go against the kicking side. CheckPenalty must run before Run looks at
    // PenaltyEnforced, which decides whether the kick counts.
    g_.PenaltyKind = Roll(100) <= 75 ? "OFF" : "DEF";
    CheckPenalty(s_);
  }

  // Step 14.
  void WriteKickText() {
    if (!LogTexts()) return;
    const std::string abbreviation = Abbreviation(slots_, kicking_);
    if (g_.FieldGoalOutcome == "G" || g_.FieldGoalOutcome == "M") {
      WriteLogResult(abbreviation + " FG " + g_.KickerName + SignedNumber(g_.FieldGoalDistance) + "/" +
                     g_.FieldGoalOutcome);
    } else if (LooseBall()) {
      // Only the team is written for now; Outcome adds the block or fumble once the flag is known
      // not to wipe it out.
      WriteLogResult(abbreviation);
    }
  }

  // Step 15: the enforced foul wipes the kick out.
  void KickWipedOut() {
    g_.FieldGoalOutcome.clear();
    const bool offence = g_.PenaltyKind == "OFF";
    if (offence || g_.PenaltyKind == "DEF") {
      WriteLogResult(std::string(Trim(Abbreviation(slots_, kicking_))) +
                     " Pen:" + std::string(Trim(Abbreviation(slots_, offence ? kicking_ : defending_))));
    }
    // The result fields are cleared before the down-and-distance update, so that it sees no gain,
    // fumble or score from the wiped-out kick.
    g_.FumbleReturnYards = 0;
    g_.YardsGained = 0;
    g_.FumbleOutcome = "N";
    g_.Touchdown = "N";
    g_.Safety = "N";
    UpdateDownAndDistance(s_);
    RunOffClock(s_);
    ResetPlayState(g_);
    g_.PlayPhase = "OFFENSE";
    // Comes after the phase is set to OFFENSE, so a kickoff that is due wins over it, and overtime
    // in turn wins over the kickoff.
    if (g_.KickoffDue == "Y") StartSeries("KICKOFF", 0);
    OvertimeStart();
    g_.PenaltyOnPlay = "N";
    if (!Quick()) s_.hooks->SaveGameCheckpoint();
  }

  // Step 16.
  void Outcome() {
    if (g_.FieldGoalOutcome == "M") {
      Miss();
    } else if (g_.FieldGoalOutcome == "G") {
      Good();
    } else if (LooseBall()) {
      WriteLogResult(Abbreviation(slots_, kicking_) + (g_.FieldGoalOutcome == "BK"
                                                           ? " FG blk/" + g_.KickBlockerName
                                                           : std::string(" FG fumble")));
      // The update has to come first: LooseBallTouchdown then sets the sides itself, and the clock
      // runs last.
      UpdateDownAndDistance(s_);
      if (g_.Touchdown == "Y") LooseBallTouchdown();
      RunOffClock(s_);
    }
  }

  // The down-and-distance update places a loose ball the defence carried into the end zone but
  // neither scores it nor hands over the ball: the defence gets its six points and tries the extra
  // point. The loss that reached the kicking side's goal line is no safety then.
  void LooseBallTouchdown() {
    StatLine* scorer = GameStatLine(slots_, defending_, g_.FumbleRecoverer);
    if (scorer != nullptr) SaturatingAdd(scorer->FumbleTouchdowns, 1);
    AddPoints(g_, defending_, 6);
    AddFumbleTouchdownLine(g_, slots_);
    g_.Safety = "N";
    // Setting both sides outright, not swapping them, gives the right result whichever way they
    // stood before. CommonEnd then turns Touchdown into the extra-point phase.
    g_.OffenseSide = defending_;
    g_.DefenseSide = kicking_;
  }

  // Attempts (and successes) from 40 and from 50 yards.
  void CountLongKick(bool made) {
    // The 50-yard counts are part of the 40-yard ones: a 52-yard kick counts in both, a 45-yard
    // kick in the first only, and a 39-yard kick in neither.
    StatLine* k = KickerLine();
    if (k == nullptr || g_.FieldGoalDistance <= 39) return;
    SaturatingAdd(k->FieldGoalAttempts40Plus, 1);
    if (made) SaturatingAdd(k->FieldGoalsMade40Plus, 1);
    if (g_.FieldGoalDistance <= 49) return;
    SaturatingAdd(k->FieldGoalAttempts50Plus, 1);
    if (made) SaturatingAdd(k->FieldGoalsMade50Plus, 1);
  }

  void Miss() {
    if (StatLine* k = KickerLine()) SaturatingAdd(k->FieldGoalAttempts, 1);
    SaturatingAdd(g_.TeamFieldGoalAttempts[At(kicking_)], 1);
    g_.Down = 1;
    g_.YardsToGo = 10;
    // The spot is already measured for the side taking over, though the sides are swapped only
    // further down. A return replaces it.
    g_.YardsToGoal = MissedFieldGoalSpot(Trim(rules_.MissedFieldGoalLine), g_.YardsToGoal);
    CountLongKick(false);
    if (g_.MissedKickReturned == 1) ReturnedMiss();
    RunOffClock(s_);
    // Cleared after the clock has run, so the new drive starts from zero whatever that step did to
    // the counters.
    g_.DrivePlays = 0;
    g_.DriveYards = 0;
    g_.DriveSeconds = 0;
    std::swap(g_.OffenseSide, g_.DefenseSide);
    // This also overwrites the EXTRAPOINT phase of a miss returned for a touchdown; CommonEnd
    // restores it from Touchdown.
    g_.PlayPhase = "OFFENSE";
  }

  // The defence's first kick returner runs the miss back.
  void ReturnedMiss() {
    const int32_t yards = g_.MissedKickReturnYards;
    // Keeps the first four characters of the text WriteKickText stored, which begins with the
    // kicking team's abbreviation, and replaces the rest with the return.
    std::string text = LogResult().substr(0, 4) + "FG/M Return" + SignedNumber(yards);
    if (g_.Touchdown == "Y") text = std::string(Trim(text)) + "/TD";
    WriteLogResult(text);
    // A ball caught 95 yards from the goal and run back 30 leaves 65 to go.
    g_.YardsToGoal = g_.MissedFieldGoalCatchSpot - yards;
    const int32_t returner = slots_.lineups.KickReturners[At(defending_)][1];
    g_.BallCarrier = returner;
    StatLine* line = GameStatLine(slots_, defending_, returner);
    if (line != nullptr) {
      SaturatingAdd(line->KickReturns, 1);
      SaturatingAdd(line->KickReturnYards, yards);
    }
    if (g_.Touchdown != "Y") return;
    if (line != nullptr) SaturatingAdd(line->KickReturnTouchdowns, 1);
    AddPoints(g_, defending_, 6);
    AddSummaryLine(g_, City(slots_, defending_) + " TD " + LastName(slots_, defending_, returner) +
                           SignedNumber(yards) + " field goal return");
    StoreFilmScore();
    g_.PlayPhase = "EXTRAPOINT";
  }

  void Good() {
    SetGameClockStamp(g_);
    const int32_t minutes = g_.DriveSeconds / 60;
    // Plays, yards and time of the drive: 9 plays, 62 yards and 275 seconds give (9-62-4:35). It
    // is built before the clock runs for this kick.
    const std::string drive = fmt::format("({}-{}-{}:{:02})", g_.DrivePlays, g_.DriveYards, minutes,
                                          g_.DriveSeconds - 60 * minutes);
    const std::string line =
        g_.GameClockStamp + std::string(Trim(City(slots_, kicking_) + " FG " + g_.KickerName +
                                             SignedNumber(g_.FieldGoalDistance) + " " + drive));
    if (StatLine* k = KickerLine()) {
      SaturatingAdd(k->FieldGoalAttempts, 1);
      SaturatingAdd(k->FieldGoalsMade, 1);
      RaiseLongest(k->FieldGoalLong, g_.FieldGoalDistance);
    }
    SaturatingAdd(g_.TeamFieldGoalAttempts[At(kicking_)], 1);
    SaturatingAdd(g_.TeamFieldGoalsMade[At(kicking_)], 1);
    CountLongKick(true);
    // The points must be in before the summary line and the play-log score are written, as both
    // show the new score.
    AddPoints(g_, kicking_, 3);
    AddSummaryLine(g_, FixedText(line, kScoringLineWidth) + " " + SummaryScoreText(g_.Score[1], g_.Score[2]));
    RunOffClock(s_);
    // The side scored upon becomes the offence, which is also right in college and high-school
    // overtime, where OvertimeStart turns the kickoff into a series.
    std::swap(g_.OffenseSide, g_.DefenseSide);
    if (PlayLogKept(s_)) SetPlayLogScore(s_);
    StartSeries("KICKOFF", 0);
    OvertimeStart();
  }

  void StoreFilmScore() {
    // The entry number is checked against the film's capacity before it is used as an index.
    // Scores are held to 0..255 because the film keeps each in one byte.
    if (!logOpened_ || g_.FilmPlayCount < 1 || g_.FilmPlayCount > kFilmCapacity) return;
    FilmPlay& film = g_.GameFilm[At(g_.FilmPlayCount)];
    film.VisitorScore = static_cast<uint8_t>(std::clamp(g_.Score[1], 0, 255));
    film.HomeScore = static_cast<uint8_t>(std::clamp(g_.Score[2], 0, 255));
  }

  // Step 17.
  void CommonEnd() {
    // The order sets the priority: each later case overwrites the phase of the earlier ones, so a
    // touchdown comes last and wins over kickoff, overtime and a new half.
    if (g_.KickoffDue == "Y") StartSeries("KICKOFF", 0);
    OvertimeStart();
    if (g_.PlayCall == "STARTHALF") {
      StartSeries("KICKOFF", 0);
      g_.OffenseSide = g_.OpeningKicker;
      g_.DefenseSide = g_.OpeningReceiver;
    }
    if (g_.Touchdown == "Y") g_.PlayPhase = "EXTRAPOINT";
    g_.PenaltyOnPlay = "N";
    g_.PenaltyYards = 0;
    SetDefaultFormations(s_);
    // In regulation 164 seconds left brings the check and 165 does not.
    if (g_.Quarter > 4 || g_.QuarterClock < kPeriodEndCheckSeconds) CheckPeriodEnd(s_);
    StoreFilmScore();
    ReplaceInjuredSpecialist(s_, SpecialistKick::kFieldGoal);
    if (!Quick()) s_.hooks->SaveGameCheckpoint();
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
  const RulesRecord& rules_;
  const int32_t kicking_;
  const int32_t defending_;
  int32_t kicker_ = 0;
  // Set by OpenFilmEntry once this play has its own film entry; log texts and film scores depend
  // on it.
  bool logOpened_ = false;
};

}  // namespace

void RunFieldGoalPlay(Session& session) {
  FieldGoalPlay(session).Run();
}

// Gives the yards to goal of the side taking over, and expects the rule without surrounding
// spaces. For a miss with 30 yards to go, "20" gives 80, "LINE" gives 70, and any other rule gives
// 63, seven yards further back at the kick.
int32_t MissedFieldGoalSpot(std::string_view rule, int32_t yardsToGoal) {
  const int32_t line = 100 - yardsToGoal;
  int32_t spot = 0;
  if (rule == "20") {
    spot = 80;
  } else if (rule == "LINE") {
    spot = std::min(line, 80);
  } else {
    // Near the other goal line the floor holds: with 85 to go, 15 - 7 = 8 becomes 20. The final
    // clamp caps the near misses: with 5 to go, 88 becomes 80, the new offence's own 20.
    spot = std::max(line - 7, 20);
  }
  return std::clamp(spot, 0, 80);
}

}  // namespace huddle
