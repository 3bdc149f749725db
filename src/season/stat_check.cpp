/*
 * Sums the real-life season and the league season over the whole league and writes them side by
 * side as lines of text. Gather loads the teams one at a time and hands each counted player to
 * AddPlayer, which adds both of his statistics sets to one Sums. The Write functions then only
 * read that Sums and the engine's counters. They append to the same list of lines, so the order of
 * their calls is the order of the report.
 */
#include "season/stat_check.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/league_list.h"
#include "model/roster_file.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// The two statistics sets compared throughout: 1 the real-life season, 2 the league season.
constexpr std::array<int, 3> kSetOf{0, kRealStats, kSeasonStats};
using PerSet = std::array<double, 3>;

// Rushing attempts and yards of a group of carries.
struct Carries {
  // Indexed by set number, 1 or 2. Element 0 is not used and stays 0, which lets the set loops
  // index without an offset.
  PerSet attempts{};
  PerSet yards{};
  void Add(int set, const StatLine& line) {
    attempts[set] += line.RushAttempts;
    yards[set] += line.RushYards;
  }
};

// Pass attempts, completions and yards.
struct Throws {
  PerSet attempts{};
  PerSet completions{};
  PerSet yards{};
};

// Receptions, yards and touchdowns of a receiving group.
struct Catches {
  PerSet receptions{};
  PerSet yards{};
  PerSet touchdowns{};
};

// The order is shared with the label lists in WriteComparisons, which index Sums::catches by the
// same numbers. The last name is the count of groups and sizes the array.
enum Receiver { kRb, kWr, kTe, kReceiverGroups };

// Running totals of the whole league. They are doubles because a tackle can be split in halves and
// because the ratios must not be cut to whole numbers.
struct Sums {
  // Both counts are team games, not games: the real one adds up each team's season, the league one
  // adds two for a played game. Plays divided by them are therefore plays of one team in one game.
  double realGames = 0;
  double leagueGames = 0;
  PerSet points{}, passAttempts{}, completions{}, passYards{}, passTouchdowns{}, interceptionsThrown{};
  PerSet sacked{}, rushAttempts{}, rushYards{}, rushTouchdowns{}, fumbles{}, fumbleTouchdowns{};
  PerSet interceptionYards{}, interceptionTouchdowns{}, kickReturns{}, kickReturnYards{};
  PerSet puntReturns{}, puntReturnYards{}, puntReturnTouchdowns{}, punts{}, puntYards{};
  PerSet blockedPunts{}, touchbacks{}, fieldGoalsMade{}, fieldGoalAttempts{};
  std::array<Catches, kReceiverGroups> catches{};
  Carries qbRuns, rbRuns, wrRuns;
  // These two split the interceptions of the counted players without overlap: a player is either a
  // defensive back or falls in the other sum.
  PerSet backInterceptions{}, otherInterceptions{};
  PerSet linebackerSacks{}, backSacks{};
  PerSet lineTackles{}, linebackerTackles{}, backTackles{};
  Throws over299, over499;
  std::array<Carries, 5> rbBands{};  // 300+, 200-299, 100-199, 30-99, 0-29
  // Indexed by the player's rating, 0 to 5. Rating 0 is summed too, but WriteRatingTables prints
  // only 5 down to 1.
  std::array<Carries, 6> shortYardage{}, breakaway{};
  std::array<Carries, 10> longRun{};
  // Numbers of players whose longest real-life run or catch was 50 yards or more. A player counts
  // once, however many such plays he had.
  int realLongRuns = 0;
  int realLongCatches = 0;
  std::array<Throws, 7> depths{};  // league season, slots 1..6
  double firstDowns = 0, penalties = 0, penaltyYards = 0;
};

// A sum as the report writes it: whole numbers plainly, a half tackle with its decimals.
std::string Sum(double value) {
  // Whole values go through an integer so that no decimal point appears: 1250.0 becomes 1250.
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  // to_string writes six decimals, so 12.5 arrives as 12.500000 and loses its zeros in the loop.
  // The loop stops at the 5, and at the latest at the decimal point.
  std::string text = std::to_string(value);
  while (text.back() == '0') text.pop_back();
  return text;
}

// A ratio in its picture format; a zero divisor gives 0 in the same format so the report is
// always complete.
std::string Ratio(double numerator, double divisor, std::string_view pattern) {
  return FormatNumber(divisor == 0 ? 0 : numerator / divisor, pattern);
}

// Chooses the band from real-life attempts, and AddPlayer uses that band for both sets, so a row
// compares the same backs in both seasons. 250 attempts give band 1, 30 give band 3 and 29 give
// band 4.
int RbBand(int realAttempts) {
  if (realAttempts >= 300) return 0;
  if (realAttempts >= 200) return 1;
  if (realAttempts >= 100) return 2;
  if (realAttempts >= 30) return 3;
  return 4;
}

