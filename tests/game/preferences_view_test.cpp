// The game preferences window's activation as a view: month, repairs, lists, labels and the toss.

#include "game/preferences_view.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "common/session.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Two teams in the slots, five stadiums, a league game in progress before its first snap; the
// toss is scripted.
class PreferencesTest : public ::testing::Test {
 protected:
  // Leaves GameUnderway at "N" and TossWinner at 0, the state in which Activate() draws the toss.
  // A test that stays in it has to push one roll first; the others put the game under way with a
  // winner set, or make it a network game.
  PreferencesTest() {
    auto dice = std::make_unique<ScriptedDice>();
    // Taken before the move, which leaves dice null. From then on s owns the dice and script only
    // points at them, so it holds good only while s.dice is not replaced.
    script = dice.get();
    s.dice = std::move(dice);
    s.slots.SlotTeams[1].City = FixedText("Dallas", 15);
    s.slots.SlotTeams[1].SeasonYear = 2007;
    s.slots.SlotTeams[2].City = FixedText("Green Bay", 15);
    s.slots.SlotTeams[2].SeasonYear = 2008;
    s.slots.SlotTeams[2].HomePark = 5;
    s.league.ParkCount = 5;
    // Stadium numbers count from 1 and serve directly as indexes into Parks. Positions in the
    // view's list count from 0, one lower.
    for (int p = 1; p <= 5; ++p)
      s.league.Parks[static_cast<size_t>(p)].ParkName = FixedText("Park " + std::to_string(p), 25);
    // The only stadium given an advantage here; SpreadAndHomeFieldLabels expects this 4 in its
    // label.
    s.league.Parks[3].ParkAdvantage = 4;
    s.setup.ProgramFolder = dir.Path();
    g.GameInProgress = "Y";
    g.GameUnderway = "N";
    g.GameType = "L";
    g.LeagueGame = "Y";
    g.TossWinner = 0;
  }
  PreferencesView Activate() { return ActivatePreferences(s); }

  test::TempDir dir;
  Session s;
  // g and ps refer into s, so s must stay declared above them: members are initialised in the
  // order of their declaration.
  Game& g = s.game;
  SetupRecord& ps = s.setup.ProgramSetup;
  ScriptedDice* script = nullptr;
};

// Months count from 0, so 8 is September and 0 is January. The rows sit on both sides of each
// step: 3 and 4, 7 and 8, 11 and 12, 16 and 17. Counts of 18 and more, or below zero, fall back to
// 8.
TEST(PreferencesMonth, ByTheHomeTeamsGamesPlayed) {
  const std::pair<int, int> cases[] = {{0, 8},   {3, 8},   {4, 9},  {7, 9},  {8, 10}, {11, 10},
                                       {12, 11}, {16, 11}, {17, 0}, {18, 8}, {20, 8}, {-1, 8}};
  for (const auto& [games, month] : cases) EXPECT_EQ(PreferencesMonth(games, false), month) << games;
  // With the second argument set the games no longer matter: 5 of them would otherwise give 9.
  EXPECT_EQ(PreferencesMonth(5, true), 0);
}

TEST_F(PreferencesTest, MonthComesFromTheHomeTeamInALeagueGameOnly) {
  // One roll serves all four activations, because the first stores a winner and the later ones
  // keep it.
  script->PushRoll(1, 2);
  s.slots.SlotTeams[2].Won = 8;
  s.slots.SlotTeams[2].Lost = 4;
  s.slots.SlotTeams[2].Tied = 1;  // 13 games: December
  EXPECT_EQ(Activate().MonthSelected, 11);
  g.PlayoffGame = "Y";
  EXPECT_EQ(Activate().MonthSelected, 0);
  // PlayoffGame is still "Y" here and below, so the result of 8 shows that it counts only in a
  // league game that is in progress.
  g.GameType = "E";
  EXPECT_EQ(Activate().MonthSelected, 8);
  g.GameType = "L";
  g.GameInProgress = "N";
  EXPECT_EQ(Activate().MonthSelected, 8);
}

