#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;
class FolderList;

// "Season Installation": the folder list chooses where the season archives are, ZipFileList shows
// that folder's "*.zip" files, a click on one proposes its name for the new folder under the
// program folder, and Begin Installation extracts it there and makes it the active league
// (InstallSeason). The developer's massive install has a button kept out of sight (Alt+M).
class FBInstallSeasonFromZip : public QDialog {
  Q_OBJECT

 public:
  explicit FBInstallSeasonFromZip(Session& session, QWidget* parent = nullptr);

  FolderList* folders() const { return folders_; }
  QListWidget* zipFileList() const { return zipFiles_; }
  QLineEdit* newFolderText() const { return newFolder_; }
  QLabel* gameDirLabel() const { return gameDir_; }
  void Activate();
  void BeginInstallation();
  void MassiveInstall();

  // How the massive install asks for its seasons folder and its target folder; the folder chooser
  // unless a test answers.
  std::function<std::optional<std::filesystem::path>(QWidget*, const QString& title)> chooseFolder;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ListArchives(const QString& folder);

  Session& session_;
  FolderList* folders_ = nullptr;
  QListWidget* zipFiles_ = nullptr;
  QLabel* gameDir_ = nullptr;
  QLineEdit* newFolder_ = nullptr;
};

}  // namespace huddle
