/*
 * Checks loading and saving of the 511-byte settings record through real files in a temporary
 * folder. The repair tests share one path: take the record a missing file would give, change a few
 * fields, store it with SaveSetup, load it with LoadSetup and compare the result byte for byte
 * with an expected record. The new-file record is therefore both starting point and yardstick, and
 * it has to survive a load unchanged, or the repair cases would report differences they did not
 * cause. Other tests reach what that path cannot: field offsets, a failing save and a load cut
 * short.
 */
#include "league/program_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// There are fifteen twips to the pixel here, so this screen is 28800 by 16200. The penalty window
// cases count on 0.8 of those sizes, 23040 and 12960, which they write as 1920 * 12 and 1080 * 12.
constexpr ScreenTwips kScreen{1920 * 15, 1080 * 15};

// Byte offset of the first difference between two records, or -1.
long FirstDifference(const SetupRecord& a, const SetupRecord& b) {
  // Comparing packed bytes checks the records as the file would hold them, and the offset in a
  // failure message can be looked up in the layout test. Both arguments have the same type, so
  // they pack to the same length and y is not read past its end.
  auto x = PackRecord(a), y = PackRecord(b);
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) return static_cast<long>(i);
  }
  return -1;
}

// Program settings as a test sees them: a program folder, the session's parts, load and save.
struct Program {
  test::TempDir dir;
  Setup setup;
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();

  // The setup is not cleared first, so whatever a test put into it is still there when LoadSetup
  // starts; the test with the unreadable folder relies on that. An empty screen stands for one
  // whose size is not known.
  void Load(std::optional<ScreenTwips> screen = kScreen) { LoadSetup(setup, *tables, dir.Path(), screen); }
  // Stores `record` as the settings file and loads it.
  void LoadStored(const SetupRecord& record, std::optional<ScreenTwips> screen = kScreen) {
    setup.ProgramFolder = dir.Path();
    setup.ProgramSetup = record;
    SaveSetup(setup);
    // Without this the values just saved would still be in memory, and a load that read nothing
    // could pass.
    setup = Setup{};
    Load(screen);
  }
  // file_size throws when the file is missing, so a size check, even against 0, also proves that
  // the file exists.
  uint64_t FileSize(const char* name) const { return fs::file_size(dir / name); }
};

// The record a missing settings file loads as, written out from the new-file values.
SetupRecord NewFileRecord(const fs::path& programFolder) {
  // Fields not assigned below keep the values of a default SetupRecord. The marker fields guard
  // groups of settings: when a stored marker differs from the value given here, loading puts its
  // group back to the defaults and restores the marker.
  SetupRecord r;
  r.LeaderPrimaryTop = 4;
  r.LeaderSecondaryTop = 1;
  r.LeaderListsMarker = 99;
  r.DisplayDefaultsMarker = 93;
  r.OffenseStatsOnField = 1;
  r.DefenseStatsOnField = 1;
  r.PlayerFontSizeIndex = 9;
  r.PbpBackColor = 16777215;
  r.PbpForeColor = 0;
  r.FieldView = 1;
  r.PbpFontMarker = 8;
  r.PbpFontBold = 1;
  r.PbpFontSize = 2;
  r.TouchdownFightSongs = 1;
  r.NewsFontSizeIndex = 8;
  r.NewsFontMarker = 8;
  r.NewsSortMarker = 8;
  r.WhistleSound = 1;
  r.WhistleMarker = 1;
  r.LineupTab = 3;
  r.PenaltyWindowMarker = 37;
  r.Reserved160 = {9, 1};
  r.VerticalFieldPicture = 1;
  r.PanelOrderMarker = 99;
  r.ShowInsetLineups = 1;
  r.ShowMidfieldLogo = 1;
  r.ComputerGameSpeed = FixedText("INSTANT", 10);
  r.Reserved178 = 3;
  r.Reserved179 = "N";
  r.BoxScoreStyle = "SIDEBYSIDE";
  r.PbpSpeedSetting = 3;
  r.LeagueFolderPath = FixedText(programFolder.string(), 250);
  // 2 lets the stored league path stand even if the folder does not exist. With 1, a missing
  // folder falls back to the program folder.
  r.LeagueFolderState = 2;
  r.PregameMusic = 1;
  r.PregameMusicMarker = 99;
  r.PregameMusicFile = FixedText("FbToday.wav", 50);
  r.DefensePlaySelect = 1;
  r.PlaySelectMarker = 99;
  r.ExpandedPlayList = 1;
  r.PlayListMarker = 88;
  r.SetupMarker = 77;
  return r;
}

