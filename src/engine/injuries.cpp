/*
 * Takes players off the field and brings them back. ReplaceInjuredPlayer is the shared step: it
 * acts on the side and player left in g.TeamSlot and g.PlayerCursor, empties their slots and then
 * calls the refill; CheckFight goes through it once per ejection. ReturnShakenPlayers works the
 * other way, writing saved formation slots back into the lineups. PostGameInjury leaves the
 * lineups alone: it draws a candidate, sizes the absence from games missed and has
 * ChooseInjuryKind pick the kind. The routines pass their data through fields of Game, so those
 * must be set before a call.
 */
#include "engine/injuries.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "coach/autofill.h"
#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/engine_tallies.h"
#include "league/rules_record.h"
#include "league/vocabulary.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

std::string LastName(const TeamSlots& slots, int side, int player) {
  return std::string(RTrim(slots.SlotLastNames[side][player]));
}

std::string TeamTag(const TeamSlots& slots, int side) {
  return std::string(RTrim(slots.SlotTeams[side].Abbreviation));
}

// Empties every slot the player holds on the field and in the inverse map of one set of
// formations.
template <class LineupTable, class PlanTable>
void TakeOutOfFormations(LineupTable& lineup, PlanTable& plan, int player) {
  // The lineup is scanned slot by slot rather than looked up through plan, so a player standing in
  // two slots of one formation leaves both. Formations count from 1.
  for (size_t f = 1; f < lineup.size(); ++f) {
    for (int s = 1; s <= kFormationSlots; ++s) {
      if (lineup[f][s] == player) lineup[f][s] = 0;
    }
    plan[f][player] = 0;
  }
}

// The highest empty slot 1..11 of a formation's lineup; 0 when it is full.
int HighestEmptySlot(const FormationSlots& formation) {
  for (int s = kFormationSlots; s >= 1; --s) {
    if (formation[s] == 0) return s;
  }
  return 0;
}

// Puts the returning player back into the slots he held in one set of formations: whoever stands
// there now leaves that formation. A slot of 0 is nothing to take back.
template <class LineupTable, class PlanTable, class SavedTable>
void RestoreSlots(LineupTable& lineup, PlanTable& plan, SavedTable& saved, int player) {
  for (size_t f = 1; f < lineup.size(); ++f) {
    const int s = saved[f][player];
    // A saved 0 means he held no slot here. Anything else outside the slot range would index past
    // the formation, so it is wiped too and the lineup stays as it is.
    if (s < 1 || s > kFormationSlots) {
      saved[f][player] = 0;
      continue;
    }
    const int current = lineup[f][s];
    // The lineup maps slot to player and plan maps player to slot, so the man pushed out must lose
    // his entry. This has to come before the writes below: if the returning player already stands
    // here, clearing afterwards would erase the slot just given to him.
    if (current != 0) plan[f][current] = 0;
    lineup[f][s] = static_cast<uint8_t>(player);
    plan[f][player] = static_cast<uint8_t>(s);
    saved[f][player] = 0;
  }
}

// The first player from `from` on (up to the roster's last) who is sidelined, 0 when there is none.
// This runs after most plays and seldom finds anybody: the bytes are searched at once instead of
// one player at a time. The marks are read as they are when the search passes them, so a player
// sidelined or brought back during the walk is seen as the one-by-one walk saw him.
int NextSidelined(const PlayerValues<uint8_t>& sidelined, int from) {
  // The caller resumes one past the last hit, so a hit on the final roster player leads here with
  // nothing left to search.
  if (from > kRosterPlayers) return 0;
  const uint8_t* first = sidelined.data() + from;
  // Matches the byte value 1 exactly, so a mark must be 1 to be found. The result is an index into
  // the whole table again: from 10 with a hit three bytes on gives 13.
  const void* found = std::memchr(first, 1, static_cast<size_t>(kRosterPlayers + 1 - from));
  return found == nullptr ? 0 : from + static_cast<int>(static_cast<const uint8_t*>(found) - first);
}

// Fits a length into the byte fields of the records: 300 becomes 255 and -1 becomes 0, where a
// bare cast would wrap them to 44 and 255.
uint8_t ToByte(int32_t v) {
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

bool SpecialistHurt(const TeamSlots& slots, const Game& g, int side,
                    std::initializer_list<std::string_view> codes) {
  if (side < 1 || side > 2) return false;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& r = slots.SlotPlayers[side][p];
    if (r.Team != g.GameTeams[side] || r.Injury == 0) continue;
    const std::string_view code = Trim(r.SpecialPosition);
    // Codes are compared whole after trimming, so "K" does not cover "K-P" and a caller must list
    // both.
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return true;
  }
  return false;
}

