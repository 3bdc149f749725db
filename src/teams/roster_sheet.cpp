/*
 * Describes seven spreadsheet tabs as tables of columns and uses those tables both to show players
 * and to take typed cells back. A column pairs a way of showing its field with a way of taking it,
 * so DisplayGrid and SaveStats walk the same table, through ShowCell and TakeCell. Showing works
 * on copies, while saving writes straight into the team slot, cell by cell. Column order matters
 * when saving, since some ranges read a field that an earlier column has just stored. After a
 * row's cells are taken, FinishPlayerRatings brings the derived ratings in line.
 */
#include "teams/roster_sheet.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "teams/player_editor.h"
#include "teams/player_fields.h"

namespace huddle {

// The position in this list is the tab index, so the order must match kSheetCaptions and the
// tables filled in Tabs().
const std::array<const char*, kSheetTabs> kSheetKeywords = {"GENERAL", "RATINGS", "OFFENSE", "PASSING",
                                                            "DEFENSE", "RETURNS", "KICKING"};
const std::array<const char*, kSheetTabs> kSheetCaptions = {"General", "Ratings", "Offense", "Passing",
                                                            "Defense", "Returns", "Kicking"};

namespace {

// What a cell shows of its field.
enum class Shown {
  Value,    // the number, an empty cell for 0
  Always,   // the number, 0 included
  Trimmed,  // the text without blanks at either end
  Flag,     // "Y" when the flag is 1
  Stored,   // the text as stored
};

// How a cell is taken back.
enum class Take {
  Range,    // a number within low..high
  UpTo,     // a number within low..the current value of `limit`
  Text,     // the trimmed text, always
  Offense,  // a listed position, else the stored one stays
  Defense,
  Special,
  Flag,      // "Y" in either case sets 1, anything else 0
  Contract,  // the text as typed
  RunBlock,  // by offensive position
  PassBlock,
  DefenseTrio,  // run defence, pass defence and rush together
  Skip,         // taken with an earlier column
  Style,        // "I", "O" or "B"
  Trait,        // 1..5, else a default by position
};

using TextRef = std::string& (*)(EditedPlayer&);

// Which members count depends on `take`: numbers use `field` with either low..high or `limit`,
// texts use `text` and `length`, and the rules by position leave the bounds at 0 because TakeCell
// and its helpers hold them.
struct Column {
  const char* title;
  int width;
  Shown shown;
  Take take;
  PlayerField field{};
  TextRef text = nullptr;
  size_t length = 0;
  int64_t low = 0;
  int64_t high = 0;
  PlayerField limit{};
};

// The type of the record that owns Member selects the part of the player to read; the null pointer
// carries that type and no object. Being a plain function, each instance fits the TextRef pointer
// of a column.
template <auto Member>
std::string& TextOf(EditedPlayer& p) {
  using Record = typename detail::MemberOf<decltype(Member)>::Record;
  return detail::Part(p, static_cast<Record*>(nullptr)).*Member;
}

// Both ends of low..high are allowed values.
Column Num(const char* title, int width, PlayerField field, int64_t low, int64_t high,
           Shown shown = Shown::Value) {
  return {title, width, shown, Take::Range, field, nullptr, 0, low, high, {}};
}

// The ceiling is another field of the same player, read when the cell is taken, so low and high
// stay 0 here.
Column UpTo(const char* title, int width, PlayerField field, PlayerField limit) {
  return {title, width, Shown::Value, Take::UpTo, field, nullptr, 0, 0, 0, limit};
}

Column Txt(const char* title, int width, TextRef text, size_t length, Shown shown, Take take) {
  return {title, width, shown, take, {}, text, length, 0, 0, {}};
}

Column Rule(const char* title, int width, PlayerField field, Take take, Shown shown = Shown::Value) {
  return {title, width, shown, take, field, nullptr, 0, 0, 0, {}};
}

using Tab = std::vector<Column>;

// The tables are built once, on the first call, and live until the program ends, so the pointers
// handed out by TabOf stay valid. Table entry c belongs to grid column c + 1, because grid column
// 0 is the name.
const std::array<Tab, kSheetTabs>& Tabs() {
  static const std::array<Tab, kSheetTabs> kTabs = [] {
    std::array<Tab, kSheetTabs> tabs;
    // Contract has to stay the last entry: SaveStats takes the last General column ahead of the
    // others and then leaves it out of the loop.
    tabs[0] = {
        Txt("Full Name", 1600, TextOf<&PlayerRecord::FullName>, 20, Shown::Trimmed, Take::Text),
        Txt("Short Name", 1100, TextOf<&PlayerRecord::ShortName>, 10, Shown::Trimmed, Take::Text),
        Num("Age", 700, Field<&PlayerRecord::Age>(), 0, 99),
        Txt("Offense", 700, TextOf<&PlayerRecord::OffensePosition>, 5, Shown::Trimmed, Take::Offense),
        Txt("Defense", 700, TextOf<&PlayerRecord::DefensePosition>, 5, Shown::Trimmed, Take::Defense),
        Txt("Special", 700, TextOf<&PlayerRecord::SpecialPosition>, 5, Shown::Trimmed, Take::Special),
        Num("Salary", 700, Field<&PlayerRecord::Salary>(), 0, 32000, Shown::Always),
        Num("Game", 450, Field<&StatLine::Games>(), 0, 25),
        Num("Uniform", 450, Field<&PlayerRecord::UniformNumber>(), 0, 99, Shown::Always),
        Num("Fum", 450, Field<&StatLine::Fumbles>(), 0, 99),
        Num("Rec", 450, Field<&StatLine::FumblesRecovered>(), 0, 99),
        Num("FTD", 450, Field<&StatLine::FumbleTouchdowns>(), 0, 99),
        Rule("LngS", 450, Field<&PlayerRecord::LongSnapperFlag>(), Take::Flag, Shown::Flag),
        Rule("Hold", 450, Field<&PlayerRecord::HolderFlag>(), Take::Flag, Shown::Flag),
        Txt("Contract", 1100, TextOf<&PlayerRatings::Contract>, 6, Shown::Stored, Take::Contract),
    };
    // Run Def, Pass Def and Rush must stay next to each other in this order. The first of them
    // reads all three cells by position, and the other two are skipped.
    tabs[1] = {
        Num("Durab", 750, Field<&PlayerRecord::Durability>(), 1, 5),
        Rule("Run Bk", 750, Field<&PlayerRatings::RunBlock>(), Take::RunBlock),
        Rule("Pass Bk", 750, Field<&PlayerRatings::PassBlock>(), Take::PassBlock),
        Rule("Run Def", 750, Field<&PlayerRatings::RunDefense>(), Take::DefenseTrio),
        Rule("Pass Def", 750, Field<&PlayerRatings::PassDefense>(), Take::Skip),
        Rule("Rush", 750, Field<&PlayerRatings::PassRush>(), Take::Skip),
        Txt("Rn Style", 750, TextOf<&PlayerRecord::RushingStyle>, 1, Shown::Trimmed, Take::Style),
        Rule("Sho Yds", 750, Field<&PlayerRecord::ShortYardage>(), Take::Trait),
        Rule("Breakaway", 750, Field<&PlayerRecord::Breakaway>(), Take::Trait),
        Num("Audible", 750, Field<&PlayerRecord::AudibleRating>(), 0, 5),
        Num("Pressure", 750, Field<&PlayerRecord::PressureRating>(), 0, 5),
        Num("Receiving", 750, Field<&PlayerRatings::Receiving>(), 0, 11, Shown::Always),
    };
    constexpr int kOffense = 475;
    // Fum, FRec and FTd are the same stored fields as Fum, Rec and FTD on General, with the same
    // ranges, so a change on one tab shows on the other.
    tabs[2] = {
        Num("Rush", kOffense, Field<&StatLine::RushAttempts>(), 0, 999),
        Num("Yds", kOffense, Field<&StatLine::RushYards>(), -999, 3999),
        Num("Long", kOffense, Field<&StatLine::RushLong>(), -99, 99),
        Num("TD", kOffense, Field<&StatLine::RushTouchdowns>(), 0, 99),
        Num("Fd", kOffense, Field<&StatLine::RushFirstDowns>(), 0, 255),
        Num("10+", kOffense, Field<&StatLine::Runs10Plus>(), 0, 255),
        Num("Rec", kOffense, Field<&StatLine::Receptions>(), 0, 255),
        Num("Yds", kOffense, Field<&StatLine::ReceivingYards>(), -29, 3999),
        Num("Long", kOffense, Field<&StatLine::ReceivingLong>(), -29, 99),
        Num("TD", kOffense, Field<&StatLine::ReceivingTouchdowns>(), 0, 99),
        Num("Fd", kOffense, Field<&StatLine::ReceivingFirstDowns>(), 0, 255),
        Num("25+", kOffense, Field<&StatLine::Receptions25Plus>(), 0, 255),
        Num("Drop", kOffense, Field<&StatLine::Drops>(), 0, 255),
        Num("RAC", kOffense, Field<&StatLine::YardsAfterCatch>(), -99, 2999),
        Num("Fum", kOffense, Field<&StatLine::Fumbles>(), 0, 99),
        Num("FRec", kOffense, Field<&StatLine::FumblesRecovered>(), 0, 99),
        Num("FTd", kOffense, Field<&StatLine::FumbleTouchdowns>(), 0, 99),
    };
    constexpr int kPassing = 575;
    // Attempts come before completions, and completions before touchdowns, because each is the
    // ceiling of the next. With 10 attempts stored and 30 and 20 typed, 30 is stored first and 20
    // then fits; in the reverse order 20 would be measured against 10 and refused.
    tabs[3] = {
        Num("Att", kPassing, Field<&StatLine::PassAttempts>(), 0, 999),
        UpTo("Comp", kPassing, Field<&StatLine::Completions>(), Field<&StatLine::PassAttempts>()),
        Num("Yds", kPassing, Field<&StatLine::PassYards>(), -99, 9999),
        UpTo("TD", kPassing, Field<&StatLine::PassTouchdowns>(), Field<&StatLine::Completions>()),
        Num("Int", kPassing, Field<&StatLine::PassInterceptions>(), 0, 99),
        Num("Long", kPassing, Field<&StatLine::PassLong>(), 0, 99),
        Num("Sack", kPassing, Field<&StatLine::TimesSacked>(), 0, 199),
        Num("Bad", kPassing, Field<&StatLine::BadPasses>(), 0, 199),
        Num("25+", kPassing, Field<&StatLine::Passes25Plus>(), 0, 99),
    };
    constexpr int kDefense = 750;
    // All the ranges here are fixed, so no column depends on one before it.
    tabs[4] = {
        Num("Int", kDefense, Field<&StatLine::Interceptions>(), 0, 99),
        Num("Int Yds", kDefense, Field<&StatLine::InterceptionYards>(), -10, 999),
        Num("Int Long", kDefense, Field<&StatLine::InterceptionLong>(), -10, 999),
        Num("Int TD", kDefense, Field<&StatLine::InterceptionTouchdowns>(), 0, 9),
        Num("Tackles", kDefense, Field<&StatLine::Tackles>(), 0, 255),
        Num("Sacks", kDefense, Field<&StatLine::Sacks>(), 0, 99),
        Num("Hurry", kDefense, Field<&StatLine::Hurries>(), 0, 99),
        Num("Stuffs", kDefense, Field<&StatLine::Stuffs>(), 0, 99),
        Num("Deflect", kDefense, Field<&StatLine::PassesDefended>(), 0, 99),
        Num("Safety", kDefense, Field<&StatLine::Safeties>(), 0, 9),
        Num("Force Fmb", kDefense, Field<&StatLine::ForcedFumbles>(), 0, 19),
    };
    constexpr int kReturns = 575;
    tabs[5] = {
        Num("Kick Ret", kReturns, Field<&StatLine::KickReturns>(), 0, 255),
        Num("Yards", kReturns, Field<&StatLine::KickReturnYards>(), -99, 2999),
        Num("Long", kReturns, Field<&StatLine::KickReturnLong>(), -9, 109),
        UpTo("TD", kReturns, Field<&StatLine::KickReturnTouchdowns>(), Field<&StatLine::KickReturns>()),
        Num("Punt Ret", kReturns, Field<&StatLine::PuntReturns>(), 0, 255),
        UpTo("FC", kReturns, Field<&StatLine::FairCatches>(), Field<&StatLine::PuntReturns>()),
        Num("Yards", kReturns, Field<&StatLine::PuntReturnYards>(), -99, 2999),
        Num("Long", kReturns, Field<&StatLine::PuntReturnLong>(), -9, 109),
        UpTo("TD", kReturns, Field<&StatLine::PuntReturnTouchdowns>(), Field<&StatLine::PuntReturns>()),
    };
    constexpr int kKicking = 485;
    // The limits form chains from left to right: field goal attempts cap Att40 and Att50, and
    // those cap the Made column after them. With 20 attempts, Att40 may be up to 20; once it is 6,
    // its Made may be up to 6.
    tabs[6] = {
        Num("XPA", kKicking, Field<&StatLine::ExtraPointAttempts>(), 0, 255),
        UpTo("XPM", kKicking, Field<&StatLine::ExtraPointsMade>(), Field<&StatLine::ExtraPointAttempts>()),
        Num("FGA", kKicking, Field<&StatLine::FieldGoalAttempts>(), 0, 255),
        UpTo("FGM", kKicking, Field<&StatLine::FieldGoalsMade>(), Field<&StatLine::FieldGoalAttempts>()),
        Num("Long", kKicking, Field<&StatLine::FieldGoalLong>(), 0, 99),
        UpTo("Att40", kKicking, Field<&StatLine::FieldGoalAttempts40Plus>(),
             Field<&StatLine::FieldGoalAttempts>()),
        UpTo("Made", kKicking, Field<&StatLine::FieldGoalsMade40Plus>(),
             Field<&StatLine::FieldGoalAttempts40Plus>()),
        UpTo("Att50", kKicking, Field<&StatLine::FieldGoalAttempts50Plus>(),
             Field<&StatLine::FieldGoalAttempts>()),
        UpTo("Made", kKicking, Field<&StatLine::FieldGoalsMade50Plus>(),
             Field<&StatLine::FieldGoalAttempts50Plus>()),
        Num("Punts", kKicking, Field<&StatLine::Punts>(), 0, 255),
        Num("Yards", kKicking, Field<&StatLine::PuntYards>(), 0, 6999),
        Num("Long", kKicking, Field<&StatLine::PuntLong>(), 0, 99),
        UpTo("Bk", kKicking, Field<&StatLine::PuntsBlocked>(), Field<&StatLine::Punts>()),
        UpTo("Tb", kKicking, Field<&StatLine::PuntTouchbacks>(), Field<&StatLine::Punts>()),
        UpTo("In20", kKicking, Field<&StatLine::PuntsInside20>(), Field<&StatLine::Punts>()),
        UpTo("Ret", kKicking, Field<&StatLine::PuntReturnsAllowed>(), Field<&StatLine::Punts>()),
        Num("Yards", kKicking, Field<&StatLine::PuntReturnYardsAllowed>(), 0, 3999),
    };
    return tabs;
  }();
  return kTabs;
}

// Column 0, the short name.
constexpr int kNameColumnWidth = 1100;

// A cell as a whole number: the number its text begins with, rounded; none when it does not fit
// 32 bits.
std::optional<int64_t> CellNumber(std::string_view cell) {
  const double value = ReadTypedNumber(cell);
  // Written as a negated test so that a NaN is refused too. The bounds lie half a unit outside the
  // 32-bit range, so 2147483647.4, which rounds to the largest value, still passes.
  if (!(value > -2147483648.5 && value < 2147483647.5)) return std::nullopt;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return RoundHalfEven(value);
}

// A cell that gave no number fails here just like one out of range, so callers need no separate
// test.
bool Within(const std::optional<int64_t>& value, int64_t low, int64_t high) {
  return value && *value >= low && *value <= high;
}

// Bounds of the defensive ratings (run defence, pass defence, rush) by defensive position; a
// position outside the table takes no defensive cell.
struct DefenseBounds {
  std::string_view position;
  int run, pass, rush;
};
// The last row matches a player with no defensive position, who may hold nothing but zeros.
constexpr std::array<DefenseBounds, 12> kDefenseBounds = {{
    {"DL", 10, 0, 10},
    {"DE", 10, 0, 10},
    {"DT", 10, 0, 10},
    {"DE-LB", 10, 0, 10},
    {"LB", 10, 3, 10},
    {"OLB", 10, 3, 10},
    {"ILB", 10, 3, 10},
    {"LB-S", 7, 3, 10},
    {"S", 4, 9, 5},
    {"DB", 0, 10, 5},
    {"CB", 0, 10, 5},
    {"", 0, 0, 0},
}};

// `cells` points at the run defence cell, with pass defence and rush right behind it; the row size
// test in SaveStats guarantees they exist.
void TakeDefense(EditedPlayer& p, const std::string* cells) {
  const std::string_view position = RTrim(p.record.DefensePosition);
  const auto bounds = std::find_if(kDefenseBounds.begin(), kDefenseBounds.end(),
                                   [&](const DefenseBounds& b) { return b.position == position; });
  if (bounds == kDefenseBounds.end()) return;
  const auto run = CellNumber(cells[0]);
  const auto pass = CellNumber(cells[1]);
  const auto rush = CellNumber(cells[2]);
  // One cell without a usable number leaves all three ratings as they were.
  if (!run || !pass || !rush) return;
  const int64_t sum = *run + *pass + *rush;
  // The total is checked before the single bounds. An LB typed as 10, 6, 10 sums to 26 and nothing
  // is stored, though both tens fit; 10, 5, 10 sums to 25, so the tens are stored and the pass
  // defence keeps its old value.
  if (sum < 0 || sum > 25) return;
  const DefenseBounds& b = *bounds;
  // Each rating passes or fails alone, and the bounds test comes before the cast, so the number
  // fits a byte.
  if (Within(run, 0, b.run)) p.ratings.RunDefense = static_cast<uint8_t>(*run);
  if (Within(pass, 0, b.pass)) p.ratings.PassDefense = static_cast<uint8_t>(*pass);
  if (Within(rush, 0, b.rush)) p.ratings.PassRush = static_cast<uint8_t>(*rush);
}

// Block ranges by offensive position: backs, ends, linemen; other positions hold 0.
void TakeBlock(EditedPlayer& p, const Column& column, const std::string& cell) {
  const std::string_view position = RTrim(p.record.OffensePosition);
  // One function serves both block columns; the ranges differ between run and pass for backs and
  // ends. An RB may hold 1..7 for the run but 1..5 for the pass.
  const bool run = column.take == Take::RunBlock;
  int64_t low = 0;
  int64_t high = 0;
  if (position == "RB" || position == "RB-WR") {
    low = 1;
    high = run ? 7 : 5;
  } else if (position == "TE" || position == "TE-WR" || position == "HB") {
    low = run ? 2 : 1;
    high = run ? 7 : 6;
  } else if (IsLinemanPosition(position)) {
    low = 3;
    high = 11;
  } else {
    // Here the typed text is not looked at: the stored rating is overwritten with 0.
    column.field.set(p, 0);
    return;
  }
  const auto value = CellNumber(cell);
  if (Within(value, low, high)) column.field.set(p, *value);
}

// Takes one typed cell into the player. `cell` is a pointer into the row because the defensive
// rule also reads the two cells after it. A refused number or position leaves the stored value
// alone, while flags, names, the contract and the traits are written whatever was typed.
void TakeCell(EditedPlayer& p, const Column& column, const std::string* cell) {
  const std::string_view trimmed = Trim(*cell);
  switch (column.take) {
    case Take::Range: {
      const auto value = CellNumber(*cell);
      if (Within(value, column.low, column.high)) column.field.set(p, *value);
      break;
    }
    case Take::UpTo: {
      const auto value = CellNumber(*cell);
      // The limit is read from the player at this moment, so it reflects any column of this row
      // already taken.
      if (Within(value, 0, column.limit.get(p))) column.field.set(p, *value);
      break;
    }
    case Take::Text:
      column.text(p) = FixedText(trimmed, column.length);
      break;
    case Take::Offense:
    case Take::Defense:
    case Take::Special: {
      const bool valid = column.take == Take::Offense   ? IsOffensePosition(trimmed)
                         : column.take == Take::Defense ? IsDefensePosition(trimmed)
                                                        : IsSpecialPosition(trimmed);
      // An emptied cell keeps the stored position, so a position can be changed here but not
      // cleared.
      if (valid && !trimmed.empty()) column.text(p) = FixedText(trimmed, column.length);
      break;
    }
    case Take::Flag:
      // Exactly one character is expected: "y" sets 1, but "Yes" sets 0. The cast is needed
      // because toupper is undefined for negative char values.
      column.field.set(p, trimmed.size() == 1 && std::toupper(static_cast<unsigned char>(trimmed[0])) == 'Y');
      break;
    case Take::Contract:
      // Takes the cell itself, not the trimmed view, so leading blanks count towards the length.
      column.text(p) = FixedText(*cell, column.length);
      break;
    case Take::RunBlock:
    case Take::PassBlock:
      TakeBlock(p, column, *cell);
      break;
    case Take::DefenseTrio:
      TakeDefense(p, cell);
      break;
    case Take::Skip:
      break;
    case Take::Style: {
      // The comparison is case-sensitive. A typed "b" leaves a valid stored style in place; the
      // default by position comes in when the stored style is not valid either.
      auto valid = [](std::string_view style) { return style == "I" || style == "O" || style == "B"; };
      std::string& style = column.text(p);
      if (valid(trimmed))
        style = FixedText(trimmed, 1);
      else if (!valid(style))
        style = RTrim(p.record.OffensePosition) == "RB" ? "B" : "O";
      break;
    }
    case Take::Trait: {
      const auto value = CellNumber(*cell);
      // Unlike the ranges above, a bad entry replaces the stored value: 9 typed for an RB gives 3,
      // and for a TE it gives 1. RB-WR does not equal "RB" and gets 1 as well.
      column.field.set(p, Within(value, 1, 5) ? *value : RTrim(p.record.OffensePosition) == "RB" ? 3 : 1);
      break;
    }
  }
}

// Turns a field into cell text. The player is not const because the column's text accessor returns
// a reference that can be written through.
std::string ShowCell(EditedPlayer& p, const Column& column) {
  switch (column.shown) {
    case Shown::Value: {
      const int64_t value = column.field.get(p);
      return value == 0 ? std::string() : std::to_string(value);
    }
    case Shown::Always:
      return std::to_string(column.field.get(p));
    case Shown::Trimmed:
      return std::string(Trim(column.text(p)));
    case Shown::Flag:
      return column.field.get(p) == 1 ? "Y" : "";
    case Shown::Stored:
      return column.text(p);
  }
  return {};
}

// Null for an unknown keyword; callers must test it before using the table.
const Tab* TabOf(std::string_view keyword) {
  const int tab = SheetTabOf(keyword);
  return tab < 0 ? nullptr : &Tabs()[static_cast<size_t>(tab)];
}

}  // namespace

int SheetTabOf(std::string_view keyword) {
  // Compares the whole text with case, so "general" gives -1.
  for (int tab = 0; tab < kSheetTabs; ++tab)
    if (keyword == kSheetKeywords[static_cast<size_t>(tab)]) return tab;
  return -1;
}

int SheetEditLength(std::string_view keyword) {
  // Four characters are enough outside General, where the widest limits are 9999 and -999; General
  // needs more for names and for a salary up to 32000.
  return keyword == "GENERAL" ? 20 : 4;
}

SheetCellRule SheetCellRuleOf(std::string_view keyword, int column) {
  const Tab* tab = TabOf(keyword);
  // Column 0 and columns past the tab get the default rule, a text of length 0, which accepts no
  // typing.
  if (tab == nullptr || column < 1 || column > static_cast<int>(tab->size())) return {};
  const Column& c = (*tab)[static_cast<size_t>(column - 1)];
  switch (c.take) {
    case Take::Range:
      return {true, c.low, c.high, 0};
    case Take::UpTo:
      // The true ceiling belongs to a player and no player is known here, so this accepts what
      // four digits can hold and SaveStats applies the real limit.
      return {true, 0, 9999, 0};
    case Take::RunBlock:
    case Take::PassBlock:
      return {true, 0, 11, 0};  // the widest of the positions' block ranges
    case Take::DefenseTrio:
    case Take::Skip:
      return {true, 0, 10, 0};  // the widest of the positions' defensive ranges
    case Take::Trait:
      return {true, 1, 5, 0};
    case Take::Flag:
    case Take::Style:
      return {false, 0, 0, 1};
    case Take::Text:
    case Take::Offense:
    case Take::Defense:
    case Take::Special:
    case Take::Contract:
      return {false, 0, 0, static_cast<int>(c.length)};
  }
  return {};
}

SheetGrid DisplayGrid(const TeamSlots& slots, int slot, std::span<const int> players,
                      std::string_view keyword) {
  SheetGrid grid;
  const Tab* tab = TabOf(keyword);
  if (tab == nullptr) return grid;
  // The name column stands outside the tab's table, so it gets an empty title and its own width
  // here, keeping titles, widths and cells aligned.
  grid.titles = {""};
  grid.widths = {kNameColumnWidth};
  for (const Column& column : *tab) {
    grid.titles.emplace_back(column.title);
    grid.widths.push_back(column.width);
  }
  const auto s = static_cast<size_t>(slot);
  for (const int player : players) {
    const auto i = static_cast<size_t>(player);
    // Copies are needed because `slots` is const and the column accessors want a player they could
    // write to.
    PlayerRecord record = slots.SlotPlayers[s][i];
    PlayerRatings ratings = slots.SlotRatings[s][i];
    StatLine line = slots.SlotStats[kRealStats][s][i];
    EditedPlayer p{record, ratings, line};
    std::vector<std::string> row = {record.ShortName};
    for (const Column& column : *tab) row.push_back(ShowCell(p, column));
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

void SaveStats(TeamSlots& slots, int slot, std::span<const int> players, std::string_view keyword,
               const std::vector<std::vector<std::string>>& rows) {
  const Tab* tab = TabOf(keyword);
  const auto s = static_cast<size_t>(slot);
  // When the two lists differ in length, the surplus of either is left out and those players stay
  // unchanged.
  const size_t count = std::min(players.size(), rows.size());
  for (size_t r = 0; r < count; ++r) {
    const auto i = static_cast<size_t>(players[r]);
    // This refers to the slot's own records, so a cell takes effect at once and the next column's
    // limit sees it.
    EditedPlayer p{slots.SlotPlayers[s][i], slots.SlotRatings[s][i], slots.SlotStats[kRealStats][s][i]};
    // A row needs the name cell plus one cell for every column, so General with its 15 columns
    // needs at least 16. A shorter row is skipped whole rather than taken in part, and cells past
    // the last column are ignored.
    if (tab != nullptr && rows[r].size() > tab->size()) {
      // The contract first, then the columns in order (a later column's range may read a field an
      // earlier one stored).
      const size_t last = tab->size();
      if (keyword == "GENERAL") TakeCell(p, (*tab)[last - 1], &rows[r][last]);
      for (size_t c = 1; c <= last; ++c) {
        // The contract was taken before the loop.
        if (keyword == "GENERAL" && c == last) break;
        TakeCell(p, (*tab)[c - 1], &rows[r][c]);
      }
    }
    // Runs after the cells because it works from the ratings and position they may have changed.
    // It also runs for a row that was too short and for a keyword of no tab.
    FinishPlayerRatings(p.record, p.ratings);
  }
}

}  // namespace huddle
