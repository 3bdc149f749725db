/*
 * Passes the text of a one-line box to ChangeCoachPassword for the coach in the window's slot,
 * then hides the window.
 */
#include "teams/ui/password_change.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"
#include "model/coach_records.h"
#include "teams/roster_tools.h"

namespace huddle {

PASSWORDCHANGE::PASSWORDCHANGE(Session& session, int slot, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot) {
  setObjectName("PASSWORDCHANGE");
  setWindowTitle("Computer Coach Password");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter New Password"));
  text_ = new QLineEdit;
  text_->setObjectName("Text1");
  TakeText(text_, static_cast<int>(kCoachPasswordLength));
  layout->addWidget(text_);
  layout->addWidget(new QLabel("Note:Leave blank to ignore passwords."));
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save");
  save->setObjectName("Command1");
  save->setDefault(true);
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &PASSWORDCHANGE::Save);
  connect(cancel, &QPushButton::clicked, this, &PASSWORDCHANGE::reject);
}

void PASSWORDCHANGE::Save() {
  // The box holds Unicode while the coach's text is handled in Windows code page 1252, so the text
  // is converted on the way. An empty box is passed on as an empty password and is not stopped
  // here.
  ChangeCoachPassword(*session_.messages, session_.slots.SlotCoaches[static_cast<size_t>(slot_)],
                      Utf8ToCp1252(text_->text().toStdString()));
  // The window closes after the call whatever was answered in it; no result is looked at.
  accept();
}

void PASSWORDCHANGE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The box is emptied when the program shows the window, but text already typed survives a
  // minimise and restore.
  if (!event->spontaneous()) text_->clear();
}

}  // namespace huddle
