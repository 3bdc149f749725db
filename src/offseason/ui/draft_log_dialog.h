#pragma once

#include <QDialog>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace huddle {

struct Session;

// A window that edits the session's draft log. Each time it is shown it reads the log's first
// record and then runs its own activation; "&Ok", which is also its cancel button (Escape), writes
// that record and hides the window. Closing it otherwise writes nothing.
class DraftLogDialog : public QDialog {
  Q_OBJECT

 public:
  DraftLogDialog(Session& session, QWidget* parent);

 protected:
  // What the window does when it is shown, after the log's first record has been read.
  virtual void Activate() = 0;
  void Ok();
  // The "&Ok" button, wired to Ok.
  QPushButton* MakeOkButton();
  // An item of the window's "Tools" menu; the menu bar goes to the top of the window's layout.
  QAction* AddTool(const char* text, const char* name);
  QMenuBar* ToolsBar() const { return toolsBar_; }

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  Session& session_;

 private:
  QMenuBar* toolsBar_;
  QMenu* tools_;
};

}  // namespace huddle