// Marks fields with recognisable values and looks for them in the packed bytes, so a field that
// changes width or place shows up as a wrong offset. The texts prove widths as well: NetworkName
// starts at 85 and NetworkAddress at 110, which leaves the name exactly 25 bytes.
TEST(SetupRecordLayout, FieldsLieAtTheirOffsets) {
  EXPECT_EQ(RecordSize<SetupRecord>(), 511u);
  SetupRecord r;
  r.LeaderSectionChecks[11] = 0xA1;
  r.LeaderPrimaryTop = 0xA2;
  r.DatabaseMinimums[20] = 0xA3;
  r.DisplayDefaultsMarker = 0xA4;
  // Numbers are stored low byte first: 0x01A5 puts A5 at offset 47 and 01 at 48. The four-byte
  // background colour spans 56 to 59 in the same way.
  r.DefensePlayClockIndex = 0x01A5;
  r.OffensePlayClockIndex = 0x01A6;
  r.PbpBackColor = 0x010203A7;
  r.PbpForeColor = 0x010203A8;
  r.NetworkName = FixedText("N", 25);
  r.NetworkAddress = FixedText("A", 25);
  r.PenaltyWindowTop = 0xA9;
  r.PenaltyWindowLeft = 0xAA;
  r.LiveScoresWindowTop = 0xAB;
  r.LiveScoresWindowLeft = 0xAC;
  r.Reserved160 = {0xAD, 0xAE};
  r.ComputerGameSpeed = FixedText("R", 10);
  r.Reserved178 = 0xAF;
  r.Reserved179 = "Y";
  r.BoxScoreStyle = FixedText("S", 10);
  r.PbpSpeedSetting = 0xB0;
  r.LeagueFolderPath = FixedText("L", 250);
  r.LeagueFolderState = 0xB1;
  r.PregameMusicFile = FixedText("M", 50);
  r.OffensePlayBoxMode = 0xB2;
  r.LeaderHighlight = "HIG";
  r.StadiumPackageOffered = 0xB3;
  r.SetupMarker = 0xB4;
  const auto bytes = PackRecord(r);
  ASSERT_EQ(bytes.size(), 511u);
  struct Case {
    size_t offset;
    uint8_t value;
  };
  const Case cases[] = {{11, 0xA1},  {12, 0xA2},  {42, 0xA3},  {43, 0xA4},  {47, 0xA5},  {48, 0x01},
                        {49, 0xA6},  {56, 0xA7},  {59, 0x01},  {60, 0xA8},  {85, 'N'},   {86, ' '},
                        {110, 'A'},  {143, 0xA9}, {147, 0xAA}, {152, 0xAB}, {156, 0xAC}, {160, 0xAD},
                        {161, 0xAE}, {168, 'R'},  {178, 0xAF}, {179, 'Y'},  {180, 'S'},  {190, 0xB0},
                        {191, 'L'},  {440, ' '},  {441, 0xB1}, {450, 'M'},  {500, 0xB2}, {504, 'H'},
                        {506, 'G'},  {507, 0xB3}, {510, 0xB4}};
  for (const Case& c : cases) EXPECT_EQ(bytes[c.offset], c.value) << "offset " << c.offset;
}

