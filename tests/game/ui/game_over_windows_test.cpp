// The windows around a saved and a finished game, opened as a user opens them: the resume
// choices from the main menu (and a game resumed through them), the game-over window from the
// game end with its reports and mail, and the film list and film window from the Reports menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "boxscore/box_file.h"
#include "common/fixed_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "engine/film_file.h"
#include "engine/game_end.h"
#include "game/game_activation.h"
#include "game/game_checkpoint.h"
#include "game/game_over.h"
#include "game/game_resume.h"
#include "game/game_setup.h"
#include "game/play_call.h"
#include "game/ui/fb_film.h"
#include "game/ui/game_done_form.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/resume_choices.h"
#include "league/small_files.h"
#include "model/team_record.h"
#include "support/demo_league_copy.h"
#include "support/mail_stand_in.h"
#include "support/screenshot.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Drives the resume, game-over and film windows against a copy of the demo league, with a seeded
// game already set up in the shared session. The dialogs are modal, so a test first registers a
// handler with OnNextModal and then triggers the menu action or game end that opens the dialog;
// the handler clicks through it and must close it before the trigger can return. Questions are
// answered from the queue in the quiet messages, which also record what was shown. Tests that need
// a running game under a main window build the window first and start the game again after it.
class GameOverWindows : public test::DemoLeagueCopy {
 protected:
  GameOverWindows() {
    s.messages = &messages;
    s.setup.ProgramSetup.ReportStyle = 9;  // reports go to the scratch file only
    StartGame();
  }

  // A game of the demo league's first two teams, the visitor human and the home side the computer,
  // as the preferences' Ok leaves it (again once the main window is up: its start ends any game).
  void StartGame(uint64_t seed = 7) {
    // Sides are numbered from 1, visitor then home, so entry 0 is only a filler. The teams must be
    // in place before the game is prepared from them.
    s.game.GameTeams = {0, teams[0], teams[1]};
    PrepareWindowGame(s, seed);
    s.game.GameInProgress = "Y";
    // The toss happens only when the choices are accepted. Only the home side is given to the
    // computer, which leaves the visitor as the human side.
    if (ApplyGameChoices(s, GameChoices{.HomeComputer = true})) TossAndShow(s);
  }

  // The game window of the game in the session, quiet and instant.
  GAMEFORM* GameWindow(MainWindow& main) {
    GAMEFORM* form = OpenGameWindow(s, &main);
    GameWindowHooks* hooks = GameWindowHooksOf(*form);
    // Both replacements go in before any play is run, so the downs neither play sounds nor wait in
    // real time.
    hooks->SetSoundPlayer(std::make_unique<RecordingSoundPlayer>());
    hooks->SetWaiter(std::make_unique<InstantWaiter>());
    return form;
  }

  std::string Checkpoint() const { return CheckpointFileName(s.slots); }

  QuietMessages messages;
};

// What a resumed game must give back.
struct GameState {
  // Indexed by side like the session's own arrays; entry 0 is set to 0 in StateOf, so it cannot
  // make two states differ.
  std::array<int32_t, 3> score;
  int32_t quarter, clock, down, toGo, toGoal, offense;
  std::array<int32_t, 3> timeouts;
  int32_t rushYards1, passYards1, rushYards2, passYards2;
  // The defaulted comparison covers every field, so one differing yard total is enough to fail the
  // resume test.
  bool operator==(const GameState&) const = default;
};
GameState StateOf(const Session& s) {
  const Game& g = s.game;
  // Values are matched to fields by position. A field added at the end of GameState without a
  // value here would be zero in both states, and the comparison would pass without checking it.
  return {{0, g.Score[1], g.Score[2]},
          g.Quarter,
          g.QuarterClock,
          g.Down,
          g.YardsToGo,
          g.YardsToGoal,
          g.OffenseSide,
          {0, g.TimeoutsLeft[1], g.TimeoutsLeft[2]},
          g.TeamRushYards[1],
          g.TeamPassYards[1],
          g.TeamRushYards[2],
          g.TeamPassYards[2]};
}

