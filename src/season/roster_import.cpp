/*
 * Fills the teams of a target league with players read from text rosters and projects their
 * figures from past seasons in one or more source leagues. ImportProRosters drives it: the source
 * leagues are copied into one scratch file, read back as a list of past seasons, and then matched
 * by name with each roster line. The session is shared working state: setup.LeagueFolder selects
 * the league being loaded or saved, and one team slot holds the team in hand. The folder must
 * therefore be switched before each load or save, and a team saved before the next is loaded.
 */
#include "season/roster_import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "coach/depth_chart.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "season/league_tools.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr int kSlot = 1;
// AppendPastSeasons writes a player's season as a block of this many records: the player first,
// the statistics second, the ratings sixth. ReadPastSeasons relies on the same layout.
constexpr size_t kBlockRecords = 6;
// The weight of 2005. It also serves as the mark of a player whose past consists of that one
// season, so a change here affects those tests too.
constexpr double kLatestWeight = 0.52;
constexpr int kLongCap = 65;
constexpr int kMinimumRosterLines = 10;

// Visits every counted field of two lines in step: what the projection averages and scales.
template <class Line, class Other, class Visit>
void CountedFields(Line& a, Other& b, Visit visit) {
  // Games is left out on purpose of this list: BuildImportedPlayer accumulates and scales it by
  // its own rule.
  visit(a.Fumbles, b.Fumbles);
  visit(a.FumblesRecovered, b.FumblesRecovered);
  visit(a.RushAttempts, b.RushAttempts);
  visit(a.RushYards, b.RushYards);
  visit(a.RushTouchdowns, b.RushTouchdowns);
  visit(a.RushLong, b.RushLong);
  visit(a.Receptions, b.Receptions);
  visit(a.Drops, b.Drops);
  visit(a.ReceivingYards, b.ReceivingYards);
  visit(a.ReceivingLong, b.ReceivingLong);
  visit(a.ReceivingTouchdowns, b.ReceivingTouchdowns);
  visit(a.PassAttempts, b.PassAttempts);
  visit(a.Completions, b.Completions);
  visit(a.PassYards, b.PassYards);
  visit(a.PassTouchdowns, b.PassTouchdowns);
  visit(a.PassInterceptions, b.PassInterceptions);
  visit(a.PassLong, b.PassLong);
  visit(a.TimesSacked, b.TimesSacked);
  visit(a.Tackles, b.Tackles);
  visit(a.Stuffs, b.Stuffs);
  visit(a.PassesDefended, b.PassesDefended);
  visit(a.Hurries, b.Hurries);
  visit(a.Sacks, b.Sacks);
  visit(a.Interceptions, b.Interceptions);
  visit(a.InterceptionYards, b.InterceptionYards);
  visit(a.InterceptionLong, b.InterceptionLong);
  visit(a.InterceptionTouchdowns, b.InterceptionTouchdowns);
  visit(a.KickReturns, b.KickReturns);
  visit(a.KickReturnYards, b.KickReturnYards);
  visit(a.KickReturnLong, b.KickReturnLong);
  visit(a.KickReturnTouchdowns, b.KickReturnTouchdowns);
  visit(a.PuntReturns, b.PuntReturns);
  visit(a.FairCatches, b.FairCatches);
  visit(a.PuntReturnYards, b.PuntReturnYards);
  visit(a.PuntReturnLong, b.PuntReturnLong);
  visit(a.PuntReturnTouchdowns, b.PuntReturnTouchdowns);
  visit(a.ExtraPointAttempts, b.ExtraPointAttempts);
  visit(a.ExtraPointsMade, b.ExtraPointsMade);
  visit(a.FieldGoalAttempts, b.FieldGoalAttempts);
  visit(a.FieldGoalsMade, b.FieldGoalsMade);
  visit(a.FieldGoalLong, b.FieldGoalLong);
  visit(a.Punts, b.Punts);
  visit(a.PuntYards, b.PuntYards);
  visit(a.PuntLong, b.PuntLong);
  visit(a.PuntsBlocked, b.PuntsBlocked);
  visit(a.PuntReturnsAllowed, b.PuntReturnsAllowed);
  visit(a.PuntReturnYardsAllowed, b.PuntReturnYardsAllowed);
}

