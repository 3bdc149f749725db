/*
 * Shows the file system's folders as a tree with one chosen. The tree's current index is the sole
 * record of the choice: SetFolder moves it, Folder reads it, and a change to a valid index emits
 * FolderChanged. ChooseFolder runs the tree in a modal dialog.
 */
#include "common/ui/folder_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>
#include <system_error>

namespace huddle {

FolderList::FolderList(QWidget* parent) : QTreeView(parent) {
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  setModel(model_);
  // Column 0 holds the name; size, type and date are hidden.
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  // setModel installs a new selection model, so connecting before it would listen to the old one.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) Q_EMIT FolderChanged(model_->filePath(index));
  });
}

void FolderList::SetFolder(const std::filesystem::path& folder) {
  const QModelIndex index = model_->index(QString::fromStdString(folder.string()));
  // A path the model cannot find leaves the earlier choice standing.
  if (!index.isValid()) return;
  setCurrentIndex(index);
  scrollTo(index);
  expand(index);
}

std::filesystem::path FolderList::Folder() const {
  const QModelIndex index = currentIndex();
  if (!index.isValid()) return {};
  return std::filesystem::path(model_->filePath(index).toStdString());
}

bool FolderList::CanList(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overload reports an unreadable or absent folder without throwing.
  std::filesystem::directory_iterator probe(folder, error);
  return !error;
}

std::optional<std::filesystem::path> ChooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& start) {
  // On the stack, so returning destroys the dialog and its child widgets.
  QDialog dialog(parent);
  dialog.setObjectName("FolderChoice");
  dialog.setWindowTitle(title);
  dialog.resize(420, 480);
  auto* folders = new FolderList(&dialog);
  folders->setObjectName("FolderList");
  folders->SetFolder(start);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(folders, 1);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || folders->Folder().empty()) return std::nullopt;
  return folders->Folder();
}

}  // namespace huddle
