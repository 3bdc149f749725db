/*
 * Works out default player ratings from real-life statistics, places in the base lineups and team,
 * opponent and league averages. The averages are checked against plausible ranges and then drive a
 * short-lived rater, which runs the chosen groups over the roster and writes straight into the
 * team slots. The groups run in a fixed order and share state: some of them change game counts
 * that others read. The defensive group first derives team-wide factors and then splits them among
 * the players. The check must come before the calculation, which does not repeat it.
 */
#include "league/default_ratings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/rounding.h"
#include "league/era_values.h"
#include "league/ratings_converter.h"

namespace huddle {
namespace {

bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool IsLineman(std::string_view code) {
  return OneOf(code, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"});
}

// A NaN fails both comparisons and so counts as out of range.
bool Within(double value, double low, double high) {
  return value >= low && value <= high;
}

// Int(x + 0.5) into a rating byte.
uint8_t Rounded(double x) {
  return static_cast<uint8_t>(std::clamp(VbInt(x + 0.5), 0, 255));
}

// A divisor of 0 reads as 1, so that no team's figures make a rating out of a division by zero.
double Divisor(double value) {
  return value == 0 ? 1 : value;
}

int EraSeason(int year) {
  return year < 1919 || year > 2100 ? 2006 : year;
}

// The player-by-player work of one run of the chosen groups.
class DefaultRater {
 public:
  DefaultRater(const Tables& tables, TeamSlots& slots, int slot, int currentTeam,
               const DefaultRatingsData& data)
      : tables_(tables), slots_(slots), slot_(static_cast<size_t>(slot)), team_(currentTeam), data_(data) {}

  // Order counts. The short-yardage and breakaway groups both end in the same rushing rules, which
  // can write both ratings; breakaway comes second and sets its own rating afresh. Durability
  // overwrites the season length from which the lineman and defence groups count missed games, so
  // running it earlier would change their ratings.
  void Run(const RatingGroups& groups) {
    auto run = [&](RatingGroup group, void (DefaultRater::*rate)(int)) {
      if (!groups[static_cast<size_t>(group)]) return;
      for (int p = 1; p <= kRosterPlayers; ++p) (this->*rate)(p);
    };
    if (groups[static_cast<size_t>(RatingGroup::Receiver)]) {
      RatingsConverter conv;
      conv.CurrentTeam = team_;
      conv.Era = EraLookupOf(tables_);
      conv.RosterPassAttempts = slots_.RosterPassAttempts;
      for (int p = 1; p <= kRosterPlayers; ++p)
        if (Player(p).Team == team_) RateReceiver(slots_, static_cast<int>(slot_), p, conv);
    }
    run(RatingGroup::Linemen, &DefaultRater::Lineman);
    if (groups[static_cast<size_t>(RatingGroup::Defense)]) {
      // Defender reads the factors set here, so this must come first.
      TeamFactors();
      for (int p = 1; p <= kRosterPlayers; ++p) Defender(p);
    }
    run(RatingGroup::SkillBlocking, &DefaultRater::SkillBlocking);
    run(RatingGroup::ShortYardage, &DefaultRater::ShortYardage);
    run(RatingGroup::Breakaway, &DefaultRater::Breakaway);
    run(RatingGroup::Audible, &DefaultRater::Audible);
    run(RatingGroup::Pressure, &DefaultRater::Pressure);
    run(RatingGroup::RushingStyle, &DefaultRater::Style);
    run(RatingGroup::Durability, &DefaultRater::Durability);
  }

 private:
  PlayerRecord& Player(int p) { return slots_.SlotPlayers[slot_][static_cast<size_t>(p)]; }
  PlayerRatings& Ratings(int p) { return slots_.SlotRatings[slot_][static_cast<size_t>(p)]; }
  StatLine& Line(int p) { return slots_.SlotStats[kRealStats][slot_][static_cast<size_t>(p)]; }
  std::string_view Offense(int p) { return RTrim(Player(p).OffensePosition); }
  std::string_view Defense(int p) { return RTrim(Player(p).DefensePosition); }
  int Missed(int p) { return slots_.RealSeasonGames[slot_] - Line(p).Games; }
  int BaseDefensePlayer(int s) { return slots_.lineups.DefenseLineup[slot_][1][static_cast<size_t>(s)]; }
  bool InBaseDefense(int p) {
    for (int s = 1; s <= kFormationSlots; ++s)
      if (BaseDefensePlayer(s) == p) return true;
    return false;
  }
  // A sum over slots `first`..`last` of the base defence (an empty slot adds the empty entry's
  // figures, which are zeros).
  template <class F>
  double SumOverSlots(int first, int last, F figure) {
    double sum = 0;
    for (int s = first; s <= last; ++s) sum += figure(Line(BaseDefensePlayer(s)));
    return sum;
  }

  void Lineman(int p) {
    if (!IsLineman(Offense(p))) return;
    // A team gaining 4.5 yards a carry in a league of 4.0 gets a base of 6.5 for run blocking; a
    // sack rate 4 points under the league's adds 1 to pass blocking.
    const double r0 = 6 + data_.TeamRushing - data_.LeagueRushing;
    const double p0 = 6 + (data_.LeagueSackRate - data_.TeamSackRate) / 4;
    if (Line(p).Games == 0) Line(p).Games = 1;
    if (slots_.RealSeasonGames[slot_] < 1) slots_.RealSeasonGames[slot_] = 12;
    const bool starter = Ratings(p).OffenseSlots[1] != 0;
    // A backup who missed 4 games loses 2 + 1 = 3, so a base of 6.5 becomes 3.5 and rounds to 4.
    double x = starter ? 0 : 2;
    const int missed = Missed(p);
    if (missed >= 6)
      x += 1.5;
    else if (missed > 3)
      x += 1;
    else if (missed > 1)
      x += 0.5;
    auto rating = [&](double base) {
      double v = std::clamp(base - x, 3.0, 10.0);
      if (starter && v < 4) v = 4;
      return Rounded(v);
    };
    Ratings(p).RunBlock = rating(r0);
    Ratings(p).PassBlock = rating(p0);
  }

  void TeamFactors() {
    // The floor of 5 keeps a lone sack in a weak defence from earning the whole pass rush.
    sacks_ = std::max(5.0, SumOverSlots(1, kFormationSlots, [](const StatLine& l) { return l.Sacks; }));
    // A sack rate equal to the league's gives 8 points of pass rush, which Defender shares out by
    // sacks.
    k_ = std::max(2.0, data_.OppSackRate / Divisor(data_.LeagueSackRate) * 8);
    r_ = 25 + 10 * (data_.LeagueRushing - data_.OppRushing);
    // Yards per completion times completion rate is yards per pass: 7.2 in the league against 6.0
    // allowed gives 30 + 12 = 42.
    p_ = std::clamp(30 + 10 * (data_.LeagueYardsPerCompletion * data_.LeagueCompletionPct / 100 -
                               data_.OppYardsPerCompletion * data_.OppCompletionPct / 100),
                    12.0, 45.0);
    // The position of the man in slot 4 tells a four-man front from a three-man one. The front
    // fills slots 1 to front_, the linebackers the rest up to 7 and the backs 8 to 11, so the
    // divisor 7 - front_ used later is 3 or 4 and never 0.
    const int fourth = BaseDefensePlayer(4);
    front_ = OneOf(Defense(fourth), {"DE", "DT", "DL"}) ? 4 : 3;
  }

  void Defender(int p) {
    const std::string_view pos = Defense(p);
    PlayerRatings& ratings = Ratings(p);
    PlayerRecord& player = Player(p);
    const StatLine& line = Line(p);
    if (!OneOf(pos, {"DL", "DE", "DT", "LB", "OLB", "ILB", "DB", "S", "CB", "DE-LB"})) {
      ratings.RunDefense = 0;
      ratings.PassDefense = 0;
      player.BasePassRush = 0;
      return;
    }
    // DE-LB is treated as a lineman for pass rush and run defence and as a linebacker for pass
    // defence.
    const bool lineman = OneOf(pos, {"DL", "DE", "DT", "DE-LB"});
    const bool linebacker = OneOf(pos, {"LB", "OLB", "ILB"});
    const bool back = OneOf(pos, {"DB", "S", "CB"});
    const bool inBase = InBaseDefense(p);
    const int missed = Missed(p);
    const int L = front_;

    // With 8 points to share, 10 of the team's 40 sacks give 2.
    player.BasePassRush = Rounded(k_ * line.Sacks / sacks_);
    if (player.BasePassRush == 0 && (lineman || (linebacker && line.Sacks >= 3))) player.BasePassRush = 1;

    if (back) {
      double v = BaseDefensePlayer(10) == p ? p_ * 0.17 : p_ * 0.2;
      if (!inBase) v -= 1.5;
      auto figure = [](const StatLine& l) {
        return 2.0 * l.Interceptions + l.PassesDefended + l.Tackles / 15.0;
      };
      // The average of the four base backs is the yardstick: matching it changes nothing, twice as
      // much adds 1.
      const double average = Divisor(SumOverSlots(8, 11, figure) / 4);
      v += figure(line) / average - 1;
      v -= 0.15 * missed;
      if (pos == "S") v = std::max(v - 1, 2.0);
      v = std::min(std::max(v, pos == "S" ? 2.0 : 3.0), 10.0);
      ratings.PassDefense = Rounded(v);
    }
    if (linebacker || pos == "DE-LB") {
      double m = 0;
      // A three-man front has four linebackers, so each takes a smaller share: with p_ at 30 an
      // ILB starts from 2.1 there and from 2.7 behind four linemen.
      if (L == 3)
        m = pos == "ILB" ? 0.07 : pos == "LB" ? 0.055 : 0.045;
      else
        m = pos == "ILB" ? 0.09 : pos == "LB" ? 0.08 : 0.07;
      double v = p_ * m;
      auto figure = [](const StatLine& l) {
        return 2.0 * l.Interceptions + l.PassesDefended + l.Tackles / 25.0 - l.Sacks;
      };
      double average = SumOverSlots(L + 1, 7, figure) / (7 - L);
      // Sacks are subtracted in the figure, so the average can be negative; dividing by it would
      // turn good play into a deduction.
      if (average <= 0) average = 1;
      v += figure(line) / average - 1;
      v -= 0.07 * missed;
      ratings.PassDefense = Rounded(std::clamp(v, 1.0, 5.0));
    }
    if (pos == "S") {
      ratings.RunDefense = 1;
    } else if (lineman) {
      auto figure = [](const StatLine& l) { return 3.0 * l.Stuffs + l.Tackles / 5.0; };
      const double average = Divisor((1 + SumOverSlots(1, L, figure)) / L);
      // At r_ = 25 a base lineman with average figures and no missed games gets 4.075, so 4; the
      // same man outside the base defence gets 3.
      double v = r_ * 0.163 - (inBase ? 0 : 1);
      v = v - 0.07 * missed + (3.0 * line.Stuffs + 1 + line.Tackles / 5.0) / average - 1;
      ratings.RunDefense = Rounded(std::max(v, 2.0));
    } else if (linebacker) {
      auto figure = [](const StatLine& l) { return l.Stuffs + l.Tackles / 5.0 - l.Sacks; };
      const double average = Divisor((1 + SumOverSlots(L + 1, 7, figure)) / (7 - L));
      double v = r_ * 0.122 - (inBase ? 0 : 1);
      v = v - 0.07 * missed + figure(line) / average - 1;
      ratings.RunDefense = Rounded(std::max(v, 1.0));
    }

    // w is fixed before the tests, so a man gains at most one point here: a lineman at 3 with 40
    // tackles rises to 4 and does not go on to 5.
    const int w = ratings.RunDefense + ratings.PassDefense + player.BasePassRush;
    if (lineman || linebacker) {
      const int once = lineman ? 15 : 25;
      const int twice = lineman ? 35 : 50;
      if (w == 3 && line.Tackles > once) ++ratings.RunDefense;
      if (w == 4 && line.Tackles > twice) ++ratings.RunDefense;
    } else if (w == 3 && line.Tackles > 15) {
      ++ratings.PassDefense;
    }

    const int sum = ratings.RunDefense + ratings.PassDefense + player.BasePassRush;
    if (sum < 3) {
      ratings.RunDefense = static_cast<uint8_t>(ratings.RunDefense + 3 - sum);
    } else if (sum > 10) {
      // The captured sum serves all three shares, though the fields change in between. 6, 1 and 5
      // make 12 and become 5, 0 and 4; cutting the fractions keeps the total at 10 or less.
      auto share = [sum](int value) { return static_cast<uint8_t>(VbInt(10.0 * value / sum)); };
      ratings.RunDefense = share(ratings.RunDefense);
      ratings.PassDefense = share(ratings.PassDefense);
      player.BasePassRush = share(player.BasePassRush);
    }
  }

  void SkillBlocking(int p) {
    const std::string_view pos = Offense(p);
    if (IsLineman(pos)) return;
    if (pos == "RB") {
      Ratings(p).RunBlock = 1;
      Player(p).BasePassBlock = 1;
    } else if (pos == "TE" || pos == "TE-WR") {
      Ratings(p).RunBlock = Player(p).Age >= 30 ? 3 : 2;
    } else {
      Ratings(p).RunBlock = 0;
      Player(p).BasePassBlock = 0;
    }
  }

  bool Receiver(std::string_view pos) { return OneOf(pos, {"WR", "TE", "RB-WR", "TE-WR"}); }

  void ShortYardage(int p) {
    const std::string_view pos = Offense(p);
    Player(p).ShortYardage = pos == "RB" ? 3 : pos == "QB" ? 2 : Receiver(pos) ? 1 : 0;
    RushingRules(p);
  }

  void Breakaway(int p) {
    const std::string_view pos = Offense(p);
    const StatLine& line = Line(p);
    // The added carry avoids a division by 0 and raises the bar a little: 21 carries need more
    // than 110 yards to count as quick.
    const double perCarry = static_cast<double>(line.RushYards) / (line.RushAttempts + 1);
    const bool quick = perCarry > 5 && line.RushAttempts > 20;
    uint8_t& breakaway = Player(p).Breakaway;
    if (pos == "RB") {
      breakaway = quick ? 4 : 3;
      if (line.RushTouchdowns > 12) ++breakaway;
    } else if (pos == "QB") {
      breakaway = quick ? 2 : 1;
    } else if (Receiver(pos)) {
      breakaway = perCarry > 5 ? 3 : 1;
    } else {
      breakaway = 0;
    }
    RushingRules(p);
  }

  // Position plays no part here, and later tests overrule earlier ones. A runner with 3.8 yards a
  // carry on 200 carries, a longest run of 20 and 16 touchdowns gets breakaway 2, while his
  // short-yardage rating goes to 4 and then to 5.
  void RushingRules(int p) {
    const StatLine& line = Line(p);
    PlayerRecord& player = Player(p);
    const int a = line.RushAttempts;
    const double y = a == 0 ? 0 : static_cast<double>(line.RushYards) / a;
    const int longest = line.RushLong;
    const int td = line.RushTouchdowns;
    if (y > 4.5 && a > 50 && longest > 40) player.Breakaway = 4;
    if (y > 4.5 && a > 50 && td > 10 && longest > 40) player.Breakaway = 5;
    if (y > 5 && a > 50 && longest > 50) player.Breakaway = 5;
    if (y < 4 && a > 50 && longest < 25) {
      player.ShortYardage = 4;
      player.Breakaway = 2;
    }
    if (td > 15) player.ShortYardage = 4;
    if (td > 9 && longest < 35) player.ShortYardage = 5;
  }

  // A quarterback's result lies between 1 and 5: a 22-year-old with 10 passes gets 1, a
  // 35-year-old with 400 gets 5. The audible and pressure groups both use it, so they give him
  // equal ratings.
  uint8_t QuarterbackRating(int p) {
    if (Offense(p) != "QB") return 0;
    const int age = Player(p).Age;
    int rating = age >= 15 && age <= 24 ? 2 : age >= 32 && age <= 44 ? 4 : 3;
    if (Line(p).PassAttempts < 20) --rating;
    if (Line(p).PassAttempts > 350) ++rating;
    return static_cast<uint8_t>(rating);
  }
  void Audible(int p) { Player(p).AudibleRating = QuarterbackRating(p); }
  void Pressure(int p) { Player(p).PressureRating = QuarterbackRating(p); }

  void Style(int p) {
    const std::string_view pos = Offense(p);
    Player(p).RushingStyle = pos == "RB" ? "B" : pos == "QB" && Line(p).RushAttempts > 50 ? "B" : "O";
  }

  void Durability(int p) {
    StatLine& line = Line(p);
    if (line.Games == 0) line.Games = 1;
    // BaseYear counts from 1850, so 156 is 2006.
    const int season = EraSeason(line.BaseYear + 1850);
    int games = static_cast<int>(EraLookupOf(tables_)(1, season).GamesPerTeam);
    slots_.RealSeasonGames[slot_] = games;
    if (games < 1) games = 12;
    // 12 games of 16 give 3.75, so 4; a full season gives 5, and nobody falls below 2.
    Player(p).Durability = std::max<uint8_t>(2, Rounded(5.0 * line.Games / games));
  }

  const Tables& tables_;
  TeamSlots& slots_;
  size_t slot_;
  int team_;
  const DefaultRatingsData& data_;
  double sacks_ = 5, k_ = 2, r_ = 0, p_ = 12;
  int front_ = 3;
};

}  // namespace

// Only the league figures are filled; the team's and opponents' stay 0, and the checks of both
// groups fail until real values are entered.
DefaultRatingsData LeagueAveragesFor(const Tables& tables, int seasonYear) {
  const EraValues era = EraLookupOf(tables)(1, EraSeason(seasonYear));
  DefaultRatingsData data;
  data.LeagueRushing = era.RushAverage;
  data.LeagueCompletionPct = era.CompletionPct;
  data.LeagueYardsPerCompletion = era.YardsPerCompletion;
  data.LeagueSackRate = era.SackRate;
  return data;
}

// to_chars gives the shortest text that reads back as the same number and ignores the locale, so
// the decimal sign is a point everywhere.
std::string AverageText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CheckDefaultRatingsData(const TeamSlots& slots, int slot, const DefaultRatingsData& data,
                                    const RatingGroups& groups) {
  const auto s = static_cast<size_t>(slot);
  // Linemen are checked first, so only their message appears when both groups fail.
  if (groups[static_cast<size_t>(RatingGroup::Linemen)]) {
    // The interior linemen stand in slots 7..11 of every offensive formation.
    bool line = true;
    for (int i = 7; i <= kFormationSlots; ++i)
      if (slots.lineups.OffenseLineup[s][1][static_cast<size_t>(i)] == 0) line = false;
    if (!line || !Within(data.TeamRushing, 1, 9) || !Within(data.LeagueRushing, 1, 9) ||
        !Within(data.TeamSackRate, 0, 20) || !Within(data.LeagueSackRate, 0, 20))
      return "Insufficient data to rate linemen!";
  }
  if (groups[static_cast<size_t>(RatingGroup::Defense)]) {
    bool full = true;
    for (int i = 1; i <= kFormationSlots; ++i)
      if (slots.lineups.DefenseLineup[s][1][static_cast<size_t>(i)] == 0) full = false;
    if (!full || !Within(data.LeagueSackRate, 0, 20) || !Within(data.OppRushing, 0, 9) ||
        !Within(data.OppCompletionPct, 10, 90) || !Within(data.OppYardsPerCompletion, 4, 19) ||
        !Within(data.OppSackRate, 1, 19) || !Within(data.LeagueYardsPerCompletion, 4, 19) ||
        !Within(data.LeagueCompletionPct, 20, 69))
      return "Insufficient data to rate defensive players!";
  }
  return "";
}

void CalculateDefaultRatings(const Tables& tables, TeamSlots& slots, int slot, int currentTeam,
                             const DefaultRatingsData& data, const RatingGroups& groups) {
  DefaultRater(tables, slots, slot, currentTeam, data).Run(groups);
}

void WriteLeagueAverages(const std::filesystem::path& leagueFolder, const DefaultRatingsData& data) {
  // Gives a line such as 4.1,58,11.5,7.2 in which a value is known only by its place, so the order
  // must stay.
  const std::string line = AverageText(data.LeagueRushing) + "," + AverageText(data.LeagueCompletionPct) +
                           "," + AverageText(data.LeagueYardsPerCompletion) + "," +
                           AverageText(data.LeagueSackRate) + "\r\n";
  ReplaceFile(ResolveFile(leagueFolder, "LEAGUE.DAT"), std::string_view(line));
}

}  // namespace huddle
