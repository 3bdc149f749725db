/*
 * Takes the time of one play off the quarter clock and settles what follows from it: timeouts,
 * hurry-up, spikes, the end of a half and the clock stamps in log and film. RunOffClock makes a
 * ClockRun, whose Run first decides whether the clock stops, lets computer sides ask for timeouts,
 * and then goes down either the stopped or the running branch. The branches change the clock in
 * the game record, and only afterwards are timeouts spent, the clock held at zero or above and
 * possession time counted. College and high school overtime leaves early and is not timed. A pace
 * factor, drawn once per run, scales much of the time used.
 */
#include "engine/game_clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/engine_tallies.h"
#include "engine/game_situation.h"
#include "model/film.h"

namespace huddle {

namespace {

// Stands in for the seconds left outside the second quarter and the fourth or later, so that tests
// such as "under 120" fail there.
constexpr int32_t kNotLate = 999;
// The play log's clock column (" 2:05").
constexpr size_t kLoggedClockWidth = 5;

size_t At(int32_t index) {
  return static_cast<size_t>(index);
}

// Guards array reads: 0 and negative numbers mean no player.
bool IsPlayer(int32_t player) {
  return player >= 1 && player <= kRosterPlayers;
}

// Depth 1..5 of a pass call, 0 for any other call. Told by the call's length first: every clock
// run reads two calls.
int32_t CallDepth(const ShortText& call) {
  switch (call.size()) {
    case 4:
      return call == "LONG" ? 4 : call == "BOMB" ? 5 : 0;
    case 5:
      return call == "SHORT" ? 2 : 0;
    case 6:
      return call == "SCREEN" ? 1 : call == "MEDIUM" ? 3 : 0;
    default:
      return 0;
  }
}

// One run of the clock after a play.
class ClockRun {
 public:
  // The session's dice and hooks are dereferenced here and must be set before a run is made.
  explicit ClockRun(Session& s)
      : s_(s), g_(s.game), dice_(*s.dice), hooks_(*s.hooks), rules_(s.league.LeagueRules) {}

  void Run();

 private:
  int32_t Roll(int32_t n) { return RollDice(dice_, n); }
  double U() { return dice_.Uniform(); }
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  bool Late() const { return g_.Quarter == 2 || g_.Quarter >= 4; }
  bool College() const { return rules_.LeagueKind == "C"; }
  bool BothComputer() const { return g_.SideController[1] == "C" && g_.SideController[2] == "C"; }
  bool Called(int32_t side) const { return g_.TimeoutCalled[At(side)] == "Y"; }
  // A factor for the margin tests: with two-point conversions on, a limit of 14 points becomes 16.
  int32_t TwoPoint() const { return rules_.TwoPointConversions == 1 ? 1 : 0; }
  void Redraw() {
    if (!Quick()) hooks_.RedrawScoreboard();
  }

  void StopRules();
  void CountDepthTallies();
  void CollegeOvertime();
  void ComputerOffenseTimeout();
  void ComputerDefenseTimeout();
  void SettleRequests();
  void RunningClock();
  void NormalHuddle();
  void OfferWindow();
  void ApplyChoice();
  void Spike();
  void StoppedClock();
  void EndOfHalfRules();
  void TimeoutMessages();
  void EndZoom();
  void WriteLoggedClock();

