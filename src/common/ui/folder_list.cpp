#include "common/ui/folder_list.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <system_error>

namespace huddle {

FolderList::FolderList(QWidget* parent) : QTreeView(parent) {
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) Q_EMIT FolderChanged(model_->filePath(index));
  });
}

void FolderList::SetFolder(const std::filesystem::path& folder) {
  const QModelIndex index = model_->index(QString::fromStdString(folder.string()));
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
  std::filesystem::directory_iterator probe(folder, error);
  return !error;
}

}  // namespace huddle
