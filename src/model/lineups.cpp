#include "model/lineups.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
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

  // A computer-coached side in a league game rests an over-used passer from his first
  // quarterback formation on.
  const bool restOverusedPasser = InGame(state) && state.GameType == "L" && state.SideController == "C";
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

// A code of up to seven characters as one number, its characters and then its length, so that
// the classifiers below are one switch instead of a row of text compares (every code the files
// hold is shorter; the length keeps a code with leading zero bytes apart from the same code
// without them).
constexpr uint64_t Packed(std::string_view code) {
  uint64_t packed = 0;
  for (char c : code) packed = packed * 256 + static_cast<unsigned char>(c);
  return packed * 256 + code.size();
}

bool Packable(std::string_view code) {
  return !code.empty() && code.size() <= 7;
}

// The bits of the wanted positions, offence and defence apart.
enum OffenseWant : uint16_t {
  kWantQB = 1u << 0,
  kWantRB = 1u << 1,
  kWantWR = 1u << 2,
  kWantTE = 1u << 3,
  kWantT = 1u << 4,
  kWantG = 1u << 5,
  kWantC = 1u << 6,
};
enum DefenseWant : uint16_t {
  kWantDE = 1u << 0,
  kWantDT = 1u << 1,
  kWantDL = 1u << 2,
  kWantILB = 1u << 3,
  kWantOLB = 1u << 4,
  kWantLB = 1u << 5,
  kWantCB = 1u << 6,
  kWantS = 1u << 7,
  kWantDB = 1u << 8,
};

// The fit rule as bit sets: a wanted position is one bit (0 for a code the rule does not know), a
// player's code the set of wanted positions that take it ("HB" plays a back's and a tight end's
// slot, "OL" any line slot, "LB-S" a linebacker's or a safety's; 0 for a code that fits none).
uint16_t OffenseWantedPositionBit(std::string_view wanted) {
  if (!Packable(wanted)) return 0;
  switch (Packed(wanted)) {
    case Packed("QB"): return kWantQB;
    case Packed("RB"): return kWantRB;
    case Packed("WR"): return kWantWR;
    case Packed("TE"): return kWantTE;
    case Packed("T"): return kWantT;
    case Packed("G"): return kWantG;
    case Packed("C"): return kWantC;
    default: return 0;
  }
}

uint16_t OffensePositionFitMask(std::string_view code) {
  if (!Packable(code)) return 0;
  switch (Packed(code)) {
    case Packed("QB"): return kWantQB;
    case Packed("QB-RB"): return kWantQB | kWantRB;
    case Packed("QB-WR"): return kWantQB | kWantWR;
    case Packed("RB"): return kWantRB;
    case Packed("RB-WR"): return kWantRB | kWantWR;
    case Packed("HB"): return kWantRB | kWantTE;
    case Packed("WR"): return kWantWR;
    case Packed("TE-WR"): return kWantWR | kWantTE;
    case Packed("TE"): return kWantTE;
    case Packed("T"): return kWantT;
    case Packed("G-T"): return kWantT | kWantG;
    case Packed("C-T"): return kWantT | kWantC;
    case Packed("OL"): return kWantT | kWantG | kWantC;
    case Packed("G"): return kWantG;
    case Packed("C-G"): return kWantG | kWantC;
    case Packed("C"): return kWantC;
    default: return 0;
  }
}

uint16_t DefenseWantedPositionBit(std::string_view wanted) {
  if (!Packable(wanted)) return 0;
  switch (Packed(wanted)) {
    case Packed("DE"): return kWantDE;
    case Packed("DT"): return kWantDT;
    case Packed("DL"): return kWantDL;
    case Packed("ILB"): return kWantILB;
    case Packed("OLB"): return kWantOLB;
    case Packed("LB"): return kWantLB;
    case Packed("CB"): return kWantCB;
    case Packed("S"): return kWantS;
    case Packed("DB"): return kWantDB;
    default: return 0;
  }
}

uint16_t DefensePositionFitMask(std::string_view code) {
  if (!Packable(code)) return 0;
  switch (Packed(code)) {
    case Packed("DE"): return kWantDE | kWantDL;
    case Packed("DE-LB"): return kWantDE | kWantOLB | kWantLB;
    case Packed("DL"): return kWantDE | kWantDT | kWantDL;
    case Packed("DT"): return kWantDT | kWantDL;
    case Packed("ILB"): return kWantILB | kWantLB;
    case Packed("LB"): return kWantILB | kWantOLB | kWantLB;
    case Packed("LB-S"): return kWantILB | kWantOLB | kWantLB | kWantS | kWantDB;
    case Packed("OLB"): return kWantOLB | kWantLB;
    case Packed("CB"): return kWantCB | kWantDB;
    case Packed("DB"): return kWantCB | kWantS | kWantDB;
    case Packed("S"): return kWantS | kWantDB;
    default: return 0;
  }
}

}  // namespace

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
