/*
 * Shows the hosting user the state of an incoming call and passes the answer to NetPlay as
 * AcceptCall or DeclineCall. The two buttons start disabled and are switched together, so no
 * answer can be given until SetButtonsEnabled(true). The screen name is reread on each showing and
 * each activation, which picks up a change made in another window.
 */
#include "netplay/ui/fb_internet_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "netplay/net_play.h"
#include "netplay/ui/net_text.h"

namespace huddle {

FbInternetHost::FbInternetHost(NetPlay& net, QWidget* parent) : QDialog(parent), net_(net) {
  setObjectName("FbInternetHost");
  setWindowTitle("Host Internet Game Session");
  setModal(false);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  screenName_ = new QLabel(this);
  screenName_->setObjectName("MyScreenNameLabel");
  screenName_->setTextFormat(Qt::PlainText);
  message_ = new QLabel("Waiting For Incoming Call...", this);
  message_->setObjectName("MESSAGELABEL");
  // The caller's name comes from the other computer: shown as it is, never as markup.
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setMinimumHeight(48);
  accept_ = new QPushButton("&Accept Call", this);
  accept_->setObjectName("ACCEPTCommand");
  accept_->setDefault(true);
  decline_ = new QPushButton("&Decline Call", this);
  decline_->setObjectName("DECLINECommand");
  // Must come after both buttons are created, because it dereferences them.
  SetButtonsEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(screenName_);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  resize(380, 150);

  connect(accept_, &QPushButton::clicked, this, [this] { net_.AcceptCall(); });
  connect(decline_, &QPushButton::clicked, this, [this] { net_.DeclineCall(); });
}

void FbInternetHost::SetMessage(const QString& text) {
  message_->setText(text);
}

void FbInternetHost::SetButtonsEnabled(bool enabled) {
  accept_->setEnabled(enabled);
  decline_->setEnabled(enabled);
}

void FbInternetHost::Refresh() {
  screenName_->setText(ShownText(net_.ScreenNameLabel()));
}

void FbInternetHost::showEvent(QShowEvent* event) {
  Refresh();
  QDialog::showEvent(event);
}

void FbInternetHost::changeEvent(QEvent* event) {
  // Losing activation raises the same event, so isActiveWindow() keeps the reread to the moment
  // the window becomes active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
  QDialog::changeEvent(event);
}

void FbInternetHost::keyPressEvent(QKeyEvent* event) {
  // Esc is the decline button; it does nothing while that button is disabled.
  if (event->key() == Qt::Key_Escape) {
    if (decline_->isEnabled()) decline_->click();
    // Returns before the base class sees the key: QDialog answers Esc with reject(), which would
    // hide the window with the call still unanswered.
    return;
  }
  // Enter is handled here by QDialog, which clicks the default button, Accept, if it is enabled.
  QDialog::keyPressEvent(event);
}

}  // namespace huddle
