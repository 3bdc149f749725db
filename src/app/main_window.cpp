#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/session.h"

namespace huddle {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("MAINMENU");
  setWindowTitle("Huddle");
  resize(800, 600);

  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("FileMenu");
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("ExitAction");
  exit->setShortcut(QKeySequence::Quit);
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

}  // namespace huddle