// The real-life longest run in tens, halves up, within 0..9.
int LongRunBucket(int longest) {
  // 44 yards give 4.9 and bucket 4, 45 give 5.0 and bucket 5. 97 yards give bucket 10, which is
  // held at 9, and a longest run of -8 gives -1, which is raised to 0. The result can index
  // longRun directly.
  const int bucket = static_cast<int>(std::floor(longest / 10.0 + 0.5));
  return bucket < 0 ? 0 : (bucket > 9 ? 9 : bucket);
}

// A roster place counts only when its player belongs to the loaded team and has a name. Locations
// start at 1, so a place whose Team is 0, as the statistics conversion leaves unused ones, is
// never counted.
bool Counted(const PlayerRecord& player, int location) {
  return player.Team == location && !Trim(player.FullName).empty();
}

// Adds one player of slot 1 to the league totals. His listed positions, his ratings and his
// real-life line decide which groups he belongs to; the amounts then come from each set in turn,
// so both seasons are summed over the same players.
void AddPlayer(Sums& s, const TeamSlots& slots, int p) {
  const PlayerRecord& player = slots.SlotPlayers[1][p];
  const std::string first(Trim(player.OffensePosition));
  const std::string second(Trim(player.DefensePosition));
  const bool rb = first == "RB";
  const bool wr = first == "WR";
  const bool te = first == "TE";
  const bool qb = first == "QB";
  const bool line = IsOneOf(second, {"DL", "DT", "DE"});
  const bool linebacker = IsOneOf(second, {"LB", "ILB", "OLB"});
  const bool back = IsOneOf(second, {"S", "DB", "CB"});
  // DE-LB is in neither the line list nor the linebacker list above. Such a player therefore gets
  // his tackles shared out further down, and his sacks go into none of the position sums.
  const bool split = second == "DE-LB";
  // The grouping by workload always reads this line, also while the league set is being added.
  // Grouping each set by its own attempts would compare different players.
  const StatLine& real = slots.SlotStats[kRealStats][1][p];

  const PassAnalysisLine& depth = slots.SlotPassAnalysis[1][p];
  // The depth analysis exists once per player, not per set, so it is added outside the set loop
  // and only element 2 of the sums is filled.
  for (size_t slot = 1; slot <= 6; ++slot) {
    s.depths[slot].attempts[2] += depth.CategoryAttempts[slot];
    s.depths[slot].completions[2] += depth.CategoryCompletions[slot];
    s.depths[slot].yards[2] += depth.CategoryPassYards[slot];
  }
  if (real.RushLong >= 50) ++s.realLongRuns;
  if (real.ReceivingLong >= 50) ++s.realLongCatches;

  for (int set = 1; set <= 2; ++set) {
    const StatLine& l = slots.SlotStats[kSetOf[set]][1][p];
    // Receiving touchdowns are left out because the passer's touchdown already stands for the same
    // score. Two rushing touchdowns, one field goal and two extra points make 12 + 3 + 2 = 17.
    s.points[set] += 6.0 * (l.PassTouchdowns + l.RushTouchdowns + l.PuntReturnTouchdowns +
                            l.KickReturnTouchdowns + l.InterceptionTouchdowns + l.FumbleTouchdowns) +
                     3.0 * l.FieldGoalsMade + l.ExtraPointsMade;
    s.passAttempts[set] += l.PassAttempts;
    s.completions[set] += l.Completions;
    s.passYards[set] += l.PassYards;
    s.passTouchdowns[set] += l.PassTouchdowns;
    s.interceptionsThrown[set] += l.PassInterceptions;
    s.sacked[set] += l.TimesSacked;
    s.rushAttempts[set] += l.RushAttempts;
    s.rushYards[set] += l.RushYards;
    s.rushTouchdowns[set] += l.RushTouchdowns;
    s.fumbles[set] += l.Fumbles;
    s.fumbleTouchdowns[set] += l.FumbleTouchdowns;
    s.interceptionYards[set] += l.InterceptionYards;
    s.interceptionTouchdowns[set] += l.InterceptionTouchdowns;
    s.kickReturns[set] += l.KickReturns;
    s.kickReturnYards[set] += l.KickReturnYards;
    s.puntReturns[set] += l.PuntReturns;
    s.puntReturnYards[set] += l.PuntReturnYards;
    s.puntReturnTouchdowns[set] += l.PuntReturnTouchdowns;
    s.punts[set] += l.Punts;
    s.puntYards[set] += l.PuntYards;
    s.blockedPunts[set] += l.PuntsBlocked;
    s.touchbacks[set] += l.PuntTouchbacks;
    s.fieldGoalsMade[set] += l.FieldGoalsMade;
    s.fieldGoalAttempts[set] += l.FieldGoalAttempts;

    // At most one group matches, since the three flags compare the same position text. Catches by
    // players at other positions are in none of the groups.
    for (int group : {kRb, kWr, kTe}) {
      if ((group == kRb && rb) || (group == kWr && wr) || (group == kTe && te)) {
        Catches& c = s.catches[static_cast<size_t>(group)];
        c.receptions[set] += l.Receptions;
        c.yards[set] += l.ReceivingYards;
        c.touchdowns[set] += l.ReceivingTouchdowns;
      }
    }
    if (qb) s.qbRuns.Add(set, l);
    if (rb) s.rbRuns.Add(set, l);
    if (wr) s.wrRuns.Add(set, l);
    (back ? s.backInterceptions : s.otherInterceptions)[set] += l.Interceptions;
    if (linebacker) s.linebackerSacks[set] += l.Sacks;
    if (back) s.backSacks[set] += l.Sacks;
    if (line) s.lineTackles[set] += l.Tackles;
    if (linebacker) s.linebackerTackles[set] += l.Tackles;
    if (back) s.backTackles[set] += l.Tackles;
    if (split) {
      // Dividing by 2.0 keeps the half: 7 tackles add 3.5 to the line and 3.5 to the linebackers.
      // This is why Sum has to be able to write decimals.
      s.lineTackles[set] += l.Tackles / 2.0;
      s.linebackerTackles[set] += l.Tackles / 2.0;
    }

    // The bands overlap. A passer with 520 real-life attempts is over both limits and is added to
    // both, so the 300+ rows of the report include the 500+ passers.
    for (auto [band, floor] : {std::pair{&s.over299, 299}, std::pair{&s.over499, 499}}) {
      if (real.PassAttempts > floor) {
        band->attempts[set] += l.PassAttempts;
        band->completions[set] += l.Completions;
        band->yards[set] += l.PassYards;
      }
    }
    if (rb) {
      s.rbBands[static_cast<size_t>(RbBand(real.RushAttempts))].Add(set, l);
      // The arrays hold ratings 0 to 5. A back with a higher rating is left out of the table, as
      // it would index past the end.
      if (player.ShortYardage <= 5) s.shortYardage[player.ShortYardage].Add(set, l);
      if (player.Breakaway <= 5) s.breakaway[player.Breakaway].Add(set, l);
    }
    // Unlike the tables just above, this one takes the carries of every counted player, not only
    // of running backs.
    s.longRun[static_cast<size_t>(LongRunBucket(real.RushLong))].Add(set, l);
  }
}

