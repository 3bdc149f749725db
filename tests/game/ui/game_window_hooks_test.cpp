// What the game window shows of the engine's calls that only a window can answer: the end of a
// zoom started from the window's own preferences, the defence's free backs, and the quarterback's
// photo on the vertical chart. Each game is a scheduled one started from the main window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/message_box.h"
#include "common/fixed_text.h"
#include "engine/game_end.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "league/program_settings.h"
#include "league/schedule.h"
#include "support/demo_league_copy.h"
#include "support/human_game.h"
#include "support/mouse_click.h"
#include "support/screenshot.h"
#include "support/test_pictures.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;
using test::Click;

// Seed 1: the human home side wins the toss.
constexpr uint64_t kHumanWins = 1;

class GameWindowHooksTest : public test::DemoLeagueCopy {
 protected:
  ~GameWindowHooksTest() override { s.messages = &s.quietMessages; }

  // The first scheduled game on that seed, the human home side choosing `choice` in the coin-toss
  // window ("KickCommand": it kicks off; "ReceiveCommand": it receives).
  GAMEFORM* Start(MainWindow& main, const char* choice) {
    return test::StartHumanGame(s, main, kHumanWins, nullptr,
                                [choice](QWidget& toss) { Click(toss.findChild<QPushButton*>(choice)); });
  }
  void Settings(const std::function<void(SetupRecord&)>& change) {
    change(s.setup.ProgramSetup);
    SaveSetup(s.setup);
  }
  static QPushButton* SpecialButton(GAMEFORM& form, int n) {
    return form.findChild<QPushButton*>(QString("SpecialCommand%1").arg(n));
  }
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    Click(list->viewport(), list->visualItemRect(item).center());
  }
};

// A zoom chosen in the game window's preferences plays both sides to its threshold, then says
// "Zoom complete!", lifts the cover its quick plays left over the call boxes, shows the
// preferences again and gives the user back the calls.
TEST_F(GameWindowHooksTest, AZoomFromTheWindowsPreferencesEndsWithItsBoxThePreferencesAndTheCalls) {
  Settings([](SetupRecord& ps) { ps.ComputerGameSpeed = FixedText("INSTANT", 10); });
  MainWindow main(s);
  GAMEFORM* form = Start(main, "KickCommand");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  const BySide<ShortText> controllers = s.game.SideController;
  ASSERT_EQ(controllers[2], "H");
  QtMessages boxes;
  s.messages = &boxes;

  // What the user met, in order: the modal windows by name, the box's title and text, whether
  // the cover lay over the call boxes when each came up. The windows are answered by a watch that
  // ends with this test, so that none is left waiting for a window that never came.
  std::vector<std::string> met;
  std::string boxTitle;
  std::string boxText;
  bool coverAtBox = false;
  bool coverAtPreferences = true;
  int gameClockAtBox = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    met.push_back(modal->objectName().toStdString());
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      boxTitle = message->windowTitle().toStdString();
      boxText = message->text().toStdString();
      coverAtBox = form->callCover()->isVisible();
      gameClockAtBox = s.game.GameClock;
      EXPECT_FALSE(test::SaveScreenshot(*message, "game_form_zoom_complete").empty());
      message->button(QMessageBox::Ok)->click();
    } else if (modal->objectName() == "GAMESETUP" && met.size() == 1) {
      auto* zoom = modal->findChild<QComboBox*>("ZOOMCombo");
      ASSERT_NE(zoom, nullptr);
      ASSERT_TRUE(zoom->isEnabled());
      zoom->setCurrentIndex(1);  // "End 1st quarter"
      Click(modal->findChild<QPushButton*>("Command2"));
    } else if (modal->objectName() == "GAMESETUP") {
      coverAtPreferences = form->callCover()->isVisible();
      EXPECT_FALSE(test::SaveScreenshot(*modal, "game_form_zoom_preferences").empty());
      Click(modal->findChild<QPushButton*>("Command2"));
    } else {
      modal->close();
    }
  });
  watch.start(10);
  form->findChild<QAction*>("GamePreferencesMenu")->trigger();
  watch.stop();

  EXPECT_EQ(met, (std::vector<std::string>{"GAMESETUP", "MessageBox", "GAMESETUP"}));
  EXPECT_EQ(boxTitle, "Zoom complete!");
  EXPECT_EQ(boxText, "Zoom complete!");
  EXPECT_TRUE(coverAtBox) << "the zoom's quick plays left the cover up";
  EXPECT_FALSE(coverAtPreferences) << "the cover is lifted before the preferences come";
  EXPECT_GE(gameClockAtBox, 0);
  EXPECT_LE(gameClockAtBox, 2700);
  EXPECT_EQ(s.game.ZoomThreshold, "N");
  EXPECT_EQ(s.game.QuickPlayMode, "N");
  EXPECT_EQ(s.game.SideController, controllers) << "the user's coaches are back";
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->callCover()->isVisible());
  // The game waits for the human's call, in a box the user can reach.
  const bool callBoxShown = form->offenseFrame()->isVisible() || form->defenseFrame()->isVisible() ||
                            form->specialTeamsFrame()->isVisible();
  EXPECT_TRUE(callBoxShown) << "phase " << s.game.PlayPhase;
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_after_zoom").empty());
}