TEST_F(GameOverWindows, AGameClosedAfterSomeDownsResumesWhereItStood) {
  MainWindow main(s);
  // Seed 13: the downs below ask the human side nothing the test does not answer.
  StartGame(13);
  GAMEFORM* form = GameWindow(main);
  form->Activate();
  // Some downs: the human side's calls made by the call box's computer button, its special-teams
  // boxes answered with their first option.
  // A checkpoint holds the game as a play closed; the between-play step that follows (the try's
  // spot, the kickoff's) runs again when the resumed game goes on, so the downs stop at a scrimmage
  // call, where the two agree.
  const auto atScrimmageCall = [&] { return s.game.PlayPhase == "OFFENSE" || s.game.PlayPhase == "DEFENSE"; };
  // Held in an optional so that the guard can be ended by reset before the resume dialog, a modal
  // the test does expect, is opened.
  std::optional<test::NoQuestionExpected> unanswered;
  unanswered.emplace("the downs before the game is closed");
  // Both conditions must hold to stop: with 8 plays on film but an extra point pending, the loop
  // goes on to the next scrimmage call. The limit of 60 calls keeps a stuck game from looping
  // forever, and the assertions after the loop then report it.
  for (int call = 0; call < 60 && (s.game.FilmPlayCount < 8 || !atScrimmageCall()); ++call) {
    const ShortText& phase = s.game.PlayPhase;
    if (phase == "OFFENSE" || phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") {
      ComputerCall(s);
    } else {
      // Set again before each call, so the answer does not depend on what the previous play left
      // in CallOption.
      s.game.CallOption = 1;
      ProcessPlayCall(s);
    }
  }
  unanswered.reset();
  ASSERT_FALSE(HasFailure()) << "seed 13 must ask the human side nothing during the downs";
  ASSERT_GE(s.game.FilmPlayCount, 8);
  ASSERT_TRUE(atScrimmageCall());
  ASSERT_TRUE(fs::exists(s.setup.LeagueFolder / Checkpoint())) << "every play saves the game";
  EXPECT_TRUE(fs::exists(s.setup.LeagueFolder / kPreviousPlayCheckpoint));
  // Taken before the resume, which writes into this same session; comparing afterwards without a
  // copy would compare the game with itself.
  const GameState before = StateOf(s);
  const std::string name = Checkpoint();
  // Hidden so that the visibility check at the end can pass only if the resume shows the window
  // again.
  form->hide();

  bool chosen = false;
  // A failed ASSERT inside the handler returns from the handler only, not from the test. That is
  // why chosen is set as its last step and asserted after the trigger.
  test::OnNextModal([&](QWidget& w) {
    auto* choices = qobject_cast<RESUMECHOICES*>(&w);
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->windowTitle(), "Available Games");
    auto* list = choices->findChild<QListWidget*>("File1");
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(test::SaveScreenshot(*choices, "resume_choices").empty());
    choices->Choose(found[0]);
    chosen = true;
  });
  main.findChild<QAction*>("RESUME")->trigger();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(s.game.BoxFilePath, name);
  EXPECT_TRUE(form->isVisible()) << "the resumed game opens in the game window";
  EXPECT_EQ(StateOf(s), before);
}

