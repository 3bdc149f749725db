/*
 * Adapts the session to the game-situation routines: each function picks the game, dice, hooks,
 * rules or team data out of the Session and passes them to an overload that does not see the whole
 * session. What those overloads return for the teams' books, first-down credits and possession
 * seconds, is entered here in the slot records. Teams are addressed by side, 1 or 2, and the
 * session's dice and hooks pointers must be set before a call that dereferences them.
 */
#include "engine/game_situation.h"

#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "model/film.h"

namespace huddle {

namespace {

const std::string& City(const Session& s, int32_t side) {
  return s.slots.SlotTeams[static_cast<size_t>(side)].City;
}

PeriodContext PeriodContextOf(const Session& s) {
  PeriodContext context;
  for (int32_t side = 1; side <= 2; ++side) {
    const TeamRecord& team = s.slots.SlotTeams[static_cast<size_t>(side)];
    context.Teams[static_cast<size_t>(side)] = PeriodSide{team.City, team.Won, team.Lost, team.Tied};
  }
  // Points into the session instead of copying, so the context must not outlive it; CheckPeriodEnd
  // uses it for a single call.
  context.LeagueFolder = &s.setup.LeagueFolder;
  context.Week = ScheduledWeek(s);
  return context;
}

}  // namespace

int32_t ScheduledWeek(const Session& s) {
  const int32_t index = s.game.ScheduleGameIndex;
  // Entry 0 is never used: with a Schedule of size 17, indexes 1 to 16 give a week, while 0 and 17
  // give week 0.
  if (index < 1 || static_cast<size_t>(index) >= s.league.Schedule.size()) return 0;
  return s.league.Schedule[static_cast<size_t>(index)].SkedWeek;
}

void SetDefaultFormations(Session& s) {
  Game& g = s.game;
  // Both sides index the slots, so OffenseSide and DefenseSide must be set before this call.
  SetDefaultFormations(g, s.slots.SlotGamePlans[static_cast<size_t>(g.OffenseSide)].BaseOffenseFormation,
                       s.slots.SlotGamePlans[static_cast<size_t>(g.DefenseSide)].BaseDefenseFormation);
}

int32_t RollDice(Session& s, int32_t n) {
  return RollDice(*s.dice, n);
}

void TossCoin(Session& s) {
  TossCoin(s.game, *s.dice);
}

void ShowCoinTossResult(Session& s) {
  ShowCoinTossResult(s.game, *s.hooks, City(s, 1), City(s, 2));
}

bool PlayLogKept(const Session& s) {
  // The log is dropped only when all three hold: nobody reads the narration, the game type is "E"
  // and quick play is "Y".
  return NarrationTextRead(s) || s.game.GameType != "E" || s.game.QuickPlayMode != "Y";
}

void RecordFilmPlay(Session& s) {
  // The cities' names go into every entry of a film somebody keeps, and into none of another.
  if (!FilmKept(s)) {
    if (PlayLogKept(s)) {
      RecordFilmPlay(s.game);
    } else {
      OpenUnloggedFilmPlay(s.game);
    }
    return;
  }
  RecordFilmPlay(s.game, City(s, 1), City(s, 2));
}

void SetPlayLogScore(Session& s) {
  SetPlayLogScore(s.game, s.league.LeagueRules.QuarterMinutes);
}

void UpdateDownAndDistance(Session& s) {
  BaseFormations bases;
  for (size_t side = 1; side <= 2; ++side) {
    bases.Offense[side] = s.slots.SlotGamePlans[side].BaseOffenseFormation;
    bases.Defense[side] = s.slots.SlotGamePlans[side].BaseDefenseFormation;
  }
  // The rules run first and only name who earned a first down; a side of 0 credits nobody.
  const FirstDownCredits c = UpdateDownAndDistance(s.game, *s.hooks, s.league.LeagueRules, bases);
  auto misc = [&](int32_t side) -> TeamMiscRecord& {
    return s.slots.SlotTeamMisc[static_cast<size_t>(side)];
  };
  auto gameLine = [&](int32_t side, int32_t player) -> StatLine& {
    return s.slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
  };
  // Guards the stat line index. With rushing side 2 and player 0, team 2's count still rises by
  // one and no player's line changes.
  auto isPlayer = [](int32_t player) { return player >= 1 && player <= kRosterPlayers; };
  if (c.FourthDownsMadeSide > 0) ++misc(c.FourthDownsMadeSide).FourthDownsMade[kGameElement];
  if (c.TeamRushFirstDownsSide > 0) {
    ++misc(c.TeamRushFirstDownsSide).TeamRushFirstDowns[kGameElement];
    if (isPlayer(c.RushFirstDownsPlayer))
      ++gameLine(c.TeamRushFirstDownsSide, c.RushFirstDownsPlayer).RushFirstDowns;
  }
  if (c.TeamPassFirstDownsSide > 0) {
    ++misc(c.TeamPassFirstDownsSide).TeamPassFirstDowns[kGameElement];
    if (isPlayer(c.ReceivingFirstDownsPlayer)) {
      ++gameLine(c.TeamPassFirstDownsSide, c.ReceivingFirstDownsPlayer).ReceivingFirstDowns;
    }
  }
  if (c.TeamPenaltyFirstDownsSide > 0)
    ++misc(c.TeamPenaltyFirstDownsSide).TeamPenaltyFirstDowns[kGameElement];
}

void CheckPeriodEnd(Session& s) {
  const PeriodEndResult r =
      CheckPeriodEnd(s.game, *s.dice, *s.hooks, s.league.LeagueRules, PeriodContextOf(s));
  // Any other side leaves both clocks alone; the change is added to the seconds already held.
  if (r.PossessionSide >= 1 && r.PossessionSide <= 2) {
    s.slots.SlotTeamMisc[static_cast<size_t>(r.PossessionSide)].PossessionSeconds[kGameElement] +=
        r.PossessionSecondsChange;
  }
}

void WriteTickerEntry(Session& s) {
  WriteTickerEntry(s.game, *s.dice, s.setup.LeagueFolder, ScheduledWeek(s), City(s, 1), City(s, 2));
}

std::vector<TickerView> LoadTicker(Session& s) {
  return LoadTicker(s.game, *s.hooks, s.setup.LeagueFolder, ScheduledWeek(s));
}

}  // namespace huddle
