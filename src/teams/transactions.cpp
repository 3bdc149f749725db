/*
 * Carries out releases, erasures, draft preparation and trades on the teams held in the session's
 * slots, asking and refusing through the session's messages. Each routine makes its checks first,
 * then changes the slot in memory, and only some of them write a file. A place's team byte drives
 * nearly everything: the team's own number for a player, 0 for an empty place and kFreeAgentTeam
 * for one who has left. Records are taken from a slot only after the byte and lineup marks are
 * updated, so the copy that goes to the free agents or the new team is already correct.
 */
#include "teams/transactions.h"

#include <vector>

#include "common/fixed_text.h"
#include "league/agents.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "model/roster_file.h"
#include "teams/roster_rules.h"

namespace huddle {

namespace {

// A trade always uses these two slots: the player leaves the team in slot 1, and the other team is
// loaded into slot 2.
constexpr int kGivingSlot = 1;
constexpr int kReceivingSlot = 2;

int TeamOf(const Session& session, int slot) {
  return session.game.GameTeams[static_cast<size_t>(slot)];
}

std::string ShortName(const TeamSlots& slots, int slot, int player) {
  return Cp1252ToUtf8(
      RTrim(slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(player)].ShortName));
}

// Also guards the array accesses that follow, since 0 stands for no choice and valid places run
// from 1 to kRosterPlayers.
bool Chosen(int player) {
  return player >= 1 && player <= kRosterPlayers;
}

void Load(Session& session, int slot, int team) {
  // The slot's team number is set along with the load, so that TeamOf names the team now in the
  // slot. Save does not touch it.
  session.game.GameTeams[static_cast<size_t>(slot)] = team;
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = slot;
  LoadTeam(session, transfer);
}

void Save(Session& session, int slot, int team) {
  TeamTransfer transfer;
  transfer.CurrentTeam = team;
  transfer.TeamSlot = slot;
  SaveTeam(session, transfer);
}

// Out of every place of every formation: the planned tables, the lineups on the field and the
// formation bytes of his ratings.
void LeaveFormations(TeamSlots& slots, int slot, int player) {
  // The tables are laid out in two ways. The platoon tables have an entry for each player, so his
  // own entry is zeroed; the lineups have an entry for each place holding a player number, so they
  // are searched for his. Player 12, for example, clears formation[12] in the first and every
  // place equal to 12 in the second.
  Lineups& l = slots.lineups;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  for (auto& formation : l.OffensePlatoonSlot[s]) formation[p] = 0;
  for (auto& formation : l.DefensePlatoonSlot[s]) formation[p] = 0;
  for (auto& formation : l.OffenseLineup[s])
    for (auto& place : formation)
      if (place == player) place = 0;
  for (auto& formation : l.DefenseLineup[s])
    for (auto& place : formation)
      if (place == player) place = 0;
  PlayerRatings& ratings = slots.SlotRatings[s][p];
  ratings.OffenseSlots.fill(0);
  ratings.DefenseSlots.fill(0);
}

// Holder and long snapper marks are not included, because a release keeps them; a trade clears
// those two itself.
void ClearReturnAndKickMarks(PlayerRecord& record) {
  record.KickReturnerNumber = 0;
  record.PuntReturnerFlag = 0;
  record.PunterFlag = 0;
  record.PlaceKickerFlag = 0;
  record.KickoffKickerFlag = 0;
}

// A traded player leaves his team's special-team roles too, and its depth charts.
void LeaveRolesAndDepth(TeamSlots& slots, int slot, int player) {
  Lineups& l = slots.lineups;
  const auto s = static_cast<size_t>(slot);
  PlayerRecord& record = slots.SlotPlayers[s][static_cast<size_t>(player)];
  // The number in his record is used as an index, so its range is checked first. This must run
  // before ClearReturnAndKickMarks sets that number to 0. The search after it also empties any
  // returner place that holds him without his record saying so.
  if (record.KickReturnerNumber >= 1 && record.KickReturnerNumber <= kKickReturners)
    l.KickReturners[s][record.KickReturnerNumber] = 0;
  for (auto& returner : l.KickReturners[s])
    if (returner == player) returner = 0;
  // Each of these roles holds a single player number, so one loop over their addresses handles
  // them all. A role held by somebody else is left alone.
  for (int32_t* role : {&l.PuntReturner[s], &l.FieldGoalKicker[s], &l.Punter[s], &l.KickoffKicker[s],
                        &l.Holder[s], &l.LongSnapper[s]})
    if (*role == player) *role = 0;
  ClearReturnAndKickMarks(record);
  record.HolderFlag = 0;
  record.LongSnapperFlag = 0;
  // The depth values are zeroed before the trade copies his records, so he arrives at the new team
  // without a depth chart position.
  DepthChartRecord& depth = slots.SlotDepthCharts[s][static_cast<size_t>(player)];
  depth.QuarterbackDepth = depth.RunningBackDepth = depth.BlockingBackDepth = depth.WideReceiverDepth =
      depth.TightEndDepth = 0;
}

// Each record as a file stores it: packed and read back, so exactly the stored bytes move.
template <class R>
R Stored(const R& record) {
  return UnpackRecord<R>(PackRecord(record));
}

PlayerRecords StoredForm(const PlayerRecords& r) {
  // The values fill PlayerRecords by position, so their order must follow the order of its
  // members.
  return {Stored(r.Player),         Stored(r.RealStats), Stored(r.SeasonStats), Stored(r.PassAnalysis),
          Stored(r.RunRecAnalysis), Stored(r.Ratings),   Stored(r.DepthChart)};
}

}  // namespace