// Builds the league totals in passes over the locations, with the schedule in between. Each team
// is read from slot 1 right after its own load, and nothing of it but the sums is kept when the
// next one is loaded.
Sums Gather(const League& league, const TeamLoader& load) {
  Sums s;
  // A location with a blank city name has no team and is never loaded. CityNames is indexed by the
  // location itself, from 1.
  auto isTeam = [&](int location) { return !RTrim(league.CityNames[static_cast<size_t>(location)]).empty(); };
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (isTeam(location)) s.realGames += load(location).RealSeasonGames[1];
  }
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    // Only games with status P are counted, each as one game for both of its teams: 100 played
    // games make 200 team games. The schedule must be loaded before, otherwise the league's plays
    // per game come out as 0.
    if (league.Schedule[static_cast<size_t>(g)].SkedStatus == "P") s.leagueGames += 2;
  }
  for (int location = 1; location <= kTeamLocations; ++location) {
    if (!isTeam(location)) continue;
    const TeamSlots& slots = load(location);
    const TeamRecord& team = slots.SlotTeams[1];
    s.firstDowns += team.OwnFirstDowns;
    s.penalties += team.OwnPenalties;
    s.penaltyYards += team.OwnPenaltyYards;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (Counted(slots.SlotPlayers[1][p], location)) AddPlayer(s, slots, p);
    }
  }
  return s;
}

// Appends finished lines to a list it does not own. The list must outlive the writer, and other
// code may append to it between two calls, as WritePassDepths does.
class Writer {
 public:
  explicit Writer(std::vector<std::string>& lines) : lines_(lines) {}

