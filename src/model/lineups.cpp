#include "model/lineups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "model/position_code_key.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

void CheckSide(int side) {
  if (side < 1 || side > kTeamSlots) throw std::invalid_argument("lineups: side must be 1 or 2");
}

bool InGame(const LineupGameState& state) {
  return state.GameInProgress == "Y";
}

// A computer-coached side in a league game rests an over-used passer from his first quarterback
// formation on.
bool RestingRule(const LineupGameState& state) {
  return InGame(state) && state.GameType == "L" && state.SideController == "C";
}

void ClearRoles(Lineups& l, int side) {
  l.KickoffKicker[side] = 0;
  l.FieldGoalKicker[side] = 0;
  l.Punter[side] = 0;
  l.PuntReturner[side] = 0;
  l.KickReturners[side] = {};
  l.Holder[side] = 0;
  l.LongSnapper[side] = 0;
}

// Places the fieldable players into the forward table by their planned slots. A stored slot above
// 11 is dropped from the plan. Later (higher) roster indexes overwrite earlier ones in a clash.
// `stopAtQuarterback` says, for a player, that from his first quarterback formation on he is not
// placed at all.
template <size_t Formations, class StopAtQuarterback>
void PlaceFromPlan(std::array<FormationSlots, Formations>& lineup,
                   std::array<PlayerFormationSlots, Formations>& plan, const TeamSlots& slots, int side,
                   const LineupGameState& state, StopAtQuarterback stopAtQuarterback) {
  for (auto& formation : lineup) formation.fill(0);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (!IsFieldable(slots, side, p, state)) continue;
    bool resting = false;
    for (size_t f = 1; f < Formations; ++f) {
      uint8_t& slot = plan[f][p];
      if (slot > kFormationSlots) slot = 0;
      if (slot == kQuarterbackSlot && stopAtQuarterback(p)) resting = true;
      if (!resting) lineup[f][slot] = static_cast<uint8_t>(p);  // slot 0 is the discard
    }
  }
  for (auto& formation : lineup) formation[0] = 0;
}

// Fills an empty slot of each formation with the player of the same slot in formation 1, when he
// holds no slot in that formation yet (both tables change).
template <size_t Formations>
void RepairFromFirstFormation(std::array<FormationSlots, Formations>& lineup,
                              std::array<PlayerFormationSlots, Formations>& plan, int lastSlot) {
  for (size_t f = 1; f < Formations; ++f) {
    for (int s = 1; s <= lastSlot; ++s) {
      const uint8_t first = lineup[1][s];
      if (lineup[f][s] != 0 || first == 0 || plan[f][first] != 0) continue;
      lineup[f][s] = first;
      plan[f][first] = static_cast<uint8_t>(s);
    }
  }
}

}  // namespace

LineupGameState SessionLineupState(const Session& s, int side) {
  CheckSide(side);
  LineupGameState state;
  state.GameInProgress = s.game.GameInProgress;
  state.GameType = s.game.GameType;
  state.SideController = s.game.SideController[static_cast<size_t>(side)];
  state.PassingOveruse = s.slots.PassingOveruse[static_cast<size_t>(side)];
  return state;
}

bool IsFieldable(const TeamSlots& slots, int side, int player, const LineupGameState& state) {
  CheckSide(side);
  const PlayerRecord& record = slots.SlotPlayers[side][player];
  if (record.Team == 0 || record.Team == 255 || record.Inactive == 99) return false;
  if (!InGame(state) || slots.lineups.PlayAnyway[side][player] == 1) return true;
  return record.Injury == 0 && slots.lineups.Sidelined[side][player] == 0;
}

void LoadLineupsFromRatings(TeamSlots& slots, int slot) {
  LoadLineupsFromRatings(slots, slot, {});
}

