// The Utilities items that move games, computer coaches and player data between copies of a league.

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "boxscore/ui/export_coaches_form.h"
#include "boxscore/ui/export_games_form.h"
#include "boxscore/ui/export_league_data_form.h"
#include "boxscore/ui/import_coaches_form.h"
#include "boxscore/ui/import_games_form.h"

namespace huddle {

namespace {

// The window lives on the stack, so each opening starts with a new one and nothing is kept after
// it closes.
template <class Window>
void ShowModal(Session& session, QWidget* parent) {
  Window window(session, parent);
  window.exec();
}

}  // namespace

void MainWindow::AddExchangeItems(QMenu* utilities) {
  // Takes anything callable with the session and an owner: OpenExportGames, or ShowModal made for
  // one window class. The handler holds its own copy of it, because it runs long after this
  // function has returned, when a reference to the parameter would no longer be valid.
  const auto add = [&](const char* name, const char* caption, auto open) {
    QAction* action = utilities->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, open] { open(session_, this); });
  };
  add("EXPORTGAMES", "&Export Games", &OpenExportGames);
  add("IMPORTGAMES", "&Import Games", &ShowModal<IMPORTGAMESFORM>);
  add("EXPORTCOACHES", "E&xport Coaches", &ShowModal<EXPORTCOACHESFORM>);
  add("IMPORTCOACHES", "I&mport Coaches", &ShowModal<IMPORTCOACHESFORM>);
  add("ExportLeagueData", "Export League Data", &ShowModal<FbExportLeagueData>);
}

}  // namespace huddle
