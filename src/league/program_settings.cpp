/*
 * Brings the program settings into memory in a usable state and writes them back on request. The
 * record is read once, then passed through groups of one-time defaults, each guarded by a marker
 * field, mixed with range checks that replace bad values. When reading or an early repair throws,
 * the load goes on with the league folder set to the program folder, and the final repairs run
 * either way. The repairs change only memory; they reach the settings file when SaveSetup is
 * called.
 */
#include "league/program_settings.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "league/era_table.h"
#include "league/vocabulary.h"

namespace huddle {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kWhite = 16777215;
constexpr int32_t kBlack = 0;

// Texts in memory keep their record width, as they read from the file.
void SetText(std::string& field, std::string_view value, size_t width) {
  field = FixedText(value, width);
}

bool IsCheck(uint8_t value) {
  return value == 0 || value == 1;
}

// A settings file of an older version, removed at every load.
void RemoveOldSettingsFile(const fs::path& programFolder) {
  // Removing the entry itself: a link of that name goes, and nothing is created where it points.
  fs::remove(ResolveFile(programFolder, "SETWINFB.DAT"));
}

void ReadSetupRecord(const fs::path& programFolder, SetupRecord& ps) {
  RecordFile file(programFolder, kSetupFileName, kSetupSlotLength);
  file.Touch();
  file.Read(1, ps);
}

// The options a lost league folder setting resets along with it.
void ResetPlayOptions(SetupRecord& ps) {
  ps.Reserved178 = 3;
  ps.PbpSpeedSetting = 3;
  SetText(ps.ComputerGameSpeed, "INSTANT", 10);
  SetText(ps.BoxScoreStyle, "SIDEBYSIDE", 10);
  SetText(ps.Reserved179, "N", 1);
  ps.LineupTab = 3;
  ps.VerticalFieldPicture = 1;
  ps.ShowMidfieldLogo = 0;
}

// Reading the record, its one-time defaults and the first range repairs. Throws when a file
// cannot be written or read.
void ReadAndRepair(Setup& setup, Tables& tables, const fs::path& programFolder) {
  SetupRecord& ps = setup.ProgramSetup;
  // Comes before the settings are read, so an exception from these steps leaves the record unread
  // and sends LoadSetup to its fallback.
  LoadEraTable(tables, programFolder);
  BuildVocabulary(tables);
  RemoveOldSettingsFile(programFolder);
  ReadSetupRecord(programFolder, ps);

  // The marker shows that these defaults were applied. Once 77 is saved, later loads skip the
  // block and the user's choices stay; the other marker tests below work the same way, each with
  // its own number.
  if (ps.SetupMarker != 77) {
    ps.SetupMarker = 77;
    ps.FieldView = 1;
    ps.WhistleSound = 1;
    ps.TouchdownFightSongs = 1;
    ResetPlayOptions(ps);
    ps.ShowVideoChalkboard = 0;
    ps.OffenseStatsOnField = 1;
    ps.DefenseStatsOnField = 1;
    ps.OffensePlayClockIndex = 0;
    ps.DefensePlayClockIndex = 0;
    ps.LeaderPrimaryTop = 4;
    ps.LeaderSecondaryTop = 1;
    ps.LeftToRightOrder = 0;
    ps.TopToBottomOrder = 0;
    // Stale markers, so that the font, display and leader-list defaults below apply too.
    ps.DisplayDefaultsMarker = 91;
    ps.PbpFontMarker = 91;
    ps.LeaderListsMarker = 91;
  }
  if (ps.LeagueFolderState != 2) {
    setup.LeagueFolder = programFolder;
    SetText(ps.LeagueFolderPath, programFolder.string(), 250);
    ps.LeagueFolderState = 2;
    ResetPlayOptions(ps);
  }
  // Read back from the record in both cases, so the folder in use matches the stored text. The
  // trim removes the padding up to 250 characters, which would otherwise become part of the path.
  const std::string leagueText(Trim(ps.LeagueFolderPath));
  setup.LeagueFolder = fs::path(leagueText);

  if (ps.PbpSpeedSetting > 10) ps.PbpSpeedSetting = 5;
  if (ps.PanelOrderMarker != 99) {
    ps.TopToBottomOrder = 0;
    ps.LeftToRightOrder = 0;
    ps.PanelOrderMarker = 99;
  }
  if (!IsCheck(ps.ShowMidfieldLogo)) ps.ShowMidfieldLogo = 1;
  // The second entry decides for both: outside 6..14 the pair is replaced together.
  if (ps.Reserved160[1] < 6 || ps.Reserved160[1] > 14) ps.Reserved160 = {9, 1};
  if (ps.PbpPause > 10) ps.PbpPause = 5;
  if (Trim(ps.ComputerGameSpeed) != "REGULAR") SetText(ps.ComputerGameSpeed, "INSTANT", 10);
  // A blank stored path would give an empty folder, so the program folder is used; the record's
  // own text stays blank.
  if (RTrim(leagueText).empty()) setup.LeagueFolder = setup.ProgramFolder;
  if (ps.ShortPlayByPlay > 1) ps.ShortPlayByPlay = 0;
  // Text in the color of its background could not be read, so equal colors are replaced by black
  // on white.
  if (ps.PbpBackColor == ps.PbpForeColor) {
    ps.PbpBackColor = kWhite;
    ps.PbpForeColor = kBlack;
  }
  if (ps.OffenseStatsOnField > 1) ps.OffenseStatsOnField = 1;
  if (ps.DefenseStatsOnField > 1) ps.DefenseStatsOnField = 1;
  if (ps.PlayerFontSizeIndex == 0 || ps.PlayerFontSizeIndex > 20) ps.PlayerFontSizeIndex = 7;
  if (ps.LineupTab > 4) ps.LineupTab = 4;

  if (ps.PbpFontMarker != 8) {
    ps.PbpFontBold = 1;
    ps.PbpFontSize = 2;
    ps.PlayerMarkerShape = 0;
    ps.PbpFontMarker = 8;
  }

  if (ps.ReportStyle > 2) ps.ReportStyle = 0;
  if (ps.NewsFontMarker != 8) {
    ps.NewsFontSizeIndex = 8;
    ps.NewsFontMarker = 8;
  }
  if (ps.NewsSortMarker != 8) {
    ps.NewsLeaderSort = 0;
    ps.NewsSortMarker = 8;
  }
  if (!IsCheck(ps.PenaltyDisplayPause)) ps.PenaltyDisplayPause = 1;

  // Placed after the earlier defaults and range checks on purpose of order: for a new record it
  // sets the midfield logo to 1 over the 0 from ResetPlayOptions, and the player font index to 9
  // whatever the check above chose.
  if (ps.DisplayDefaultsMarker != 93) {
    ps.DisplayDefaultsMarker = 93;
    ps.FieldView = 1;
    ps.ShowInsetLineups = 1;
    ps.ShowMidfieldLogo = 1;
    ps.OffenseStatsOnField = 1;
    ps.PlayerFontSizeIndex = 9;
    ps.ShowUniformNumbers = 0;
    ps.PenaltyDisplayPause = 0;
    ps.ReportStyle = 0;
    ps.DatabaseFreeAgentsCheck = 0;
    ps.DatabaseAgeCheck = 0;
    ps.DatabasePositionsCheck = 0;
    ps.DatabaseStatsSource = 0;
    ps.DatabaseMinimums.fill(0);
  }
  if (ps.PregameMusicMarker != 99) {
    ps.PregameMusic = 1;
    SetText(ps.PregameMusicFile, "FbToday.wav", 50);
    ps.PregameMusicMarker = 99;
  }
  if (ps.LeaderListsMarker != 99) {
    ps.LeaderPrimaryTop = 4;
    ps.LeaderSecondaryTop = 1;
    ps.LeaderListsMarker = 99;
  }
  if (ps.PlayListMarker != 88) {
    ps.ExpandedPlayList = 1;
    ps.PlayListMarker = 88;
  }

  if (!IsCheck(ps.TouchdownFightSongs)) ps.TouchdownFightSongs = 1;
  if (!IsCheck(ps.VerticalFieldPicture)) ps.ShowInsetLineups = 0;
  if (!IsCheck(ps.ShowLiveScoresAtStart)) ps.ShowLiveScoresAtStart = 0;
  if (!IsCheck(ps.PlayerMarkerShape)) ps.PlayerMarkerShape = 0;
  if (ps.MouseOverStats > 2) ps.MouseOverStats = 1;
  if (!IsCheck(ps.OffensePlayBoxMode)) ps.OffensePlayBoxMode = 0;
  if (!IsCheck(ps.OffensePlaySelect)) ps.OffensePlaySelect = 0;

  // The marker is written whether or not it was right, so the default applies on one load only,
  // provided the settings are saved.
  if (ps.PlaySelectMarker != 99) ps.DefensePlaySelect = 1;
  ps.PlaySelectMarker = 99;

  if (!IsCheck(ps.VerticalFieldPicture)) ps.VerticalFieldPicture = 1;
  if (ps.LiveScoresWindowLeft < 0) ps.LiveScoresWindowLeft = 0;
  if (ps.LiveScoresWindowTop < 0) ps.LiveScoresWindowTop = 0;
  if (ps.LeaderStatsSource > 1) ps.LeaderStatsSource = 0;
  if (ps.LeaderGroup > 21) ps.LeaderGroup = 0;
  if (ps.WhistleMarker != 1) {
    ps.WhistleSound = 1;
    ps.WhistleMarker = 1;
  }
}

// The last range repairs, which run whatever happened before them.
void FinalRepairs(SetupRecord& ps, std::optional<ScreenTwips> screen) {
  if (ps.Reserved178 > 10) ps.Reserved178 = 0;
  if (!IsCheck(ps.ShowVideoChalkboard)) ps.ShowVideoChalkboard = 0;
  if (ps.OffensePlayClockIndex < 0 || ps.OffensePlayClockIndex > 175) ps.OffensePlayClockIndex = 30;
  if (ps.DefensePlayClockIndex < 0 || ps.DefensePlayClockIndex > 175) ps.DefensePlayClockIndex = 15;
  // After a complete load both values are already 0 or 1, because ReadAndRepair turns anything
  // larger into 1. This matters after a failed one, where a larger value becomes 0.
  if (!IsCheck(ps.OffenseStatsOnField)) ps.OffenseStatsOnField = 0;
  if (!IsCheck(ps.DefenseStatsOnField)) ps.DefenseStatsOnField = 0;
  if (ps.ShowInsetLineups > 1) ps.ShowInsetLineups = 1;
  if (ps.ShowMidfieldLogo > 1) ps.ShowMidfieldLogo = 1;
  // Set without a test, so the stored value has no effect once loading is done.
  ps.VerticalFieldPicture = 1;

  const std::string_view style = Trim(ps.BoxScoreStyle);
  // The field holds ten characters, hence the spelling "TRADITIONA"; a longer spelling here would
  // never match.
  if (style != "EXPANDED2" && style != "TRADITIONA") SetText(ps.BoxScoreStyle, "SIDEBYSIDE", 10);
  if (ps.InfoPanelMode > 2) ps.InfoPanelMode = 0;

  // A penalty window remembered beyond the present screen (or on an unknown one) starts at the corner.
  if (ps.PenaltyWindowMarker != 37 || !screen || ps.PenaltyWindowLeft > 0.8 * screen->width ||
      ps.PenaltyWindowTop > 0.8 * screen->height) {
    // The limit is 0.8 of each screen dimension: on a screen 15000 wide a left edge of 11000 is
    // kept, while 13000 sends the window to the corner. Both coordinates are reset even if only
    // one is too large.
    ps.PenaltyWindowMarker = 37;
    ps.PenaltyWindowLeft = 0;
    ps.PenaltyWindowTop = 0;
  }

  if (ps.PbpDisplayLocation > 2) ps.PbpDisplayLocation = 0;
}

}  // namespace

void LoadSetup(Setup& setup, Tables& tables, const fs::path& programFolder,
               std::optional<ScreenTwips> screen) {
  // Both folders are set before anything can throw, and ReadAndRepair itself falls back on
  // ProgramFolder.
  setup.ProgramFolder = programFolder;
  setup.LeagueFolder = programFolder;
  try {
    ReadAndRepair(setup, tables, programFolder);
  } catch (const std::exception&) {
    // Settings that cannot be read keep what they hold; the league folder falls back to the
    // program folder. Nothing is shown.
    SetupRecord& ps = setup.ProgramSetup;
    // An exception may come after the folder was changed, so path, text and state are all set
    // again to agree with one another.
    setup.LeagueFolder = programFolder;
    SetText(ps.LeagueFolderPath, programFolder.string(), 250);
    ps.LeagueFolderState = 2;
  }
  FinalRepairs(setup.ProgramSetup, screen);
}

void SaveSetup(const Setup& setup) {
  // Relies on the ProgramFolder that LoadSetup stored. Nothing is caught here, so an exception
  // from the write reaches the caller.
  RecordFile(setup.ProgramFolder, kSetupFileName, kSetupSlotLength).Write(1, setup.ProgramSetup);
}

}  // namespace huddle
