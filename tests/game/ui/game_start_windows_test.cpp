// The windows that start a game, opened through the main menu on the demo league: the team
// picker, the game preferences and the scenario window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOption>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "game/ui/fb_game_teams.h"
#include "game/ui/game_form.h"
#include "game/ui/game_setup_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/scenario_form.h"
#include "league/program_settings.h"
#include "model/game.h"
#include "support/main_window_fixture.h"
#include "support/mouse_click.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

using test::Click;

namespace fs = std::filesystem;

// Binary mode keeps line endings untranslated, so two results are equal only if the files match
// byte for byte. A file that can't be opened yields an empty string rather than an error, so two
// failed reads would also compare equal.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each window here is modal: the call that opens it returns only once the window has closed. A
// test therefore queues what to do in a window with OnNextModal before making the call that opens
// it, and nests the handlers in the order the windows appear: picker, preferences, then scenario.
// Every handler must leave its window closed, or the opening call never returns.
class GameStart : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::MainWindowTest::SetUp();
    // A human who wins the toss chooses in the coin-toss window after the preferences: here the
    // winner always receives, as a computer would.
    tossAnswer_.setInterval(10);
    // The timer also fires inside a dialog's own event loop, which is what lets it answer a window
    // while the test is blocked in Play. Any other active modal window is ignored by its object
    // name.
    QObject::connect(&tossAnswer_, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->objectName() == "COINTOSS")
        modal->findChild<QPushButton*>("ReceiveCommand")->click();
    });
    tossAnswer_.start();
  }

  // Runs the launcher `item`, and `act` on the picker once it is up.
  void Launch(const char* item, const std::function<void(FbGameTeams&)>& act) {
    // An ASSERT inside the handler leaves only the handler, not the test. The flag carries the
    // result out: it stays false if no window came up or if it was not the picker, and the check
    // after the trigger then names the menu item.
    bool opened = false;
    test::OnNextModal([&](QWidget& w) {
      auto* picker = qobject_cast<FbGameTeams*>(&w);
      ASSERT_NE(picker, nullptr);
      opened = true;
      // A fixed seed makes the toss and the rest of the game's set-up repeatable. Both hooks are
      // set before `act` runs, so a test can replace them with its own.
      picker->gameSeed = [] { return uint64_t{7}; };
      // Opening a game window is only counted here, so a test can check whether one was asked for
      // without building it.
      picker->openGameWindow = [this] { ++gameWindows; };
      act(*picker);
      // A picker that started its game has already closed. One that refused, or was never played,
      // is still up and must be cancelled for the trigger below to return.
      if (picker->isVisible()) picker->Cancel();
    });
    Item(item)->trigger();
    EXPECT_TRUE(opened) << item;
  }
  // `side` is 1 for the visitor and 2 for the home team, the same numbering as GameTeams, Score
  // and OffenseSide.
  static QListWidget* Teams(FbGameTeams& p, int side) {
    return p.findChild<QListWidget*>(QString("TeamList%1").arg(side));
  }
  static QString Title(FbGameTeams& p, int side) {
    return p.findChild<QLabel*>(QString("TeamLabel%1").arg(side))->text();
  }
  // Presses Play; `preferences` acts on GAMESETUP (default: Ok).
  void PlayWith(FbGameTeams& p, const std::function<void(GAMESETUP&)>& preferences = {}) {
    // Queued before Play, because Play opens the preferences and does not return until they are
    // closed. Use this only when Play is expected to get that far; tests of a refused Play call it
    // directly.
    test::OnNextModal([&](QWidget& w) {
      auto* setup = qobject_cast<GAMESETUP*>(&w);
      ASSERT_NE(setup, nullptr);
      // A default-constructed std::function tests false, so leaving out the argument means plain
      // Ok. An action that closes the window itself is not followed by a second Ok.
      if (preferences) preferences(*setup);
      if (setup->isVisible()) setup->Ok();
    });
    p.Play();
  }
  // Has the signature PlayWith expects, so it can be passed as its `preferences`; PlayWith then
  // presses Ok.
  static void BothComputers(GAMESETUP& s) {
    s.findChild<QRadioButton*>("VISITORCOMPUTER")->setChecked(true);
    s.findChild<QRadioButton*>("HOMECOMPUTER")->setChecked(true);
  }
  // Keeps the texts in the order they were shown and drops the titles, so that one comparison
  // checks the wording, the order and the absence of further messages.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : messages.shown) texts.push_back(m.text);
    return texts;
  }

  // Counts over all launches of one test, not per launch. GoogleTest builds a new fixture for each
  // test, so it starts from 0 every time.
  int gameWindows = 0;
  QTimer tossAnswer_;
};

