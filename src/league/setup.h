#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace huddle {

// The program's settings: record 1 of "FbSetup" in the program folder, 511 bytes in 10000-byte slots.
// Checks are 0 (off) or 1 (on); a list position is 0-based. The markers record which one-time
// defaults a stored record has received (LoadSetup applies and sets them). Texts hold the file's bytes;
// a record read from zeros, like a new one, holds zero bytes in its texts.
struct SetupRecord {
  // Defined in setup.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a SetupRecord.
  SetupRecord();
  ~SetupRecord();
  SetupRecord(const SetupRecord&);
  SetupRecord(SetupRecord&&) noexcept;
  SetupRecord& operator=(const SetupRecord&);
  SetupRecord& operator=(SetupRecord&&) noexcept;

  // Leaders window report sections; [10] is also the database window's "Fumbles" check.
  std::array<uint8_t, 12> LeaderSectionChecks{};
  uint8_t LeaderPrimaryTop = 0;     // "Top 5".."Top 30" of the leaders' main lists
  uint8_t LeaderSecondaryTop = 0;   // the same for the secondary lists
  uint8_t LeaderListsMarker = 0;    // 99
  uint8_t DatabaseStatsSource = 0;  // 1 real, 2 computer statistics
  uint8_t DatabaseTeamFilter = 0;
  uint8_t DatabaseReport = 0;
  uint8_t DatabasePosition = 0;
  uint8_t DatabaseFreeAgentsCheck = 0;
  uint8_t DatabasePositionsCheck = 0;
  uint8_t DatabaseAgeCheck = 0;
  std::array<uint8_t, 21> DatabaseMinimums{};  // "Minimum" list position of database reports 0..20
  uint8_t DisplayDefaultsMarker = 0;           // 93
  uint8_t DatabasePrintMax = 0;
  uint8_t ShortPlayByPlay = 0;
  uint8_t UsePlayClock = 0;
  int16_t DefensePlayClockIndex = 0;  // play clock seconds minus 5
  int16_t OffensePlayClockIndex = 0;  // play clock seconds minus 5
  uint8_t OffenseStatsOnField = 0;
  uint8_t DefenseStatsOnField = 0;
  uint8_t PlayerFontSizeIndex = 0;  // font size minus 1
  uint8_t Reserved54 = 0;
  uint8_t ShowVideoChalkboard = 0;
  int32_t PbpBackColor = 0;  // RGB packed as 0x00BBGGRR
  int32_t PbpForeColor = 0;
  uint8_t ShowUniformNumbers = 0;
  std::array<uint8_t, 2> Reserved65{};
  uint8_t VideoSpeed = 0;     // 0 fast .. 100 slow
  uint8_t FieldView = 0;      // 0 vertical, 1 horizontal
  uint8_t PbpFontMarker = 0;  // 8
  uint8_t PbpFontBold = 0;
  uint8_t PbpFontSize = 0;  // 0 very small .. 4 very large
  uint8_t PlayerFontBold = 0;
  uint8_t Reserved73 = 0;
  uint8_t PbpSoundEffects = 0;
  uint8_t TouchdownFightSongs = 0;
  uint8_t LeaderStatsSource = 0;  // 0 real, 1 computer statistics
  uint8_t LeaderGroup = 0;        // 0 all, 1..2 conferences, 3..20 divisions
  uint8_t NewsFontSizeIndex = 0;
  uint8_t NewsFontMarker = 0;  // 8
  uint8_t NewsLeaderSort = 0;
  uint8_t NewsSortMarker = 0;  // 8
  uint8_t WhistleSound = 0;
  uint8_t WhistleMarker = 0;  // 1
  uint8_t DatabaseValueCheck = 0;
  std::string NetworkName = std::string(25, '\0');
  std::string NetworkAddress = std::string(25, '\0');
  uint8_t ReceiveLiveScores = 0;
  uint8_t SendLiveScores = 0;
  uint8_t PbpPause = 0;  // 0..10
  uint8_t PlayerCardSize = 0;
  uint8_t LineupTab = 0;  // 0..4
  uint8_t PbpTeamColors = 0;
  uint8_t PenaltyDisplayPause = 0;
  uint8_t PlayerMarkerShape = 0;
  int32_t PenaltyWindowTop = 0;  // twips
  int32_t PenaltyWindowLeft = 0;
  uint8_t ShowLiveScoresAtStart = 0;
  int32_t LiveScoresWindowTop = 0;
  int32_t LiveScoresWindowLeft = 0;
  std::array<uint8_t, 2> Reserved160{};  // bytes 160 and 161
  uint8_t VerticalFieldPicture = 0;
  uint8_t TopToBottomOrder = 0;  // 0..5
  uint8_t LeftToRightOrder = 0;  // 0..5
  uint8_t PanelOrderMarker = 0;  // 99
  uint8_t ShowInsetLineups = 0;
  uint8_t ShowMidfieldLogo = 0;
  std::string ComputerGameSpeed = std::string(10, '\0');  // "INSTANT" or "REGULAR"
  uint8_t Reserved178 = 0;
  std::string Reserved179 = std::string(1, '\0');
  std::string BoxScoreStyle = std::string(10, '\0');  // "SIDEBYSIDE", "EXPANDED2" or "TRADITIONA"
  uint8_t PbpSpeedSetting = 0;                        // 0 fast .. 10 slow
  std::string LeagueFolderPath = std::string(250, '\0');
  uint8_t LeagueFolderState = 0;  // 2 while LeagueFolderPath is valid
  uint8_t Reserved442 = 0;
  uint8_t InfoPanelMode = 0;        // 0..2
  uint8_t PenaltyWindowMarker = 0;  // 37 while the penalty window's position is valid
  uint8_t PbpDisplayLocation = 0;   // 0..2
  uint8_t ReportStyle = 0;          // 0 traditional, 1 document, 2 HTML
  uint8_t MouseOverStats = 0;       // 0..2
  uint8_t PregameMusic = 0;
  uint8_t PregameMusicMarker = 0;  // 99
  std::string PregameMusicFile = std::string(50, '\0');
  uint8_t OffensePlayBoxMode = 0;
  uint8_t OffensePlaySelect = 0;
  uint8_t DefensePlaySelect = 0;
  uint8_t PlaySelectMarker = 0;  // 99
  std::string LeaderHighlight = std::string(3, '\0');
  uint8_t StadiumPackageOffered = 0;  // 44 once offered
  uint8_t ExpandedPlayList = 0;
  uint8_t PlayListMarker = 0;  // 88
  uint8_t SetupMarker = 0;     // 77

