#include "engine/game_start.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <tuple>
#include <vector>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "engine/game_leftovers.h"
#include "engine/game_situation.h"
#include "model/film.h"
#include "model/game.h"
#include "model/roster_file.h"
#include "model/tables.h"
#include "model/team_misc.h"
#include "model/team_record.h"

namespace huddle {
namespace {

constexpr int kLocations = 192;
// The guard: attempt sums below these give no corrections.
constexpr int kMinimumAttempts = 150;
// Fewer league team games than this give no plays-per-game figure.
constexpr int kMinimumTeamGames = 10;
constexpr size_t kPlayerBytes = 7 * kRosterRecordLength;

bool CountsInSums(const std::string& position) {
  return IsOneOf(Trim(position), {"QB", "RB", "WR", "TE", "TE-WR", "RB-WR", "QB-RB"});
}

// A quotient whose zero divisor ends the computation (the rest of the corrections stay as they are).
double Quotient(double numerator, double denominator) {
  if (denominator == 0) throw std::domain_error("division by zero");
  return numerator / denominator;
}

// Factor f scaled away from 1: up by `up` above 1, by `down` below it.
double Scaled(double f, double up, double down) {
  if (f > 1) return f * up;
  if (f < 1) return f * down;
  return f;
}

bool CorrectionsApply(const Session& s) {
  const TeamRecord& visitor = s.slots.SlotTeams[1];
  const TeamRecord& home = s.slots.SlotTeams[2];
  if (s.league.LeagueRules.GameEra != 0) return false;  // only the standard era blend
  if (visitor.SeasonYear != home.SeasonYear) return false;
  if (s.game.GameType == "E") return false;
  return visitor.Won + visitor.Lost + visitor.Tied > 0 && home.Won + home.Lost + home.Tied > 0;
}

void Correct(Session& s) {
  Game& g = s.game;
  const std::string& kind = s.slots.SlotTeams[1].TeamKind;
  const bool college = kind == "C";
  const bool draft = kind == "D";

  // 1. Sampling: the die is drawn for every location, before its city is looked at.
  EraSeasonSums real, league;
  double games = 0, plays = 0;
  const fs::path& folder = s.setup.LeagueFolder;
  const FileBytes teamsFile = FileBytes::ReadWhole(ResolveFile(folder, "TEAMS"));
  const RecordView teams(teamsFile.Bytes(), kTeamRecordLength);
  for (int n = 1; n <= kLocations; ++n) {
    const int32_t die = RollDice(s, college ? 4 : 1);
    if (Trim(s.league.CityNames[static_cast<size_t>(n)]).empty() || die != 1) continue;
    const auto team = teams.Get<TeamRecord>(n);
    games += 2.0 * (team.Won + team.Lost + team.Tied);
    plays += team.OwnRushAttempts + team.OwnPassAttempts + team.OwnTimesSacked + team.OppRushAttempts +
             team.OppPassAttempts + team.OppTimesSacked;
    const EraSampleCache::RosterSums& sums = s.tallies.EraSamples.Sums(n, ResolveFile(folder, RosterFileName(n)));
    real.Add(sums.Real);
    league.Add(sums.League);
  }

  // 2. Guard.
  if (real.RushAttempts < kMinimumAttempts || league.RushAttempts < kMinimumAttempts) return;
  if (real.PassAttempts < kMinimumAttempts || league.PassAttempts < kMinimumAttempts) return;
  if (league.Sacks < 1 || league.Interceptions < 1) return;

  // 3. Raw values, each stored as soon as it is known.
  g.RunAverageCorrection = real.RushYards / real.RushAttempts - league.RushYards / league.RushAttempts;
  g.PassYardageCorrection =
      Quotient(real.PassYards, real.Completions) - Quotient(league.PassYards, league.Completions);
  g.CompletionCorrection =
      Quotient(real.Completions / real.PassAttempts, league.Completions / league.PassAttempts);
  g.InterceptionCorrection =
      (real.Interceptions / real.PassAttempts) / (league.Interceptions / league.PassAttempts);
  g.SackCorrection = (real.Sacks / real.PassAttempts) / (league.Sacks / league.PassAttempts);
  g.LeaguePlaysPerGame = games >= kMinimumTeamGames ? plays / games : 0;

  // 4. Scaling.
  g.RunAverageCorrection *= 1.75;
  g.PassYardageCorrection *= 1.75;
  g.CompletionCorrection = Scaled(g.CompletionCorrection, 1.2, 0.8);
  g.SackCorrection = Scaled(g.SackCorrection, 1.2, 0.8);
  g.InterceptionCorrection = Scaled(g.InterceptionCorrection, 1.3, 0.7);

  // 5. Clamping: a draft league's teams are held closer to neutral.
  g.RunAverageCorrection = std::clamp(g.RunAverageCorrection, draft ? -0.3 : -0.6, draft ? 0.3 : 0.6);
  g.PassYardageCorrection = std::clamp(g.PassYardageCorrection, draft ? -0.7 : -1.5, draft ? 0.7 : 1.5);
  g.CompletionCorrection = std::clamp(g.CompletionCorrection, draft ? 0.95 : 0.85, draft ? 1.05 : 1.15);
  g.InterceptionCorrection = std::clamp(g.InterceptionCorrection, draft ? 0.85 : 0.7, draft ? 1.15 : 1.3);
  g.SackCorrection = std::clamp(g.SackCorrection, draft ? 0.85 : 0.7, draft ? 1.15 : 1.3);
}

// Empties a film entry in place. Most of the entries a game start empties hold no text (a game
// nobody watches writes none): the 22 texts' lengths are read together, with no branch each, and
// the texts cleared only when one of them is not empty; the texts of the entries the last game
// wrote keep their room for this game's.
void ClearFilm(FilmPlay& f) {
  // A field added to the entry must be emptied here too.
  static_assert(sizeof(FilmPlay) == 22 * sizeof(std::string) + 16);
  size_t written = f.VisitorName.size() | f.HomeName.size();
  // One instruction a line, unrolled: the loop's own steps would cost three times the read.
#pragma GCC unroll 20
  for (const std::string& line : f.Lines) written |= line.size();
  if (written != 0) {
    f.VisitorName.clear();
    f.HomeName.clear();
    for (std::string& line : f.Lines) line.clear();
  }
  f.Quarter = 0;
  f.SecondsLeft = 0;
  f.VisitorScore = 0;
  f.HomeScore = 0;
  f.Down = 0;
  f.YardsToGo = 0;
  f.YardsToGoal = 0;
  f.LineCount = 0;
}

// Everything of the game's own state.
void ResetGameState(Game& g, const RulesRecord& rules) {
  // Narration and per-game flags.
  g.LeaguePlaysPerGame = 0;
  g.PoorCallWarningOn = {0, 1, 1};
  for (auto& quarters : g.ForcedTimeoutTaken) quarters.fill(0);
  g.ShownDefenseCall = "BASIC";
  g.ShownCoverage = "ZONE";
  g.ShownCoverageDepth = "MAN";
  g.ShownLinePlay = "NORMAL";
  g.WeatherLocked = 0;
  g.WeatherChosen = 0;
  g.PostGameInjuryFlag = 0;
  g.OpeningScreenShown = 0;
  g.AudiblesLeft = {0, 3, 3};
  for (int side = 1; side <= 2; ++side) {
    g.GameOffenseScoutLog[side].fill(ScoutOffensePlay{});
    g.GameDefenseScoutLog[side].fill(ScoutDefensePlay{});
    g.GameOffenseScoutCount[side] = 0;
    g.GameDefenseScoutCount[side] = 0;
  }
  g.TrickPlaysUsed = {};

  // Scoring summary, film, challenges and the neutral corrections.
  g.ScoringSummaryCount = 1;
  g.ScoringSummary.assign(2, std::string());
  // Only the entries the film reached can hold anything (a play taken back leaves its entry past
  // the count); reading the whole film's texts would touch some 180 KB each game.
  const auto used = static_cast<size_t>(std::clamp(std::max(g.FilmEntriesUsed, g.FilmPlayCount), 0, kFilmCapacity));
  for (size_t entry = 0; entry <= used; ++entry) ClearFilm(g.GameFilm[entry]);
  g.FilmPlayCount = 0;
  g.FilmEntriesUsed = 0;
  g.CoinTossSetUp = 0;
  g.WeatherEdited = 0;
  g.FieldPictureLoaded = 0;
  g.ChallengesLeft = {0, rules.ChallengesPerTeam, rules.ChallengesPerTeam};
  g.RunAverageCorrection = 0;
  g.CompletionCorrection = 1;
  g.SackCorrection = 1;
  g.InterceptionCorrection = 1;
  g.PassYardageCorrection = 0;

  g.SnowLevel = 0;
  g.RainLevel = 0;
  g.BoxScoreMailed = 0;
  g.StatisticianDataSent = 0;
  g.SuppressTouchdown.clear();
  g.TryCall.clear();

  // The play history of the game window.
  g.ShowClockChoice = {};
  g.OvertimePossessions = {};
  g.PlayHistoryCount = 0;
  for (auto* history : {&g.PlayHistoryRunAverage, &g.PlayHistoryFumblePct, &g.PlayHistoryCompletePct,
                        &g.PlayHistoryPassSpare, &g.PlayHistoryInterceptPct, &g.PlayHistoryPassAverage,
                        &g.PlayHistorySackPct, &g.PlayHistoryQbRunPct}) {
    history->assign(1, 0);
  }
  g.PlayHistoryKind.assign(1, 0);
  g.PlayHistoryGainPct.assign(1, 0);
  g.PlayHistoryResult.assign(1, std::string());
  g.PlayHistoryText.assign(1, {});
  g.PlayHistoryIndex = 0;
  g.ShowingPlay = 0;
  g.PbpLinesShowing = 0;
  g.PlayHistoryOffenseLines.assign(1, {});
  g.PlayHistoryDefenseLines.assign(1, {});
  g.PlayInputEnabled.clear();

  // Clock.
  g.Quarter = 1;
  g.QuarterClock = rules.QuarterMinutes * 60;
  g.OffensePace = {};
  g.TwoMinuteWarningClock = 120;
  g.TwoMinuteWarningDue = "N";
  g.TwoMinuteWarningGiven[2] = "N";
  g.TwoMinuteWarningGiven[4] = "N";

  // Defence and toss.
  g.CoverageType = "ZONE";
  g.CoverageDepth = "NORMAL";
  g.CornerbackSwap = {};
  g.TossWinner = 0;
  g.TossLoser = 0;
  g.OpeningKicker = 0;
  g.OpeningReceiver = 0;
  g.InjuryOnPlay = "N";

  // Kickoff by the home side from the rules' spot.
  g.YardsToGoal = 100 - rules.KickoffLine;
  g.KickoffYardLine = rules.KickoffLine;
  g.OffenseSide = 1;
  g.DefenseSide = 2;

  g.GameMvp.clear();
  g.PlayPhase = "KICKOFF";
  g.GameInjuryList.clear();
  g.QuickPlayMode = "N";
  g.QuickGame = "N";

  // The play log opens with the first quarter's title. The lines of an earlier game stay in the
  // list past the count, where nothing reads them: each is cleared when the log reaches it
  // (AddPlayLogLine), and its texts keep their room, so a session's later games write their
  // lines without making their strings anew.
  if (g.PlayLog.size() < 2) g.PlayLog.resize(2);
  g.PlayLog[0] = PlayLogLine{};
  g.PlayLog[1] = PlayLogLine{};
  g.PlayLogCount = 1;
  g.PlayLog[1].Description = "1st Quarter";

  // This game's team totals.
  for (BySide<int32_t>* total :
       {&g.TeamRushAttempts,
        &g.TeamRushYards,
        &g.TeamPassAttempts,
        &g.TeamPassCompletions,
        &g.TeamPassYards,
        &g.TeamTimesSacked,
        &g.TeamPassTouchdowns,
        &g.TeamInterceptionsThrown,
        &g.TeamBadPasses,
        &g.TeamPasses25Plus,
        &g.TeamLongPass,
        &g.TeamRushTouchdowns,
        &g.TeamRuns10Plus,
        &g.TeamRushFirstDowns,
        &g.TeamLongRun,
        &g.TeamReceptions,
        &g.TeamDrops,
        &g.TeamLongReception,
        &g.TeamReceptions25Plus,
        &g.TeamReceivingYards,
        &g.TeamReceivingFirstDowns,
        &g.TeamReceivingTouchdowns,
        &g.TeamKickReturns,
        &g.TeamKickReturnYards,
        &g.TeamLongKickReturn,
        &g.TeamKickReturnTouchdowns,
        &g.TeamPunts,
        &g.TeamPuntYards,
        &g.TeamPuntReturns,
        &g.TeamPuntReturnYards,
        &g.TeamFairCatches,
        &g.TeamLongPuntReturn,
        &g.TeamPuntReturnTouchdowns,
        &g.TeamExtraPointAttempts,
        &g.TeamExtraPointsMade,
        &g.TeamFieldGoalAttempts,
        &g.TeamFieldGoalsMade,
        &g.TeamSafeties,
        &g.TeamFumbles,
        &g.TeamFumblesRecovered,
        &g.TeamFumbleTouchdowns,
        &g.TeamTackles,
        &g.TeamSacks,
        &g.TeamPassesDefended,
        &g.TeamHurries,
        &g.TeamStuffs,
        &g.TeamInterceptions,
        &g.TeamInterceptionReturnYards,
        &g.TeamLongInterceptionReturn,
        &g.TeamInterceptionReturnTouchdowns,
        &g.TeamThirdDownAttempts,
        &g.TeamThirdDownConversions,
        &g.TeamFourthDownAttempts,
        &g.TeamFourthDownConversions,
        &g.TeamNetOffense,
        &g.TeamSackYards,
        &g.TeamFirstDowns,
        &g.Turnovers,
        &g.PenaltyYardsTotal,
        &g.PenaltyCount}) {
    total->fill(0);
  }
  g.QuarterScores = {};
  g.TimeoutsLeft = {0, 3, 3};
}

}  // namespace

void EraSeasonSums::Add(const StatLine& line) {
  Add(EraSeasonSums{static_cast<double>(line.RushAttempts), static_cast<double>(line.RushYards),
                    static_cast<double>(line.PassAttempts), static_cast<double>(line.Completions),
                    static_cast<double>(line.PassYards), static_cast<double>(line.PassInterceptions),
                    static_cast<double>(line.TimesSacked)});
}

void EraSeasonSums::Add(const EraSeasonSums& other) {
  RushAttempts += other.RushAttempts;
  RushYards += other.RushYards;
  PassAttempts += other.PassAttempts;
  Completions += other.Completions;
  PassYards += other.PassYards;
  Interceptions += other.Interceptions;
  Sacks += other.Sacks;
}

const EraSampleCache::RosterSums& EraSampleCache::Sums(int location, const fs::path& file) {
  Entry& entry = entries_.at(static_cast<size_t>(location));
  // The file is read into the spare buffer (kept, like the entries', from one game to the next, so
  // that a read neither allocates nor fills memory with zeros first) and compared with the bytes
  // last summed.
  std::vector<uint8_t>& bytes = spare_;
  if (std::optional<FileHandle> handle = OpenForReading(file)) {
    bytes.resize(static_cast<size_t>(FileLength(*handle, file)));
    bytes.resize(ReadInto(*handle, file, 0, bytes));
  } else {
    bytes.clear();
  }
  if (entry.Known && entry.File == file && entry.Bytes == bytes) return entry.Sums;
  entry.Known = false;
  RosterSums sums;
  // Slot n's bytes read in place; a record cut short by the file's end reads as zeros past it.
  const RecordView slots(bytes, kRosterRecordLength);
  const int players = std::min(RoundHalfEven(static_cast<double>(bytes.size()) / kPlayerBytes), kRosterPlayers);
  PlayerRecord player;
  StatLine line;
  for (int p = 1; p <= players; ++p) {
    slots.Get(7 * p - 6, player);
    if (!CountsInSums(player.OffensePosition) || player.Team != location) continue;
    slots.Get(7 * p - 5, line);
    sums.Real.Add(line);
    slots.Get(7 * p - 4, line);
    sums.League.Add(line);
  }
  entry.File = file;
  std::swap(entry.Bytes, spare_);
  entry.Sums = sums;
  entry.Known = true;
  return entry.Sums;
}

namespace {

using EraAverages = DefenseEraMemo::Averages;

size_t DefendingSide(const Game& g) {
  return g.OffenseSide == 1 ? 2 : 1;
}

void PutEraAverages(Game& g, const EraAverages& a) {
  g.DefenseEraRushAverage = a[0];
  g.DefenseEraCompletionPct = a[1];
  g.DefenseEraYardsPerCompletion = a[2];
  g.DefenseEraInterceptionPct = a[3];
  g.DefenseEraSackRate = a[4];
  g.DefenseEraPuntAverage = a[5];
  g.DefenseEraPuntReturnAverage = a[6];
  g.DefenseEraKickReturnAverage = a[7];
  g.DefenseEraFieldGoalRate = a[8];
}

}  // namespace

// The averages of side `at`'s players of team `team`; with an entry, what they came from is
// written into it (it is left unknown when the looks outrun its room).
DefenseEraMemo::Averages DefenseEraMemo::WorkOut(const TeamSlots& slots, const Tables& t, size_t at, int team,
                                                 Entry* entry) {
  if (entry != nullptr) {
    entry->Known = true;
    entry->Team = team;
    entry->LookCount = 0;
  }
  EraAverages totals{};
  int count = 0;
  // A team's players mostly share one league and season: the figures of the last player's are
  // kept and looked up again only when the next player's differ.
  int lastLeague = 0;
  int lastYear = 0;
  EraAverages values{};
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = slots.SlotPlayers[at][static_cast<size_t>(p)];
    const StatLine& real = slots.SlotStats[kRealStats][at][static_cast<size_t>(p)];
    if (entry != nullptr) entry->Roster[static_cast<size_t>(p)] = RosterEntry(player, real);
    if (player.Team != team) continue;
    const int year = real.BaseYear + 1850;
    const int league = player.League < 1 ? 1 : player.League;
    if (league != lastLeague || year != lastYear) {
      values = EraValuesAt(t, league, year);
      lastLeague = league;
      lastYear = year;
      if (entry != nullptr) {
        if (entry->LookCount < static_cast<int>(entry->Looks.size())) {
          entry->Looks[static_cast<size_t>(entry->LookCount++)] = {league, year, values};
        } else {
          entry->Known = false;
        }
      }
    }
    for (size_t k = 0; k < totals.size(); ++k) totals[k] += values[k];
    ++count;
  }
  const double n = count == 0 ? 1 : count;
  EraAverages averages{};
  for (size_t k = 0; k < totals.size(); ++k) averages[k] = totals[k] / n;
  if (entry != nullptr) entry->Values = averages;
  return averages;
}