TEST_F(GameStart, ExhibitionPickerShowsBothTeams) {
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    EXPECT_EQ(p.windowTitle(), "Choose teams for an exhibition game.");
    EXPECT_EQ(Title(p, 1), "Visiting Team");
    // Guards the row selections below: rows 0 and 1 must exist before they are picked.
    ASSERT_GT(Teams(p, 1)->count(), 2);
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    EXPECT_NE(Title(p, 1), "Visiting Team");
    const QString picture = p.findChild<QLabel*>("TeamRosterPicture1")->text();
    EXPECT_TRUE(picture.contains("Offense"));
    // The spaces around the position make it match as a separate word in the roster text, not as
    // part of a name.
    EXPECT_TRUE(picture.contains(" QB "));
    EXPECT_FALSE(test::SaveScreenshot(p, "FbGameTeams").empty());
  });
  // Nothing was played, so Launch cancelled the picker, and browsing the teams alone must not have
  // started a game.
  EXPECT_EQ(session.game.GameInProgress, "N");  // cancelled
}

TEST_F(GameStart, ExhibitionMayPairATeamWithItselfAndOpensTheGameWindow) {
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(2);
    Teams(p, 2)->setCurrentRow(2);
    PlayWith(p, [&](GAMESETUP& s) {
      EXPECT_EQ(s.windowTitle(), "Huddle Game Preferences");
      EXPECT_FALSE(s.findChild<QComboBox*>("MonthList")->currentText().isEmpty());
      EXPECT_FALSE(test::SaveScreenshot(s, "GAMESETUP_game").empty());
    });
    // A successful Play closes the picker itself, so Launch has nothing left to cancel.
    EXPECT_FALSE(p.isVisible());
  });
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(gameWindows, 1);
  const Game& g = session.game;
  EXPECT_EQ(g.GameInProgress, "Y");
  // The same row on both sides gives the same team number twice; as both come from one folder, the
  // cross-folder flag stays "N".
  EXPECT_EQ(g.GameTeams[1], g.GameTeams[2]);
  EXPECT_EQ(g.CrossFolderExhibition, "N");
  EXPECT_EQ(g.WeatherLocked, 1);
  EXPECT_EQ(g.PlayPhase, "KICKOFF");
  // The ball is on the kicking side's own kickoff line, so the distance is measured to the far
  // goal: a kickoff line of 35 would give 65.
  EXPECT_EQ(g.YardsToGoal, 100 - session.league.LeagueRules.KickoffLine);
  EXPECT_GE(g.GamePark, 1);
  EXPECT_TRUE(g.TossWinner == 1 || g.TossWinner == 2);
}

TEST_F(GameStart, LeagueGameRefusesATeamAgainstItselfAndMissingPicks) {
  Launch("League", [&](FbGameTeams& p) {
    EXPECT_EQ(p.windowTitle(), "Choose teams for an unscheduled league game.");
    EXPECT_TRUE(p.findChild<QLabel*>("LeagueGamePicture")->isVisibleTo(&p));
    // No preferences handler is queued for either Play, since both must be refused before that
    // window opens. The picker stays up after each refusal, which lets the second attempt follow
    // in the same launch.
    p.Play();  // nothing picked
    Teams(p, 1)->setCurrentRow(3);
    Teams(p, 2)->setCurrentRow(3);
    p.Play();
    EXPECT_TRUE(p.isVisible());
  });
  EXPECT_EQ(Shown(), (std::vector<std::string>{"You must select two teams for a game!",
                                                "Visiting and Home teams must be different!"}));
  EXPECT_EQ(messages.shown[0].title, "Invalid Game Information");
  EXPECT_EQ(gameWindows, 0);
}

