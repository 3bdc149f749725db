// The season calibration replay.

#include "season/calibration.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "common/fixed_text.h"
#include "common/regular_file.h"
#include "game/scheduled_game.h"
#include "league/league_list.h"
#include "league/schedule.h"
#include "support/calibration_seasons.h"
#include "support/demo_league_copy.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Splits a file at its CR LF pairs. A pair that ends the file adds no empty last line, and text
// after the last pair still counts as a line, so "a\r\nb" and "a\r\nb\r\n" both give two. When
// find returns npos, substr cuts the oversized length down to the end of the text.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::string text = ReadFileText(file);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The figures give short quotients: 1800 / 400 = 4.5 yards a rush against 1680 / 420 = 4.0, and
// 3600 / 300 = 12 yards a completion against 3000 / 240 = 12.5. The tests below clear single
// figures of this set, and a new value here changes the lines they expect.
ReplayTotals Totals() {
  ReplayTotals t;
  t.Real = {.RushAttempts = 400,
            .RushYards = 1800,
            .PassAttempts = 500,
            .Completions = 300,
            .PassYards = 3600,
            .TimesSacked = 30,
            .Interceptions = 20};
  t.League = {.RushAttempts = 420,
              .RushYards = 1680,
              .PassAttempts = 480,
              .Completions = 240,
              .PassYards = 3000,
              .TimesSacked = 24,
              .Interceptions = 24};
  return t;
}

TEST(SeasonLines, OneLinePerFileInItsForm) {
  const auto lines = SeasonLines(1976, Totals(), 8);
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[0], " Case 1976:Ave#=Ave#+0.5");        // 4.5 - 4.0
  EXPECT_EQ((*lines)[1], " Case 1976:Comp# = Comp# * 1.2");  // 0.6 / 0.5
  EXPECT_EQ((*lines)[2], " Case 1976:I# = I# * 0.8");        // 0.04 / 0.05
  EXPECT_EQ((*lines)[3], " Case 1976:SACK# = SACK# * 1.2");  // 0.06 / 0.05
  EXPECT_EQ((*lines)[4], " Case 1976:Ave#=Ave#+-0.5");       // 12 - 12.5
  // Plays are rushes, passes and sacks together: 400 + 500 + 30 = 930 real and 420 + 480 + 24 =
  // 924 replayed. The divisor 16 is twice the 8 passed in, and 58.125 and 57.75 are rounded to one
  // decimal.
  EXPECT_EQ((*lines)[5], " Case 1976 58.1  57.8");           // 930 / 16, 924 / 16 plays
}

TEST(SeasonLines, NoSacksInASetGiveTheFactorOne) {
  // The first pass clears the real sacks, the second the replayed ones. A plain quotient would be
  // 0 in one case and a division by zero in the other; both give 1 instead, written with its
  // decimal point.
  for (bool realSacks : {false, true}) {
    ReplayTotals t = Totals();
    (realSacks ? t.League : t.Real).TimesSacked = 0;
    EXPECT_EQ((*SeasonLines(2006, t, 8))[3], " Case 2006:SACK# = SACK# * 1.");
  }
}

TEST(SeasonLines, SeasonsWithoutTheNeededTotalsWriteNothing) {
  const struct {
    const char* what;
    std::function<void(ReplayTotals&)> clear;
  } cases[] = {
      {"replayed passing yards", [](ReplayTotals& t) { t.League.PassYards = 0; }},
      {"replayed rushing yards", [](ReplayTotals& t) { t.League.RushYards = 0; }},
      {"real rushing attempts", [](ReplayTotals& t) { t.Real.RushAttempts = 0; }},
      {"real pass attempts", [](ReplayTotals& t) { t.Real.PassAttempts = 0; }},
      {"real completions", [](ReplayTotals& t) { t.Real.Completions = 0; }},
  };
  for (const auto& c : cases) {
    // Fresh totals for each case, so that the one cleared figure alone accounts for the empty
    // result.
    ReplayTotals t = Totals();
    c.clear(t);
    EXPECT_FALSE(SeasonLines(1976, t, 8).has_value()) << c.what;
  }
}

