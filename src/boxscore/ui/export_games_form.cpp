/*
 * Lets the user mark played games and exports the marked ones to a chosen folder. Activate reads
 * the games and gives each a mark at the same index; list rows follow that order too, so a row
 * number serves for both. Each change of marks redraws the list, and BeginExport turns the marks
 * into game numbers. OpenExportGames is the way in that first checks for games.
 */
#include "boxscore/ui/export_games_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "boxscore/game_export.h"
#include "boxscore/ui/exchange_folder.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/qt_text.h"
#include "season/main_menu.h"

namespace huddle {

EXPORTGAMESFORM::EXPORTGAMESFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("EXPORTGAMESFORM");
  setWindowTitle("Export Games");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(720, 440);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* label = new QLabel("Mark Games For Export:");
  label->setObjectName("Label1");
  left->addWidget(label);
  list_ = new QListWidget;
  list_->setObjectName("List1");
  // With a fixed-pitch font, columns spaced with blanks line up from row to row.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  left->addWidget(list_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = new QPushButton("Export &All");
  all->setObjectName("Command1");
  auto* none = new QPushButton("Export &None");
  none->setObjectName("Command2");
  marks->addWidget(all);
  marks->addWidget(none);
  left->addLayout(marks);
  columns->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  folder_ = new ExchangeFolderBox(session_, "Export Folder:", session_.setup.ProgramFolder, {});
  right->addWidget(folder_, 1);
  auto* begin = new QPushButton("&Begin Export");
  begin->setObjectName("Command3");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command4");
  right->addWidget(begin);
  right->addWidget(cancel);
  columns->addLayout(right, 1);
  layout->addLayout(columns, 1);
  auto* note = new QLabel(
      "Note: For each game selected for export a file with the XBX extension will be sent to the 'export "
      "folder'. These files should be zipped when sent via email.");
  note->setObjectName("Label2");
  note->setWordWrap(true);
  layout->addWidget(note);

  // The row is looked up first, since the redraw in ToggleMark deletes the item.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ToggleMark(list_->row(item)); });
  connect(all, &QPushButton::clicked, this, [this] { MarkAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { MarkAll(false); });
  connect(begin, &QPushButton::clicked, this, &EXPORTGAMESFORM::BeginExport);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate();
}

void EXPORTGAMESFORM::Activate() {
  games_ = ExportableGames(session_.setup.LeagueFolder);
  // Must be resized whenever games_ is reloaded, because the redraw reads both with one index.
  // Earlier marks are dropped.
  marks_.assign(games_.size(), false);
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::DISPLAYGAMELIST() {
  list_->clear();
  for (size_t n = 0; n < games_.size(); ++n)
    list_->addItem(RecordText(ExportGameLine(games_[n], session_.league.CityNames, marks_[n])));
  // Counts from 1, so after a double-click on row 4 it is 5 and row 4 becomes current again.
  // Before any mark the first game is selected; an empty list selects nothing.
  lastMarkedGame_ = std::max(lastMarkedGame_, 1);
  if (lastMarkedGame_ <= list_->count()) list_->setCurrentRow(lastMarkedGame_ - 1);
}

void EXPORTGAMESFORM::ToggleMark(int row) {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  // Stored before the redraw, which uses it to restore the selection.
  lastMarkedGame_ = row + 1;
  marks_[static_cast<size_t>(row)] = !marks_[static_cast<size_t>(row)];
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::MarkAll(bool marked) {
  std::fill(marks_.begin(), marks_.end(), marked);
  DISPLAYGAMELIST();
}

void EXPORTGAMESFORM::BeginExport() {
  std::vector<int> games;
  for (size_t n = 0; n < marks_.size(); ++n)
    if (marks_[n]) games.push_back(static_cast<int>(n) + 1);
  ExchangeMessage result;
  {
    BusyCursor busy;
    result = ExportGames(session_.setup.LeagueFolder, games, folder_->Folder());
  }
  // The result is shown on success and failure alike, after the busy cursor's scope has ended. The
  // window closes only when the export is done.
  session_.messages->Show(result.Text, result.Title);
  if (result.Done) accept();
}

void OpenExportGames(Session& session, QWidget* parent) {
  if (!LeagueHasGamesToExport(session.setup.LeagueFolder)) {
    session.messages->Show("There are no games to export!", "No games available!");
    return;
  }
  EXPORTGAMESFORM window(session, parent);
  // Runs modally, so the window can live on the stack until the user closes it.
  window.exec();
}

}  // namespace huddle