// The order matters: the player is removed first, then the hole is noted, then the refill closes
// it, and only then can the replacement's name be read.
void ReplaceInjuredPlayer(Game& g, TeamSlots& slots, GameHooks& hooks, const LineupRefill& refill) {
  const int side = g.TeamSlot;
  const int player = g.PlayerCursor;
  if (player < 1 || player > kRosterPlayers || side < 1 || side > 2) return;

  // Written even when the length is 0, so a shaken or tired player ends up with no injury in his
  // record; the stat lines below are left alone in that case.
  slots.SlotPlayers[side][player].Injury = ToByte(g.InjuryGames);
  if (g.InjuryGames > 0) {
    slots.SlotStats[kGameStats][side][player].GameInjury = ToByte(g.InjuryGames);
    // InjuryGames counts the current game, which the season line leaves out. A length of 3 puts 3
    // in the game line and 2 in the season line; an ejection puts 1 and 0.
    slots.SlotStats[kSeasonStats][side][player].GameInjury = ToByte(g.InjuryGames - 1);
  }

  Lineups& l = slots.lineups;
  TakeOutOfFormations(l.OffenseLineup[side], l.OffensePlatoonSlot[side], player);
  TakeOutOfFormations(l.DefenseLineup[side], l.DefensePlatoonSlot[side], player);

  // A resting player keeps his kicking and return roles. For anyone else the role drops to 0,
  // which marks it as open for the refill.
  if (g.FatigueCheck != 1) {
    for (int32_t* role : {&l.FieldGoalKicker[side], &l.KickoffKicker[side], &l.Punter[side],
                          &l.PuntReturner[side], &l.KickReturners[side][1], &l.KickReturners[side][2],
                          &l.KickReturners[side][3], &l.Holder[side], &l.LongSnapper[side]}) {
      if (*role == player) *role = 0;
    }
  }

  // The slot the replacement fills in the formation now on the field, when this player left one.
  const FormationSlots* onField = nullptr;
  // The formation is chosen by InjurySide, while the removal above used TeamSlot, so callers must
  // set both to the same side, as CheckFight does.
  if (g.InjurySide == g.OffenseSide) {
    onField = &l.OffenseLineup[g.OffenseSide][std::clamp(g.OffenseFormation, 1, kOffenseFormations)];
  } else if (g.InjurySide == g.DefenseSide) {
    onField = &l.DefenseLineup[g.DefenseSide][std::clamp(g.DefenseFormation, 1, kDefenseFormations)];
  }
  // Must be read before the refill, which closes the holes. With slots 4 and 9 empty this gives 9.
  const int emptied = onField ? HighestEmptySlot(*onField) : 0;
  if (emptied != 0) g.ReplacedSlot = emptied;

  if (refill) refill(side);

  // Only a replacement for a slot this player left is named: an older ReplacedSlot would name
  // whoever stands in a slot he never held.
  if (g.SpecialTeamsInjury != 1 && emptied != 0) {
    // onField points into the live lineup, so this now reads whoever the refill placed there. It
    // is still 0 when the slot stayed empty.
    const int replacement = (*onField)[emptied];
    if (replacement != 0 && g.QuickPlayMode != "Y") {
      hooks.ExtendInjuryLabel(" Replaced by " +
                              std::string(Trim(slots.SlotLastNames[g.InjurySide][replacement])) + ".");
    }
  }

  if (g.NetHost == "Y") hooks.SendLineup(side);
}