// An accumulator keeps its field's width: each addition is stored back into the field.
template <class T>
void Add(T& field, double value) {
  // Rounding happens at every addition, not once at the end: 10 plus 2.6 is stored as 13, and the
  // next season is added to that 13. The order of the seasons can therefore shift a total
  // slightly.
  field = Saturated<T>(RoundHalfEven(field + value));
}

template <class T>
void Store(T& field, double value) {
  field = Saturated<T>(RoundHalfEven(value));
}

// Takes the whole part where Store rounds, so 2.9 is stored as 2.
template <class T>
void StoreInt(T& field, double value) {
  field = Saturated<T>(VbInt(value));
}

// Unpacks a record from zero bytes, so the fields hold what the record format reads from an empty
// record rather than the type's own initial values.
template <Record R>
R ZeroBytes() {
  return UnpackRecord<R>(std::vector<uint8_t>(RecordSize<R>(), 0));
}

// The sum of the weights is a floating-point figure, so it is compared with a tolerance.
bool Near(double a, double b) {
  return std::fabs(a - b) < 1e-9;
}

// Reads characters up to `separator` (dropped); then drops `skip` more.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}
  // When the separator is missing, the rest of the line is returned and the position stops at the
  // end; later calls then give empty text instead of failing. From "12 Smith, John", a read up to
  // the blank gives "12", and a read up to the comma with skip 1 gives "Smith" and moves past the
  // blank.
  std::string Field(char separator, size_t skip = 0) {
    const size_t end = std::min(line_.find(separator, at_), line_.size());
    std::string field(line_.substr(at_, end - at_));
    at_ = std::min(end + 1 + skip, line_.size());
    return field;
  }

 private:
  // A view, so the parsed text must outlive the reader.
  std::string_view line_;
  size_t at_ = 0;
};

// Text without a leading number gives 0, which is also the result for fields missing from a short
// line.
int Value(const std::string& text) {
  return static_cast<int>(std::strtol(std::string(Trim(text)).c_str(), nullptr, 10));
}

// An incomplete block at the end is ignored: with 13 records, blocks start at 1 and 7, and a third
// would need record 18.
std::vector<PastSeason> ReadPastSeasons(const fs::path& file) {
  const RecordImage image = RecordImage::Load(file, kRosterRecordLength);
  std::vector<PastSeason> past;
  for (int64_t first = 1; first + static_cast<int64_t>(kBlockRecords) - 1 <= image.SlotCount();
       first += static_cast<int64_t>(kBlockRecords)) {
    past.push_back({image.Get<PlayerRecord>(first), image.Get<StatLine>(first + 1),
                    image.Get<PlayerRatings>(first + 5)});
  }
  return past;
}

// The past seasons of the players on each team of the active league (teams 1..80), appended to the
// scratch file. The source league is only read.
void AppendPastSeasons(Session& s, const fs::path& scratch) {
  // The caller must already have pointed the session at the source league and loaded it, since the
  // team list and LoadTeam both work from there.
  const RecordFile file(scratch, kRosterRecordLength);
  for (int team : ScheduleTeamsByLocation(s.league)) {
    if (team > kImportedTeams) break;
    LoadTeam(s, {.CurrentTeam = team, .TeamSlot = kSlot, .RawTeamLoad = true});
    for (size_t p = 1; p <= kRosterPlayers; ++p) {
      // Places whose player does not carry this team's number are passed over.
      if (s.slots.SlotPlayers[kSlot][p].Team != team) continue;
      // Records 3 to 5 of the block stay unwritten.
      const int64_t n = file.Count(kRosterRecordLength, 0.5);
      file.Write(n + 1, s.slots.SlotPlayers[kSlot][p]);
      file.Write(n + 2, s.slots.SlotStats[kRealStats][kSlot][p]);
      file.Write(n + 6, s.slots.SlotRatings[kSlot][p]);
    }
  }
}

