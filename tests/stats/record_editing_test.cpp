/*
 * Checks the helpers behind record editing: numbering and captions of entries, stepping between
 * them, parsing of typed values, and fitting texts into a record's fields. The tests share no
 * state and call free functions directly; only the caption test needs vocabulary tables, which it
 * builds first. Entry numbers run from 1 to 200, with game records in the first hundred and season
 * records in the second.
 */
#include "stats/record_editing.h"

#include <gtest/gtest.h>

#include "league/small_files.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

TEST(RecordEditing, CaptionsNameTheCategoryAndTheKindOfRecord) {
  Tables tables;
  BuildVocabulary(tables);
  struct Case {
    int entry;
    const char* caption;
  };
  // The cases sit on the edges of the numbering. Entry 163 is 100 + 63, so it takes the same
  // category as 63 with "/Season"; from 64 on there is no category name and the number within the
  // hundred stands in, so 164 reads "Record 64/Season".
  for (const Case& c : std::vector<Case>{{1, "Rushing Att/Game"},
                                         {63, "Punt Long/Game"},
                                         {64, "Record 64/Game"},
                                         {100, "Record 100/Game"},
                                         {101, "Rushing Att/Season"},
                                         {102, "Rushing Yards/Season"},
                                         {163, "Punt Long/Season"},
                                         {164, "Record 64/Season"},
                                         {200, "Record 100/Season"}})
    EXPECT_EQ(RecordEntryCaption(tables, c.entry), c.caption) << c.entry;
}

TEST(RecordEditing, MovesStopAtTheFirstAndLastEntry) {
  EXPECT_EQ(PreviousRecordEntry(1), 1);
  // Stepping crosses between the game and season halves without a gap, while the outer ends return
  // the entry itself.
  EXPECT_EQ(PreviousRecordEntry(101), 100);
  EXPECT_EQ(NextRecordEntry(100), 101);
  EXPECT_EQ(NextRecordEntry(200), 200);
}

TEST(RecordEditing, TypedValuesRoundHalvesToEvenAndRefuseWhatSixteenBitsCannotHold) {
  struct Case {
    const char* typed;
    std::optional<int16_t> value;
  };
  // Text without a number counts as 0, but a number outside -32768 to 32767 gives no value at all:
  // 1E4 is 10000 and fits, 4E4 is 40000 and does not. Ties go to the even neighbour, so 12.5 falls
  // to 12 and 13.5 rises to 14.
  for (const Case& c : std::vector<Case>{{"12.5", 12},
                                         {"13.5", 14},
                                         {"abc", 0},
                                         {"", 0},
                                         {" 7yd", 7},
                                         {"-2.5", -2},
                                         {"9999", 9999},
                                         {"1E4", 10000},
                                         {"4E4", std::nullopt},
                                         {"-4E4", std::nullopt},
                                         {"1E99", std::nullopt}})
    EXPECT_EQ(TypedRecordValue(c.typed), c.value) << c.typed;
}

TEST(RecordEditing, TextsAreCutOrPaddedToTheirFields) {
  LeagueRecordEntry entry;
  StoreRecordHolder(entry, "Abcdefghijklmno");
  StoreRecordTeam(entry, "ABCD");
  StoreRecordDate(entry, "1-2-2000");
  EXPECT_EQ(entry.RecordHolder, "Abcdefghij");
  EXPECT_EQ(entry.RecordTeam, "ABC");
  EXPECT_EQ(entry.RecordDate, "1-2-2000    ");
  // Storing "A" over "ABC" must blank the rest of the field; otherwise "BC" would survive behind
  // it.
  StoreRecordTeam(entry, "A");
  EXPECT_EQ(entry.RecordTeam, "A  ");
}

}  // namespace
}  // namespace huddle
