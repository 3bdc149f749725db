#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

class QListWidget;

namespace huddle {

class FolderList;
struct Session;

// "Import Team": browses the folders, lists the teams of the folder shown and copies the chosen one
// into the free location `target` of the active league. Browsing only reads the folders; the
// active league's folder and city list are the same again after Import, Cancel and close.
class IMPORTTEAMFORM : public QDialog {
  Q_OBJECT

 public:
  IMPORTTEAMFORM(Session& session, int target, QWidget* parent = nullptr);

  // Lists the teams of `folder` (the folder list's choice); "Device unavailable!" when it cannot
  // be read, the list then staying as it was.
  void FillTeamList(const std::filesystem::path& folder);
  // Copies the chosen team; then as Cancel.
  void Import();
  // Puts the active league back and hides the window.
  void Cancel();

  FolderList* folderList() const { return folders_; }
  QListWidget* teamList() const { return teams_; }
  // The source location chosen in the list (0 none).
  int source() const { return source_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { Cancel(); }

 private:
  Session& session_;
  int target_;
  int source_ = 0;
  std::filesystem::path home_;
  std::filesystem::path shown_;
  std::vector<int> listed_;
  FolderList* folders_ = nullptr;
  QListWidget* teams_ = nullptr;
};

}  // namespace huddle
