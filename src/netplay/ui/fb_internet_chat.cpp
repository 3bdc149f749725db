#include "netplay/ui/fb_internet_chat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "netplay/net_play.h"
#include "netplay/ui/net_text.h"

namespace huddle {

FbInternetChat::FbInternetChat(NetPlay& net, QWidget* parent) : QDialog(parent), net_(net) {
  setObjectName("FbInternetChat");
  setWindowTitle("Huddle Chat");
  setModal(false);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  list_ = new QListWidget(this);
  list_->setObjectName("ChatList");
  text_ = new QLineEdit(this);
  text_->setObjectName("ChatText");
  send_ = new QPushButton("&Send", this);
  send_->setObjectName("SENDCommand");
  send_->setDefault(true);
  hide_ = new QPushButton("&Hide", this);
  hide_->setObjectName("HIDECommand");
  clear_ = new QPushButton("&Clear", this);
  clear_->setObjectName("CLEARCommand");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(send_);
  buttons->addWidget(clear_);
  buttons->addWidget(hide_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  resize(420, 300);

  connect(send_, &QPushButton::clicked, this, [this] {
    // Enter on an empty box sends nothing: the other side would read blank lines.
    if (text_->text().trimmed().isEmpty()) return;
    if (net_.SendChatLine(StoredText(text_->text()))) text_->clear();
  });
  // Esc (the dialog's reject) hides the window, as the hide button does.
  connect(hide_, &QPushButton::clicked, this, &QWidget::hide);
  connect(clear_, &QPushButton::clicked, this, [this] {
    text_->clear();
    list_->clear();
  });
}

void FbInternetChat::AddLine(const QString& line, bool received) {
  list_->addItem(line);
  // The oldest lines go once the list is full: a long session, or a peer that floods, cannot make
  // it grow without end.
  while (list_->count() > kChatListLines) delete list_->takeItem(0);
  if (received && list_->count() > 5) list_->setCurrentRow(list_->count() - 1);
}

}  // namespace huddle
