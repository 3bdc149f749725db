// Plays many computer-against-computer games on a copy of a league and prints the league-wide
// figures beside the 2007 season's averages:
//   simulate_games <league folder> --games N --seed S [--exhibition]
// Each figure of the games comes with its standard error (the games as independent draws of the
// pair of teams and the game); the 2007 figures are the program's own era table.
// The league is copied to a scratch folder first; the original is never written. Games are
// league games by default: the copy's season builds up as they are played, and after a season's
// worth of games (16 a team) the next season starts again on a fresh copy.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/fixed_text.h"
#include "common/session.h"
#include "game/computer_game.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/parks.h"
#include "league/player_value.h"
#include "league/vocabulary.h"
#include "model/game_hooks.h"
#include "model/roster_file.h"
#include "season/schedule_editor.h"

namespace fs = std::filesystem;
using namespace huddle;

namespace {

constexpr int kEraYear = 2007;
constexpr int kProgressGames = 100;
// A game that needs more calls than this is reported as not ending.
constexpr int kMaxDispatches = 10000;

struct Arguments {
  fs::path League;
  int Games = 0;
  uint64_t Seed = 1;
  bool Exhibition = false;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--games" && hasValue) {
      a.Games = std::atoi(argv[++i]);
    } else if (arg == "--seed" && hasValue) {
      a.Seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--exhibition") {
      a.Exhibition = true;
    } else if (a.League.empty() && !arg.starts_with("--")) {
      a.League = arg;
    } else {
      return std::nullopt;
    }
  }
  if (a.League.empty() || a.Games < 1) return std::nullopt;
  return a;
}

// Shows nothing; keeps the game end's failures.
class ToolHooks : public QuietHooks {
 public:
  void ReportGameEndFailure(const std::string& step, const std::string& detail) override {
    failures.push_back(step + " (" + detail + ")");
  }
  std::vector<std::string> failures;
};

// One game's figures, both teams together: the unit the standard errors count in.
struct GameFigures {
  ComputerGameSide Sum;
  double Touchdowns = 0;
};

GameFigures Figures(const ComputerGameResult& r) {
  GameFigures f;
  ComputerGameSide& s = f.Sum;
  for (size_t side = 1; side <= 2; ++side) {
    const ComputerGameSide& t = r.Sides[side];
    s.Points += t.Points;
    s.RushAttempts += t.RushAttempts;
    s.RushYards += t.RushYards;
    s.RushTouchdowns += t.RushTouchdowns;
    s.PassAttempts += t.PassAttempts;
    s.Completions += t.Completions;
    s.PassYards += t.PassYards;
    s.PassTouchdowns += t.PassTouchdowns;
    s.InterceptionsThrown += t.InterceptionsThrown;
    s.TimesSacked += t.TimesSacked;
    s.Punts += t.Punts;
    s.PuntYards += t.PuntYards;
    s.PuntReturns += t.PuntReturns;
    s.PuntReturnYards += t.PuntReturnYards;
    s.KickReturns += t.KickReturns;
    s.KickReturnYards += t.KickReturnYards;
    s.FieldGoalAttempts += t.FieldGoalAttempts;
    s.FieldGoalsMade += t.FieldGoalsMade;
    s.Turnovers += t.Turnovers;
    s.FirstDowns += t.FirstDowns;
    s.Penalties += t.Penalties;
    s.PenaltyYards += t.PenaltyYards;
  }
  for (const std::string& line : r.ScoringSummary) {
    if (line.find(" TD ") != std::string::npos) f.Touchdowns += 1;
  }
  return f;
}

// A figure of the games and its standard error.
struct Estimate {
  double Value = 0;
  double Error = 0;
};

// The ratio of two sums over the games, times `scale`, with the standard error of a ratio of
// means (n / (n - 1) times the squared residuals over the squared denominator sum).
template <class Num, class Den>
Estimate RatioOf(const std::vector<GameFigures>& games, Num num, Den den, double scale = 1) {
  double y = 0, x = 0;
  for (const GameFigures& g : games) {
    y += num(g);
    x += den(g);
  }
  if (x == 0) return {};
  const double r = y / x;
  double squares = 0;
  for (const GameFigures& g : games) {
    const double e = num(g) - r * den(g);
    squares += e * e;
  }
  const double n = static_cast<double>(games.size());
  const double variance = n > 1 ? n / (n - 1) * squares / (x * x) : 0;
  return {scale * r, scale * std::sqrt(variance)};
}