TEST_F(GameStart, ExhibitionFromTwoFoldersAndAFolderClickClearsThePick) {
  const fs::path other = dir.Path() / "Other League";
  // The copy holds the same teams under another path, so row 0 exists in both folders and only the
  // folder tells the two picks apart.
  fs::copy(session.setup.LeagueFolder, other, fs::copy_options::recursive);
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(0);
    // Changing the folder of side 2 empties that side alone: its title goes back to the
    // placeholder and its team number to 0, so Play refuses until a team is picked again from the
    // new list.
    p.ChooseFolder(2, other);
    EXPECT_EQ(Title(p, 2), "Home Team");
    EXPECT_EQ(session.game.GameTeams[2], 0);
    p.Play();
    EXPECT_EQ(Shown(), std::vector<std::string>{"You must select two teams for a game!"});
    Teams(p, 2)->setCurrentRow(0);
    PlayWith(p);
  });
  EXPECT_EQ(session.game.CrossFolderExhibition, "Y");
  // Taking one side from another folder must not move the session's own league folder.
  EXPECT_EQ(session.setup.LeagueFolder, dir.Path() / "Demo League");
  EXPECT_EQ(gameWindows, 1);
}

TEST_F(GameStart, TwoComputerCoaches) {
  session.setup.ProgramSetup.ComputerGameSpeed = FixedText("REGULAR", 10);
  // The speed is written to the settings file as well as set in memory, so the two agree whichever
  // one is read when the game starts.
  SaveSetup(session.setup);
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    PlayWith(p, BothComputers);
  });
  EXPECT_EQ(gameWindows, 1);  // at "REGULAR" the game window shows the game

  session.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
  SaveSetup(session.setup);
  int finishes = 0;
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    // The engine's own step is copied before it is replaced, and the wrapper holds that copy by
    // value. Calling through `p.engine.FinishGame` instead would make the wrapper call itself
    // without end.
    const PlayEngine::Step finish = p.engine.FinishGame;
    p.engine.FinishGame = [&finishes, finish](Session& s) {
      ++finishes;
      finish(s);
    };
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    PlayWith(p, BothComputers);
  });
  // Still the 1 from the first launch, as the counter is not reset in between.
  EXPECT_EQ(gameWindows, 1);  // no window: played straight through
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(session.game.GameOver, "Y");
  // Overtime may take the game past the fourth quarter, so only a lower bound is checked.
  EXPECT_GE(session.game.Quarter, 4);
}

TEST_F(GameStart, ScenarioGameAsksForTheSituation) {
  Launch("SCENARIOGAME", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    test::OnNextModal([&](QWidget& w) {
      auto* setup = qobject_cast<GAMESETUP*>(&w);
      ASSERT_NE(setup, nullptr);
      // Queued from inside the preferences handler, just before the Ok that opens the scenario
      // window.
      test::OnNextModal([&](QWidget& w2) {
        auto* scenario = qobject_cast<SCENARIOFORM*>(&w2);
        ASSERT_NE(scenario, nullptr);
        auto* possession = scenario->findChild<QComboBox*>("POSSLIST");
        EXPECT_EQ(possession->count(), 5);
        EXPECT_EQ(possession->itemText(4), "Random");
        scenario->findChild<QLineEdit*>("QUARTERText")->setText("3");
        scenario->findChild<QLineEdit*>("MINUTESText")->setText("4");
        scenario->findChild<QLineEdit*>("SECONDSText")->setText("10");
        scenario->findChild<QLineEdit*>("VISITORSCORE")->setText("14");
        // The list counts from 0 and the sides from 1, so index 1 gives the ball to side 2, the
        // home team.
        possession->setCurrentIndex(1);
        EXPECT_FALSE(test::SaveScreenshot(*scenario, "SCENARIOFORM").empty());
        scenario->Ok();
      });
      setup->Ok();
    });
    p.Play();
  });
  const Game& g = session.game;
  EXPECT_EQ(g.Quarter, 3);
  // The clock is kept in seconds: 4 minutes and 10 seconds are 4 * 60 + 10 = 250.
  EXPECT_EQ(g.QuarterClock, 250);
  EXPECT_EQ(g.Score[1], 14);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.PlayPhase, "OFFENSE");
}

