#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <type_traits>

namespace huddle {

// One scrimmage play of a team on offence, as its scouting log and the game's tallies keep it.
struct ScoutOffensePlay {
  uint8_t Down = 0;       // 1..4; any other value ends a log
  uint8_t ToGoBand = 0;   // 1..5
  uint8_t FieldZone = 0;  // 1..3
  uint8_t Formation = 0;  // offensive formation 1..12
  uint8_t Play = 0;       // run kinds 1..9, pass kinds 21..29
  uint8_t Route = 0;      // passes only: 1..7, 9 any other
  uint8_t Direction = 0;  // runs only: 1 left, 2 right, 0 none
  std::array<uint8_t, 3> Spare{};

  bool operator==(const ScoutOffensePlay&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io(Down);
    io(ToGoBand);
    io(FieldZone);
    io(Formation);
    io(Play);
    io(Route);
    io(Direction);
    io(Spare);
  }
};

// The same play seen from the defending team.
struct ScoutDefensePlay {
  uint8_t Down = 0;
  uint8_t ToGoBand = 0;
  uint8_t FieldZone = 0;
  uint8_t Formation = 0;      // defensive formation 1..15
  uint8_t Call = 0;           // 1 basic and others, 2 run, 3 pass, 4 prevent, 5 goal line
  uint8_t Coverage = 0;       // 1..6 by depth and type, 7 custom
  uint8_t Blitzers = 0;       // 0..8
  uint8_t ReceiverFocus = 0;  // 2 a receiver double-covered, 1 a player keyed, 0 neither
  uint8_t Style = 0;          // 1 aggressive, 2 conservative, 0 neither
  uint8_t Spare = 0;

  bool operator==(const ScoutDefensePlay&) const = default;

  template <class Io>
  void Fields(Io& io) {
    io(Down);
    io(ToGoBand);
    io(FieldZone);
    io(Formation);
    io(Call);
    io(Coverage);
    io(Blitzers);
    io(ReceiverFocus);
    io(Style);
    io(Spare);
  }
};

inline constexpr int kScoutLogEntries = 3000;
inline constexpr int kGameScoutEntries = 150;  // a side's tallies in one game

// A play held in memory exactly as the file stores it: single-byte fields in file order, nothing
// between them, so a whole log is read and written as one run of bytes.
template <class Play>
inline constexpr bool kPlayStoredAsIs = std::is_trivially_copyable_v<Play> && alignof(Play) == 1 && sizeof(Play) == 10;
static_assert(kPlayStoredAsIs<ScoutOffensePlay> && kPlayStoredAsIs<ScoutDefensePlay>);

// A team's log of scrimmage plays, entries 1..3000 in the order the plays were run. The log ends
// before the first entry whose down is 0 or above 4.
template <class Play>
struct ScoutLog {
  std::array<Play, kScoutLogEntries + 1> Entries{};  // entry 0 unused

  // The entries' bytes in one run: the same bytes as each entry's own Fields in turn, without a
  // call per byte (a game end writes four logs of 30,000 bytes and a team load reads two).
  template <class Io>
  void Fields(Io& io) {
    io.ByteRun(std::as_writable_bytes(std::span<Play>(Entries).subspan(1)));
  }
  // The same run of bytes, for a read straight into it.
  std::span<uint8_t> StoredBytes() {
    const std::span<std::byte> run = std::as_writable_bytes(std::span<Play>(Entries).subspan(1));
    return {reinterpret_cast<uint8_t*>(run.data()), run.size()};
  }
};

using ScoutOffenseLog = ScoutLog<ScoutOffensePlay>;
using ScoutDefenseLog = ScoutLog<ScoutDefensePlay>;

inline bool IsScoutedPlay(uint8_t down) {
  return down >= 1 && down <= 4;
}

// Number of plays before the first entry whose down is 0 or above 4.
template <class Play>
int ScoutedPlays(std::span<const Play> plays) {
  int n = 0;
  while (n < static_cast<int>(plays.size()) && IsScoutedPlay(plays[n].Down)) ++n;
  return n;
}

template <class Play>
int ScoutLogLength(const ScoutLog<Play>& log) {
  return ScoutedPlays(std::span<const Play>(log.Entries).subspan(1));
}

// Copies a game's entries (all of `game`, at most 150) into the log from its first free entry (the
// first whose down is 0 or above 4), one entry each. Nothing is written past entry 3000: a full log
// is unchanged and a game that does not fit keeps its first plays only.
template <class Play>
void AppendScoutLog(ScoutLog<Play>& log, std::type_identity_t<std::span<const Play>> game) {
  const int first = ScoutLogLength(log) + 1;
  const int count = std::min(static_cast<int>(game.size()), kGameScoutEntries);
  for (int i = 0; i < count && first + i <= kScoutLogEntries; ++i) log.Entries[first + i] = game[i];
}

inline constexpr const char* kScoutOffenseFileName = "FbScoutOffense";
inline constexpr const char* kScoutDefenseFileName = "FbScoutDefense";
inline constexpr size_t kScoutSlotLength = 30000;

// Record `team` of "FbScoutOffense" / "FbScoutDefense".
ScoutOffenseLog LoadScoutOffenseLog(const std::filesystem::path& leagueFolder, int team);
ScoutDefenseLog LoadScoutDefenseLog(const std::filesystem::path& leagueFolder, int team);
// The same, read over the log a team slot holds.
void LoadScoutOffenseLog(const std::filesystem::path& leagueFolder, int team, ScoutOffenseLog& log);
void LoadScoutDefenseLog(const std::filesystem::path& leagueFolder, int team, ScoutDefenseLog& log);
void SaveScoutOffenseLog(const std::filesystem::path& leagueFolder, int team, const ScoutOffenseLog& log);
void SaveScoutDefenseLog(const std::filesystem::path& leagueFolder, int team, const ScoutDefenseLog& log);

}  // namespace huddle