// The thresholds are seconds left in a game of four 900-second quarters: 2700 is 3600 - 900, and
// 1920 is the half's 1800 plus 120. A value that matches no entry, such as 1000, selects "None".
TEST_F(PreferencesTest, ZoomEntriesAndTheirThresholds) {
  const std::pair<const char*, const char*> cases[] = {{"N", "None"},
                                                       {"2700", "End 1st quarter"},
                                                       {"1920", "Two minutes 1st half"},
                                                       {"1800", "End 1st half"},
                                                       {"900", "End 3rd quarter"},
                                                       {"360", "Six minutes 4th quarter"},
                                                       {"120", "Two minutes 4th quarter"},
                                                       {"1000", "None"}};
  for (const auto& [threshold, entry] : cases) {
    g.ZoomThreshold = threshold;
    script->PushRoll(1, 2);
    // The previous pass stored a winner. Clearing it makes this activation draw again and use up
    // the roll just pushed.
    g.TossWinner = 0;
    const PreferencesView v = Activate();
    ASSERT_EQ(v.Zoom.Entries.size(), 7u);
    EXPECT_EQ(v.Zoom.Entries[static_cast<size_t>(v.Zoom.Selected)], entry) << threshold;
  }
}

// An index stands for five seconds more than its value, so the 176 entries run from 0 for 5
// seconds to 175 for 180. 176 is the first index past the end; it is repaired like 200 and -1, to
// 30 for the offence and 15 for the defence.
TEST_F(PreferencesTest, PlayClocksSelectTheirSecondsAndRepairsOutsideTheList) {
  struct Case {
    int16_t offense, defense;
    const char* offenseEntry;
    const char* defenseEntry;
    int16_t storedOffense, storedDefense;
  };
  const Case cases[] = {
      {30, 15, "35 seconds", "20 seconds", 30, 15},
      {0, 175, "5 seconds", "180 seconds", 0, 175},
      {200, -1, "35 seconds", "20 seconds", 30, 15},
      {176, 176, "35 seconds", "20 seconds", 30, 15},
  };
  for (const Case& c : cases) {
    ps.OffensePlayClockIndex = c.offense;
    ps.DefensePlayClockIndex = c.defense;
    g.GameUnderway = "Y";
    // A game under way with its toss decided needs no scripted roll, so the loop can activate as
    // often as it likes.
    g.TossWinner = 1;
    const PreferencesView v = Activate();
    ASSERT_EQ(v.OffenseClock.Entries.size(), 176u);
    EXPECT_EQ(v.OffenseClock.Entries[static_cast<size_t>(v.OffenseClock.Selected)], c.offenseEntry);
    EXPECT_EQ(v.DefenseClock.Entries[static_cast<size_t>(v.DefenseClock.Selected)], c.defenseEntry);
    EXPECT_EQ(ps.OffensePlayClockIndex, c.storedOffense);
    EXPECT_EQ(ps.DefensePlayClockIndex, c.storedDefense);
  }
  // The joining computer leaves the host's clock settings alone.
  g.NetClient = "Y";
  // The same 200 that became 30 above now stays, and with no matching entry the list has no
  // selection.
  ps.OffensePlayClockIndex = 200;
  const PreferencesView v = Activate();
  EXPECT_EQ(ps.OffensePlayClockIndex, 200);
  EXPECT_EQ(v.OffenseClock.Selected, -1);
  EXPECT_FALSE(v.PlayClockFrameEnabled);
}

// Each field has its own fallback, not always 0: the picture and the bold flag go to 1, the video
// speed to 10. The repair is written back to the stored setup, and the view is built from the
// repaired value, which is why both are checked.
TEST_F(PreferencesTest, StoredSettingsOutsideTheirRangesAreRepaired) {
  ps.FieldView = 7;
  ps.VerticalFieldPicture = 4;
  ps.UsePlayClock = 3;
  ps.PlayerFontBold = 9;
  ps.VideoSpeed = 140;
  ps.BoxScoreStyle = FixedText("FANCY", 10);
  ps.PbpSoundEffects = 5;  // shows unchecked, stays as it is
  script->PushRoll(2, 2);
  const PreferencesView v = Activate();
  EXPECT_EQ(ps.FieldView, 0);
  EXPECT_FALSE(v.Horizontal);
  EXPECT_EQ(ps.VerticalFieldPicture, 1);
  EXPECT_EQ(ps.UsePlayClock, 0);
  EXPECT_EQ(ps.PlayerFontBold, 1);
  EXPECT_TRUE(v.PlayerFontBold);
  EXPECT_EQ(ps.VideoSpeed, 10);
  EXPECT_EQ(v.VideoSpeed, 10);
  EXPECT_EQ(ps.BoxScoreStyle, "SIDEBYSIDE");
  EXPECT_EQ(v.BoxStyle, BoxStyleOption::SideBySide);
  EXPECT_FALSE(v.Sound);
  EXPECT_EQ(ps.PbpSoundEffects, 5);
}