int TeamPlayerCount(const TeamSlots& slots, int slot, int team) {
  int count = 0;
  for (int p = 1; p <= kRosterPlayers; ++p)
    if (slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)].Team == team) ++count;
  return count;
}

bool TeamIsFull(Session& session, int slot) {
  // Only the team's own players count. With 70 of them and 5 departed entries the count is 70, so
  // the team is not full although no place is empty.
  if (TeamPlayerCount(session.slots, slot, TeamOf(session, slot)) < kRosterPlayers) return false;
  session.messages->Show("This team is full!", "75 players!");
  return true;
}

void ReleaseFromTeam(TeamSlots& slots, int slot, int player) {
  PlayerRecord& record = slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(player)];
  // The place is not emptied: the player's records stay in it under the free agent byte, and the
  // callers below copy them from there.
  record.Team = kFreeAgentTeam;
  LeaveFormations(slots, slot, player);
  ClearReturnAndKickMarks(record);
}

bool ReleasePlayerAsked(Session& session, int slot, int player) {
  if (!Chosen(player)) {
    session.messages->Show("You must highlight a player to release.", "Release Player");
    return false;
  }
  // The name is fetched only after the Chosen check, which makes the index valid.
  const std::string name = ShortName(session.slots, slot, player);
  if (!session.messages->AskYesNo("Are you sure you want to release " + name, "Release " + name, false,
                                  MessageIcon::Critical))
    return false;
  ReleaseFromTeam(session.slots, slot, player);
  // Taken after ReleaseFromTeam, so the records added to the free agents carry the free agent byte
  // and cleared formation marks. The slot itself is not saved here.
  const PlayerRecords released = TakeFromSlot(session.slots, slot, static_cast<size_t>(player));
  AppendAgents(session.setup, session.league, {&released, 1});
  return true;
}

bool ReleaseAllAsked(Session& session, int slot) {
  if (RefusedInGameMode(session)) return false;
  Messages& messages = *session.messages;
  constexpr const char* kTitle = "Release All Players?";
  // The second question appears only after a yes to the first, and a no to either leaves
  // everything as it was.
  if (!messages.AskYesNo("Release ALL players to become free agents?", kTitle, false,
                         MessageIcon::Critical) ||
      !messages.AskYesNo("Please confirm releasing all players!", kTitle, false, MessageIcon::Critical))
    return false;
  const int team = TeamOf(session, slot);
  std::vector<PlayerRecords> released;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    // Empty places and players who left earlier are skipped; without this, a departed player would
    // be added to the free agents again.
    if (session.slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)].Team != team) continue;
    ReleaseFromTeam(session.slots, slot, p);
    released.push_back(TakeFromSlot(session.slots, slot, static_cast<size_t>(p)));
  }
  // The free agents are written before the team, in one call for the whole roster. If that call
  // throws, the team has not yet been saved without its players.
  if (!released.empty()) AppendAgents(session.setup, session.league, released);
  Save(session, slot, team);
  Load(session, slot, team);
  ForgetAgents(session.league);
  return true;
}

