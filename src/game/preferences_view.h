#pragma once

// What the game preferences window shows each time it becomes active, decided without the window:
// the list entries, the selections, the check marks, the enabled and visible controls and the
// labels, from the settings and the game. Building the view also does the activation's changes to
// the settings and the game (repairs of stored settings, the home park, the coin toss drawn once
// before a game, SetupWindowOpen, QuickPlayMode, the dome's wind); the window applies the rest.
// The caller reloads the settings from their file first.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Session;

// An option list: its entries and the entry to select (-1 none).
struct ListView {
  std::vector<std::string> Entries;
  int Selected = -1;
};

enum class BoxStyleOption { Traditional, SideBySide, Expanded };

struct PreferencesView {
  // Pregame music: "None", then the sound folder's ".wav" files; the text shown; the option.
  std::vector<std::string> PregameEntries;
  std::string PregameText;
  bool PregameListEnabled = false;
  bool PregameChecked = false;

  // Weather and stadium. MonthSelected is the month list's entry (0 "January"); selecting it runs
  // the list's own handler.
  int MonthSelected = 8;
  bool WeatherEnabled = true;  // month, precipitation, wind and temperature
  bool StadiumListEnabled = false;
  ListView Stadiums;  // refilled and selected only before the game is under way
  bool StadiumsRefilled = false;
  std::string StadiumLabel;  // Label1: " <stadium> " while a game is in progress; empty otherwise

  // Display lists.
  ListView OpeningFont;  // OpeningFontCheck: "1".."20"
  ListView ReportStyle;
  ListView ExpandedList;
  ListView PbpDisplayLocation;
  ListView MouseOver;
  ListView TopToBottomOrder;
  ListView LeftToRightOrder;
  ListView PlayerLabelBorder;
  ListView OpeningLeaders;
  ListView PbpFont;
  ListView DisplayOffensePlayBox;
  ListView SelectOffensivePlay;
  ListView SelectDefensivePlay;
  ListView PlayerFont;    // FontList: "1".."20"
  ListView OffenseClock;  // "5 seconds" .. "180 seconds"
  ListView DefenseClock;
  ListView Zoom;
  bool Horizontal = false;  // DisplayOption(1); else DisplayOption(0) "Vertical"

  // Check boxes.
  bool PbpFontBold = false;
  bool Sound = false;
  bool Whistle = false;
  bool InsetLineups = false;
  bool TeamColors = false;
  bool DelayPenalties = false;
  bool TouchdownFightSongs = false;
  bool ShortPlayByPlay = false;
  bool Chalkboard = false;
  bool UniformNumbers = false;
  bool MidfieldLogo = false;
  bool UsePlayClock = false;
  bool OffensiveStats = false;
  bool DefensiveStats = false;
  bool PlayerFontBold = false;
  bool BothDefenses = false;
  bool BothOffenses = false;

  // Frames and labels.
  bool CoachFramesEnabled = false;  // Frame1 and Frame2
  std::string VisitorFrameCaption;  // "<season year> <city>"
  std::string HomeFrameCaption;
  bool VisitorComputer = false;  // VISITORCOMPUTER, else VISITORHUMAN
  bool HomeComputer = false;
  int32_t PbpForeColor = 0;  // the sample line PbpLabel
  int32_t PbpBackColor = 0;
  bool TickerEnabled = false;
  bool PlayClockFrameEnabled = true;
  std::string SpreadLabel;     // SPREADLABEL; empty when it keeps its text
  bool SpreadShown = false;    // only a game has a line
  std::string HomeFieldLabel;  // HOMEFIELDLABEL
  bool ZoomEnabled = true;
  bool TossFrameVisible = false;          // Frame7
  std::string TossCaption;                // "<city> won the toss"; empty when it keeps its text
  bool ReceiveFirstHalfSelected = false;  // a fresh toss selects Receive1stHalf
  bool LeagueOption = false;              // LEAGUEOPTION for "L"
  bool ExhibitionOption = false;          // EXHIBITIONOPTION for "E"
  bool GameTypeFrameEnabled = false;      // Frame5
  BoxStyleOption BoxStyle = BoxStyleOption::SideBySide;
  bool RegularSpeed = false;  // RegularOption, else InstantOption

  // Scroll bars.
  int PbpSpeed = 0;  // HScroll1
  int PbpPause = 0;  // HScroll2
  int VideoSpeed = 0;
};

// The fixed entries of the window's lists.
extern const std::array<const char*, 3> kPbpDisplayLocations;
extern const std::array<const char*, 2> kPlayerLabelBorders;
extern const std::array<const char*, 3> kOpeningLeaders;
extern const std::array<const char*, 5> kPbpFontSizes;
extern const std::array<const char*, 7> kZoomEntries;
extern const std::array<const char*, 3> kReportStyles;
extern const std::array<const char*, 2> kPlayListKinds;
extern const std::array<const char*, 2> kOffensePlayBoxModes;
extern const std::array<const char*, 2> kPlaySelections;
extern const std::array<const char*, 3> kMouseOverStats;

// The month entry (0 January .. 11 December) of a league game by the home team's games played;
// a playoff game is played in January.
int PreferencesMonth(int homeGamesPlayed, bool playoff);

// The zoom list's entry of a threshold ("2700" 1 .. "120" 6; anything else 0 "None").
int ZoomEntryOf(const std::string& threshold);

// "None", then the names in `soundFolder` holding ".wav" in any letter case, in name order.
std::vector<std::string> PregameMusicEntries(const std::filesystem::path& soundFolder);

// The activation (see above). The coin toss draws from the session's dice.
PreferencesView ActivatePreferences(Session& session);

}  // namespace huddle
