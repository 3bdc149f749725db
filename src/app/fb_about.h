#pragma once

#include <QDialog>

class QLabel;

namespace huddle {

// The about box: the program's name and version, and the date of the running program file.
class FBabout : public QDialog {
  Q_OBJECT

 public:
  explicit FBabout(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* currentFile_;
};

}  // namespace huddle