TEST(ProgramSettings, AMissingFileGetsEveryNewFileValue) {
  Program p;
  // The temporary stream closes at the end of this statement, so the old file is complete before
  // the load, which deletes it. None of its text reaches the record, as the comparison below
  // shows.
  std::ofstream(p.dir / "SETWINFB.DAT") << "old settings";
  p.Load();

  EXPECT_EQ(p.setup.ProgramFolder, p.dir.Path());
  EXPECT_EQ(p.setup.LeagueFolder, p.dir.Path());
  EXPECT_EQ(FirstDifference(p.setup.ProgramSetup, NewFileRecord(p.dir.Path())), -1);
  EXPECT_TRUE(p.setup.ProgramSetup == NewFileRecord(p.dir.Path()));
  // The settings file is created empty; the older version's file is gone; the tables are built.
  EXPECT_EQ(p.FileSize("FbSetup"), 0u);
  EXPECT_FALSE(fs::exists(p.dir / "SETWINFB.DAT"));
  EXPECT_EQ(p.FileSize("Football Era.txt"), 0u);
  EXPECT_EQ(p.tables->EraCatchBenchmark(1, 2007), 45);
  EXPECT_EQ(p.tables->OffenseFormationNames[12], "Pro Blowout");

  // Saved, the record is 511 bytes, and it loads back the same.
  SaveSetup(p.setup);
  EXPECT_EQ(p.FileSize("FbSetup"), 511u);
  const SetupRecord saved = p.setup.ProgramSetup;
  p.Load();
  EXPECT_EQ(FirstDifference(p.setup.ProgramSetup, saved), -1);
}

TEST(ProgramSettings, SavingKeepsTheRestOfTheSlotAndReportsFailures) {
  Program p;
  // The file is larger than the record and filled with junk. Byte 510, the setup marker, is read
  // as 'x', which is 120 and not 77; finding 77 there after the save shows that the load repaired
  // it.
  std::ofstream(p.dir / "FbSetup", std::ios::binary) << std::string(10000, 'x');
  p.Load();
  SaveSetup(p.setup);
  EXPECT_EQ(p.FileSize("FbSetup"), 10000u);
  auto slot = RecordFile(p.dir / "FbSetup", 10000).ReadSlot(1);
  EXPECT_EQ(slot[510], 77);
  EXPECT_EQ(slot[511], 'x');

  // The qualified name is needed: the test base class has a member called Setup, meant to catch a
  // misspelt SetUp, and inside a test body the plain name would find that.
  huddle::Setup nowhere;
  nowhere.ProgramFolder = p.dir / "no such folder";
  EXPECT_ANY_THROW(SaveSetup(nowhere));
}

TEST(ProgramSettings, ASettledRecordLoadsUnchanged) {
  Program p;
  // This folder is never created. The record keeps its path all the same, because
  // LeagueFolderState is 2.
  SetupRecord r = NewFileRecord(p.dir / "leagues" / "Pro 1975");
  // Options away from their defaults, every marker present.
  r.FieldView = 0;
  r.PbpSpeedSetting = 8;
  r.LineupTab = 1;
  r.ComputerGameSpeed = FixedText("REGULAR", 10);
  r.BoxScoreStyle = FixedText("EXPANDED2", 10);
  r.PbpBackColor = 0x00FF00;
  r.OffensePlayClockIndex = 175;
  r.DefensePlayClockIndex = 40;
  r.LeaderGroup = 21;
  r.NetworkName = FixedText("Coach K", 25);
  r.PenaltyWindowLeft = 1920 * 12;  // just inside 0.8 of the screen
  r.PenaltyWindowTop = 1080 * 12;
  r.Reserved160 = {4, 6};
  r.VerticalFieldPicture = 0;
  r.DefensePlaySelect = 0;
  p.LoadStored(r);

  SetupRecord expected = r;
  // The one field that does not come back as stored. A 0 is turned into 1, and so is a 2, which
  // also hides the inset lineups on the way.
  expected.VerticalFieldPicture = 1;
  EXPECT_EQ(FirstDifference(p.setup.ProgramSetup, expected), -1);
  EXPECT_EQ(p.setup.LeagueFolder, p.dir / "leagues" / "Pro 1975");
}

// Each case stores the settled record with one change and names what loading it gives.
struct RepairCase {
  const char* what;
  std::function<void(SetupRecord&)> store;
  // Applied to a fresh settled record, not to the stored one. An empty function therefore means
  // that the load undoes the change, and a value that survives has to be set again here.
  std::function<void(SetupRecord&)> expect;
};

