/*
 * Generates rookie free agents from dice rolls and appends them to the agent pool. RandomRookies
 * calls MakeRookie for each man, which draws name, position, durability and age first and then
 * hands the record to the routine for that position. Those routines write ratings and a made-up
 * season of statistics, and later steps read what earlier ones stored: passing, rushing and
 * receiving volumes depend on Durability, defensive statistics on the base ratings, touchdowns and
 * fumbles on the volumes. All randomness comes from the one Dice passed in, so the order of the
 * draws decides the outcome.
 */
#include "offseason/rookies.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/rounding.h"
#include "league/agents.h"

namespace huddle {

namespace {

// A name is drawn until a draw lands on a filled index. The tables are filled well enough that
// this ends within a few rounds; the bound only guards against a table left empty in its range,
// which then gives its first name in range (or an empty name).
constexpr int kMaxNameRounds = 100000;

template <Record R>
R ZeroRecord() {
  return UnpackRecord<R>(std::span<const uint8_t>{});
}

// Thin wrapper over the caller's Dice, which it holds by reference and which must outlive it. The
// callers count on R(n) giving 1 to n: DrawPosition indexes a twelve-entry table with R(11), and
// OneIn(n) is true for one face in n.
class RookieDraws {
 public:
  explicit RookieDraws(Dice& dice) : dice_(dice) {}
  int32_t R(int32_t n) { return dice_.RollDice(n); }
  double U() { return dice_.Uniform(); }
  bool OneIn(int32_t n) { return R(n) == 1; }
  // Adds R(n) and subtracts another R(n).
  int32_t Wobble(int32_t x, int32_t n) {
    // Two statements, so that the added roll is drawn before the subtracted one; C++ leaves
    // operand order open. Wobble(12, 3) gives 10 to 14.
    x += R(n);
    return x - R(n);
  }