// Draws the number of ejections, then for each one a side, a slot and the man standing there, and
// hands him to ReplaceInjuredPlayer.
void CheckFight(Game& g, TeamSlots& slots, Dice& dice, GameHooks& hooks, const LineupRefill& refill) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  if (g.PbpLineCount > 15) return;

  AddBlankNarrationLine(g);
  const int32_t opening = roll(10);
  AddNarrationLine(g, opening == 1   ? "fists are flying"
                      : opening == 2 ? "some pushing and shoving"
                                     : "there is a fight on the field");

  int32_t ejections = 0;
  // Out of 100, a 1 is a brawl of up to five ejections (rarely up to ten), 2 to 50 gives one, 51
  // to 70 gives two, and the remaining 30 give none.
  const int32_t r = roll(100);
  if (r == 1) {
    ejections = roll(5);
    if (roll(100) == 1) ejections = roll(10);
  } else if (r <= 50) {
    ejections = 1;
  } else if (r <= 70) {
    ejections = 2;
  }
  if (ejections > 2) AddNarrationLine(g, "nasty one!");
  g.InjuryGames = 1;
  if (ejections == 0) {
    AddNarrationLine(g, "no ejections");
    return;
  }

  for (int n = 1; n <= ejections; ++n) {
    // Covers the current game alone. It is set again for each man because ReplaceInjuredPlayer
    // takes the length from here.
    g.InjuryGames = 1;
    g.TeamSlot = roll(2);
    int32_t slot = roll(11);
    int32_t player = 0;
    // A reference to the live lineups, so a later ejection sees the refill made after an earlier
    // one and can hit a replacement.
    const Lineups& l = slots.lineups;
    if (g.TeamSlot == g.OffenseSide) {
      // Nine times in ten the slot is drawn again from 7 to 11 on offense; below, four times in
      // five it is drawn from 1 to 7 on defense.
      if (roll(10) <= 9) slot = 6 + roll(5);
      player = l.OffenseLineup[g.TeamSlot][std::clamp(g.OffenseFormation, 1, kOffenseFormations)][slot];
    } else {
      if (roll(5) <= 4) slot = roll(7);
      player = l.DefenseLineup[g.TeamSlot][std::clamp(g.DefenseFormation, 1, kDefenseFormations)][slot];
    }
    // An empty slot gives player 0, for whom ReplaceInjuredPlayer returns without touching the
    // lineups.
    g.PlayerCursor = player;
    const std::string name = LastName(slots, g.TeamSlot, player);
    const int32_t phrase = roll(10);
    AddNarrationLine(g, phrase == 1   ? name + " is being tossed!"
                        : phrase == 2 ? name + " is being asked to leave!"
                        : phrase == 3 ? name + " is done for the day!"
                        : phrase == 4 ? "they're ejecting " + name
                                      : name + " is being ejected!");
    g.InjurySide = g.TeamSlot;
    ReplaceInjuredPlayer(g, slots, hooks, refill);
  }
}

void ReturnShakenPlayers(Game& g, TeamSlots& slots, Dice& dice, GameHooks& hooks,
                         const LineupRefill& refill) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  if (g.PlayerSidelined == "Y" || g.PbpLineCount >= 13) return;
  if (g.QuickPlayMode != "Y") hooks.HideInjuryPicture();
  if (g.HurryUp == "Y") return;

  g.PlayerReturned = 0;
  AddBlankNarrationLine(g);
  Lineups& l = slots.lineups;
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; (p = NextSidelined(l.Sidelined[side], p)) != 0; ++p) {
      const PlayerRecord& player = slots.SlotPlayers[side][p];
      const StatLine& real = slots.SlotStats[kRealStats][side][p];
      // The roll must be below this number, so the chance is one percent less: 30% at durability
      // 5, then 20%, 12% and 8%, and 3% for the rest.
      const int32_t threshold = player.Durability == 5   ? 31
                                : player.Durability == 4 ? 21
                                : player.Durability == 3 ? 13
                                : player.Durability == 2 ? 9
                                                         : 4;
      bool comesBack = roll(100) < threshold;
      const bool seldomUsed = real.RushAttempts < 5 && real.Receptions < 5 && real.PassAttempts < 5;
      // A player with fewer than five rushes, catches and passes in his real season is held back
      // half the time, which turns a 30% chance into 15%. The coin is drawn for everybody.
      if (roll(2) == 1 && seldomUsed) comesBack = false;
      if (!comesBack) continue;

      std::string line = LastName(slots, side, p) + "(" + TeamTag(slots, side) + ")";
      if (l.PlayAnyway[side][p] == 1) {
        line += " is back at full strength";
        // He kept playing: only the formations where he was replaced are given back.
        for (int f = 1; f <= kOffenseFormations; ++f) {
          // Where he still holds a slot, a saved one is dropped so that RestoreSlots skips the
          // formation; otherwise he could be put into a second slot and push out a man who never
          // replaced him.
          if (l.OffensePlatoonSlot[side][f][p] != 0) g.SavedOffenseSlot[side][f][p] = 0;
        }
        for (int f = 1; f <= kDefenseFormations; ++f) {
          if (l.DefensePlatoonSlot[side][f][p] != 0) g.SavedDefenseSlot[side][f][p] = 0;
        }
      } else {
        line += " may return";
      }
      AddNarrationLine(g, std::move(line));
      RestoreSlots(l.OffenseLineup[side], l.OffensePlatoonSlot[side], g.SavedOffenseSlot[side], p);
      RestoreSlots(l.DefenseLineup[side], l.DefensePlatoonSlot[side], g.SavedDefenseSlot[side], p);
      // Cleared before the refill, so that the autofill runs with him no longer marked as
      // sidelined.
      l.Sidelined[side][p] = 0;
      g.PlayerReturned = 1;
      if (refill) refill(side);
    }
  }
}

