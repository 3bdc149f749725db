/*
 * Lets the hosting user choose which team the internet opponent coaches. ChooseInternetOpponent
 * runs the dialog modally, so its caller waits until the window closes. Showing it puts the cities
 * of the loaded teams on the two buttons, so both team slots must be filled first. A click hands
 * the side number to the network game and then accepts the dialog.
 */
#include "netplay/ui/fb_internet_call.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/session.h"
#include "netplay/net_game.h"
#include "netplay/ui/net_play_controller.h"
#include "netplay/ui/net_text.h"

namespace huddle {
namespace {

constexpr const char* kCaption = "Select a team for your internet opponent.";
// The play clock does not run while the opponent's side is chosen.
constexpr int32_t kPlayClockOff = 9999;

QLabel* GreenShape(QWidget* parent, const char* name) {
  auto* shape = new QLabel(parent);
  shape->setObjectName(name);
  shape->setFixedSize(18, 18);
  shape->setStyleSheet("background-color: #00c000; border: 1px solid black; border-radius: 9px;");
  return shape;
}

}  // namespace

FBINTERNETCALL::FBINTERNETCALL(Session& session, NetGame& game, QWidget* parent)
    : QDialog(parent), session_(session), game_(game) {
  setObjectName("FBINTERNETCALL");
  setWindowTitle(kCaption);
  setModal(true);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());

  message_ = new QLabel(kCaption, this);
  message_->setObjectName("MessageLabel");
  visitor_ = new QPushButton("Coach Visitor", this);
  visitor_->setObjectName("Command1");
  home_ = new QPushButton("Coach Home", this);
  home_->setObjectName("Command2");

  auto* layout = new QGridLayout(this);
  layout->addWidget(message_, 0, 0, 1, 2);
  layout->addWidget(GreenShape(this, "Shape1"), 1, 0);
  layout->addWidget(visitor_, 1, 1);
  layout->addWidget(GreenShape(this, "Shape2"), 2, 0);
  layout->addWidget(home_, 2, 1);
  resize(420, 140);

  connect(visitor_, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(home_, &QPushButton::clicked, this, [this] { Choose(2); });
}

void FBINTERNETCALL::showEvent(QShowEvent* event) {
  if (session_.game.NetHost == "Y") session_.game.PlayClockSeconds = kPlayClockOff;
  // Side 1 is the visitor and side 2 the home team, the same numbers the click handlers pass to
  // Choose. With "Denver" in slot 2 the lower button reads "Internet Opponent will coach Denver".
  for (int side = 1; side <= 2; ++side) {
    const std::string city(Trim(session_.slots.SlotTeams[side].City));
    (side == 1 ? visitor_ : home_)->setText(ShownText("Internet Opponent will coach " + city));
  }
  QDialog::showEvent(event);
}

void FBINTERNETCALL::Choose(int clientSide) {
  // Qt keeps override cursors on a stack, so an early return added between these calls would leave
  // the wait cursor on for the whole program.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  game_.InternetOpponentChosen(clientSide);
  QApplication::restoreOverrideCursor();
  accept();
}

void ChooseInternetOpponent(Session& session, QWidget* owner) {
  if (session.game.NetHost != "Y") return;
  NetPlayController* net = NetPlayController::Of(owner);
  if (net == nullptr) return;
  // The window holds references to the session and the network game, so both must outlive exec().
  FBINTERNETCALL window(session, net->Game(), owner);
  window.exec();
}

}  // namespace huddle