TEST_F(GameOverWindows, ResumeChoicesDeleteOneOrAllAndCancelChoosesNothing) {
  MainWindow main(s);
  // Three saved games and one film: the list must show 3 entries, and the film must outlast Clear
  // All.
  for (const char* name :
       {"ABC @ XYZ.HAL", "Resume Previous Play.HAL", "Resume Quarter 2 3 Min.HAL", "game.flm"})
    std::ofstream(s.setup.LeagueFolder / name) << "x";
  RESUMECHOICES choices(s, &main);
  choices.show();
  auto* list = choices.findChild<QListWidget*>("File1");
  ASSERT_EQ(list->count(), 3);

  // Answers are used in order. The first deletion is refused, so the same file is still item 0
  // when the second call asks again and is told yes.
  messages.answers = {false, true};
  choices.DeleteOne(list->item(0));
  EXPECT_EQ(list->count(), 3) << "No keeps the file";
  choices.DeleteOne(list->item(0));
  EXPECT_EQ(list->count(), 2);
  EXPECT_FALSE(fs::exists(s.setup.LeagueFolder / "ABC @ XYZ.HAL"));
  EXPECT_EQ(messages.shown.back().text, "Delete ABC @ XYZ.HAL");
  EXPECT_EQ(messages.shown.back().icon, MessageIcon::Critical);

  messages.answers = {true};
  choices.findChild<QPushButton*>("ClearCommand")->click();
  EXPECT_EQ(messages.shown.back().text, "Clear All Saved Games?");
  EXPECT_EQ(list->count(), 0) << "the copies go too";
  EXPECT_TRUE(fs::exists(s.setup.LeagueFolder / "game.flm"));

  // A non-empty value to start from, so the empty path after Cancel shows that it was cleared
  // rather than not set.
  s.game.BoxFilePath = "kept";
  test::OnNextModal([](QWidget& w) { w.findChild<QPushButton*>("CancelCommand")->click(); });
  EXPECT_FALSE(ChooseAndResumeGame(s, &main));
  EXPECT_EQ(s.game.BoxFilePath, "");
}

