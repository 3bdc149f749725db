/*
 * Changes who plays where for one team slot: one substitution, an automatic fill, an erase, or the
 * choice of a basic formation in a game plan. A substitution passes checks of side, selection,
 * health and position, in that order, and then edits the formation plans or the special role
 * marks. The lineups are rebuilt from the slot afterwards, so the edit has to come first. Roster
 * arrays are indexed from 1, and 0 in a plan or returner entry means nobody or no place.
 */
#include "teams/lineup_changes.h"

#include <stdexcept>

#include "coach/autofill.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "model/lineups.h"
#include "teams/lineup_texts.h"

namespace huddle {
namespace {

// In a network game each computer changes only the side it coaches.
bool OtherComputersSide(const Game& game, int slot) {
  // Client and host keep their side in separate fields, so each flag is tested with its own. With
  // neither flag "Y" both halves are false and either slot may be changed.
  return (game.NetClient == "Y" && game.NetClientSide != slot) ||
         (game.NetHost == "Y" && game.NetHostSide != slot);
}

std::string Utf8(std::string_view bytes) {
  return Cp1252ToUtf8(bytes);
}

// The player takes `place` of one formation: whoever held it leaves the formation, and so does
// his own earlier place in it.
void TakePlace(PlayerFormationSlots& plan, int player, int place) {
  // The plan is indexed by player and holds his place. If player 12 holds place 3 and player 40
  // moves there from place 7, entry 12 becomes 0 and entry 40 changes from 7 to 3. Place 7 is then
  // left without a holder.
  for (int q = 1; q <= kRosterPlayers; ++q)
    if (plan[static_cast<size_t>(q)] == place) plan[static_cast<size_t>(q)] = 0;
  plan[static_cast<size_t>(player)] = static_cast<uint8_t>(place);
}

// The role's mark moves to the player: nobody else of the slot keeps it, so the rebuild cannot
// hand the role back to an earlier holder.
void MoveMark(TeamSlots& slots, int slot, int player, uint8_t PlayerRecord::*mark) {
  auto& players = slots.SlotPlayers[static_cast<size_t>(slot)];
  for (int q = 1; q <= kRosterPlayers; ++q) players[static_cast<size_t>(q)].*mark = 0;
  players[static_cast<size_t>(player)].*mark = 1;
}

// Kick returners are stored twice, as a player per place and as a number in the player's record,
// and both must agree. With 20, 31 and 44 in places 1 to 3, moving 31 to place 1 clears his old
// place and 20's number, which leaves 31, 0, 44.
void TakeReturnerPlace(TeamSlots& slots, int slot, int player, int place) {
  const auto s = static_cast<size_t>(slot);
  auto& returners = slots.lineups.KickReturners[s];
  auto& players = slots.SlotPlayers[s];
  for (int r = 1; r <= kKickReturners; ++r)
    if (returners[static_cast<size_t>(r)] == player) returners[static_cast<size_t>(r)] = 0;
  players[static_cast<size_t>(player)].KickReturnerNumber = 0;
  for (int q = 1; q <= kRosterPlayers; ++q)
    if (players[static_cast<size_t>(q)].KickReturnerNumber == place)
      players[static_cast<size_t>(q)].KickReturnerNumber = 0;
  players[static_cast<size_t>(player)].KickReturnerNumber = static_cast<uint8_t>(place);
  returners[static_cast<size_t>(place)] = player;
}

// The record mark and the lineup role of the single-player roles, by line of the special list.
struct RoleFields {
  uint8_t PlayerRecord::*mark;
  PerSide<int32_t> Lineups::*role;
};
// Indexed directly by the line of the special list, so the order of rows matters. Rows with null
// pointers must not reach MoveMark; TakeRole sends the returner lines elsewhere first.
constexpr std::array<RoleFields, kSpecialRoles + 1> kRoles = {{
    {nullptr, nullptr},
    {&PlayerRecord::PlaceKickerFlag, &Lineups::FieldGoalKicker},
    {&PlayerRecord::KickoffKickerFlag, &Lineups::KickoffKicker},
    {&PlayerRecord::PunterFlag, &Lineups::Punter},
    {&PlayerRecord::PuntReturnerFlag, &Lineups::PuntReturner},
    {nullptr, nullptr},  // the kick returners have their places
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&PlayerRecord::LongSnapperFlag, &Lineups::LongSnapper},
    {&PlayerRecord::HolderFlag, &Lineups::Holder},
}};

void TakeRole(TeamSlots& slots, int slot, int player, int line) {
  const int firstReturner = static_cast<int>(SpecialRole::KickReturner1);
  if (line >= firstReturner && line < firstReturner + kKickReturners) {
    TakeReturnerPlace(slots, slot, player, line - firstReturner + 1);
    return;
  }
  const RoleFields& fields = kRoles.at(static_cast<size_t>(line));
  MoveMark(slots, slot, player, fields.mark);
  (slots.lineups.*fields.role)[static_cast<size_t>(slot)] = player;
}

}  // namespace

