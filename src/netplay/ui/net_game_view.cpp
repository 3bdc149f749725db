#include "netplay/ui/net_game_view.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <filesystem>

#include "common/session.h"
#include "game/ui/game_form.h"
#include "netplay/game_transfer.h"
#include "netplay/ui/net_text.h"

namespace huddle {
namespace {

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
  if (form == nullptr || session_.game.PlayPhase != "DEFENSE") return;
  for (const char* name : {"KeyList", "DoubleList"}) {
    if (auto* list = form->findChild<QListWidget*>(name); list != nullptr && list->count() > 0)
      list->setCurrentRow(0);
  }
}

void GameWindowNetView::PlayAlone() {
  GAMEFORM* form = Form();
  if (form == nullptr) return;
  Paint(TurnShape(*form), "#000000");
  form->callCover()->hide();
}

void GameWindowNetView::HideCover() {
  if (GAMEFORM* form = Form()) form->callCover()->hide();
}

}  // namespace huddle