void LoadLineupsFromRatings(TeamSlots& slots, int slot, const LineupGameState& state) {
  CheckSide(slot);
  Lineups& l = slots.lineups;
  // A new team in the slot starts from nothing: no role or planned slot of the previous occupant
  // survives, also where this roster names nobody for it.
  ClearRoles(l, slot);
  for (auto& formation : l.OffensePlatoonSlot[slot]) formation.fill(0);
  for (auto& formation : l.DefensePlatoonSlot[slot]) formation.fill(0);

  const bool leagueGame = InGame(state) && state.GameType == "L";
  for (int p = 1; p <= kRosterPlayers; ++p) {
    PlayerRecord& player = slots.SlotPlayers[slot][p];
    if (IsEmptyPlayerSlot(player)) continue;
    // An injured player is out of a league game: no place in any formation, no role.
    if (leagueGame && player.Injury > 0) continue;

    const PlayerRatings& ratings = slots.SlotRatings[slot][p];
    for (int f = 1; f <= kOffenseFormations; ++f) l.OffensePlatoonSlot[slot][f][p] = ratings.OffenseSlots[f];
    for (int f = 1; f <= kDefenseFormations; ++f) l.DefensePlatoonSlot[slot][f][p] = ratings.DefenseSlots[f];

    if (player.KickReturnerNumber > kKickReturners) player.KickReturnerNumber = 0;
    if (player.KickReturnerNumber >= 1) l.KickReturners[slot][player.KickReturnerNumber] = p;
    if (player.PuntReturnerFlag == 1) l.PuntReturner[slot] = p;
    if (player.PunterFlag == 1) l.Punter[slot] = p;
    if (player.PlaceKickerFlag == 1) l.FieldGoalKicker[slot] = p;
    if (player.HolderFlag == 1) l.Holder[slot] = p;
    if (player.LongSnapperFlag == 1) l.LongSnapper[slot] = p;

    if (!InGame(state)) continue;
    // In a game a player without any usage left in his role sits out the formations built
    // around that role.
    const std::string_view position = Trim(player.OffensePosition);
    auto clearOffense = [&](std::initializer_list<int> formations) {
      for (int f : formations) l.OffensePlatoonSlot[slot][f][p] = 0;
    };
    if (position == "QB" && player.PasserUsage == 0) {
      clearOffense({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    } else if (position == "RB" && player.RunnerUsage == 0) {
      clearOffense({1, 2});
    } else if (IsOneOf(position, {"WR", "TE", "TE-WR"}) && player.ReceiverUsage == 0) {
      clearOffense({3, 4});
    }
  }
  BuildFormationLineups(slots, slot, state);
}

void BuildFormationLineups(TeamSlots& slots, int side, const LineupGameState& state) {
  CheckSide(side);
  Lineups& l = slots.lineups;
  if (!InGame(state)) {
    for (auto& players : l.PlayAnyway) players.fill(0);
  }
  ClearRoles(l, side);

  const bool restOverusedPasser = RestingRule(state);
  auto stopsAtQuarterback = [&](int p) {
    return restOverusedPasser && static_cast<size_t>(p) < state.PassingOveruse.size() &&
           state.PassingOveruse[static_cast<size_t>(p)] > 0;
  };
  PlaceFromPlan(l.OffenseLineup[side], l.OffensePlatoonSlot[side], slots, side, state, stopsAtQuarterback);
  RepairFromFirstFormation(l.OffenseLineup[side], l.OffensePlatoonSlot[side], kFormationSlots);

  PlaceFromPlan(l.DefenseLineup[side], l.DefensePlatoonSlot[side], slots, side, state,
                [](int) { return false; });
  // Only the front four are carried over on defence.
  RepairFromFirstFormation(l.DefenseLineup[side], l.DefensePlatoonSlot[side], 4);

  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (!IsFieldable(slots, side, p, state)) continue;
    const PlayerRecord& player = slots.SlotPlayers[side][p];
    if (player.PlaceKickerFlag == 1) l.FieldGoalKicker[side] = p;
    if (player.PunterFlag == 1) l.Punter[side] = p;
    if (player.PuntReturnerFlag == 1) l.PuntReturner[side] = p;
    if (player.KickReturnerNumber >= 1 && player.KickReturnerNumber <= kKickReturners) {
      l.KickReturners[side][player.KickReturnerNumber] = p;
    }
    if (player.KickoffKickerFlag == 1) l.KickoffKicker[side] = p;
    if (player.LongSnapperFlag == 1) l.LongSnapper[side] = p;
    if (player.HolderFlag == 1) l.Holder[side] = p;
  }
}

bool RestsOverusedPasser(const LineupGameState& state) {
  const auto& levels = state.PassingOveruse;
  return RestingRule(state) && std::any_of(levels.begin(), levels.end(), [](uint8_t level) { return level > 0; });
}

void EraseLineups(TeamSlots& slots, int side) {
  CheckSide(side);
  Lineups& l = slots.lineups;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    for (int f = 1; f <= kOffenseFormations; ++f) l.OffensePlatoonSlot[side][f][p] = 0;
    for (int f = 1; f <= kDefenseFormations; ++f) l.DefensePlatoonSlot[side][f][p] = 0;
    PlayerRatings& ratings = slots.SlotRatings[side][p];
    ratings.OffenseSlots.fill(0);
    ratings.DefenseSlots.fill(0);
    PlayerRecord& player = slots.SlotPlayers[side][p];
    player.PuntReturnerFlag = 0;
    player.KickReturnerNumber = 0;
    player.PlaceKickerFlag = 0;
    player.PunterFlag = 0;
    player.KickoffKickerFlag = 0;
    player.HolderFlag = 0;
    player.LongSnapperFlag = 0;
  }
  for (auto& formation : l.OffenseLineup[side]) formation.fill(0);
  for (auto& formation : l.DefenseLineup[side]) formation.fill(0);
  ClearRoles(l, side);
}

