#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/fixed_text.h"
#include "common/session.h"
#include "netplay/ui/net_play_controller.h"

namespace huddle {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("MAINMENU");
  // The title names the active league, as its rules call it.
  const std::string league = Cp1252ToUtf8(Trim(session_.league.LeagueRules.LeagueName));
  setWindowTitle(league.empty() ? QString("Huddle") : QString("Huddle - %1").arg(QString::fromStdString(league)));
  resize(800, 600);

  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("FileMenu");
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("ExitAction");
  exit->setShortcut(QKeySequence::Quit);
  connect(exit, &QAction::triggered, this, &QWidget::close);

  // Every report output ends by repainting the news panels.
  session_.reports.PaintNews = [this] { update(); };

  new NetPlayController(session_, this, this);
}

MainWindow::~MainWindow() { session_.reports.PaintNews = nullptr; }

}  // namespace huddle
