#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "season/report_output.h"
#include "season/report_save.h"

class QMenuBar;
class QPrinter;
class QScrollBar;

namespace huddle {

struct Session;
class ReportRows;

// The report viewer "Huddle Stat Report": pages through the report scratch file in fixed-pitch rows
// with headings marked by the report kind's rules and box-score lines in the teams' colours. Keys P
// and D print and save; Esc, a right click or a click on a row hides it; File ▸ Exit and closing the
// window end the report (the scratch file is deleted, header and footer emptied).
class STATREPORT : public QDialog {
  Q_OBJECT

 public:
  explicit STATREPORT(Session& session, QWidget* parent = nullptr);

  // Activation: loads "TEMPKVN.TXT" (creating it empty when missing) and paints the first page.
  void LoadReport();
  // Paints the page that begins at TopLine.
  void ShowReport();
  void EXITREPORT();
  // The Hide steps: ReportWindowOpen 0, the window hidden, the game screen redrawn in a game.
  void HideReport();

  // Prints the loaded report: the print dialog (PDF when no printer exists), then PrintReportTo.
  void PrintReport();
  void PrintReportTo(QPrinter& printer);
  void SaveReportText();
  void HtmlStatReportChoice();
  void MailReport();
  void ShowReportHeader();

  int TopLine() const { return topLine_; }
  int LineCount() const { return lineCount_; }
  int PageLines() const { return pageLines_; }
  const std::vector<PaintedRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Save(SaveFormat format);

  Session& session_;
  QMenuBar* menu_;
  ReportRows* rowsView_;
  QScrollBar* scroll_;
  int topLine_ = 1;
  int lineCount_ = 0;
  int pageLines_ = 0;
  std::vector<PaintedRow> rows_;
};

}  // namespace huddle