  Session& s_;
  Game& g_;
  Dice& dice_;
  GameHooks& hooks_;
  const RulesRecord& rules_;
  double pace_ = 1;
  int32_t off_ = 1;
  int32_t def_ = 2;
};

// The order matters throughout. Stops are settled before computer sides think about timeouts,
// requests are settled before a branch is taken, and the end-of-half rules run before the time
// used is measured.
void ClockRun::Run() {
  pace_ = ClockPaceFactor(s_);
  g_.TimeoutJustCalled[1] = 0;
  g_.TimeoutJustCalled[2] = 0;
  StopRules();
  CountDepthTallies();
  if (rules_.TenMinuteTicker == "Y" && g_.LeagueGame == "Y") WriteTickerEntry(s_);

  off_ = g_.OffenseSide;
  def_ = g_.DefenseSide;
  // Seen from the offence: positive means it leads. The defence's timeout rule reads the same
  // number with the sign turned round.
  g_.ScoreMargin = g_.Score[At(off_)] - g_.Score[At(def_)];
  // A full clock means the quarter has just begun, so any pace chosen earlier is dropped.
  if (g_.QuarterClock >= rules_.QuarterMinutes * 60) g_.OffensePace.fill(0);
  g_.ClockChoice = "N";
  if (g_.Safety == "Y") g_.ClockStops = "Y";

  if ((College() || rules_.HighSchoolRules == 1) && g_.Quarter > 4) {
    CollegeOvertime();
    return;
  }

  // Set-up. The clock choice is "N" from above until a rule below sets it.
  g_.OffenseSide = 3 - g_.DefenseSide;
  off_ = g_.OffenseSide;
  if (g_.Touchdown == "Y") g_.ClockStops = "Y";
  // Kept because the branches change the clock; the time used is the difference at the end.
  const int32_t snapClock = g_.QuarterClock;
  g_.KickoffDue = "N";
  g_.FirstHalfSecondsLeft = kNotLate;
  // A provisional value for the computer's decisions, replaced further down by the real seconds
  // left in regulation.
  g_.GameClock = kNotLate;
  if (Late()) g_.FirstHalfSecondsLeft = snapClock;
  if (g_.Quarter >= 4) g_.GameClock = snapClock;

  // The offence goes first, because the defence asks only if the offence has not.
  if (g_.SideController[At(off_)] == "C") ComputerOffenseTimeout();
  if (g_.SideController[At(def_)] == "C") ComputerDefenseTimeout();
  SettleRequests();

  if (g_.ClockStops == "Y") {
    StoppedClock();
  } else {
    RunningClock();
  }

  // Timeouts are spent; a timeout always stops the clock. Mostly neither side has called one, and
  // the steps that read the calls up to the messages are then passed by.
  const bool timeoutCalled = Called(1) || Called(2);
  // Tested after the branches because a choice made in the clock window can add a timeout that was
  // not there before.
  if (timeoutCalled) {
    for (int32_t side = 1; side <= 2; ++side) {
      if (!Called(side)) continue;
      if (g_.TimeoutsLeft[At(side)] > 0) --g_.TimeoutsLeft[At(side)];
      g_.TimeoutJustCalled[At(side)] = 1;
      g_.ClockStops = "Y";
    }
  }

  EndOfHalfRules();

  // Measured after the clock has been held at zero: with 10 seconds at the snap and 15 used, only
  // 10 count as possession.
  const int32_t used = snapClock - g_.QuarterClock;
  s_.slots.SlotTeamMisc[At(off_)].PossessionSeconds[kGameElement] += used;
  if (g_.DrivePlays != 0) g_.DriveSeconds += used;

  if (timeoutCalled) TimeoutMessages();

  if (g_.HurryUp == "Y") g_.HurryUpLock = "Y";
  // Has to come before EndZoom, which compares this value with the threshold.
  g_.GameClock = RegulationSecondsLeft(g_.Quarter, g_.QuarterClock, rules_.QuarterMinutes);
  EndZoom();

  // Bookkeeping.
  WriteLoggedClock();
  if (Called(1) || Called(2)) {
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
  }
  // The sides are 1 and 2, so 3 minus one gives the other. The defence's number is the one relied
  // on.
  g_.OffenseSide = 3 - g_.DefenseSide;
  if (!Quick()) hooks_.SetClockLabel(ClockText(g_.QuarterClock));
  if (g_.NetHost == "Y") hooks_.SendScoreboard(g_);
  g_.ClockWasStopped = g_.ClockStops;
}

// Adds reasons to a stop the play may already have set. Late means 120 seconds or less in the
// second quarter and 300 or less from the fourth on; rules before 1990 stop for out of bounds at
// any time.
void ClockRun::StopRules() {
  const bool late = (g_.Quarter == 2 && g_.QuarterClock < 121) || (g_.Quarter >= 4 && g_.QuarterClock < 301);
  const bool outOfBounds = g_.OutOfBounds == "Y";
  if (g_.PlayKind > 2 || (outOfBounds && late) || g_.FumbleOutcome == "D" ||
      (outOfBounds && rules_.RulesYear < 1990) || g_.PassResult == "X") {
    g_.ClockStops = "Y";
  }
  // With the clock stopped there is nothing to save, so hurry-up and timeout requests are dropped.
  if (g_.ClockStops == "Y") {
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    g_.TimeoutCalled[1] = "N";
    g_.TimeoutCalled[2] = "N";
  }
}

// Files the play twice, under the call at the snap and under the final call, so a changed call
// counts for both depths. A sack on a LONG call adds a play and its lost yards at depth 4, but no
// attempt.
void ClockRun::CountDepthTallies() {
  // The result code read once as a letter (0 for none or a longer code) for the seven tests below.
  const char result = g_.PassResult.size() == 1 ? g_.PassResult[0] : '\0';
  const bool attempt = result == 'C' || result == 'X' || result == 'I';
  auto count = [&](int32_t depth, std::array<int32_t, 6>& plays, std::array<int32_t, 6>& yards,
                   std::array<int32_t, 6>& attempts, std::array<int32_t, 6>& completions,
                   std::array<int32_t, 6>& interceptions) {
    // Calls without a depth are left out, so entry 0 of the tallies is not touched.
    if (depth == 0) return;
    ++plays[At(depth)];
    yards[At(depth)] += g_.YardsGained;
    if (attempt) ++attempts[At(depth)];
    if (result == 'C') ++completions[At(depth)];
    if (result == 'I') ++interceptions[At(depth)];
  };
  count(CallDepth(g_.CallAtSnap), s_.tallies.DepthPlaysTally, s_.tallies.DepthYardsTally,
        s_.tallies.DepthAttemptsTally, s_.tallies.DepthCompletionsTally, s_.tallies.DepthInterceptionsTally);
  count(CallDepth(g_.PlayCall), s_.tallies.FinalDepthPlaysTally, s_.tallies.FinalDepthYardsTally,
        s_.tallies.FinalDepthAttemptsTally, s_.tallies.FinalDepthCompletionsTally,
        s_.tallies.FinalDepthInterceptionsTally);
}

// Ends the game once both sides have had equally many possessions, at least two in all, and the
// scores differ. Time plays no part: the clock is set back to 300 after every play.
void ClockRun::CollegeOvertime() {
  BySide<int32_t>& possessions = g_.OvertimePossessions;
  if (possessions[1] + possessions[2] > 1 && possessions[1] > 5) possessions = {0, 1, 1};
  if (possessions[1] + possessions[2] > 14) possessions = {0, 1, 1};
  const int32_t difference = std::abs(g_.Score[1] - g_.Score[2]);
  if (possessions[1] == possessions[2] && difference != 0 && possessions[1] + possessions[2] > 1) {
    g_.GameOver = "Y";
  }
  // A touchdown's try is still to come, and a margin of 6 or 1 can still be levelled by it.
  if (g_.PlayPhase == "EXTRAPOINT" || difference == 6 || difference == 1) g_.GameOver = "N";
  g_.QuarterClock = 300;
  Redraw();
  WriteLoggedClock();
}

// Requests are made first and vetoes applied after them. From 119 down to 60 seconds a timeout is
// asked for only after a run or pass that stayed in bounds, short of fourth down; below 60 only
// fourth down with more than 35 seconds left holds it back.
void ClockRun::ComputerOffenseTimeout() {
  const int32_t left = g_.FirstHalfSecondsLeft;
  ShortText& request = g_.TimeoutCalled[At(off_)];
  const bool hasTimeouts = g_.TimeoutsLeft[At(off_)] > 0;
  if (left >= 60 && left <= 119) {
    g_.HurryUp = "Y";
    if ((g_.PlayKind == 1 || g_.PlayKind == 2) && g_.OutOfBounds != "Y" && hasTimeouts && g_.Down != 4) {
      request = "Y";
    }
  }
  if (left >= 0 && left <= 59) {
    if (hasTimeouts && !(g_.Down == 4 && left > 35)) request = "Y";
    g_.HurryUp = "Y";
  }
  // A timeout takes the place of hurrying.
  if (request == "Y" && hasTimeouts) g_.HurryUp = "N";

  const int32_t margin = g_.ScoreMargin;
  const int32_t toGoal = g_.YardsToGoal;
  // One veto is enough to drop the request. Second quarter, second down, 50 seconds left and 75
  // yards to go: the rule for the last minute asks for a timeout, and the rule for more than 70
  // yards withdraws it.
  bool withdraw = false;
  if (g_.Quarter == 2 && (toGoal > 85 || (g_.Down == 4 && toGoal > 50))) withdraw = true;
  if (g_.Quarter >= 4 && margin > 0) withdraw = true;
  if (g_.Quarter == 4 && (margin < 2 * TwoPoint() - 14 || std::abs(margin) > 21)) withdraw = true;
  if (left < 120 && g_.Down == 4 && ((g_.YardsToGo > 1 && toGoal > 40) || toGoal > 50)) withdraw = true;
  if (g_.Quarter == 2 &&
      ((left < 60 && toGoal > 70) || (left < 90 && g_.Down >= 3 && g_.YardsToGo > 7 && toGoal > 65))) {
    withdraw = true;
  }
  if (withdraw) request = "N";
}

void ClockRun::ComputerDefenseTimeout() {
  const int32_t margin = g_.ScoreMargin;
  const int32_t timeouts = g_.TimeoutsLeft[At(def_)];
  ShortText& request = g_.TimeoutCalled[At(def_)];
  // A margin of 1 or more means the defence trails. It asks below 90 seconds with one timeout left
  // and already below 120 with two. With two-point conversions on, being 16 behind still qualifies
  // and 17 does not.
  if (g_.Quarter == 4 && margin >= 1 && margin <= 14 + 2 * TwoPoint() && !Called(off_) &&
      ((g_.GameClock < 90 && timeouts > 0) || (g_.GameClock < 120 && timeouts > 1))) {
    request = "Y";
  }
  if ((g_.Quarter >= 4 && margin < 0) || std::abs(margin) > 15 + 2 * TwoPoint()) request = "N";
}

void ClockRun::SettleRequests() {
  // If both sides ask, the offence pays for the timeout.
  if (Called(off_)) g_.TimeoutCalled[At(def_)] = "N";
  g_.HurryUpLock = "N";
  if (College() && g_.FirstDownMade == "Y") g_.ClockStops = "Y";
  if (g_.Down == 4 && g_.Quarter == 2 && g_.PassResult == "K") g_.TimeoutCalled[At(off_)] = "N";
  if (g_.ClockStops == "Y" || g_.Touchdown == "Y" || g_.FumbleOutcome == "O" || g_.FumbleOutcome == "D") {
    g_.TimeoutCalled[1] = "N";
    g_.TimeoutCalled[2] = "N";
  }

  // The choice "T" leads to the clock window, offered only when a person controls a side and 180
  // seconds or less are left in a late quarter.
  if (!BothComputer() && !Quick() && Late() && g_.QuarterClock < 181) g_.ClockChoice = "T";

  // Repeated from the stop rules because a college first down, a touchdown or a safety may have
  // stopped the clock since then.
  if (g_.ClockStops == "Y") {
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    g_.TimeoutCalled[1] = "N";
    g_.TimeoutCalled[2] = "N";
  }
  // Mostly no side has called a timeout by now, and both steps below are passed by.
  if (!Called(1) && !Called(2)) return;
  for (int32_t side = 1; side <= 2; ++side) {
    if (!Called(side)) continue;
    // A request without a timeout to spend lapses here, so the loop below sees only those that can
    // be paid for.
    if (g_.TimeoutsLeft[At(side)] <= 0) {
      g_.TimeoutCalled[At(side)] = "N";
    } else {
      g_.ClockChoice = "N";
    }
  }
  for (int32_t side : {off_, def_}) {
    if (!Called(side)) continue;
    // Stopping the clock sends Run to the stopped branch, so no huddle time is taken. The timeout
    // itself is deducted later.
    g_.ClockStops = "Y";
    PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
    (side == off_ ? line.OffenseCallText : line.DefenseCallText) += "/to";
  }
}

void ClockRun::RunningClock() {
  // The play's own time.
  const bool pass = g_.PlayKind == 2;
  // A pass starts at 3 or 4 seconds, a run at 7 to 11. Each mark of 10, 30 and 50 yards passed
  // adds 4 to 6, once even if both gain and pass depth are beyond it. The minimums come last: a
  // pass thrown 5 yards deep for a gain of 8 rolls 3 or 4 and is raised to 6.
  int32_t t = 2 + Roll(2);
  if (g_.PlayKind == 1) t += 3 + Roll(4);
  for (int32_t beyond : {10, 30, 50}) {
    if (g_.YardsGained > beyond || (pass && g_.PassDepth > beyond)) t += 3 + Roll(3);
  }
  if (g_.PassResult == "I" && g_.InterceptionReturnYards != 0) t += 5;
  t = std::max(t, 5);
  const int32_t gain = g_.YardsGained;
  if (gain >= 6 && gain <= 15) t = std::max(t, 6);
  if (gain >= 16 && gain <= 25) t = std::max(t, 8);
  if (gain >= 26 && gain <= 35) t = std::max(t, 10);
  if (gain >= 36) t = std::max(t, 12);
  // Held at zero here so that the window and spike tests see a real clock.
  g_.QuarterClock = std::max(g_.QuarterClock - t, 0);

  for (int32_t side = 1; side <= 2; ++side) {
    if (g_.SideController[At(side)] == "H" && g_.OffensePace[At(side)] == 1) g_.ClockChoice = "T";
  }
  // Reset before the huddle, which turns it on again for an offence in the fast pace.
  g_.HurryUp = "N";

  // A computer offence short of timeouts spikes the ball to stop the clock late in a half.
  const bool spikeRoll = Roll(2) == g_.TimeoutsLeft[At(off_)] + 1;
  // Comes after the rules that set "T", so a spike takes precedence over the clock window.
  if (g_.SideController[At(off_)] == "C" && spikeRoll && (g_.Down == 1 || g_.Down == 2) &&
      g_.QuarterClock < 60 && g_.Quarter != 1 && g_.Quarter != 3 &&
      !(g_.Quarter == 2 && g_.YardsToGoal > 70) && !(g_.Quarter >= 4 && g_.ScoreMargin >= 0)) {
    g_.ClockChoice = "4";
  }

  if (g_.ClockChoice == "N") {
    NormalHuddle();
  } else if (g_.ClockChoice == "T") {
    OfferWindow();
  } else {
    ApplyChoice();
  }
}

// Builds the time between plays from a base near 25 seconds. The steps are ordered: base, pace,
// limits, minimums for long plays, and a final cap of 45, so moving one changes which limit wins.
// The clock may go below zero here; the end-of-half rules correct that.
void ClockRun::NormalHuddle() {
  const int32_t pace = g_.OffensePace[At(off_)];
  const int32_t quarter = g_.Quarter;
  double v = std::clamp((25 + U() - U()) * pace_, 20.0, 39.0);
  if (rules_.RulesYear <= 1932) v *= 0.8;
  if (rules_.InjuriesOn == 1) v += 1 + U();
  // The fast pace saves most late in the second quarter: a base of 25 with 100 seconds left
  // becomes 10. With more than 120 seconds left in the first three quarters it saves only 5.
  if (pace == 1) {
    if (quarter <= 3 && g_.QuarterClock > 120) {
      v -= 5;
    } else if (quarter == 2) {
      v -= 15;
    } else if (quarter <= 3) {
      v -= 9;
    } else {
      v -= 11;
    }
    v = std::max(v, 7.0);
    g_.HurryUp = "Y";
  } else if (pace == 2) {
    v += quarter <= 3 ? 3 : 15;
  }
  if (g_.HurryUp == "Y" && v > 15) v = 15 + Roll(10);
  if (pace == 1) {
    v = std::max(v, 3.0);
    if (v > 10) v = 9 + Roll(3);
    // Outside the closing 150 seconds of the second quarter and the fourth or later, even a fast
    // offence needs about 10 to 14 seconds. The limit and its replacement are separate rolls.
    if ((g_.QuarterClock > 150 || quarter == 1 || quarter == 3) && v < 9 + Roll(5)) v = 9 + Roll(5);
  } else if (pace == 2 && v > 50) {
    v = 50 + Roll(5);
  }
  v = std::max(v, 3.0);
  if (v > 43) v = 43 + Roll(10);
  const ShortText& call = g_.PlayCall;
  if (call == "BOMB" || call == "FLEAFLKR" || call == "REVERSEFLEAFLKR") v = std::max(v, 9.0);
  if (call == "LONG") v = std::max(v, 8.0);
  if (call == "MEDIUM") v = std::max(v, 6.0);
  if (g_.YardsGained > 20) v = std::max(v, 6.0);
  if (g_.YardsGained > 50) v = std::max(v, 8.0);
  // Replaces everything worked out so far with 11 to 20 seconds.
  if (call == "INTENTIONAL-DELAY") v = 10 + Roll(10);
  v = std::min(v, 45.0);
  // The base was already scaled at the top, so a factor of 1.2 acts twice: 25 becomes 30 there
  // and, with no other adjustment, 36 here.
  v = std::max(v * pace_, 3.0);
  g_.QuarterClock -= RoundHalfEven(v + Roll(5));
  if (College()) g_.QuarterClock -= 3 + Roll(2);
  if (!Quick()) g_.QuarterClock -= Roll(2);
}

void ClockRun::OfferWindow() {
  // With the quarter over, a touchdown scored or quick play on, there is nothing to ask.
  if (Quick() || g_.PlayKind == 0 || g_.Touchdown == "Y" || g_.QuarterClock <= 0) return;
  hooks_.RedrawScoreboard();
  if (g_.NetHost == "Y") hooks_.SendClockState(g_);
  hooks_.ShowClockManagement(g_, g_.NetHost == "Y" && g_.NetHostSide == g_.DefenseSide);
  hooks_.RedrawScoreboard();
  g_.HurryUp = "N";
  g_.HurryUpLock = "N";
  // The window works on the game record, so the choice is read only after it has returned.
  ApplyChoice();
}

// Codes 1 and 2 call a timeout for that side, and 8 and 9 do the same with the clock set to 3
// seconds. 3 hurries, 4 spikes, 5 slows down, and anything else, an untouched "T" included, is a
// normal huddle. The timeouts are spent later in Run.
void ClockRun::ApplyChoice() {
  const std::string choice = g_.ClockChoice;
  if (choice == "1" || choice == "2" || choice == "8" || choice == "9") {
    const int32_t side = choice == "1" || choice == "8" ? 1 : 2;
    g_.TimeoutCalled[At(side)] = "Y";
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    if (choice == "8" || choice == "9") g_.QuarterClock = 3;
  } else if (choice == "3") {
    g_.HurryUp = "Y";
    g_.QuarterClock -= 12 + Roll(6);
    Redraw();
  } else if (choice == "4") {
    Spike();
  } else if (choice == "5") {
    // The slow pace stays with the side for later huddles, until another choice or the end of the
    // quarter clears it.
    g_.OffensePace[At(off_)] = 2;
    g_.QuarterClock -= 27 + Roll(10);
    Redraw();
  } else {
    g_.OffensePace[At(off_)] = 0;
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    // In bounds the huddle takes 25 to 31 seconds, after going out of bounds 13 to 19, and nothing
    // with under 500 seconds left from the fourth quarter on.
    if (g_.OutOfBounds != "Y") {
      g_.QuarterClock -= 24 + Roll(7);
    } else if (!(g_.Quarter >= 4 && g_.QuarterClock < 500)) {
      g_.QuarterClock -= 12 + Roll(7);
    }
    Redraw();
  }
}

void ClockRun::Spike() {
  g_.QuarterClock -= 5 + Roll(4);
  g_.ClockStops = "Y";
  // The log line below must show the down on which the ball was spiked, so it is saved before the
  // down moves on.
  const int32_t spikedDown = g_.Down;
  ++g_.Down;
  g_.FirstDownMade = "N";
  // The formation is used as an array index, so it is forced into the valid range first.
  const int32_t formation = std::clamp(g_.OffenseFormation, 1, kOffenseFormations);
  g_.Passer = s_.slots.lineups.OffenseLineup[At(off_)][At(formation)][kQuarterbackSlot];
  const std::string abbreviation = s_.slots.SlotTeams[At(off_)].Abbreviation;
  const std::string name =
      IsPlayer(g_.Passer) ? std::string(RTrim(s_.slots.SlotPlayers[At(off_)][At(g_.Passer)].ShortName)) : "";
  g_.MessageText = abbreviation + " " + name + " spikes the ball";
  if (!BothComputer()) {
    if (g_.NetHost == "Y") hooks_.SendGameAnnouncement(g_.MessageText);
    hooks_.ShowGameMessage(g_.MessageText);
  }
  if (IsPlayer(g_.Passer)) ++s_.slots.SlotStats[kGameStats][At(off_)][At(g_.Passer)].PassAttempts;
  ++g_.TeamPassAttempts[At(off_)];

  // The spike is a play of its own in the log and the film.
  const PlayLogLine previous = LogLine(g_, g_.PlayLogCount);
  // The previous line was copied before this call, so its fields can be used whatever adding a
  // line does to the log.
  PlayLogLine& line = AddPlayLogLine(g_);
  line.DownDistance = DownDistanceText(spikedDown, g_.YardsToGo);
  line.OffenseCode = previous.OffenseCode;
  line.DefenseCode = previous.DefenseCode;
  line.FieldPosition = previous.FieldPosition;
  line.OffenseCallText = "Spiked Ball";
  line.Description = abbreviation + " Spiked Ball";
  FilmPlay& film = g_.GameFilm[At(AdvanceFilm(g_))];
  // Emptied first so that nothing from a play stored in this entry earlier remains.
  film = FilmPlay{};
  film.SecondsLeft = static_cast<int16_t>(g_.QuarterClock);
  Redraw();
}

// Only the time of the play itself counts here, as nobody huddles on a running clock. The first
// part suits runs and passes; kicks and incomplete passes then replace that figure with their own.
void ClockRun::StoppedClock() {
  const bool pass = g_.PlayKind == 2;
  const bool outRoute = g_.PassRoute == "OUT";
  const ShortText& call = g_.PlayCall;
  int32_t t = 1 + Roll(2);
  if (g_.HeadOutOfBounds == "Y") t += 1;
  if (!(call == "SHORT" && outRoute)) t += Roll(4);
  if (g_.PlayKind == 1) t += 3;
  const int32_t shortGain = Roll(8);
  // A quick throw without pressure for a small gain resets the time to 4 to 7 seconds. The smaller
  // the gain, the likelier this is.
  if (pass && g_.PassPressure != "Y" && g_.YardsGained < shortGain) t = 3 + Roll(4);
  if (pass && g_.YardsGained > g_.PassDepth + 2 && !outRoute) t += 3;
  for (int32_t beyond : {10, 30, 50}) {
    if (g_.YardsGained > beyond || (pass && !outRoute && g_.PassDepth > beyond)) t += 3 + Roll(3);
  }
  if (call == "INTENTIONAL-DELAY") t = 10 + Roll(10);

  if (g_.PlayKind == 3) {
    // The longer the return, the longer the play. A negative return matches no case and keeps the
    // general figure from above.
    const int32_t r = g_.ReturnYards;
    if (r == 0) {
      t = 4 + Roll(3);
    } else if (r >= 1 && r <= 10) {
      t = 5 + Roll(4);
    } else if (r >= 11 && r <= 20) {
      t = 6 + Roll(4);
    } else if (r >= 21 && r <= 40) {
      t = 7 + Roll(5);
    } else if (r >= 41 && r <= 60) {
      t = 9 + Roll(5);
    } else if (r > 60) {
      t = 11 + Roll(5);
    }
    if (g_.PuntOutcome == "RD") t += Roll(7);
  } else if (g_.PlayKind == 4) {
    const int32_t distance = g_.FieldGoalDistance;
    if (distance <= 29) {
      t = 2 + Roll(2);
    } else if (distance <= 39) {
      t = 2 + Roll(3);
    } else if (distance <= 49) {
      t = 3 + Roll(3);
    } else {
      t = 4 + Roll(3);
    }
  } else if (g_.PlayKind == 5) {
    const int32_t r = g_.YardsGained;
    if (r >= 0 && r <= 20) {
      t = 4 + Roll(4);
    } else if (r >= 21 && r <= 49) {
      t = 10 + Roll(6);
    } else if (r >= 50) {
      t = 14 + Roll(6);
    }
  }
  if (g_.PassResult == "X") {
    // Starts afresh from the flight of the ball. A miss 25 yards deep takes 3 to 5 seconds plus 3
    // to 5 more, so 6 to 10, and pressure adds another 2 to 4.
    t = 2 + Roll(3);
    const int32_t depth = g_.PassDepth;
    if (depth >= 11 && depth <= 20) {
      t += 1 + Roll(3);
    } else if (depth >= 21 && depth <= 30) {
      t += 2 + Roll(3);
    } else if (depth >= 31 && depth <= 40) {
      t += 3 + Roll(3);
    } else if (depth >= 41 && depth <= 50) {
      t += 4 + Roll(3);
    } else if (depth > 50) {
      t += 5 + Roll(3);
    }
    if (g_.PassPressure == "Y") t += 1 + Roll(3);
  }

  if (g_.PassResult == "I" && g_.InterceptionReturnYards != 0) t += 5;
  if (t < 10 && (call == "DEEP" || call == "HAILMARY")) t = 9 + Roll(6);
  // Jitter, pace factor and a minimum of 3 seconds come first. A kneel then ignores all of it, and
  // whatever is still above 15 is drawn again as 13 to 16.
  double time = std::max((t + U() - U()) * pace_, 3.0);
  if (call == "QBKNEEL") time = 2 + Roll(2);
  if (time > 15) time = 12 + Roll(4);
  g_.QuarterClock -= RoundHalfEven(time);
}

void ClockRun::EndOfHalfRules() {
  // A touchdown on the last play of a half leaves one second. Since it comes before the expiry
  // test, the chosen paces survive as well.
  if ((g_.Quarter == 2 || g_.Quarter == 4) && g_.Touchdown == "Y" && g_.QuarterClock < 1) g_.QuarterClock = 1;
  if (g_.QuarterClock < 1) {
    g_.OffensePace.fill(0);
    // Penalty yards likewise keep the half alive by one second, but only after the paces have been
    // cleared.
    if ((g_.Quarter == 2 || g_.Quarter == 4 || g_.Quarter == 5) && g_.PenaltyYards >= 1) g_.QuarterClock = 1;
  }
  if (g_.QuarterClock < 1) g_.QuarterClock = 0;
}

void ClockRun::TimeoutMessages() {
  for (int32_t side = 1; side <= 2; ++side) {
    // The message is only shown: quick play makes none.
    if (!Called(side) || Quick()) continue;
    std::string message = std::string(RTrim(s_.slots.SlotTeams[At(side)].City)) + " timeout";
    // The timeout has already been deducted, so 0 means this was the last one.
    if (g_.TimeoutsLeft[At(side)] == 0) message += "....their last timeout.";
    g_.MessageText = message;
    if (g_.NetHost == "Y") hooks_.SendGameAnnouncement(message);
    hooks_.ShowGameMessage(message);
    hooks_.RedrawScoreboard();
  }
}

// Ends the fast-forward once the game clock reaches the threshold and gives the sides back to
// their saved controllers. Setting the threshold to "N" keeps this from happening again after the
// next play.
void ClockRun::EndZoom() {
  const std::optional<int32_t> seconds = ZoomThresholdSeconds(g_.ZoomThreshold);
  if (!seconds || g_.GameClock > *seconds) return;
  g_.SideController = g_.SavedSideControl;
  g_.CurrentPbpSpeed = g_.PbpSpeed;
  g_.QuickPlayMode = "N";
  g_.ZoomThreshold = "N";
  hooks_.ShowZoomComplete();
  hooks_.HideCoverPicture();
  hooks_.RedrawOffense();
  hooks_.RedrawDefense();
  hooks_.RedrawScoreboard();
  g_.GameUnderway = "Y";
  // Raised only while the setup window is shown and lowered as soon as that call returns.
  g_.SetupWindowOpen = 1;
  hooks_.ShowGameSetup();
  g_.SetupWindowOpen = 0;
  hooks_.ShowGameWindow();
}

// The current play-log line and film entry take the clock as the play left it.
void ClockRun::WriteLoggedClock() {
  if (PlayLogKept(s_)) {
    std::string& clock = LogLine(g_, g_.PlayLogCount).Clock;
    clock.clear();
    AppendRightAlignedClock(clock, g_.QuarterClock, kLoggedClockWidth);
  }
  // Entry 0 is not a play, and a count beyond the capacity would write outside the film.
  if (g_.FilmPlayCount >= 1 && g_.FilmPlayCount <= kFilmCapacity) {
    g_.GameFilm[At(g_.FilmPlayCount)].SecondsLeft = static_cast<int16_t>(g_.QuarterClock);
  }
}

}  // namespace

// Above 1 each play uses more time, so fewer plays fit in a game. An era with 70 plays gives about
// 62.8 / 70, or 0.9. Years outside 1920 to 2050 return 1 without using any dice.
double ClockPaceFactor(Session& s) {
  const Game& g = s.game;
  const int32_t year = s.slots.SlotTeams[At(g.OffenseSide)].SeasonYear;
  if (year < 1920 || year > 2050) return 1;
  Dice& dice = *s.dice;
  const double era = s.tables.EraPlaysPerGame(1, year);
  const double numerator = 62.8 + dice.Uniform() - dice.Uniform();
  const double denominator = era + dice.Uniform() - dice.Uniform();
  double factor = numerator / denominator;
  if (year != 2007) {
    const double completionPct = s.tables.EraCompletionPct(1, year);
    const int32_t spread = RollDice(dice, 28);
    // The lower the era's completion rate, the likelier the longer time: 31 percent always
    // qualifies, 58 percent only one time in 28.
    if (completionPct >= 30 && completionPct <= 30 + spread) factor *= 1.3;
    // Steers the league back to its era. Running 5 percent above the expected plays gives 1.05 to
    // the fifth power, about 1.28, which slows the game until the limits below cut it off.
    if (g.LeaguePlaysPerGame > 0) factor *= std::pow(g.LeaguePlaysPerGame / era, 5);
  }
  factor = std::clamp(factor, 0.8, 1.2);
  if (year != 2007 && factor < 1) {
    // Once a starter has thrown a lot, a slow era no longer holds the game back.
    for (int32_t side = 1; side <= 2; ++side) {
      const int32_t starter = s.slots.lineups.OffenseLineup[At(side)][1][kQuarterbackSlot];
      if (!IsPlayer(starter)) continue;
      const int32_t attempts = s.slots.SlotStats[kGameStats][At(side)][At(starter)].PassAttempts;
      // 40 attempts are enough before the fourth quarter; from then on it takes 50.
      if (attempts > 49 || (attempts > 39 && g.Quarter < 4)) factor = 1;
    }
  }
  return factor;
}

std::string RightAlignedClock(int32_t seconds, size_t width) {
  std::string out;
  AppendRightAlignedClock(out, seconds, width);
  return out;
}

// Adds to the string without clearing it, and treats negative time as zero. 125 seconds at width 5
// gives one space and 2:05; a longer text is not cut.
void AppendRightAlignedClock(std::string& out, int32_t seconds, size_t width) {
  // Written out by hand: every play stamps a clock or two, and a format call cost more than the
  // rest of the clock's work.
  seconds = std::max(seconds, 0);
  // Room enough: the largest 32-bit count of seconds has eight digits of minutes, plus the colon
  // and two digits.
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, seconds / 60).ptr;
  const int32_t rest = seconds % 60;
  *end++ = ':';
  *end++ = static_cast<char>('0' + rest / 10);
  *end++ = static_cast<char>('0' + rest % 10);
  const auto length = static_cast<size_t>(end - text);
  if (length < width) out.append(width - length, ' ');
  out.append(text, length);
}

std::string LoggedClockText(int32_t seconds) {
  return RightAlignedClock(seconds, kLoggedClockWidth);
}

void RunOffClock(Session& session) {
  ClockRun(session).Run();
}

// Reads the leading digits only, so "120x" gives 120. Text that does not start with a number, such
// as "N", or a number too large for 32 bits gives no threshold.
std::optional<int32_t> ParsedZoomThresholdSeconds(std::string_view threshold) {
  int32_t seconds = 0;
  const auto parsed = std::from_chars(threshold.data(), threshold.data() + threshold.size(), seconds);
  if (parsed.ec != std::errc{}) return std::nullopt;
  return seconds;
}

}  // namespace huddle
