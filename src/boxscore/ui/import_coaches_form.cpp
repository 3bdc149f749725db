/*
 * Shows the coach files of a chosen folder and imports them in one go. The folder box calls
 * ShowFolder to refill the list, and BeginImport hands that box's current folder to ImportCoaches.
 * The list rows serve for display and for deciding whether to close; they are not passed to the
 * import.
 */
#include "boxscore/ui/import_coaches_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "boxscore/coach_file.h"
#include "boxscore/game_export.h"
#include "boxscore/ui/exchange_folder.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"

namespace huddle {

IMPORTCOACHESFORM::IMPORTCOACHESFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("IMPORTCOACHESFORM");
  setWindowTitle("Import Coaches");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(640, 420);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  files_ = new QListWidget;
  files_->setObjectName("File1");
  // The callback fills files_, so the list has to exist before this box can call it.
  folder_ = new ExchangeFolderBox(session_, "Choose import source directory:", session_.setup.ProgramFolder,
                                  [this](const std::filesystem::path& folder) { ShowFolder(folder); });
  columns->addWidget(folder_, 1);
  auto* available = new QGroupBox("Coaches Available");
  auto* availableLayout = new QVBoxLayout(available);
  availableLayout->addWidget(files_);
  columns->addWidget(available, 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("Begin &Import");
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(begin, &QPushButton::clicked, this, &IMPORTCOACHESFORM::BeginImport);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void IMPORTCOACHESFORM::ShowFolder(const std::filesystem::path& folder) {
  files_->clear();
  for (const std::string& name : FileNames(ExchangeFilesIn(folder, kCoachExtension)))
    files_->addItem(QString::fromStdString(name));
}

void IMPORTCOACHESFORM::BeginImport() {
  // Counted before the import, because ShowFolder rebuilds the list afterwards and imported files
  // may be gone by then.
  const bool any = files_->count() > 0;
  {
    BusyCursor busy;
    ImportCoaches(session_, folder_->Folder());
  }
  ShowFolder(folder_->Folder());
  // With an empty list the import call is still made, but the window stays open for another
  // folder.
  if (any) accept();
}

}  // namespace huddle
