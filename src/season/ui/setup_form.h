#pragma once

#include <QDialog>

class QLabel;

namespace huddle {

struct Session;
class FolderList;

// "Active Season": the folder list chooses the league folder, Save Changes makes it the active
// league (MakeLeagueFolderActive). Each showing reads the settings again and starts on the
// active league folder. Cancel only hides the window.
class SETUPFORM : public QDialog {
  Q_OBJECT

 public:
  explicit SETUPFORM(Session& session, QWidget* parent = nullptr);

  FolderList* folders() const { return folders_; }
  QLabel* seasonDirLabel() const { return seasonDir_; }
  void Activate();
  void SaveChanges();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* folders_ = nullptr;
  QLabel* seasonDir_ = nullptr;
};

}  // namespace huddle
