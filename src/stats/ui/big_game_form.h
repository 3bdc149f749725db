#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace huddle {

struct Session;

// The big-game chart (BIGGAMEFORM, "Big Game Chart"): one of eight kinds of single-game
// performance, the number of entries to list, and "&View Report", which hands the report to the
// report output and leaves the window open. Shown without being modal.
class BIGGAMEFORM : public QDialog {
  Q_OBJECT

 public:
  explicit BIGGAMEFORM(Session& session, QWidget* parent = nullptr);

  // Writes the report of the chosen kind and shows it.
  void ViewReport();

 private:
  Session& session_;
  QRadioButton* options_[9] = {};
  QLineEdit* quantity_ = nullptr;
};

}  // namespace huddle