 private:
  Dice& dice_;
};

// The name at a drawn index; an index that holds no name (or lies past the table) gives "".
std::string NameAt(const NameTable& table, int32_t index) {
  if (index < 1 || static_cast<size_t>(index) >= table.size()) return std::string();
  return table[static_cast<size_t>(index)];
}

std::string FirstNameInRange(const NameTable& table, int32_t range) {
  for (int32_t i = 1; i <= range; ++i) {
    if (!NameAt(table, i).empty()) return NameAt(table, i);
  }
  return std::string();
}

struct NameGroup {
  const NameTable* Surnames;
  const NameTable* FirstNames;
};

// In a common-group round one roll in three reaches the table, so a round often ends without a
// table draw. For the other groups the second draw replaces the first even when it lands on a
// blank index, which empties the name and starts another round.
std::string DrawSurname(RookieDraws& d, const NameTables& names, int group, const NameGroup& tables) {
  std::string surname;
  for (int round = 0; round < kMaxNameRounds && surname.empty(); ++round) {
    if (group == 0) {
      if (d.OneIn(3)) surname = NameAt(names.Surnames, d.R(kSurnameDrawRange));
    } else {
      if (d.OneIn(3)) surname = NameAt(*tables.Surnames, d.R(kGroupDrawRange));
      if (d.OneIn(5)) surname = NameAt(*tables.Surnames, d.R(kGroupDrawRange));
    }
  }
  if (surname.empty()) {
    surname = group == 0 ? FirstNameInRange(names.Surnames, kSurnameDrawRange)
                         : FirstNameInRange(*tables.Surnames, kGroupDrawRange);
  }
  return surname;
}

// Later draws override earlier ones within a round: a nickname replaces the first name, and the
// one-in-five draw replaces either. A replacement from a blank slot discards the name, and the
// loop goes on.
std::string DrawFirstName(RookieDraws& d, const NameTables& names, int group, const NameGroup& tables) {
  std::string first;
  for (int round = 0; round < kMaxNameRounds && first.empty(); ++round) {
    if (group == 0) {
      if (d.OneIn(3)) first = NameAt(names.FirstNames, d.R(200));
      if (d.OneIn(50)) first = NameAt(names.Nicknames, d.R(kNicknameDrawRange));
      if (d.OneIn(5)) first = NameAt(names.FirstNames, d.R(kFirstNameDrawRange));
    } else {
      if (d.OneIn(3)) first = NameAt(*tables.FirstNames, d.R(kGroupDrawRange));
      if (d.OneIn(5)) first = NameAt(*tables.FirstNames, d.R(kGroupDrawRange));
    }
  }
  if (first.empty()) {
    first = group == 0 ? FirstNameInRange(names.FirstNames, kFirstNameDrawRange)
                       : FirstNameInRange(*tables.FirstNames, kGroupDrawRange);
  }
  return first;
}

void DrawName(RookieDraws& d, const NameTables& names, PlayerRecord& player) {
  // Of 1000 rolls, 1 gives group 1, 2 to 5 give group 2, 6 to 8 give group 3, and the other 992
  // give the common tables.
  int32_t n = d.R(1000);
  int group = n == 1 ? 1 : n <= 5 ? 2 : n <= 8 ? 3 : 0;
  NameGroup tables{};
  if (group == 1) tables = {&names.SurnamesGroup1, &names.FirstNamesGroup1};
  if (group == 2) tables = {&names.SurnamesGroup2, &names.FirstNamesGroup2};
  if (group == 3) tables = {&names.SurnamesGroup3, &names.FirstNamesGroup3};
  // FullName is built from the stored ShortName rather than from the drawn surname, so both fields
  // carry the same form of it. RTrim takes off trailing blanks before the comma.
  player.ShortName = FixedText(DrawSurname(d, names, group, tables), 10);
  std::string first = DrawFirstName(d, names, group, tables);
  player.FullName = FixedText(std::string(RTrim(player.ShortName)) + "," + first, 20);
}

// Fifty equal faces: one each for K and P, three for QB, six for RB, five for WR, two each for TE
// and C, three each for T and G, and the remaining 24 for the defense. Just one of the three
// position fields is set.
void DrawPosition(RookieDraws& d, PlayerRecord& player) {
  int32_t draw = d.R(50);
  if (draw == 1) {
    player.SpecialPosition = "K";
  } else if (draw == 2) {
    player.SpecialPosition = "P";
  } else if (draw <= 5) {
    player.OffensePosition = "QB";
  } else if (draw <= 11) {
    player.OffensePosition = "RB";
  } else if (draw <= 16) {
    player.OffensePosition = "WR";
  } else if (draw <= 18) {
    player.OffensePosition = "TE";
  } else if (draw <= 20) {
    player.OffensePosition = "C";
    if (d.OneIn(10)) player.OffensePosition = "C-T";
    if (d.OneIn(14)) player.OffensePosition = "C-G";
  } else if (draw <= 23) {
    player.OffensePosition = "T";
    if (d.OneIn(4)) player.OffensePosition = "G-T";
  } else if (draw <= 26) {
    player.OffensePosition = "G";
    if (d.OneIn(4)) player.OffensePosition = "G-T";
  } else {
    // Index 0 is filler for a roll that starts at 1. Repeated codes double a position's chance, so
    // CB is 2 in 11 and ILB 1 in 11.
    static constexpr std::string_view kDefense[] = {"",    "DE",  "DE", "DT", "DT", "ILB",
                                                    "OLB", "OLB", "S",  "S",  "CB", "CB"};
    std::string_view code = kDefense[d.R(11)];
    // One defender in seven gets the broader code instead: DE or DT turns into DL, ILB or OLB into
    // LB, S or CB into DB.
    if (d.OneIn(7)) {
      code = (code == "DE" || code == "DT") ? "DL" : (code == "ILB" || code == "OLB") ? "LB" : "DB";
    }
    player.DefensePosition = std::string(code);
  }
}

// A rating total for a defender or a blocker: mostly 3..7, now and then 3..6, rarely 6..10.
int32_t DrawRatingTotal(RookieDraws& d) {
  int32_t t = d.R(5) + 2;
  if (d.OneIn(10)) t = d.R(4) + 2;
  if (d.OneIn(75)) t = d.R(5) + 5;
  return t;
}

// A backup's count: low durability caps it, and most rookies see little of the field.
int32_t DurabilityRule(RookieDraws& d, int durability, int32_t x, int32_t p, int32_t q, int32_t w) {
  // Each test that succeeds replaces the value, so the last one wins. With 100, 50 and 20 for a
  // quarterback, one in four ends with 2 to 40, three in eight with 2 to 100, and the rest keep
  // the first figure or, below durability 4, a draw of 1 to 100.
  if (durability < 4) x = d.R(p);
  if (d.OneIn(2)) x = d.R(q) + d.R(q);
  if (d.OneIn(4)) x = d.R(w) + d.R(w);
  return x;
}

void Kicking(RookieDraws& d, PlayerRecord& player, StatLine& s) {
  int32_t a = d.R(20) + d.R(20) + d.R(20);
  // Totals run from 3 to 60; those above 30 are drawn afresh as 31 to 45.
  if (a > 30) a = d.R(15) + 30;
  // Held in a local so the added draw is taken before the subtracted one. The rate centres on 0.8,
  // and the clamp stops it at 0.95.
  double u1 = d.U();
  double success = std::clamp(0.8 + 0.2 * u1 - 0.2 * d.U(), 0.6, 0.95);
  s.FieldGoalAttempts = static_cast<uint8_t>(a);
  s.FieldGoalsMade = static_cast<uint8_t>(VbInt(success * a));
  s.FieldGoalLong = static_cast<uint8_t>(d.R(20) + 40);
  player.KickoffRating = static_cast<uint8_t>(d.R(10) + 55);
  int32_t subtracted = VbInt(6 * d.U());
  player.KickReturnAgainst = static_cast<int16_t>(VbInt(6 * d.U()) - subtracted);
  int32_t attempted = a + VbInt(20 * d.U());
  double e = d.OneIn(2) ? 0.95 : 1.0;
  s.ExtraPointAttempts = static_cast<uint8_t>(attempted);
  s.ExtraPointsMade = static_cast<uint8_t>(VbInt(e * attempted));
}

void Punting(RookieDraws& d, StatLine& s) {
  int32_t punts = d.R(60) + 60;
  double u1 = d.U();
  double average = 42 + 4 * u1 - 4 * d.U();
  s.Punts = static_cast<uint8_t>(punts);
  s.PuntYards = static_cast<int16_t>(VbInt(average * punts));
  int32_t blocked = 0;
  if (d.OneIn(3)) blocked = 1;
  if (d.OneIn(10)) blocked = d.R(3);
  s.PuntsBlocked = static_cast<uint8_t>(blocked);
  // Half the punts, moved by at most 9 either way, so 61 punts still leave 21 or more returned.
  int32_t returned = d.Wobble(VbInt(punts / 2.0), 10);
  s.PuntReturnsAllowed = static_cast<uint8_t>(returned);
  u1 = d.U();
  s.PuntReturnYardsAllowed = static_cast<int16_t>(RoundHalfEven((10 + 4 * u1 - 4 * d.U()) * returned));
  int32_t r1 = d.R(20);
  s.PuntLong = static_cast<int16_t>(r1 + d.R(20) + 50);
}

void KickReturns(RookieDraws& d, StatLine& s) {
  int32_t r1 = d.R(30);
  int32_t returns = r1 + d.R(30) + 10;
  if (d.OneIn(2)) returns = d.R(15);
  int32_t touchdowns = 0;
  if (d.OneIn(5)) touchdowns = 1;
  if (d.OneIn(50)) touchdowns = d.R(3);
  double u1 = d.U();
  double average = 21.9 + 6 * u1 - 6 * d.U() + 3 * touchdowns;
  s.KickReturns = static_cast<uint8_t>(returns);
  s.KickReturnTouchdowns = static_cast<uint8_t>(touchdowns);
  s.KickReturnYards = static_cast<int16_t>(RoundHalfEven(average * returns));
  s.KickReturnLong = static_cast<int16_t>(RoundHalfEven(average + d.R(40)));
  // Replaces the figure based on the average: a touchdown makes the longest return 96 to 105
  // yards. PuntReturns does the same with 51 to 100.
  if (touchdowns > 0) s.KickReturnLong = static_cast<int16_t>(d.R(10) + 95);
}

void PuntReturns(RookieDraws& d, StatLine& s) {
  int32_t r1 = d.R(20);
  int32_t returns = r1 + d.R(20) + 15;
  if (d.OneIn(2)) returns = d.R(15);
  int32_t touchdowns = 0;
  if (d.OneIn(7)) touchdowns = 1;
  if (d.OneIn(50)) touchdowns = d.R(2);
  double u1 = d.U();
  double average = 10 + 4 * u1 - 4 * d.U() + 3 * touchdowns;
  s.PuntReturns = static_cast<int16_t>(returns);
  s.PuntReturnTouchdowns = static_cast<uint8_t>(touchdowns);
  s.PuntReturnYards = static_cast<int16_t>(RoundHalfEven(average * returns));
  s.PuntReturnLong = static_cast<int16_t>(RoundHalfEven(average + d.R(40)));
  int32_t r5 = d.R(5);
  s.FairCatches = static_cast<uint8_t>(r5 + d.R(15));
  if (touchdowns > 0) s.PuntReturnLong = static_cast<int16_t>(d.R(50) + 50);
}

// Splits a total of 3 to 10 from DrawRatingTotal over rush, pass and run according to the position
// code; an unlisted code gets zeros.
void DefensiveRatings(RookieDraws& d, std::string_view code, PlayerRecord& p) {
  int32_t t = DrawRatingTotal(d);
  int32_t rush = 0;
  int32_t pass = 0;
  int32_t run = 0;
  if (code == "DE") {
    rush = d.R(3);
    run = t - rush;
    if (run == 0) run = 1;
  } else if (code == "DT" || code == "DL") {
    rush = d.R(2);
    run = t - rush;
  } else if (code == "OLB") {
    rush = d.R(2);
    pass = d.R(2);
    // Without this cap, rush 2 and pass 2 against a total of 3 would make run -1, which the byte
    // cast turns into 255.
    if (rush == 2) pass = 1;
    run = t - rush - pass;
    if (run == 0) run = 1;
  } else if (code == "LB" || code == "ILB") {
    rush = d.OneIn(2) ? 1 : 0;
    pass = d.R(2);
    run = t;
  } else if (code == "CB" || code == "DB") {
    pass = t;
  } else if (code == "S") {
    // One point is set aside for the run, and the rare pass rusher pays for his point from pass
    // defense, so the three still add up to the total.
    pass = t - 1;
    run = 1;
    if (d.OneIn(50)) {
      rush = 1;
      pass -= 1;
    }
  }
  p.BasePassRush = static_cast<uint8_t>(rush);
  p.BasePassDefense = static_cast<uint8_t>(pass);
  p.BaseRunDefense = static_cast<uint8_t>(run);
}

// Reads the base ratings, so DefensiveRatings must have run. The thresholds for sacks, stuffs and
// tackles keep a wobbled figure above zero: a pass rush of 1 gives 4 sacks, moved to 2 to 6.
void DefensiveStats(RookieDraws& d, std::string_view code, const PlayerRecord& p, StatLine& s) {
  int32_t sacks = 4 * p.BasePassRush;
  if (sacks > 2) sacks = d.Wobble(sacks, 3);
  s.Sacks = static_cast<uint8_t>(sacks);
  s.SackYards = static_cast<int16_t>(7 * sacks);
  int32_t stuffs = p.BasePassRush + p.BaseRunDefense;
  if (stuffs > 3) stuffs = d.Wobble(stuffs, 3);
  s.Stuffs = static_cast<uint8_t>(stuffs);
  s.StuffYards = static_cast<int16_t>(RoundHalfEven(1.5 * stuffs));

  int32_t total = p.BaseRunDefense + p.BasePassRush + p.BasePassDefense;
  int32_t tackles = 0;
  if (code == "DL" || code == "DT" || code == "DE") tackles = (d.R(4) + 2) * total;
  if (code == "LB" || code == "OLB" || code == "ILB") tackles = (d.R(4) + 6) * total;
  if (code == "DB" || code == "S" || code == "CB") tackles = (d.R(4) + 2) * total;
  // The tests run in turn on the changed value, so 60 tackles may be moved by up to 24, then 9,
  // then 2.
  if (tackles > 50) tackles = d.Wobble(tackles, 25);
  if (tackles > 20) tackles = d.Wobble(tackles, 10);
  if (tackles > 3) tackles = d.Wobble(tackles, 3);
  s.Tackles = static_cast<uint8_t>(tackles);

  int32_t i = d.R(total);
  if (i > 2) i = d.Wobble(i, 3);
  int32_t c = 0;
  switch (d.R(10)) {
    case 1:
      c = 0;
      break;
    case 2:
      c = d.R(5);
      break;
    case 3:
      c = d.R(45);
      break;
    default:
      c = d.R(25);
      break;
  }
  if (!(code == "CB" || code == "S" || code == "DB" || code == "OLB" || code == "LB" || code == "ILB")) i = 0;
  s.Interceptions = static_cast<uint8_t>(i);
  s.InterceptionYards = static_cast<int16_t>(i * c);
  s.InterceptionTouchdowns = static_cast<uint8_t>(VbInt(i * c / 50.0));
  // About three times the average c, and no less than c itself: a c of 10 gives 11 to 49. Above 60
  // it is redrawn as 51 to 100.
  int32_t l = d.Wobble(3 * c, 20);
  if (l < c) l = c;
  if (l > 60) l = d.R(50) + 50;
  s.InterceptionLong = static_cast<int16_t>(l);
}

void Blocking(RookieDraws& d, PlayerRecord& p) {
  int32_t b = DrawRatingTotal(d);
  int32_t run = b;
  int32_t pass = b;
  // The roll comes first, so it is spent even when b is 10; the limit then keeps a raised rating
  // from passing 10.
  if (d.OneIn(7) && b < 10) {
    switch (d.R(4)) {
      case 1:
        run -= 1;
        break;
      case 2:
        pass -= 1;
        break;
      case 3:
        run += 1;
        break;
      default:
        pass += 1;
        break;
    }
  }
  p.BaseRunBlock = static_cast<uint8_t>(run);
  p.BasePassBlock = static_cast<uint8_t>(pass);
}

// The rate of a passing figure: the sum of the terms, each weight times a fresh U (negative
// weights subtract).
double RateOf(RookieDraws& d, std::initializer_list<double> weights) {
  double rate = 0;
  // Walks the weights in the order written, which fixes the order of the draws. The pair 0.07 and
  // -0.07 shifts a base by up to 0.07 either way.
  for (double w : weights) rate += w * d.U();
  return rate;
}

void Quarterback(RookieDraws& d, PlayerRecord& p, StatLine& s) {
  int32_t a = d.R(500);
  if (d.OneIn(10)) a = d.R(500);
  a = DurabilityRule(d, p.Durability, a, 100, 50, 20);
  double rate = 0.56 + RateOf(d, {0.07, -0.07});
  if (d.OneIn(50)) rate = 0.45 + RateOf(d, {0.12, 0.12, -0.09});
  int32_t completions = VbInt(rate * a);

  double intRate = RateOf(d, {0.03, 0.03, 0.01, -0.01});
  bool heavyUse = a > d.R(50) + 50;
  // A quarterback with heavy use does not keep a rate of zero or less: a fresh rate of up to 0.05
  // replaces it, while light users stay at zero. Sacks are treated the same way below, with a new
  // usage threshold.
  if (intRate <= 0 && heavyUse) intRate = 0.05 * d.U();
  intRate = std::max(intRate, 0.0);
  double tdRate = std::max(RateOf(d, {0.035, 0.035, 0.015, -0.015}), 0.0);
  double sackRate = RateOf(d, {0.06, 0.06, 0.02, -0.02});
  heavyUse = a > d.R(50) + 50;
  if (sackRate <= 0 && heavyUse) sackRate = 0.04 * d.U();
  sackRate = std::max(sackRate, 0.0);
  double perCompletion = 11.5 + RateOf(d, {2, -2});
  if (d.OneIn(20)) perCompletion += RateOf(d, {3, -3});

  s.PassAttempts = static_cast<int16_t>(a);
  s.Completions = static_cast<int16_t>(completions);
  s.PassInterceptions = static_cast<uint8_t>(VbInt(intRate * a));
  s.PassTouchdowns = static_cast<uint8_t>(VbInt(tdRate * a));
  s.TimesSacked = static_cast<uint8_t>(VbInt(sackRate * a));
  s.PassYards = static_cast<int16_t>(VbInt(perCompletion * completions));
  int32_t passLong = d.R(60) + 30;
  if (a < d.R(50) + 20) passLong = d.R(30) + 15;
  s.PassLong = static_cast<int16_t>(passLong);

  p.AudibleRating = 2;
  p.PressureRating = 2;
  if (d.OneIn(20)) p.PressureRating = static_cast<uint8_t>(d.R(5));

  int32_t attempts = d.R(VbInt(a / 5.0));
  double average = 4 + RateOf(d, {1, -1, 0.5, -0.5});
  if (attempts < d.R(150)) average += RateOf(d, {-1, 1});
  s.RushAttempts = static_cast<int16_t>(attempts);
  s.RushYards = static_cast<int16_t>(VbInt(average * attempts));
  int32_t rushLong = d.R(30) + 10;
  if (attempts < d.R(20) + 20) rushLong = d.R(15) + 5;
  s.RushLong = static_cast<int16_t>(rushLong);
}

// Returns the receiving average, to which the common receiving-yards step adds its part.
double RunningBack(RookieDraws& d, PlayerRecord& p, StatLine& s) {
  p.BaseRunBlock = static_cast<uint8_t>(d.R(4) - 1);
  p.RushingStyle = "B";
  p.ShortYardage = static_cast<uint8_t>(d.R(3) + 2);
  p.Breakaway = static_cast<uint8_t>(d.R(3) + 2);
  int32_t x = d.R(300);
  if (d.OneIn(20)) x = d.R(400);
  x = DurabilityRule(d, p.Durability, x, 100, 50, 20);
  double average = 4 + RateOf(d, {1, -1});
  if (d.OneIn(20)) average = 4 + RateOf(d, {1, -1, 1, -1});
  // The extremes are redrawn: below 3.5 becomes 3 to 4, above 5.5 becomes 5 to 6.
  if (average < 3.5) average = 3 + d.U();
  if (average > 5.5) average = 5 + d.U();
  if (x < d.R(150)) average += RateOf(d, {-1, 1});
  s.RushAttempts = static_cast<int16_t>(x);
  s.RushYards = static_cast<int16_t>(VbInt(average * x));
  int32_t rushLong = d.R(60) + 30;
  if (x < d.R(50) + 20) {
    int32_t r1 = d.R(15);
    rushLong = r1 + d.R(15);
  }
  s.RushLong = static_cast<int16_t>(rushLong);
  int32_t receptions = 0;
  // A third, a sixth or a tenth of the rushes caps the receptions, each as likely: 300 rushes give
  // up to 100, 50 or 30.
  switch (d.R(3)) {
    case 1:
      receptions = d.R(VbInt(x / 3.0));
      break;
    case 2:
      receptions = d.R(VbInt(x / 6.0));
      break;
    default:
      receptions = d.R(VbInt(x / 10.0));
      break;
  }
  s.Receptions = static_cast<uint8_t>(receptions);
  double receiving = 8.5 + RateOf(d, {4, -4});
  if (d.OneIn(20)) receiving += 5 * d.U();
  return receiving;
}

double WideReceiver(RookieDraws& d, PlayerRecord& p, StatLine& s) {
  int32_t r = d.R(80);
  if (d.OneIn(20)) r = d.R(100);
  r = DurabilityRule(d, p.Durability, r, 40, 20, 10);
  s.Receptions = static_cast<uint8_t>(r);
  double receiving = 13 + RateOf(d, {4, -4});
  if (d.OneIn(10)) receiving += 5 * d.U();
  int32_t attempts = d.R(3);
  if (d.OneIn(2)) attempts = 0;
  // Drawn even with no attempts, because the long reception below uses it too.
  double rushAverage = 12 * d.U();
  s.RushAttempts = static_cast<int16_t>(attempts);
  s.RushYards = static_cast<int16_t>(VbInt(rushAverage * attempts));
  int32_t receivingLong = VbInt(4 * rushAverage * d.U());
  receivingLong += d.R(50);
  if (receivingLong > 50) receivingLong = d.R(60) + 40;
  s.ReceivingLong = static_cast<int16_t>(receivingLong);
  return receiving;
}

double TightEnd(RookieDraws& d, PlayerRecord& p, StatLine& s) {
  p.BaseRunBlock = static_cast<uint8_t>(d.R(4));
  int32_t r = d.R(60);
  if (d.OneIn(20)) r = d.R(80);
  r = DurabilityRule(d, p.Durability, r, 30, 20, 10);
  s.Receptions = static_cast<uint8_t>(r);
  double receiving = 11 + RateOf(d, {2, -2});
  if (d.OneIn(20)) receiving += 3 * d.U();
  return receiving;
}

}  // namespace

// The returned rookie is complete but not yet stored; RandomRookies appends it. The steps must
// keep their order, because later ones read fields filled before them.
PlayerRecords MakeRookie(const NameTables& names, Dice& dice) {
  RookieDraws d(dice);
  // A blank image: every record zero bytes, as a fresh scratch record reads.
  PlayerRecords rookie;
  rookie.Player = ZeroRecord<PlayerRecord>();
  ClearPlayerLines(rookie);
  PlayerRecord& p = rookie.Player;
  StatLine& s = rookie.RealStats;

  p.Team = kFreeAgentTeam;
  DrawName(d, names, p);

  // Positions the rookie lacks are blank, so every reader takes them for none.
  p.OffensePosition.clear();
  p.DefensePosition.clear();
  p.SpecialPosition.clear();
  DrawPosition(d, p);
  const std::string offense = p.OffensePosition;
  const std::string defense = p.DefensePosition;
  if (offense == "WR" || offense == "RB" || defense == "DB" || defense == "CB" || defense == "S") {
    // The KR roll overrides the PR roll, giving KR to one in four and PR to three in sixteen of
    // these men.
    if (d.OneIn(4)) p.SpecialPosition = "PR";
    if (d.OneIn(4)) p.SpecialPosition = "KR";
  }
  const std::string special = p.SpecialPosition;

  // Usually 4 or 5; one man in twenty is rolled over 1 to 5 instead, and the games played below
  // fall with it.
  int32_t durability = d.R(2) + 3;
  if (d.OneIn(20)) durability = d.R(5);
  p.Durability = static_cast<uint8_t>(durability);
  int32_t games = 16;
  if (durability == 1) games = 6 + d.R(3);
  if (durability == 2) games = 9 + d.R(3);
  if (durability == 3) games = 11 + d.R(3);
  if (durability == 4) games = 13 + d.R(2);
  s.Games = static_cast<uint8_t>(games);

  p.RunnerUsage = 3;
  p.ReceiverUsage = 3;
  p.PasserUsage = 3;
  // Defaults, which Blocking, RunningBack and TightEnd replace for their positions, so these lines
  // have to come before those calls.
  p.BaseRunBlock = 0;
  p.BasePassBlock = 0;
  p.ShortYardage = 1;
  p.Breakaway = 1;
  p.RushingStyle = "O";
  int32_t age = 21 + d.R(3);
  if (d.OneIn(20)) age = 19 + d.R(6);
  p.Age = static_cast<uint8_t>(age);

  if (special == "K" || special == "K-P") Kicking(d, p, s);
  if (special == "P" || special == "K-P") Punting(d, s);
  if (special == "KR" || special == "RET") KickReturns(d, s);
  if (special == "PR" || special == "RET") PuntReturns(d, s);

  if (!defense.empty()) DefensiveRatings(d, defense, p);
  s.Interceptions = 0;
  s.InterceptionYards = 0;
  s.InterceptionLong = 0;
  s.InterceptionTouchdowns = 0;
  if (!defense.empty()) DefensiveStats(d, defense, p, s);

  if (offense == "G" || offense == "T" || offense == "C" || offense == "G-T" || offense == "C-G" ||
      offense == "C-T") {
    Blocking(d, p);
  }

  bool receiver = true;
  double receiving = 0;
  if (offense == "QB") {
    Quarterback(d, p, s);
    receiver = false;
  } else if (offense == "RB") {
    receiving = RunningBack(d, p, s);
  } else if (offense == "WR") {
    receiving = WideReceiver(d, p, s);
  } else if (offense == "TE") {
    receiving = TightEnd(d, p, s);
  } else {
    receiver = false;
  }
  // The yards are worked out here for backs, wide receivers and tight ends alike; their routines
  // return the average and leave this field alone.
  if (receiver) {
    if (s.Receptions < d.R(30)) receiving += RateOf(d, {-2, 2});
    s.ReceivingYards = static_cast<int16_t>(VbInt(receiving * s.Receptions));
  }

  if (s.RushAttempts > 0) {
    // The middle rate of 0.029 swings by up to 0.02, and 200 rushes at that middle rate make 5.8,
    // stored as 5.
    double rate = std::max(0.029 + RateOf(d, {0.01, -0.01, 0.01, -0.01}), 0.0);
    s.RushTouchdowns = static_cast<uint8_t>(VbInt(rate * s.RushAttempts));
  }
  if (s.Receptions != 0) {
    double rate = std::max(0.066 + RateOf(d, {0.02, -0.02, 0.01, -0.01}), 0.0);
    s.ReceivingTouchdowns = static_cast<uint8_t>(VbInt(rate * s.Receptions));
  }

  double fumbleRate = d.U() / 15;
  if (offense == "QB") fumbleRate = d.U() / 5;
  // Backs without a return job get the lowest ceiling, 1 in 25, and quarterbacks the highest, 1 in
  // 5; the others stay at 1 in 15.
  if (offense == "RB" && special.empty()) fumbleRate = d.U() / 25;
  int32_t touches = s.RushAttempts + s.Receptions + s.TimesSacked + s.KickReturns + s.PuntReturns;
  // Adding 0.5 before VbInt rounds to the nearest whole: 100 touches at 0.024 give 2.9 and store
  // 2.
  s.Fumbles = static_cast<uint8_t>(VbInt(0.5 + fumbleRate * touches));
  return rookie;
}

int RandomRookies(const Setup& setup, League& league, const NameTables& names, Dice& dice, int batches) {
  if (batches < 1) return 0;
  // The scratch record is left in the program folder as a blank record.
  RecordFile(setup.ProgramFolder, kRookieScratchFileName, kAgentRecordLength)
      .WriteSlot(1, PackRecord(ZeroRecord<StatLine>()));
  std::vector<PlayerRecords> rookies;
  int count = kRookieBatch * batches;
  rookies.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) rookies.push_back(MakeRookie(names, dice));
  // One call for the whole lot, after all the rolls are done, rather than an append per rookie.
  AppendAgents(setup, league, rookies);
  return count;
}

}  // namespace huddle