// A zoom chosen in the preferences that open a game, before its first kickoff, skips the toss and
// leaves the game marked as under way: the game window's start-up still hands the computer its
// first call, once, and the zoom ends as one chosen mid-game does.
TEST_F(GameWindowHooksTest, AZoomChosenBeforeTheFirstKickoffEndsWithItsBoxThePreferencesAndTheCalls) {
  Settings([](SetupRecord& ps) { ps.ComputerGameSpeed = FixedText("INSTANT", 10); });
  LoadSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  SaveSchedule(s.setup.LeagueFolder, std::span<const std::string>(s.league.CityNames), s.league);
  MainWindow main(s);
  main.activationSeed = [] { return kHumanWins; };
  QtMessages boxes;
  s.messages = &boxes;

  // Every modal window is answered in the order the user meets it: the scheduled games, the
  // preferences with the zoom, then (at the zoom's end) its box and the preferences again. Each
  // answer gives up on its own, so a start-up that never plays leaves nothing waiting.
  std::vector<std::string> met;
  std::string boxText;
  BySide<ShortText> controllers;
  QPointer<GAMEFORM> form;
  auto answerSecondPreferences = [&](QWidget& w) {
    met.push_back(w.objectName().toStdString());
    if (form != nullptr) {
      EXPECT_FALSE(form->callCover()->isVisible()) << "the cover is lifted before the preferences";
    }
    Click(w.findChild<QPushButton*>("Command2"));
  };
  auto answerBox = [&](QWidget& w) {
    met.push_back(w.objectName().toStdString());
    auto* message = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(message, nullptr);
    boxText = message->text().toStdString();
    EXPECT_FALSE(test::SaveScreenshot(*message, "game_form_opening_zoom_complete").empty());
    test::OnModalNamed("GAMESETUP", answerSecondPreferences);
    message->button(QMessageBox::Ok)->click();
  };
  auto answerFirstPreferences = [&](QWidget& w) {
    met.push_back(w.objectName().toStdString());
    auto* zoom = w.findChild<QComboBox*>("ZOOMCombo");
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(zoom->isEnabled());
    zoom->setCurrentIndex(1);  // "End 1st quarter"
    EXPECT_FALSE(test::SaveScreenshot(w, "game_setup_opening_zoom").empty());
    controllers = s.game.SideController;
    test::OnModalNamed("MessageBox", answerBox);
    Click(w.findChild<QPushButton*>("Command2"));
  };
  test::OnNextModal([&](QWidget& w) {
    w.findChild<QPushButton*>("SelectWeekCommand")->click();
    w.findChild<QTableWidget*>("Grid")->cellClicked(0, 4);
    test::OnModalNamed("GAMESETUP", answerFirstPreferences);
    w.findChild<QPushButton*>("PlayCommand")->click();
  });
  main.findChild<QAction*>("AUTOPLAYGAME")->trigger();
  form = main.findChild<GAMEFORM*>("GAMEFORM");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(met, std::vector<std::string>{"GAMESETUP"});
  // The window opens at the opening kickoff, the toss skipped, the game marked as under way.
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  ASSERT_EQ(s.game.Quarter, 1);
  ASSERT_EQ(s.game.GameUnderway, "Y");
  ASSERT_EQ(controllers[2], "H");
  GameWindowHooks* hooks = GameWindowHooksOf(*form);
  hooks->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
  hooks->SetWaiter(std::make_unique<InstantWaiter>());
  form->resize(1280, 900);
  form->Activate();

  auto callBoxShown = [&] {
    return form->offenseFrame()->isVisible() || form->defenseFrame()->isVisible() ||
           form->specialTeamsFrame()->isVisible();
  };
  QElapsedTimer clock;
  clock.start();
  while (met.size() < 3 || !callBoxShown()) {
    if (clock.elapsed() > 60000) break;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(met, (std::vector<std::string>{"GAMESETUP", "MessageBox", "GAMESETUP"}))
      << "the start-up handed no call to the computer: phase " << s.game.PlayPhase << ", quarter "
      << s.game.Quarter << ", clock " << s.game.QuarterClock;
  EXPECT_EQ(boxText, "Zoom complete!");
  EXPECT_LE(s.game.GameClock, 2700);
  EXPECT_EQ(s.game.ZoomThreshold, "N");
  EXPECT_EQ(s.game.QuickPlayMode, "N");
  EXPECT_EQ(s.game.SideController, controllers) << "the user's coaches are back";
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->callCover()->isVisible());
  EXPECT_TRUE(callBoxShown()) << "phase " << s.game.PlayPhase;
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_after_opening_zoom").empty());
}

