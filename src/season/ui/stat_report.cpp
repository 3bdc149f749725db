/*
 * Shows a report as pages of painted rows and offers printing, saving and mailing. Each showing
 * loads the report file into the session, and ShowReport turns the lines from topLine_ on into
 * rows_, which ReportRows draws through a pointer. Scrolling and resizing both lead back to
 * ShowReport. Hiding leaves the file in place for the next showing, while exiting empties the
 * report state and deletes the file.
 */
#include "season/ui/stat_report.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QWheelEvent>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/mailer.h"
#include "season/report_mail.h"
#include "season/report_print.h"
#include "season/ui/disk_choice.h"
#include "season/ui/report_header.h"
#include "season/ui/report_printing.h"

namespace huddle {
namespace {

// Rows are 270 twips high.
constexpr int kRowTwips = 270;

// Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor FromBgr(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// 96 dots per inch give 15 and 144 give 10. The inner limit prevents a division by zero, the outer
// one keeps the result usable as a divisor in RowHeight.
int TwipsPerPixel(const QWidget& widget) {
  return std::max(1, 1440 / std::max(1, widget.logicalDpiY()));
}

}  // namespace

// The painted rows: one strip per row, full width, text in the report font. A click on a row or a
// right click anywhere asks the viewer to hide.
class ReportRows : public QWidget {
 public:
  ReportRows(QWidget* parent, std::function<void()> hide) : QWidget(parent), hide_(std::move(hide)) {
    setObjectName("StatLabel");
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Keeps only the pointers, so the rows must outlive this widget's use of them. The viewer passes
  // its own member and calls again after each change, which also triggers the repaint.
  void SetRows(const std::vector<PaintedRow>* rows, QScrollBar* scroll) {
    rows_ = rows;
    scroll_ = scroll;
    update();
  }
  // 270 / 15 = 18 pixels at 96 dots per inch. Painting and hit testing both use this height, so
  // they agree on where a row lies.
  int RowHeight() const { return std::max(1, kRowTwips / TwipsPerPixel(*this)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!rows_) return;
    const int height = RowHeight();
    QFont font = ReportFont(11);
    int y = 0;
    for (const auto& row : *rows_) {
      const QRect strip(0, y, width(), height);
      painter.fillRect(strip, FromBgr(row.look.back));
      font.setBold(row.look.bold);
      painter.setFont(font);
      painter.setPen(FromBgr(row.look.fore));
      painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(Cp1252ToUtf8(row.caption)));
      y += height;
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    // With 10 rows of 18 pixels, a press above y = 180 is on a row; below that only the right
    // button hides the report.
    const bool onRow = rows_ && event->position().y() < static_cast<double>(rows_->size()) * RowHeight();
    if (event->button() == Qt::RightButton || onRow) {
      hide_();
    } else {
      QWidget::mousePressEvent(event);
    }
  }
  void wheelEvent(QWheelEvent* event) override {
    // Passing the wheel to the scroll bar keeps one path for scrolling: its value changes, and the
    // viewer repaints from there.
    if (scroll_) QCoreApplication::sendEvent(scroll_, event);
  }

 private:
  std::function<void()> hide_;
  const std::vector<PaintedRow>* rows_ = nullptr;
  QScrollBar* scroll_ = nullptr;
};

STATREPORT::STATREPORT(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      menu_(new QMenuBar(this)),
      rowsView_(new ReportRows(this, [this] { HideReport(); })),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("STATREPORT");
  setWindowTitle("Huddle Stat Report");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowState(Qt::WindowMaximized);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);

  QMenu* file = menu_->addMenu("&File");
  file->setObjectName("FileMenu");
  struct Item {
    const char* text;
    const char* name;
    void (STATREPORT::*run)();
  };
  const Item items[] = {{"&Print", "PrintMenu", &STATREPORT::PrintReport},
                        {"&Disk", "DiskMenu", &STATREPORT::SaveReportText},
                        {"&Html", "HtmlMenu", &STATREPORT::HtmlStatReportChoice},
                        {"&Email League Members", "EmailMenu", &STATREPORT::MailReport},
                        {"Report &Header", "HeaderMenu", &STATREPORT::ShowReportHeader},
                        {"E&xit", "ExitMenu", &STATREPORT::EXITREPORT}};
  for (const auto& item : items) {
    QAction* action = file->addAction(item.text);
    action->setObjectName(item.name);
    connect(action, &QAction::triggered, this, item.run);
  }

  scroll_->setObjectName("VScroll1");
  scroll_->setMinimum(1);
  // Without focus on the bar, key presses go to the dialog's keyPressEvent.
  scroll_->setFocusPolicy(Qt::NoFocus);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    topLine_ = value;
    ShowReport();
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menu_);
  layout->addWidget(rowsView_, 1);
  layout->addWidget(scroll_);
  resize(1000, 700);
}

