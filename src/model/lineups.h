#pragma once

// The lineups of the two loaded teams: who stands in each slot of the 12 offensive and 15
// defensive formations, the stored (planned) slots of every player, the special-team roles, and
// who may be fielded. Sides are the team slots 1 (visitor) and 2 (home); element 0 is unused.
// Every table keeps an entry 0 in its slot and player dimensions as a discard: an assignment
// for "no slot" or "no player" lands there and no reader looks at it.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "model/position_code_key.h"
#include "model/roster_file.h"
#include "model/slot_code.h"
#include "model/unit_ratings.h"

namespace huddle {

struct TeamSlots;
struct Tables;
struct Session;

inline constexpr int kOffenseFormations = 12;
inline constexpr int kDefenseFormations = 15;
inline constexpr int kFormationSlots = 11;
inline constexpr int kKickReturners = 3;
inline constexpr int kQuarterbackSlot = 6;
// Roster indexes 1..75 plus the scratch players 0 and 76, as in the team slots.
inline constexpr int kLineupPlayerEntries = kRosterPlayers + 2;

// A formation's players by slot 0..11 (0 the discard).
using FormationSlots = std::array<uint8_t, kFormationSlots + 1>;
// Whether two rows hold the same players: their twelve bytes compared as two words (the quiet
// run's memos compare a row with the one they were kept for at every snap).
inline bool SameRow(const FormationSlots& a, const FormationSlots& b) {
  static_assert(sizeof(FormationSlots) == 12);
  uint64_t a8 = 0, b8 = 0;
  uint32_t a4 = 0, b4 = 0;
  std::memcpy(&a8, a.data(), 8);
  std::memcpy(&b8, b.data(), 8);
  std::memcpy(&a4, a.data() + 8, 4);
  std::memcpy(&b4, b.data() + 8, 4);
  return ((a8 ^ b8) | (a4 ^ b4)) == 0;
}
// One formation's slot of each player 0..76 (0 = not in it).
using PlayerFormationSlots = std::array<uint8_t, kLineupPlayerEntries>;
template <class T>
using PlayerValues = std::array<T, kLineupPlayerEntries>;

struct Lineups {
  // Defined in lineups.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a Lineups.
  Lineups();
  ~Lineups();
  Lineups(const Lineups&);
  Lineups(Lineups&&) noexcept;
  Lineups& operator=(const Lineups&);
  Lineups& operator=(Lineups&&) noexcept;

  // Players on the field: [side][formation][slot] = roster index, 0 = empty.
  PerSide<std::array<FormationSlots, kOffenseFormations + 1>> OffenseLineup{};
  PerSide<std::array<FormationSlots, kDefenseFormations + 1>> DefenseLineup{};
  // The planned lineups, as stored in the roster: [side][formation][player] = slot 1..11, 0 = none.
  // They may hold players who cannot be fielded now.
  PerSide<std::array<PlayerFormationSlots, kOffenseFormations + 1>> OffensePlatoonSlot{};
  PerSide<std::array<PlayerFormationSlots, kDefenseFormations + 1>> DefensePlatoonSlot{};

  // Special-team roles by side: roster index, 0 = unassigned.
  PerSide<int32_t> KickoffKicker{};
  PerSide<int32_t> FieldGoalKicker{};  // field goals and extra points
  PerSide<int32_t> Punter{};
  PerSide<int32_t> PuntReturner{};
  PerSide<std::array<int32_t, kKickReturners + 1>> KickReturners{};  // [side][returner 1..3]
  PerSide<int32_t> Holder{};
  PerSide<int32_t> LongSnapper{};

  // Availability in a game, by side and player: 1 = the coach plays an injured or shaken-up
  // player anyway; 1 = the player cannot play in this game for now.
  PerSide<PlayerValues<int32_t>> PlayAnyway{};
  PerSide<PlayerValues<uint8_t>> Sidelined{};

