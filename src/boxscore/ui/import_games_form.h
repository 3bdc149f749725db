#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

class QListWidget;

namespace huddle {

class ExchangeFolderBox;
struct Session;

// "Import Games": the exchange files of the chosen folder, picked one by one (or all) into the
// chosen list and entered into the active league.
class IMPORTGAMESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit IMPORTGAMESFORM(Session& session, QWidget* parent = nullptr);

  // Lists the exchange files of `folder` and forgets which were chosen.
  void ShowFolder(const std::filesystem::path& folder);
  // A pick of file list row `row`: its name joins the chosen list once.
  void PickFile(int row);
  // "Select All Games": the chosen list becomes every file of the file list.
  void SelectAll();
  // Imports the chosen files; the window closes unless nothing was chosen.
  void BeginImport();

  QListWidget* fileList() const { return files_; }
  QListWidget* chosenList() const { return chosen_; }
  ExchangeFolderBox* folderBox() const { return folder_; }

 private:
  Session& session_;
  std::vector<std::string> names_;
  std::vector<bool> fileChosen_;
  std::vector<std::string> chosenNames_;
  QListWidget* files_ = nullptr;
  QListWidget* chosen_ = nullptr;
  ExchangeFolderBox* folder_ = nullptr;
};

}  // namespace huddle