TEST_F(PreferencesTest, StoredListsSelectTheirEntries) {
  ps.TopToBottomOrder = 3;
  ps.LeftToRightOrder = 4;
  ps.PbpFontSize = 2;
  ps.NewsFontSizeIndex = 9;
  // Font lists start at size 1, so index 19 is size 20, the last entry, and index 9 above is size
  // 10.
  ps.PlayerFontSizeIndex = 19;
  ps.FieldView = 1;
  // The stored style is ten characters wide, so the word is cut short and has to be compared in
  // that form.
  ps.BoxScoreStyle = FixedText("TRADITIONA", 10);
  ps.ComputerGameSpeed = FixedText("REGULAR", 10);
  ps.PbpDisplayLocation = 7;  // outside the list: nothing selected
  script->PushRoll(1, 2);
  const PreferencesView v = Activate();
  EXPECT_EQ(v.TopToBottomOrder.Entries[3], "Stats/Scoreboard/Field");
  EXPECT_EQ(v.TopToBottomOrder.Selected, 3);
  EXPECT_EQ(v.LeftToRightOrder.Entries[4], "PBP/Stats/Plays");
  EXPECT_EQ(v.LeftToRightOrder.Selected, 4);
  EXPECT_EQ(v.PbpFont.Entries[2], "Average");
  EXPECT_EQ(v.OpeningFont.Entries[9], "10");
  EXPECT_EQ(v.OpeningFont.Selected, 9);
  EXPECT_EQ(v.PlayerFont.Entries.back(), "20");
  EXPECT_EQ(v.PlayerFont.Selected, 19);
  EXPECT_TRUE(v.Horizontal);
  EXPECT_EQ(v.BoxStyle, BoxStyleOption::Traditional);
  EXPECT_TRUE(v.RegularSpeed);
  EXPECT_EQ(v.PbpDisplayLocation.Selected, -1);
}

// A spread of 0 reads as even whoever is the favourite. A spread without a favourite, as in the
// last row, gives an empty label rather than one with no name.
TEST_F(PreferencesTest, SpreadAndHomeFieldLabels) {
  struct Case {
    int spread, favourite;
    const char* label;
  };
  const Case cases[] = {{0, 0, "Line:Even"},
                        {0, 2, "Line:Even"},
                        {7, 2, "Line:Green Bay by 7"},
                        {3, 1, "Line:Dallas by 3"},
                        {4, 0, ""}};
  for (const Case& c : cases) {
    g.PointSpread = c.spread;
    g.SpreadFavorite = c.favourite;
    g.GameUnderway = "Y";
    g.TossWinner = 1;
    EXPECT_EQ(Activate().SpreadLabel, c.label);
  }
  g.GameParkNumber = 3;
  s.league.LeagueRules.HomefieldAdvantage = 0;
  EXPECT_EQ(Activate().HomeFieldLabel, "Homefield Advantage:OFF");
  s.league.LeagueRules.HomefieldAdvantage = 1;
  EXPECT_EQ(Activate().HomeFieldLabel, "Homefield Advantage:ON(4)");
  // A HomefieldLevel of 2 takes the place of the stadium's own advantage of 4.
  s.league.LeagueRules.HomefieldLevel = 2;
  EXPECT_EQ(Activate().HomeFieldLabel, "Homefield Advantage:ON(2)");
}

// Stadium 5 is selected at position 4. The two bad numbers are treated differently: 0 is repaired
// to 1 and stored, while 9, past the five stadiums, only leaves the list without a selection.
TEST_F(PreferencesTest, TheHomeParkIsSelectedAndRepaired) {
  script->PushRoll(1, 2);
  PreferencesView v = Activate();
  ASSERT_EQ(v.Stadiums.Entries.size(), 5u);
  EXPECT_EQ(v.Stadiums.Entries[4], "Park 5");
  EXPECT_EQ(v.Stadiums.Selected, 4);  // the last stadium of the list
  EXPECT_EQ(g.GameParkNumber, 5);
  EXPECT_EQ(g.WeatherEdited, 1);
  EXPECT_TRUE(v.StadiumListEnabled);
  EXPECT_EQ(v.StadiumLabel, " Park 5 ");

  s.slots.SlotTeams[2].HomePark = 0;
  v = Activate();
  EXPECT_EQ(s.slots.SlotTeams[2].HomePark, 1);
  EXPECT_EQ(v.Stadiums.Selected, 0);

  s.slots.SlotTeams[2].HomePark = 9;  // past the list: nothing selected
  v = Activate();
  EXPECT_EQ(v.Stadiums.Selected, -1);
  // The label is the stadium's name between two spaces, so without a name just the spaces remain.
  EXPECT_EQ(v.StadiumLabel, "  ");
}