// Under a man coverage the defence's box names the backs who cover nobody; under a zone it names
// none.
TEST_F(GameWindowHooksTest, TheDefencesBoxNamesTheFreeBacksOfAManCoverage) {
  MainWindow main(s);
  GAMEFORM* form = Start(main, "KickCommand");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKOFF");
  Click(SpecialButton(*form, 1));  // Kick Deep
  ASSERT_EQ(s.game.PlayPhase, "DEFENSE");
  ASSERT_EQ(s.game.DefenseSide, 2);
  auto* coverage = form->findChild<QListWidget*>("CoverageList");
  auto* label = form->findChild<QLabel*>("FreeSafetyLabel");
  ASSERT_NE(coverage, nullptr);
  ASSERT_NE(label, nullptr);

  struct Case {
    int row;
    const char* type;
    bool named;
  };
  for (const Case c : {Case{3, "MAN", true}, Case{0, "ZONE", false}, Case{4, "MAN", true}}) {
    SCOPED_TRACE(std::string("coverage row ") + std::to_string(c.row));
    ClickRow(coverage, c.row);
    ASSERT_EQ(s.game.CoverageType, c.type);
    const std::string shown = label->text().toStdString();
    if (c.named) {
      EXPECT_TRUE(shown.starts_with("Free: ")) << shown;
      EXPECT_EQ(shown, s.game.FreeSafetyCaption) << "the backs the coverage left free";
      EXPECT_TRUE(label->isVisible());
    } else {
      EXPECT_EQ(shown, "");
    }
  }
  ClickRow(coverage, 3);
  EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_free_backs").empty());
}

// In the vertical view the offence's quarterback is pictured when his photo is in the photo
// folder, and nothing is shown when it is not or when his photo's name is no picture's.
struct PhotoCase {
  const char* photo;  // the name every home player carries
  bool shown;
};

