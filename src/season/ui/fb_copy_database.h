#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;

// "Copy Data Base": every file of the league folder, as listed when the window came up, copied
// into the folder typed in Text1 (CopyDataBase), file by file under a progress window. The active
// league stays as it was. Cancel only hides the window.
class FBCOPYDATABASE : public QDialog {
  Q_OBJECT

 public:
  explicit FBCOPYDATABASE(Session& session, QWidget* parent = nullptr);

  QLineEdit* targetText() const { return text_; }
  QLabel* currentFolder() const { return current_; }
  void Activate();
  void CopyDataBaseClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  QLabel* current_ = nullptr;
  QLineEdit* text_ = nullptr;
  QListWidget* hiddenFile_ = nullptr;
  std::vector<std::string> files_;
};

}  // namespace huddle
