/*
 * Edits the network part of the program setup, storing its values at two different moments. The
 * screen name and own address go into the session's setup as they are typed, while the three check
 * boxes are read only when Ok runs. Esc and closing the window run Ok as well. Each showing loads
 * the widgets from the setup again, so they follow what is stored there.
 */
#include "netplay/ui/fb_internet_settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/input_rules.h"
#include "game/net_messages.h"
#include "netplay/address_book.h"
#include "netplay/ui/net_text.h"

namespace huddle {
namespace {

// Maps a stored byte to a check state: 1 is checked, 2 partially checked, and anything else
// unchecked. ValueOf reverses this for 0, 1 and 2; a stored 7 would show as unchecked and go back
// as 0 at the next Ok.
Qt::CheckState CheckOf(uint8_t value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

uint8_t ValueOf(const QCheckBox* box) {
  return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

}  // namespace

FBInternetSettings::FBInternetSettings(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("FBInternetSettings");
  setWindowTitle("Internet Settings");
  setModal(false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  // The book in memory is fresh whenever the settings are opened.
  if (const std::optional<std::string> failure = ReloadAddressBook(session_.setup, session_.league))
    session_.messages->Show(*failure, "Huddle", MessageIcon::Warning);

  // The two panels are plain children, and the dialog itself has no layout. A layout would impose
  // a minimum size covering both panels, and the window could then not open with the lower one out
  // of sight.
  top_ = new QWidget(this);
  screenName_ = new QLineEdit(top_);
  screenName_->setObjectName("MyScreenNameText");
  TakeText(screenName_, kNetAddressWidth);
  auto* ok = new QPushButton("Ok", top_);
  ok->setObjectName("OkCommand");
  ok->setDefault(true);
  auto* topLayout = new QFormLayout(top_);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(screenName_, 1);
  nameRow->addWidget(ok);
  topLayout->addRow("My Screen Name", nameRow);

  rest_ = new QWidget(this);
  ownAddress_ = new QLineEdit(rest_);
  ownAddress_->setObjectName("MyIpAddressText");
  TakeText(ownAddress_, kNetAddressWidth);
  auto* sendAddress = new QPushButton("Send Dynamic IP Address to  League Members", rest_);
  sendAddress->setObjectName("IpSendCommand");
  auto* note = new QLabel(
      "To receive scores with a dynamic IP address your screen name must match your member name in the "
      "league address book.",
      rest_);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  auto* live = new QGroupBox("Live Score Updates", rest_);
  receive_ = new QCheckBox("Receive Live Score Updates", live);
  receive_->setObjectName("ReceiveLiveScoreUpdatesCheck");
  send_ = new QCheckBox("Send Live Score Updates", live);
  send_->setObjectName("SendLiveScoreUpdatesCheck");
  showAtStart_ = new QCheckBox("Always Display Live Score Updates Box When Opening Huddle Software", live);
  showAtStart_->setObjectName("AlwaysDisplayLiveUpdatesCheck");
  auto* liveLayout = new QVBoxLayout(live);
  for (QCheckBox* box : {receive_, send_, showAtStart_}) liveLayout->addWidget(box);
  auto* restLayout = new QVBoxLayout(rest_);
  auto* addressRow = new QFormLayout;
  addressRow->addRow("My IP Address", ownAddress_);
  restLayout->addLayout(addressRow);
  restLayout->addWidget(sendAddress);
  restLayout->addWidget(note);
  restLayout->addWidget(live);
  restLayout->addStretch();

  // textEdited fires for the user's typing but not for setText(), so filling the boxes in
  // showEvent does not write back into the setup.
  connect(screenName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { SetScreenName(session_.setup, StoredText(text)); });
  connect(ownAddress_, &QLineEdit::textEdited, this,
          [this](const QString& text) { SetOwnAddress(session_.setup, StoredText(text)); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // When saving throws after a click on Ok, the window stays open with its check marks for
    // another try. The typed name and address are in the session's setup by then, whether or not
    // the save succeeds.
    try {
      SaveNetworkSettings(session_.setup, ValueOf(receive_), ValueOf(send_), ValueOf(showAtStart_));
    } catch (const std::exception&) {
      session_.messages->Show("The settings could not be saved.", "Internet Settings", MessageIcon::Warning);
      return;
    }
    // hide() emits no rejected signal, so the connection below does not press Ok a second time.
    hide();
  });
  // "Ok" is also the cancel button: Esc stores and closes the same way.
  connect(this, &QDialog::rejected, ok, &QPushButton::click);
  // The sending of a changing address to the league is not part of the program.
  resize(520, kOpeningHeight);
}

void FBInternetSettings::showEvent(QShowEvent* event) {
  // Only the height is reset; a width the user has chosen is kept.
  resize(width(), kOpeningHeight);
  const SetupRecord& ps = session_.setup.ProgramSetup;
  screenName_->setText(ShownText(FieldText(ps.NetworkName)));
  ownAddress_->setText(ShownText(FieldText(ps.NetworkAddress)));
  // Setting a box to partially checked also makes Qt treat it as three-state, so the user can then
  // click through all three values.
  receive_->setCheckState(CheckOf(ps.ReceiveLiveScores));
  send_->setCheckState(CheckOf(ps.SendLiveScores));
  showAtStart_->setCheckState(CheckOf(ps.ShowLiveScoresAtStart));
  QDialog::showEvent(event);
}

void FBInternetSettings::resizeEvent(QResizeEvent* event) {
  // The top row keeps its place; the rest starts below the opening height.
  top_->setGeometry(0, 0, width(), kOpeningHeight);
  // The panel starts at y = 140, just below the opening height, and is clipped by the window until
  // the user enlarges it. It is at least 260 high, so a window of 140 + 260 = 400 shows it whole
  // unless its size hint asks for more.
  rest_->setGeometry(0, kOpeningHeight, width(), std::max(rest_->sizeHint().height(), 260));
  QDialog::resizeEvent(event);
}

}  // namespace huddle
