#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/small_files.h"
#include "offseason/ui/fb_draft.h"
#include "offseason/ui/fb_draft_general_managers.h"
#include "offseason/ui/fb_draft_order.h"

namespace huddle {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("MAINMENU");
  // The title names the active league, as its rules call it.
  const std::string league = Cp1252ToUtf8(Trim(session_.league.LeagueRules.LeagueName));
  setWindowTitle(league.empty() ? QString("Huddle")
                                : QString("Huddle - %1").arg(QString::fromStdString(league)));
  resize(800, 600);

  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("FileMenu");
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("ExitAction");
  exit->setShortcut(QKeySequence::Quit);
  connect(exit, &QAction::triggered, this, &QWidget::close);

  // Every report output ends by repainting the news panels.
  session_.reports.PaintNews = [this] { update(); };
  AddDraftMenu();
}

void MainWindow::AddDraftMenu() {
  QMenu* draft = menuBar()->addMenu("&Draft");
  draft->setObjectName("DraftMenu");
  QAction* players = draft->addAction("Draft Players");
  players->setObjectName("DraftPlayers");
  connect(players, &QAction::triggered, this, [this] { OpenDraftWindow(session_, this); });
  QAction* order = draft->addAction("Modify Draft Order");
  order->setObjectName("ModifyDraftOrder");
  connect(order, &QAction::triggered, this, [this] {
    LoadDraftLog(session_.setup, session_.league);
    FBDRAFTORDER window(session_, this);
    window.exec();
  });
  QAction* managers = draft->addAction("Modify General Managers");
  managers->setObjectName("ModifyGeneralManagersMenu");
  connect(managers, &QAction::triggered, this, [this] {
    LoadDraftLog(session_.setup, session_.league);
    FBDRAFTGENERALMANAGERS window(session_, this);
    window.exec();
  });
}

MainWindow::~MainWindow() {
  session_.reports.PaintNews = nullptr;
}

}  // namespace huddle
