#include "engine/play_log_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "engine/penalty_state.h"
#include "engine/period_end.h"
#include "model/film.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

size_t SideIndex(int32_t side) {
  return side == 2 ? 2 : 1;
}

std::string Left(std::string_view text, size_t n) {
  return std::string(text.substr(0, n));
}

std::string LTrim(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The text with its trailing spaces removed, the mark appended, back in the play-text field.
std::string Marked(std::string_view text, std::string_view mark) {
  return FixedText(std::string(RTrim(text)) + std::string(mark), kPlayTextWidth);
}

std::string PassText(const Game& g, const TeamSlots& slots) {
  int32_t off = g.OffenseSide;
  int32_t def = g.DefenseSide;
  std::string text = Abbreviation(slots, off) + " ";
  if (g.PassResult == "K") {
    return text + "Sk-" + LastName(slots, def, g.Tackler) + " " + SignedNumber(g.YardsGained);
  }
  std::string passer = Left(LastName(slots, off, g.Passer), 7);
  if (g.PassResult == "I") {
    return text + passer + "-INT-" + LTrim(StoredLastName(slots, def, g.Interceptor));
  }
  std::string receiver = Left(LastName(slots, off, g.BallCarrier), 8);
  if (g.PassResult == "X") return text + passer + "-" + receiver + " X";
  text += passer + "-" + receiver;
  if (g.PassResult != "C") return text;
  if (g.PassRoute == "LADDER") {
    text += "+" + std::string(Trim(Left(StoredLastName(slots, off, g.LadderReceiver), 7)));
  }
  return text + " " + PlainNumber(g.YardsGained);
}

}  // namespace

std::string Abbreviation(const TeamSlots& slots, int32_t side) {
  return FixedText(slots.SlotTeams[SideIndex(side)].Abbreviation, 3);
}

std::string City(const TeamSlots& slots, int32_t side) {
  return FixedText(slots.SlotTeams[SideIndex(side)].City, 15);
}

void AddSummaryLine(Game& g, std::string line) {
  g.ScoringSummaryCount = std::max(g.ScoringSummaryCount, 0) + 1;
  size_t index = static_cast<size_t>(g.ScoringSummaryCount);
  if (g.ScoringSummary.size() <= index) g.ScoringSummary.resize(index + 1);
  g.ScoringSummary[index] = std::move(line);
}

std::string TouchdownHead(const TeamSlots& slots, int32_t side, int32_t scorer) {
  return City(slots, side) + " TD " + LastName(slots, side, scorer);
}

std::string PlainNumber(int32_t n) {
  return std::to_string(n);
}

std::string SignedNumber(int32_t n) {
  return n < 0 ? PlainNumber(n) : " " + PlainNumber(n);
}

void SetGameClockStamp(Game& game) {
  game.GameClockStamp = ClockStamp(game.Quarter, game.QuarterClock);
}

std::string SummaryScoreText(int32_t visitor, int32_t home) {
  return fmt::format("{:>2}-{}", visitor, home);
}

void WritePlayText(Game& game, const TeamSlots& slots) {
  PlayLogLine& line = LogLine(game, game.PlayLogCount);
  if (game.PlayKind == 1) {
    line.Description = FixedText(Abbreviation(slots, game.OffenseSide) + " " +
                                     LastName(slots, game.OffenseSide, game.BallCarrier) + " " +
                                     PlainNumber(game.YardsGained),
                                 kPlayTextWidth);
  } else if (game.PlayKind == 2) {
    line.Description = FixedText(PassText(game, slots), kPlayTextWidth);
  }
  if (game.Touchdown == "Y") line.Description = Marked(line.Description, "/TD");
  if (game.FumbleOutcome != "N") line.Description = Marked(line.Description, "/F");
}

void AddPenaltyNote(Game& game) {
  if (game.PenaltyOnPlay != "Y" || game.PenaltyAddedToPlay != "Y" || game.PenaltyYards == 0) return;
  PlayLogLine& line = LogLine(game, game.PlayLogCount);
  line.Description =
      FixedText(std::string(Trim(line.Description)) + "/Pen" + PlainNumber(std::abs(game.PenaltyYards)) +
                    "(" + game.PenaltyPlayerName + ")",
                kPlayTextWidth);
}

void AddSafetyLine(Game& game, const TeamSlots& slots, int32_t quarterMinutes) {
  int32_t def = game.DefenseSide;
  std::string line = game.GameClockStamp + City(slots, def) + " Safety " + LastName(slots, def, game.Tackler);
  SetPlayLogScore(game, quarterMinutes);
  AddSummaryLine(game,
                 FixedText(line, kScoringLineWidth) + " " + SummaryScoreText(game.Score[1], game.Score[2]));
}

void AddRushingTouchdownLine(Game& game, const TeamSlots& slots) {
  int32_t off = game.OffenseSide;
  int32_t rusher = game.PlayCall == "FAKERUN" ? slots.lineups.Punter[SideIndex(off)] : game.BallCarrier;
  AddSummaryLine(game, TouchdownHead(slots, off, rusher) + SignedNumber(game.YardsGained) + " run");
}

void AddPassingTouchdownLine(Game& game, const TeamSlots& slots) {
  int32_t off = game.OffenseSide;
  int32_t receiver = game.PassRoute == "LADDER" ? game.LadderReceiver : game.BallCarrier;
  AddSummaryLine(game, TouchdownHead(slots, off, game.Passer) + SignedNumber(game.YardsGained) + " pass to " +
                           LastName(slots, off, receiver));
}

void AddInterceptionTouchdownLine(Game& game, const TeamSlots& slots) {
  int32_t returner = game.SecondaryTackler != 0 ? game.SecondaryTackler : game.Interceptor;
  AddSummaryLine(game, TouchdownHead(slots, game.DefenseSide, returner) +
                           SignedNumber(game.InterceptionReturnYards) + " interception return");
}

void AddFumbleTouchdownLine(Game& game, const TeamSlots& slots) {
  int32_t side = game.FumbleOutcome == "D" ? game.DefenseSide : game.OffenseSide;
  int32_t scorer = game.FumbleLateralReceiver != 0 ? game.FumbleLateralReceiver : game.FumbleRecoverer;
  AddSummaryLine(game, TouchdownHead(slots, side, scorer) + " " + PlainNumber(game.FumbleReturnYards) +
                           " yd fumble recovery");
}

}  // namespace huddle
