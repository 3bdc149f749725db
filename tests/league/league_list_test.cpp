/*
 * Checks the two name lists of a league, the cities and the divisions, and the reader of quoted
 * items used for such text files. City names live in fixed records of 15 bytes, division names in
 * one quoted item per line. Loading may repair a file on disk as well as fill the league in
 * memory, so the tests compare names, file contents and write times. A complete file must be left
 * untouched.
 */
#include "league/league_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/fixed_text.h"
#include "league/league.h"
#include "league/quoted_items.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Binary mode keeps carriage returns and line feeds as they are, so sizes and texts can be
// compared byte for byte.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // caller loads it.
  std::ofstream(path, std::ios::binary) << text;
}

std::string CityRecords(const std::vector<std::string>& cities) {
  std::string text;
  for (const auto& c : cities) text += FixedText(c, kCityRecordLength);
  return text;
}

TEST(QuotedItems, ReadsQuotedAndBareItems) {
  // A comma or a line end separates items, a comma inside quotes belongs to the item, blanks
  // around a bare item are dropped, and an empty pair of quotes still counts as an item.
  EXPECT_EQ(ReadQuotedItems("\"East\",\"Cent, ral\"\r\n 1977 ,\"\"\r\n\"West\""),
            (std::vector<std::string>{"East", "Cent, ral", "1977", "", "West"}));
  EXPECT_EQ(ReadQuotedItems(""), std::vector<std::string>{});
  // A loader asks for the items its format holds; what follows them is not read.
  EXPECT_EQ(ReadQuotedItems("\"East\",\"West\"," + std::string(100000, ','), 2),
            (std::vector<std::string>{"East", "West"}));
  // Empty places between commas count as items towards the limit.
  EXPECT_EQ(ReadQuotedItems(",,,", 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(QuotedItemNumber("2006"), 2006);
  EXPECT_EQ(QuotedItemNumber("16.5"), 16);
  // Text that is not a number gives 0 and no error.
  EXPECT_EQ(QuotedItemNumber("YES"), 0);
}

TEST(CityNames, MissingFileBecomesBlankList) {
  test::TempDir dir;
  League league;
  // A name left from an earlier league must be blanked by the load, not kept because the file is
  // missing.
  league.CityNames[5] = "Stale";
  LoadCityNames(dir.Path(), league);
  // 192 locations of 15 bytes make 2880.
  EXPECT_EQ(std::filesystem::file_size(dir / "CITY"), 2880u);
  EXPECT_EQ(ReadText(dir / "CITY"), std::string(2880, ' '));
  for (int n = 1; n <= kTeamLocations; ++n) EXPECT_EQ(league.CityNames[n], "") << n;
}

TEST(CityNames, ShortFilesAreExtendedKeepingTheirCities) {
  struct Case {
    int records;
    uint64_t lengthAfter;
  };
  // Files of 48 and 49 records are extended to all 192. One of 50 records stays at 50 * 15 = 750
  // bytes, and the names beyond its end are simply blank in memory.
  for (auto c : {Case{48, 2880}, Case{49, 2880}, Case{50, 750}, Case{192, 2880}}) {
    test::TempDir dir;
    std::vector<std::string> cities(static_cast<size_t>(c.records), "");
    cities[0] = "Boston";
    cities.back() = "Last";
    WriteText(dir / "CITY", CityRecords(cities));
    auto before = std::filesystem::last_write_time(dir / "CITY");
    League league;
    LoadCityNames(dir.Path(), league);
    EXPECT_EQ(std::filesystem::file_size(dir / "CITY"), c.lengthAfter) << c.records;
    EXPECT_EQ(league.CityNames[1], "Boston");
    EXPECT_EQ(league.CityNames[c.records], "Last") << c.records;
    if (c.records < kTeamLocations) {
      EXPECT_EQ(league.CityNames[c.records + 1], "");
      EXPECT_EQ(league.CityNames[kTeamLocations], "");
    }
    // Where the expected length equals the length written, the load had nothing to repair and must
    // not touch the file.
    if (c.lengthAfter == static_cast<uint64_t>(c.records) * kCityRecordLength) {
      EXPECT_EQ(std::filesystem::last_write_time(dir / "CITY"), before) << "unchanged file rewritten";
    }
  }
}

TEST(CityNames, SaveTrimsAndWritesOnlyChanges) {
  test::TempDir dir;
  League league;
  league.CityNames[1] = "Green Bay   ";
  league.CityNames[192] = "Zeta";
  SaveCityNames(dir.Path(), league);
  // Saving also trims the names in memory, which is why the reloaded list below can equal this
  // one.
  EXPECT_EQ(league.CityNames[1], "Green Bay");
  auto text = ReadText(dir / "CITY");
  ASSERT_EQ(text.size(), 2880u);
  EXPECT_EQ(text.substr(0, 15), FixedText("Green Bay", 15));
  EXPECT_EQ(text.substr(191 * 15), FixedText("Zeta", 15));

  League reloaded;
  LoadCityNames(dir.Path(), reloaded);
  EXPECT_EQ(reloaded.CityNames, league.CityNames);
}

TEST(DivisionNames, CompletedFromDefaultsOrCut) {
  auto names = [](std::initializer_list<const char*> list) {
    // Divisions count from 1, so entry 0 is left as constructed.
    DivisionNameList n;
    int d = 1;
    for (const char* s : list) n[d++] = s;
    return n;
  };
  // An empty text gets the six default names, and the other twelve divisions stay blank.
  EXPECT_EQ(DivisionNamesFromText(""),
            names({"East", "Central", "West", "East", "Central", "West", "", "", "", "", "", "", "", "", "", "",
                   "", ""}));
  // The defaults are appended from their beginning, not matched by position: after four names,
  // division 5 gets "East", the first default, and the six defaults end at division 10.
  EXPECT_EQ(DivisionNamesFromText("\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n"),
            names({"A", "B", "C", "D", "East", "Central", "West", "East", "Central", "West", "", "", "", "", "",
                   "", "", ""}));
  std::string twenty;
  for (int i = 1; i <= 20; ++i) twenty += QuotedItem("N" + std::to_string(i)) + "\r\n";
  // Items beyond the eighteenth are dropped, so N19 and N20 have no place in the list.
  auto cut = DivisionNamesFromText(twenty);
  EXPECT_EQ(cut[1], "N1");
  EXPECT_EQ(cut[18], "N18");
}

TEST(DivisionNames, LoadRewritesEighteenLinesOnce) {
  test::TempDir dir;
  WriteText(dir / "DIVISION", "\"AFC East\"\r\n\"AFC North\"\r\n");
  League league;
  LoadDivisionNames(dir.Path(), league);
  EXPECT_EQ(league.DivisionNames[1], "AFC East");
  // Two names were given, so the defaults begin at division 3.
  EXPECT_EQ(league.DivisionNames[3], "East");
  auto text = ReadText(dir / "DIVISION");
  EXPECT_EQ(text, DivisionText(league.DivisionNames));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);

  // The file now has all eighteen lines, and a second load must find nothing to rewrite.
  auto before = std::filesystem::last_write_time(dir / "DIVISION");
  League again;
  LoadDivisionNames(dir.Path(), again);
  EXPECT_EQ(again.DivisionNames, league.DivisionNames);
  EXPECT_EQ(std::filesystem::last_write_time(dir / "DIVISION"), before);

  again.DivisionNames[18] = "Last";
  SaveDivisionNames(dir.Path(), again);
  League third;
  LoadDivisionNames(dir.Path(), third);
  EXPECT_EQ(third.DivisionNames[18], "Last");
}

// Neither call may throw or create the folder. The names in memory stay as they were instead of
// being reset to the defaults.
TEST(DivisionNames, MissingFolderKeepsNamesSilently) {
  test::TempDir dir;
  League league;
  league.DivisionNames[1] = "Kept";
  SaveDivisionNames(dir / "missing", league);
  LoadDivisionNames(dir / "missing", league);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  EXPECT_EQ(league.DivisionNames[1], "Kept");
}

}  // namespace
}  // namespace huddle
