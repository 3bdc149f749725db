/*
 * Checks the byte layout of the league's small record files and the functions that load and save
 * them. The layout test packs records in memory and looks at single offsets; the fixture tests
 * work on real files in a temporary program folder with a league folder inside it. Most of those
 * fill a record or a League, write it, load it and compare. Loading is not always a plain copy:
 * LoadPlayoffs may re-pair a round and LoadDraftLog may reset fields, so those tests write their
 * input straight through RecordFile and check what the loader made of it.
 */
#include "league/small_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/phrase_file.h"
#include "league/setup.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// A missing file also counts as 0 bytes, so a length of 0 does not show that a file exists; tests
// that care must check that separately.
uint64_t FileLength(const fs::path& p) {
  return fs::exists(p) ? fs::file_size(p) : 0;
}

// Googletest builds a new fixture for each test, so every test starts with empty folders and a
// fresh League. Cases looped over within one test do share them.
class SmallFilesTest : public ::testing::Test {
 protected:
  SmallFilesTest() {
    fs::create_directory(dir / "league");
    // The program folder is the temporary folder itself and the league folder lies inside it. As
    // the two differ, a file saved into the wrong one can be noticed.
    setup.ProgramFolder = dir.Path();
    setup.LeagueFolder = dir / "league";
  }

  test::TempDir dir;
  huddle::Setup setup;
  std::unique_ptr<League> league = std::make_unique<League>();
};

// Where the last field of each record lies, and how long the record is.
TEST(SmallFileLayouts, SizesAndBoundaryOffsets) {
  // The slices below account for all 27 bytes: 2 for the mark, 10 for the holder, 3 for the team
  // and 12 for the date.
  EXPECT_EQ(RecordSize<LeagueRecordEntry>(), 27u);
  EXPECT_EQ(RecordSize<PlayoffRecord>(), 98u);
  EXPECT_EQ(RecordSize<DraftLogRecord>(), 19500u);
  EXPECT_EQ(RecordSize<DraftRoundRecord>(), 4900u);
  EXPECT_EQ(RecordSize<AddressBookRecord>(), 8559u);

  LeagueRecordEntry entry;
  entry.RecordMark = -2;
  entry.RecordHolder = "Jones";
  entry.RecordTeam = "KC";
  entry.RecordDate = "10/12/2008";
  auto e = PackRecord(entry);
  // The mark is stored low byte first: -2 is 0xFFFE in 16 bits, so byte 0 is 0xFE.
  EXPECT_EQ(e[0], 0xFE);
  EXPECT_EQ(std::string(e.begin() + 2, e.begin() + 12), "Jones     ");
  EXPECT_EQ(std::string(e.begin() + 12, e.begin() + 15), "KC ");
  EXPECT_EQ(std::string(e.begin() + 15, e.end()), "10/12/2008  ");

  PlayoffRecord bracket;
  bracket.PlayoffSeeds[1] = 101;
  bracket.PlayoffSeeds[16] = 116;
  bracket.PlayoffHome[1] = 21;
  bracket.PlayoffVisitor[1] = 31;
  bracket.PlayoffWinner[15] = 65;
  bracket.PlayoffVisitorScore[1] = 41;
  bracket.PlayoffHomeScore[15] = 96;
  bracket.PlayoffUpdateStats = 1;
  auto b = PackRecord(bracket);
  struct At {
    size_t offset;
    uint8_t value;
  };
  // The arrays keep their unused element 0, which shifts everything: seeds take bytes 0 to 16, so
  // home teams begin at 17 and game 1 is at 18. Visitors begin at 33, winners at 49, visitor
  // scores at 65 and home scores at 81, which puts home score 15 at 96.
  for (const At& at : {At{0, 0}, At{1, 101}, At{16, 116}, At{17, 0}, At{18, 21}, At{34, 31}, At{64, 65},
                       At{66, 41}, At{96, 96}, At{97, 1}}) {
    EXPECT_EQ(b[at.offset], at.value) << "offset " << at.offset;
  }

  DraftLogRecord draft;
  draft.DraftPause = 3;
  draft.PickOwner(1, 1) = 7;
  draft.PickOwner(2, 50) = 8;
  draft.PickOwner(192, 50) = 9;
  draft.PickMade(1, 2) = 1;
  draft.GeneralManagerKind(1) = 1;
  draft.GeneralManagerKind(192) = 1;
  draft.DraftLogMarker = kDraftLogMarker;
  auto d = PackRecord(draft);
  // The second index runs fastest, 50 to each first index, starting at byte 7. PickOwner(192, 50)
  // is therefore at 7 + 191 * 50 + 49 = 9606. PickMade begins right after it at 9607, and the 192
  // manager kinds at 19207, which leaves 19399 for the marker.
  for (const At& at : {At{4, 3}, At{7, 7}, At{7 + 50 + 49, 8}, At{9606, 9}, At{9608, 1}, At{19207, 1},
                       At{19398, 1}, At{19399, 'c'}}) {
    EXPECT_EQ(d[at.offset], at.value) << "offset " << at.offset;
  }

  DraftRoundRecord round;
  round.PickNames[2] = "John Smith";
  round.Spare[99] = 5;
  auto r = PackRecord(round);
  // Names count from 1 and take 25 bytes each, so name 2 starts at 25. The 192 names fill 4800
  // bytes and the 100 spare bytes end the record at 4900.
  EXPECT_EQ(std::string(r.begin() + 25, r.begin() + 50), FixedText("John Smith", 25));
  EXPECT_EQ(r[4899], 5);

  AddressBookRecord book;
  book.MemberInUse[50] = 1;
  book.MemberNames[0] = "Noname";
  book.MemberEmails[0] = "a@b.c";
  book.MemberAutoReport[0] = 1;
  book.StatisticianMember = 3;
  book.AddressBookLeagueName = "Sunday League";
  book.MemberAddresses[50] = "10.0.0.1";
  auto a = PackRecord(book);
  // The member arrays do use element 0, so they have 51 entries, and member 50 is the last byte
  // before the names begin at 51.
  EXPECT_EQ(a[50], 1);
  EXPECT_EQ(std::string(a.begin() + 51, a.begin() + 57), "Noname");
  EXPECT_EQ(std::string(a.begin() + 3621, a.begin() + 3626), "a@b.c");
  EXPECT_EQ(a[7191], 1);
  EXPECT_EQ(a[7242], 3);
  EXPECT_EQ(std::string(a.begin() + 7244, a.begin() + 7257), "Sunday League");
  // The last address starts at 7284 + 50 * 25 = 8534 and its 25 bytes end the record at 8559.
  EXPECT_EQ(std::string(a.begin() + 7284 + 50 * 25, a.end()), FixedText("10.0.0.1", 25));
}