double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// The real-life seasons (statistics set 1) of the players on the league's teams: what the play
// formulas start from.
struct RosterSums {
  double RushAttempts = 0, RushYards = 0, PassAttempts = 0, Completions = 0, PassYards = 0;
  double PassTouchdowns = 0, Interceptions = 0, Sacks = 0, Punts = 0, PuntYards = 0, KickReturns = 0, KickReturnYards = 0;
  double PuntReturns = 0, PuntReturnYards = 0, FieldGoalAttempts = 0, FieldGoalsMade = 0;
  // The defenders' own lines, per team: what the pass formula sets against its era norms.
  double Teams = 0, DefenseInterceptions = 0, DefenseSacks = 0;
};

RosterSums ReadRosterSums(const fs::path& league, const std::vector<int>& teams) {
  RosterSums r;
  for (int team : teams) {
    const Roster roster = ReadRosterFile(league, team, RosterLayout::kCurrent);
    r.Teams += 1;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecords& player = roster.Players[static_cast<size_t>(p)];
      if (player.Player.Team != team) continue;
      const StatLine& l = player.RealStats;
      r.RushAttempts += l.RushAttempts;
      r.RushYards += l.RushYards;
      r.PassAttempts += l.PassAttempts;
      r.Completions += l.Completions;
      r.PassYards += l.PassYards;
      r.PassTouchdowns += l.PassTouchdowns;
      r.Interceptions += l.PassInterceptions;
      r.Sacks += l.TimesSacked;
      r.Punts += l.Punts;
      r.PuntYards += l.PuntYards;
      r.KickReturns += l.KickReturns;
      r.KickReturnYards += l.KickReturnYards;
      r.PuntReturns += l.PuntReturns;
      r.PuntReturnYards += l.PuntReturnYards;
      r.FieldGoalAttempts += l.FieldGoalAttempts;
      r.FieldGoalsMade += l.FieldGoalsMade;
      if (!Trim(player.Player.DefensePosition).empty()) {
        r.DefenseInterceptions += l.Interceptions;
        r.DefenseSacks += l.Sacks;
      }
    }
  }
  return r;
}

std::string Cell(std::optional<double> value) {
  return value && *value != 0 ? fmt::format("{:>9.2f}", *value) : std::string(9, ' ');
}

// A figure of the games with its standard error, the rosters' real-life figure, the 2007 figure
// and the deviation of the games from it. (A figure of the rosters alone has no games column; its
// deviation is the rosters'.)
void Line(const std::string& name, std::optional<Estimate> value, std::optional<double> roster,
          std::optional<double> reference) {
  std::string line = fmt::format("{:<30}", name) +
                     (value ? fmt::format("{:>9.2f}", value->Value) : std::string(9, ' ')) +
                     (value && value->Error > 0 ? fmt::format("{:>8.3f}", value->Error) : std::string(8, ' ')) +
                     Cell(roster) + Cell(reference);
  const std::optional<double> compared = value ? std::optional<double>(value->Value) : roster;
  if (compared && reference && *reference != 0) {
    line += fmt::format("{:>+9.1f}%", 100.0 * (*compared - *reference) / *reference);
  }
  std::cout << line << "\n";
}

// A fresh copy of the league in `scratch` and a session on it: the start of a season.
std::unique_ptr<Session> OpenSeason(const fs::path& league, const fs::path& scratch, ToolHooks& hooks) {
  std::error_code ignored;
  fs::remove_all(scratch / "league", ignored);
  fs::copy(league, scratch / "league", fs::copy_options::recursive);
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.hooks = &hooks;
  s.setup.ProgramFolder = scratch / "program";
  s.setup.LeagueFolder = scratch / "league";
  s.setup.ProgramSetup.ComputerGameSpeed = std::string("INSTANT   ");
  s.MassAutoplayRunning = std::string("Y");
  LoadEraTable(s.tables, s.setup.ProgramFolder);
  BuildVocabulary(s.tables);
  LoadLeague(s);
  LoadRules(s);
  LoadParks(s.setup, s.league);
  return session;
}