  template <class Io>
  void Fields(Io& io) {
    io(LeaderSectionChecks);
    io(LeaderPrimaryTop);
    io(LeaderSecondaryTop);
    io(LeaderListsMarker);
    io(DatabaseStatsSource);
    io(DatabaseTeamFilter);
    io(DatabaseReport);
    io(DatabasePosition);
    io(DatabaseFreeAgentsCheck);
    io(DatabasePositionsCheck);
    io(DatabaseAgeCheck);
    io(DatabaseMinimums);
    io(DisplayDefaultsMarker);
    io(DatabasePrintMax);
    io(ShortPlayByPlay);
    io(UsePlayClock);
    io(DefensePlayClockIndex);
    io(OffensePlayClockIndex);
    io(OffenseStatsOnField);
    io(DefenseStatsOnField);
    io(PlayerFontSizeIndex);
    io(Reserved54);
    io(ShowVideoChalkboard);
    io(PbpBackColor);
    io(PbpForeColor);
    io(ShowUniformNumbers);
    io(Reserved65);
    io(VideoSpeed);
    io(FieldView);
    io(PbpFontMarker);
    io(PbpFontBold);
    io(PbpFontSize);
    io(PlayerFontBold);
    io(Reserved73);
    io(PbpSoundEffects);
    io(TouchdownFightSongs);
    io(LeaderStatsSource);
    io(LeaderGroup);
    io(NewsFontSizeIndex);
    io(NewsFontMarker);
    io(NewsLeaderSort);
    io(NewsSortMarker);
    io(WhistleSound);
    io(WhistleMarker);
    io(DatabaseValueCheck);
    io.Text(NetworkName, 25);
    io.Text(NetworkAddress, 25);
    io(ReceiveLiveScores);
    io(SendLiveScores);
    io(PbpPause);
    io(PlayerCardSize);
    io(LineupTab);
    io(PbpTeamColors);
    io(PenaltyDisplayPause);
    io(PlayerMarkerShape);
    io(PenaltyWindowTop);
    io(PenaltyWindowLeft);
    io(ShowLiveScoresAtStart);
    io(LiveScoresWindowTop);
    io(LiveScoresWindowLeft);
    io(Reserved160);
    io(VerticalFieldPicture);
    io(TopToBottomOrder);
    io(LeftToRightOrder);
    io(PanelOrderMarker);
    io(ShowInsetLineups);
    io(ShowMidfieldLogo);
    io.Text(ComputerGameSpeed, 10);
    io(Reserved178);
    io.Text(Reserved179, 1);
    io.Text(BoxScoreStyle, 10);
    io(PbpSpeedSetting);
    io.Text(LeagueFolderPath, 250);
    io(LeagueFolderState);
    io(Reserved442);
    io(InfoPanelMode);
    io(PenaltyWindowMarker);
    io(PbpDisplayLocation);
    io(ReportStyle);
    io(MouseOverStats);
    io(PregameMusic);
    io(PregameMusicMarker);
    io.Text(PregameMusicFile, 50);
    io(OffensePlayBoxMode);
    io(OffensePlaySelect);
    io(DefensePlaySelect);
    io(PlaySelectMarker);
    io.Text(LeaderHighlight, 3);
    io(StadiumPackageOffered);
    io(ExpandedPlayList);
    io(PlayListMarker);
    io(SetupMarker);
  }

  bool operator==(const SetupRecord&) const = default;
};

// The program's settings and the folders every file routine works in.
struct Setup {
  // The program's own files: settings, stadium list, report scratch files, pictures, sounds.
  std::filesystem::path ProgramFolder;
  // The active league's data files.
  std::filesystem::path LeagueFolder;
  // The settings record in memory (LoadSetup reads and repairs it, SaveSetup writes it).
  SetupRecord ProgramSetup;
};

}  // namespace huddle