// Each saver writes only its records' own bytes, so a file ends with the data of its last record.
TEST_F(SmallFilesTest, SizesWhenWrittenFromNew) {
  struct Case {
    const char* file;
    std::function<void()> save;
    bool inLeagueFolder;
    uint64_t length;
  };
  // RECORDS has 200 entries placed 30 bytes apart but only 27 long, so it ends at 5997 and not
  // 6000. DraftLogText likewise has 75 records of 4900 bytes placed 5000 apart, 374900 in all. One
  // SaveDraftLog call writes both draft files.
  const Case cases[] = {
      {"RECORDS", [&] { SaveRecords(setup, *league); }, true, 30 * 199 + 27},
      {"PLAYOFFS", [&] { SavePlayoffs(setup, *league); }, true, 98},
      {"DraftLog", [&] { SaveDraftLog(setup, *league); }, true, 19500},
      {"DraftLogText", [&] { SaveDraftLog(setup, *league); }, true, 5000 * 74 + 4900},
      {"FBADDRESSBOOK", [&] { SaveAddressBook(setup, *league); }, true, 2 * 8559},
      {"FBpbp", [&] { SavePlayPhrases(setup, *league); }, false, 120000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    c.save();
    fs::path folder = c.inLeagueFolder ? setup.LeagueFolder : setup.ProgramFolder;
    EXPECT_EQ(FileLength(folder / c.file), c.length);
    // The file must also be absent from the other folder, which a length check alone would not
    // show.
    EXPECT_FALSE(fs::exists((c.inLeagueFolder ? setup.ProgramFolder : setup.LeagueFolder) / c.file));
  }
}

TEST_F(SmallFilesTest, LoadersCreateMissingFilesAndReadZeros) {
  LoadRecords(setup, *league);
  LoadPlayoffs(setup, *league);
  LoadDraftLog(setup, *league);
  // False means that the league folder was there; a missing address book alone is not reported.
  EXPECT_FALSE(LoadAddressBook(setup, *league));
  for (const char* name : {"RECORDS", "PLAYOFFS", "DraftLog", "DraftLogText", "FBADDRESSBOOK"}) {
    SCOPED_TRACE(name);
    // Needed beside the length check, since FileLength gives 0 for a missing file too.
    EXPECT_TRUE(fs::exists(setup.LeagueFolder / name));
    EXPECT_EQ(FileLength(setup.LeagueFolder / name), 0u);
  }
  EXPECT_EQ(league->LeagueRecords[200].RecordMark, 0);
  // Text read from an empty file is made of null characters, not blanks, so it is not equal to a
  // padded empty field.
  EXPECT_EQ(league->LeagueRecords[200].RecordHolder, std::string(10, '\0'));
  EXPECT_EQ(setup.LeagueFolder, dir / "league");
}

TEST_F(SmallFilesTest, RoundTripsKeepEveryByte) {
  league->LeagueRecords[1] = {412, "Jones", "KC", "10/12/2008"};
  league->LeagueRecords[200] = {5208, "Smith", "NYG", "1997"};
  league->PlayoffBracket.PlayoffSeeds[0] = 77;  // a spare byte survives too
  // No game in this bracket has teams, so loading finds no pair to rearrange and the whole record
  // can be compared byte for byte.
  league->PlayoffBracket.PlayoffWinner[15] = 12;
  // Without the marker the load would clear the position filter set on the next line, and the
  // packed records would differ.
  league->CurrentDraft.DraftLogMarker = kDraftLogMarker;
  league->CurrentDraft.DraftPositionFilter = 4;
  league->CurrentDraft.PickOwner(192, 50) = 191;
  league->DraftRounds[75].PickNames[192] = "Last Pick";
  league->AddressBook[1].MemberNames[1] = "Noname";
  league->AddressBook[1].MemberAddresses[50] = "192.168.0.9";
  SaveRecords(setup, *league);
  SavePlayoffs(setup, *league);
  SaveDraftLog(setup, *league);
  SaveAddressBook(setup, *league);

  League back;
  LoadRecords(setup, back);
  LoadPlayoffs(setup, back);
  LoadDraftLog(setup, back);
  // ASSERT stops the test here, because true would mean a blanked address book and the comparisons
  // below would tell nothing.
  ASSERT_FALSE(LoadAddressBook(setup, back));

  for (int n : {1, 2, 200}) {
    // Packed bytes are compared because short text such as "KC" comes back from disk padded to its
    // field's width. Entry 2 was never filled and shows that untouched entries survive as well.
    EXPECT_EQ(PackRecord(back.LeagueRecords[n]), PackRecord(league->LeagueRecords[n])) << "entry " << n;
  }
  EXPECT_EQ(PackRecord(back.PlayoffBracket), PackRecord(league->PlayoffBracket));
  EXPECT_EQ(PackRecord(back.CurrentDraft), PackRecord(league->CurrentDraft));
  EXPECT_EQ(RTrim(back.DraftRounds[75].PickNames[192]), "Last Pick");
  EXPECT_EQ(RTrim(back.AddressBook[1].MemberNames[1]), "Noname");
  EXPECT_EQ(RTrim(back.AddressBook[1].MemberAddresses[50]), "192.168.0.9");
  EXPECT_EQ(PackRecord(back.AddressBook[0]), PackRecord(league->AddressBook[0]));
}

// Seeds are team locations 10 + seed; games 9 and 10 hold teams of seeds 1..8, 11 and 12 of 9..16.
class PlayoffReseedTest : public SmallFilesTest {
 protected:
  // The offset of 10 keeps team numbers apart from seed numbers: seed 7 is team 17, so code that
  // mixed the two up would fail.
  static uint8_t Team(int seed) { return static_cast<uint8_t>(10 + seed); }
  static PlayoffRecord Seeded() {
    PlayoffRecord b;
    for (int s = 1; s <= 16; ++s) b.PlayoffSeeds[static_cast<size_t>(s)] = Team(s);
    return b;
  }
  // Seed 0 means an empty place and is stored as team 0, not as team 10. Scores left out are 0,
  // which the loader takes as not yet played.
  static void Game(PlayoffRecord& b, int game, int visitorSeed, int homeSeed, int vScore = 0,
                   int hScore = 0) {
    auto g = static_cast<size_t>(game);
    b.PlayoffVisitor[g] = visitorSeed ? Team(visitorSeed) : 0;
    b.PlayoffHome[g] = homeSeed ? Team(homeSeed) : 0;
    b.PlayoffVisitorScore[g] = static_cast<uint8_t>(vScore);
    b.PlayoffHomeScore[g] = static_cast<uint8_t>(hScore);
  }
  // The bracket as stored, loaded back: (visitor seed, home seed) of a game.
  std::pair<int, int> Seeds(int game) const {
    auto g = static_cast<size_t>(game);
    // Undoes Team(): 17 gives seed 7, and an empty place stays 0.
    auto seed = [](uint8_t team) { return team ? team - 10 : 0; };
    return {seed(league->PlayoffBracket.PlayoffVisitor[g]), seed(league->PlayoffBracket.PlayoffHome[g])};
  }
};

TEST_F(PlayoffReseedTest, SecondRoundAndBracketFinals) {
  using P = std::pair<int, int>;
  struct Case {
    const char* what;
    std::function<void(PlayoffRecord&)> arrange;
    int game;
    P expected;  // (visitor seed, home seed) after loading
  };
  // With seeds 2, 4, 5 and 7 left, 2 hosts 7 in game 9 and 4 hosts 5 in game 10, however the four
  // were placed before. In the second bracket 9, 10, 14 and 16 give 9 hosting 16 and 10 hosting
  // 14. Seed 12 in game 10 belongs to the other bracket, so that pair is left alone.
  const Case cases[] = {
      // Best remaining seed meets the worst, the better seed at home.
      {"seeds 2,4,5,7 game 9", [](PlayoffRecord& b) { Game(b, 9, 4, 5), Game(b, 10, 2, 7); }, 9, P{7, 2}},
      {"seeds 2,4,5,7 game 10", [](PlayoffRecord& b) { Game(b, 9, 4, 5), Game(b, 10, 2, 7); }, 10, P{5, 4}},
      {"seeds 2,4,5,7 shuffled", [](PlayoffRecord& b) { Game(b, 9, 2, 5), Game(b, 10, 7, 4); }, 10, P{5, 4}},
      {"seeds 1,3,6,8 game 9", [](PlayoffRecord& b) { Game(b, 9, 1, 3), Game(b, 10, 8, 6); }, 9, P{8, 1}},
      {"second bracket game 11", [](PlayoffRecord& b) { Game(b, 11, 9, 16), Game(b, 12, 14, 10); }, 11,
       P{16, 9}},
      {"second bracket game 12", [](PlayoffRecord& b) { Game(b, 11, 9, 16), Game(b, 12, 14, 10); }, 12,
       P{14, 10}},
      // Any score stops the pair; so does a pair not yet complete.
      {"score in game 10", [](PlayoffRecord& b) { Game(b, 9, 4, 5), Game(b, 10, 2, 7, 0, 3); }, 9, P{4, 5}},
      {"visitor score game 9", [](PlayoffRecord& b) { Game(b, 9, 4, 5, 7, 0), Game(b, 10, 2, 7); }, 10,
       P{2, 7}},
      {"game 10 lacks a team", [](PlayoffRecord& b) { Game(b, 9, 4, 5), Game(b, 10, 2, 0); }, 9, P{4, 5}},
      // A team outside its bracket's seeds leaves the pair as it is.
      {"unseeded team", [](PlayoffRecord& b) { Game(b, 9, 4, 5), Game(b, 10, 2, 12); }, 9, P{4, 5}},
      // Bracket finals: the better seed hosts, the championship stays.
      {"final 13", [](PlayoffRecord& b) { Game(b, 13, 1, 6); }, 13, P{6, 1}},
      {"final 13 in order", [](PlayoffRecord& b) { Game(b, 13, 6, 1); }, 13, P{6, 1}},
      {"final 14", [](PlayoffRecord& b) { Game(b, 14, 10, 15); }, 14, P{15, 10}},
      {"final 13 played", [](PlayoffRecord& b) { Game(b, 13, 1, 6, 0, 1); }, 13, P{1, 6}},
      {"championship", [](PlayoffRecord& b) { Game(b, 15, 1, 9); }, 15, P{1, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayoffRecord stored = Seeded();
    c.arrange(stored);
    // Written directly, so the arranged bracket reaches the disk without passing through
    // SavePlayoffs. Each case overwrites record 1 of the same file, so nothing of the case before
    // remains.
    RecordFile(setup.LeagueFolder / "PLAYOFFS", 5000).Write(1, stored);

    LoadPlayoffs(setup, *league);

    EXPECT_EQ(Seeds(c.game), c.expected);
  }
}

TEST_F(SmallFilesTest, DraftLogGainsItsMarkerOnce) {
  struct Case {
    uint8_t marker;
    uint8_t filterAfter;
    uint8_t spare5After;
  };
  // Any marker but the right one, even 98, which is one below it, makes the load set the marker
  // and clear the filter and Spare5. A log that already has it keeps its 6 and 9.
  for (const Case& c : {Case{0, 0, 0}, Case{98, 0, 0}, Case{kDraftLogMarker, 6, 9}}) {
    SCOPED_TRACE(int{c.marker});
    DraftLogRecord stored;
    stored.DraftPositionFilter = 6;
    stored.Spare5 = 9;
    stored.Spare6 = 4;
    stored.DraftRoundCount = 7;
    stored.PickOwner(3, 2) = 55;
    stored.PickMade(3, 2) = 1;
    stored.DraftLogMarker = c.marker;
    RecordFile(setup.LeagueFolder / "DraftLog", 30000).Write(1, stored);

    LoadDraftLog(setup, *league);

    DraftLogRecord& draft = league->CurrentDraft;
    EXPECT_EQ(draft.DraftLogMarker, kDraftLogMarker);
    EXPECT_EQ(draft.DraftPositionFilter, c.filterAfter);
    EXPECT_EQ(draft.Spare5, c.spare5After);
    // Spare6, the round count and the picks must survive in all three cases; the reset is limited
    // to the two fields above.
    EXPECT_EQ(draft.Spare6, 4);
    EXPECT_EQ(draft.DraftRoundCount, 7);
    EXPECT_EQ(draft.PickOwner(3, 2), 55);
    EXPECT_EQ(draft.PickMade(3, 2), 1);
  }
}

TEST_F(SmallFilesTest, AddressBookOfAGoneLeagueFolderIsBlankAndTheFolderStays) {
  // Old contents are planted so that the test can tell a blanked book from one the loader simply
  // left alone.
  league->AddressBook[1].AddressBookLeagueName = "Old";
  // Copied before the load, so the later comparison would show any change the loader made to the
  // setting.
  const fs::path folder = setup.LeagueFolder;
  fs::remove_all(folder);

  EXPECT_TRUE(LoadAddressBook(setup, *league));

  EXPECT_EQ(setup.LeagueFolder, folder);
  EXPECT_EQ(league->AddressBook[1].AddressBookLeagueName, std::string(40, '\0'));
  // Loaders create missing files, but a missing league folder must not be brought back that way.
  EXPECT_FALSE(fs::exists(dir / "league"));
}

TEST_F(SmallFilesTest, TransferFileIsDeletedWhetherOrNotItExists) {
  fs::path scratch = setup.ProgramFolder / "TEMPKVN";
  // The unnamed stream closes at the end of the statement, so the file is complete and no longer
  // open when it is deleted.
  std::ofstream(scratch) << "message";
  DeleteTransferFile(setup);
  EXPECT_FALSE(fs::exists(scratch));
  // The second call meets no file and must still return without throwing.
  DeleteTransferFile(setup);
  EXPECT_FALSE(fs::exists(scratch));
}

}  // namespace
}  // namespace huddle
