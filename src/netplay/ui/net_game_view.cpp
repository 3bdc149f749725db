/*
 * Carries out on the game window what the network game decides: the turn light, the cover over the
 * call boxes, labels and questions to the user. The game window is not stored but looked up
 * through Form() when needed, and steps that need it do nothing while it is absent. Its parts are
 * found by object name, so renaming a widget silently disconnects it from this code. Questions are
 * queued by AskQuestion, opened by Ask through the session's hooks, and can be closed again by
 * HideQuestion.
 */
#include "netplay/ui/net_game_view.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <filesystem>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "game/ui/call_area.h"
#include "game/ui/clock_management.h"
#include "game/ui/coin_toss.h"
#include "game/ui/fb_replay_challenge.h"
#include "game/ui/game_form.h"
#include "game/ui/referee.h"
#include "netplay/game_transfer.h"
#include "netplay/ui/net_text.h"

namespace huddle {
namespace {

// Places the light anew at each call, since the board may have changed size. On a 600 by 100 board
// the 16-pixel light goes to (578, 78), leaving 6 pixels to the right and below. repaint() draws
// at once, so the colour changes even when the caller keeps the event loop waiting.
void Paint(QLabel* shape, const char* colour) {
  // In the scoreboard's lower right corner, clear of the logos and the texts.
  if (QWidget* board = shape->parentWidget()) shape->move(board->width() - 22, board->height() - 22);
  shape->setStyleSheet(
      QString("background-color: %1; border: 1px solid black; border-radius: 8px;").arg(colour));
  shape->show();
  shape->raise();
  shape->repaint();
}

}  // namespace

// Creates the light on first use, hidden and owned by the scoreboard; later calls find the same
// label by its name.
QLabel* TurnShape(GAMEFORM& form) {
  auto* shape = form.findChild<QLabel*>("MessageShape");
  if (shape == nullptr) {
    shape = new QLabel(form.scoreboard());
    shape->setObjectName("MessageShape");
    shape->setFixedSize(16, 16);
    shape->hide();
  }
  return shape;
}

GAMEFORM* GameWindowNetView::Form() const {
  if (mainWindow_ == nullptr) return nullptr;
  // Only direct children are searched, so the game window must have the main window itself as its
  // parent.
  return mainWindow_->findChild<GAMEFORM*>("GAMEFORM", Qt::FindDirectChildrenOnly);
}

void GameWindowNetView::ShowTurn(const InternetTurn& turn) {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  Paint(TurnShape(*form), turn.Green ? "#00c000" : "#e00000");
  QFrame* cover = form->callCover();
  if (turn.CoverShown) {
    if (auto* caption = cover->findChild<QLabel*>("HideLabel"))
      caption->setText(ShownText(turn.CoverCaption));
    cover->show();
    // Raised as well as shown, because a sibling widget could otherwise lie on top of it and stay
    // within reach.
    cover->raise();
  } else {
    cover->hide();
  }
  if (auto* clock = form->findChild<QLabel*>("PlayClockLabel")) clock->setVisible(!turn.PlayClockHidden);
}

void GameWindowNetView::ShowDownLabel(const std::string& text) {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  if (auto* label = form->findChild<QLabel*>("DownLabel")) label->setText(ShownText(text));
}

void GameWindowNetView::ShowClientGame(const std::filesystem::path& fieldPicture) {
  if (mainWindow_ == nullptr) return;
  GAMEFORM* form = OpenGameWindow(session_, mainWindow_);
  session_.hooks->RedrawScoreboard();
  Paint(TurnShape(*form), "#e00000");
  std::error_code ec;
  // With an error code a missing file does not throw. A missing file, one of at most
  // kSmallestFieldPicture bytes, or one Qt cannot decode leaves the field picture as it is.
  const auto size = std::filesystem::file_size(fieldPicture, ec);
  if (ec || size <= kSmallestFieldPicture) return;
  if (auto* image = form->findChild<QLabel*>("Image1")) {
    QPixmap picture(QString::fromStdString(fieldPicture.string()));
    if (!picture.isNull()) image->setPixmap(picture);
  }
}

void GameWindowNetView::EnableCallList() {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  if (auto* list = form->findChild<QWidget*>("List1")) list->setEnabled(true);
}

void GameWindowNetView::PlayboxTaken() {
  session_.hooks->RedrawOffense();
  session_.hooks->RedrawDefense();
  session_.hooks->RedrawScoreboard();
  GAMEFORM* form = Form();
  // The rows are chosen after the redraws, so a redraw that refills a list cannot undo the choice.
  // An empty list is left alone.
  if (form == nullptr || session_.game.PlayPhase != "DEFENSE") return;
  for (const char* name : {"KeyList", "DoubleList"}) {
    if (auto* list = form->findChild<QListWidget*>(name); list != nullptr && list->count() > 0)
      list->setCurrentRow(0);
  }
}

// Runs the step on a later pass of the event loop, so the work now under way returns before a
// question opens. With the main window as context, Qt drops the step if that window is destroyed
// first. The step queued by AskQuestion captures this view, which must still exist when it runs.
void GameWindowNetView::Later(std::function<void()> step) {
  if (mainWindow_ == nullptr) {
    step();
    return;
  }
  QTimer::singleShot(0, mainWindow_.data(), std::move(step));
}

// Finds a question's dialog by object name among the game window's direct children. The game-over
// question has none here, so QuestionOpen reports false for it and HideQuestion does nothing.
QDialog* GameWindowNetView::Window(NetQuestion question) const {
  GAMEFORM* form = Form();
  if (form == nullptr) return nullptr;
  const auto find = [form](const char* name) {
    return form->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
  };
  switch (question) {
    case NetQuestion::kCoinToss:
      return find("COINTOSS");
    case NetQuestion::kSecondHalf:
      return find("SECONDHALF");
    case NetQuestion::kClock:
      return find("CLOCKMANAGEMENT");
    case NetQuestion::kPenalty:
      return find("REFEREE");
    case NetQuestion::kChallenge:
      return find("FBReplayChallenge");
    case NetQuestion::kGameOver:
      break;
  }
  return nullptr;
}

bool GameWindowNetView::QuestionOpen(NetQuestion question) const {
  const QDialog* window = Window(question);
  return window != nullptr && window->isVisible();
}

void GameWindowNetView::AskQuestion(NetQuestion question) {
  Later([this, question] { Ask(question); });
}

void GameWindowNetView::Ask(NetQuestion question) {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  Game& g = session_.game;
  // The game window's hooks: hiding the window below takes them out of the session.
  GameHooks& hooks = *session_.hooks;
  QWidget* callList = form->findChild<QWidget*>("List1");
  switch (question) {
    case NetQuestion::kCoinToss:
      hooks.ShowCoinToss(g);
      break;
    case NetQuestion::kSecondHalf:
      hooks.ShowSecondHalfChoice(g);
      break;
    case NetQuestion::kClock:
      // List1 is out of view during the hook's call and comes back when it returns. With
      // DefenseSide 2 and NetClientSide 2 the flag passed is true; with DefenseSide 1 it is false.
      if (callList != nullptr) callList->hide();
      // Green when the joining computer's side defends: it decides first.
      hooks.ShowClockManagement(g, g.DefenseSide == g.NetClientSide);
      if (callList != nullptr) callList->show();
      break;
    case NetQuestion::kPenalty:
      // The order matters: other windows give way before the penalty window opens, and the open
      // flag is cleared before the play list is restored.
      hooks.HideWindowsForPenalty();
      hooks.ShowPenaltyWindow(g);
      g.RefereeWindowOpen = 0;
      hooks.RestorePlayList();
      break;
    case NetQuestion::kChallenge:
      hooks.ShowReplayChallenge(session_);
      hooks.RedrawScoreboard();
      break;
    case NetQuestion::kGameOver:
      if (callList != nullptr) callList->hide();
      form->hide();
      hooks.ShowGameOver();
      // The form is hidden at this point, so this only makes the list visible for the form's next
      // showing.
      if (callList != nullptr) callList->show();
      break;
  }
}

void GameWindowNetView::HideQuestion(NetQuestion question, std::chrono::milliseconds delay) {
  // The dialog is looked up when the delay ends, not when it is set, so a question closed in the
  // meantime is skipped.
  const auto hide = [this, question] {
    QDialog* window = Window(question);
    if (window == nullptr || !window->isVisible()) return;
    // Cleared before done(), so code that resumes when the dialog closes already reads 0.
    if (question == NetQuestion::kClock) session_.game.ClockWindowOpen = 0;
    window->done(question == NetQuestion::kChallenge ? QDialog::Rejected : QDialog::Accepted);
  };
  if (delay.count() <= 0 || mainWindow_ == nullptr) {
    hide();
    return;
  }
  QTimer::singleShot(delay, mainWindow_.data(), hide);
}

// The cast yields null when no toss window exists, and the label is then dropped.
void GameWindowNetView::ShowTossDeferred(const DeferredTossLabel& label) {
  if (auto* toss = qobject_cast<COINTOSS*>(Window(NetQuestion::kCoinToss)))
    toss->PeerDeferred(label.Text, label.Fore, label.Back);
}

void GameWindowNetView::ClockGoesOn(bool exit) {
  auto* clock = qobject_cast<CLOCKMANAGEMENT*>(Window(NetQuestion::kClock));
  if (clock == nullptr) return;
  // The window is made usable again in both cases; with exit set it is also left at once.
  clock->setEnabled(true);
  clock->SetMarker(true);
  if (exit) clock->ExitClock();
}

void GameWindowNetView::ShowChallengeResult(const std::string& label) {
  if (auto* challenge = qobject_cast<FBReplayChallenge*>(Window(NetQuestion::kChallenge)))
    challenge->ShowPeerResult(label);
}

void GameWindowNetView::MinimizeMainWindow(std::chrono::milliseconds delay) {
  if (mainWindow_ == nullptr) return;
  // The timer belongs to the main window: it goes with the window, and a later wait never blocks
  // the messages that follow.
  QTimer::singleShot(delay, mainWindow_.data(), [window = mainWindow_] {
    if (window != nullptr) window->showMinimized();
  });
}

void GameWindowNetView::PlayAlone() {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  // Black stands apart from the green and red that ShowTurn uses, as there are no more turns to
  // show.
  Paint(TurnShape(*form), "#000000");
  form->callCover()->hide();
  // The host calls for both sides from now on: the box of the call awaited opens here.
  if (CallArea* area = CallAreaOf(*form)) area->SetFbPlayCallingBox();
}

void GameWindowNetView::HideCover() {
  if (GAMEFORM* form = Form()) form->callCover()->hide();
}

}  // namespace huddle