// Two small seasons made from the demo league: four teams, two games each.
class Calibration : public test::DemoLeagueCopy {
 protected:
  Calibration() {
    s.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    for (int year : kCalibrationYears)
      test::MakeCalibrationSeason(s.setup.LeagueFolder, teams, seasons / std::to_string(year));
  }

  fs::path File(int i) { return s.setup.ProgramFolder / kCalibrationFileList[static_cast<size_t>(i)].Name; }

  fs::path seasons = dir / "seasons";
};

TEST_F(Calibration, ReplaysBothSeasonsAndWritesTheirLines) {
  RunSeasonCalibration(s, seasons, PlayScheduledGame);
  EXPECT_EQ(s.quietMessages.Texts().back(), "DONE!");
  EXPECT_EQ(s.MassAutoplayRunning, "N");
  EXPECT_EQ(s.setup.LeagueFolder, seasons / "2006");
  for (int i = 0; i < kCalibrationFiles; ++i) {
    const CalibrationFile& file = kCalibrationFileList[static_cast<size_t>(i)];
    const std::vector<std::string> lines = Lines(File(i));
    // The header and two season lines make three; a closed file has "End Select" as its fourth.
    ASSERT_EQ(lines.size(), file.Closed ? 4U : 3U) << file.Name;
    EXPECT_EQ(lines[0], file.Header);
    EXPECT_TRUE(lines[1].starts_with(" Case 1976")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with(" Case 2006")) << lines[2];
    if (file.Closed) {
      EXPECT_EQ(lines[3], "End Select");
    }
  }
  // Both games of each season were played; no film was written.
  League season;
  // The schedule is read with the city names, so they have to be loaded first.
  LoadCityNames(seasons / "1976", season);
  LoadSchedule(seasons / "1976", std::span<const std::string>(season.CityNames), season);
  EXPECT_EQ(season.ScheduleCount, 2);
  for (int g = 1; g <= 2; ++g) EXPECT_EQ(season.Schedule[static_cast<size_t>(g)].SkedStatus, "P");
  for (const auto& entry : fs::directory_iterator(seasons / "1976"))
    EXPECT_NE(UpperCase(entry.path().extension().string()), ".FLM") << entry.path();
}

TEST_F(Calibration, ACancelInTheSecondSeasonKeepsTheFirstSeasonsLines) {
  SeasonCalibration run(seasons);
  AutoplayState state;
  run.Start(s);
  int steps = 0;
  // The step limit ends the loop if Advance keeps reporting Working. Cancel is called between two
  // steps, and the progress checked below shows that the run got no further than game 1 of 2006.
  while (run.Advance(s, state, PlayScheduledGame) == SeasonCalibration::Step::Working && steps++ < 100) {
    if (run.Progress().Year == 2006 && run.Progress().Game == 1) run.Cancel();
  }
  EXPECT_EQ(run.Progress().Year, 2006);
  EXPECT_EQ(run.Progress().Game, 1);
  EXPECT_EQ(s.MassAutoplayRunning, "N");
  for (int i = 0; i < kCalibrationFiles; ++i) {
    const std::vector<std::string> lines = Lines(File(i));
    ASSERT_GE(lines.size(), 2U);
    EXPECT_TRUE(lines[1].starts_with(" Case 1976")) << lines[1];
    // After the 1976 line nothing but a closing line may follow: the season cut short leaves no
    // case behind.
    for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k], "End Select");
  }
}

TEST_F(Calibration, AMissingSeasonAddsNoLines) {
  fs::remove_all(seasons / "1976");
  RunSeasonCalibration(s, seasons, PlayScheduledGame);
  // With both seasons a closed file has four lines, so three are what one season less leaves.
  const std::vector<std::string> lines = Lines(File(0));
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_TRUE(lines[1].starts_with(" Case 2006"));
}

}  // namespace
}  // namespace huddle