void STATREPORT::LoadReport() {
  ReportState& reports = session_.reports;
  reports.ReportWindowOpen = 1;
  reports.ReportLines = LoadReportLines(ReportFilePath(session_.setup));
  lineCount_ = static_cast<int>(reports.ReportLines.size());
  topLine_ = OpeningTopLine(reports.ReportKind, lineCount_);
  const QSignalBlocker quiet(scroll_);
  scroll_->setMaximum(lineCount_);
  scroll_->setValue(topLine_);
  ShowReport();
}

// The page size is worked out in twips: 900 pixels at 15 twips each are passed as 13500.
void STATREPORT::ShowReport() {
  pageLines_ = PageLinesFor(rowsView_->height() * TwipsPerPixel(*this));
  rows_ = PaintReportPage(session_.reports, topLine_, pageLines_, session_.slots);
  rowsView_->SetRows(&rows_, scroll_);
}

void STATREPORT::HideReport() {
  session_.reports.ReportWindowOpen = 0;
  hide();
  if (session_.game.GameInProgress == "Y") {
    session_.hooks->RedrawScoreboard();
    session_.hooks->RedrawOffense();
    session_.hooks->RedrawDefense();
    setWindowState(Qt::WindowMaximized);
  }
}

// Empties the state and the painted rows before hiding, so no old page is left behind. The error
// code form of remove does not throw, so a missing file does not stop the exit.
void STATREPORT::EXITREPORT() {
  ReportState& reports = session_.reports;
  reports.ReportHeaderText.clear();
  reports.ReportFooterText.clear();
  lineCount_ = 0;
  topLine_ = 1;
  reports.ReportLines.clear();
  rows_.clear();
  rowsView_->SetRows(&rows_, scroll_);
  std::error_code ec;
  std::filesystem::remove(ReportFilePath(session_.setup), ec);
  HideReport();
}

void STATREPORT::PrintReport() {
  QPrinter printer(QPrinter::HighResolution);
  // Without a printer the output goes to REPORT.pdf in the league folder, but the dialog must
  // still be accepted.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((session_.setup.LeagueFolder / "REPORT.pdf").string()));
  }
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintReportTo(printer);
}

void STATREPORT::PrintReportTo(QPrinter& printer) {
  PrintDocuments(printer, PlanPrintDocuments(session_.reports));
}

void STATREPORT::Save(SaveFormat format) {
  const bool html = format == SaveFormat::Html;
  // A cancelled dialog gives an empty name, which is passed on as it is. The dialog's own
  // overwrite question is off; SaveReport receives a callback that asks through DISKCHOICE.
  const QString chosen = QFileDialog::getSaveFileName(
      this, html ? "Save Report as HTML" : "Save Report",
      QString::fromStdString(session_.setup.LeagueFolder.string()),
      html ? "HTML files (*.htm)" : "Text files (*.txt)", nullptr, QFileDialog::DontConfirmOverwrite);
  try {
    SaveReport(
        session_.reports, chosen.toStdString(), format, [this] { return DISKCHOICE::Ask(this); },
        *session_.messages);
  } catch (const std::exception&) {
    session_.messages->Show("Unable to save the report.", "Huddle", MessageIcon::Warning);
  }
  ShowReport();
}

void STATREPORT::SaveReportText() {
  Save(SaveFormat::Text);
}

void STATREPORT::HtmlStatReportChoice() {
  Save(SaveFormat::Html);
}

// The callback refers to the local mailer, so it may be used only while the call runs.
void STATREPORT::MailReport() {
  const Mailer mailer;
  setCursor(Qt::WaitCursor);
  huddle::MailReport(session_.setup, session_.league, *session_.messages,
                     [&mailer](const MailMessage& mail) { return mailer.Send(mail); });
  unsetCursor();
}

void STATREPORT::ShowReportHeader() {
  FBREPORTHEADER header(session_.reports, this);
  header.exec();
}

void STATREPORT::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LoadReport();
}

// The number of lines on a page depends on the height, so the page is rebuilt from the same top
// line.
void STATREPORT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowReport();
}

void STATREPORT::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_P:
      PrintReport();
      break;
    case Qt::Key_D:
      SaveReportText();
      break;
    case Qt::Key_Escape:
      // Escape drops the loaded lines but keeps the file and the header and footer texts, so the
      // next showing can load the report again.
      session_.reports.ReportLines.clear();
      HideReport();
      break;
    default:
      QDialog::keyPressEvent(event);
  }
}

void STATREPORT::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    HideReport();
  } else {
    QDialog::mousePressEvent(event);
  }
}

// Closing the window counts as Exit, not as hiding: the report file goes too.
void STATREPORT::closeEvent(QCloseEvent* event) {
  EXITREPORT();
  event->accept();
}

}  // namespace huddle