std::vector<std::string> ReadRosterLines(const fs::path& file) {
  std::istringstream in(ReadFileText(file));
  std::vector<std::string> lines;
  // The size is tested before getline, so reading stops at the limit without taking another line.
  for (std::string line; lines.size() < kMostRosterLines && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Raises the projection of players who were little used and lowers that of the heavily used. A
// back with 120 rushes reaches the limits 0, 50 and 100, and the last one reached gives 1.3.
double WorkloadFactor(std::string_view position, const StatLine& season) {
  auto band = [](int value, std::initializer_list<int> from, std::initializer_list<double> factors) {
    double factor = *factors.begin();
    auto f = factors.begin();
    for (int limit : from) {
      // A later match overwrites an earlier one, so the limits must rise and both lists must be
      // equally long.
      if (value >= limit) factor = *f;
      ++f;
    }
    return factor;
  };
  if (position == "RB") return band(season.RushAttempts, {0, 50, 100, 150, 200}, {2.2, 1.6, 1.3, 1.05, 0.9});
  if (IsOneOf(position, {"WR", "TE"}))
    return band(season.Receptions, {0, 15, 30, 50, 70}, {2.5, 1.8, 1.4, 1.1, 0.9});
  if (position == "QB")
    return band(season.PassAttempts, {0, 50, 100, 200, 300, 400}, {3, 2.2, 1.7, 1.3, 1.1, 0.9});
  return 1;
}

// The age bands are tested from the oldest down, so 34 gives 0.9. The quarterback bonus covers
// ages up to 25, where the first factor is still 1.
double AgeFactor(int age, std::string_view position) {
  double factor = 1;
  if (age >= 35) {
    factor = 0.85;
  } else if (age >= 33) {
    factor = 0.9;
  } else if (age >= 31) {
    factor = 0.95;
  }
  if (position == "QB" && age <= 22) {
    factor *= 1.4;
  } else if (position == "QB" && age <= 25) {
    factor *= 1.2;
  }
  return factor;
}

// Used when no weighted past season was found. It reads the positions from the record, so
// SetPositions must have run, and it expects zeroed records because it sets only the fields a
// position needs.
void RookieDefaults(PlayerRecord& p, StatLine& l, PlayerRatings& r, Dice& dice) {
  p.Durability = 4;
  // Fourteen games also lead to durability 4 when BuildImportedPlayer works it out again
  // afterwards.
  l.Games = 14;
  p.ShortYardage = 1;
  p.Breakaway = 1;
  p.RushingStyle = "O";
  p.AudibleRating = 1;
  p.PressureRating = 1;
  p.KickoffRating = 50;
  p.KickReturnAgainst = 0;
  const std::string_view offense = Trim(p.OffensePosition);
  if (offense == "RB") {
    p.ShortYardage = 3;
    p.Breakaway = 3;
    p.RushingStyle = "B";
    p.BaseRunBlock = 1;
  } else if (offense == "WR") {
    p.Breakaway = 3;
  } else if (offense == "TE") {
    p.BaseRunBlock = 2;
  } else if (IsOneOf(offense, {"G", "T", "C"})) {
    p.BaseRunBlock = 3;
    p.BasePassBlock = 3;
  }
  const std::string_view defense = Trim(p.DefensePosition);
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    r.RunDefense = 3;
    r.PassRush = 1;
    Store(l.Tackles, dice.RollDice(10));
    if (defense == "DE") l.Sacks = 1;
  } else if (IsOneOf(defense, {"LB", "OLB", "ILB"})) {
    r.RunDefense = 3;
    r.PassDefense = 1;
    Store(l.Tackles, 10 + dice.RollDice(10));
  } else if (IsOneOf(defense, {"DB", "CB"})) {
    r.PassDefense = 3;
    Store(l.Tackles, 5 + dice.RollDice(10));
  } else if (defense == "S") {
    r.RunDefense = 1;
    r.PassDefense = 2;
    Store(l.Tackles, 5 + dice.RollDice(10));
  }
  const std::string_view special = Trim(p.SpecialPosition);
  if (special == "K") {
    p.KickoffRating = 61;
    p.KickReturnAgainst = 2;
    l.FieldGoalLong = 50;
    Store(l.ExtraPointAttempts, 30 + dice.RollDice(10));
    // Starts from the attempts just stored, so the two figures belong together; the order of these
    // lines matters.
    Store(l.ExtraPointsMade, l.ExtraPointAttempts - dice.RollDice(2));
  } else if (special == "P") {
    Store(l.Punts, 70 + dice.RollDice(20));
    double average = 39 + dice.RollDice(2);
    average += dice.Uniform();
    // The punting figures build on each other. With 80 punts and an average of 40.5 the yards are
    // 3240; 80 times 0.8 gives 64 returns, and at 9.5 yards each these allow 608 yards.
    Store(l.PuntYards, l.Punts * average);
    Store(l.PuntLong, 60 + dice.RollDice(10));
    Store(l.PuntReturnsAllowed, l.Punts * 0.8);
    double returnAverage = 7 + dice.RollDice(3);
    returnAverage += dice.Uniform();
    Store(l.PuntReturnYardsAllowed, l.PuntReturnsAllowed * returnAverage);
    Store(l.PuntsBlocked, dice.RollDice(2) - 1);
  }
}

// Compares catches per game with the era's benchmark. With 64 catches in 16 games and a benchmark
// of 2, r is 2 and the rating is the whole part of 9.25, so 9. Both formulas give 5 at r = 1, so
// the scale has no jump there. Zero is returned only without catches or games; otherwise the
// lowest rating is 1.
int ReceiverRating(const Tables& tables, const StatLine& l) {
  if (l.Receptions == 0 || l.Games == 0) return 0;
  int games = tables.EraGamesPerTeam.Lookup(1, kImportSeasonYear, kImportSeasonYear);
  // Both fallbacks guard divisions: this one the benchmark per game, the one for a zero benchmark
  // the ratio r.
  if (games < 1) games = 16;
  double benchmark =
      static_cast<double>(tables.EraCatchBenchmark.Lookup(1, kImportSeasonYear, kImportSeasonYear)) / games;
  if (benchmark == 0) benchmark = 2;
  const double r = (static_cast<double>(l.Receptions) / l.Games) / benchmark;
  int rating = r <= 1 ? VbInt(5 * r + 0.5) : VbInt(5 * (1 + 3 * r) / 4 + 0.5);
  // Few games limit the rating: with 16 games per team, 3 games are a share of 0.18 and cap it at
  // 7, while 8 games are 0.47 and cap it at 8.
  const double share = static_cast<double>(l.Games) / (games + 1);
  if (share < 0.25) rating = std::min(rating, 7);
  if (share < 0.5) rating = std::min(rating, 8);
  rating = std::min(rating, 10);
  return rating == 0 ? 1 : rating;
}

// Expects a code already passed through ImportPosition. A code not listed here leaves all three
// positions empty.
void SetPositions(PlayerRecord& p, const std::string& code) {
  p.OffensePosition.clear();
  p.DefensePosition.clear();
  p.SpecialPosition.clear();
  if (IsOneOf(code, {"QB", "RB", "WR", "TE", "C", "G", "T"})) {
    p.OffensePosition = code;
  } else if (code == "LS") {
    p.OffensePosition = "C";
    p.LongSnapperFlag = 1;
  } else if (IsOneOf(code, {"DE", "DL", "DT", "OLB", "LB", "ILB", "CB", "S", "DB"})) {
    p.DefensePosition = code;
  } else if (IsOneOf(code, {"K", "P"})) {
    p.SpecialPosition = code;
  }
}

}  // namespace

