#include "common/ui/folder_list.h"

#include <QFileSystemModel>
#include <QHeaderView>

namespace huddle {

FolderList::FolderList(QWidget* parent) : QTreeView(parent) {
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  header()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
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

}  // namespace huddle