// A checkpoint that cannot be resumed, chosen from the main menu: the reason is shown in a message
// box and no game window opens; nothing is thrown out of the menu.
TEST_F(GameOverWindows, AResumeThatFailsIsShownAndOpensNoGameWindow) {
  MainWindow main(s);
  StartGame();
  const std::string name = "AAA @ BBB.HAL";
  const fs::path file = s.setup.LeagueFolder / name;
  // Writes a real checkpoint of the running game under a made-up name, which the handler below can
  // find by exact match.
  WriteBoxFile(s, file, BoxWriteOptions{.Today = "12-14-2026"});
  // Only registers the handler; the dialog opens at the trigger. Each handler serves one modal, so
  // this is called again before the second attempt.
  const auto choose = [&] {
    test::OnNextModal([&](QWidget& w) {
      auto* choices = qobject_cast<RESUMECHOICES*>(&w);
      ASSERT_NE(choices, nullptr);
      const auto found = choices->findChild<QListWidget*>("File1")->findItems(QString::fromStdString(name),
                                                                               Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      choices->Choose(found[0]);
    });
  };
  const auto gameWindowShown = [&] {
    // The game window may not have been created at all, so a null result counts as not shown.
    auto* form = main.findChild<GAMEFORM*>();
    return form != nullptr && form->isVisible();
  };

  // The visitor's club byte spoiled: refused as corrupt.
  {
    // Opening for both reading and writing keeps the existing contents. Only the byte at offset
    // 105, counted from 0, is overwritten, and the file keeps its length.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(105);
    f.put('\0');
  }
  messages.shown.clear();
  choose();
  EXPECT_NO_THROW(main.findChild<QAction*>("RESUME")->trigger());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The game file " + name + " is corrupt!"});
  EXPECT_FALSE(gameWindowShown());

  // A sound checkpoint, but the league's team file cannot be read.
  WriteBoxFile(s, file, BoxWriteOptions{.Today = "12-14-2026"});
  // A directory under the team file's name makes the path exist but not be readable as a file, so
  // the resume gets past the checkpoint and fails later than in the first case.
  fs::remove(s.setup.LeagueFolder / kTeamsFileName);
  fs::create_directory(s.setup.LeagueFolder / kTeamsFileName);
  messages.shown.clear();
  choose();
  EXPECT_NO_THROW(main.findChild<QAction*>("RESUME")->trigger());
  ASSERT_EQ(messages.shown.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the message is the reason and is left open.
  EXPECT_EQ(messages.shown[0].text.rfind("The game file " + name + " could not be resumed: ", 0), 0u)
      << messages.shown[0].text;
  EXPECT_FALSE(gameWindowShown());
  // StartGame had set this to Y, so a failed resume must also end the game it was replacing and
  // not leave the session half resumed.
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(s.game.ResumingGame, "N");
}

// The game over window as the game end shows it, for a league game between a human and the
// computer, with the box file written and a league book with a statistician.
class FinishedWindowGame : public GameOverWindows {
 protected:
  FinishedWindowGame() {
    // The base constructor has already started a game, so the league type is set over it here.
    // StatisticianMember holds an index into the member arrays, so it must name the same entry, 2,
    // that is filled in above it.
    s.game.GameType = "L";
    AddressBookRecord& book = s.league.AddressBook[1];
    book.MemberInUse[2] = 1;
    book.MemberNames[2] = "Stat Man";
    book.MemberEmails[2] = "stat@example.org";
    book.MemberAutoReport[2] = 1;
    book.StatisticianMember = 2;
    SaveAddressBook(s.setup, s.league);
  }

  // Ends the game in the game window; `act` runs on the game-over window.
  void FinishInWindow(const std::function<void(GAMEDONEFORM&)>& act) {
    MainWindow main(s);
    StartGame();
    // StartGame prepares the game anew, so the type is set once more after it and before the game
    // ends.
    s.game.GameType = "L";
    GAMEFORM* form = GameWindow(main);
    form->Activate();
    bool shown = false;
    test::OnNextModal([&](QWidget& w) {
      auto* done = qobject_cast<GAMEDONEFORM*>(&w);
      ASSERT_NE(done, nullptr);
      shown = true;
      act(*done);
      // Closes the window if act left it open; otherwise the modal would keep FinishGame from
      // returning.
      if (done->isVisible()) done->Exit();
    });
    // The final score is written straight into the session, so no plays are needed; the labels on
    // the game-over window are checked against 17 and 20.
    s.game.Score[1] = 17;
    s.game.Score[2] = 20;
    FinishGame(s);
    EXPECT_TRUE(shown);
    form->hide();
  }
};

TEST_F(FinishedWindowGame, GameOverFromTheGameEndMailsEachOnceAndExits) {
  const test::StandInMailProgram mailer(0);
  // Declared outside the handler because the archive is checked again after the window has closed.
  std::string title;
  fs::path archive;
  FinishInWindow([&](GAMEDONEFORM& done) {
    title = GameOverTitle(s.game, s.slots);
    EXPECT_EQ(done.windowTitle(), "Game Over");
    // With no close button in the title bar, the user has to leave through the window's own
    // controls.
    EXPECT_FALSE(done.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(done.boxStyle(), "SIDEBYSIDE");
    EXPECT_TRUE(done.findChild<QRadioButton*>("SideBySideOption")->isChecked());
    EXPECT_EQ(done.findChild<QLabel*>("Label3")->text(), "17");
    EXPECT_EQ(done.findChild<QLabel*>("Label4")->text(), "20");
    EXPECT_EQ(done.findChild<QLabel*>("Label2")->text().toStdString(),
              std::string(Trim(s.slots.SlotTeams[2].City)));
    EXPECT_FALSE(test::SaveScreenshot(done, "game_done_form").empty());

    done.findChild<QRadioButton*>("ExpandedOption")->click();
    EXPECT_EQ(done.boxStyle(), "EXPANDED2");
    done.findChild<QPushButton*>("PbpCommand")->click();
    EXPECT_EQ(s.reports.ReportKind, "FINEPRINT");
    done.findChild<QPushButton*>("BoxscoreCommand")->click();
    EXPECT_EQ(s.reports.ReportKind, "BOXSCORE");

    auto* data = done.findChild<QPushButton*>("SendDataCommand");
    ASSERT_TRUE(data->isEnabled());
    data->click();
    EXPECT_FALSE(data->isEnabled()) << "once per game";
    archive = s.setup.LeagueFolder / (title + ".zip");
    // Read straight after the click, since these are the arguments of the data mail; the box score
    // mail below needs a fresh read.
    const std::vector<std::string> arguments = mailer.Arguments();
    auto has = [&arguments](const std::string& a) {
      return std::find(arguments.begin(), arguments.end(), a) != arguments.end();
    };
    EXPECT_TRUE(has(title + " .xbx game file"));
    EXPECT_TRUE(has(archive.string()));
    EXPECT_TRUE(has("stat@example.org"));

    auto* box = done.findChild<QPushButton*>("SendBoxCommand");
    box->click();
    EXPECT_FALSE(box->isEnabled());
    const std::vector<std::string> boxArguments = mailer.Arguments();
    EXPECT_NE(std::find(boxArguments.begin(), boxArguments.end(), title), boxArguments.end())
        << "the box score's subject is the game title";
    EXPECT_NE(std::find(boxArguments.begin(), boxArguments.end(), "stat@example.org"), boxArguments.end());
  });
  EXPECT_TRUE(fs::exists(archive));
  EXPECT_EQ(s.game.GameInProgress, "N");
  EXPECT_EQ(s.GameJustFinished, "Y");
  EXPECT_EQ(s.game.BoxScoreMailed, 1);
  EXPECT_EQ(s.game.StatisticianDataSent, 1);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

TEST_F(FinishedWindowGame, AMissingMailProgramIsAFailure) {
  // With 0, as in the test before, no message appears; with 3 the mail counts as failed and
  // exactly one message is expected.
  const test::StandInMailProgram mailer(3);
  FinishInWindow([&](GAMEDONEFORM& done) {
    done.findChild<QPushButton*>("SendBoxCommand")->click();
    // The button is used up by the attempt, not by its success, so a failed mail cannot be sent
    // again from this window.
    EXPECT_FALSE(done.findChild<QPushButton*>("SendBoxCommand")->isEnabled());
  });
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kBoxMailFailedMessage});
}

TEST_F(FinishedWindowGame, ExhibitionsOfferNoMailAndPlayoffWinnersAreAnnounced) {
  // Set before the form is built, so that its mail controls come up disabled.
  s.game.GameType = "E";
  s.game.PlayoffGame = "Y";
  s.game.PlayoffGameNumber = 15;
  GAMEDONEFORM done(s);
  done.show();
  EXPECT_FALSE(done.findChild<QWidget*>("EmailFrame")->isEnabled());
  EXPECT_FALSE(done.findChild<QPushButton*>("SendBoxCommand")->isEnabled());
  s.game.Score[2] = 3;
  const std::string coach(Trim(s.slots.SlotTeams[1].CoachName));
  // The announcement belongs to leaving the window: the list compared next must hold that one
  // message and nothing from the opening.
  done.reject();  // Escape
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Congratulations to " + coach + " on your Huddle Championship!"});
  EXPECT_FALSE(done.isVisible());
}

// A film of `plays` plays in the league folder.
void WriteFilm(const fs::path& folder, const std::string& name, int32_t plays) {
  auto g = std::make_unique<Game>();
  g->FilmPlayCount = plays;
  // Plays are numbered from 1 in the film array, so entry 0 stays unused and plays must be below
  // the array's size.
  for (int32_t n = 1; n <= plays; ++n) {
    FilmPlay& p = g->GameFilm[static_cast<size_t>(n)];
    p.VisitorName = "Alpha";
    p.HomeName = "Beta";
    // Integer division gives 40 plays to a quarter, the first getting 39. Play 39 is in quarter 1
    // with 900 - 39 * 20 = 120 seconds left, play 40 opens quarter 2 at 900, and play 150 is in
    // quarter 4 at 300. A film of 160 plays or more would run into a fifth quarter.
    p.Quarter = static_cast<uint8_t>(1 + n / 40);
    p.SecondsLeft = static_cast<int16_t>(900 - (n % 40) * 20);
    p.VisitorScore = static_cast<uint8_t>(n / 10);
    p.HomeScore = static_cast<uint8_t>(n / 15);
    p.Down = static_cast<uint8_t>(1 + n % 4);
    p.YardsToGo = 10;
    p.YardsToGoal = static_cast<uint8_t>(20 + n % 60);
    p.LineCount = 3;
    p.Lines[0] = "Smith runs left";
    p.Lines[1] = "tackled by Jones";
    p.Lines[2] = "gain of " + std::to_string(n % 9);
  }
  WriteFilmFile(folder, name, *g);
}

TEST_F(GameOverWindows, FilmsFromTheReportsMenu) {
  WriteFilm(s.setup.LeagueFolder, "1 Alpha @ Beta.flm", 150);
  s.game.PbpSpeed = 7;
  MainWindow main(s);
  bool viewed = false;
  test::OnNextModal([&](QWidget& w) {
    auto* list = qobject_cast<FbGameFilmList*>(&w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Available Game Films");
    EXPECT_EQ(list->findChild<QLabel*>("Label2")->text().toStdString(),
              "Games in " + s.setup.LeagueFolder.string());
    auto* files = list->findChild<QListWidget*>("File1");
    ASSERT_EQ(files->count(), 1);
    EXPECT_FALSE(test::SaveScreenshot(*list, "fb_game_film_list").empty());
    FBFILM* film = list->filmWindow();
    auto waiter = std::make_unique<InstantWaiter>();
    // The pointer is moved into the film window on the next line; this reference still reaches the
    // same object, so the pauses can be read later.
    InstantWaiter& waited = *waiter;
    film->SetWaiter(std::move(waiter));
    // Registered from inside the list's handler, because the film window opens as a second modal
    // while the list is still up.
    test::OnNextModal([&](QWidget& f) {
      ASSERT_EQ(&f, film);
      auto* play = film->findChild<QLabel*>("PlayLabel");
      auto* scroll = film->findChild<QScrollBar*>("HScroll");
      EXPECT_EQ(play->text(), "1 of 150");
      // Scroll value 0 lies one step before the first play but still reads as 1 of 150. From there
      // the first Next only returns to play 1 and the second reaches play 2.
      film->findChild<QPushButton*>("PreviousPlayCommand")->click();
      EXPECT_EQ(scroll->value(), 0);
      EXPECT_EQ(play->text(), "1 of 150");
      film->findChild<QPushButton*>("PreviousPlayCommand")->click();
      EXPECT_EQ(scroll->value(), 0);
      film->findChild<QPushButton*>("NextPlayCommand")->click();
      film->findChild<QPushButton*>("NextPlayCommand")->click();
      EXPECT_EQ(play->text(), "2 of 150");
      EXPECT_EQ(film->findChild<QLabel*>("TeamLabel1")->text(), "Alpha");
      // Play 2 of WriteFilm: down 1 + 2 % 4 = 3 with 10 to go, and 20 + 2 % 60 = 22 yards to the
      // goal.
      EXPECT_EQ(film->findChild<QLabel*>("DownLabel")->text(), "3rd and 10");
      EXPECT_EQ(film->findChild<QLabel*>("BallOnLabel")->text(), "Opp 22");
      EXPECT_FALSE(test::SaveScreenshot(*film, "fb_film").empty());
      film->findChild<QCheckBox*>("PauseCheck")->setChecked(true);
      film->findChild<QPushButton*>("LastPlayCommand")->click();
      EXPECT_EQ(play->text(), "150 of 150");
      EXPECT_TRUE(film->findChild<QPlainTextEdit*>("FilmText")->toPlainText().endsWith("  Game Over"));
      // The whole record is compared, so the plays stepped through before the box was ticked must
      // have added no pause. The last play adds three, as many as it has lines.
      EXPECT_EQ(waited.pauses, (std::vector<double>{0.5, 0.5, 0.5}));
      film->findChild<QPushButton*>("NextPlayCommand")->click();
      EXPECT_EQ(play->text(), "150 of 150");
      viewed = true;
      film->findChild<QPushButton*>("Command1")->click();
    });
    // Emits the list's signal directly in place of a mouse click. The film window runs and closes
    // within this call, and only then is the list closed.
    files->itemClicked(files->item(0));
    list->findChild<QPushButton*>("Command1")->click();
  });
  main.findChild<QAction*>("GAMEFILMS")->trigger();
  EXPECT_TRUE(viewed);
  // The film was loaded into the session's own game, whose play count is now that of the file.
  EXPECT_EQ(s.game.FilmPlayCount, 150);
}

}  // namespace
}  // namespace huddle
