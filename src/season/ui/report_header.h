#pragma once

#include <QDialog>

class QLineEdit;

namespace huddle {

struct ReportState;

// "Enter Header For This Report": the one-line header and footer added when the report is printed
// or saved. Both boxes start empty; Ok stores them (trailing blanks cut), Cancel empties both.
class FBREPORTHEADER : public QDialog {
  Q_OBJECT

 public:
  explicit FBREPORTHEADER(ReportState& reports, QWidget* parent = nullptr);
  void accept() override;
  void reject() override;

 private:
  ReportState& reports_;
  QLineEdit* header_;
  QLineEdit* footer_;
};

}  // namespace huddle