namespace {

// The bits of the wanted positions, offence and defence apart, each in a namespace of its own:
// files compiled in one batch with this one name their own wanted codes alike.
namespace offense_want {
constexpr uint16_t kQB = 1u << 0;
constexpr uint16_t kRB = 1u << 1;
constexpr uint16_t kWR = 1u << 2;
constexpr uint16_t kTE = 1u << 3;
constexpr uint16_t kT = 1u << 4;
constexpr uint16_t kG = 1u << 5;
constexpr uint16_t kC = 1u << 6;
}  // namespace offense_want
namespace defense_want {
constexpr uint16_t kDE = 1u << 0;
constexpr uint16_t kDT = 1u << 1;
constexpr uint16_t kDL = 1u << 2;
constexpr uint16_t kILB = 1u << 3;
constexpr uint16_t kOLB = 1u << 4;
constexpr uint16_t kLB = 1u << 5;
constexpr uint16_t kCB = 1u << 6;
constexpr uint16_t kS = 1u << 7;
constexpr uint16_t kDB = 1u << 8;
}  // namespace defense_want

}  // namespace

// The fit rule as bit sets, each classifier a switch on the code's length and then on its letters
// (Letters): a wanted position is one bit (0 for a code the rule does not know), a player's code
// the set of wanted positions that take it ("HB" plays a back's and a tight end's slot, "OL" any
// line slot, "LB-S" a linebacker's or a safety's; 0 for a code that fits none).
uint16_t OffenseWantedPositionBit(std::string_view wanted) {
  namespace w = offense_want;
  switch (wanted.size()) {
    case 1:
      switch (Letters<1>(wanted)) {
        case Letters<1>("T"): return w::kT;
        case Letters<1>("G"): return w::kG;
        case Letters<1>("C"): return w::kC;
        default: return 0;
      }
    case 2:
      switch (Letters<2>(wanted)) {
        case Letters<2>("QB"): return w::kQB;
        case Letters<2>("RB"): return w::kRB;
        case Letters<2>("WR"): return w::kWR;
        case Letters<2>("TE"): return w::kTE;
        default: return 0;
      }
    default:
      return 0;
  }
}

uint16_t DefenseWantedPositionBit(std::string_view wanted) {
  namespace w = defense_want;
  switch (wanted.size()) {
    case 1:
      return Letters<1>(wanted) == Letters<1>("S") ? w::kS : 0;
    case 2:
      switch (Letters<2>(wanted)) {
        case Letters<2>("DE"): return w::kDE;
        case Letters<2>("DT"): return w::kDT;
        case Letters<2>("DL"): return w::kDL;
        case Letters<2>("LB"): return w::kLB;
        case Letters<2>("CB"): return w::kCB;
        case Letters<2>("DB"): return w::kDB;
        default: return 0;
      }
    case 3:
      switch (Letters<3>(wanted)) {
        case Letters<3>("ILB"): return w::kILB;
        case Letters<3>("OLB"): return w::kOLB;
        default: return 0;
      }
    default:
      return 0;
  }
}

