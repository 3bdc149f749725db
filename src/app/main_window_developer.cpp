// The main window's developer tools. They stay off the menus and the face of the window: each is a
// window-wide action reached by its key, as the statistics check is.

#include <QAction>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "app/main_window.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/folder_list.h"
#include "season/roster_import.h"
#include "season/starter_list.h"
#include "season/stats_conversion.h"
#include "season/ui/report_printing.h"
#include "season/year_advancement.h"

namespace huddle {

namespace {

// The folders the roster import works with, asked one after another; nothing when one is refused.
std::optional<RosterImportFolders> AskImportFolders(QWidget* parent, const std::filesystem::path& start) {
  RosterImportFolders folders;
  const char* seasons[] = {"Oldest past season", "Middle past season", "Latest past season"};
  for (size_t i = 0; i < folders.Sources.size(); ++i) {
    auto folder = ChooseFolder(parent, seasons[i], start);
    if (!folder) return std::nullopt;
    folders.Sources[i] = *folder;
  }
  for (auto [title, target] :
       {std::pair{"Projected season", &folders.Target}, std::pair{"Work folder", &folders.Work},
        std::pair{"Roster text files", &folders.Rosters}}) {
    auto folder = ChooseFolder(parent, title, start);
    if (!folder) return std::nullopt;
    *target = *folder;
  }
  return folders;
}

}  // namespace

void MainWindow::AddDeveloperTools() {
  // Each tool runs under the busy pointer; a failure is shown, and the news panels follow the change.
  auto tool = [this](const char* name, const char* caption, const char* key,
                     std::function<void(QAction*)> run) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, action, run = std::move(run)] {
      try {
        const BusyCursor busy;
        run(action);
      } catch (const std::exception& error) {
        session_.messages->Show(error.what());
      }
      session_.NewsNeedsRebuild = "Y";
    });
  };

  tool("ImportRosterCommand", "Import Pro Rosters for quick projection", "Ctrl+Alt+Shift+I",
       [this](QAction*) {
         const auto folders = AskImportFolders(this, session_.setup.ProgramFolder);
         if (folders) ImportProRosters(session_, *folders);
       });
  tool("CONVERSIONCommand", "Stats Conversion", "Ctrl+Alt+Shift+C",
       [this](QAction*) { ConvertStatistics(session_); });
  tool("ProjectionCommand", "Projection Year Advancement", "Ctrl+Alt+Shift+P", [this](QAction* self) {
    // Refused once the teams are of the projected year; the tool then goes away.
    if (AdvanceProjectionYear(session_) == AdvancementResult::AlreadyAdvanced) self->setEnabled(false);
  });
  tool("Command2", "STARTER LIST BY TEAM", "Ctrl+Alt+Shift+S", [this](QAction*) {
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(
          QString::fromStdString((session_.setup.LeagueFolder / "STARTERS.pdf").string()));
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // One print job per team.
    PrintDocuments(printer, StarterListDocuments(session_));
  });
}

}  // namespace huddle
