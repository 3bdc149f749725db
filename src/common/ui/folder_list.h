#pragma once

#include <QString>
#include <QTreeView>
#include <filesystem>
#include <optional>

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

// A small modal window with a folder list and Ok and Cancel: the folder chosen, or nothing when the
// user cancels or chooses none. The list starts at `start`.
std::optional<std::filesystem::path> ChooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& start);

}  // namespace huddle