int Run(const Arguments& a) {
  const fs::path scratch = fs::temp_directory_path() / fmt::format("simulate_games-{}", ::getpid());
  fs::remove_all(scratch);
  fs::create_directories(scratch / "program");
  struct Cleanup {
    fs::path path;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } cleanup{scratch};

  ToolHooks hooks;
  std::unique_ptr<Session> session = OpenSeason(a.League, scratch, hooks);
  Session& first = *session;
  const std::vector<int> teams = ScheduleTeamsByLocation(first.league);
  if (teams.size() < 2) {
    std::cerr << "simulate_games: the league has fewer than two teams\n";
    return 1;
  }
  const RosterSums r = ReadRosterSums(first.setup.LeagueFolder, teams);
  // League games build up the copy's season; a season as long as the era's (16 games a team) is
  // played on a fresh copy each time, so that no player's season runs past a real one.
  const int seasonGames =
      std::max<int>(1, static_cast<int>(teams.size()) * first.tables.EraGamesPerTeam(1, kEraYear) / 2);

  std::mt19937_64 pairs(a.Seed);
  std::uniform_int_distribution<size_t> pick(0, teams.size() - 1);
  const std::string gameType = a.Exhibition ? "E" : "L";
  std::vector<GameFigures> games;
  int failed = 0;
  for (int game = 1; game <= a.Games; ++game) {
    if (!a.Exhibition && game > 1 && (game - 1) % seasonGames == 0) session = OpenSeason(a.League, scratch, hooks);
    ComputerGameOptions options;
    const size_t visitor = pick(pairs);
    size_t home = pick(pairs);
    while (home == visitor) home = pick(pairs);
    options.Visitor = teams[visitor];
    options.Home = teams[home];
    options.GameType = gameType;
    options.Seed = pairs();
    options.Engine.MaxDispatches = kMaxDispatches;
    hooks.failures.clear();
    const ComputerGameResult result = PlayComputerGame(*session, options);
    if (!result.Ended) {
      ++failed;
      std::cerr << fmt::format("game {}: did not end within {} calls\n", game, kMaxDispatches);
      continue;
    }
    for (const std::string& failure : hooks.failures) {
      ++failed;
      std::cerr << fmt::format("game {}: the game end failed at {}\n", game, failure);
    }
    games.push_back(Figures(result));
    if (game % kProgressGames == 0) std::cerr << fmt::format("{} games played\n", game);
  }

  const Tables& era = session->tables;
  auto ref = [](double value) -> std::optional<double> {
    return value != 0 ? std::optional<double>(value) : std::nullopt;
  };
  std::cout << a.Games << " games (" << 2 * games.size() << " team games), seed " << a.Seed << ", ";
  if (a.Exhibition) {
    std::cout << "exhibitions";
  } else {
    std::cout << "league games, seasons of " << seasonGames;
  }
  if (failed) std::cout << ", " << failed << " failures";
  std::cout << "\n";
  std::cout << fmt::format("{:<30}{:>9}{:>8}{:>9}{:>9}{:>10}\n", "figure", "games", "se", "rosters", "2007", "dev");
  const std::optional<double> none;
  using G = const GameFigures&;
  auto teamGames = [](G) { return 2.0; };
  const int y = kEraYear;
  Line("yards per carry", RatioOf(games, [](G g) { return g.Sum.RushYards; }, [](G g) { return g.Sum.RushAttempts; }),
       Ratio(r.RushYards, r.RushAttempts), ref(era.EraRushAverage(1, y)));
  Line("completion %",
       RatioOf(games, [](G g) { return g.Sum.Completions; }, [](G g) { return g.Sum.PassAttempts; }, 100),
       100 * Ratio(r.Completions, r.PassAttempts), ref(era.EraCompletionPct(1, y)));
  Line("interception %",
       RatioOf(games, [](G g) { return g.Sum.InterceptionsThrown; }, [](G g) { return g.Sum.PassAttempts; }, 100),
       100 * Ratio(r.Interceptions, r.PassAttempts), ref(era.EraInterceptionPct(1, y)));
  Line("sacks per 100 attempts",
       RatioOf(games, [](G g) { return g.Sum.TimesSacked; }, [](G g) { return g.Sum.PassAttempts; }, 100),
       100 * Ratio(r.Sacks, r.PassAttempts), ref(era.EraSackRate(1, y)));
  Line("gross yards per completion",
       RatioOf(games, [](G g) { return g.Sum.PassYards; }, [](G g) { return g.Sum.Completions; }),
       Ratio(r.PassYards, r.Completions), ref(era.EraYardsPerCompletion(1, y)));
  Line("punting average", RatioOf(games, [](G g) { return g.Sum.PuntYards; }, [](G g) { return g.Sum.Punts; }),
       Ratio(r.PuntYards, r.Punts), ref(era.EraPuntAverage(1, y)));
  Line("kick return average",
       RatioOf(games, [](G g) { return g.Sum.KickReturnYards; }, [](G g) { return g.Sum.KickReturns; }),
       Ratio(r.KickReturnYards, r.KickReturns), ref(era.EraKickReturnAverage(1, y)));
  Line("punt return average",
       RatioOf(games, [](G g) { return g.Sum.PuntReturnYards; }, [](G g) { return g.Sum.PuntReturns; }),
       Ratio(r.PuntReturnYards, r.PuntReturns), ref(era.EraPuntReturnAverage(1, y)));
  Line("field goal %",
       RatioOf(games, [](G g) { return g.Sum.FieldGoalsMade; }, [](G g) { return g.Sum.FieldGoalAttempts; }, 100),
       100 * Ratio(r.FieldGoalsMade, r.FieldGoalAttempts), ref(100 * era.EraFieldGoalRate(1, y)));
  Line("plays per team game",
       RatioOf(games, [](G g) { return g.Sum.RushAttempts + g.Sum.PassAttempts + g.Sum.TimesSacked; }, teamGames),
       none, ref(era.EraPlaysPerGame(1, y)));
  const double eraGames = era.EraGamesPerTeam(1, y);
  Line("rushes per team game", RatioOf(games, [](G g) { return g.Sum.RushAttempts; }, teamGames), none,
       ref(Ratio(era.EraRushAttempts(1, y), eraGames)));
  Line("passes per team game", RatioOf(games, [](G g) { return g.Sum.PassAttempts; }, teamGames), none,
       ref(Ratio(era.EraPassAttempts(1, y), eraGames)));
  Line("points per team game", RatioOf(games, [](G g) { return g.Sum.Points; }, teamGames), none, none);
  Line("turnovers per team game", RatioOf(games, [](G g) { return g.Sum.Turnovers; }, teamGames), none, none);
  Line("punts per team game", RatioOf(games, [](G g) { return g.Sum.Punts; }, teamGames), none, none);
  Line("touchdowns per team game", RatioOf(games, [](G g) { return g.Touchdowns; }, teamGames), none, none);
  Line("field goals per team game", RatioOf(games, [](G g) { return g.Sum.FieldGoalsMade; }, teamGames), none, none);
  Line("first downs per team game", RatioOf(games, [](G g) { return g.Sum.FirstDowns; }, teamGames), none, none);
  Line("penalties per team game", RatioOf(games, [](G g) { return g.Sum.Penalties; }, teamGames), none, none);
  Line("penalty yards per team game", RatioOf(games, [](G g) { return g.Sum.PenaltyYards; }, teamGames), none,
       none);
  const double seasonPasses = era.EraPassAttempts(1, y);
  Line("defenders' interceptions/team", std::nullopt, Ratio(r.DefenseInterceptions, r.Teams),
       ref(era.EraInterceptionPct(1, y) * seasonPasses / 100));
  Line("defenders' sacks per team", std::nullopt, Ratio(r.DefenseSacks, r.Teams),
       ref(era.EraSackRate(1, y) * seasonPasses / 100));
  double att = 0, comp = 0, yards = 0, tds = 0, ints = 0;
  for (const GameFigures& g : games) {
    att += g.Sum.PassAttempts;
    comp += g.Sum.Completions;
    yards += g.Sum.PassYards;
    tds += g.Sum.PassTouchdowns;
    ints += g.Sum.InterceptionsThrown;
  }
  Line("passer rating", Estimate{PasserRating(att, comp, yards, tds, ints), 0},
       PasserRating(r.PassAttempts, r.Completions, r.PassYards, r.PassTouchdowns, r.Interceptions), none);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> a = Parse(argc, argv);
  if (!a) {
    std::cerr << "usage: simulate_games <league folder> --games N --seed S [--exhibition]\n";
    return 2;
  }
  try {
    return Run(*a);
  } catch (const std::exception& e) {
    std::cerr << "simulate_games: " << e.what() << "\n";
    return 1;
  }
}