  void Line(std::string text) { lines_.push_back(std::move(text)); }
  void Blank() { lines_.emplace_back(); }
  // The label, the set-1 value, one blank, the set-2 value.
  void Pair(std::string_view label, const PerSet& v) {
    Line(std::string(label) + Sum(v[1]) + " " + Sum(v[2]));
  }
  void PairRatio(std::string_view label, const PerSet& num, const PerSet& den, std::string_view pattern,
                 std::string_view joint = " ") {
    // Each half has its own divisor and goes through Ratio, so a set with a zero divisor prints 0
    // while the other still shows its value. LenientRatio drops both halves instead.
    Line(std::string(label) + Ratio(num[1], den[1], pattern) + std::string(joint) +
         Ratio(num[2], den[2], pattern));
  }
  // A ratio line whose division error is ignored: the label alone when a divisor is 0.
  void LenientRatio(std::string_view label, const PerSet& num, const PerSet& den, std::string_view pattern) {
    if (den[1] == 0 || den[2] == 0) {
      Line(std::string(label));
    } else {
      PairRatio(label, num, den, pattern);
    }
  }

 private:
  std::vector<std::string>& lines_;
};

PerSet Plus(const PerSet& a, const PerSet& b) {
  return {0, a[1] + b[1], a[2] + b[2]};
}
// Mostly used with 100, to turn a share into a percentage before PairRatio divides.
PerSet Times(double k, const PerSet& a) {
  return {0, k * a[1], k * a[2]};
}
// True when neither set is zero. Callers use it to leave out a comparison in which one season has
// no attempts to set against the other.
bool Both(const PerSet& v) {
  return v[1] != 0 && v[2] != 0;
}

std::string Counts(int32_t value) {
  return NumberAlone(value);
}

