/*
 * Tests the scoreboard panel in its two roles: showing team logos from files, and copying a
 * finished ScoreboardView into its labels and tool tips. The logo test calls LoadLogo repeatedly
 * on one panel, so each result also depends on the picture left by the call before. The second
 * test runs the whole path from session through RefreshScoreboard to Apply.
 */
#include "display/ui/scoreboard_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/session.h"
#include "display/scoreboard.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// The folder must already exist, since opening the stream does not create it.
void WriteBytes(const std::filesystem::path& file, size_t count) {
  std::ofstream out(file, std::ios::binary);
  out << std::string(count, 'x');
}

TEST(ScoreboardPanel, LogosByTheirFiles) {
  test::TempDir dir;
  const auto folder = dir.Path() / "TeamLogos";
  std::filesystem::create_directories(folder);
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  // The format follows from the .bmp ending. It loses nothing, so a pixel can be compared with
  // pure red.
  ASSERT_TRUE(red.save(QString::fromStdString((folder / "Lakeport.bmp").string())));
  WriteBytes(folder / "Broken1.gif", 49);
  WriteBytes(dir.Path() / "x.gif", 49);

  ScoreboardPanel panel;
  const QImage placeholder = ScoreboardPanel::PlaceholderLogo().toImage();
  // The name is padded with blanks, yet the file without them must be found.
  panel.LoadLogo(1, folder, "Lakeport.bmp                ");
  EXPECT_EQ(panel.Logo(1)->pixmap().toImage().pixel(5, 5), QColor(Qt::red).rgb());
  panel.LoadLogo(1, folder, "Short.gif");  // 9 characters: looked at
  EXPECT_EQ(panel.Logo(1)->pixmap().toImage(), placeholder) << "a missing logo shows the placeholder";
  // The red logo is loaded again first: an ignored name leaves it in place, whereas a name looked
  // for and not found would bring the placeholder.
  panel.LoadLogo(1, folder, "Lakeport.bmp");
  panel.LoadLogo(1, folder, "Abc1.gif");  // 8 characters: ignored
  EXPECT_EQ(panel.Logo(1)->pixmap().toImage().pixel(5, 5), QColor(Qt::red).rgb());
  panel.LoadLogo(2, folder, "Broken1.gif");
  EXPECT_FALSE(std::filesystem::exists(folder / "Broken1.gif")) << "a 49-byte logo is deleted";
  EXPECT_EQ(panel.Logo(2)->pixmap().toImage(), placeholder);
  // The file one level up has 49 bytes, the length at which Broken1.gif was deleted inside the
  // folder.
  panel.LoadLogo(2, folder, "../x.gif      ");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "x.gif")) << "nothing outside the folder is touched";
}

TEST(ScoreboardPanel, ShowsTheGameSituation) {
  Session session;
  TeamRecord& visitor = session.slots.SlotTeams[1];
  visitor.City = "Lakeport";
  visitor.Nickname = "Herons";
  visitor.Abbreviation = "LAK";
  TeamRecord& home = session.slots.SlotTeams[2];
  home.City = "Rivertown";
  home.Nickname = "Otters";
  home.Abbreviation = "RIV";
  session.league.LeagueRules.ChallengesPerTeam = 2;
  Game& g = session.game;
  g.GameInProgress = "Y";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  // The home side won the toss, so the visitors had the wind behind them in the first quarter and
  // face it in the second, as the weather label expects.
  g.TossWinner = 2;
  g.Quarter = 2;
  g.QuarterClock = 125;
  g.Down = 3;
  g.YardsToGo = 4;
  // At 18 yards the ball is close enough to the goal for the view's red flag, which the panel
  // turns into the label's text colour.
  g.YardsToGoal = 18;
  g.Score = {0, 17, 10};
  g.TimeoutsLeft = {0, 2, 3};
  g.ChallengesLeft = {0, 1, 2};
  g.DrivePlays = 9;
  g.DriveYards = 62;
  g.DriveSeconds = 245;
  g.GameTemperature = 38;
  g.GamePrecipitation = "Light Snow";
  g.GameWind = "10-20";
  const ScoreboardView view = RefreshScoreboard(session);

  ScoreboardPanel panel;
  panel.resize(620, 110);
  panel.Apply(view, {}, {});
  EXPECT_EQ(panel.Label("VISITORLABEL")->text(), "Herons 17");
  EXPECT_EQ(panel.Label("OnLabel")->text(), "Ball On: RIV 18");
  EXPECT_EQ(panel.Label("OnLabel")->palette().color(QPalette::WindowText), QColor(230, 40, 40));
  EXPECT_EQ(panel.Label("DownLabel")->text(), "3rd and 4 ");
  EXPECT_EQ(panel.Timeout(2)->toolTip(), "Click to call timeout:  3 timeouts left,  2 challenges  ");
  EXPECT_EQ(panel.Label("WeatherLabel")->text(), QString::fromUtf8("38\u00B0 Light Snow   Offense into the wind: 10-20mph"));
  test::SaveScreenshot(panel, "scoreboard_panel");
}

}  // namespace
}  // namespace huddle