bool ErasePlayerAsked(Session& session, int slot, int player) {
  Messages& messages = *session.messages;
  if (!Chosen(player)) {
    messages.Show("You must highlight a player to erase.", "Erase Player");
    return false;
  }
  TeamSlots& slots = session.slots;
  const auto s = static_cast<size_t>(slot);
  const auto p = static_cast<size_t>(player);
  const std::string name = ShortName(slots, slot, player);
  // A single league game is enough to refuse, since erasing would wipe the season line that
  // records it.
  if (slots.SlotStats[kSeasonStats][s][p].Games != 0) {
    messages.Show(name + " has already played games and may not be deleted!", name + " may not be deleted!");
    return false;
  }
  if (!messages.AskYesNo("Are you sure you want to erase " + name, "Erase Player", false,
                         MessageIcon::Critical))
    return false;
  PlayerRecord& record = slots.SlotPlayers[s][p];
  // With byte 0 the place counts as an opening again and is the first kind of place a trade looks
  // for. The change is made in memory only.
  record.Team = 0;
  record.ShortName = FixedText("", 10);
  record.FullName = FixedText("", 20);
  record.OffensePosition = FixedText("", 5);
  record.DefensePosition = FixedText("", 5);
  record.SpecialPosition = FixedText("", 5);
  slots.SlotStats[kRealStats][s][p] = StatLine{};
  slots.SlotStats[kSeasonStats][s][p] = StatLine{};
  slots.SlotDepthCharts[s][p] = DepthChartRecord{};
  slots.SlotPassAnalysis[s][p] = PassAnalysisLine{};
  slots.SlotRunRecAnalysis[s][p] = RunRecAnalysisLine{};
  return true;
}

bool PrepareRosterDraft(Session& session, int slot) {
  if (TeamIsFull(session, slot)) return false;
  TeamRecord& team = session.slots.SlotTeams[static_cast<size_t>(slot)];
  // Answering no does not stop the draft; the team just keeps its kind.
  if (RTrim(team.TeamKind) != "D" &&
      session.messages->AskYesNo(
          "WARNING! This is not a 'Draft' team ... would you like to make it a draft team?",
          "Not a draft team!", false, MessageIcon::Critical))
    team.TeamKind = "D";
  const std::string mode(RTrim(session.game.ScreenMode));
  if (mode == "GAME" || mode == "GAMELINEUP") {
    session.messages->Show("You can't draft during a game!", "Invalid Choice!");
    return false;
  }
  // The team is saved now because FinishRosterDraft loads it again into the same slot, which would
  // lose changes held only in memory.
  Save(session, slot, TeamOf(session, slot));
  return true;
}

void FinishRosterDraft(Session& session, int slot, int team) {
  Load(session, slot, team);
}

std::string NoOpeningsMessage(const TeamSlots& slots, int slot, int team) {
  int departed = 0;
  int openings = 0;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const uint8_t byte = slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(p)].Team;
    // A departed player's place is counted apart and is not an opening; any other byte that isn't
    // the team's, 0 included, is one.
    if (byte == kFreeAgentTeam)
      ++departed;
    else if (byte != team)
      ++openings;
  }
  // With no openings the two counts add up to the whole roster: 5 departed entries among 75 places
  // give "70 players + 5 traded free agents with stats."
  if (openings != 0) return {};
  return Cp1252ToUtf8(RTrim(slots.SlotTeams[static_cast<size_t>(slot)].City)) +
         " has no roster openings! - " + std::to_string(kRosterPlayers - departed) + " players + " +
         std::to_string(departed) + " traded free agents with stats.";
}