TEST(ProgramSettings, RangeRepairsAndMarkers) {
  Program p;
  const SetupRecord settled = NewFileRecord(p.dir.Path());
  // Pairs of cases show where a limit lies: speed 10 is kept and 11 is not. A repaired value need
  // not be the new-file value: a speed of 11 becomes 5 where a new file has 3, font size index 21
  // becomes 7 instead of 9, and lineup tab 5 becomes 4 instead of 3.
  const RepairCase cases[] = {
      {"speed 11", [](SetupRecord& r) { r.PbpSpeedSetting = 11; },
       [](SetupRecord& r) { r.PbpSpeedSetting = 5; }},
      {"speed 10", [](SetupRecord& r) { r.PbpSpeedSetting = 10; },
       [](SetupRecord& r) { r.PbpSpeedSetting = 10; }},
      {"pause 11", [](SetupRecord& r) { r.PbpPause = 11; }, [](SetupRecord& r) { r.PbpPause = 5; }},
      {"panel order marker",
       [](SetupRecord& r) {
         r.PanelOrderMarker = 0;
         r.TopToBottomOrder = 3;
         r.LeftToRightOrder = 4;
       },
       [](SetupRecord&) {}},
      {"midfield logo 2", [](SetupRecord& r) { r.ShowMidfieldLogo = 2; }, [](SetupRecord&) {}},
      {"byte 161 of 6",
       [](SetupRecord& r) {
         r.Reserved160 = {3, 6};
       },
       [](SetupRecord& r) {
         r.Reserved160 = {3, 6};
       }},
      {"byte 161 of 14",
       [](SetupRecord& r) {
         r.Reserved160 = {3, 14};
       },
       [](SetupRecord& r) {
         r.Reserved160 = {3, 14};
       }},
      {"byte 161 of 15",
       [](SetupRecord& r) {
         // A second byte of 14 is still accepted. 15 costs the first byte too: {3, 15} comes back
         // as {9, 1}, although the same 3 is kept beside 14.
         r.Reserved160 = {3, 15};
       },
       [](SetupRecord&) {}},
      {"speed REGULAR", [](SetupRecord& r) { r.ComputerGameSpeed = FixedText(" REGULAR", 10); },
       [](SetupRecord& r) { r.ComputerGameSpeed = FixedText(" REGULAR", 10); }},
      {"speed FAST", [](SetupRecord& r) { r.ComputerGameSpeed = FixedText("FAST", 10); },
       [](SetupRecord&) {}},
      {"short play-by-play 2", [](SetupRecord& r) { r.ShortPlayByPlay = 2; }, [](SetupRecord&) {}},
      {"colours both black", [](SetupRecord& r) { r.PbpBackColor = 0; }, [](SetupRecord&) {}},
      {"colours both red",
       [](SetupRecord& r) {
         r.PbpBackColor = 255;
         r.PbpForeColor = 255;
       },
       [](SetupRecord&) {}},
      {"stats on field 2",
       [](SetupRecord& r) {
         r.OffenseStatsOnField = 2;
         r.DefenseStatsOnField = 9;
       },
       [](SetupRecord&) {}},
      {"font size index 0", [](SetupRecord& r) { r.PlayerFontSizeIndex = 0; },
       [](SetupRecord& r) { r.PlayerFontSizeIndex = 7; }},
      {"font size index 20", [](SetupRecord& r) { r.PlayerFontSizeIndex = 20; },
       [](SetupRecord& r) { r.PlayerFontSizeIndex = 20; }},
      {"font size index 21", [](SetupRecord& r) { r.PlayerFontSizeIndex = 21; },
       [](SetupRecord& r) { r.PlayerFontSizeIndex = 7; }},
      {"lineup tab 5", [](SetupRecord& r) { r.LineupTab = 5; }, [](SetupRecord& r) { r.LineupTab = 4; }},
      {"font marker",
       [](SetupRecord& r) {
         r.PbpFontMarker = 7;
         r.PbpFontBold = 0;
         r.PbpFontSize = 4;
         r.PlayerMarkerShape = 1;
       },
       [](SetupRecord&) {}},
      {"report style 3", [](SetupRecord& r) { r.ReportStyle = 3; }, [](SetupRecord&) {}},
      {"news markers",
       [](SetupRecord& r) {
         r.NewsFontMarker = 0;
         r.NewsFontSizeIndex = 3;
         r.NewsSortMarker = 0;
         r.NewsLeaderSort = 2;
       },
       [](SetupRecord&) {}},
      {"penalty pause 2", [](SetupRecord& r) { r.PenaltyDisplayPause = 2; },
       [](SetupRecord& r) { r.PenaltyDisplayPause = 1; }},
      {"display defaults marker",
       [](SetupRecord& r) {
         r.DisplayDefaultsMarker = 92;
         r.FieldView = 0;
         r.ShowInsetLineups = 0;
         r.ShowMidfieldLogo = 0;
         r.ShowUniformNumbers = 1;
         r.ReportStyle = 2;
         r.DatabaseAgeCheck = 1;
         r.DatabaseStatsSource = 2;
         r.DatabaseMinimums[20] = 5;
         r.DatabaseTeamFilter = 4;  // not among the defaults
       },
       [](SetupRecord& r) { r.DatabaseTeamFilter = 4; }},
      {"music marker",
       [](SetupRecord& r) {
         r.PregameMusicMarker = 0;
         r.PregameMusic = 0;
         r.PregameMusicFile = FixedText("Other.wav", 50);
       },
       [](SetupRecord&) {}},
      {"leader lists marker",
       [](SetupRecord& r) {
         r.LeaderListsMarker = 0;
         r.LeaderPrimaryTop = 0;
         r.LeaderSecondaryTop = 5;
       },
       [](SetupRecord&) {}},
      {"play list marker",
       [](SetupRecord& r) {
         r.PlayListMarker = 0;
         r.ExpandedPlayList = 0;
       },
       [](SetupRecord&) {}},
      {"fight songs 2", [](SetupRecord& r) { r.TouchdownFightSongs = 2; }, [](SetupRecord&) {}},
      {"field picture 2 hides the inset lineups", [](SetupRecord& r) { r.VerticalFieldPicture = 2; },
       [](SetupRecord& r) { r.ShowInsetLineups = 0; }},
      {"live scores and marker shape 2",
       [](SetupRecord& r) {
         r.ShowLiveScoresAtStart = 2;
         r.PlayerMarkerShape = 2;
       },
       [](SetupRecord&) {}},
      {"mouse-over 3", [](SetupRecord& r) { r.MouseOverStats = 3; },
       [](SetupRecord& r) { r.MouseOverStats = 1; }},
      {"play selection 2",
       [](SetupRecord& r) {
         r.OffensePlayBoxMode = 2;
         r.OffensePlaySelect = 2;
       },
       [](SetupRecord&) {}},
      {"play select marker",
       [](SetupRecord& r) {
         // The marker is what tells a chosen 0 from a field never set: the settled-record test
         // stores the same 0 with the marker present and keeps it.
         r.PlaySelectMarker = 0;
         r.DefensePlaySelect = 0;
       },
       [](SetupRecord&) {}},
      {"live scores window off screen",
       [](SetupRecord& r) {
         r.LiveScoresWindowLeft = -15;
         r.LiveScoresWindowTop = -1;
       },
       [](SetupRecord&) {}},
      {"leader source 2", [](SetupRecord& r) { r.LeaderStatsSource = 2; }, [](SetupRecord&) {}},
      {"leader group 21", [](SetupRecord& r) { r.LeaderGroup = 21; },
       [](SetupRecord& r) { r.LeaderGroup = 21; }},
      {"leader group 22", [](SetupRecord& r) { r.LeaderGroup = 22; }, [](SetupRecord&) {}},
      {"whistle marker",
       [](SetupRecord& r) {
         r.WhistleMarker = 0;
         r.WhistleSound = 0;
       },
       [](SetupRecord&) {}},
      {"byte 178 of 11", [](SetupRecord& r) { r.Reserved178 = 11; },
       [](SetupRecord& r) { r.Reserved178 = 0; }},
      {"chalkboard 2", [](SetupRecord& r) { r.ShowVideoChalkboard = 2; }, [](SetupRecord&) {}},
      {"offensive play clock 175", [](SetupRecord& r) { r.OffensePlayClockIndex = 175; },
       [](SetupRecord& r) { r.OffensePlayClockIndex = 175; }},
      {"offensive play clock 176", [](SetupRecord& r) { r.OffensePlayClockIndex = 176; },
       [](SetupRecord& r) { r.OffensePlayClockIndex = 30; }},
      {"offensive play clock -1", [](SetupRecord& r) { r.OffensePlayClockIndex = -1; },
       [](SetupRecord& r) { r.OffensePlayClockIndex = 30; }},
      {"defensive play clock 176", [](SetupRecord& r) { r.DefensePlayClockIndex = 176; },
       [](SetupRecord& r) { r.DefensePlayClockIndex = 15; }},
      {"box style TRADITIONA", [](SetupRecord& r) { r.BoxScoreStyle = "TRADITIONA"; },
       [](SetupRecord& r) { r.BoxScoreStyle = "TRADITIONA"; }},
      {"box style other", [](SetupRecord& r) { r.BoxScoreStyle = FixedText("EXPANDED", 10); },
       [](SetupRecord&) {}},
      {"info panel 3", [](SetupRecord& r) { r.InfoPanelMode = 3; }, [](SetupRecord&) {}},
      {"play-by-play location 3", [](SetupRecord& r) { r.PbpDisplayLocation = 3; }, [](SetupRecord&) {}},
      {"penalty window marker",
       [](SetupRecord& r) {
         r.PenaltyWindowMarker = 36;
         r.PenaltyWindowLeft = 100;
         r.PenaltyWindowTop = 100;
       },
       [](SetupRecord&) {}},
      {"penalty window inside the screen",
       [](SetupRecord& r) {
         // The limit itself is allowed: 0.8 of 28800 is 23040, which is 1920 * 12. One twip more,
         // 23041, resets the window, as the next case shows.
         r.PenaltyWindowLeft = 1920 * 12;
         r.PenaltyWindowTop = 1080 * 12;
       },
       [](SetupRecord& r) {
         r.PenaltyWindowLeft = 1920 * 12;
         r.PenaltyWindowTop = 1080 * 12;
       }},
      {"penalty window beyond the screen's width",
       [](SetupRecord& r) { r.PenaltyWindowLeft = 1920 * 12 + 1; }, [](SetupRecord&) {}},
      {"penalty window beyond the screen's height",
       [](SetupRecord& r) { r.PenaltyWindowTop = 1080 * 12 + 1; }, [](SetupRecord&) {}},
      {"no markers at all: the new-file values, keeping the rest",
       [](SetupRecord& r) {
         // A default record has none of the markers, so the guarded groups are rebuilt. The path
         // and the network name belong to no group and must come through.
         r = SetupRecord{};
         r.LeagueFolderPath = FixedText("/elsewhere", 250);
         r.LeagueFolderState = 2;
         r.NetworkName = FixedText("Coach K", 25);
       },
       [](SetupRecord& r) {
         r.LeagueFolderPath = FixedText("/elsewhere", 250);
         r.NetworkName = FixedText("Coach K", 25);
       }},
  };
  // One folder serves all the cases. That works because LoadStored rewrites the record in the file
  // and clears the setup, so no case sees what the one before it left.
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetupRecord stored = settled;
    c.store(stored);
    p.LoadStored(stored);
    SetupRecord expected = settled;
    c.expect(expected);
    EXPECT_EQ(FirstDifference(p.setup.ProgramSetup, expected), -1);
  }
}