// The situation typed key by key with slips: every box keeps to digits, so what it shows is what
// the game starts from.
TEST_F(GameStart, ScenarioBoxesTakeOnlyDigits) {
  // One box by its object name, the keys sent to it, and the text it must hold afterwards.
  struct Entry {
    const char* box;
    const char* typed;
    const char* shown;
  };
  // A refused key is dropped and typing goes on, so "1.0" leaves "10" and "-7" leaves "7". The
  // results are the situation checked at the end, so a slip that got through would show up there
  // too.
  const Entry entries[] = {{"QUARTERText", "x3", "3"},    {"MINUTESText", "4m", "4"},
                           {"SECONDSText", "1.0", "10"},  {"VISITORSCORE", "1a4", "14"},
                           {"HOMESCORE", "-7", "7"},      {"YARDSTOGOALText", "8o", "8"}};
  Launch("SCENARIOGAME", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    test::OnNextModal([&](QWidget& w) {
      auto* setup = qobject_cast<GAMESETUP*>(&w);
      ASSERT_NE(setup, nullptr);
      test::OnNextModal([&](QWidget& w2) {
        auto* scenario = qobject_cast<SCENARIOFORM*>(&w2);
        ASSERT_NE(scenario, nullptr);
        for (const Entry& e : entries) {
          auto* box = scenario->findChild<QLineEdit*>(e.box);
          box->clear();
          // Key events pass through the box's input checks, whereas setText would put the text in
          // directly and prove nothing about them. The box is cleared first so that its initial
          // value does not end up in the result.
          QTest::keyClicks(box, e.typed);
          EXPECT_EQ(box->text().toStdString(), e.shown) << e.box;
        }
        EXPECT_FALSE(test::SaveScreenshot(*scenario, "SCENARIOFORM_typed").empty());
        QTest::mouseClick(scenario->findChild<QPushButton*>("OkCommand"), Qt::LeftButton);
        // If the click left the window open, Ok is called directly so that the nested dialogs can
        // still unwind.
        if (scenario->isVisible()) scenario->Ok();
      });
      setup->Ok();
    });
    p.Play();
  });
  // GoogleTest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(Shown().empty()) << Shown().front();
  const Game& g = session.game;
  EXPECT_EQ(g.Quarter, 3);
  EXPECT_EQ(g.QuarterClock, 250);
  EXPECT_EQ(g.Score[1], 14);
  EXPECT_EQ(g.Score[2], 7);
  EXPECT_EQ(g.YardsToGoal, 8);
  // With the goal 8 yards away there is no room for a ten-yard first down, so the distance to go
  // is 8 as well.
  EXPECT_EQ(g.YardsToGo, 8);
}