// Each later draw overrides the earlier ones, so the order of the lines sets their priority.
void ChooseInjuryKind(Game& g, TeamSlots& slots, Dice& dice) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  int32_t kind = roll(12);
  if (roll(10) == 1) kind = roll(9) + 50;
  // The bar is 4 to 7 games: a length of 3 never reaches it, 5 does half the time, and 7 or more
  // always does. InjuryGames must therefore be final before this call.
  if (g.InjuryGames >= roll(4) + 3) kind = roll(13) + 79;
  // Comes last, so one time in five it replaces even the kind drawn for a long injury.
  if (roll(5) == 1) kind = 2;
  const int side = std::clamp(g.InjurySide, 0, 2);
  const int player = std::clamp(g.InjuredPlayer, 0, kRosterPlayers + 1);
  slots.SlotPlayers[side][player].InjuryKind = ToByte(kind);
}

// Draws until a player who took part is found, then sizes his absence so that his missed games
// approach those of his real season.
void PostGameInjury(Game& g, TeamSlots& slots, const Tables& tables, const RulesRecord& rules, Dice& dice) {
  auto roll = [&](int32_t n) { return RollDice(dice, n); };
  // A full list leaves the Game fields as they were, unlike noInjury, which zeroes them.
  if (g.GameInjuryList.size() >= 71 || rules.PostgameInjuries == 0) return;
  auto noInjury = [&] {
    g.InjurySide = 0;
    g.InjuredPlayer = 0;
    g.InjuryGames = 0;
  };
  const bool netGame = g.NetHost == "Y" || g.NetClient == "Y";
  const Lineups& l = slots.lineups;

  bool found = false;
  for (int attempt = 0; attempt < kPostGameInjuryDraws && !found; ++attempt) {
    g.InjurySide = roll(2);
    g.InjuredPlayer = roll(75);
    const int side = g.InjurySide;
    bool specialTeams = roll(5) == 1;
    // A second chance in network games raises the special-teams share from 20% to 36%.
    if (netGame && roll(5) == 1) specialTeams = true;
    if (specialTeams) {
      const TeamRecord& team = slots.SlotTeams[side];
      // Early in a season the specialists are drawn less often. After two games this holds two
      // times in five; with the one-in-three exception beside it the total is 60%.
      const bool played = team.Won + team.Lost + team.Tied >= roll(5);
      const bool anyway = roll(3) == 1;
      if (played || anyway) {
        switch (roll(6)) {
          case 1:
            g.InjuredPlayer = l.FieldGoalKicker[side];
            break;
          case 2:
            g.InjuredPlayer = l.KickoffKicker[side];
            break;
          case 3:
            g.InjuredPlayer = l.Punter[side];
            break;
          case 4:
            g.InjuredPlayer = l.KickReturners[side][1];
            break;
          case 5:
            g.InjuredPlayer = l.KickReturners[side][2];
            break;
          default:
            g.InjuredPlayer = l.PuntReturner[side];
            break;
        }
      }
    }
    // A team does not lose its second kicker or punter too.
    if (g.InjuredPlayer == l.FieldGoalKicker[side] && SpecialistHurt(slots, g, side, {"K", "K-P"})) {
      g.InjuredPlayer = roll(75);
    }
    if (g.InjuredPlayer == l.Punter[side] && SpecialistHurt(slots, g, side, {"P", "K-P"})) {
      g.InjuredPlayer = roll(75);
    }
    // A role may be unfilled, which leaves 0 here, and the number indexes the tables below. A
    // candidate who fails the checks costs one more draw.
    g.InjuredPlayer = std::clamp(g.InjuredPlayer, 0, kRosterPlayers);
    const PlayerRecord& candidate = slots.SlotPlayers[side][g.InjuredPlayer];
    const bool quarterback = Trim(candidate.OffensePosition) == "QB";
    const bool spareQuarterback = roll(2) == 1;
    const int32_t attemptsNeeded = roll(5) + 20;
    // Half the time a quarterback with few real passes is turned down; the bar moves between 21
    // and 25 attempts.
    const bool backupPasser =
        quarterback && spareQuarterback &&
        slots.SlotStats[kRealStats][side][g.InjuredPlayer].PassAttempts < attemptsNeeded;
    found = candidate.Team == g.GameTeams[side] && !backupPasser &&
            slots.SlotStats[kGameStats][side][g.InjuredPlayer].Games != 0;
  }
  if (!found) {
    noInjury();
    return;
  }
  const int side = g.InjurySide;
  const int p = g.InjuredPlayer;
  PlayerRecord& player = slots.SlotPlayers[side][p];
  const bool spared = roll(20) == 1;
  // More than 49 real pass attempts exempts a player from post-game injuries, and one in twenty of
  // the others is spared.
  if (slots.SlotStats[kRealStats][side][p].PassAttempts > 49 || spared) {
    noInjury();
    return;
  }

  switch (player.Durability) {
    case 0:
    case 1:
      g.InjuryGames = roll(9);
      break;
    case 2:
      g.InjuryGames = roll(6);
      break;
    case 3:
      g.InjuryGames = roll(4);
      break;
    case 4:
      g.InjuryGames = roll(2);
      break;
    case 5:
      g.InjuryGames = 0;
      break;
    default:
      break;
  }

  const TeamRecord& team = slots.SlotTeams[side];
  slots.GamesPlayed[side] = team.Won + team.Lost + team.Tied;
  // m is what he has missed in the league season, r what he missed in the real one. With 10 games
  // played and 8 to his name m is 2; 16 real games and 11 to his name make r 5.
  const int32_t m = std::max(slots.GamesPlayed[side] - slots.SlotStats[kSeasonStats][side][p].Games, 0);
  const int32_t r = std::max(slots.RealSeasonGames[side] - slots.SlotStats[kRealStats][side][p].Games, 0);

  // A reference, so every adjustment lands in g.InjuryGames, where ChooseInjuryKind reads the
  // final length.
  int32_t& games = g.InjuryGames;
  if (games > r - m) games = r - m;
  // Nine times in ten a length that falls short is lifted to the remaining debt, give or take one.
  // With r 5 and m 2, a draw of 1 becomes 2, 3 or 4.
  if (roll(10) <= 9 && m + games < r) games = r - m + roll(2) - roll(2);
  games = std::max(games, 0);
  if (Trim(g.GameInjuryList).size() > 70) games = 0;
  if (m == 0 && r >= 1 && games < 2) games = 2;
  if (player.Durability == 5) games = 0;
  if (r == 0) games = 0;
  // He owes nothing more, so the length is dropped. The rare exceptions allow one or two games,
  // and a result of 1 records no injury below.
  if (m >= r) {
    games = 0;
    if (roll(20) == 1 && r >= 1) games = 1;
    if (roll(100) == 1 && r >= 2) games = roll(2);
  }
  // The most durable players never carry an injury out of a game.
  if (player.Durability == 5) games = 0;

  // Somebody already hurt keeps the injury in his record.
  if (player.Injury != 0) return;
  if (games > 1) {
    ChooseInjuryKind(g, slots, dice);
    player.Injury = ToByte(games);
    if (!RTrim(g.GameInjuryList).empty()) g.GameInjuryList += ", *";
    // The text shows one game less than the length, which counts the game just played: 3 is
    // written as 2.
    g.GameInjuryList += LastName(slots, side, p) + "-" +
                        std::string(Trim(InjuryName(tables, player.InjuryKind))) + "(" +
                        TeamTag(slots, side) + "-" + std::to_string(games - 1) + ")";
    g.PostGameInjuryFlag = 1;
  }
}

LineupRefill SessionLineupRefill(Session& s) {
  // The session is captured by reference, so the refill must not outlive it. The context is built
  // anew on each call and so follows changes made between two refills.
  return [&s](int side) {
    AutofillContext c = SessionAutofill(s);
    c.quietRun = s.tallies.QuietRunFor(s.hooks);
    if (c.quietRun != 0) c.codesMemo = s.tallies.QuietRunCodes;
    AutofillLineups(c, side);
  };
}

void ReplaceInjuredPlayer(Session& s) {
  ReplaceInjuredPlayer(s.game, s.slots, *s.hooks, SessionLineupRefill(s));
}

void CheckFight(Session& s) {
  CheckFight(s.game, s.slots, *s.dice, *s.hooks, SessionLineupRefill(s));
}

void ReturnShakenPlayers(Session& s) {
  ReturnShakenPlayers(s.game, s.slots, *s.dice, *s.hooks, SessionLineupRefill(s));
}

}  // namespace huddle
