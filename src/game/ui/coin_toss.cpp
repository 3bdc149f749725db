/*
 * Asks a human coach for the kickoff choice after the coin toss and again for the second half, in
 * two similar modal windows. Each fills itself from a TossView when shown. A press goes with the
 * marker's colour to a rule function, and the TossPressResult it returns tells the window what to
 * do: beep, lock buttons, send messages or close. TossAndAsk runs the toss itself under temporary
 * hooks, so the coin-toss window can open while the session still has its quiet ones.
 */
#include "game/ui/coin_toss.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/picture_view.h"
#include "common/ui/qt_text.h"
#include "game/game_setup.h"
#include "game/ui/question_widgets.h"
#include "season/main_menu.h"
#include "teams/team_pictures.h"

namespace huddle {
namespace {

// Shared by both windows. The minimum height holds the row open while the title is still empty,
// which it is until the activation.
QLabel* TitleLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setMinimumHeight(40);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 2);
  label->setFont(font);
  return label;
}

// The coin: a drawn gold piece.
QPixmap CoinPicture() {
  QPixmap coin(72, 72);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  coin.fill(Qt::transparent);
  QPainter painter(&coin);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(128, 96, 0), 3));
  painter.setBrush(QColor(230, 190, 60));
  // The 4-pixel margin keeps the outline, 3 pixels wide and centred on the edge, inside the
  // picture. The inner ring shares the centre: 4 + 64 / 2 and 14 + 44 / 2 are both 36.
  painter.drawEllipse(4, 4, 64, 64);
  painter.setPen(QPen(QColor(150, 110, 10), 2));
  painter.drawEllipse(14, 14, 44, 44);
  return coin;
}

// The messages go out in the order of the result's list, and the playbox follows the last of them.
void SendAll(Session& session, const TossPressResult& r) {
  for (const std::string& message : r.Sends) session.hooks->SendNetMessage(message);
  if (r.SendPlaybox) session.hooks->SendPlaybox();
}

// The hooks of the toss made before the game window has taken the engine's: the coin-toss window
// for a human winner. A computer winner's announcement stays in the game's message text, which the
// game window shows when it starts the game (TossAnnouncementDue).
class TossHooks : public QuietHooks {
 public:
  TossHooks(Session& session, QWidget* owner) : session_(session), owner_(owner) {}
  void ShowCoinToss(Game&) override { AskCoinToss(session_, owner_); }
  bool LetsTeamsChange() const override { return true; }

 private:
  Session& session_;
  QWidget* owner_;
};

// Puts `hooks` in place of the quiet ones for its lifetime.
class HooksInPlace {
 public:
  HooksInPlace(Session& session, GameHooks& hooks) : session_(session), before_(session.hooks) {
    // Hooks other than the quiet ones are left in place, so a game window that has already taken
    // the engine keeps it. The destructor then writes back the pointer that is already there.
    if (before_ == &session.quietHooks) session.hooks = &hooks;
  }
  ~HooksInPlace() { session_.hooks = before_; }
  // A copy would restore the hooks a second time, perhaps after others had been installed.
  HooksInPlace(const HooksInPlace&) = delete;
  HooksInPlace& operator=(const HooksInPlace&) = delete;

 private:
  Session& session_;
  GameHooks* before_;
};

}  // namespace

COINTOSS::COINTOSS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("COINTOSS");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  title_ = TitleLabel(this);
  layout->addWidget(title_);
  auto* middle = new QHBoxLayout;
  marker_ = new TurnLight("CoinShape", this);
  auto* coin = new QLabel(this);
  coin->setObjectName("CoinImage");
  coin->setPixmap(CoinPicture());
  middle->addWidget(marker_);
  middle->addStretch();
  middle->addWidget(coin);
  middle->addStretch();
  layout->addLayout(middle);
  auto* buttons = new QHBoxLayout;
  receive_ = QuestionButton(this, "ReceiveCommand", "&Receive 1st Half");
  kick_ = QuestionButton(this, "KickCommand", "&Kick 1st Half");
  defer_ = QuestionButton(this, "DeferCommand", "&Defer To 2nd Half");
  buttons->addWidget(receive_);
  buttons->addWidget(kick_);
  buttons->addWidget(defer_);
  layout->addLayout(buttons);
  status_ = new QLabel(this);
  status_->setObjectName("Label2");
  layout->addWidget(status_);
  connect(receive_, &QPushButton::clicked, this, &COINTOSS::Receive);
  connect(kick_, &QPushButton::clicked, this, &COINTOSS::Kick);
  connect(defer_, &QPushButton::clicked, this, &COINTOSS::Defer);
}

// A window restored by the system must not be activated again, since that would enable buttons a
// press has disabled.
void COINTOSS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

// Together with the empty reject() this leaves done() as the way out, reached from Press or
// HideForPeer: the toss has to be answered.
void COINTOSS::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void COINTOSS::ShowTitle(const TossView& view) {
  title_->setText(RecordText(view.Title));
  PaintLabel(title_, view.TitleFore, view.TitleBack);
  marker_->SetGreen(view.MarkerGreen);
}

// Without a view the widgets keep what they showed before.
void COINTOSS::Activate() {
  const std::optional<TossView> view = ActivateCoinToss(session_.game, session_.slots, session_.league);
  if (!view) return;
  ShowTitle(*view);
  setWindowTitle(RecordText(view->Caption));
  defer_->setVisible(view->DeferShown);
  receive_->setEnabled(true);
  kick_->setEnabled(true);
  status_->clear();
}

