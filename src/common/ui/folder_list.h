#pragma once

#include <QTreeView>
#include <filesystem>

class QFileSystemModel;

namespace huddle {

// A folder list: the folders of the file system as a tree, one of them chosen. It shows folders
// only and never changes the program's current folder.
class FolderList : public QTreeView {
  Q_OBJECT

 public:
  explicit FolderList(QWidget* parent = nullptr);

  // Chooses `folder` and brings it into view.
  void SetFolder(const std::filesystem::path& folder);
  // The chosen folder (empty when none).
  std::filesystem::path Folder() const;
  // Whether the entries of `folder` can be listed (one that cannot is "Device unavailable!").
  static bool CanList(const std::filesystem::path& folder);

 Q_SIGNALS:
  // Another folder was chosen, by the user or by SetFolder.
  void FolderChanged(const QString& folder);

 private:
  QFileSystemModel* model_ = nullptr;
};

}  // namespace huddle