bool TradePlayer(Session& session, int player, int target) {
  Messages& messages = *session.messages;
  League& league = session.league;
  // The range test comes first, so CityNames is read only with a valid location.
  if (target < 1 || target > kTeamLocations || RTrim(league.CityNames[static_cast<size_t>(target)]).empty()) {
    messages.Show("There is not a team here!", "Trade Player");
    return false;
  }
  const int giver = TeamOf(session, kGivingSlot);
  if (target == giver) {
    messages.Show("This player is already on this team!", "Trade Player");
    return false;
  }
  // Ends without a message when no player is chosen. It must stay ahead of ShortName, which uses
  // the number as an index.
  if (!Chosen(player)) return false;
  TeamSlots& slots = session.slots;
  const std::string name = ShortName(slots, kGivingSlot, player);
  const std::string question =
      "Trade " + name + " to " + Cp1252ToUtf8(RTrim(league.CityNames[static_cast<size_t>(target)])) + "?";
  if (!messages.AskYesNo(question, question)) return false;

  // The receiving team has to be in slot 2 before its openings can be counted. From here on slot 2
  // holds that team, even if the trade is then refused.
  Load(session, kReceivingSlot, target);
  const std::string full = NoOpeningsMessage(slots, kReceivingSlot, target);
  if (!full.empty()) {
    messages.Show(full, full);
    return false;
  }
  const std::string reset = "Reset " + name + " stats with his new team?";
  const bool resetStats = messages.AskYesNo(reset, reset);

  // The giving team is changed only after the last question, so a refusal or a no above leaves its
  // roster untouched.
  LeaveFormations(slots, kGivingSlot, player);
  LeaveRolesAndDepth(slots, kGivingSlot, player);
  Load(session, kReceivingSlot, target);

  // The first empty place, else the first place of a departed player.
  const auto receiving = static_cast<size_t>(kReceivingSlot);
  // The first pass wants byte 0 and the second takes any byte but the target's. If places 1 to 3
  // hold the target's byte, kFreeAgentTeam and 0, the first pass picks place 3. NoOpeningsMessage
  // has already made sure of an opening, so a place is found and entry does not stay 0.
  int entry = 0;
  for (int p = 1; p <= kRosterPlayers && entry == 0; ++p)
    if (slots.SlotPlayers[receiving][static_cast<size_t>(p)].Team == 0) entry = p;
  for (int p = 1; p <= kRosterPlayers && entry == 0; ++p)
    if (slots.SlotPlayers[receiving][static_cast<size_t>(p)].Team != target) entry = p;

  const auto giving = static_cast<size_t>(kGivingSlot);
  const auto from = static_cast<size_t>(player);
  // The byte is set to the new team just before the copy so that the copied record belongs there.
  // The giving place gets its final byte at the end.
  slots.SlotPlayers[giving][from].Team = static_cast<uint8_t>(target);
  const auto to = static_cast<size_t>(entry);
  PutInSlot(slots, kReceivingSlot, to, StoredForm(TakeFromSlot(slots, kGivingSlot, from)));
  // The place takes none of its former holder's lineup places.
  for (auto& formation : slots.lineups.OffensePlatoonSlot[receiving]) formation[to] = 0;
  for (auto& formation : slots.lineups.DefensePlatoonSlot[receiving]) formation[to] = 0;
  if (resetStats) {
    // He starts his season anew with the receiving team; his old place keeps what he did.
    slots.SlotStats[kSeasonStats][receiving][to] = StatLine{};
    slots.SlotPassAnalysis[receiving][to] = PassAnalysisLine{};
    slots.SlotRunRecAnalysis[receiving][to] = RunRecAnalysisLine{};
  }
  // Saved after the stat reset and the lineup clean-up, so that the team's file includes both.
  Save(session, kReceivingSlot, target);

  // A player who played keeps his line with the giving team as a departed entry.
  slots.SlotPlayers[giving][from].Team =
      slots.SlotStats[kSeasonStats][giving][from].Games == 0 ? 0 : kFreeAgentTeam;
  // The giving team has changed in slot 1 only, so the caller must still save it. A player with 3
  // games leaves a departed entry behind, while one with 0 games leaves an empty place.
  return true;
}

}  // namespace huddle
