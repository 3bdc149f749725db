#pragma once

#include <QDialog>

class QLabel;

namespace huddle {

struct Session;
class FolderList;

// Compares the two teams of the game, as they are in memory, with the team and roster files of
// a folder the user chooses, and reports the first difference.
class FbVerifyTeamDataForm : public QDialog {
  Q_OBJECT

 public:
  explicit FbVerifyTeamDataForm(Session& session, QWidget* parent = nullptr);

  FolderList* Folders() const { return folders_; }
  // Runs the comparison, as "Verify" does.
  void Verify();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();

  Session& session_;
  FolderList* folders_ = nullptr;
  QLabel* label_ = nullptr;
};

}  // namespace huddle