// The stored position code is trimmed on the right before the comparison. "K-P" passes for both
// kicking roles and for punter, "RET" for punt and kick returns, while snapper and holder need a
// nonzero skill instead of a code. A line outside the listed roles counts as fitting.
bool SpecialRoleFits(int line, const PlayerRecord& player) {
  const std::string_view special = RTrim(player.SpecialPosition);
  switch (static_cast<SpecialRole>(line)) {
    case SpecialRole::FieldGoalKicker:
    case SpecialRole::KickoffKicker:
      return IsOneOf(special, {"ALL", "K", "K-P"});
    case SpecialRole::Punter:
      return IsOneOf(special, {"ALL", "P", "K-P"});
    case SpecialRole::PuntReturner:
      return IsOneOf(special, {"ALL", "RET", "PR"});
    case SpecialRole::KickReturner1:
    case SpecialRole::KickReturner2:
    case SpecialRole::KickReturner3:
      return IsOneOf(special, {"ALL", "KR", "RET"});
    case SpecialRole::LongSnapper:
      return player.LongSnapperSkill != 0;
    case SpecialRole::Holder:
      return player.HolderSkill != 0;
  }
  return true;
}

bool SubstituteInLineup(Session& session, const SubstitutionRequest& r) {
  Game& game = session.game;
  Messages& messages = *session.messages;
  TeamSlots& slots = session.slots;
  // A bad slot or line throws before anything is changed, whereas a missing platoon or player
  // selection further down is answered with a message.
  if (r.slot < 1 || r.slot > kTeamSlots) throw std::invalid_argument("substitution: slot must be 1 or 2");
  const int lastLine = r.unit == kSpecialUnit ? kSpecialRoles : kFormationSlots;
  if (r.line < 1 || r.line > lastLine) throw std::out_of_range("substitution: no such line");
  const auto s = static_cast<size_t>(r.slot);

  // Set ahead of the refusals below, so play input is enabled even when the substitution is turned
  // down.
  game.PlayInputEnabled = "Y";
  if (OtherComputersSide(game, r.slot)) {
    messages.Beep();
    return false;
  }
  if (game.HurryUpLock == "Y") return false;
  if ((r.unit == kOffenseUnit && (r.platoon < 1 || r.platoon > kOffenseFormations)) ||
      (r.unit == kDefenseUnit && (r.platoon < 1 || r.platoon > kDefenseFormations))) {
    messages.Show("You must highlight a specific platoon!");
    return false;
  }
  if (r.player < 1 || r.player > kRosterPlayers) {
    messages.Show("You must highlight a player to enter in the current lineup.", "Lineup Changes");
    return false;
  }
  const auto p = static_cast<size_t>(r.player);
  const PlayerRecord& player = slots.SlotPlayers[s][p];
  int32_t& playAnyway = slots.lineups.PlayAnyway[s][p];
  const uint8_t sidelined = slots.lineups.Sidelined[s][p];
  const std::string last = Utf8(slots.SlotLastNames[s][p]);

  // A yes is stored in the lineups, not just for this call. It also skips the second health
  // question, and it remains if the player is later declined as out of position.
  auto consent = [&](const std::string& question) {
    if (!messages.AskYesNo(question, question)) return false;
    playAnyway = 1;
    return true;
  };
  if (playAnyway == 0 && player.Injury != 0 &&
      !consent(last + " is injured for the game and should not play. Play him anyway?"))
    return false;
  if (playAnyway == 0 && sidelined == 1 &&
      !consent(last + " is shaken up and isn't ready to play. Play him anyway?"))
    return false;
  // An injury or a sidelined value of 1 without consent has already returned above, so the first
  // test catches other nonzero sidelined values, for which no question is asked. Inactive 99
  // refuses the player even with consent.
  const bool unavailable = playAnyway == 0 && (player.Injury != 0 || sidelined != 0);
  if (unavailable || player.Inactive == 99) {
    messages.Show(last + " is not available.", "Illegal Substitution");
    return false;
  }

  const std::string shortName = Utf8(RTrim(player.ShortName));
  if (game.GameInProgress == "Y") {
    // A player hurt in this game (sidelined) may come back; an injury he brought into it may not.
    const int hurt = sidelined == 1 ? 0 : player.Injury + sidelined;
    // Consent does not override this during a game. Injury 3 with sidelined 0 gives 3 and is
    // refused; injury 3 with sidelined 1 gives 0 and passes.
    if (hurt >= 1) {
      messages.Show(shortName + " is injured!", "Invalid Substitution!");
      return false;
    }
  }

  bool fits = true;
  if (r.unit == kOffenseUnit)
    fits = CheckOffensePosition(session.tables, r.platoon, r.line, Trim(player.OffensePosition));
  else if (r.unit == kDefenseUnit)
    fits = CheckDefensePosition(session.tables, r.platoon, r.line, Trim(player.DefensePosition));
  else
    fits = SpecialRoleFits(r.line, player);
  if (!fits && !messages.AskYesNo("Use " + shortName + " out of position?", "Player Out Of Position!"))
    return false;

  Lineups& l = slots.lineups;
  if (r.unit == kOffenseUnit) {
    // The quarterback of the first formation leads every formation but the last.
    if (r.platoon == 1 && r.line == kQuarterbackSlot) {
      // Choosing him in another formation's quarterback slot changes that formation alone.
      for (int f = 1; f <= kOffenseFormations - 1; ++f)
        TakePlace(l.OffensePlatoonSlot[s][static_cast<size_t>(f)], r.player, kQuarterbackSlot);
    } else {
      TakePlace(l.OffensePlatoonSlot[s][static_cast<size_t>(r.platoon)], r.player, r.line);
    }
  } else if (r.unit == kDefenseUnit) {
    TakePlace(l.DefensePlatoonSlot[s][static_cast<size_t>(r.platoon)], r.player, r.line);
  } else {
    TakeRole(slots, r.slot, r.player, r.line);
  }
  BuildFormationLineups(slots, r.slot, SessionLineupState(session, r.slot));
  return true;
}

