/*
 * Checks how the 75 players of a team are laid out in its roster file and read back. SamplePlayer
 * marks a player's seven records with his number, the tests write them out in one layout or the
 * other, and ExpectSameRecords compares what the readers return. The current layout has seven
 * 100-byte records a player and the old one only three, so an old file is read with the other four
 * empty and is written back with all seven. The last test covers the separate photo and analysis
 * files.
 */
#include "model/roster_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <span>
#include <stdexcept>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "support/folder_contents.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

using ::huddle::test::FileBytes;

// Player p's records, each carrying p (and a record-kind mark) somewhere distinct.
PlayerRecords SamplePlayer(int p) {
  auto n = static_cast<uint8_t>(p);
  PlayerRecords r;
  r.Player.UniformNumber = n;
  r.Player.Team = 9;
  r.Player.FullName = FixedText("Player, " + std::to_string(p), 20);
  r.Player.ShortName = FixedText("P" + std::to_string(p), 10);
  r.Player.OffensePosition = FixedText("RB", 5);
  // Spare bytes are marked as well, because writing and reading must carry them through unchanged.
  r.Player.Spare72[3] = 0xD0;
  r.Player.Salary = 1000 + p;
  r.RealStats.Games = n;
  r.RealStats.BaseYear = 156;
  r.SeasonStats.RushYards = static_cast<int16_t>(-p);
  r.PassAnalysis.AudiblesCalled = n;
  r.RunRecAnalysis.RunTypeGains[10] = n;
  r.Ratings.Receiving = n;
  r.Ratings.OffenseSlots[12] = 11;
  r.DepthChart.TightEndDepth = n;
  r.DepthChart.Spare7[87] = 0xD1;
  return r;
}

void ExpectSameRecords(const PlayerRecords& a, const PlayerRecords& b, int p) {
  SCOPED_TRACE("player " + std::to_string(p));
  // Packed records hold only what goes into the file, so array elements outside it, such as
  // OffenseSlots[0], are not compared here.
  EXPECT_EQ(PackRecord(a.Player), PackRecord(b.Player));
  EXPECT_EQ(PackRecord(a.RealStats), PackRecord(b.RealStats));
  EXPECT_EQ(PackRecord(a.SeasonStats), PackRecord(b.SeasonStats));
  EXPECT_EQ(PackRecord(a.PassAnalysis), PackRecord(b.PassAnalysis));
  EXPECT_EQ(PackRecord(a.RunRecAnalysis), PackRecord(b.RunRecAnalysis));
  EXPECT_EQ(PackRecord(a.Ratings), PackRecord(b.Ratings));
  EXPECT_EQ(PackRecord(a.DepthChart), PackRecord(b.DepthChart));
}

TEST(RosterFile, RecordNumbers) {
  using K = PlayerRecordKind;
  struct Case {
    RosterLayout layout;
    int player;
    K kind;
    int64_t record;
  };
  // Numbers start at 1 and follow 7 * (player - 1) plus the place of the kind in the current
  // layout: player 75's first record is 7 * 74 + 1 = 519. The old layout uses 3 in place of 7, so
  // player 2's second record is 5.
  const Case cases[] = {
      {RosterLayout::kCurrent, 1, K::kPlayer, 1},     {RosterLayout::kCurrent, 1, K::kRatings, 6},
      {RosterLayout::kCurrent, 1, K::kDepthChart, 7}, {RosterLayout::kCurrent, 2, K::kPlayer, 8},
      {RosterLayout::kCurrent, 75, K::kPlayer, 519},  {RosterLayout::kCurrent, 75, K::kDepthChart, 525},
      {RosterLayout::kOld, 1, K::kPlayer, 1},         {RosterLayout::kOld, 2, K::kRealStats, 5},
      {RosterLayout::kOld, 75, K::kSeasonStats, 225},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RosterRecordNumber(c.layout, c.player, c.kind), c.record)
        << "player " << c.player << " kind " << static_cast<int>(c.kind);
  }
  // The old layout has no ratings record; a computed number would point into another player's
  // records.
  EXPECT_THROW(RosterRecordNumber(RosterLayout::kOld, 1, K::kRatings), std::invalid_argument);

  EXPECT_EQ(RosterLayoutOf(2004), RosterLayout::kCurrent);
  EXPECT_EQ(RosterLayoutOf(1999), RosterLayout::kOld);
  EXPECT_EQ(RosterLayoutOf(0), RosterLayout::kOld);
  EXPECT_EQ(RosterFileName(12), "FB3.12");
  EXPECT_EQ(RosterFileName(192), "FB3.192");

  EXPECT_EQ(PhotoRecordNumber(1, 1), 1);
  EXPECT_EQ(PhotoRecordNumber(2, 75), 150);
  // The last player of team 192: 191 * 75 + 75 = 14400. Analysis records go by 30 to a team
  // instead.
  EXPECT_EQ(PhotoRecordNumber(192, 75), 14400);
  EXPECT_EQ(AnalysisRecordNumber(1, 1), 1);
  EXPECT_EQ(AnalysisRecordNumber(1, 30), 30);
  EXPECT_EQ(AnalysisRecordNumber(2, 1), 31);
}

