/*
 * Turns the game held in the Session into one fixed-size file image and back again. BuildBoxFile
 * starts from a zeroed image, lets WriteBoxHeader pack the header, side and game records, and then
 * fills the areas for texts, player lines, analysis and scout logs; WriteBoxFile puts the result
 * on disk. ReadBoxFile and ReadOldBoxFile load the whole image first, then share ReadBoxHeader and
 * the smaller reading steps, each with its own table of areas. Records, lines, sides and players
 * count from 1, side 1 being the visitor and side 2 the home team.
 */
#include "boxscore/box_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "boxscore/box_score.h"
#include "common/file_replace.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/league_records.h"

namespace huddle {

namespace {

using box_area::kFinePrintStopLine;

// Players are numbered 1 to 75, so the analysis tables are made with 76 elements and element 0 is
// left unused.
constexpr int kRosterSlots = 75;
// The working list the texts go through: a text of more lines does not fit and loses the rest.
constexpr int kWorkingLines = 500;

// A value stored into a field it does not fit saturates at the field's range; it never wraps.
uint8_t ByteOf(long long v) {
  // A total of 300 is stored as 255 and a count of -3 as 0. A plain cast would wrap them to 44 and
  // 253.
  return static_cast<uint8_t>(std::clamp<long long>(v, 0, 255));
}
int16_t IntegerOf(long long v) {
  // Yardage goes through here because it can be negative: -12 is kept as it is, while 40000 is
  // stored as 32767.
  return static_cast<int16_t>(
      std::clamp<long long>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
// The range is checked before the rounding, so RoundHalfEven is handed only values inside the
// int32 limits. The negated comparison is what catches NaN, for which every ordinary comparison is
// false.
int32_t LongOf(double v) {
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (!(v >= lo)) return std::numeric_limits<int32_t>::min();  // NaN too
  if (v > hi) return std::numeric_limits<int32_t>::max();
  return RoundHalfEven(v);
}

// Makes an int usable as an index without a sign warning. The value must not be negative, since -1
// would become a huge index; the record helpers therefore need n of at least 1.
size_t At(int i) {
  return static_cast<size_t>(i);
}

// ---- The file image ------------------------------------------------------------------------

// Record n at `length`: its bytes, zeros past the end of the image.
std::vector<uint8_t> RecordBytes(std::span<const uint8_t> image, size_t length, int n) {
  std::vector<uint8_t> out(length, 0);
  // Records stand back to back. With a length of 100, record 3 begins at byte 200; an image of 250
  // bytes gives it 50 bytes and leaves the other 50 zero, so a short file reads as zeros instead
  // of failing.
  const size_t begin = At(n - 1) * length;
  if (begin < image.size()) {
    const size_t count = std::min(length, image.size() - begin);
    std::memcpy(out.data(), image.data() + begin, count);
  }
  return out;
}

// Bytes beyond `length` are cut so that they cannot run into the next record, and a shorter value
// leaves the rest of its record as it was. The image never grows: a write that would pass its end
// throws, because that means a wrong area or record number.
void PutRecord(std::span<uint8_t> image, size_t length, int n, std::span<const uint8_t> bytes) {
  const size_t begin = At(n - 1) * length;
  const size_t count = std::min(bytes.size(), length);
  if (begin + count > image.size()) throw std::logic_error("box file record outside the image");
  std::memcpy(image.data() + begin, bytes.data(), count);
}

// The record is packed first and then placed, so a type that packs to more bytes than the area's
// length loses its tail. Type and area must match, and Get must be called with the same pair.
template <Record R>
void Put(std::span<uint8_t> image, size_t length, int n, const R& r) {
  PutRecord(image, length, n, PackRecord(r));
}

// A record past the end of the image is unpacked from zero bytes, so a short file is no error
// here.
template <Record R>
R Get(std::span<const uint8_t> image, size_t length, int n) {
  return UnpackRecord<R>(RecordBytes(image, length, n));
}

// Line k (from 1) of a text area, as the file holds it.
std::string LineOf(std::span<const uint8_t> image, const BoxArea& area, int k) {
  const std::vector<uint8_t> bytes = RecordBytes(image, area.length, area.first + k - 1);
  return std::string(bytes.begin(), bytes.end());
}

// Takes the same line number as LineOf. The text is brought to the area's width first, so that a
// short line also covers what its record held before.
void PutLine(std::span<uint8_t> image, const BoxArea& area, int k, std::string_view text) {
  const std::string fixed = FixedText(text, area.length);
  PutRecord(image, area.length, area.first + k - 1,
            std::span(reinterpret_cast<const uint8_t*>(fixed.data()), fixed.size()));
}

// Both readers call this before they change anything, so a missing file throws while the session
// still holds its earlier game.
std::vector<uint8_t> LoadImage(const std::filesystem::path& file) {
  const std::filesystem::path path = ResolveFile(file.parent_path(), file.filename().string());
  if (!RecordFile(path, 100).Exists())
    throw std::runtime_error("cannot read " + path.string() + ": no such file");
  return RecordImage::Load(path, 100).Bytes();
}

// ---- Analysis records ------------------------------------------------------------------------

PlayerAnalysisRecord AnalysisRecordOf(const PassAnalysisLine& pass, const RunRecAnalysisLine& run) {
  // One record joins a player's two analysis lines: receiving and run types come from `run`, the
  // rest from `pass`. Slot and player number are not known here; BuildBoxFile sets them
  // afterwards, and the reader cannot place a record without them.
  PlayerAnalysisRecord r;
  for (size_t i = 1; i <= 10; ++i) {
    r.CategoryAttempts[i] = pass.CategoryAttempts[i];
    // Completions are the one column that goes through ByteOf, so 260 would be stored as 255.
    r.CategoryCompletions[i] = ByteOf(pass.CategoryCompletions[i]);
    r.CategoryPassYards[i] = pass.CategoryPassYards[i];
  }
  r.CategoryTouchdowns = pass.CategoryTouchdowns;
  r.CategoryInterceptions = pass.CategoryInterceptions;
  r.CategorySacks = pass.CategorySacks;
  r.CategoryTargets = run.CategoryTargets;
  r.CategoryReceptions = run.CategoryReceptions;
  r.CategoryReceivingYards = run.CategoryReceivingYards;
  r.CategoryReceivingTouchdowns = run.CategoryReceivingTouchdowns;
  r.RunTypeAttempts = run.RunTypeAttempts;
  r.RunTypeYards = run.RunTypeYards;
  r.RunTypeTouchdowns = run.RunTypeTouchdowns;
  r.RunTypeGains = run.RunTypeGains;
  r.BadRuns = pass.BadRuns;
  r.BigHoles = pass.BigHoles;
  r.SacksAllowed = pass.SacksAllowed;
  r.PlayerPenalties = pass.PlayerPenalties;
  r.PlayerPenaltyYards = pass.PlayerPenaltyYards;
  r.KicksBlocked = pass.KicksBlocked;
  r.MvpAwards = pass.MvpAwards;
  r.AudiblesCalled = pass.AudiblesCalled;
  return r;
}

// Takes the ten-slot tables back from a record (zeros without one); with `counters` the blocking,
// penalty, blocked-kick and MVP counters too. The audible counter is never read back.
void RestoreAnalysis(const PlayerAnalysisRecord* r, PassAnalysisLine& pass, RunRecAnalysisLine& run,
                     bool counters) {
  // A player without a record gets an empty one, which sets his tables to zero. Skipping him
  // instead would leave the figures of the game that was in the session before.
  const PlayerAnalysisRecord a = r != nullptr ? *r : PlayerAnalysisRecord{};
  for (size_t i = 1; i <= 10; ++i) {
    pass.CategoryAttempts[i] = a.CategoryAttempts[i];
    pass.CategoryCompletions[i] = a.CategoryCompletions[i];
    pass.CategoryPassYards[i] = a.CategoryPassYards[i];
  }
  pass.CategoryTouchdowns = a.CategoryTouchdowns;
  pass.CategoryInterceptions = a.CategoryInterceptions;
  pass.CategorySacks = a.CategorySacks;
  run.CategoryTargets = a.CategoryTargets;
  run.CategoryReceptions = a.CategoryReceptions;
  run.CategoryReceivingYards = a.CategoryReceivingYards;
  run.CategoryReceivingTouchdowns = a.CategoryReceivingTouchdowns;
  run.RunTypeAttempts = a.RunTypeAttempts;
  run.RunTypeYards = a.RunTypeYards;
  run.RunTypeTouchdowns = a.RunTypeTouchdowns;
  run.RunTypeGains = a.RunTypeGains;
  // Without `counters` the fields below keep what the session already holds; they are not set to
  // zero. ReadOldBoxFile reads this way.
  if (!counters) return;
  pass.BadRuns = a.BadRuns;
  pass.BigHoles = a.BigHoles;
  pass.SacksAllowed = a.SacksAllowed;
  pass.PlayerPenalties = a.PlayerPenalties;
  pass.PlayerPenaltyYards = a.PlayerPenaltyYards;
  pass.KicksBlocked = a.KicksBlocked;
  pass.MvpAwards = a.MvpAwards;
}

// A player with figures in the game gets an analysis record.
bool HasFigures(const StatLine& s, const PassAnalysisLine& a) {
  // One figure is enough. A blocker with no run, pass or target still gets a record for a single
  // sack allowed. Audibles are not looked at, so a player with nothing else gets none.
  return s.RushAttempts > 0 || s.PassAttempts > 0 || s.TimesSacked != 0 || s.TimesTargeted > 0 ||
         a.BigHoles != 0 || a.BadRuns != 0 || a.SacksAllowed != 0 || a.PlayerPenalties != 0 ||
         a.KicksBlocked != 0 || a.MvpAwards != 0 || a.PlayerPenaltyYards > 0;
}

// Tells used records from unused ones. A blank record is all spaces, so its slot byte is 32, and a
// zeroed one has 0; both fail the test for 1 or 2. The limits also keep the two numbers inside the
// AnalysisTable they are used to index.
bool IsPlayerRecord(const PlayerAnalysisRecord& r) {
  return (r.AnalysisSlot == 1 || r.AnalysisSlot == 2) && r.AnalysisPlayer >= 1 &&
         r.AnalysisPlayer <= kRosterSlots;
}

// Game-set records by [side][player] (nullptr: none).
using AnalysisTable = std::array<std::vector<const PlayerAnalysisRecord*>, 3>;

// Goes through every player of both sides, those without a record too, so that nothing of an
// earlier game stays in the tables. The pointers refer to the caller's list of records, which must
// outlive this call.
void RestoreAnalysisTables(Session& s, const AnalysisTable& table, bool counters) {
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      RestoreAnalysis(table[At(side)][At(p)], s.slots.SlotGamePassAnalysis[At(side)][At(p)],
                      s.slots.SlotGameRunRecAnalysis[At(side)][At(p)], counters);
    }
  }
}

// ---- Play log ----------------------------------------------------------------------------------

std::string Field(const std::string& line, size_t from, size_t width) {
  // A line shorter than the print's full width gives empty fields. Without this test substr would
  // throw for a start beyond the end.
  if (from >= line.size()) return std::string();
  return line.substr(from, std::min(width, line.size() - from));
}

// A fine-print line split by the print's columns, every field after the clock trimmed: how a
// resumed game gets its log back.
PlayLogLine ByColumns(const std::string& line) {
  // The print leaves a separating column at 45, 66 and 94, and those are skipped: the offense code
  // takes columns 42 to 44 and its call starts at 46. These positions have to follow the print's
  // layout, or a resumed game gets its log back shifted.
  PlayLogLine e;
  e.DownDistance = Field(line, 0, 5);
  e.FieldPosition = Field(line, 5, 6);
  e.Clock = Field(line, 11, 6);
  e.Description = std::string(Trim(Field(line, 17, 25)));
  e.OffenseCode = std::string(Trim(Field(line, 42, 3)));
  e.OffenseCallText = std::string(Trim(Field(line, 46, 20)));
  e.DefenseCode = std::string(Trim(Field(line, 67, 7)));
  e.DefenseCallText = std::string(Trim(Field(line, 74, 20)));
  e.ScoreText = std::string(Trim(Field(line, 95, 5)));
  return e;
}

// A line split into the play-log widths as they come.
PlayLogLine ByWidths(const std::string& line) {
  // The widths add up to 100 and leave no gaps. The offense call starts at 45, one column before
  // the place ByColumns reads it, and is 21 wide, so the separating blank stays in the text.
  static constexpr std::array<std::pair<std::string PlayLogLine::*, size_t>, 9> kWidths{{
      {&PlayLogLine::DownDistance, 5},
      {&PlayLogLine::FieldPosition, 6},
      {&PlayLogLine::Clock, 6},
      {&PlayLogLine::Description, 25},
      {&PlayLogLine::OffenseCode, 3},
      {&PlayLogLine::OffenseCallText, 21},
      {&PlayLogLine::DefenseCode, 7},
      {&PlayLogLine::DefenseCallText, 21},
      {&PlayLogLine::ScoreText, 6},
  }};
  PlayLogLine e;
  size_t at = 0;
  for (const auto& [field, width] : kWidths) {
    // Each field starts where the one before ended: 0, 5, 11, 17, 42, 45, 66, 73 and 94. The order
    // of the table is therefore part of the layout.
    e.*field = Field(line, at, width);
    at += width;
  }
  return e;
}

// The play log from the fine print: one entry per line after the two heading lines, up to the
// marker lines (the period markers the print leaves out do not come back).
void RebuildPlayLog(Game& g, const std::vector<std::string>& fine, bool byColumns) {
  g.PlayLog.assign(1, PlayLogLine{});
  for (size_t k = 3; k < fine.size(); ++k) {
    if (ClosesFinePrint(fine[k])) break;
    g.PlayLog.push_back(byColumns ? ByColumns(fine[k]) : ByWidths(fine[k]));
  }
  // Replaces the count that ReadBoxHeader took from the file, so this has to run after it. Forty
  // lines before the marker make a log of 41 entries and a count of 40.
  g.PlayLogCount = static_cast<int32_t>(g.PlayLog.size()) - 1;
  // An empty log still gets an entry 1, while its count stays 0 because it was taken before.
  if (g.PlayLog.size() < 2) g.PlayLog.resize(2);
}

// ---- Shared reading steps ----------------------------------------------------------------------

void ReadScoringSummary(Game& g, std::span<const uint8_t> image, const BoxArea& area) {
  // The whole area is read, whatever ScoringSummaryCount says, so unused lines are in the list
  // too. The count from the header tells how many of them matter.
  g.ScoringSummary.assign(1, std::string());
  for (int k = 1; k <= area.Records(); ++k) g.ScoringSummary.push_back(LineOf(image, area, k));
}

void ReadTeamGameRecords(Session& s, std::span<const uint8_t> image, const BoxArea& area) {
  for (int side = 1; side <= 2; ++side) {
    TeamMiscRecord& misc = s.slots.SlotTeamMisc[At(side)];
    // The whole record is replaced, including the possession seconds that ReadBoxHeader put into
    // it, so the order of the two calls decides which value stays.
    misc = Get<TeamMiscRecord>(image, area.length, area.first + side - 1);
    for (int p = 1; p <= kRosterSlots; ++p) {
      // BuildBoxFile took these snapshots from the lineups and the players; here they go back to
      // both places, so the game resumes with the same players out.
      s.slots.lineups.Sidelined[At(side)][At(p)] = misc.GameSidelinedSnapshot[At(p)];
      s.slots.SlotPlayers[At(side)][At(p)].Injury = misc.GameInjurySnapshot[At(p)];
    }
  }
}

void ReadGameLines(Session& s, std::span<const uint8_t> image, const BoxArea& visitor, const BoxArea& home) {
  for (int side = 1; side <= 2; ++side) {
    // The two teams' lines are in separate areas, and record p of an area belongs to player p. The
    // position alone identifies the player, so every player has a line, even an empty one.
    const BoxArea& area = side == 1 ? visitor : home;
    for (int p = 1; p <= kRosterSlots; ++p)
      s.slots.SlotStats[kGameStats][At(side)][At(p)] = Get<StatLine>(image, area.length, area.first + p - 1);
  }
}

int32_t WeekOfGame(const Session& s) {
  const Game& g = s.game;
  const TeamRecord& home = s.slots.SlotTeams[2];
  // Index 0 means no schedule entry, and an index past the schedule is treated the same way. The
  // week is then the number of games the home team has played: 5 won, 3 lost and 1 tied give 9.
  if (g.LeagueGame == "Y" && g.ScheduleGameIndex > 0 && At(g.ScheduleGameIndex) < s.league.Schedule.size())
    return s.league.Schedule[At(g.ScheduleGameIndex)].SkedWeek;
  return home.Won + home.Lost + home.Tied;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // toupper is defined only for unsigned char values and EOF. A byte above 127 in a signed char
  // would be negative, hence the inner cast.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ---- Writer --------------------------------------------------------------------------------------

void WriteBoxHeader(Session& session, std::span<uint8_t> image) {
  // In a mass autoplay the header, side and game records keep what the image holds, which is zeros
  // in one fresh from BuildBoxFile, and the corrections to the session below are not made either.
  if (session.MassAutoplayRunning == "Y") return;
  Game& g = session.game;
  TeamSlots& slots = session.slots;

  BoxGameInfo info;
  info.GameType = g.GameType;
  info.Controllers[1] = g.SideController[1];
  info.Controllers[2] = g.SideController[2];
  info.Down = ByteOf(g.Down);
  // A negative distance is not stored as 0: the record keeps its initial value. The opening
  // kicker, the opening receiver and the second-half chooser are left alone in the same way when
  // they are not above 0.
  if (g.YardsToGo >= 0) info.YardsToGo = ByteOf(g.YardsToGo);
  info.TwoMinuteWarning2 = g.TwoMinuteWarningGiven[2];
  info.TwoMinuteWarning4 = g.TwoMinuteWarningGiven[4];
  info.ScoringSummaryCount = ByteOf(g.ScoringSummaryCount);
  info.GameUnderway = g.GameUnderway;
  info.OffenseFormation = ByteOf(g.OffenseFormation);
  info.DefenseFormation = ByteOf(g.DefenseFormation);
  // The correction is made in the game itself, not only in the stored byte, so writing a file can
  // change the session. The same holds for the play-log count and for games, challenges and
  // timeouts below.
  g.YardsToGoal = std::max(g.YardsToGoal, 0);
  info.YardsToGoal = ByteOf(g.YardsToGoal);
  info.LeagueGame = g.LeagueGame;
  info.Quarter = ByteOf(g.Quarter);
  info.QuarterClock = IntegerOf(g.QuarterClock);
  info.FieldCondition = g.FieldCondition;
  info.WindSpeed = ByteOf(g.WindSpeed);
  info.GameStateCode = ByteOf(g.GameStateCode);
  if (g.OpeningKicker > 0) info.OpeningKicker = ByteOf(g.OpeningKicker);
  if (g.OpeningReceiver > 0) info.OpeningReceiver = ByteOf(g.OpeningReceiver);
  info.CurrentPbpSpeed = g.CurrentPbpSpeed;
  info.GameTemperature = IntegerOf(g.GameTemperature);
  info.GameWind = g.GameWind;
  info.GamePrecipitation = g.GamePrecipitation;
  info.GameMvp = g.GameMvp;
  info.SnowLevel = ByteOf(g.SnowLevel);
  info.RainLevel = ByteOf(g.RainLevel);
  info.Week = ByteOf(WeekOfGame(session));
  // The play log keeps at most 255 lines: the count itself is lowered.
  g.PlayLogCount = std::min(g.PlayLogCount, 255);
  info.PlayLogCount = ByteOf(g.PlayLogCount);
  info.ScheduleGameIndex = IntegerOf(g.ScheduleGameIndex);
  info.InternetGame = g.NetHostSide > 0 || g.InternetGamePlayed == "Y" || g.NetHost == "Y" ? "Y" : "N";
  info.PlayoffGame = g.PlayoffGame;
  info.PlayoffGameNumber = ByteOf(g.PlayoffGameNumber);
  if (g.SecondHalfChooser > 0) info.SecondHalfChooser = ByteOf(g.SecondHalfChooser);
  info.HurryUpLock = g.HurryUpLock;

  std::array<BoxSideRecord, 3> sides{};
  // The game has one injury list for both teams. It is brought to 80 characters here so that both
  // halves can be cut from it below.
  const std::string injuries = FixedText(g.GameInjuryList, 80);
  for (int side = 1; side <= 2; ++side) {
    const size_t s = At(side);
    BoxSideRecord& r = sides[s];
    slots.RealSeasonGames[s] = std::max(slots.RealSeasonGames[s], 0);
    g.ChallengesLeft[s] = std::max(g.ChallengesLeft[s], 0);
    g.TimeoutsLeft[s] = std::max(g.TimeoutsLeft[s], 0);
    r.RealSeasonGames = ByteOf(slots.RealSeasonGames[s]);
    r.TimeoutsLeft = ByteOf(g.TimeoutsLeft[s]);
    r.AudiblesLeft = ByteOf(g.AudiblesLeft[s]);
    r.Team = ByteOf(g.GameTeams[s]);
    r.Controller = g.SideController[s];
    r.Fumbles = ByteOf(g.TeamFumbles[s]);
    r.RushAttempts = ByteOf(g.TeamRushAttempts[s]);
    r.RushYards = IntegerOf(g.TeamRushYards[s]);
    r.RushTouchdowns = ByteOf(g.TeamRushTouchdowns[s]);
    r.PassAttempts = ByteOf(g.TeamPassAttempts[s]);
    r.Completions = ByteOf(g.TeamPassCompletions[s]);
    r.PassYards = IntegerOf(g.TeamPassYards[s]);
    r.TimesSacked = ByteOf(g.TeamTimesSacked[s]);
    r.InterceptionsThrown = ByteOf(g.TeamInterceptionsThrown[s]);
    r.PassTouchdowns = ByteOf(g.TeamPassTouchdowns[s]);
    r.Safeties = ByteOf(g.TeamSafeties[s]);
    r.ThirdDownConversions = ByteOf(g.TeamThirdDownConversions[s]);
    r.ThirdDownAttempts = ByteOf(g.TeamThirdDownAttempts[s]);
    r.NetOffense = IntegerOf(g.TeamNetOffense[s]);
    r.Penalties = ByteOf(g.PenaltyCount[s]);
    // Only the stored byte is clamped: the game keeps its totals for the box score and the
    // season columns.
    r.PenaltyYards = ByteOf(g.PenaltyYardsTotal[s]);
    r.SackYards = ByteOf(g.TeamSackYards[s]);
    r.Turnovers = ByteOf(g.Turnovers[s]);
    r.FirstDowns = ByteOf(g.TeamFirstDowns[s]);
    r.Points = ByteOf(g.Score[s]);
    r.Punts = ByteOf(g.TeamPunts[s]);
    r.PuntYards = IntegerOf(g.TeamPuntYards[s]);
    r.PuntReturns = ByteOf(g.TeamPuntReturns[s]);
    r.PuntReturnYards = IntegerOf(g.TeamPuntReturnYards[s]);
    r.KickReturns = ByteOf(g.TeamKickReturns[s]);
    r.KickReturnYards = IntegerOf(g.TeamKickReturnYards[s]);
    r.ExtraPointAttempts = ByteOf(g.TeamExtraPointAttempts[s]);
    r.ExtraPointsMade = ByteOf(g.TeamExtraPointsMade[s]);
    r.FieldGoalAttempts = ByteOf(g.TeamFieldGoalAttempts[s]);
    r.FieldGoalsMade = ByteOf(g.TeamFieldGoalsMade[s]);
    for (size_t q = 1; q <= 5; ++q) r.PeriodPoints[q] = ByteOf(g.QuarterScores[s][q]);
    r.PossessionSeconds = LongOf(slots.SlotTeamMisc[s].PossessionSeconds[kGameElement]);
    r.FourthDownConversions = ByteOf(g.TeamFourthDownConversions[s]);
    r.FourthDownAttempts = ByteOf(g.TeamFourthDownAttempts[s]);
    r.ChallengesLeft = ByteOf(g.ChallengesLeft[s]);
    // The split is by length, not by team: of a text of 50 characters, 40 go into the visitor's
    // record and 10 into the home team's. ReadBoxHeader joins them in the same order.
    r.InjuryText = injuries.substr(side == 1 ? 0 : 40, 40);
    r.OffenseScoutCount = ByteOf(g.GameOffenseScoutCount[s]);
    r.DefenseScoutCount = ByteOf(g.GameDefenseScoutCount[s]);
  }

  BoxHeaderRecord header;
  std::string id;
  for (int side = 1; side <= 2; ++side) {
    const std::string& abbreviation = slots.SlotTeams[At(side)].Abbreviation;
    if (side == 2) id += " ";
    // Abbreviations are cut to three letters and lose their trailing blanks, so "ab " with 17
    // points and "xyz" with 10 give "AB 17 XYZ 10".
    id += Upper(RTrim(abbreviation.substr(0, std::min<size_t>(abbreviation.size(), 3)))) + " " +
          std::to_string(g.Score[At(side)]);
  }
  header.GameId = id;
  header.PlayPhase = g.PlayPhase;
  header.LeagueGame = g.LeagueGame;
  header.GameListIndex = IntegerOf(g.GameListIndex);
  header.ScheduleGameIndex = IntegerOf(g.ScheduleGameIndex);
  header.GameType = g.GameType;
  header.PlayCall = g.PlayCall;
  header.DefenseCall = g.DefenseCall;
  header.OffenseSide = ByteOf(g.OffenseSide);
  header.DefenseSide = ByteOf(g.DefenseSide);
  header.TossWinner = ByteOf(g.TossWinner);
  header.GameWind = g.GameWind;
  header.GamePrecipitation = g.GamePrecipitation;
  header.GameTemperature = IntegerOf(g.GameTemperature);
  header.WindSpeed = g.WindSpeed;
  header.FieldCondition = g.FieldCondition;
  // Unlike the flag in the game record, this one does not look at NetHostSide, so the two can
  // differ. ReadBoxHeader uses the one in the game record.
  header.InternetGame = g.InternetGamePlayed == "Y" || g.NetHost == "Y" ? "Y" : "N";

  Put(image, box_area::kHeader.length, box_area::kHeader.first, header);
  // The visitor's record comes first and the home team's right after it. Element 0 of `sides` is
  // only there to keep the numbering from 1 and is not stored.
  Put(image, box_area::kSides.length, box_area::kSides.first, sides[1]);
  Put(image, box_area::kSides.length, box_area::kSides.first + 1, sides[2]);
  Put(image, box_area::kGameInfo.length, box_area::kGameInfo.first, info);
}

namespace {

// Lines 1..area of the working list a text goes through (a text of 500 lines or more loses the
// rest), with `markers` put after the text where the list has room.
std::vector<std::string> AreaLines(const std::vector<std::string>& text, int area,
                                   std::initializer_list<const char*> markers) {
  std::vector<std::string> lines(kWorkingLines);
  const size_t n = std::min(text.size(), lines.size());
  std::copy_n(text.begin(), n, lines.begin());
  size_t at = n;
  for (const char* marker : markers)
    if (at < lines.size()) lines[at++] = marker;
  // Every area line gets an entry, empty where the text has ended, so callers can index the result
  // up to the area's size.
  lines.resize(At(area));
  return lines;
}

}  // namespace

std::vector<std::string> BoxScoreAreaLines(const std::vector<std::string>& text) {
  return AreaLines(text, box_area::kBoxScoreText.Records(), {"ENDBOX"});
}

std::vector<std::string> FinePrintAreaLines(const std::vector<std::string>& text) {
  std::vector<std::string> lines = AreaLines(text, box_area::kFinePrint.Records(), {"GAME", "ENDFINEPRINT"});
  // A long play-by-play can push the markers out of the area, so one is set at a fixed line
  // whatever stands there; plays after it are not read back. The stop line counts from 1, the list
  // from 0.
  lines[At(kFinePrintStopLine - 1)] = "ENDFINEPRINT";
  return lines;
}

std::vector<uint8_t> BuildBoxFile(Session& session, const BoxWriteOptions& options) {
  using namespace box_area;
  Game& g = session.game;
  TeamSlots& slots = session.slots;
  // The image has its full size from the start, because PutRecord does not extend it. Bytes that
  // no step writes stay zero.
  std::vector<uint8_t> image(kFileBytes, 0);

  // This goes first because it also corrects values in the game, such as a play-log count above
  // 255, and the steps below then work with the corrected ones.
  WriteBoxHeader(session, image);

  for (int k = 1; k <= kScoringSummary.Records(); ++k)
    PutLine(image, kScoringSummary, k, At(k) < g.ScoringSummary.size() ? g.ScoringSummary[At(k)] : "");

  const std::string style(Trim(session.setup.ProgramSetup.BoxScoreStyle));
  const std::vector<std::string> box = BoxScoreAreaLines(BoxFileBoxScore(session, style, options.Today));
  for (int k = 1; k <= kBoxScoreText.Records(); ++k) PutLine(image, kBoxScoreText, k, box[At(k - 1)]);
  const std::vector<std::string> fine = FinePrintAreaLines(BoxFilePlayByPlay(session));
  for (int k = 1; k <= kFinePrint.Records(); ++k) PutLine(image, kFinePrint, k, fine[At(k - 1)]);

  for (int side = 1; side <= 2; ++side) {
    TeamMiscRecord& misc = slots.SlotTeamMisc[At(side)];
    for (int p = 1; p <= kRosterSlots; ++p) {
      // The snapshots are refreshed from the lineups and players at every build, since
      // ReadTeamGameRecords restores the game from them.
      misc.GameSidelinedSnapshot[At(p)] = slots.lineups.Sidelined[At(side)][At(p)];
      misc.GameInjurySnapshot[At(p)] = slots.SlotPlayers[At(side)][At(p)].Injury;
    }
    // Imported records replace only what goes into the file. The session's own record has still
    // taken the new snapshots above.
    const TeamMiscRecord& stored =
        options.ImportedTeamGameRecords != nullptr ? (*options.ImportedTeamGameRecords)[At(side)] : misc;
    Put(image, kTeamGameRecords.length, kTeamGameRecords.first + side - 1, stored);
  }

  for (int side = 1; side <= 2; ++side) {
    const BoxArea& area = side == 1 ? kVisitorLines : kHomeLines;
    for (int p = 1; p <= kRosterSlots; ++p)
      Put(image, area.length, area.first + p - 1, slots.SlotStats[kGameStats][At(side)][At(p)]);
  }

  // Every analysis record blank first; then one record per player with figures, the counter
  // stopping at the last record so that later players overwrite it.
  const std::vector<uint8_t> blank = PackRecord(Blank250Record{std::string(kAnalysis.length, ' ')});
  for (int r = kAnalysis.first; r <= kAnalysis.last; ++r) PutRecord(image, kAnalysis.length, r, blank);
  // The counter is raised before each use, so the first player's record goes to kAnalysis.first +
  // 1 and the first record stays blank. ReadBoxFile passes over blank records, so the gap does no
  // harm there.
  int counter = kAnalysis.first;
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      const PassAnalysisLine& pass = slots.SlotGamePassAnalysis[At(side)][At(p)];
      if (!HasFigures(slots.SlotStats[kGameStats][At(side)][At(p)], pass)) continue;
      counter = std::min(counter + 1, kAnalysis.last);
      PlayerAnalysisRecord r = AnalysisRecordOf(pass, slots.SlotGameRunRecAnalysis[At(side)][At(p)]);
      // Players without figures are left out, so a record's position says nothing about whose it
      // is. These two numbers are what the reader places it by.
      r.AnalysisSlot = static_cast<uint8_t>(side);
      r.AnalysisPlayer = static_cast<uint8_t>(p);
      Put(image, kAnalysis.length, counter, r);
    }
  }

