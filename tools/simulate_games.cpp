// Plays many computer-against-computer games on a copy of a league and prints the league-wide
// figures beside the 2007 season's averages:
//   simulate_games <league folder> --games N --seed S [--exhibition] [--era FILE]
// The league is copied to a scratch folder first; the original is never written. Games are
// league games by default, so the copy's season builds up as they are played.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/session.h"
#include "engine/game_hooks.h"
#include "game/computer_game.h"
#include "league/era_table.h"
#include "league/league_load.h"
#include "league/parks.h"
#include "league/player_value.h"
#include "league/vocabulary.h"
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
  fs::path EraFile = "../shared/data/era-averages.csv";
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
    } else if (arg == "--era" && hasValue) {
      a.EraFile = argv[++i];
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

// The 2007 row of the era averages file, by column name; empty when the file cannot be read.
std::map<std::string, double> EraRow(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  std::vector<std::string> columns;
  std::stringstream header(line);
  for (std::string column; std::getline(header, column, ',');) columns.push_back(column);
  while (std::getline(in, line)) {
    std::stringstream row(line);
    std::vector<std::string> cells;
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (cells.size() != columns.size() || cells[0] != std::to_string(kEraYear) || cells[1] != "NFL") continue;
    std::map<std::string, double> values;
    for (size_t i = 2; i < cells.size(); ++i) values[columns[i]] = std::atof(cells[i].c_str());
    return values;
  }
  return {};
}

// Shows nothing; keeps the game end's failures.
class ToolHooks : public QuietHooks {
 public:
  void ReportGameEndFailure(const std::string& step, const std::string& detail) override {
    failures.push_back(step + " (" + detail + ")");
  }
  std::vector<std::string> failures;
};

struct Totals {
  double Games = 0;  // team games
  ComputerGameSide Sum;
  double Touchdowns = 0;
  void Add(const ComputerGameResult& r) {
    for (size_t side = 1; side <= 2; ++side) {
      const ComputerGameSide& t = r.Sides[side];
      Games += 1;
      Sum.Points += t.Points;
      Sum.RushAttempts += t.RushAttempts;
      Sum.RushYards += t.RushYards;
      Sum.RushTouchdowns += t.RushTouchdowns;
      Sum.PassAttempts += t.PassAttempts;
      Sum.Completions += t.Completions;
      Sum.PassYards += t.PassYards;
      Sum.PassTouchdowns += t.PassTouchdowns;
      Sum.InterceptionsThrown += t.InterceptionsThrown;
      Sum.TimesSacked += t.TimesSacked;
      Sum.Punts += t.Punts;
      Sum.PuntYards += t.PuntYards;
      Sum.PuntReturns += t.PuntReturns;
      Sum.PuntReturnYards += t.PuntReturnYards;
      Sum.KickReturns += t.KickReturns;
      Sum.KickReturnYards += t.KickReturnYards;
      Sum.FieldGoalAttempts += t.FieldGoalAttempts;
      Sum.FieldGoalsMade += t.FieldGoalsMade;
      Sum.Turnovers += t.Turnovers;
    }
    for (const std::string& line : r.ScoringSummary) {
      if (line.find(" TD ") != std::string::npos) Touchdowns += 1;
    }
  }
};

double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

void Line(const std::string& name, double value, std::optional<double> reference) {
  if (!reference || *reference == 0) {
    std::cout << fmt::format("{:<34}{:>9.2f}\n", name, value);
    return;
  }
  std::cout << fmt::format("{:<34}{:>9.2f}{:>9.2f}{:>+9.1f}%\n", name, value, *reference,
                           100.0 * (value - *reference) / *reference);
}

int Run(const Arguments& a) {
  const fs::path scratch = fs::temp_directory_path() / fmt::format("simulate_games-{}", ::getpid());
  fs::remove_all(scratch);
  fs::create_directories(scratch / "program");
  fs::copy(a.League, scratch / "league", fs::copy_options::recursive);
  struct Cleanup {
    fs::path path;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } cleanup{scratch};

  Session s;
  ToolHooks hooks;
  s.hooks = &hooks;
  s.setup.ProgramFolder = scratch / "program";
  s.setup.LeagueFolder = scratch / "league";
  s.setup.ProgramSetup.ComputerGameSpeed = "INSTANT   ";
  s.MassAutoplayRunning = "Y";
  LoadEraTable(s.tables, s.setup.ProgramFolder);
  BuildVocabulary(s.tables);
  LoadLeague(s);
  LoadRules(s);
  LoadParks(s.setup, s.league);
  const std::vector<int> teams = ScheduleTeamsByLocation(s.league);
  if (teams.size() < 2) {
    std::cerr << "simulate_games: the league has fewer than two teams\n";
    return 1;
  }

  std::mt19937_64 pairs(a.Seed);
  std::uniform_int_distribution<size_t> pick(0, teams.size() - 1);
  const std::string gameType = a.Exhibition ? "E" : "L";
  Totals totals;
  int failed = 0;
  for (int game = 1; game <= a.Games; ++game) {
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
    const ComputerGameResult result = PlayComputerGame(s, options);
    if (!result.Ended) {
      ++failed;
      std::cerr << fmt::format("game {}: did not end within {} calls\n", game, kMaxDispatches);
      continue;
    }
    for (const std::string& failure : hooks.failures) {
      ++failed;
      std::cerr << fmt::format("game {}: the game end failed at {}\n", game, failure);
    }
    totals.Add(result);
    if (game % kProgressGames == 0) std::cerr << fmt::format("{} games played\n", game);
  }

  const std::map<std::string, double> era = EraRow(a.EraFile);
  auto ref = [&](const char* column, double scale = 1) -> std::optional<double> {
    const auto it = era.find(column);
    if (it == era.end()) return std::nullopt;
    return it->second * scale;
  };
  const ComputerGameSide& t = totals.Sum;
  const double g = totals.Games;
  std::cout << fmt::format("{} games ({} team games), seed {}, {}{}\n", a.Games, g, a.Seed,
                           a.Exhibition ? "exhibitions" : "league games",
                           failed ? fmt::format(", {} failures", failed) : "");
  if (era.empty()) std::cout << "(no 2007 row: " << a.EraFile.string() << " cannot be read)\n";
  std::cout << fmt::format("{:<34}{:>9}{:>9}{:>10}\n", "figure", "games", "2007", "dev");
  Line("yards per carry", Ratio(t.RushYards, t.RushAttempts), ref("rush_avg"));
  Line("completion %", 100 * Ratio(t.Completions, t.PassAttempts), ref("comp_pct"));
  Line("interception %", 100 * Ratio(t.InterceptionsThrown, t.PassAttempts), ref("int_pct"));
  Line("sacks per 100 attempts", 100 * Ratio(t.TimesSacked, t.PassAttempts), ref("sack_rate"));
  Line("gross yards per completion", Ratio(t.PassYards, t.Completions), ref("yds_per_comp"));
  Line("punting average", Ratio(t.PuntYards, t.Punts), ref("punt_avg"));
  Line("kick return average", Ratio(t.KickReturnYards, t.KickReturns), ref("kr_avg"));
  Line("punt return average", Ratio(t.PuntReturnYards, t.PuntReturns), ref("pr_avg"));
  Line("field goal %", 100 * Ratio(t.FieldGoalsMade, t.FieldGoalAttempts), ref("fg_rate", 100));
  const double eraPlays = s.tables.EraPlaysPerGame(1, kEraYear);
  Line("plays per team game", Ratio(t.RushAttempts + t.PassAttempts + t.TimesSacked, g),
       eraPlays > 0 ? std::optional<double>(eraPlays) : std::nullopt);
  Line("rushes per team game", Ratio(t.RushAttempts, g), ref("rush_att", 1.0 / ref("games").value_or(1)));
  Line("passes per team game", Ratio(t.PassAttempts, g), ref("pass_att", 1.0 / ref("games").value_or(1)));
  Line("points per team game", Ratio(t.Points, g), std::nullopt);
  Line("turnovers per team game", Ratio(t.Turnovers, g), std::nullopt);
  Line("punts per team game", Ratio(t.Punts, g), std::nullopt);
  Line("touchdowns per team game", Ratio(totals.Touchdowns, g), std::nullopt);
  Line("field goals per team game", Ratio(t.FieldGoalsMade, g), std::nullopt);
  Line("passer rating",
       PasserRating(t.PassAttempts, t.Completions, t.PassYards, t.PassTouchdowns, t.InterceptionsThrown),
       std::nullopt);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> a = Parse(argc, argv);
  if (!a) {
    std::cerr << "usage: simulate_games <league folder> --games N --seed S [--exhibition] [--era FILE]\n";
    return 2;
  }
  try {
    return Run(*a);
  } catch (const std::exception& e) {
    std::cerr << "simulate_games: " << e.what() << "\n";
    return 1;
  }
}