DefenseEraMemo::Averages DefenseEraMemo::EraValuesAt(const Tables& t, int league, int year) {
  // A season outside the table reads the table's latest complete season.
  constexpr int kDefaultYear = 2007;
  return {t.EraRushAverage.Lookup(league, year, kDefaultYear),
          t.EraCompletionPct.Lookup(league, year, kDefaultYear),
          t.EraYardsPerCompletion.Lookup(league, year, kDefaultYear),
          t.EraInterceptionPct.Lookup(league, year, kDefaultYear),
          t.EraSackRate.Lookup(league, year, kDefaultYear),
          t.EraPuntAverage.Lookup(league, year, kDefaultYear),
          t.EraPuntReturnAverage.Lookup(league, year, kDefaultYear),
          t.EraKickReturnAverage.Lookup(league, year, kDefaultYear),
          t.EraFieldGoalRate.Lookup(league, year, kDefaultYear)};
}

// Every player's three bytes, whether of the team or not: a check that also reads the bytes the
// averages leave aside only takes fewer memos (never a wrong one), and it needs no branch.
// The league and team bytes are joined on their own first: side by side in the record, they are
// then read as one (the check reads every roster entry every snap).
uint32_t DefenseEraMemo::RosterEntry(const PlayerRecord& player, const StatLine& real) {
  const auto leagueTeam = static_cast<uint16_t>(player.League | player.Team << 8);
  return static_cast<uint32_t>(leagueTeam) | static_cast<uint32_t>(real.BaseYear) << 16;
}