class QuarterbackPhoto : public GameWindowHooksTest, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(QuarterbackPhoto, ShowsOnTheVerticalChartWhenHeHasOne) {
  const PhotoCase c = GetParam();
  Settings([](SetupRecord& ps) {
    // Settings already set up once, so that their first reading keeps the vertical view.
    ps.SetupMarker = 77;
    ps.DisplayDefaultsMarker = 93;
    ps.FieldView = 0;
  });
  const fs::path photos = s.setup.ProgramFolder / "PlayerPhotos";
  fs::create_directories(photos);
  ASSERT_TRUE(test::WritePicture(photos / "QB7.JPG", "JPEG", QColor(30, 60, 200), "QB"));
  MainWindow main(s);
  GAMEFORM* form = Start(main, "ReceiveCommand");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(s.game.PlayPhase, "KICKRETURN");
  ASSERT_EQ(s.setup.ProgramSetup.FieldView, 0);
  // Every home player carries the name, so whoever takes the snap has it.
  for (auto& ratings : s.slots.SlotRatings[2]) ratings.PhotoFile = FixedText(c.photo, 40);
  Click(SpecialButton(*form, 1));  // Return
  ASSERT_EQ(s.game.PlayPhase, "OFFENSE");
  ASSERT_EQ(s.game.OffenseSide, 2);
  auto* image = form->findChild<QLabel*>("QbImage");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->isVisible(), c.shown);
  if (c.shown) {
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_TRUE(form->field()->rect().contains(image->geometry())) << "inside the field";
    // The picture's blue, not the field's.
    const QColor corner = image->pixmap().toImage().pixelColor(2, 2);
    EXPECT_GT(corner.blue(), 150);
    EXPECT_LT(corner.red(), 90);
  }
  EXPECT_FALSE(test::SaveScreenshot(*form, std::string("game_form_quarterback_photo_") + (c.shown ? "shown" : "none"))
                   .empty());
}

INSTANTIATE_TEST_SUITE_P(Photos, QuarterbackPhoto,
                         ::testing::Values(PhotoCase{"QB7.JPG", true}, PhotoCase{"NOBODY.JPG", false},
                                           PhotoCase{"QB7.TXT", false}));

// A game end whose writes fail tells the user so instead of ending as if all were saved.
TEST_F(GameWindowHooksTest, AGameEndThatCannotBeWrittenIsToldToTheUser) {
  MainWindow main(s);
  GAMEFORM* form = Start(main, "KickCommand");
  ASSERT_NE(form, nullptr);
  Click(SpecialButton(*form, 1));  // Kick Deep
  ASSERT_EQ(s.game.PlayPhase, "DEFENSE");
  // The game end's journal cannot be written where a folder, not empty, takes its name.
  fs::create_directories(s.setup.LeagueFolder / kGameEndJournalFileName);
  std::ofstream(s.setup.LeagueFolder / kGameEndJournalFileName / "kept") << "kept";
  Game& g = s.game;
  g.Quarter = 4;
  g.QuarterClock = 1;
  g.Score[1] = 3;
  g.Score[2] = 30;
  test::OnNextModal(
      [](QWidget& w) {
        if (auto* exit = w.findChild<QPushButton*>("ExitCommand")) {
          Click(exit);
        } else {
          w.close();
        }
      },
      20000);
  Click(form->findChild<QPushButton*>("DefenseComputerCommand"));
  ASSERT_EQ(g.GameOver, "Y");
  std::vector<std::string> warnings;
  for (const ShownMessage& m : s.quietMessages.shown)
    if (m.icon == MessageIcon::Warning) warnings.push_back(m.text);
  ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(s.quietMessages.Texts());
  EXPECT_TRUE(warnings[0].starts_with("The end of the game could not be saved (game end journal): ")) << warnings[0];
  EXPECT_NE(warnings[0].find(kGameEndJournalFileName), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace huddle