// The calls must stay in this order, because each one starts where the previous one stopped. The
// surname runs to the comma and may contain blanks; the first name ends at its first blank.
RosterLine ParseRosterLine(std::string_view text) {
  LineReader in(text);
  RosterLine line;
  line.UniformNumber = Value(in.Field(' '));
  line.Surname = in.Field(',', 1);
  line.FirstName = in.Field(' ');
  line.Position = in.Field(' ', 1);
  // These four reads drop their results and only move the position forward to the age.
  in.Field('/', 1);
  in.Field('\'', 1);
  in.Field(' ');
  in.Field(' ', 9);
  line.Age = Value(in.Field(' '));
  return line;
}

std::string ImportFirstName(std::string_view first) {
  constexpr std::string_view kInitials[] = {"JP", "TJ", "PJ", "JJ", "BJ", "RW", "CJ", "DJ", "LJ",
                                            "JR", "JT", "DD", "LP", "ND", "CC", "HB", "AJ"};
  // Matches are exact, including capitals: "JP" becomes "J.P.", while other names pass unchanged.
  for (std::string_view initials : kInitials)
    if (first == initials) return std::string{initials[0], '.', initials[1], '.'};
  return std::string(first);
}

std::string ImportSurname(std::string_view surname) {
  constexpr std::string_view kSaints[] = {"StClair", "StPierre", "StJohn", "StLouis", "StJean", "StBernard"};
  // The first two letters are replaced, so "StJohn" becomes "St. John".
  for (std::string_view saint : kSaints)
    if (surname == saint) return "St. " + std::string(saint.substr(2));
  return std::string(surname);
}