// Whether side `at`'s roster and the tables still give the entry's averages: the same team, every
// roster entry as it was (so the same players are summed and the same seasons looked up, in the
// same order) and every look giving the same values.
bool DefenseEraMemo::Holds(const Entry& entry, const TeamSlots& slots, const Tables& t, size_t at, int team) {
  if (!entry.Known || entry.Team != team) return false;
  const auto& players = slots.SlotPlayers[at];
  const auto& real = slots.SlotStats[kRealStats][at];
  // Five entries a turn: the loop's own steps cost as much as a compare.
#pragma GCC unroll 5
  for (size_t p = 1; p < entry.Roster.size(); ++p) {
    if (RosterEntry(players[p], real[p]) != entry.Roster[p]) return false;
  }
  for (int k = 0; k < entry.LookCount; ++k) {
    const Look& look = entry.Looks[static_cast<size_t>(k)];
    if (EraValuesAt(t, look.League, look.Year) != look.Values) return false;
  }
  return true;
}

void DefenseEraMemo::Set(Game& g, const TeamSlots& slots, const Tables& t, uint64_t quietRun) {
  static_assert(std::tuple_size_v<decltype(Entry::Roster)> == kRosterPlayers + 1);
  const size_t at = DefendingSide(g);
  const int team = g.GameTeams[at];
  Entry& entry = entries_[at];
  if (quietRun != 0 && entry.QuietRun == quietRun && entry.Known && entry.Team == team) {
    assert(Holds(entry, slots, t, at, team) && "a quiet run changed a roster or the era tables");
    PutEraAverages(g, entry.Values);
    return;
  }
  PutEraAverages(g, Holds(entry, slots, t, at, team) ? entry.Values : WorkOut(slots, t, at, team, &entry));
  entry.QuietRun = entry.Known ? quietRun : 0;
}

