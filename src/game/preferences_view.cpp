/*
 * Builds the complete state of the preferences window in one pass over the settings, the league
 * rules and the current game. ActivatePreferences does the work; the small helpers turn stored
 * numbers into list selections and check marks. The pass also writes to the session, repairing
 * out-of-range settings and preparing the toss, home park and wind, so order matters: a repair has
 * to come before the view field that reads the same setting. Most choices depend on three
 * conditions taken at the start: a game in progress, a game under way, and a two-computer game.
 */
#include "game/preferences_view.h"

#include <algorithm>
#include <system_error>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/game_situation.h"
#include "game/game_layout.h"
#include "season/main_menu.h"

namespace huddle {

// In these lists the position of an entry is the number kept in the settings, so reordering or
// inserting entries changes what stored settings mean.
const std::array<const char*, 3> kPbpDisplayLocations{"Play-By-Play Box", "Over Play Calls",
                                                      "Both Locations"};
const std::array<const char*, 2> kPlayerLabelBorders{"Square", "Rounded"};
const std::array<const char*, 3> kOpeningLeaders{"Yards/Play", "Yards/Game", "Points/Game"};
const std::array<const char*, 5> kPbpFontSizes{"Very Small", "Small", "Average", "Large", "Very Large"};
const std::array<const char*, 7> kZoomEntries{"None",
                                              "End 1st quarter",
                                              "Two minutes 1st half",
                                              "End 1st half",
                                              "End 3rd quarter",
                                              "Six minutes 4th quarter",
                                              "Two minutes 4th quarter"};
const std::array<const char*, 3> kReportStyles{"Traditional", "Document", "Html"};
const std::array<const char*, 2> kPlayListKinds{"Basic Play List", "Expanded Play List"};
const std::array<const char*, 2> kOffensePlayBoxModes{"Click Play or Player", "Mouse Over Play or Player"};
const std::array<const char*, 2> kPlaySelections{"Single-Click", "Double-Click"};
const std::array<const char*, 3> kMouseOverStats{"Real", "Replay", "Game"};

namespace {

// Lines up with kZoomEntries after its "None": "2700" at index 0 belongs to entry 1, and "1920" to
// entry 2. Both lists must change together.
constexpr const char* kZoomThresholds[] = {"2700", "1920", "1800", "900", "360", "120"};
constexpr int kPlayClockEntries = 176;  // 5 .. 180 seconds
constexpr int kJanuary = 0;
constexpr int kSeptember = 8;

template <size_t N>
ListView Fixed(const std::array<const char*, N>& entries, int stored) {
  ListView v;
  v.Entries.assign(entries.begin(), entries.end());
  // A stored position outside the list selects nothing.
  v.Selected = stored >= 0 && stored < static_cast<int>(N) ? stored : -1;
  return v;
}

// `stored` is a position, not the number shown: with first 5 and stored 30 the selected entry is
// "35 seconds". A position outside the list selects nothing.
ListView Numbers(int first, int last, const std::string& suffix, int stored) {
  ListView v;
  for (int n = first; n <= last; ++n) v.Entries.push_back(std::to_string(n) + suffix);
  v.Selected = stored >= 0 && stored < static_cast<int>(v.Entries.size()) ? stored : -1;
  return v;
}

// Only 1 ticks a box; a stored 2 shows as unticked, just like 0.
bool Checked(uint8_t value) {
  return value == 1;
}

// A number as it is written on its own: a blank (or the minus sign) before it.
std::string SignedNumber(int32_t n) {
  // Gives " 3" for 3 and "-3" for -3, so callers add no blank of their own.
  return (n < 0 ? "" : " ") + std::to_string(n);
}

}  // namespace

// Works in blocks of games played: 3 is still September (8), 4 is October (9), 12 is December (11)
// and 17 is January (0). A negative count or one above 17 falls back to September.
int PreferencesMonth(int games, bool playoff) {
  if (playoff) return kJanuary;
  if (games >= 0 && games <= 3) return kSeptember;
  if (games >= 4 && games <= 7) return 9;
  if (games >= 8 && games <= 11) return 10;
  if (games >= 12 && games <= 16) return 11;
  if (games == 17) return kJanuary;
  return kSeptember;
}

// Compares the text exactly, so "0900" or a padded "900 " would count as no threshold.
int ZoomEntryOf(const std::string& threshold) {
  for (size_t i = 0; i < std::size(kZoomThresholds); ++i)
    if (threshold == kZoomThresholds[i]) return static_cast<int>(i) + 1;
  return 0;
}

std::vector<std::string> PregameMusicEntries(const std::filesystem::path& soundFolder) {
  std::vector<std::string> files;
  std::error_code error;
  // The error_code forms keep a missing or unreadable folder from throwing; the scan just ends
  // with the names found so far, possibly none.
  for (std::filesystem::directory_iterator it(soundFolder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    // Looks for the extension anywhere in the name, so "march.wav.bak" is listed as well.
    if (UpperCase(name).find(".WAV") != std::string::npos) files.push_back(name);
  }
  std::ranges::sort(files);
  // Inserted after the sort so that "None" stays first whatever the files are called.
  files.insert(files.begin(), "None");
  return files;
}

PreferencesView ActivatePreferences(Session& s) {
  Game& g = s.game;
  SetupRecord& ps = s.setup.ProgramSetup;
  const RulesRecord& rules = s.league.LeagueRules;
  TeamRecord& visitor = s.slots.SlotTeams[1];
  TeamRecord& home = s.slots.SlotTeams[2];
  const bool inProgress = g.GameInProgress == "Y";
  const bool underway = g.GameUnderway == "Y";
  const bool client = g.NetClient == "Y";
  const bool internet = g.NetHost == "Y" || client;
  PreferencesView v;

  v.PregameEntries = PregameMusicEntries(s.setup.ProgramFolder / kSoundFolderName);
  v.PregameText = std::string(Trim(ps.PregameMusicFile));
  v.PregameListEnabled = ps.PregameMusic == 1;
  v.PregameChecked = Checked(ps.PregameMusic);

  // The home team's record sets the month: 5 won, 3 lost and 1 tied make 9 games, which is
  // November (10). Otherwise the view keeps its default of September.
  if (inProgress && g.GameType == "L")
    v.MonthSelected = PreferencesMonth(home.Won + home.Lost + home.Tied, g.PlayoffGame == "Y");
  v.WeatherEnabled = !underway;
  v.StadiumListEnabled = inProgress && !underway;

  v.OpeningFont = Numbers(1, 20, "", ps.NewsFontSizeIndex);
  v.ReportStyle = Fixed(kReportStyles, ps.ReportStyle);
  v.ExpandedList = Fixed(kPlayListKinds, ps.ExpandedPlayList);
  v.PbpDisplayLocation = Fixed(kPbpDisplayLocations, ps.PbpDisplayLocation);
  v.MouseOver = Fixed(kMouseOverStats, ps.MouseOverStats);
  v.TopToBottomOrder = Fixed(kTopToBottomOrders, ps.TopToBottomOrder);
  v.LeftToRightOrder = Fixed(kLeftToRightOrders, ps.LeftToRightOrder);
  v.PlayerLabelBorder = Fixed(kPlayerLabelBorders, ps.PlayerMarkerShape);
  v.OpeningLeaders = Fixed(kOpeningLeaders, ps.NewsLeaderSort);
  v.PbpFont = Fixed(kPbpFontSizes, ps.PbpFontSize);
  v.PbpFontBold = Checked(ps.PbpFontBold);

  // Repaired in the settings themselves before the view reads it, so the session does not keep a
  // value the window cannot show.
  if (ps.FieldView != 0 && ps.FieldView != 1) ps.FieldView = 0;
  v.Horizontal = ps.FieldView == 1;
  v.DisplayOffensePlayBox = Fixed(kOffensePlayBoxModes, ps.OffensePlayBoxMode);
  v.SelectOffensivePlay = Fixed(kPlaySelections, ps.OffensePlaySelect);
  v.SelectDefensivePlay = Fixed(kPlaySelections, ps.DefensePlaySelect);
  if (ps.VerticalFieldPicture > 1) ps.VerticalFieldPicture = 1;  // the inset field
  v.Sound = Checked(ps.PbpSoundEffects);
  v.Whistle = Checked(ps.WhistleSound);
  v.InsetLineups = Checked(ps.ShowInsetLineups);

  v.CoachFramesEnabled = inProgress && !internet;
  v.PbpForeColor = ps.PbpForeColor;
  v.PbpBackColor = ps.PbpBackColor;
  // The ticker needs the league rule, a game under way and a league game, all at once.
  v.TickerEnabled = Trim(rules.TenMinuteTicker) == "Y" && underway && g.LeagueGame == "Y";
  v.PlayerFont = Numbers(1, 20, "", ps.PlayerFontSizeIndex);
  g.SetupWindowOpen = 1;

  v.PlayClockFrameEnabled = !client;
  v.TeamColors = ps.PbpTeamColors == 1;
  v.DelayPenalties = Checked(ps.PenaltyDisplayPause);
  v.TouchdownFightSongs = Checked(ps.TouchdownFightSongs);
  v.ShortPlayByPlay = Checked(ps.ShortPlayByPlay);
  v.Chalkboard = Checked(ps.ShowVideoChalkboard);
  v.UniformNumbers = Checked(ps.ShowUniformNumbers);
  v.MidfieldLogo = Checked(ps.ShowMidfieldLogo);
  // The joining computer's clock settings are left as they are and its frame is disabled.
  // Elsewhere a bad index becomes 30 (35 seconds) for the offence or 15 (20 seconds) for the
  // defence; the highest valid index, 175, means 180 seconds. This has to precede the clock lists
  // below, which would otherwise select nothing.
  if (!client) {
    if (ps.UsePlayClock > 1) ps.UsePlayClock = 0;
    if (ps.OffensePlayClockIndex < 0 || ps.OffensePlayClockIndex >= kPlayClockEntries)
      ps.OffensePlayClockIndex = 30;
    if (ps.DefensePlayClockIndex < 0 || ps.DefensePlayClockIndex >= kPlayClockEntries)
      ps.DefensePlayClockIndex = 15;
  }
  v.UsePlayClock = Checked(ps.UsePlayClock);
  v.OffensiveStats = Checked(ps.OffenseStatsOnField);
  v.DefensiveStats = Checked(ps.DefenseStatsOnField);
  if (ps.PlayerFontBold > 1) ps.PlayerFontBold = 1;
  v.PlayerFontBold = Checked(ps.PlayerFontBold);
  v.OffenseClock = Numbers(5, 180, " seconds", ps.OffensePlayClockIndex);
  v.DefenseClock = Numbers(5, 180, " seconds", ps.DefensePlayClockIndex);

  // A home team without a park gets park 1; the stadium selection further down relies on this
  // number.
  if (home.HomePark < 1) home.HomePark = 1;
  v.SpreadShown = inProgress;
  if (!inProgress) {
    // Outside a game the slots hold no pair of teams to favour.
  } else if (g.PointSpread != 0 && (g.SpreadFavorite == 1 || g.SpreadFavorite == 2)) {
    const TeamRecord& favourite = s.slots.SlotTeams[static_cast<size_t>(g.SpreadFavorite)];
    // No blank after "by" here, since SignedNumber supplies it: a spread of 3 reads "by 3". A
    // spread without a valid favourite leaves the label empty.
    v.SpreadLabel = "Line:" + std::string(Trim(favourite.City)) + " by" + SignedNumber(g.PointSpread);
  } else if (g.PointSpread == 0) {
    v.SpreadLabel = "Line:Even";
  }
  if (rules.HomefieldAdvantage == 1) {
    std::string value;
    if (g.GameParkNumber >= 1 && g.GameParkNumber <= s.league.ParkCount &&
        static_cast<size_t>(g.GameParkNumber) < s.league.Parks.size())
      value = std::to_string(s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkAdvantage);
    // A level set in the rules replaces the park's own advantage. With neither a level nor a valid
    // park the brackets stay empty.
    if (rules.HomefieldLevel != 0) value = std::to_string(rules.HomefieldLevel);
    v.HomeFieldLabel = "Homefield Advantage:ON(" + value + ")";
  } else {
    v.HomeFieldLabel = "Homefield Advantage:OFF";
  }
  v.ZoomEnabled = g.NetHostSide < 1;

  // Before a one-computer game starts, the dice are rolled only while no valid winner is stored,
  // so activating the window again does not toss again. The roles are set from the winner each
  // time: winner 2 makes side 2 the offence and opening receiver, and side 1 the loser, defence
  // and opening kicker.
  if (!internet && (!underway || g.TossWinner == 0)) {
    if (g.TossWinner != 1 && g.TossWinner != 2) {
      g.TossWinner = RollDice(s, 2);
      v.ReceiveFirstHalfSelected = true;
    }
    const int winner = g.TossWinner;
    g.TossLoser = 3 - winner;
    g.OffenseSide = winner;
    g.DefenseSide = 3 - winner;
    g.OpeningKicker = 3 - winner;
    g.OpeningReceiver = winner;
    v.TossCaption = std::string(RTrim(s.slots.SlotTeams[static_cast<size_t>(winner)].City)) + " won the toss";
  }
  g.QuickPlayMode = "N";
  v.Zoom = Fixed(kZoomEntries, ZoomEntryOf(g.ZoomThreshold));
  v.LeagueOption = g.GameType == "L";
  v.ExhibitionOption = g.GameType == "E";

  // The style is kept as text of at most ten characters, which is why the traditional style is
  // compared without its last letter. An unknown style is shown as side by side and also stored
  // that way.
  const std::string style(Trim(ps.BoxScoreStyle));
  if (style == "EXPANDED2") {
    v.BoxStyle = BoxStyleOption::Expanded;
  } else if (style == "TRADITIONA") {
    v.BoxStyle = BoxStyleOption::Traditional;
  } else {
    ps.BoxScoreStyle = FixedText("SIDEBYSIDE", 10);
    v.BoxStyle = BoxStyleOption::SideBySide;
  }
  const auto park = static_cast<size_t>(g.GamePark);
  // The lower bound is tested first because a negative park number turns into a huge index in the
  // cast above.
  if (g.GamePark >= 1 && park < s.league.Parks.size() && s.league.Parks[park].ParkSurface == 1)
    g.GameWind = "Dome";

  // An out-of-range speed goes back to 10, not to the limit of 100.
  if (ps.VideoSpeed > 100) ps.VideoSpeed = 10;
  v.PbpSpeed = ps.PbpSpeedSetting;
  v.PbpPause = ps.PbpPause;
  v.VideoSpeed = ps.VideoSpeed;
  // Outside a game the slots may hold an earlier game's team or none: the frames keep their own
  // captions rather than name a team that does not play ("0" for an empty slot).
  const auto frameCaption = [inProgress](const TeamRecord& team, const char* none) {
    if (!inProgress || Trim(team.City).empty()) return std::string(none);
    return std::to_string(team.SeasonYear) + " " + std::string(Trim(team.City));
  };
  v.VisitorFrameCaption = frameCaption(visitor, "Visiting Coach");
  v.HomeFrameCaption = frameCaption(home, "Home Coach");
  v.VisitorComputer = g.SideController[1] == "C";
  v.HomeComputer = g.SideController[2] == "C";
  v.RegularSpeed = Trim(ps.ComputerGameSpeed) == "REGULAR";
  v.GameTypeFrameEnabled = false;

  // Park numbers start at 1 and index the vector directly, so the last usable number is one below
  // its size: 40 parks counted with a vector of 33 gives 32.
  const int parks = std::clamp(s.league.ParkCount, 0, static_cast<int>(s.league.Parks.size()) - 1);
  if (!underway) {
    v.StadiumsRefilled = true;
    for (int p = 1; p <= parks; ++p)
      v.Stadiums.Entries.emplace_back(RTrim(s.league.Parks[static_cast<size_t>(p)].ParkName));
    // Until the game is under way, each activation puts the game back in the home team's park.
    // Park 5 is entry 4 of the list, which counts from 0.
    g.GameParkNumber = home.HomePark;
    if (g.GameParkNumber >= 1 && g.GameParkNumber <= parks) v.Stadiums.Selected = g.GameParkNumber - 1;
    g.WeatherEdited = 1;
  }
  // Comes after the refill so that the label names the park just assigned. A number outside the
  // list leaves only the two blanks.
  if (inProgress) {
    std::string name;
    if (g.GameParkNumber >= 1 && g.GameParkNumber <= parks)
      name = std::string(RTrim(s.league.Parks[static_cast<size_t>(g.GameParkNumber)].ParkName));
    v.StadiumLabel = " " + name + " ";
  }
  v.BothDefenses = g.ComputerBothDefenses == "Y";
  v.BothOffenses = g.ComputerBothOffenses == "Y";
  v.TossFrameVisible = !underway;
  return v;
}

}  // namespace huddle
