#include "engine/play_log_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "engine/game_clock.h"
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

std::string LTrim(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The play texts are written for every play: each is written into the log line's own string,
// part after part, instead of made of new strings.

// Appends a team's abbreviation in its 3 columns and a blank.
void AppendTeam(std::string& text, const TeamSlots& slots, int32_t side) {
  const std::string_view abbreviation = slots.SlotTeams[SideIndex(side)].Abbreviation;
  text.append(abbreviation.substr(0, 3));
  text.append(4 - std::min<size_t>(abbreviation.size(), 3), ' ');
}

void AppendNumber(std::string& text, int32_t n) {
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, static_cast<size_t>(end - digits));
}

// The text in the play-text field: cut or padded to its width.
void FitPlayText(std::string& text) {
  text.resize(kPlayTextWidth, ' ');
}

// The text with its trailing spaces removed, the mark appended, back in the play-text field.
void Mark(std::string& text, std::string_view mark) {
  text.resize(RTrim(text).size());
  text.append(mark);
  FitPlayText(text);
}

void WritePassText(std::string& text, const Game& g, const TeamSlots& slots) {
  int32_t off = g.OffenseSide;
  int32_t def = g.DefenseSide;
  AppendTeam(text, slots, off);
  if (g.PassResult == "K") {
    text += "Sk-";
    text += LastNameText(slots, def, g.Tackler);
    text += ' ';
    if (g.YardsGained >= 0) text += ' ';
    AppendNumber(text, g.YardsGained);
    return;
  }
  text += LastNameText(slots, off, g.Passer).substr(0, 7);
  if (g.PassResult == "I") {
    text += "-INT-";
    text += LTrim(StoredLastName(slots, def, g.Interceptor));
    return;
  }
  text += '-';
  text += LastNameText(slots, off, g.BallCarrier).substr(0, 8);
  if (g.PassResult == "X") {
    text += " X";
    return;
  }
  if (g.PassResult != "C") return;
  if (g.PassRoute == "LADDER") {
    text += '+';
    text += Trim(std::string_view(StoredLastName(slots, off, g.LadderReceiver)).substr(0, 7));
  }
  text += ' ';
  AppendNumber(text, g.YardsGained);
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
  // ClockStamp's text, written into the stamp's own string.
  std::string& stamp = game.GameClockStamp;
  const int32_t quarter = game.Quarter, seconds = game.QuarterClock;
  if (quarter >= 1 && quarter <= 9 && seconds >= 0 && seconds < 100 * 60) {
    // The usual stamp, one digit of quarter and a clock under 100 minutes, has every column in a
    // fixed place: "1 12:05  ", "2  9:05  ". It is written in one pass over the string's own
    // nine characters, instead of appended, aligned and cut part after part.
    const int32_t minutes = seconds / 60, rest = seconds % 60;
    if (stamp.size() != 9) stamp.resize(9);  // after the first play it has its nine already
    char* const at = stamp.data();
    at[0] = static_cast<char>('0' + quarter);
    at[1] = ' ';
    at[2] = minutes >= 10 ? static_cast<char>('0' + minutes / 10) : ' ';
    at[3] = static_cast<char>('0' + minutes % 10);
    at[4] = ':';
    at[5] = static_cast<char>('0' + rest / 10);
    at[6] = static_cast<char>('0' + rest % 10);
    at[7] = ' ';
    at[8] = ' ';
    return;
  }
  stamp.clear();
  AppendNumber(stamp, game.Quarter);
  AppendRightAlignedClock(stamp, game.QuarterClock, 6);
  stamp.resize(8, ' ');
  stamp += ' ';
}

std::string SummaryScoreText(int32_t visitor, int32_t home) {
  // Put together by hand: a scoring play writes it, and a general format costs several times more.
  std::string text = PlainNumber(visitor);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  text += '-';
  AppendNumber(text, home);
  return text;
}

void WritePlayText(Game& game, const TeamSlots& slots) {
  std::string& text = LogLine(game, game.PlayLogCount).Description;
  // The field's whole width at once: a new log line's text would otherwise grow twice on the heap
  // (past the short-string room, then to the field's width).
  if (game.PlayKind == 1 || game.PlayKind == 2) text.reserve(kPlayTextWidth);
  if (game.PlayKind == 1) {
    text.clear();
    AppendTeam(text, slots, game.OffenseSide);
    text += LastNameText(slots, game.OffenseSide, game.BallCarrier);
    text += ' ';
    AppendNumber(text, game.YardsGained);
    FitPlayText(text);
  } else if (game.PlayKind == 2) {
    text.clear();
    WritePassText(text, game, slots);
    FitPlayText(text);
  }
  if (game.Touchdown == "Y") Mark(text, "/TD");
  if (game.FumbleOutcome != "N") Mark(text, "/F");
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