// Writes the main part of the report. Most rows show the real-life value first and the league
// value second; rows with a single figure come from the engine's counters or concern the league
// season only.
void WriteComparisons(Writer& w, const Sums& s, const EngineTallies& t) {
  // Each set is divided by its own number of team games, so a league season that is only partly
  // played can still be compared with a full real one.
  const PerSet games{0, s.realGames, s.leagueGames};
  // Sacks are added as plays of their own beside attempts and runs: 500 passes, 450 runs and 35
  // sacks are 985 plays. The pass share below leaves them out, so there 500 of 950 give 52.6.
  const PerSet plays = Plus(Plus(s.passAttempts, s.rushAttempts), s.sacked);
  w.Pair("Points:", s.points);
  w.PairRatio("Plays/Game:", plays, games, "##.0");
  w.Pair("Total Plays:", plays);
  w.PairRatio("  Pass Play%: ", Times(100, s.passAttempts), Plus(s.passAttempts, s.rushAttempts), "##.0");
  w.PairRatio("Pass TD Rate: ", Times(100, s.passTouchdowns), Plus(s.rushTouchdowns, s.passTouchdowns),
              "##.0");
  // The tally is indexed by distance class: by the labels, 3 is 20 yards or more, 2 is under 20
  // and 1 is under 10. The longest class is printed first.
  auto touchdowns = [&](std::string label, const std::array<int32_t, 4>& tally) {
    w.Line(label + std::to_string(tally[3]) + "   <20:" + std::to_string(tally[2]) +
           "   <10:" + std::to_string(tally[1]));
  };
  touchdowns("Rushing TDs: 20+:", t.RushTouchdownTally);
  touchdowns("Passing TDs: 20+:", t.PassTouchdownTally);
  w.Blank();
  w.Line("4th Down Pass:" + Counts(t.FourthDownPassTally));
  w.Line("4th Down Run:" + Counts(t.FourthDownRunTally));
  w.Blank();
  w.PairRatio("Pass Comp%:", Times(100, s.completions), s.passAttempts, "#0.0");
  w.PairRatio("  Pass Ave:", s.passYards, s.completions, "0.00");
  w.PairRatio("Rush Ave:", s.rushYards, s.rushAttempts, "0.00");
  w.Blank();
  w.PairRatio("RB Rush Ave:", s.rbRuns.yards, s.rbRuns.attempts, "0.00");
  w.Blank();
  for (auto [band, name] : {std::pair{&s.over299, "300"}, std::pair{&s.over499, "500"}}) {
    if (!Both(band->attempts)) continue;
    w.PairRatio(std::string("Pass ") + name + "+ Comp%:", Times(100, band->completions), band->attempts,
                "#0.0");
    w.PairRatio(std::string("Pass ") + name + "+ Ave:", band->yards, band->completions, "#0.0");
  }
  w.Blank();
  static constexpr std::array<const char*, 5> kBandLabels{
      "RB 300 Rush Ave:", "RB 200 Rush Ave:", "RB 100-199 Rush Ave:", "RB 50-99 Rush Ave:",
      "RB 0-29 Rush Ave:"};
  for (size_t b = 0; b < kBandLabels.size(); ++b) {
    if (Both(s.rbBands[b].attempts))
      w.PairRatio(kBandLabels[b], s.rbBands[b].yards, s.rbBands[b].attempts, "0.00");
  }
  w.Blank();
  w.Pair("QB Rushing Att:", s.qbRuns.attempts);
  // A set without quarterback runs gets the divisor 1, so its 0 yards print as 0.00.
  const PerSet qbAttempts{0, s.qbRuns.attempts[1] == 0 ? 1 : s.qbRuns.attempts[1],
                          s.qbRuns.attempts[2] == 0 ? 1 : s.qbRuns.attempts[2]};
  w.PairRatio("QB Rush Ave:", s.qbRuns.yards, qbAttempts, "0.00");
  w.Blank();
  w.Pair("RB Rushing Att:", s.rbRuns.attempts);
  w.PairRatio("RB Rush Ave:", s.rbRuns.yards, s.rbRuns.attempts, "0.00");
  w.Blank();
  w.Pair("WR Rushing Att:", s.wrRuns.attempts);
  // The average is dropped when receivers have no league runs. With league runs but no real ones
  // the line stays, and Ratio prints 0 for the real half.
  if (s.wrRuns.attempts[2] != 0) w.PairRatio("WR Rush Ave:", s.wrRuns.yards, s.wrRuns.attempts, "0.00");
  w.Blank();
  w.Pair("Rush Att:", s.rushAttempts);
  w.Pair("Pass Att:", s.passAttempts);
  w.Pair("Sacks:", s.sacked);
  w.Pair("Ints:", s.interceptionsThrown);
  w.Pair("Fumbles:", s.fumbles);
  w.Blank();
  w.Line("Challenges:" + Counts(t.ChallengeTally));
  w.Line("Injuries:" + Counts(t.InjuryTally) + "  With Game Ending:" + Counts(t.GameEndingInjuryTally) +
         " Games Out:" + Counts(t.InjuryGamesOutTally));
  const double leagueRuns = s.rushAttempts[2];
  // A sack ends a called pass, so the pass, sack and pass block points are averaged over attempts
  // plus sacks, while the run points use the rushes alone.
  const double leaguePasses = s.passAttempts[2] + s.sacked[2];
  w.Line("Average Team Run Pts:" + Ratio(t.RunPointsTally, leagueRuns, "##.0"));
  w.Line("Average Team Pass Pts:" + Ratio(t.PassPointsTally, leaguePasses, "##.0"));
  w.Line("Average Team Sack Pts:" + Ratio(t.SackPointsTally, leaguePasses, "##.0"));
  w.Line("Average Team Run Block Pts:" + Ratio(t.RunBlockPointsTally, leagueRuns, "##.0"));
  w.Line("Average Team Pass Block Pts:" + Ratio(t.PassBlockPointsTally, leaguePasses, "##.0"));
  w.Blank();
  w.Line("Rush Att           " + Sum(leagueRuns));
  w.Line("Losses(goal 11%)   " + Counts(t.RunLossTally));
  w.Line("Runs 10+(goal 10%) " + Counts(t.Run10PlusTally));
  w.Line("Run 30+            " + Counts(t.Run30PlusTally));
  w.Line("Runs 50+           " + Counts(t.Run50PlusTally) + "   Real 50+" + Counts(s.realLongRuns));
  w.Blank();
  w.Line("Receiving 50+" + Counts(t.Reception50PlusTally) + " Real 50+" + Counts(s.realLongCatches));
  w.Blank();
  w.Blank();
  // The total is taken from the sacks suffered, the two rows below from the sacks credited to
  // defenders. Sacks by linemen have no row, so the rows need not add up to the total.
  w.Pair("Sacks:", s.sacked);
  w.Pair("LB Sacks:", s.linebackerSacks);
  w.Pair("DB Sacks:", s.backSacks);
  w.Blank();
  // The label stands for the whole line: DL, DT and DE, plus half the tackles of each DE-LB.
  w.Pair("DT Tackles:", s.lineTackles);
  w.Pair("LB Tackles:", s.linebackerTackles);
  w.Pair("DB Tackles:", s.backTackles);
  w.Blank();
  static constexpr std::array<const char*, kReceiverGroups> kGroups{"RB", "WR", "TE"};
  for (size_t g = 0; g < kGroups.size(); ++g)
    w.Pair(std::string(kGroups[g]) + " Catch:", s.catches[g].receptions);
  w.Blank();
  for (size_t g = 0; g < kGroups.size(); ++g) {
    w.PairRatio(std::string(kGroups[g]) + " Catch Ave:", s.catches[g].yards, s.catches[g].receptions, "#0.0",
                "  ");
  }
  w.Blank();
  for (size_t g = 0; g < kGroups.size(); ++g) {
    w.Pair(std::string(kGroups[g]) + " Td Catch:", s.catches[g].touchdowns);
  }
  w.Blank();
  w.Pair("Rush TD:", s.rushTouchdowns);
  w.Pair("Pass TD:", s.passTouchdowns);
  w.Blank();
  w.Pair("Int TD:", s.interceptionTouchdowns);
  w.Pair("FGM:", s.fieldGoalsMade);
  w.Pair("FGA:", s.fieldGoalAttempts);
  w.Blank();
  w.Pair("KR Total:", s.kickReturns);
  w.LenientRatio("KR ave:", s.kickReturnYards, s.kickReturns, "##.#");
  w.Blank();
  w.Pair("Punt Total:", s.punts);
  w.LenientRatio("Punt ave:", s.puntYards, s.punts, "##.#");
  w.Pair("BK Total:", s.blockedPunts);
  w.Pair("TB Total:", s.touchbacks);
  w.Pair("PR Total:", s.puntReturns);
  w.LenientRatio("PR ave:", s.puntReturnYards, s.puntReturns, "##.#");
  w.Pair("PR TD:", s.puntReturnTouchdowns);
}

