#pragma once

#include <QDialog>

class QLineEdit;

namespace huddle {

struct Session;
class FolderList;

// "Create Blank League": a folder typed in Text1 (the folder list fills it) becomes a new league
// with blank files, active from then on (CreateBlankLeague). Cancel only hides the window.
class BLANKLEAGUE : public QDialog {
  Q_OBJECT

 public:
  explicit BLANKLEAGUE(Session& session, QWidget* parent = nullptr);

  FolderList* folders() const { return folders_; }
  QLineEdit* folderText() const { return text_; }
  void Activate();
  void CreateDirectory();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* folders_ = nullptr;
  QLineEdit* text_ = nullptr;
};

}  // namespace huddle