bool AutofillFromRoster(Session& session, int slot) {
  session.game.PlayInputEnabled = "Y";
  // Refuses without the beep that a substitution gives.
  if (OtherComputersSide(session.game, slot)) return false;
  AutofillLineups(SessionAutofill(session), slot);
  return true;
}

bool EraseFromRoster(Session& session, int slot) {
  session.game.PlayInputEnabled = "Y";
  if (OtherComputersSide(session.game, slot)) return false;
  EraseLineups(session.slots, slot);
  return true;
}

namespace {

// Replaces cells that still hold formation 1 and leaves other choices alone. With formation 4,
// cells 1, 3, 1 become 4, 3, 4; a later call with 2 finds no 1 and leaves them so.
template <size_t N>
void ReplaceFirstFormation(std::array<uint8_t, N>& cells, int formation) {
  for (uint8_t& cell : cells)
    if (cell == 1) cell = static_cast<uint8_t>(formation);
}

}  // namespace

// The range check comes first, so a rejected formation leaves the plan untouched.
void SetPreferredBasicOffense(GamePlan& plan, int formation) {
  if (formation < 1 || formation > kOffenseFormations) throw std::out_of_range("preferred basic offence");
  plan.BaseOffenseFormation = static_cast<uint8_t>(formation);
  ReplaceFirstFormation(plan.OffenseFormationPlan, formation);
}

void SetPreferredBasicDefense(GamePlan& plan, int formation) {
  if (formation < 1 || formation > kDefenseFormations) throw std::out_of_range("preferred basic defence");
  plan.BaseDefenseFormation = static_cast<uint8_t>(formation);
  ReplaceFirstFormation(plan.DefenseFormationPlan, formation);
}

}  // namespace huddle
