#pragma once

// The start of every game: the game state put into its start-of-game form, and the
// league-environment corrections that let the play formulas follow how the league's season so far
// differs from the real-life season of its players.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace huddle {

struct Game;
struct PlayerRecord;
struct Session;
struct StatLine;
struct Tables;
struct TeamSlots;

// The passing and rushing sums of the sampled players of one season (real life or the league's).
struct EraSeasonSums {
  double RushAttempts = 0;
  double RushYards = 0;
  double PassAttempts = 0;
  double Completions = 0;
  double PassYards = 0;
  double Interceptions = 0;
  double Sacks = 0;

  void Add(const StatLine& line);
  void Add(const EraSeasonSums& other);
};

// The sums each location's roster gives the corrections, kept from one game start to the next
// (the session owns one). A roster is read at every game start, as before, but its players are
// summed again only when its bytes differ from those last summed, so a trade, a window's edit or a
// game end that wrote the file between two games always gives the new figures. The sums are whole
// numbers, so adding them per location gives exactly what adding them per player gives.
class EraSampleCache {
 public:
  struct RosterSums {
    EraSeasonSums Real;
    EraSeasonSums League;
  };

  // The sums of the roster file `file` of location n (1..192): its players of team n whose
  // position counts. A missing file sums to nothing; an unreadable one throws.
  const RosterSums& Sums(int location, const std::filesystem::path& file);

 private:
  struct Entry {
    bool Known = false;
    std::filesystem::path File;
    std::vector<uint8_t> Bytes;
    RosterSums Sums;
  };
  std::array<Entry, 193> entries_{};
  std::vector<uint8_t> spare_;  // the buffer the next read goes into
};

// Puts the game and both team slots' this-game state into their start-of-game form: kickoff by the
// home side from the rules' kickoff spot, quarter 1 with a full clock, three timeouts and
// audibles a side, the rules' challenges, every tally, log, history and counter of this game
// emptied, and the corrections computed when the two teams' seasons allow (see below). The slots
// are taken as they stand (loaded teams, or what an earlier load or emptying left). With a seed,
// the session's dice are seeded first: a game is seeded once (from the clock in the program, a
// fixed number in tests), so a launcher that calls this again for the same game passes none.
// The film is emptied from entry 0 to the highest entry it reached (Game::FilmEntriesUsed, raised
// by AdvanceFilm and a film read in) only: no entry past it holds anything.
void InitializeGame(Session& session, std::optional<uint64_t> seed);

// The defence's era averages (`DefenseEraRushAverage` .. `DefenseEraFieldGoalRate`): the mean era
// value of each statistic over the players in the slot of the side not on offence who belong to
// that side's team, each at his own league and real-life season; all 0 when the slot holds none.
// Every snap sets them for its own defence; a game start sets them for its opening kick, so that a
// game never plays with the figures the game before it left (a seed gives one game).
void SetDefenseEraAverages(Game& game, const TeamSlots& slots, const Tables& tables);

// The same averages for every snap, kept between snaps (the session keeps one beside its tallies):
// a snap whose defending roster reads as it did when they were worked out (each player's team,
// league and real-life season) and whose tables give the same era values for the seasons looked
// up takes them again instead of summing the roster anew. Everything they came from is checked,
// so a trade, a window's edit or other tables always give the new figures, exactly as
// SetDefenseEraAverages gives them.
class DefenseEraMemo {
 public:
  using Averages = std::array<double, 9>;  // in the order of the game's fields

  // `quietRun` is the driver's run the snap belongs to when nothing but the game itself can change
  // the teams or the tables until it ends (EngineTallies::QuietRun), 0 otherwise: the game never
  // changes a player's team, league or season, so a side's averages found to hold once in such a
  // run are taken again in it without the check (builds with assertions still check).
  void Set(Game& game, const TeamSlots& slots, const Tables& tables, uint64_t quietRun = 0);

 private:
  friend void SetDefenseEraAverages(Game& game, const TeamSlots& slots, const Tables& tables);
  // The era values looked up for a league and season.
  struct Look {
    int League = 0;
    int Year = 0;
    Averages Values{};
  };
  struct Entry {
    bool Known = false;
    int Team = 0;
    uint64_t QuietRun = 0;  // the quiet run in which the averages last held (0: none)
    // By roster index 1..75: the player's team, league and real-life season bytes.
    std::array<uint32_t, 76> Roster{};
    std::array<Look, 6> Looks{};  // the looks of the working out, in order
    int LookCount = 0;
    Averages Values{};
  };
  static Averages WorkOut(const TeamSlots& slots, const Tables& tables, size_t at, int team, Entry* entry);
  static Averages EraValuesAt(const Tables& tables, int league, int year);
  static uint32_t RosterEntry(const PlayerRecord& player, const StatLine& real);
  static bool Holds(const Entry& entry, const TeamSlots& slots, const Tables& tables, size_t at, int team);

  std::array<Entry, 3> entries_{};  // by defending side 1..2
};

}  // namespace huddle