void SetDefenseEraAverages(Game& g, const TeamSlots& slots, const Tables& t) {
  const size_t at = DefendingSide(g);
  PutEraAverages(g, DefenseEraMemo::WorkOut(slots, t, at, g.GameTeams[at], nullptr));
}

void InitializeGame(Session& s, std::optional<uint64_t> seed) {
  // One seed per game: a game replays exactly from its seed, and two games started in the same
  // moment still differ when their launcher gives them different seeds.
  if (seed) s.dice->Reseed(*seed);
  Game& g = s.game;
  ResetGameState(g, s.league.LeagueRules);
  ClearLastGameLeftovers(g, s.coachSituation);
  TeamSlots& slots = s.slots;
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    const auto i = static_cast<size_t>(slot);
    // This game's breakdowns, game counters and audibles.
    // Numbers only, so emptied a block at a time, not through a call a line.
    static_assert(std::is_trivially_copyable_v<PassAnalysisLine>);
    std::fill(slots.SlotGamePassAnalysis[i].begin(), slots.SlotGamePassAnalysis[i].end(), PassAnalysisLine{});
    std::fill(slots.SlotGameRunRecAnalysis[i].begin(), slots.SlotGameRunRecAnalysis[i].end(),
              RunRecAnalysisLine{});
    TeamMiscRecord& misc = slots.SlotTeamMisc[i];
    ResetTeamGameCounters(misc);
    misc.SpareDefenseCalls[kGameElement] = 0;  // a team load keeps it; a new game does not
    slots.lineups.PlayAnyway[i].fill(0);
    slots.lineups.Sidelined[i].fill(0);
    for (auto* levels : {&slots.PassingOveruse, &slots.ReceivingOveruse, &slots.RushingOveruse}) {
      std::fill((*levels)[i].begin(), (*levels)[i].end(), uint8_t{0});
    }
  }
  SetDefaultFormations(s);
  // The kicks before the game's first snap read the defence's era averages, which every snap sets
  // afresh: they start from this game's teams, never from the game played before.
  SetDefenseEraAverages(g, slots, s.tables);
  if (!CorrectionsApply(s)) return;
  try {
    Correct(s);
  } catch (const std::exception&) {
    // A file that cannot be read or a zero sum ends the step; what it set stays.
  }
}

}  // namespace huddle
