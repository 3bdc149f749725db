#include "app/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace huddle {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtMessages::DoShow(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("MessageBox");
  box.exec();
}

bool QtMessages::DoAskYesNo(const std::string& text, const std::string& title, bool quietAnswer) {
  return DoAskYesNoWithIcon(text, title, quietAnswer, MessageIcon::Question);
}

bool QtMessages::DoAskYesNoWithIcon(const std::string& text, const std::string& title, bool,
                                    MessageIcon icon) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setObjectName("MessageBox");
  // A question asked with the critical icon is one whose Yes erases, resets or overwrites: Enter
  // alone must not do that.
  box.setDefaultButton(icon == MessageIcon::Critical ? QMessageBox::No : QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void QtMessages::DoBeep() {
  QApplication::beep();
}

}  // namespace huddle
