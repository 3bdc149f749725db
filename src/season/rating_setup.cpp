/*
 * Derives blocking, defence, running and durability ratings from a player's counts, position codes
 * and lineup places, with dice rolls for the spread. The league-wide procedures go through
 * OverLeague, which has each team in slot 1 while a per-player routine changes its roster.
 * SetUsageRatingsOf builds defence totals afresh, SetRunningRatingsOf divides again the high
 * totals it finds, and RepairLowRatingsOf replaces low ones, so the order in which they are run
 * changes the result. The rolls come from one shared source, so adding or moving one shifts those
 * after it. SetPlaceholderCityNames stands apart and touches only city names.
 */
#include "season/rating_setup.h"

#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "season/league_tools.h"

namespace huddle {

namespace {

constexpr int kSlot = 1;
constexpr int kRepairedTeams = 48;
constexpr int kPlaceholderCities = 85;

uint8_t Byte(int value) {
  return Saturated<uint8_t>(value);
}

int DefenceTotal(const PlayerRecord& p) {
  return p.BaseRunDefense + p.BasePassDefense + p.BasePassRush;
}

bool IsLineman(std::string_view code) {
  return IsOneOf(code, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"});
}

// Backs' and ends' blocking, shared by the usage and running procedures: a first field "HB"
// becomes "RB", and "QB-RB" counts as a back.
void BlockingOfBacksAndEnds(PlayerRecord& p, const StatLine& real, Dice& dice) {
  // A copy, not a view, because OffensePosition may be assigned below while the code is still
  // being compared.
  std::string code(Trim(p.OffensePosition));
  if (code == "HB") {
    p.OffensePosition = "RB";
    code = "RB";
  }
  if (code == "QB-RB") code = "RB";
  if (IsOneOf(code, {"QB", "WR"})) {
    p.BaseRunBlock = 0;
    p.BasePassBlock = 0;
  } else if (code == "TE") {
    p.BaseRunBlock = Byte(2 + dice.RollDice(2));
    p.BasePassBlock = Byte(1 + dice.RollDice(2));
  } else if (IsOneOf(code, {"RB", "FB", "HB", "RB-WR"})) {
    // The block stays 0 above 200 carries: 80 carries give a roll, 150 give 1 and 250 give 0. Both
    // block ratings get the same value.
    int block = 0;
    if (real.RushAttempts <= 100) {
      block = dice.RollDice(3);
    } else if (real.RushAttempts <= 200) {
      block = 1;
    }
    p.BaseRunBlock = Byte(block);
    p.BasePassBlock = Byte(block);
  }
}

// Hands over places 1 to 75 of slot 1 without testing whether a player stands there; the stat line
// and ratings passed along belong to the same place.
void ForEachPlayer(Session& s,
                   const std::function<void(PlayerRecord&, StatLine&, const PlayerRatings&)>& change) {
  for (size_t p = 1; p <= kRosterPlayers; ++p)
    change(s.slots.SlotPlayers[kSlot][p], s.slots.SlotStats[kRealStats][kSlot][p],
           s.slots.SlotRatings[kSlot][p]);
}

// The step holds `change` by reference, so the league steps must finish before this returns.
void OverLeague(Session& session, int lastLocation,
                const std::function<void(Session&, PlayerRecord&, StatLine&, const PlayerRatings&)>& change) {
  RunLeagueSteps(session, TeamSteps(
                              session, true,
                              [&change](Session& s, int) {
                                ForEachPlayer(s, [&](PlayerRecord& p, StatLine& l, const PlayerRatings& r) {
                                  change(s, p, l, r);
                                });
                              },
                              lastLocation));
}

}  // namespace

// The bands must rise. With bands 11, 21 and 31, a count of 10 gives 1, 25 gives 3 and 31 gives 4.
int ActivityStep(int count, int band2, int band3, int band4) {
  if (count < 1) return 0;
  if (count < band2) return 1;
  if (count < band3) return 2;
  if (count < band4) return 3;
  return 4;
}

// Overwrites the old blocking and defence ratings instead of adjusting them, and also changes the
// stat line: 0 games become 1, and the tackle, stuff, pass-defended and sack counts are cleared.
void SetUsageRatingsOf(PlayerRecord& p, StatLine& real, const PlayerRatings& ratings, Dice& dice) {
  if (real.Games == 0) real.Games = 1;
  // 16 games give 80 / 12 = 6.67, cut to 6; 4 games give 1, which the floor raises to 2.
  p.Durability = Byte(std::max(VbInt(real.Games * 5 / 12.0), 2));
  real.Tackles = 0;
  real.Stuffs = 0;
  real.StuffYards = 0;
  real.PassesDefended = 0;
  real.Sacks = 0;

  const bool firstOffense = ratings.OffenseSlots[1] != 0;
  const bool firstDefense = ratings.DefenseSlots[1] != 0;
  // Runs before the lineman test because it may rewrite OffensePosition. It sets nothing for
  // linemen, whose blocking follows here.
  BlockingOfBacksAndEnds(p, real, dice);
  if (IsLineman(Trim(p.OffensePosition))) {
    // A first-lineup lineman on both sides with 12 games gets 5 + 1 + 1 = 7; a reserve with 5
    // games gets 3 - 1 = 2, raised to 3.
    int w = firstOffense ? 5 : 3;
    if (firstDefense) ++w;
    if (real.Games <= 6) --w;
    if (real.Games > 11) ++w;
    p.BaseRunBlock = p.BasePassBlock = Byte(std::max(w, 3));
  }

  // From here `w` is a new figure, the defence points to be shared out by position below.
  int w = firstDefense ? 3 : 1;
  if (firstOffense) ++w;
  // Passes count half and receptions double. 20 passes, 30 rushes and 5 receptions make 10 + 30 +
  // 10 = 50, which is not above 50 and so adds 1, not 2.
  const double x = real.PassAttempts / 2.0 + real.RushAttempts + 2.0 * real.Receptions;
  if (x > 50) {
    w += 2;
  } else if (x > 1) {
    // A first-lineup offensive player who hardly handled the ball, such as a lineman, gets the
    // same 2 points as a heavily used one.
    w += 1;
  } else if (firstOffense) {
    w += 2;
  }
  if (real.Interceptions >= 7) {
    w += 3;
  } else if (real.Interceptions >= 3) {
    w += 2;
  } else if (real.Interceptions >= 1) {
    w += 1;
  }
  // The largest possible sum is 3 + 1 + 2 + 3 = 9, so in practice the clamp only lifts sums of 1
  // and 2 to 3.
  w = std::clamp(w, 3, 9);

  // Run defence usually takes what rush and pass leave, so the three add up to `w`; for "S" it
  // comes on top of a pass defence of `w`. A position code not listed below ends with all three at
  // 0.
  int rush = 0;
  int pass = 0;
  int run = 0;
  const std::string_view code = Trim(p.DefensePosition);
  if (IsOneOf(code, {"DT", "DL"})) {
    rush = 1;
    run = w - 1;
  } else if (IsOneOf(code, {"DE", "DE-LB"})) {
    rush = dice.RollDice(2);
    if (w <= 4) rush = 1;
    // Each test draws its own roll, so the same `w` can pass one and fail another. With `w` 7 and
    // a roll of 2 the bar is 5 + 2 = 7, and the rush is rolled again as 1 plus a roll.
    if (w >= 5 + dice.RollDice(2)) rush = 1 + dice.RollDice(2);
    run = w - rush;
  } else if (IsOneOf(code, {"ILB", "LB"})) {
    if (w >= 3 + dice.RollDice(2)) rush = 1;
    if (w >= 3 + dice.RollDice(2)) pass = dice.RollDice(2);
    run = w - rush - pass;
  } else if (code == "OLB") {
    rush = 1;
    if (w >= 3 + dice.RollDice(2)) rush = dice.RollDice(2);
    pass = 1;
    if (w >= 3 + dice.RollDice(2)) pass = dice.RollDice(2);
    run = w - rush - pass;
  } else if (IsOneOf(code, {"CB", "DB"})) {
    pass = w;
  } else if (code == "S") {
    pass = w;
    run = 1;
    if (5 + dice.RollDice(2) < w) run = dice.RollDice(2);
  }
  p.BasePassRush = Byte(rush);
  p.BasePassDefense = Byte(pass);
  p.BaseRunDefense = Byte(run);
}

// Short yardage, breakaway and style change only for the offensive positions named below; other
// codes keep theirs. The position is read after the blocking step, which turns "HB" into "RB".
void SetRunningRatingsOf(PlayerRecord& p, const StatLine& real, int seasonYear, Dice& dice) {
  BlockingOfBacksAndEnds(p, real, dice);
  // Yards per carry (one carry added), as the thresholds below expect.
  const double r = real.RushYards / (real.RushAttempts + 1.0);
  const std::string_view offense = Trim(p.OffensePosition);
  if (IsOneOf(offense, {"WR", "TE", "TE-WR"})) {
    p.ShortYardage = 1;
    p.Breakaway = 3;
    p.RushingStyle = "O";
  } else if (offense == "QB") {
    // The added carry also keeps a player without carries from dividing by zero. 100 yards on 24
    // carries give exactly 4, not above it, so short yardage is 1 and breakaway 2.
    p.ShortYardage = r > 4 ? 2 : 1;
    int breakaway = 2;
    if (r > 5) breakaway = 3;
    if (r < 2) breakaway = 1;
    p.Breakaway = Byte(breakaway);
    p.RushingStyle = "O";
  } else if (offense == "RB") {
    int shortYardage = 3;
    int breakaway = 3;
    const int attempts = real.RushAttempts;
    const int touchdowns = real.RushTouchdowns;
    // More carries make the raises likelier: a back with 180 passes on any roll up to 100, one
    // with 40 only on a roll below 40.
    if (dice.RollDice(100) < attempts) {
      if (real.RushLong > 30) {
        // With 180 carries and rolls of 40 and 90, 140 is below 180 and breakaway becomes 4; the
        // next test would need 190 below 180 and fails.
        if (dice.RollDice(50) + dice.RollDice(100) + 10 < attempts) breakaway = 4;
        if (real.RushLong > 50 && dice.RollDice(50) + dice.RollDice(100) + 50 < attempts) breakaway = 5;
      }
      if (breakaway < 4 && touchdowns > 10 + dice.RollDice(5)) breakaway = 4;
      if (breakaway < 4 && touchdowns > 5 + dice.RollDice(5) && r > 5.5) breakaway = 4;
      if (breakaway < 4 && touchdowns > 5 + dice.RollDice(5) && r > 6.5) breakaway = 5;
    }
    // Must come before the short-yardage step: a back cut from 5 to 4 here can still gain short
    // yardage for touchdowns, while one who stays at 5 cannot.
    if (breakaway > 4 && r < 3.5) breakaway = 4;
    if (breakaway < 5) {
      if (touchdowns > 10) shortYardage = 4;
      if (touchdowns > 15) shortYardage = 5;
    }
    if (shortYardage > 3 && r < 3) shortYardage = 3;
    p.ShortYardage = Byte(shortYardage);
    p.Breakaway = Byte(breakaway);
    p.RushingStyle = "B";
  }

  // Totals below 9 are left as they are, and higher ones are capped, so 12 is shared out as 10.
  const int total = std::min(DefenceTotal(p), 10);
  if (total < 9) return;
  const bool modern = seasonYear > 1950;
  // Linebackers of later years rush and cover a little more.
  auto later = [&] { return 1930 + dice.RollDice(30) < seasonYear ? dice.RollDice(2) : 0; };
  const std::string_view defense = Trim(p.DefensePosition);
  // Starting from the present ratings lets a position without a branch below, such as "DE-LB", be
  // written back unchanged.
  int rush = p.BasePassRush;
  int pass = p.BasePassDefense;
  int run = p.BaseRunDefense;
  if (defense == "DT") {
    rush = std::min((modern ? dice.RollDice(2) : 1) + dice.RollDice(2), 4);
    pass = 0;
    run = total - rush;
  } else if (defense == "DE") {
    rush = std::clamp((modern ? 1 + dice.RollDice(2) : 2) + dice.RollDice(3), 2, 4);
    pass = 0;
    run = total - rush;
  } else if (defense == "DL") {
    rush = std::min((modern ? dice.RollDice(3) : 1) + dice.RollDice(2), 4);
    pass = 0;
    run = total - rush;
  } else if (IsOneOf(defense, {"OLB", "LB"})) {
    rush = dice.RollDice(2);
    rush += later();
    pass = dice.RollDice(2);
    pass += later();
    // Rolls of 2 throughout make rush 4 and pass 4, which still leaves 1 for run defence from a
    // total of 9.
    run = total - rush - pass;
  } else if (defense == "ILB") {
    rush = 1 + later();
    pass = 1 + later();
    run = total - rush - pass;
  } else if (defense == "CB") {
    rush = 0;
    pass = total;
    run = 0;
  } else if (defense == "S") {
    rush = dice.RollDice(2) - 1;
    run = 1 + dice.RollDice(2);
    pass = total - rush - run;
  } else if (defense == "DB") {
    rush = 0;
    run = dice.RollDice(2);
    pass = total - run;
  }
  p.BasePassRush = Byte(rush);
  p.BasePassDefense = Byte(pass);
  p.BaseRunDefense = Byte(run);
}

void RepairLowRatingsOf(PlayerRecord& p, const StatLine& real, Dice& dice) {
  const std::string_view offense = Trim(p.OffensePosition);
  if (IsLineman(offense) && p.BaseRunBlock + p.BasePassBlock <= 8) {
    // A code of at most two characters is a single position ("C", "OL"); longer ones such as "C-G"
    // are combinations and start from a higher base.
    p.BaseRunBlock = Byte(offense.size() <= 2 ? 3 + dice.RollDice(4) : 5 + dice.RollDice(3));
    p.BasePassBlock = Byte(2 + dice.RollDice(2));
  }

  const std::string_view defense = Trim(p.DefensePosition);
  const bool intercepted = real.Interceptions > 0;
  // A total still this low after the raise above gains run defence (pass defence for backs).
  auto raiseLowTotal = [&p](uint8_t& rating) {
    // The total is read once before any change, so one raise at most applies: 0, 1 and 2 all
    // become 3. The rating passed in must be one of the three counted.
    const int total = DefenceTotal(p);
    if (total == 2) rating = Byte(rating + 1);
    if (total == 1) rating = Byte(rating + 2);
    if (total == 0) rating = 3;
  };
  if (IsOneOf(defense, {"DL", "DE", "DT"})) {
    if (DefenceTotal(p) <= 4) {
      p.BasePassDefense = 0;
      p.BasePassRush = 1;
      // 25 carries are step 3, so a roll of 2 gives 2 + 2 + 3 = 7, or 8 with an interception.
      p.BaseRunDefense = Byte(2 + dice.RollDice(3) + ActivityStep(real.RushAttempts, 11, 21, 31));
      if (intercepted) {
        p.BasePassDefense = 1;
        p.BaseRunDefense = Byte(p.BaseRunDefense + 1);
      }
    }
    raiseLowTotal(p.BaseRunDefense);
  } else if (IsOneOf(defense, {"LB", "OLB", "DE-LB", "ILB"})) {
    if (DefenceTotal(p) <= 4) {
      p.BasePassDefense = 1;
      p.BasePassRush = 0;
      p.BaseRunDefense = Byte(1 + dice.RollDice(3) + ActivityStep(real.RushAttempts, 11, 31, 51));
      if (intercepted) {
        p.BasePassDefense = 1;
        p.BaseRunDefense = Byte(p.BaseRunDefense + 1);
      }
    }
    raiseLowTotal(p.BaseRunDefense);
  } else if (IsOneOf(defense, {"DB", "CB", "S"})) {
    if (DefenceTotal(p) <= 4) {
      p.BasePassRush = 0;
      p.BaseRunDefense = 1;
      // 10 carries and 5 receptions make 25, step 2; a roll of 1 then gives 1 + 1 + 2 = 4, or 5
      // with an interception.
      const int activity = real.RushAttempts + 3 * real.Receptions + 3 * real.PassAttempts;
      p.BasePassDefense =
          Byte(1 + dice.RollDice(3) + ActivityStep(activity, 11, 31, 51) + (intercepted ? 1 : 0));
    }
    raiseLowTotal(p.BasePassDefense);
  }
}

void SetUsageRatings(Session& session) {
  OverLeague(session, kTeamLocations, [](Session& s, PlayerRecord& p, StatLine& l, const PlayerRatings& r) {
    SetUsageRatingsOf(p, l, r, *s.dice);
  });
}

void SetRunningRatings(Session& session) {
  OverLeague(session, kTeamLocations, [](Session& s, PlayerRecord& p, StatLine& l, const PlayerRatings&) {
    // The year comes from the team now in slot 1, so each team is judged by its own season.
    SetRunningRatingsOf(p, l, s.slots.SlotTeams[kSlot].SeasonYear, *s.dice);
  });
}

void RepairLowRatings(Session& session) {
  OverLeague(session, kRepairedTeams, [](Session& s, PlayerRecord& p, StatLine& l, const PlayerRatings&) {
    RepairLowRatingsOf(p, l, *s.dice);
  });
}

void SetPlaceholderCityNames(Session& session) {
  for (int location = 1; location <= kPlaceholderCities; ++location)
    session.league.CityNames[static_cast<size_t>(location)] = "Team" + std::to_string(location);
  // Saved before the reload, which would otherwise bring back the former names.
  SaveCityNames(session.setup.LeagueFolder, session.league);
  LoadLeague(session);
}

}  // namespace huddle