uint16_t OffenseWantedPositionBit(SlotCode wanted) {
  namespace w = offense_want;
  switch (wanted.Key()) {
    case SlotCode("QB").Key(): return w::kQB;
    case SlotCode("RB").Key(): return w::kRB;
    case SlotCode("WR").Key(): return w::kWR;
    case SlotCode("TE").Key(): return w::kTE;
    case SlotCode("T").Key(): return w::kT;
    case SlotCode("G").Key(): return w::kG;
    case SlotCode("C").Key(): return w::kC;
    default: return 0;
  }
}

uint16_t DefenseWantedPositionBit(SlotCode wanted) {
  namespace w = defense_want;
  switch (wanted.Key()) {
    case SlotCode("DE").Key(): return w::kDE;
    case SlotCode("DT").Key(): return w::kDT;
    case SlotCode("DL").Key(): return w::kDL;
    case SlotCode("ILB").Key(): return w::kILB;
    case SlotCode("OLB").Key(): return w::kOLB;
    case SlotCode("LB").Key(): return w::kLB;
    case SlotCode("CB").Key(): return w::kCB;
    case SlotCode("S").Key(): return w::kS;
    case SlotCode("DB").Key(): return w::kDB;
    default: return 0;
  }
}

namespace {

// The fit rule's masks of a trimmed code, at compile time where the code is a constant.
constexpr uint16_t OffenseMaskOf(std::string_view code) {
  namespace w = offense_want;
  switch (code.size()) {
    case 1:
      switch (Letters<1>(code)) {
        case Letters<1>("T"): return w::kT;
        case Letters<1>("G"): return w::kG;
        case Letters<1>("C"): return w::kC;
        default: return 0;
      }
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("QB"): return w::kQB;
        case Letters<2>("RB"): return w::kRB;
        case Letters<2>("HB"): return w::kRB | w::kTE;
        case Letters<2>("WR"): return w::kWR;
        case Letters<2>("TE"): return w::kTE;
        case Letters<2>("OL"): return w::kT | w::kG | w::kC;
        default: return 0;
      }
    case 3:
      switch (Letters<3>(code)) {
        case Letters<3>("G-T"): return w::kT | w::kG;
        case Letters<3>("C-T"): return w::kT | w::kC;
        case Letters<3>("C-G"): return w::kG | w::kC;
        default: return 0;
      }
    case 5:
      switch (Letters<5>(code)) {
        case Letters<5>("QB-RB"): return w::kQB | w::kRB;
        case Letters<5>("QB-WR"): return w::kQB | w::kWR;
        case Letters<5>("RB-WR"): return w::kRB | w::kWR;
        case Letters<5>("TE-WR"): return w::kWR | w::kTE;
        default: return 0;
      }
    default:
      return 0;
  }
}

constexpr uint16_t DefenseMaskOf(std::string_view code) {
  namespace w = defense_want;
  switch (code.size()) {
    case 1:
      return Letters<1>(code) == Letters<1>("S") ? w::kS | w::kDB : 0;
    case 2:
      switch (Letters<2>(code)) {
        case Letters<2>("DE"): return w::kDE | w::kDL;
        case Letters<2>("DL"): return w::kDE | w::kDT | w::kDL;
        case Letters<2>("DT"): return w::kDT | w::kDL;
        case Letters<2>("LB"): return w::kILB | w::kOLB | w::kLB;
        case Letters<2>("CB"): return w::kCB | w::kDB;
        case Letters<2>("DB"): return w::kCB | w::kS | w::kDB;
        default: return 0;
      }
    case 3:
      switch (Letters<3>(code)) {
        case Letters<3>("ILB"): return w::kILB | w::kLB;
        case Letters<3>("OLB"): return w::kOLB | w::kLB;
        default: return 0;
      }
    case 4:
      return Letters<4>(code) == Letters<4>("LB-S") ? w::kILB | w::kOLB | w::kLB | w::kS | w::kDB : 0;
    case 5:
      return Letters<5>(code) == Letters<5>("DE-LB") ? w::kDE | w::kOLB | w::kLB : 0;
    default:
      return 0;
  }
}