  for (int side = 1; side <= 2; ++side) {
    // Sized once for the game's entries, each packed in its place.
    std::vector<uint8_t> offense(kGameScoutEntries * RecordSize<ScoutOffensePlay>());
    std::vector<uint8_t> defense(kGameScoutEntries * RecordSize<ScoutDefensePlay>());
    // Each writer moves on through its own buffer as the entries are packed, so the entries must
    // be visited in order, as ReadBoxFile does when it unpacks them.
    FieldWriter o(offense, 0), d(defense, 0);
    for (int e = 1; e <= kGameScoutEntries; ++e) {
      g.GameOffenseScoutLog[At(side)][At(e)].Fields(o);
      g.GameDefenseScoutLog[At(side)][At(e)].Fields(d);
    }
    // The four logs follow each other as visitor offense, visitor defense, home offense and home
    // defense, at offsets 0, 1, 2 and 3 from the first record.
    PutRecord(image, kScoutLogs.length, kScoutLogs.first + 2 * (side - 1), offense);
    PutRecord(image, kScoutLogs.length, kScoutLogs.first + 2 * (side - 1) + 1, defense);
  }
  return image;
}

void WriteBoxFile(Session& session, const std::filesystem::path& file, const BoxWriteOptions& options) {
  // The name is checked before the image is built, because building changes the session: a refused
  // name leaves the game as it was.
  const std::optional<std::filesystem::path> plain =
      FileInFolder(file.parent_path(), file.filename().string());
  if (!plain) throw std::runtime_error("cannot write " + file.string() + ": not a plain file name");
  const std::vector<uint8_t> image = BuildBoxFile(session, options);
  // The file on disk is not touched until the image is complete, so an error while building leaves
  // the earlier file in place.
  ReplaceFile(ResolveFile(file.parent_path(), file.filename().string()), image);
}

void LeagueBoxFileWriter::WriteBoxFile(Session& session, const std::filesystem::path& file) {
  // The namespace is needed: inside the class the plain name means this two-argument method, which
  // hides the free function.
  huddle::WriteBoxFile(session, file, BoxWriteOptions{.Today = RecordDateText(Today())});
}

std::optional<std::vector<uint8_t>> LeagueBoxFileWriter::BoxFileImage(Session& session) {
  // Gives the same content as the file without writing one. The optional always holds an image
  // here, though building it corrects the session just as a write does.
  return BuildBoxFile(session, BoxWriteOptions{.Today = RecordDateText(Today())});
}

// ---- Readers -------------------------------------------------------------------------------------

void ReadBoxHeader(Session& session, std::span<const uint8_t> image, bool resumingGame) {
  Game& g = session.game;
  const auto header = Get<BoxHeaderRecord>(image, box_area::kHeader.length, box_area::kHeader.first);
  std::array<BoxSideRecord, 3> sides{};
  for (int side = 1; side <= 2; ++side)
    sides[At(side)] = Get<BoxSideRecord>(image, box_area::kSides.length, box_area::kSides.first + side - 1);
  const auto info = Get<BoxGameInfo>(image, box_area::kGameInfo.length, box_area::kGameInfo.first);

  // Only a resumed game takes the header's values, and several are set again from the game record
  // below, such as the league flag, schedule index, temperature and wind. The play phase, the
  // calls, the offense and defense sides and the toss winner come from the header alone.
  if (resumingGame) {
    g.GameType = header.GameType;
    g.PlayPhase = std::string(RTrim(header.PlayPhase));
    g.LeagueGame = std::string(RTrim(header.LeagueGame));
    g.PlayCall = std::string(RTrim(header.PlayCall));
    g.DefenseCall = std::string(RTrim(header.DefenseCall));
    g.GameWind = std::string(RTrim(header.GameWind));
    g.GameListIndex = header.GameListIndex;
    g.ScheduleGameIndex = header.ScheduleGameIndex;
    g.OffenseSide = header.OffenseSide;
    g.DefenseSide = header.DefenseSide;
    g.TossWinner = header.TossWinner;
    g.GameParkNumber = header.ParkNumber;
    g.GameTemperature = header.GameTemperature;
    g.WindSpeed = LongOf(header.WindSpeed);
    g.FieldCondition = header.FieldCondition;
    g.GamePrecipitation = std::string(RTrim(info.GamePrecipitation));
  }

  for (int side = 1; side <= 2; ++side) {
    g.GameOffenseScoutCount[At(side)] = sides[At(side)].OffenseScoutCount;
    g.GameDefenseScoutCount[At(side)] = sides[At(side)].DefenseScoutCount;
  }
  // Anything but "Y" or "N", such as a blank or a zero byte, counts as "N".
  g.HurryUpLock = info.HurryUpLock == "Y" || info.HurryUpLock == "N" ? info.HurryUpLock : "N";
  g.InternetGamePlayed = info.InternetGame;
  g.PlayoffGame = info.PlayoffGame;
  g.PlayoffGameNumber = info.PlayoffGameNumber;
  g.SideController[1] = info.Controllers[1];
  g.SideController[2] = info.Controllers[2];
  // This count holds only until RebuildPlayLog counts the lines it really got back.
  g.PlayLogCount = info.PlayLogCount;
  g.GameType = info.GameType;
  g.Down = info.Down;
  g.YardsToGo = info.YardsToGo;
  g.TwoMinuteWarningGiven[2] = info.TwoMinuteWarning2;
  g.TwoMinuteWarningGiven[4] = info.TwoMinuteWarning4;
  g.ScoringSummaryCount = info.ScoringSummaryCount;
  g.GameUnderway = info.GameUnderway;
  g.OffenseFormation = info.OffenseFormation;
  g.DefenseFormation = info.DefenseFormation;
  g.YardsToGoal = info.YardsToGoal;
  g.LeagueGame = std::string(RTrim(info.LeagueGame));
  g.ScheduleGameIndex = info.ScheduleGameIndex;
  g.Quarter = info.Quarter;
  g.QuarterClock = info.QuarterClock;
  g.FieldCondition = info.FieldCondition;
  g.WindSpeed = info.WindSpeed;
  g.RainLevel = info.RainLevel;
  g.SnowLevel = info.SnowLevel;
  g.GameStateCode = info.GameStateCode;
  g.OpeningKicker = info.OpeningKicker;
  g.OpeningReceiver = info.OpeningReceiver;
  // A stored 1 or 2 is taken as it is. Any other value, 0 for instance, falls back to the opening
  // kicker, which must therefore be read first.
  g.SecondHalfChooser =
      info.SecondHalfChooser == 1 || info.SecondHalfChooser == 2 ? info.SecondHalfChooser : g.OpeningKicker;
  g.CurrentPbpSpeed = LongOf(info.CurrentPbpSpeed);
  g.GameTemperature = info.GameTemperature;
  // The field's pad blanks are not part of the wind: the heading prints it mid-line.
  g.GameWind = std::string(RTrim(info.GameWind));
  g.GameMvp = info.GameMvp;
  g.CurrentWeek = info.Week;
  // The two halves of the injury text, without the field's pad blanks, so that injuries added
  // later in a resumed game follow the list's own text.
  g.GameInjuryList = std::string(RTrim(sides[1].InjuryText + sides[2].InjuryText));

  for (int side = 1; side <= 2; ++side) {
    const size_t s = At(side);
    const BoxSideRecord& r = sides[s];
    g.ChallengesLeft[s] = r.ChallengesLeft;
    g.TimeoutsLeft[s] = r.TimeoutsLeft;
    g.AudiblesLeft[s] = r.AudiblesLeft;
    g.GameTeams[s] = r.Team;
    g.TeamFumbles[s] = r.Fumbles;
    g.TeamRushAttempts[s] = r.RushAttempts;
    g.TeamRushYards[s] = r.RushYards;
    g.TeamRushTouchdowns[s] = r.RushTouchdowns;
    g.TeamPassAttempts[s] = r.PassAttempts;
    g.TeamPassCompletions[s] = r.Completions;
    g.TeamPassYards[s] = r.PassYards;
    g.TeamTimesSacked[s] = r.TimesSacked;
    g.TeamInterceptionsThrown[s] = r.InterceptionsThrown;
    g.TeamPassTouchdowns[s] = r.PassTouchdowns;
    g.TeamSafeties[s] = r.Safeties;
    g.TeamThirdDownConversions[s] = r.ThirdDownConversions;
    g.TeamThirdDownAttempts[s] = r.ThirdDownAttempts;
    g.TeamNetOffense[s] = r.NetOffense;
    g.PenaltyCount[s] = r.Penalties;
    // Totals come back as the file stored them: 260 penalty yards were written as 255, and the
    // game has 255 from here on.
    g.PenaltyYardsTotal[s] = r.PenaltyYards;
    g.TeamSackYards[s] = r.SackYards;
    g.Turnovers[s] = r.Turnovers;
    g.TeamFirstDowns[s] = r.FirstDowns;
    g.Score[s] = r.Points;
    g.TeamPunts[s] = r.Punts;
    g.TeamPuntYards[s] = r.PuntYards;
    g.TeamPuntReturns[s] = r.PuntReturns;
    g.TeamPuntReturnYards[s] = r.PuntReturnYards;
    g.TeamKickReturns[s] = r.KickReturns;
    g.TeamKickReturnYards[s] = r.KickReturnYards;
    g.TeamExtraPointAttempts[s] = r.ExtraPointAttempts;
    g.TeamExtraPointsMade[s] = r.ExtraPointsMade;
    g.TeamFieldGoalAttempts[s] = r.FieldGoalAttempts;
    g.TeamFieldGoalsMade[s] = r.FieldGoalsMade;
    for (size_t q = 1; q <= 5; ++q) g.QuarterScores[s][q] = r.PeriodPoints[q];
    session.slots.SlotTeamMisc[s].PossessionSeconds[kGameElement] = r.PossessionSeconds;
    g.TeamFourthDownConversions[s] = r.FourthDownConversions;
    g.TeamFourthDownAttempts[s] = r.FourthDownAttempts;
  }
}

void ReadBoxFile(Session& session, const std::filesystem::path& file, bool resumingGame) {
  using namespace box_area;
  const std::vector<uint8_t> image = LoadImage(file);
  Game& g = session.game;
  // The header goes first because later steps replace parts of what it sets: the play-log count
  // and the team records with their possession seconds.
  ReadBoxHeader(session, image, resumingGame);
  ReadScoringSummary(g, image, kScoringSummary);

  std::vector<std::string> fine(1);
  for (int k = 1; k <= kFinePrint.Records(); ++k) fine.push_back(LineOf(image, kFinePrint, k));
  // A resumed game gets its log split by the print's columns and trimmed, as play goes on from it.
  // Otherwise the lines are split by plain widths and keep their blanks.
  RebuildPlayLog(g, fine, resumingGame);

  ReadTeamGameRecords(session, image, kTeamGameRecords);
  ReadGameLines(session, image, kVisitorLines, kHomeLines);

  std::vector<PlayerAnalysisRecord> records;
  records.reserve(At(kAnalysis.Records()));
  for (int r = kAnalysis.first; r <= kAnalysis.last; ++r)
    records.push_back(Get<PlayerAnalysisRecord>(image, kAnalysis.length, r));
  AnalysisTable table;
  // The table points into `records`, so it is filled only after the last push_back; a vector that
  // grew later could move its elements and leave the pointers dangling.
  for (auto& side : table) side.assign(kRosterSlots + 1, nullptr);
  // Unused records are passed over wherever they stand. Should two records name the same player,
  // the later one counts.
  for (const PlayerAnalysisRecord& r : records)
    if (IsPlayerRecord(r)) table[r.AnalysisSlot][r.AnalysisPlayer] = &r;
  RestoreAnalysisTables(session, table, true);

  for (int side = 1; side <= 2; ++side) {
    const std::vector<uint8_t> offense =
        RecordBytes(image, kScoutLogs.length, kScoutLogs.first + 2 * (side - 1));
    const std::vector<uint8_t> defense =
        RecordBytes(image, kScoutLogs.length, kScoutLogs.first + 2 * (side - 1) + 1);
    // Each entry is read through the same Fields call that wrote it. Entries must come in the
    // writer's order, because the readers only move forward.
    FieldReader o(offense), d(defense);
    for (int e = 1; e <= kGameScoutEntries; ++e) {
      g.GameOffenseScoutLog[At(side)][At(e)].Fields(o);
      g.GameDefenseScoutLog[At(side)][At(e)].Fields(d);
    }
  }
}

// Follows the same steps as ReadBoxFile with the areas of the old layout. The differences are the
// play log, the way the analysis list ends and the counters; the scout logs are not read.
void ReadOldBoxFile(Session& session, const std::filesystem::path& file, bool resumingGame) {
  using namespace old_box_area;
  const std::vector<uint8_t> image = LoadImage(file);
  Game& g = session.game;
  ReadBoxHeader(session, image, resumingGame);
  ReadScoringSummary(g, image, kScoringSummary);

  // Only the lines above the team game records hold text; the log is split by widths.
  std::vector<std::string> fine(1);
  // kFinePrintTextLines, not the area's record count, sets the limit, so that records of another
  // kind are not taken for plays.
  for (int k = 1; k <= kFinePrintTextLines; ++k) fine.push_back(LineOf(image, kFinePrint, k));
  RebuildPlayLog(g, fine, false);

  ReadTeamGameRecords(session, image, kTeamGameRecords);
  ReadGameLines(session, image, kVisitorLines, kHomeLines);

  // The records stand one after the other; the first that is not a player's ends the list.
  std::vector<PlayerAnalysisRecord> records;
  for (int r = kAnalysis.first; r <= kAnalysis.last; ++r) {
    PlayerAnalysisRecord a = Get<PlayerAnalysisRecord>(image, kAnalysis.length, r);
    // Stops at the first unused record where ReadBoxFile would skip it, so bytes further on cannot
    // be taken for a player.
    if (!IsPlayerRecord(a)) break;
    records.push_back(a);
  }
  AnalysisTable table;
  for (auto& side : table) side.assign(kRosterSlots + 1, nullptr);
  for (const PlayerAnalysisRecord& r : records) table[r.AnalysisSlot][r.AnalysisPlayer] = &r;
  // Passing false leaves the blocking, penalty, blocked-kick and MVP counters as they were in the
  // session.
  RestoreAnalysisTables(session, table, false);
}

}  // namespace huddle
