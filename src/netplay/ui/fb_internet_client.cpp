/*
 * Collects the address a joining computer calls and passes the user's actions to NetPlay. The
 * window keeps no call state of its own: its message, its connect button and the clearing of its
 * address box are driven through the setters. A pick from the list only fills the address box, and
 * the text in that box is what gets called.
 */
#include "netplay/ui/fb_internet_client.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "netplay/net_play.h"
#include "netplay/ui/net_text.h"

namespace huddle {

FbInternetClient::FbInternetClient(NetPlay& net, QWidget* parent) : QDialog(parent), net_(net) {
  setObjectName("FbInternetClient");
  setWindowTitle("Join Internet Game Session");
  setModal(false);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  screenName_ = new QLabel(this);
  screenName_->setObjectName("MyScreenNameLabel");
  screenName_->setTextFormat(Qt::PlainText);
  address_ = new QLineEdit(this);
  address_->setObjectName("IPText");
  list_ = new QComboBox(this);
  list_->setObjectName("IPlist");
  list_->setFont(QFont("DejaVu Sans Mono"));
  message_ = new QLabel(this);
  message_->setObjectName("MESSAGELabel");
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setMinimumHeight(32);
  connect_ = new QPushButton("&Connect", this);
  connect_->setObjectName("CONNECTCommand");
  connect_->setDefault(true);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("CANCELCommand");

  auto* form = new QFormLayout;
  form->addRow("IP Address", address_);
  form->addRow("Load IP Address", list_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(connect_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(screenName_);
  layout->addLayout(form);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  resize(460, 190);

  // The activated signal comes from a user's pick, not from changes made in code, so a Refresh
  // leaves a typed address alone.
  connect(list_, &QComboBox::activated, this, [this](int row) {
    address_->setText(ShownText(NetPlay::AddressOfListLine(StoredText(list_->itemText(row)))));
  });
  connect(connect_, &QPushButton::clicked, this, [this] { net_.Connect(StoredText(address_->text())); });
  connect(cancel_, &QPushButton::clicked, this, [this] { net_.CancelJoin(); });
}

void FbInternetClient::SetMessage(const QString& text) {
  message_->setText(text);
}
void FbInternetClient::SetConnectEnabled(bool enabled) {
  connect_->setEnabled(enabled);
}
void FbInternetClient::ClearAddress() {
  address_->clear();
}

// Empties the list first, so repeated calls add no duplicates. Adding to an empty combo box
// selects its first row; index -1 takes that back, so no member looks chosen.
void FbInternetClient::Refresh() {
  screenName_->setText(ShownText(net_.ScreenNameLabel()));
  list_->clear();
  for (const auto& line : net_.AddressListLines()) list_->addItem(ShownText(line));
  list_->setCurrentIndex(-1);
}

void FbInternetClient::showEvent(QShowEvent* event) {
  Refresh();
  QDialog::showEvent(event);
}

void FbInternetClient::changeEvent(QEvent* event) {
  // ActivationChange also arrives when the window loses activation; the second test limits the
  // reread to the user's return.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
  QDialog::changeEvent(event);
}

// Esc and the window's close are the cancel button.
void FbInternetClient::reject() {
  // The base reject() is not called, so the dialog does not hide itself here; CancelJoin decides
  // what follows.
  cancel_->click();
}

}  // namespace huddle