// A code of at most kCodeWidth letters padded with blanks to kCodeWidth, as
// StoredCodeMasks::StoredKey reads the padded text: the keys of the codes the files hold. Both put
// the first four bytes in the machine's own order (StoredKey reads them with one load) and the
// fifth below them.
constexpr uint64_t PaddedKey(std::string_view letters) {
  std::array<uint32_t, kCodeWidth> bytes{};
  for (size_t i = 0; i < kCodeWidth; ++i) bytes[i] = static_cast<unsigned char>(i < letters.size() ? letters[i] : ' ');
  const uint32_t head = std::endian::native == std::endian::little
                            ? bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24
                            : bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
  return uint64_t{head} << 8 | bytes[4];
}

}  // namespace

uint16_t OffensePositionFitMask(std::string_view code) {
  return OffenseMaskOf(code);
}

uint16_t DefensePositionFitMask(std::string_view code) {
  return DefenseMaskOf(code);
}

namespace {

// The tables of the known codes of the files' width (StoredCodeMasks in lineups.h): a ranked switch
// of a dozen and more cases took a chain of compares for every player at every recompute. The
// multiplier is found while compiling, the first under which no two codes share an entry; the masks
// are the rule's own answers, worked out while compiling, so the table and the rule cannot
// disagree.
template <size_t N>
consteval StoredCodeMasks MakeCodeMasks(const std::array<std::string_view, N>& codes,
                                        uint16_t (*maskOf)(std::string_view)) {
  for (uint64_t multiplier = 0x9E3779B97F4A7C15ull;; multiplier += 0x2545F4914F6CDD1Dull) {
    StoredCodeMasks table;
    table.multiplier = multiplier;
    bool apart = true;
    for (std::string_view code : codes) {
      StoredCodeMasks::Entry& entry = table.entries[StoredCodeMasks::At(PaddedKey(code), multiplier)];
      if (entry.key != StoredCodeMasks::kNoKey) {
        apart = false;
        break;
      }
      entry = {PaddedKey(code), maskOf(code)};
    }
    if (apart) return table;
  }
}

constexpr uint16_t OffenseMaskOfCode(std::string_view code) {
  return OffenseMaskOf(code);
}
constexpr uint16_t DefenseMaskOfCode(std::string_view code) {
  return DefenseMaskOf(code);
}

}  // namespace

constexpr StoredCodeMasks kOffenseStoredCodeMasks = MakeCodeMasks(
    std::array<std::string_view, 17>{"QB", "RB", "HB", "WR", "TE", "T", "G", "C", "OL", "G-T", "C-T", "C-G", "QB-RB",
                                     "QB-WR", "RB-WR", "TE-WR", ""},
    OffenseMaskOfCode);
constexpr StoredCodeMasks kDefenseStoredCodeMasks = MakeCodeMasks(
    std::array<std::string_view, 12>{"DE", "DT", "DL", "LB", "ILB", "OLB", "CB", "S", "DB", "LB-S", "DE-LB", ""},
    DefenseMaskOfCode);

uint16_t OffenseTrimmedCodeFitMask(std::string_view stored) {
  return OffensePositionFitMask(TrimmedCode(stored));
}

uint16_t DefenseTrimmedCodeFitMask(std::string_view stored) {
  return DefensePositionFitMask(TrimmedCode(stored));
}

bool OffensePositionFits(std::string_view wanted, std::string_view code) {
  const uint16_t want = OffenseWantedPositionBit(wanted);
  return want == 0 || (OffensePositionFitMask(code) & want) != 0;
}

bool DefensePositionFits(std::string_view wanted, std::string_view code) {
  return (DefensePositionFitMask(code) & DefenseWantedPositionBit(wanted)) != 0;
}

bool CheckOffensePosition(const Tables& tables, int formation, int slot, std::string_view code) {
  if (formation < 0 || formation > kOffenseFormations || slot < 1 || slot > kFormationSlots) return true;
  return OffensePositionFits(tables.OffenseSlotPositions[slot][formation], code);
}

bool CheckDefensePosition(const Tables& tables, int formation, int slot, std::string_view code) {
  if (formation < 0 || formation > kDefenseFormations || slot < 1 || slot > kFormationSlots) return false;
  return DefensePositionFits(tables.DefenseSlotPositions[slot][formation], code);
}

Lineups::Lineups() = default;
Lineups::~Lineups() = default;
Lineups::Lineups(const Lineups&) = default;
Lineups::Lineups(Lineups&&) noexcept = default;
Lineups& Lineups::operator=(const Lineups&) = default;
Lineups& Lineups::operator=(Lineups&&) noexcept = default;

}  // namespace huddle
