// The league folder items: the active season, a blank league, the backup and copy of a league,
// the league notebook and league modelling.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "common/session.h"
#include "season/ui/backup_league_form.h"
#include "season/ui/blank_league.h"
#include "season/ui/fb_copy_database.h"
#include "season/ui/fb_league_notebook.h"
#include "season/ui/fb_model.h"
#include "season/ui/setup_form.h"

namespace huddle {

namespace {

// A window made for one use and shown modally.
template <class Window>
void ShowModal(Session& session, QWidget* owner) {
  Window window(session, owner);
  window.exec();
}

}  // namespace

void MainWindow::AddLeagueFolderItems() {
  auto add = [this](QMenu* menu, const char* name, const char* caption, auto open) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, open);
  };
  QMenu* organize = TopMenu("ORGANIZE", "&Organize");
  add(organize, "MODELLEAGUE", "&Model League", [this] { ShowModal<FBMODEL>(session_, this); });
  add(organize, "LEAGUENOTEBOOK", "League Notebook", [this] { ShowModal<FBLEAGUENOTEBOOK>(session_, this); });
  add(TopMenu("SETUPMENU", "&Setup"), "ACTIVESEASON", "&Active Season",
      [this] { ShowModal<SETUPFORM>(session_, this); });
  QMenu* utilities = TopMenu("UTILITIES", "&Utilities");
  add(utilities, "BACKUPLEAGUE", "&Backup League", [this] {
    // Modeless, made once and kept.
    auto* window = findChild<BACKUPLEAGUEFORM*>("BACKUPLEAGUEFORM", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new BACKUPLEAGUEFORM(session_, this);
    window->show();
    window->raise();
    window->activateWindow();
  });
  add(utilities, "CREATEBLANKLEAGUE", "Create B&lank League",
      [this] { ShowModal<BLANKLEAGUE>(session_, this); });
  add(utilities, "COPYDATABASEMENU", "Copy Data Base", [this] { ShowModal<FBCOPYDATABASE>(session_, this); });
}

}  // namespace huddle
