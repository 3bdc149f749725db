/*
 * Keeps one draft log record in step between the file and the session while a derived window edits
 * it. Showing the window loads the record into league.CurrentDraft, and Ok writes that same member
 * back, so edits must be in it before Ok runs.
 */
#include "offseason/ui/draft_log_dialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "common/session.h"
#include "offseason/draft_order.h"

namespace huddle {

DraftLogDialog::DraftLogDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), toolsBar_(new QMenuBar(this)), tools_(toolsBar_->addMenu("Tools")) {
  if (parent) setWindowIcon(parent->windowIcon());
  tools_->setObjectName("ToolsMenu");
}

QAction* DraftLogDialog::AddTool(const char* text, const char* name) {
  QAction* action = tools_->addAction(text);
  action->setObjectName(name);
  return action;
}

void DraftLogDialog::Ok() {
  WriteDraftLogRecord(session_.setup, session_.league.CurrentDraft);
  accept();
}

QPushButton* DraftLogDialog::MakeOkButton() {
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("OkCommand");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &DraftLogDialog::Ok);
  return ok;
}

void DraftLogDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as a restore after minimizing; reading
  // again would discard unsaved edits.
  if (event->spontaneous()) return;
  session_.league.CurrentDraft = ReadDraftLogRecord(session_.setup);
  Activate();
}

void DraftLogDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own Escape handling would reject without writing.
    Ok();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace huddle