TEST(RosterFile, WritesSevenRecordsPerPlayerAndReadsThemBack) {
  test::TempDir dir;
  Roster roster;
  for (int p = 1; p <= kRosterPlayers; ++p) roster.Players[p] = SamplePlayer(p);
  WriteRosterFile(dir.Path(), 9, roster);

  auto bytes = FileBytes(dir / "FB3.9");
  // 75 players times 7 records of 100 bytes. Record n starts at byte (n - 1) * 100, which is how
  // the offsets below are made.
  ASSERT_EQ(bytes.size(), 52500u);
  EXPECT_EQ(bytes[0], 1);                // player 1's uniform number, record 1
  EXPECT_EQ(bytes[5 * 100 + 58], 1);     // player 1's receiving rating, record 6
  EXPECT_EQ(bytes[524 * 100 + 4], 75);   // player 75's tight-end rank, record 525
  EXPECT_EQ(bytes[7 * 100 + 0], 2);      // player 2 starts at record 8
  EXPECT_EQ(bytes[3 * 100 + 98], 1);     // the 99-byte pass line ends at byte 98 of its slot
  EXPECT_EQ(bytes[3 * 100 + 99], 0);     // and the rest of its slot is written as zero
  EXPECT_EQ(bytes[6 * 100 + 94], 0xD1);  // the depth chart's spare text is kept

  auto back = ReadRosterFile(dir.Path(), 9, RosterLayout::kCurrent);
  for (int p = 1; p <= kRosterPlayers; ++p) ExpectSameRecords(back.Players[p], roster.Players[p], p);
}

TEST(RosterFile, OldLayoutIsReadAsThreeRecordsAndSavedAsSeven) {
  test::TempDir dir;
  {
    // The enclosing block closes this file before it is read back by path.
    RecordFile old(dir / "FB3.4", kRosterRecordLength);
    for (int p = 1; p <= kRosterPlayers; ++p) {
      auto r = SamplePlayer(p);
      old.Write(3 * p - 2, r.Player);
      old.Write(3 * p - 1, r.RealStats);
      old.Write(3 * p, r.SeasonStats);
    }
    ASSERT_EQ(old.Length(), 22500u);
  }

  auto roster = ReadRosterFile(dir.Path(), 4, RosterLayout::kOld);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    auto expected = SamplePlayer(p);
    // Only the player record and two stat lines are in the old file, so the rest of the sample is
    // cleared and those two lines are set again.
    ClearPlayerLines(expected);
    expected.RealStats = SamplePlayer(p).RealStats;
    expected.SeasonStats = SamplePlayer(p).SeasonStats;
    ExpectSameRecords(roster.Players[p], expected, p);
  }
  // The records the old layout lacks are zero bytes, as a record past the end reads.
  EXPECT_EQ(roster.Players[1].Ratings.PhotoFile, std::string(40, '\0'));
  EXPECT_EQ(roster.Players[1].DepthChart.TightEndDepth, 0);

  // Saving turns the file into the current layout, from 22500 to 52500 bytes, so it has to be read
  // with kCurrent from then on.
  WriteRosterFile(dir.Path(), 4, roster);
  EXPECT_EQ(fs::file_size(dir / "FB3.4"), 52500u);
  auto current = ReadRosterFile(dir.Path(), 4, RosterLayout::kCurrent);
  for (int p = 1; p <= kRosterPlayers; ++p) ExpectSameRecords(current.Players[p], roster.Players[p], p);
}