TEST(ProgramSettings, AnUnmeasuredScreenResetsThePenaltyWindow) {
  Program p;
  SetupRecord r = NewFileRecord(p.dir.Path());
  r.PenaltyWindowLeft = 300;
  r.PenaltyWindowTop = 300;
  // 300 would be well inside the test screen. Without a screen size there is no limit to measure
  // it against, so the window goes back to 0, 0 instead of staying put.
  p.LoadStored(r, std::nullopt);
  EXPECT_EQ(p.setup.ProgramSetup.PenaltyWindowLeft, 0);
  EXPECT_EQ(p.setup.ProgramSetup.PenaltyWindowTop, 0);
  EXPECT_EQ(p.setup.ProgramSetup.PenaltyWindowMarker, 37);
}

TEST(ProgramSettings, TheLeagueFolder) {
  Program p;
  const fs::path league = p.dir / "leagues" / "Pro 1975";

  // A lost league folder falls back to the program folder and resets the play options with it.
  SetupRecord r = NewFileRecord(league);
  r.LeagueFolderState = 1;
  r.PbpSpeedSetting = 8;
  r.BoxScoreStyle = FixedText("EXPANDED2", 10);
  r.ComputerGameSpeed = FixedText("REGULAR", 10);
  r.LineupTab = 1;
  r.Reserved179 = "Y";
  r.FieldView = 0;    // not one of them
  r.VideoSpeed = 50;  // nor this
  p.LoadStored(r);
  SetupRecord expected = NewFileRecord(p.dir.Path());
  expected.FieldView = 0;
  expected.VideoSpeed = 50;
  // The new-file value is 1, so losing the league folder is not simply a return to the new-file
  // record.
  expected.ShowMidfieldLogo = 0;  // reset with them
  EXPECT_EQ(FirstDifference(p.setup.ProgramSetup, expected), -1);
  EXPECT_EQ(p.setup.LeagueFolder, p.dir.Path());

  // Spaces around the stored path are not part of the folder.
  r = NewFileRecord(p.dir.Path());
  r.LeagueFolderPath = FixedText("  " + league.string(), 250);
  p.LoadStored(r);
  EXPECT_EQ(p.setup.LeagueFolder, league);

  // A blank path means the program folder, and the stored text stays blank.
  r.LeagueFolderPath = std::string(250, ' ');
  p.LoadStored(r);
  EXPECT_EQ(p.setup.LeagueFolder, p.dir.Path());
  EXPECT_EQ(p.setup.ProgramSetup.LeagueFolderPath, std::string(250, ' '));
}

