#include "app/message_box.h"

#include <QApplication>
#include <QMainWindow>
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

// The window a message belongs to: the active one, or while none is active (a display without a
// window manager, the first moments of the program) the program's main window, so that the box
// stays over it instead of being covered by it.
QWidget* MessageOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && qobject_cast<QMainWindow*>(top) != nullptr) return top;
  }
  return nullptr;
}

}  // namespace

void QtMessages::DoShow(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  MessageOwner());
  box.setObjectName("MessageBox");
  box.exec();
}

bool QtMessages::DoAskYesNo(const std::string& text, const std::string& title, bool quietAnswer) {
  return DoAskYesNoWithIcon(text, title, quietAnswer, MessageIcon::Question);
}

bool QtMessages::DoAskYesNoWithIcon(const std::string& text, const std::string& title, bool,
                                    MessageIcon icon) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, MessageOwner());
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
