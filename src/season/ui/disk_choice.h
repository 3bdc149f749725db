#pragma once

#include <QDialog>

#include "season/report_save.h"

namespace huddle {

// "File already exits": overwrite the chosen file, add to it, or cancel. Closing it by its frame
// counts as Cancel.
class DISKCHOICE : public QDialog {
  Q_OBJECT

 public:
  explicit DISKCHOICE(QWidget* parent = nullptr);
  FileChoice Choice() const { return choice_; }
  // Shows the window modally and returns the answer.
  static FileChoice Ask(QWidget* parent);

 private:
  FileChoice choice_ = FileChoice::Cancel;
};

}  // namespace huddle