void WriteRatingTables(Writer& w, const Sums& s) {
  w.Line("Short Yardage Ratings");
  // The unsigned counter ends the loop when it reaches 0, before it could wrap around. Rating 0
  // therefore gets no row.
  for (size_t rating = 5; rating >= 1; --rating) {
    const Carries& c = s.shortYardage[rating];
    // A rating without carries in one of the sets still gets its label, so the table keeps its
    // five rows. The long run table below leaves such rows out.
    if (Both(c.attempts)) {
      w.PairRatio(std::to_string(rating) + " Ave:", c.yards, c.attempts, "0.00");
    } else {
      w.Line(std::to_string(rating) + " Ave:");
    }
  }
  w.Blank();
  w.Line("Breakaway Ratings");
  for (size_t rating = 5; rating >= 1; --rating) {
    w.LenientRatio(std::to_string(rating) + " Ave:", s.breakaway[rating].yards, s.breakaway[rating].attempts,
                   "0.00");
  }
  w.Line("Average By Long Run");
  // Bucket 4 is printed as 40 and holds the players whose longest real run was 35 to 44 yards; 90
  // holds 85 and up. Bucket 0, below 5 yards, is not printed.
  for (size_t bucket = 9; bucket >= 1; --bucket) {
    const Carries& c = s.longRun[bucket];
    if (Both(c.attempts)) w.PairRatio(std::to_string(bucket * 10) + " Ave:", c.yards, c.attempts, "0.00");
  }
  w.Blank();
}

void WriteClosing(Writer& w, const Sums& s) {
  // The divisor is the interceptions thrown, summed over the passers, while the yards come from
  // the defenders who returned them. If either set has no interceptions the label stands alone.
  if (s.interceptionsThrown[1] == 0 || s.interceptionsThrown[2] == 0) {
    w.Line("Int ave:");
  } else {
    w.Line("Int ave:" + Ratio(s.interceptionYards[1], s.interceptionsThrown[1], "##.#") + " " +
           Ratio(s.interceptionYards[2] + 1, s.interceptionsThrown[2], "##.#"));
  }
  w.Pair("DB Ints:", s.backInterceptions);
  w.Pair("Other Ints:", s.otherInterceptions);
  w.Blank();
  w.Pair("Punts:", s.punts);
  w.Pair("Fumble TD:", s.fumbleTouchdowns);
  w.Blank();
  w.Line("Computer FDs:" + Sum(s.firstDowns));
  w.Line("Penalty:" + Sum(s.penalties) + "/" + Sum(s.penaltyYards));
  w.Blank();
}

// Pads `line` to the 1-based `column`, as the print statement's tab does: a line already past it
// goes on in that column of a new line.
void TabTo(std::vector<std::string>& out, std::string& line, size_t column) {
  // A line of 9 characters can still take column 10, since the next character is the tenth. One of
  // 10 characters cannot: it is sent out as it is, and the text goes on after 9 blanks on a new
  // line.
  if (line.size() >= column) {
    out.push_back(line);
    line.clear();
  }
  line.resize(column - 1, ' ');
}