std::string ImportPosition(std::string_view code) {
  const struct {
    std::initializer_list<std::string_view> from;
    const char* to;
  } kMap[] = {
      {{"FS", "SS", "DBF", "DBS"}, "S"},
      {{"OLG", "OG"}, "G"},
      {{"MLB", "LBI"}, "ILB"},
      {{"OLT", "OT"}, "T"},
      {{"LBO"}, "OLB"},
      {{"OLC"}, "C"},
      {{"FB", "RBF", "RBH"}, "RB"},
      {{"DBC"}, "CB"},
      {{"NT", "DLT"}, "DT"},
      {{"DLE"}, "DE"},
      {{"HB"}, "TE"},
      {{"PK"}, "K"},
  };
  // A code is mapped once and the result is not looked up again; codes without an entry are
  // returned as they are.
  for (const auto& entry : kMap)
    if (IsOneOf(code, entry.from)) return entry.to;
  return std::string(code);
}

// The three weights add up to 1. Another year weighs 0, so its records add nothing to the
// projection.
double ImportSeasonWeight(int seasonYear) {
  switch (seasonYear) {
    case 2005:
      return kLatestWeight;
    case 2004:
      return 0.33;
    case 2003:
      return 0.15;
    default:
      return 0;
  }
}

// Rebuilds place i of the working slot from one roster line. The old player's records are zeroed,
// the matching past seasons are summed by weight, and the sums are scaled back to a full season or
// replaced by rookie defaults. Durability, return roles and the receiving rating come last, since
// they depend on the finished figures.
void BuildImportedPlayer(Session& s, size_t i, const RosterLine& line, int team,
                         const std::vector<PastSeason>& past) {
  TeamSlots& slots = s.slots;
  PlayerRecord& p = slots.SlotPlayers[kSlot][i];
  StatLine& l = slots.SlotStats[kRealStats][kSlot][i];
  PlayerRatings& r = slots.SlotRatings[kSlot][i];
  p = ZeroBytes<PlayerRecord>();
  l = ZeroBytes<StatLine>();
  slots.SlotStats[kSeasonStats][kSlot][i] = ZeroBytes<StatLine>();
  slots.SlotPassAnalysis[kSlot][i] = ZeroBytes<PassAnalysisLine>();
  slots.SlotRunRecAnalysis[kSlot][i] = ZeroBytes<RunRecAnalysisLine>();
  r = ZeroBytes<PlayerRatings>();
  slots.SlotDepthCharts[kSlot][i] = ZeroBytes<DepthChartRecord>();

  const std::string position = ImportPosition(line.Position);
  SetPositions(p, position);
  const std::string surname = ImportSurname(line.Surname);
  std::string first = ImportFirstName(line.FirstName);
  std::erase(first, ' ');
  // Built in the "Surname,First" form that is compared with the past records: "StJohn" and "JP"
  // give "St. John,J.P.".
  const std::string fullName = FixedText(surname + "," + first, 20);

  double sum = 0;
  const StatLine* latest = nullptr;
  for (const PastSeason& season : past) {
    if (UpperCase(season.Player.FullName) != UpperCase(fullName)) continue;
    // Years are stored as an offset from 1850, so 155 stands for 2005.
    const double w = ImportSeasonWeight(season.RealLife.BaseYear + 1850);
    CountedFields(l, season.RealLife, [w](auto& acc, auto value) { Add(acc, w * value); });
    // Small numbers would lose too much to rounding in a whole-number field, so they are summed at
    // five times their size and divided by 5 later. A ShortYardage of 3 at weight 0.15 would round
    // to 0, but times 5 it adds 2.
    Add(l.Games, w * season.RealLife.Games * 5);
    Add(r.RunDefense, w * season.Ratings.RunDefense);
    Add(r.PassRush, w * season.Ratings.PassRush);
    Add(r.PassDefense, w * season.Ratings.PassDefense);
    Add(r.RunBlock, w * season.Ratings.RunBlock);
    Add(r.PassBlock, w * season.Ratings.PassBlock);
    Add(p.KickoffRating, w * season.Player.KickoffRating);
    Add(p.KickReturnAgainst, w * season.Player.KickReturnAgainst);
    Add(p.ShortYardage, w * season.Player.ShortYardage * 5);
    Add(p.Breakaway, w * season.Player.Breakaway * 5);
    // Not averaged: the last matching season in the list wins, so the order of the source folders
    // matters.
    p.RushingStyle = season.Player.RushingStyle;
    sum += w;
    if (season.RealLife.BaseYear + 1850 == 2005) latest = &season.RealLife;
  }
  r.ConvertedMarker = kRatingsConvertedMarker;

  const std::string_view offense = Trim(p.OffensePosition);
  if (sum > 0) {
    // Makes up for missing seasons. With 1000 rushing yards in 2005 and 800 in 2004 the sum is 784
    // at a total weight of 0.85, which scales to 922.
    double n = 1 / sum;
    for (uint8_t* rating : {&r.RunDefense, &r.PassRush, &r.PassDefense, &r.RunBlock, &r.PassBlock})
      StoreInt(*rating, *rating * n);
    StoreInt(p.ShortYardage, p.ShortYardage * n / 5);
    StoreInt(p.Breakaway, p.Breakaway * n / 5);
    // Sixteen games in 2005 alone are summed as 42, and 42 / 0.52 / 5 gives 16 again. Fewer than
    // 12 are raised to 12, so a player with a past gets at least durability 3 below.
    StoreInt(l.Games, std::max(VbInt(l.Games * n / 5), 12));
    // Ratings and games are already scaled at this point; age and workload affect only the counted
    // fields and the two kicking values that follow.
    n *= AgeFactor(line.Age, offense);
    // Workload counts only when 2005 is the whole record, as an older season already evens out a
    // single year.
    if (Near(sum, kLatestWeight) && latest != nullptr) n *= WorkloadFactor(offense, *latest);
    // The same line is passed twice because only the first argument is used; each field is scaled
    // in place.
    CountedFields(l, l, [n](auto& field, auto) { Store(field, field * n); });
    Store(p.KickoffRating, p.KickoffRating * n);
    Store(p.KickReturnAgainst, p.KickReturnAgainst * n);
  } else {
    RookieDefaults(p, l, r, *s.dice);
  }

  const int games = l.Games;
  int durability = games < 5 ? 1 : games < 10 ? 2 : games < 14 ? 3 : games < 16 ? 4 : 5;
  if (offense == "QB") durability = std::max(durability, 3);
  p.Durability = static_cast<uint8_t>(durability);
  // Later lines override earlier ones, so a player with both kinds of return ends as "RET". Any of
  // the three replaces the special position taken from the roster line.
  if (l.PuntReturns > 0) p.SpecialPosition = "PR";
  if (l.KickReturns > 0) p.SpecialPosition = "KR";
  if (l.PuntReturns > 0 && l.KickReturns > 0) p.SpecialPosition = "RET";
  // Applies to players without 2005 plus an older season behind them. Scaling a single season can
  // inflate its longest play: a run of 50 with a workload factor of 1.6 becomes 80 and is cut to
  // 65.
  if (sum <= kLatestWeight + 1e-9) {
    l.RushLong = std::min<int16_t>(l.RushLong, kLongCap);
    l.ReceivingLong = std::min<int16_t>(l.ReceivingLong, kLongCap);
    l.PassLong = std::min<int16_t>(l.PassLong, kLongCap);
  }
  p.FullName = fullName;
  p.ShortName = FixedText(surname, 10);
  p.UniformNumber = Saturated<uint8_t>(line.UniformNumber);
  p.Age = Saturated<uint8_t>(line.Age);
  p.Team = Saturated<uint8_t>(team);
  slots.SlotDepthCharts[kSlot][i] = ZeroBytes<DepthChartRecord>();
  r.OffenseSlots = {};
  r.DefenseSlots = {};
  // The special-team roles go; a long snapper keeps the mark his position gave him.
  p.KickReturnerNumber = 0;
  p.PuntReturnerFlag = 0;
  p.PunterFlag = 0;
  p.PlaceKickerFlag = 0;
  p.KickoffKickerFlag = 0;
  p.HolderFlag = 0;
  p.RunnerUsage = p.ReceiverUsage = p.PasserUsage = 3;
  l.BaseYear = kImportSeasonYear - 1850;
  p.League = 1;
  // Must follow the scaling, since it reads the final catches and games.
  r.Receiving = Saturated<uint8_t>(ReceiverRating(s.tables, l));
}

