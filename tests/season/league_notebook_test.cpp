// The league notebook's pages: their files, their stored form and the page list.

#include "season/league_notebook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

TEST(LeagueNotebookTest, PagesRoundTripThroughTheirStoredForm) {
  // The stored and the read-back text are given apart because storing loses something: blanks and
  // line ends at the end of a page are dropped. Inside the text a line feed becomes CR LF and a
  // quote is doubled, and reading undoes both.
  const struct {
    std::string text;
    std::string stored;
    std::string readBack;
  } cases[] = {
      {"", "\"\"\r\n", ""},
      {"Trade deadline, week 9", "\"Trade deadline, week 9\"\r\n", "Trade deadline, week 9"},
      {"line one\nline two, with a comma\n\n", "\"line one\r\nline two, with a comma\"\r\n",
       "line one\nline two, with a comma"},
      {"trailing blanks   ", "\"trailing blanks\"\r\n", "trailing blanks"},
      {"the \"Iron\" Bowl", "\"the \"\"Iron\"\" Bowl\"\r\n", "the \"Iron\" Bowl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeNotebookPage(c.text), c.stored) << c.text;
    EXPECT_EQ(DecodeNotebookPage(c.stored), c.readBack) << c.text;
  }
}

TEST(LeagueNotebookTest, ReadingTakesTheFirstQuotedFieldAndShortFilesAreEmpty) {
  // The length decides before the quotes are looked at, so the two letters here are lost.
  EXPECT_EQ(DecodeNotebookPage("\"ab"), "");        // 3 bytes: empty
  EXPECT_EQ(DecodeNotebookPage("\"abc\""), "abc");  // no line break after the field
  EXPECT_EQ(DecodeNotebookPage("\"first\"\r\n\"second\"\r\n"), "first");
  // A field without quotes ends at the first comma.
  EXPECT_EQ(DecodeNotebookPage("plain words, more\r\n"), "plain words");
}

TEST(LeagueNotebookTest, FileNamesOfLeagueAndTeamPages) {
  CityNameList cities;
  cities[7] = "Green Bay";
  cities[9] = "A/B";
  // Location 0 is the league's own page and needs no city name.
  EXPECT_EQ(NotebookFileName(0, cities), "Notes LEAGUE.TXT");
  EXPECT_EQ(NotebookFileName(7, cities), "Notes Green Bay.TXT");
  // A slash would split the name into folder and file, so it becomes an underscore.
  EXPECT_EQ(NotebookFileName(9, cities), "Notes A_B.TXT");
}

TEST(LeagueNotebookTest, AMissingPageIsCreatedEmptyAndASavedPageReadsBack) {
  test::TempDir dir;
  CityNameList cities;
  cities[3] = "Dallas";
  // Reading creates the missing file as a side effect. It has zero bytes, not the quoted empty
  // field that encoding an empty page gives, and it still reads back as empty.
  EXPECT_EQ(ReadNotebookPage(dir.Path(), 3, cities), "");
  EXPECT_EQ(test::FolderContents(dir.Path()).at("Notes Dallas.TXT"), "");
  SaveNotebookPage(dir.Path(), 3, cities, "Two, lines\nand \"quotes\"");
  EXPECT_EQ(ReadNotebookPage(dir.Path(), 3, cities), "Two, lines\nand \"quotes\"");
  // A page file of another letter case is the same page.
  fs::rename(dir / "Notes Dallas.TXT", dir / "NOTES DALLAS.txt");
  EXPECT_EQ(ReadNotebookPage(dir.Path(), 3, cities), "Two, lines\nand \"quotes\"");
}

TEST(LeagueNotebookTest, PageListIsLeagueThenCitiesInCharacterOrder) {
  CityNameList cities;
  cities[1] = "Washington";
  cities[2] = "Arizona";
  cities[5] = "New York A";
  cities[6] = "New York";
  // Four named cities and the league page make five entries; locations without a name are left
  // out. "New York" sorts before "New York A" because it is its beginning. The location travels
  // with the label, as the sorted position no longer tells it.
  const std::vector<NotebookEntry> entries = NotebookEntries(cities);
  ASSERT_EQ(entries.size(), 5u);
  const std::pair<std::string, int> expected[] = {
      {"League Notes", 0}, {"Arizona", 2}, {"New York", 6}, {"New York A", 5}, {"Washington", 1}};
  for (size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(entries[k].Label, expected[k].first);
    EXPECT_EQ(entries[k].Location, expected[k].second);
  }
}

}  // namespace
}  // namespace huddle
