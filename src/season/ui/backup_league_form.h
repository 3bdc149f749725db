#pragma once

#include <QDialog>

class QLabel;

namespace huddle {

struct Session;
class FolderList;

// "Backup League", opened modeless: the league's files copied into the folder chosen in the
// folder list (BackupLeague), file by file under a progress window. Cancel only hides it.
class BACKUPLEAGUEFORM : public QDialog {
  Q_OBJECT

 public:
  explicit BACKUPLEAGUEFORM(Session& session, QWidget* parent = nullptr);

  FolderList* folders() const { return folders_; }
  QLabel* pleaseWait() const { return pleaseWait_; }
  void Activate();
  void BeginBackup();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* folders_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
};

}  // namespace huddle