  // What ComputeUnitRatings makes of the forward tables.
  UnitRatings Units;
};

// What a rebuild needs to know of the game in progress. The default is "no game": injuries and
// sideline marks are ignored and every active player is placed.
struct LineupGameState {
  std::string GameInProgress = "N";  // "Y" while a game is loaded or running
  std::string GameType = "L";        // "L" league game, "E" exhibition
  std::string SideController = "C";  // of the side being built: "H" human, "C" computer coach
  // Season over-use level of passing by roster index 0..76 (0..3); empty when none is kept.
  std::span<const uint8_t> PassingOveruse;
};

// The game state of a rebuild of `side` as the session's game stands (its passers' over-use levels
// from the team slots).
LineupGameState SessionLineupState(const Session& session, int side);

// A player of the side can be fielded: on the team, active, and in a game neither injured nor
// sidelined unless the coach plays him anyway.
bool IsFieldable(const TeamSlots& slots, int side, int player, const LineupGameState& state = {});

// Fills the side's planned lineups and roles from the loaded players' stored slots and role marks
// (the team load), then builds the forward tables. The roles of the previous team in the slot
// are cleared first. Without a game state the team is loaded outside a game.
void LoadLineupsFromRatings(TeamSlots& slots, int slot);
void LoadLineupsFromRatings(TeamSlots& slots, int slot, const LineupGameState& state);

// Rebuilds the side's forward tables and roles from the planned lineups and role marks, for the
// players who can be fielded; empty slots are left for the autofill.
void BuildFormationLineups(TeamSlots& slots, int side, const LineupGameState& state = {});

// Whether a rebuild on `state` rests an over-used passer: a computer-coached side in a league game
// with a passer's over-use level above 0. Without one the levels are not read, and a rebuild over
// the tables of a rebuild just made on a state that differs at most in those levels gives them back
// unchanged (its repairs of the plan included); with one, a rebuild over another can differ from a
// rebuild on its own (a rested passer's repaired places).
bool RestsOverusedPasser(const LineupGameState& state);

// Wipes every lineup and role of the side, in memory and in the player records (slot bytes and
// role marks; the snapper and holder skills stay).
void EraseLineups(TeamSlots& slots, int side);

// Position fit: whether a player's position code (surrounding blanks removed) fits the position a
// slot wants. Codes compare exactly. An unknown or empty wanted position fits every code on
// offence and none on defence.
bool OffensePositionFits(std::string_view wanted, std::string_view code);
bool DefensePositionFits(std::string_view wanted, std::string_view code);

// The same rule as bit sets, for callers that check one code against many slots: the wanted
// positions a code takes, bit i standing for the i-th wanted code of "QB" "RB" "WR" "TE" "T" "G" "C"
// on offence and of "DE" "DT" "DL" "ILB" "OLB" "LB" "CB" "S" "DB" on defence (0 for a code that fits
// none).
uint16_t OffensePositionFitMask(std::string_view code);
uint16_t DefensePositionFitMask(std::string_view code);

// The known codes of the files' width by their padded bytes, in a table of 64 entries that one
// multiply picks the entry from (lineups.cpp works out both tables while compiling). Each entry
// holds its code's key, so any other text (another code, another width, a leading blank) finds a
// key that is not its own.
struct StoredCodeMasks {
  static constexpr uint64_t kNoKey = ~uint64_t{0};  // no text's key (keys have 40 bits)
  struct Entry {
    uint64_t key = kNoKey;
    uint16_t mask = 0;
  };
  uint64_t multiplier = 0;
  std::array<Entry, 64> entries{};

  static constexpr size_t At(uint64_t key, uint64_t multiplier) {
    return static_cast<size_t>((key * multiplier) >> 58);
  }
  // The bytes of a code of exactly kCodeWidth bytes as one number: the first four in the
  // machine's own order (one load), the fifth below them.
  static uint64_t StoredKey(std::string_view stored) {
    uint32_t head = 0;
    std::memcpy(&head, stored.data(), sizeof head);
    return uint64_t{head} << 8 | static_cast<unsigned char>(stored[4]);
  }
  // The mask of a stored code the table knows into `mask`; false for any other text.
  bool Find(std::string_view stored, uint16_t& mask) const {
    if (stored.size() != kCodeWidth) return false;
    const uint64_t key = StoredKey(stored);
    const Entry& entry = entries[At(key, multiplier)];
    mask = entry.mask;
    return entry.key == key;
  }
};
extern const StoredCodeMasks kOffenseStoredCodeMasks;
extern const StoredCodeMasks kDefenseStoredCodeMasks;

// The masks of any other text: trimmed (TrimmedCode), then classified.
uint16_t OffenseTrimmedCodeFitMask(std::string_view stored);
uint16_t DefenseTrimmedCodeFitMask(std::string_view stored);

// The same masks of a player's code as the files keep it (TrimmedCode of it first), for callers
// that ask every play: a code of the files' width that the rule knows is looked up at once, by its
// padded letters, without trimming it. Inline: the callers ask for every player of every snap, and
// the lookup costs little more than the call.
inline uint16_t OffenseCodeFitMask(std::string_view stored) {
  uint16_t mask = 0;
  return kOffenseStoredCodeMasks.Find(stored, mask) ? mask : OffenseTrimmedCodeFitMask(stored);
}
inline uint16_t DefenseCodeFitMask(std::string_view stored) {
  uint16_t mask = 0;
  return kDefenseStoredCodeMasks.Find(stored, mask) ? mask : DefenseTrimmedCodeFitMask(stored);
}

// The bit a slot's wanted code stands for in those masks, the code compared exactly (0 for a code
// the rule does not know: on offence it fits every code, on defence none).
uint16_t OffenseWantedPositionBit(std::string_view wanted);
uint16_t DefenseWantedPositionBit(std::string_view wanted);
// The same of a code of the tables, by one switch on its key.
uint16_t OffenseWantedPositionBit(SlotCode wanted);
uint16_t DefenseWantedPositionBit(SlotCode wanted);

// The same for slot 1..11 of a formation. On offence a formation outside 0..12 or a slot outside
// 1..11 fits ("Y"); on defence a formation outside 0..15 or a slot outside 1..11 does not ("N").
bool CheckOffensePosition(const Tables& tables, int formation, int slot, std::string_view code);
bool CheckDefensePosition(const Tables& tables, int formation, int slot, std::string_view code);

}  // namespace huddle