// The temperature typed with a slip: the box takes digits within -30..100 only.
TEST_F(GameStart, TheTemperatureBoxTakesOnlyWhatTheGameReads) {
  struct Typed {
    const char* keys;
    const char* shown;
    int temperature;
  };
  // Each key is judged by the text it would produce: "10" is accepted but "101" exceeds 100, so
  // the last 1 is dropped; "-3" is accepted but "-31" is below -30. "x" leaves the box empty, and
  // its 0 is only a filler.
  const Typed cases[] = {{"2a5", "25", 25}, {"101", "10", 10}, {"-31", "-3", -3}, {"x", "", 0}};
  for (const Typed& c : cases) {
    // Declared outside the handler because it is compared after the trigger returns, when the
    // window has closed.
    QString shown;
    test::OnNextModal([&](QWidget& w) {
      auto* box = w.findChild<QLineEdit*>("TempText");
      box->clear();
      QTest::keyClicks(box, c.keys);
      shown = box->text();
      if (std::string(c.keys) == "2a5") {
        EXPECT_FALSE(test::SaveScreenshot(w, "GAMESETUP_typed_temperature").empty());
      }
      static_cast<GAMESETUP&>(w).Ok();
    });
    Item("GAMEPREFERENCES")->trigger();
    EXPECT_EQ(shown.toStdString(), c.shown) << c.keys;
    // An empty box has no number to compare, so only the displayed text is checked for that case.
    if (std::string(c.keys) != "x") {
      EXPECT_EQ(session.game.GameTemperature, c.temperature) << c.keys;
    }
  }
}

// The scenario's possession stands whoever would have won a toss: a scenario game has none. The
// visitor with the ball in the third quarter, over seeds that give either side the toss.
TEST_F(GameStart, ScenarioPossessionStandsWithoutAToss) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    bool tossShown = false;
    QTimer tossWatch;
    // Polls every 5 ms against the fixture's 10 ms, to notice a coin-toss window before the
    // fixture's timer answers it. The flag is declared before the timer that writes to it and so
    // outlives it.
    tossWatch.setInterval(5);
    QObject::connect(&tossWatch, &QTimer::timeout, [&tossShown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->objectName() == "COINTOSS") tossShown = true;
    });
    tossWatch.start();
    GAMEFORM* form = nullptr;
    Launch("SCENARIOGAME", [&](FbGameTeams& p) {
      // Replaces the fixed seed 7 that Launch has just set, so each pass of the loop plays its own
      // seed.
      p.gameSeed = [seed] { return seed; };
      // This test needs the real game window, so the counting hook is replaced and gameWindows
      // stays 0. If the hook is never called, `form` stays null and the ASSERT below catches it.
      p.openGameWindow = [&] {
        form = OpenGameWindow(session, &main);
        GameWindowHooks* hooks = GameWindowHooksOf(*form);
        // The recording player and the instant waiter go in before Activate, so that activation
        // already runs without real sound or delays.
        hooks->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
        hooks->SetWaiter(std::make_unique<InstantWaiter>());
        form->resize(1280, 900);
        form->Activate();
      };
      Teams(p, 1)->setCurrentRow(0);
      Teams(p, 2)->setCurrentRow(1);
      test::OnNextModal([&](QWidget& w) {
        test::OnNextModal([&](QWidget& scenario) {
          scenario.findChild<QComboBox*>("POSSLIST")->setCurrentIndex(0);  // the visitor with the ball
          scenario.findChild<QLineEdit*>("QUARTERText")->setText("3");
          scenario.findChild<QLineEdit*>("MINUTESText")->setText("5");
          scenario.findChild<QLineEdit*>("SECONDSText")->setText("0");
          scenario.findChild<QLineEdit*>("YARDSTOGOALText")->setText("30");
          Click(scenario.findChild<QPushButton*>("OkCommand"));
        });
        Click(w.findChild<QPushButton*>("Command2"));
      });
      Click(p.findChild<QPushButton*>("PlayCommand"));
    });
    const Game& g = session.game;
    EXPECT_FALSE(tossShown);
    EXPECT_EQ(g.Quarter, 3);
    // 5 minutes and 0 seconds are 5 * 60 = 300 seconds.
    EXPECT_EQ(g.QuarterClock, 300);
    EXPECT_EQ(g.YardsToGoal, 30);
    EXPECT_EQ(g.OffenseSide, 1);
    EXPECT_EQ(g.DefenseSide, 2);
    EXPECT_EQ(g.PlayPhase, "OFFENSE");
    ASSERT_NE(form, nullptr);
    if (seed == 1) {
      EXPECT_TRUE(form->offenseFrame()->isVisible());
      EXPECT_FALSE(test::SaveScreenshot(*form, "game_form_scenario_start").empty());
    }
    // Takes this seed's window off the screen before the next pass opens another.
    form->hide();
  }
}