TEST(ProgramSettings, AnUnreadableProgramFolderKeepsTheRecordAndUsesTheProgramFolder) {
  Program p;
  // The era table's scratch file cannot be written: the load stops before reading the file.
  fs::create_directory(p.dir / "Football Era.txt");
  // These values go straight into memory, since no file will be read and Load does not clear them.
  p.setup.ProgramSetup.PbpSpeedSetting = 7;
  p.setup.ProgramSetup.BoxScoreStyle = FixedText("EXPANDED2", 10);
  p.setup.ProgramSetup.LeagueFolderPath = FixedText("/gone", 250);
  p.setup.ProgramSetup.PenaltyWindowMarker = 0;
  p.setup.ProgramSetup.OffensePlayClockIndex = 500;
  EXPECT_NO_THROW(p.Load());

  const SetupRecord& ps = p.setup.ProgramSetup;
  EXPECT_EQ(p.setup.LeagueFolder, p.dir.Path());
  // The fallback replaces the path but, unlike the one for a lost folder, leaves the play options
  // alone: the speed stays 7 and the box score style EXPANDED2.
  EXPECT_EQ(ps.LeagueFolderPath, FixedText(p.dir.Path().string(), 250));
  EXPECT_EQ(ps.LeagueFolderState, 2);
  EXPECT_FALSE(fs::exists(p.dir / "FbSetup"));
  // Only the last repairs ran.
  EXPECT_EQ(ps.PbpSpeedSetting, 7);
  EXPECT_EQ(ps.SetupMarker, 0);
  EXPECT_EQ(ps.BoxScoreStyle, FixedText("EXPANDED2", 10));
  EXPECT_EQ(ps.OffensePlayClockIndex, 30);
  EXPECT_EQ(ps.VerticalFieldPicture, 1);
  EXPECT_EQ(ps.PenaltyWindowMarker, 37);
}

}  // namespace
}  // namespace huddle
