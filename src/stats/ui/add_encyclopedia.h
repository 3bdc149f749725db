#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;

namespace huddle {

class FolderList;
struct Session;

// "Huddle Encyclopedia" (Add Data): a season folder is chosen in the folder list and every player
// of it is appended to the encyclopedia archive.
class ADDENCYCLOPEDIA : public QDialog {
  Q_OBJECT

 public:
  explicit ADDENCYCLOPEDIA(Session& session, QWidget* parent = nullptr);

  // The folder list's choice, as a click on a folder makes it.
  void ChooseFolder(const std::filesystem::path& folder);
  const std::filesystem::path& ChosenFolder() const { return chosen_; }
  // "Add Data": asks, appends the season with a progress dialog by team, and hides the window
  // when the season was added.
  void AddData();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* folders_;
  // Empty until the folder list changes; emptied each time the window is shown.
  std::filesystem::path chosen_;
};

}  // namespace huddle