TEST_F(GameStart, ScenarioClosedWithABadQuarterKeepsTheKickoff) {
  Launch("SCENARIOGAME", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    test::OnNextModal([&](QWidget& w) {
      test::OnNextModal([&](QWidget& w2) {
        w2.findChild<QLineEdit*>("QUARTERText")->setText("0");
        w2.findChild<QLineEdit*>("MINUTESText")->setText("5");
        // Closed by the window itself rather than by Ok. The bad quarter brings a message but does
        // not keep the window open, and none of the typed situation is applied: the quarter stays
        // 1 and the kickoff stands.
        w2.close();
        EXPECT_FALSE(w2.isVisible());
      });
      static_cast<GAMESETUP&>(w).Ok();
    });
    p.Play();
  });
  EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid Quarter!"});
  EXPECT_EQ(session.game.Quarter, 1);
  EXPECT_EQ(session.game.PlayPhase, "KICKOFF");
}

// What the preferences say before and during a game: the coach frames name only teams that play,
// the weather lists show the weather the game is played in.
TEST_F(GameStart, PreferencesNameOnlyTheGamesTeamsAndShowItsWeather) {
  // An earlier game left its visitor in slot 1 and nobody in slot 2.
  session.slots.SlotTeams[1].City = FixedText("Portland", 15);
  session.slots.SlotTeams[1].SeasonYear = 2007;
  // An empty record stands for the slot without a team.
  session.slots.SlotTeams[2] = TeamRecord{};
  QString visitor, home, temperature, wind;
  // Opens the preferences once and copies what they show into the four strings above, which each
  // call overwrites. The trigger returns after the window has closed, so the strings can be
  // checked right after the call.
  const auto read = [&](const char* screenshot) {
    test::OnNextModal([&, screenshot](QWidget& w) {
      visitor = w.findChild<QGroupBox*>("Frame1")->title();
      home = w.findChild<QGroupBox*>("Frame2")->title();
      temperature = w.findChild<QLineEdit*>("TempText")->text();
      wind = w.findChild<QComboBox*>("WindList")->currentText();
      // The display orders' lists show their whole entries.
      for (const char* name : {"TopToBottomOrderList", "LeftToRightOrderList"}) {
        const auto* list = w.findChild<QComboBox*>(name);
        QStyleOptionComboBox option;
        // The style needs the widget's real size, state and font to work out how much of the combo
        // box is left for text beside its arrow.
        option.initFrom(list);
        option.currentText = list->currentText();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        // One pixel of tolerance: a field 99 pixels wide still passes for a text of 100.
        EXPECT_GE(field.width() + 1, list->fontMetrics().horizontalAdvance(list->currentText()))
            << name << " \"" << list->currentText().toStdString() << "\"";
      }
      EXPECT_FALSE(test::SaveScreenshot(w, screenshot).empty());
      QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
      if (w.isVisible()) static_cast<GAMESETUP&>(w).Ok();  // Cancel is refused before a game
    });
    Item("GAMEPREFERENCES")->trigger();
  };
  // Slot 1 holds a team, yet with no game in progress both frames must show their general titles.
  read("GAMESETUP_no_game");
  EXPECT_EQ(visitor, "Visiting Coach");
  EXPECT_EQ(home, "Home Coach");

  Game& g = session.game;
  session.slots.SlotTeams[2].City = FixedText("Sacramento", 15);
  session.slots.SlotTeams[2].SeasonYear = 2007;
  g.GameInProgress = "Y";
  g.GameUnderway = "Y";
  // Marks the weather as already settled, so the window has the values set here to show rather
  // than a choice still to be made.
  g.WeatherChosen = 1;
  g.GameTemperature = 22;
  g.GameWind = "5-15";
  g.GamePrecipitation = "None";
  read("GAMESETUP_game_weather");
  EXPECT_EQ(visitor, "2007 Portland");
  EXPECT_EQ(home, "2007 Sacramento");
  EXPECT_EQ(temperature, "22");
  EXPECT_EQ(wind, "5-15");
}

