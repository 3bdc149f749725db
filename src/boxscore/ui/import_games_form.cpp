/*
 * Gathers game files of a folder into a second list and imports those. ShowFolder fills names_ and
 * fileChosen_, both indexed by the row of the file list, and PickFile uses them to add a name to
 * chosenNames_ and to the visible chosen list in step. SelectAll goes through PickFile as well,
 * and BeginImport passes chosenNames_, not the widget's rows, to ImportGames.
 */
#include "boxscore/ui/import_games_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "boxscore/game_export.h"
#include "boxscore/game_import.h"
#include "boxscore/ui/exchange_folder.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"

namespace huddle {

IMPORTGAMESFORM::IMPORTGAMESFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("IMPORTGAMESFORM");
  setWindowTitle("Import Games");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(760, 440);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  files_ = new QListWidget;
  files_->setObjectName("File1");
  chosen_ = new QListWidget;
  chosen_->setObjectName("List1");
  folder_ = new ExchangeFolderBox(session_, "Import Source Directory", session_.setup.ProgramFolder,
                                  [this](const std::filesystem::path& folder) { ShowFolder(folder); });
  columns->addWidget(folder_, 1);
  auto* available = new QVBoxLayout;
  available->addWidget(new QLabel("Available Games:"));
  available->addWidget(files_, 1);
  columns->addLayout(available, 1);
  auto* picked = new QVBoxLayout;
  picked->addWidget(new QLabel("Chosen For Import"));
  picked->addWidget(chosen_, 1);
  columns->addLayout(picked, 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton("Select &All Games");
  all->setObjectName("ALLCommand");
  auto* begin = new QPushButton("&Begin Import");
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(all);
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PickFile(files_->row(item)); });
  connect(all, &QPushButton::clicked, this, &IMPORTGAMESFORM::SelectAll);
  connect(begin, &QPushButton::clicked, this, &IMPORTGAMESFORM::BeginImport);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void IMPORTGAMESFORM::ShowFolder(const std::filesystem::path& folder) {
  names_ = FileNames(ExchangeFilesIn(folder, kExchangeExtension));
  // One unset flag per name, so a row that is in range for names_ is also in range here.
  fileChosen_.assign(names_.size(), false);
  files_->clear();
  for (const std::string& name : names_) files_->addItem(QString::fromStdString(name));
}

void IMPORTGAMESFORM::PickFile(int row) {
  // The range tests come first, so fileChosen_ is only indexed with a valid row; another click on
  // a marked row does nothing.
  if (row < 0 || row >= static_cast<int>(names_.size()) || fileChosen_[static_cast<size_t>(row)]) return;
  fileChosen_[static_cast<size_t>(row)] = true;
  chosenNames_.push_back(names_[static_cast<size_t>(row)]);
  chosen_->addItem(QString::fromStdString(names_[static_cast<size_t>(row)]));
}

void IMPORTGAMESFORM::SelectAll() {
  chosenNames_.clear();
  chosen_->clear();
  // Without this reset PickFile would skip rows picked earlier. With three files and row 1 already
  // picked, the result is rows 0, 1, 2 in file order.
  std::fill(fileChosen_.begin(), fileChosen_.end(), false);
  for (int row = 0; row < static_cast<int>(names_.size()); ++row) PickFile(row);
}

void IMPORTGAMESFORM::BeginImport() {
  // An empty choice still reaches ImportGames, but the window stays open and this method changes
  // neither list.
  if (chosenNames_.empty()) {
    ImportGames(session_, folder_->Folder(), chosenNames_);
    return;
  }
  {
    // The inner block ends the busy state before the lists are rebuilt and the window closes.
    BusyCursor busy;
    ImportGames(session_, folder_->Folder(), chosenNames_);
  }
  chosenNames_.clear();
  chosen_->clear();
  ShowFolder(folder_->Folder());
  accept();
}

}  // namespace huddle