// Needs at least one source folder, because the last one also supplies the team records that the
// new rosters are built on.
void ImportProRosters(Session& s, const RosterImportFolders& folders) {
  const fs::path remembered = s.setup.LeagueFolder;
  const fs::path scratch = folders.Work / kProAgentsFileName;
  // Emptied first, as AppendPastSeasons only adds to the end and blocks of an earlier import would
  // be counted again.
  ReplaceFile(scratch, std::string_view{});

  for (const fs::path& source : folders.Sources) {
    s.setup.LeagueFolder = source;
    LoadLeague(s);
    AppendPastSeasons(s, scratch);
  }
  const std::vector<PastSeason> past = ReadPastSeasons(scratch);

  s.setup.LeagueFolder = folders.Target;
  // The session still holds the last source league here, so its city names must be saved before
  // the target is loaded over it.
  SaveCityNames(folders.Target, s.league);
  LoadLeague(s);
  RunLeagueSteps(s, TeamSteps(
                        s, true, [](Session&, int) {}, kImportedTeams));

  for (int team : ScheduleTeamsByLocation(s.league)) {
    if (team > kImportedTeams) break;
    // The team is read from the last source but saved to the target, so the folder is switched
    // back before anything is written.
    s.setup.LeagueFolder = folders.Sources.back();
    LoadTeam(s, {.CurrentTeam = team, .TeamSlot = kSlot, .RawTeamLoad = true});
    // Clears the team number in every place; BuildImportedPlayer sets it again for the places it
    // fills, so those beyond the roster's last line stay without a team.
    for (size_t p = 1; p <= kRosterPlayers; ++p) s.slots.SlotPlayers[kSlot][p].Team = 0;
    s.setup.LeagueFolder = folders.Target;
    const std::optional<fs::path> file = FileInFolder(
        folders.Rosters, std::string(Trim(s.league.CityNames[static_cast<size_t>(team)])) + ".txt");
    if (!file) continue;
    CreateIfMissing(*file);
    const std::vector<std::string> lines = ReadRosterLines(*file);
    // A team with a missing or very short roster file is skipped before the save, so this loop
    // writes nothing for it.
    if (static_cast<int>(lines.size()) < kMinimumRosterLines) continue;
    const size_t players = std::min<size_t>(lines.size(), kRosterPlayers);
    for (size_t p = 1; p <= players; ++p)
      BuildImportedPlayer(s, p, ParseRosterLine(lines[p - 1]), team, past);
    s.slots.SlotTeams[kSlot].SeasonYear = kImportSeasonYear;
    // Lineups and depth charts loaded with the source team refer to the players just replaced, so
    // they are cleared before saving.
    EraseLineups(s.slots, kSlot);
    ClearDepthCharts(s.slots, kSlot);
    SaveTeam(s, {.CurrentTeam = team, .TeamSlot = kSlot, .RawTeamLoad = true});
  }
  // Puts back the folder that was active before the import, after the last team has been saved.
  s.setup.LeagueFolder = remembered;
  s.messages->Show("Complete!!!!!");
}

}  // namespace huddle