TEST_F(GameStart, PreferencesFromTheSetupMenu) {
  const fs::path settings = session.setup.ProgramFolder / kSetupFileName;
  bool opened = false;
  test::OnNextModal([&](QWidget& w) {
    auto* setup = qobject_cast<GAMESETUP*>(&w);
    ASSERT_NE(setup, nullptr);
    opened = true;
    EXPECT_FALSE(setup->findChild<QWidget*>("Frame1")->isEnabled());  // no game: no coaches
    EXPECT_EQ(setup->findChild<QComboBox*>("OffenseList")->count(), 176);
    EXPECT_FALSE(test::SaveScreenshot(*setup, "GAMESETUP").empty());
    // The handler goes on using the window after this call, which is possible only because the
    // close is refused; Ok is what finally ends it.
    setup->close();  // refused before a game is under way
    EXPECT_TRUE(setup->isVisible());
    setup->findChild<QComboBox*>("ReportStyleList")->setCurrentIndex(1);  // stored at once
    setup->findChild<QCheckBox*>("WhistleCheck")->setChecked(true);        // stored by Ok
    setup->Ok();
  });
  Item("GAMEPREFERENCES")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(session.setup.ProgramSetup.ReportStyle, 1);
  EXPECT_EQ(session.setup.ProgramSetup.WhistleSound, 1);

  // Cancel during a game leaves the settings file as it was; the list's change stays in memory.
  session.game.GameInProgress = "Y";
  // With the game under way Cancel really cancels; before that it would act as Ok and store the
  // changes.
  session.game.GameUnderway = "Y";
  // Read before the window opens, so that any write made while it is up, by the list or by Cancel,
  // shows as a difference.
  const std::string before = FileBytes(settings);
  test::OnNextModal([&](QWidget& w) {
    w.findChild<QComboBox*>("ReportStyleList")->setCurrentIndex(2);
    w.findChild<QCheckBox*>("WhistleCheck")->setChecked(false);
    w.findChild<QPushButton*>("Command1")->click();
  });
  Item("GAMEPREFERENCES")->trigger();
  EXPECT_EQ(FileBytes(settings), before);
  EXPECT_EQ(session.setup.ProgramSetup.ReportStyle, 2);
  // Unticking the box had no effect because Cancel skips the step that stores it, while the list's
  // change reached memory without Ok.
  EXPECT_EQ(session.setup.ProgramSetup.WhistleSound, 1);
}

TEST_F(GameStart, CancelBeforeTheKickoffActsAsOk) {
  session.setup.ProgramSetup.ComputerGameSpeed = FixedText("REGULAR", 10);
  SaveSetup(session.setup);
  Launch("EXHIBITION", [&](FbGameTeams& p) {
    Teams(p, 1)->setCurrentRow(0);
    Teams(p, 2)->setCurrentRow(1);
    test::OnNextModal([&](QWidget& w) {
      // This box is stored only by Ok, so finding it stored afterwards shows that Cancel took Ok's
      // path.
      w.findChild<QCheckBox*>("WhistleCheck")->setChecked(true);
      w.findChild<QComboBox*>("ZOOMCombo")->setCurrentIndex(3);
      w.findChild<QPushButton*>("Command1")->click();
    });
    p.Play();
  });
  EXPECT_EQ(session.setup.ProgramSetup.WhistleSound, 1);
  const Game& g = session.game;
  // The entry at index 3 of the zoom list, kept as text.
  EXPECT_EQ(g.ZoomThreshold, "1800");
  EXPECT_EQ(g.GameUnderway, "Y");  // the zoom starts the game: no toss, no start-of-game set-up
  EXPECT_EQ(g.SideController[1], "C");
  // The side now reads "C", while the saved copy still holds "H", so the setting from before the
  // zoom is not lost.
  EXPECT_EQ(g.SavedSideControl[1], "H");
}

}  // namespace
}  // namespace huddle