// Writes one row per pass depth from the league season's analysis. 200 attempts with 110
// completions and 1320 yards show 55.0 percent, 12.00 yards per completion and 6.60 per attempt.
// It takes the bare list because TabTo may have to send out a line halfway through a row.
void WritePassDepths(std::vector<std::string>& out, const Sums& s) {
  static constexpr std::array<const char*, 7> kNames{"", "Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  double thrown = 0;
  // The base of the last column leaves out slot 6, Misc. The shares of the first five depths thus
  // add up to about 100, and the Misc share is shown against the same base on top of that.
  for (size_t slot = 1; slot <= 5; ++slot) thrown += s.depths[slot].attempts[2];
  for (size_t slot = 1; slot <= 6; ++slot) {
    const Throws& d = s.depths[slot];
    std::string line = kNames[slot];
    TabTo(out, line, 10);
    line += "A=" + Sum(d.attempts[2]) + " C=" + Sum(d.completions[2]);
    TabTo(out, line, 27);
    line += Ratio(100 * d.completions[2], d.attempts[2], "#0.0");
    TabTo(out, line, 35);
    line += "Ave=" + Ratio(d.yards[2], d.completions[2], "0.00");
    TabTo(out, line, 45);
    line += "Ave=" + Ratio(d.yards[2], d.attempts[2], "0.00");
    TabTo(out, line, 55);
    line += Ratio(100 * d.attempts[2], thrown, "#0.0");
    out.push_back(line);
  }
}

// Keeps the last characters, which right-aligns a number behind a label padded with blanks. Seven
// blanks, Tot and 123 are 13 characters; cut to 10 they leave four blanks before Tot123. A longer
// number eats further into the blanks and then into the label.
std::string Right(const std::string& text, size_t width) {
  return text.size() <= width ? text : text.substr(text.size() - width);
}

// Prints the engine's passing counters in two tables with the same depths 1 to 5: first from the
// Depth tallies, under the original call heading, then from the FinalDepth tallies, which also get
// a column of yards per completion.
void WriteEngineDepths(Writer& w, const EngineTallies& t) {
  static constexpr std::array<const char*, 6> kNames{"",        "Screen ", "Short  ",
                                                     "Medium ", "Long   ", "Bomb   "};
  w.Blank();
  w.Line("ORIGINAL CALL Results include dumpoff,sack and run scramble");
  w.Blank();
  for (size_t d = 1; d <= 5; ++d) {
    const double plays = t.DepthPlaysTally[d];
    const bool attempts = t.DepthAttemptsTally[d] != 0;
    // The figures are per play, not per attempt: 60 completions in 100 plays show 60.0 even if
    // only 90 of the plays were attempts. A depth with no attempts shows 0.0 throughout.
    auto ratio = [&](double numerator) { return FormatNumber(attempts ? numerator / plays : 0, "#0.0"); };
    w.Line(std::string(kNames[d]) + Right("       Tot" + std::to_string(t.DepthPlaysTally[d]), 10) +
           Right("       Att" + std::to_string(t.DepthAttemptsTally[d]), 10) +
           Right("  Comp" + std::to_string(t.DepthCompletionsTally[d]), 10) +
           Right("      C Ave" + ratio(100.0 * t.DepthCompletionsTally[d]), 12) +
           Right("      I Ave" + ratio(100.0 * t.DepthInterceptionsTally[d]), 12) +
           Right("       /Play" + ratio(t.DepthYardsTally[d]), 15));
  }
  w.Blank();
  for (size_t d = 1; d <= 5; ++d) {
    const double plays = t.FinalDepthPlaysTally[d];
    const bool attempts = t.FinalDepthAttemptsTally[d] != 0;
    auto ratio = [&](double numerator) { return FormatNumber(attempts ? numerator / plays : 0, "#0.0"); };
    const double completions = t.FinalDepthCompletionsTally[d];
    w.Line(std::string(kNames[d]) + Right("       Tot" + std::to_string(t.FinalDepthPlaysTally[d]), 10) +
           Right("       Att" + std::to_string(t.FinalDepthAttemptsTally[d]), 10) +
           Right("  Comp" + std::to_string(t.FinalDepthCompletionsTally[d]), 10) +
           Right("      C Ave" + ratio(100.0 * completions), 12) +
           Right("       I Ave" + ratio(100.0 * t.FinalDepthInterceptionsTally[d]), 12) +
           Right("       /Comp" + Ratio(t.FinalDepthYardsTally[d], completions, "#0.0"), 15) +
           Right("       /Att" + ratio(t.FinalDepthYardsTally[d]), 15));
  }
  w.Blank();
  w.Line("Dump Off Passes: " + Counts(t.DumpOffTally));
  w.Line("Average Defensive Back (Man only): 0.0");
  w.Blank();
}

void WriteSituations(Writer& w, const EngineTallies& t) {
  // The count of first down passes stands for the whole section. While it is 0 nothing below is
  // written, including the rushing and defense rows.
  if (t.PassDownAttemptsTally[1] == 0) return;
  static constexpr std::array<const char*, 6> kPassDowns{"",
                                                         "Passing      1st Down:",
                                                         "Passing      2nd Down:",
                                                         "Passing 3rd Down(0-5):",
                                                         "Passing  3rd Down(6+):",
                                                         "Passing      4th Down:"};
  for (size_t k = 1; k <= 5; ++k) {
    w.Line(kPassDowns[k] + Ratio(100.0 * t.PassDownCompletionsTally[k], t.PassDownAttemptsTally[k], "##0.0"));
  }
  static constexpr std::array<const char*, 3> kPassZones{"",
                                                         "Passing     Inside 10:", "Passing     Inside 20:"};
  for (size_t z = 1; z <= 2; ++z) {
    w.Line(kPassZones[z] +
           Ratio(100.0 * t.PassGoalZoneCompletionsTally[z], t.PassGoalZoneAttemptsTally[z], "##0.0"));
  }
  w.Blank();
  // Writes attempts, yards and their average: 40 runs for 180 yards appear as 40-180 and then 4.5.
  // With no attempts the average is 0, as Ratio handles the divisor.
  auto rushing = [&](const char* label, int32_t attempts, int32_t yards) {
    w.Line(std::string(label) + std::to_string(attempts) + "-" + std::to_string(yards) + "  " +
           Ratio(yards, attempts, "#0.0"));
  };
  static constexpr std::array<const char*, 7> kRushDowns{"",
                                                         "Rushing       1st Down:",
                                                         "Rushing       2nd Down:",
                                                         "Rushing  3rd Down(0-2):",
                                                         "Rushing  3rd Down(3-7):",
                                                         "Rushing   3rd Down(8+):",
                                                         "Rushing       4th Down:"};
  for (size_t k = 1; k <= 6; ++k) rushing(kRushDowns[k], t.RushDownAttemptsTally[k], t.RushDownYardsTally[k]);
  rushing("Rushing      Inside 10:", t.RushGoalZoneAttemptsTally[1], t.RushGoalZoneYardsTally[1]);
  rushing("Rushing      Inside 20:", t.RushGoalZoneAttemptsTally[2], t.RushGoalZoneYardsTally[2]);
  w.Line("Run Vs Basic    " + Counts(t.RunVsBasicTally));
  w.Line("Run Vs Run      " + Counts(t.RunVsRunTally));
  w.Line("Run Vs Pass     " + Counts(t.RunVsPassTally));
  w.Line("Run Vs Prevent  " + Counts(t.RunVsPreventTally));
  w.Line("Run Vs Goalline " + Counts(t.RunVsGoallineTally));
  // The sum of the four rows above without Basic, so that this row and the Basic row together
  // cover the five defenses listed.
  w.Line("Run Vs Non-Basic" +
         Counts(t.RunVsRunTally + t.RunVsPassTally + t.RunVsPreventTally + t.RunVsGoallineTally));
  w.Line("Keyed         " + Counts(t.RunKeyedTally));
  w.Line("Correct       " + Counts(t.RunKeyedCorrectTally));
  // The average is over all keyed runs, not only over the correct ones counted in the row above.
  w.Line("Ave Deduction " + Ratio(t.KeyDeductionTally, t.RunKeyedTally, "#0.0"));
  w.Blank();
  w.Line("Pass Vs Basic    " + Counts(t.PassVsBasicTally));
  w.Line("Pass Vs Run      " + Counts(t.PassVsRunTally));
  w.Line("Pass Vs Pass     " + Counts(t.PassVsPassTally));
  w.Line("Pass Vs Prevent  " + Counts(t.PassVsPreventTally));
  w.Line("Pass Vs Goalline " + Counts(t.PassVsGoallineTally));
  w.Line("Pass Vs Non-Basic" +
         Counts(t.PassVsRunTally + t.PassVsPassTally + t.PassVsPreventTally + t.PassVsGoallineTally));
  w.Line("Keyed         " + Counts(t.PassKeyedTally));
  w.Blank();
  w.Line("Short Depth" + Counts(t.ShortDepthTally));
  w.Line("Deep Depth " + Counts(t.DeepDepthTally));
}

}  // namespace

Report BuildStatisticsCheck(const League& league, const EngineTallies& tallies, const TeamLoader& load) {
  const Sums sums = Gather(league, load);
  Report report;
  // The writer keeps a reference to the report's lines, so the report must stay in place until the
  // last Write call is done.
  Writer w(report.lines);
  WriteComparisons(w, sums, tallies);
  WriteRatingTables(w, sums);
  WriteClosing(w, sums);
  WritePassDepths(report.lines, sums);
  WriteEngineDepths(w, tallies);
  WriteSituations(w, tallies);
  return report;
}

}  // namespace huddle
