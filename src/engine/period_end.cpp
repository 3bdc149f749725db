/*
 * Carries a game over the boundaries of its clock: it decides after a play whether a quarter,
 * half, regulation or overtime has ended and resets the game for what follows. CheckPeriodEnd
 * makes one pass over the shared Game, and its steps depend on their order, since the warning
 * marked as due early on is acted on only after the period-end step. Game over and the start or
 * scoring of overtime return early, past the ticker. The small helpers build the texts and log
 * lines, and the two stamp functions agree on one fixed layout, so a stamp can be recognised
 * later.
 */
#include "engine/period_end.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "engine/coin_toss.h"
#include "engine/game_clock.h"
#include "engine/ticker.h"
#include "model/film.h"
#include "model/game_hooks.h"

namespace huddle {

namespace {

// The arguments are this game's result, added to the record before it: 4-3 with a win gives "5-3",
// with a tie "4-3-1". The third number appears only when it is not 0.
std::string RecordText(const PeriodSide& side, int32_t won, int32_t lost, int32_t tied) {
  std::string text = fmt::format("{} {}-{}", RTrim(side.City), side.Won + won, side.Lost + lost);
  if (side.Tied + tied != 0) text += fmt::format("-{}", side.Tied + tied);
  return text;
}

// The count itself is the index, with a negative count read as 0. The list grows to reach it: a
// count of 3 gives element 3 of at least 4. A later growth can invalidate the reference, so use it
// at once.
std::string& LatestScoringLine(Game& g) {
  size_t n = static_cast<size_t>(std::max(g.ScoringSummaryCount, 0));
  if (g.ScoringSummary.size() <= n) g.ScoringSummary.resize(n + 1);
  return g.ScoringSummary[n];
}

// The text is moved into the game first, and both hooks then read it from there.
void Announce(Game& g, GameHooks& hooks, std::string text) {
  g.MessageText = std::move(text);
  if (g.NetHost == "Y") hooks.SendGameAnnouncement(g.MessageText);
  hooks.ShowGameMessage(g.MessageText);
}

void AddPeriodTitle(Game& g, const char* title) {
  AddPlayLogLine(g).Description = title;
}

void RedrawSides(GameHooks& hooks) {
  hooks.RedrawOffense();
  hooks.RedrawDefense();
  hooks.RedrawScoreboard();
}

}  // namespace

std::string GameOverHighlight(const Game& g, const BySide<PeriodSide>& teams) {
  // Exactly one of the three is 1. Each side's win is passed as the other's loss, so the two
  // records always move together.
  const int32_t visitorWins = g.Score[1] > g.Score[2] ? 1 : 0;
  const int32_t homeWins = g.Score[2] > g.Score[1] ? 1 : 0;
  const int32_t tie = g.Score[1] == g.Score[2] ? 1 : 0;
  return "Game Over: " + RecordText(teams[1], visitorWins, homeWins, tie) + ", " +
         RecordText(teams[2], homeWins, visitorWins, tie);
}

std::string SecondHalfMessageText(int32_t chooser) {
  // One digit, written twice, keeps the length fixed at 20 + 2 + 50 characters.
  const int32_t digit = chooser % 10;
  return FixedText("SECONDHALF", 20) + fmt::format("{}{}", digit, digit) +
         FixedText("Second Half Choice", 50);
}

std::string ClockStamp(int32_t quarter, int32_t quarterClock) {
  // Quarter 4 with 125 seconds left gives "4" and "  2:05", 7 characters, which the padding and
  // the last blank bring to 9.
  std::string stamp = std::to_string(quarter) + RightAlignedClock(quarterClock, 6);
  stamp.resize(8, ' ');  // held at 8, as FixedText does
  stamp += ' ';
  return stamp;
}

bool CarriesClockStamp(std::string_view line) {
  // ClockStamp's shape: the period, blanks, the clock "m:ss" or "mm:ss" within 8 characters, a blank.
  if (line.size() < 9 || line[8] != ' ') return false;
  // Without its padding the stamp ends where the clock ends, so the length test below is exact. "4
  // 2:05 " leaves the clock "2:05", with its colon at 1 and a size of 1 + 3.
  const std::string_view stamp = RTrim(line.substr(0, 8));
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0;
  if (stamp.empty() || stamp[0] < '1' || stamp[0] > '9') return false;
  while (i < stamp.size() && digit(stamp[i])) ++i;
  // The end of the period's digits; if no blank follows them there is no separate clock.
  const size_t blanks = i;
  while (i < stamp.size() && stamp[i] == ' ') ++i;
  if (i == blanks) return false;
  const std::string_view clock = stamp.substr(i);
  const size_t colon = clock.find(':');
  if (colon == std::string_view::npos || colon < 1 || colon > 2 || clock.size() != colon + 3) return false;
  // This also turns down a second colon, as only the first may be something other than a digit.
  for (size_t k = 0; k < clock.size(); ++k)
    if (k != colon && !digit(clock[k])) return false;
  return true;
}

PeriodEndResult CheckPeriodEnd(Game& g, Dice& dice, GameHooks& hooks, const RulesRecord& rules,
                               const PeriodContext& context) {
  // Stays at side 0 and 0 seconds unless step 6 gives the warning.
  PeriodEndResult result;
  const bool quickPlay = g.QuickPlayMode == "Y";
  // High-school rules count as college here: no two-minute warning, and overtime decided by
  // possessions.
  const bool college = rules.LeagueKind == "C" || rules.HighSchoolRules != 0;
  const bool tied = g.Score[1] == g.Score[2];
  auto cityOf = [&](int32_t side) {
    return std::string(RTrim(context.Teams[static_cast<size_t>(side)].City));
  };

  // 1
  if (g.QuarterClock > 200) g.TwoMinuteWarningClock = 120;

  // 2. A touchdown as the half expires keeps its try, whoever coaches the offence.
  if (g.Quarter == 2 && g.Touchdown == "Y" && g.QuarterClock < 1) {
    // One second left keeps step 5 from ending the half.
    g.QuarterClock = 1;
    RewriteLoggedClock(g);
  }

  // 3-4. Is the two-minute warning due after this play?
  g.TwoMinuteWarningDue = "N";
  if (g.Quarter == 2 || g.Quarter == 4) {
    // With the clock running the limit is 121 to 127. At 125 seconds a roll of 5 makes the warning
    // due, while a roll of 4 leaves it to a later play.
    const int32_t threshold = g.ClockStops == "Y" ? 120 : 120 + RollDice(dice, 7);
    if (g.QuarterClock >= 60 && g.QuarterClock <= threshold &&
        g.TwoMinuteWarningGiven[static_cast<size_t>(g.Quarter)] == "N") {
      g.TwoMinuteWarningDue = "Y";
      g.HurryUp = "N";
      g.HurryUpLock = "N";
      g.ClockChoice = "N";
    }
  }
  if (college) g.TwoMinuteWarningDue = "N";

  // 5. End of a period.
  if (g.QuarterClock < 1) {
    hooks.SetClockLabel("0:00");
    // Kept because g.Quarter moves on below: the branches ask which period ended, while later
    // tests of g.Quarter see the new one.
    const int32_t ended = g.Quarter;
    if (ended <= 4) {
      AddPlayLogLine(g).DownDistance = "Qtr";
      if (ended == 4 && !tied) g.LiveHighlight = GameOverHighlight(g, context.Teams);
    }
    g.TimeoutCalled.fill("");
    g.ShowClockChoice.fill("");
    g.HurryUp = "N";
    g.HurryUpLock = "N";
    ++g.Quarter;
    g.QuarterClock = rules.QuarterMinutes * 60;

    if (ended == 1 || ended == 3) {
      if (!quickPlay) {
        Announce(g, hooks, "End Of The Quarter.");
        hooks.RedrawScoreboard();
      }
      AddPeriodTitle(g, ended == 1 ? "2nd Quarter" : "4th Quarter");
    } else if (ended == 2) {
      g.TimeoutCalled.fill("");
      g.OffensePace.fill(0);
      // Sides are numbered 1 and 2; element 0 belongs to neither.
      g.TimeoutsLeft = {0, 3, 3};
      g.AudiblesLeft = {0, 3, 3};
      // The side that kicked off first receives, unless a human chooser decides otherwise.
      g.OffenseSide = g.OpeningKicker;
      g.DefenseSide = g.OpeningReceiver;
      g.PlayCall = "STARTHALF";
      if (!quickPlay) Announce(g, hooks, "End Of The 1st Half.");
      // The range test comes first because the chooser is used as an index. The default sides are
      // already set, so the choice starts from them.
      if (g.SecondHalfChooser >= 1 && g.SecondHalfChooser <= 2 &&
          g.SideController[static_cast<size_t>(g.SecondHalfChooser)] == "H") {
        if (g.NetHost == "Y") hooks.SendNetMessage(SecondHalfMessageText(g.SecondHalfChooser));
        hooks.ShowSecondHalfChoice(g);
      }
      g.OffensePace.fill(0);
      g.PlayPhase = "KICKOFF";
      AddPeriodTitle(g, "3rd Quarter");
      g.CoverageType = "ZONE";
      g.TimeoutsLeft = {0, 3, 3};
      g.Down = 1;
      g.YardsToGo = 10;
      // The yards left are 100 minus the kickoff line, so a kick from the 35 leaves 65.
      switch (rules.KickoffLine) {
        case 30:
          g.YardsToGoal = 70;
          break;
        case 35:
          g.YardsToGoal = 65;
          break;
        case 40:
          g.YardsToGoal = 60;
          break;
        default:
          g.YardsToGoal = 100 - rules.KickoffLine;
      }
      if (!quickPlay) hooks.RedrawScoreboard();
    } else {
      // After regulation or an overtime period.
      if (!tied) {
        g.GameOver = "Y";
        return result;
      }
      // The quarter has already been raised: a regular-season game with overtime allowed gets yes
      // at 5, after regulation, and no at 6. A playoff gets yes each time.
      const bool playoff = g.PlayoffGame == "Y";
      bool overtime = false;
      // Quick play gives a regular-season game at most one overtime period.
      const bool computerAnswer = (playoff || rules.PlayOvertime != 0) && (g.Quarter <= 5 || playoff);
      if (g.GameType != "E") {
        if (!quickPlay) {
          overtime = hooks.AskOvertime(computerAnswer);
        } else {
          ++g.ScoringSummaryCount;
          // Called only to make room for the new count's line.
          LatestScoringLine(g);
          overtime = computerAnswer;
        }
        if (g.Quarter == 5) g.PlayPhase = "KICKOFF";
      } else {
        overtime = hooks.AskOvertime(computerAnswer);
        if (g.Quarter <= 5) g.PlayPhase = "KICKOFF";
      }
      if (!overtime) {
        g.GameOver = "Y";
        return result;
      }
      AddPeriodTitle(g, "Overtime");
      g.TimeoutsLeft = {0, 2, 2};
      g.LiveHighlight = "Overtime";
      // Only the first overtime sets down, sides and ball; a later one keeps them as they stand.
      if (g.Quarter == 5) {
        g.Down = 1;
        g.YardsToGo = 10;
        g.OffenseSide = RollDice(dice, 2);
        // 3 minus the side gives the other one: 1 for 2, 2 for 1.
        g.DefenseSide = 3 - g.OffenseSide;
        if (!quickPlay) {
          Announce(g, hooks,
                   cityOf(g.OffenseSide) + (rules.LeagueKind == "C" ? " will receive the ball first"
                                                                    : " will receive the overtime kick"));
        }
        if (rules.LeagueKind == "C") {
          g.YardsToGoal = 25;
          g.PlayPhase = "OFFENSE";
        } else {
          g.YardsToGoal = 65;
          g.PlayPhase = "KICKOFF";
        }
        // Tested last, so high-school rules override either spot above.
        if (rules.HighSchoolRules != 0) {
          g.YardsToGoal = 10;
          g.PlayPhase = "OFFENSE";
        }
      }
      g.OvertimeStarted = "Y";
      hooks.RepaintGameWindow();
      if (!quickPlay) RedrawSides(hooks);
      return result;
    }
  }

  // 6. The two-minute warning stops the clock at 2:00.
  if (g.Quarter == 2 || g.Quarter == 4) {
    if (g.ScenarioGame == "Y" && g.Quarter == 4 && g.QuarterClock < 110) g.TwoMinuteWarningGiven[4] = "Y";
    if (g.TwoMinuteWarningDue == "Y") {
      const int32_t old = g.QuarterClock;
      if (g.TwoMinuteWarningClock == 0) g.TwoMinuteWarningClock = 120 - RollDice(dice, 3);
      if (RollDice(dice, 5) + 125 < g.TwoMinuteWarningClock) g.QuarterClock = 120;
      if (g.TwoMinuteWarningClock >= 120 && g.TwoMinuteWarningClock <= 124) {
        g.QuarterClock = 120 - RollDice(dice, 7);
      }
      // With a warning clock of 118, a play that ended at 95 puts the clock back up to 118, and
      // the change booked below is 95 - 118 = -23 seconds.
      g.QuarterClock = g.QuarterClock > 119 ? 120 : std::max(g.TwoMinuteWarningClock, 112);
      g.TwoMinuteWarningGiven[static_cast<size_t>(g.Quarter)] = "Y";
      result.PossessionSide = g.OffenseSide;
      result.PossessionSecondsChange = old - g.QuarterClock;
      if (g.DrivePlays != 0) g.DriveSeconds += old - g.QuarterClock;
      RewriteLoggedClock(g);
      if (!quickPlay) {
        hooks.RedrawScoreboard();
        Announce(g, hooks, "Two Minute Warning!");
        if (g.QuarterClock > 120) {
          g.QuarterClock = 120;
          RewriteLoggedClock(g);
        }
        hooks.RedrawScoreboard();
        // A timeout called on this play is handed back, as the warning stops the clock anyway.
        for (size_t side = 1; side <= 2; ++side) {
          if (g.TimeoutCalled[side] == "Y") {
            ++g.TimeoutsLeft[side];
            g.TimeoutJustCalled[side] = 0;
          }
        }
      }
    }
  }

  // 7. Overtime: the first score wins, or, under college rules, equal possessions decide.
  if (g.Quarter > 4 && !tied) {
    g.GameOver = "Y";
    g.GameClockStamp = ClockStamp(g.Quarter, g.QuarterClock);
    std::string& latest = LatestScoringLine(g);
    // Under college rules play can go on after a score, so the test keeps a line from being
    // stamped twice.
    if (!CarriesClockStamp(latest)) latest = g.GameClockStamp + latest;
    if (!college) return result;
    if (g.PlayPhase == "EXTRAPOINT") g.GameOver = "N";  // the try comes first
    if (g.OvertimePossessions[1] == 0 && g.OvertimePossessions[2] == 0) {
      g.Down = 1;
      g.YardsToGo = 10;
      g.YardsToGoal = rules.HighSchoolRules != 0 ? 10 : 25;
      g.DrivePlays = 0;
      g.DriveYards = 0;
      g.DriveSeconds = 0;
      g.HurryUp = "N";
      g.HurryUpLock = "N";
      g.PossessionChanged = "Y";
      if (!quickPlay) hooks.RedrawScoreboard();
    }
    // With the scores apart, possessions of 1-1 leave the game over, 1-0 lets the other side
    // answer, and 0-0 plays on.
    if (g.OvertimePossessions[1] == g.OvertimePossessions[2]) {
      if (g.OvertimePossessions[1] == 0) g.GameOver = "N";
    } else {
      g.GameOver = "N";
      if (!quickPlay) RedrawSides(hooks);
    }
    return result;
  }

  // 8-9
  if (rules.TenMinuteTicker == "Y" && g.LeagueGame == "Y") {
    // An empty path stands in when the context names no folder.
    const std::filesystem::path here;
    WriteTickerEntry(g, dice, context.LeagueFolder != nullptr ? *context.LeagueFolder : here, context.Week,
                     context.Teams[1].City, context.Teams[2].City);
  }
  // Cleared only now because the refund in step 6 reads these flags.
  g.TimeoutCalled.fill("");
  return result;
}

}  // namespace huddle