// The winner starts on offence and receives the opening kickoff, the loser kicks. A roll of 2
// therefore puts side 2 in all three winning fields and side 1 in the others.
TEST_F(PreferencesTest, TheTossIsDrawnOnceAndKeptDuringTheGame) {
  script->PushRoll(2, 2);
  PreferencesView v = Activate();
  EXPECT_EQ(g.TossWinner, 2);
  EXPECT_EQ(g.TossLoser, 1);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.DefenseSide, 1);
  EXPECT_EQ(g.OpeningReceiver, 2);
  EXPECT_EQ(g.OpeningKicker, 1);
  EXPECT_TRUE(v.ReceiveFirstHalfSelected);
  EXPECT_EQ(v.TossCaption, "Green Bay won the toss");
  EXPECT_TRUE(v.TossFrameVisible);

  // Reopened before the kickoff: no second draw (the script is empty).
  v = Activate();
  EXPECT_EQ(g.TossWinner, 2);
  EXPECT_FALSE(v.ReceiveFirstHalfSelected);
  EXPECT_EQ(v.TossCaption, "Green Bay won the toss");

  // Reopened during the game: the toss stays, the frame is hidden, the sides are left alone and
  // the weather and stadium are locked.
  g.GameUnderway = "Y";
  // Swapped by hand against the toss, so that an activation which set the sides from TossWinner
  // again would show.
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  v = Activate();
  EXPECT_EQ(g.TossWinner, 2);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_FALSE(v.TossFrameVisible);
  EXPECT_TRUE(v.TossCaption.empty());
  EXPECT_FALSE(v.WeatherEnabled);
  EXPECT_FALSE(v.StadiumListEnabled);
  EXPECT_FALSE(v.StadiumsRefilled);
  EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(PreferencesTest, InternetGamesDrawNoTossAndLockTheCoaches) {
  // No roll is pushed, so the winner of 0 below means that the toss was left undrawn.
  g.NetHost = "Y";
  g.NetHostSide = 1;
  const PreferencesView v = Activate();
  EXPECT_EQ(g.TossWinner, 0);
  EXPECT_FALSE(v.CoachFramesEnabled);
  EXPECT_FALSE(v.ZoomEnabled);
}

TEST_F(PreferencesTest, CoachesFramesTickerAndGameFlags) {
  // Index 0 is a filler, since sides count from 1: the visitor is run by the computer and the home
  // team by a person.
  g.SideController = {"", "C", "H"};
  g.ComputerBothDefenses = "Y";
  g.QuickPlayMode = "Y";
  g.GamePark = 2;
  s.league.Parks[2].ParkSurface = 1;
  s.league.LeagueRules.TenMinuteTicker = "Y";
  script->PushRoll(1, 2);
  PreferencesView v = Activate();
  EXPECT_EQ(v.VisitorFrameCaption, "2007 Dallas");
  EXPECT_EQ(v.HomeFrameCaption, "2008 Green Bay");
  EXPECT_TRUE(v.VisitorComputer);
  EXPECT_FALSE(v.HomeComputer);
  EXPECT_TRUE(v.BothDefenses);
  EXPECT_FALSE(v.BothOffenses);
  EXPECT_TRUE(v.CoachFramesEnabled);
  EXPECT_FALSE(v.TickerEnabled);  // not yet under way
  EXPECT_TRUE(v.LeagueOption);
  EXPECT_FALSE(v.GameTypeFrameEnabled);
  // Activation itself changes the game: it switches quick play off, marks the setup window as open
  // and sets the wind to "Dome" for a stadium whose ParkSurface is 1.
  EXPECT_EQ(g.QuickPlayMode, "N");
  EXPECT_EQ(g.SetupWindowOpen, 1);
  EXPECT_EQ(g.GameWind, "Dome");
  g.GameUnderway = "Y";
  v = Activate();
  EXPECT_TRUE(v.TickerEnabled);
}

// The extension matches in either case and need not end the name, so "fanfare.wav.bak" is listed.
// The folder "d.wav" is left out although its name fits. "None" comes first, and it is the whole
// list when the folder does not exist.
TEST(PregameMusic, TheSoundFoldersWaveFilesInNameOrder) {
  test::TempDir dir;
  for (const char* name : {"b.WAV", "a.wav", "c.txt", "fanfare.wav.bak"}) std::ofstream(dir / name) << "x";
  std::filesystem::create_directory(dir / "d.wav");
  EXPECT_EQ(PregameMusicEntries(dir.Path()),
            (std::vector<std::string>{"None", "a.wav", "b.WAV", "fanfare.wav.bak"}));
  EXPECT_EQ(PregameMusicEntries(dir / "missing"), (std::vector<std::string>{"None"}));
}

}  // namespace
}  // namespace huddle
