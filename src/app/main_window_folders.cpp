// The league folder items: the active season, installing a season, a blank league, the backup,
// copy and zip of a league, the league notebook and league modelling.

#include <QAction>
#include <QMenu>
#include <string>

#include "app/main_window.h"
#include "common/session.h"
#include "season/ui/backup_league_form.h"
#include "season/ui/blank_league.h"
#include "season/ui/fb_copy_database.h"
#include "season/ui/fb_install_season_from_zip.h"
#include "season/ui/fb_league_notebook.h"
#include "season/ui/fb_model.h"
#include "season/ui/fb_zip_league_files.h"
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
  QMenu* setup = TopMenu("SETUPMENU", "&Setup");
  add(setup, "INSTALLSEASON", "&Install Season",
      [this] { ShowModal<FBInstallSeasonFromZip>(session_, this); });
  add(setup, "ACTIVESEASON", "&Active Season", [this] { ShowModal<SETUPFORM>(session_, this); });
  // The Setup menu reads: game preferences, install season, active season, then the rest.
  const QList<QAction*> items = setup->actions();
  const qsizetype preferences = items.indexOf(findChild<QAction*>("GAMEPREFERENCES"));
  if (preferences >= 0 && preferences + 1 < items.size() &&
      items[preferences + 1]->objectName() != "INSTALLSEASON") {
    for (const char* name : {"INSTALLSEASON", "ACTIVESEASON"}) {
      QAction* item = findChild<QAction*>(name);
      setup->removeAction(item);
      setup->insertAction(items[preferences + 1], item);
    }
  }
  QMenu* utilities = TopMenu("UTILITIES", "&Utilities");
  add(utilities, "BACKUPLEAGUE", "&Backup League", [this] {
    // Modeless, made once and kept.
    auto* window = findChild<BACKUPLEAGUEFORM*>("BACKUPLEAGUEFORM", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new BACKUPLEAGUEFORM(session_, this);
    window->show();
    window->raise();
    window->activateWindow();
  });
  add(utilities, "CREATEBLANKLEAGUE", "Create B&lank League", [this] {
    BLANKLEAGUE window(session_, this);
    if (window.exec() != QDialog::Accepted) return;
    // The new, empty league is the active one from now on: the title and a message say so.
    ShowLeagueInTitle();
    const std::string text = "The new league in " + session_.setup.LeagueFolder.string() + " is now the active league.";
    session_.messages->Show(text, "Create Blank League");
  });
  add(utilities, "COPYDATABASEMENU", "Copy Data Base", [this] { ShowModal<FBCOPYDATABASE>(session_, this); });
  add(utilities, "ZIPLEAGUEFILES", "&Zip League Files", [this] {
    // Made once and kept, so its ticks stay from one use to the next.
    auto* window = findChild<FBZIPLEAGUEFILES*>("FBZIPLEAGUEFILES", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new FBZIPLEAGUEFILES(session_, this);
    window->exec();
  });
}

}  // namespace huddle