// Applies the result in a fixed order. A beep means the press was refused, so nothing else is
// applied. The marker turns red before a possible retitle, because ShowTitle sets the marker from
// its own view and must have the last word. Closing comes last, after the messages are sent.
void COINTOSS::Press(TossButton button) {
  const TossPressResult r = PressCoinToss(session_.game, session_.slots, marker_->green(), button);
  if (r.Beep) {
    session_.messages->Beep();
    return;
  }
  if (r.HideDefer) defer_->hide();
  if (r.DisableChoices) {
    receive_->setEnabled(false);
    kick_->setEnabled(false);
  }
  if (r.MarkerRed) marker_->SetGreen(false);
  if (!r.Status.empty()) {
    status_->setText(QString::fromStdString(r.Status));
    // Draws the text at once instead of at the next turn of the event loop, so it can be read
    // while the messages go out.
    status_->repaint();
  }
  SendAll(session_, r);
  if (r.Retitle) ShowTitle(*r.Retitle);
  if (r.Hide) done(QDialog::Accepted);
}

// Fills just the view fields that ShowTitle reads. The green marker is handed to the rule with the
// next press, and Defer is disabled because the other side has already used it.
void COINTOSS::PeerDeferred(const std::string& title, int32_t fore, int32_t back) {
  TossView view;
  view.Title = title;
  view.TitleFore = fore;
  view.TitleBack = back;
  view.MarkerGreen = true;
  ShowTitle(view);
  defer_->setEnabled(false);
  receive_->setEnabled(true);
  kick_->setEnabled(true);
}

SECONDHALF::SECONDHALF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("SECONDHALF");
  setWindowTitle("Second Half Choice");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  title_ = TitleLabel(this);
  layout->addWidget(title_);
  auto* middle = new QHBoxLayout;
  marker_ = new TurnLight("SecondCoinShape", this);
  logo_ = new QLabel(this);
  logo_->setObjectName("LOGOImage");
  logo_->setFixedSize(96, 72);
  logo_->setAlignment(Qt::AlignCenter);
  middle->addWidget(marker_);
  middle->addStretch();
  middle->addWidget(logo_);
  middle->addStretch();
  layout->addLayout(middle);
  auto* buttons = new QHBoxLayout;
  receive_ = QuestionButton(this, "ReceiveCommand", "&Receive");
  // Enter presses Receive, and so do Escape and the close button, through reject().
  receive_->setDefault(true);
  kickoff_ = QuestionButton(this, "KickoffCommand", "&Kickoff");
  buttons->addWidget(receive_);
  buttons->addWidget(kickoff_);
  layout->addLayout(buttons);
  connect(receive_, &QPushButton::clicked, this, &SECONDHALF::Receive);
  connect(kickoff_, &QPushButton::clicked, this, &SECONDHALF::Kickoff);
}

void SECONDHALF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void SECONDHALF::Activate() {
  const TossView view =
      ActivateSecondHalf(session_.game, session_.slots, ProgramMediaFolder(session_.setup, kLogoFolderName));
  title_->setText(RecordText(view.Title));
  PaintLabel(title_, view.TitleFore, view.TitleBack);
  marker_->SetGreen(view.MarkerGreen);
  receive_->setEnabled(true);
  kickoff_->setEnabled(true);
  // Removes the logo of the last showing, so it cannot linger if no new picture is set.
  logo_->clear();
  ShowPicture(logo_, view.Logo);
}

// Follows the coin toss's order without its defer, status and retitle steps: a refused press beeps
// and changes nothing, and the window closes after the messages are sent.
void SECONDHALF::Press(TossButton button) {
  const TossPressResult r = PressSecondHalf(session_.game, marker_->green(), button);
  if (r.Beep) {
    session_.messages->Beep();
    return;
  }
  if (r.DisableChoices) {
    receive_->setEnabled(false);
    kickoff_->setEnabled(false);
  }
  SendAll(session_, r);
  if (r.Hide) done(QDialog::Accepted);
}

void AskCoinToss(Session& session, QWidget* owner) {
  auto* window = owner->findChild<COINTOSS*>("COINTOSS", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new COINTOSS(session, owner);
  window->exec();
}

void AskSecondHalfChoice(Session& session, QWidget* owner) {
  auto* window = owner->findChild<SECONDHALF*>("SECONDHALF", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new SECONDHALF(session, owner);
  window->exec();
}

// The winner is checked to be 1 or 2 before it serves as an index, and 3 - winner names the other
// side: 1 gives 2, 2 gives 1. The message must match exactly, so a text that has since been
// replaced is not announced. The city is trimmed for this: "Denver   " gives "Denver has won the
// toss and will receive."
bool TossAnnouncementDue(const Session& session) {
  const Game& g = session.game;
  if (g.GameUnderway == "Y" || g.ScenarioGame == "Y" || g.TossWinner < 1 || g.TossWinner > 2) return false;
  const auto winner = static_cast<size_t>(g.TossWinner);
  if (g.SideController[winner] != "C" || g.SideController[3 - winner] != "H") return false;
  return g.MessageText == std::string(RTrim(session.slots.SlotTeams[winner].City)) + " has won the toss and will receive.";
}

// The order of the two locals matters. They are destroyed in reverse, so the session gets its old
// hooks back before `toss` goes away and is not left pointing at a dead object.
void TossAndAsk(Session& session, QWidget* owner) {
  TossHooks toss(session, owner);
  HooksInPlace inPlace(session, toss);
  TossAndShow(session);
}

}  // namespace huddle