// A team slot's records are read over those of the team it held before: whatever the file holds,
// or lacks past its end, they end up as a fresh read gives them.
TEST(RosterFile, ReadingOverAnotherPlayersRecordsGivesAFreshRead) {
  Roster roster;
  for (int p = 1; p <= kRosterPlayers; ++p) roster.Players[p] = SamplePlayer(p);
  const std::vector<uint8_t> current = RosterFileBytes(roster);
  RecordImage old(kRosterRecordLength);
  // Only two players are stored, so player 3 lies past the end in this case too.
  for (int p = 1; p <= 2; ++p) {
    old.Put(3 * p - 2, roster.Players[p].Player);
    old.Put(3 * p - 1, roster.Players[p].RealStats);
    old.Put(3 * p, roster.Players[p].SeasonStats);
  }
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    RosterLayout layout;
  };
  const std::vector<Case> cases = {
      {"a whole roster", current, RosterLayout::kCurrent},
      {"cut inside player 2's league line", std::vector<uint8_t>(current.begin(), current.begin() + 950),
       RosterLayout::kCurrent},
      {"an empty file", {}, RosterLayout::kCurrent},
      {"the old layout", old.Bytes(), RosterLayout::kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordImage image(kRosterRecordLength);
    for (size_t at = 0; at < c.bytes.size(); at += kRosterRecordLength) {
      // The last slot may be short. In the cut case 950 bytes end halfway through record 10, so
      // that slot gets the 50 bytes from 900 on.
      const size_t n = std::min(kRosterRecordLength, c.bytes.size() - at);
      image.PutSlot(static_cast<int64_t>(at / kRosterRecordLength) + 1,
                    std::span<const uint8_t>(c.bytes).subspan(at, n));
    }
    const RecordView view(c.bytes, kRosterRecordLength);
    for (int p : {1, 2, 3}) {
      // Players 71 to 73 stand in for the earlier team; their numbers differ from those in the
      // file, so anything left over shows.
      PlayerRecords over = SamplePlayer(70 + p);
      over.Ratings.OffenseSlots[0] = 5;  // not a file byte: a fresh record holds zero there
      over.RunRecAnalysis.RunTypeGains[0] = 6;
      // This read goes into the existing records through references, while GetPlayerRecords below
      // builds new ones.
      ReadPlayerRecords(view, c.layout, p, RefsOf(over));
      const PlayerRecords fresh = GetPlayerRecords(image, c.layout, p);
      ExpectSameRecords(over, fresh, p);
      EXPECT_EQ(over.Player.FullName, fresh.Player.FullName);
      // Whole arrays are compared here, including element 0, which packing leaves out.
      EXPECT_EQ(over.Ratings.OffenseSlots, fresh.Ratings.OffenseSlots);
      EXPECT_EQ(over.RunRecAnalysis.RunTypeGains, fresh.RunRecAnalysis.RunTypeGains);
    }
  }
}

TEST(RosterFile, WriteReplacesTheWholeExistingFile) {
  test::TempDir dir;
  // A file from another system, spelled in lower case and longer than a full roster.
  {
    // The write must find this name whatever its case, or a case-sensitive file system would end
    // up with two files. It is also longer than 52500 bytes, so the surplus has to be cut off.
    std::ofstream out(dir / "fb3.7", std::ios::binary);
    out << std::string(60000, 'Z');
  }
  Roster roster;
  for (int p = 1; p <= kRosterPlayers; ++p) roster.Players[p] = SamplePlayer(p);
  // Player 75 starts at record 519, byte 51800, so the loop at the end covers exactly his records.
  roster.Players[75] = PlayerRecords{};
  WriteRosterFile(dir.Path(), 7, roster);

  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir.Path())) files.push_back(e.path().filename());
  ASSERT_EQ(files.size(), 1u) << "no sibling or temporary file is left";
  EXPECT_EQ(files[0], "fb3.7");
  auto bytes = FileBytes(dir / "fb3.7");
  ASSERT_EQ(bytes.size(), 52500u);
  // A default player writes blank texts and zero numbers: nothing of the old file survives.
  for (size_t i = 518 * 100; i < bytes.size(); ++i) EXPECT_NE(bytes[i], 'Z') << "byte " << i;
}

TEST(RosterFile, MissingFileReadsAsEmptySlotsWithoutCreatingIt) {
  test::TempDir dir;
  auto roster = ReadRosterFile(dir.Path(), 3, RosterLayout::kCurrent);
  EXPECT_FALSE(fs::exists(dir / "FB3.3"));
  for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_TRUE(IsEmptyPlayerSlot(roster.Players[p].Player));
}

TEST(RosterFile, SideFilesOfTheOldLayout) {
  test::TempDir dir;
  // Both files stay open while the readers below open them by path, so the writes must have
  // reached them by then.
  RecordFile photos(dir / "PHOTO", kPhotoRecordLength);
  RecordFile analysis(dir / "STAT2000", kAnalysisRecordLength);
  for (int team = 1; team <= 3; ++team) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      PhotoRecord r;
      r.PhotoName = std::to_string(team) + "-" + std::to_string(p) + ".jpg";
      photos.Write(PhotoRecordNumber(team, p), r);
    }
    for (int k = 1; k <= kAnalysisRecordsPerTeam; ++k) {
      PlayerAnalysisRecord r;
      r.AnalysisSlot = static_cast<uint8_t>(team);
      r.AnalysisPlayer = static_cast<uint8_t>(k);
      analysis.Write(AnalysisRecordNumber(team, k), r);
    }
  }

  auto teamPhotos = ReadTeamPhotos(dir.Path(), 2);
  // Players count from 1 within the team, and the fixed-width name needs its padding trimmed
  // before it is compared.
  EXPECT_EQ(RTrim(teamPhotos[1].PhotoName), "2-1.jpg");
  EXPECT_EQ(RTrim(teamPhotos[75].PhotoName), "2-75.jpg");

  auto records = ReadTeamAnalysisRecords(dir.Path(), 2);
  EXPECT_EQ(records[1].AnalysisSlot, 2);
  EXPECT_EQ(records[1].AnalysisPlayer, 1);
  EXPECT_EQ(records[30].AnalysisSlot, 2);
  EXPECT_EQ(records[30].AnalysisPlayer, 30);
}

}  // namespace
}  // namespace huddle
