/*
 * Lets the user pick a week and threshold figures and turns that week's games into a report.
 * Showing the window fills the week list from the scores; a double click gathers the selected
 * entry and the threshold texts, builds and publishes the report, and then passes control to
 * StatReportXXX. The threshold boxes get their starting texts once, at construction, so edits last
 * as long as the window object, while the week list is rebuilt at each activation.
 */
#include "stats/ui/week_reports_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/input_rules.h"
#include "common/ui/work_progress.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

FBWEEKREPORTS::FBWEEKREPORTS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBWEEKREPORTS");
  setWindowTitle("Huddle Week Reports");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Week:"));
  weeks_ = new QListWidget;
  weeks_->setObjectName("List1");
  left->addWidget(weeks_, 1);
  layout->addLayout(left);
  auto* frame = new QGroupBox("Report Minimums");
  auto* grid = new QGridLayout(frame);
  for (size_t k = 0; k < thresholds_.size(); ++k) {
    const WeekThresholdBox& box = kWeekThresholdBoxes[k];
    thresholds_[k] = new QLineEdit(box.Initial);
    thresholds_[k]->setObjectName(box.Name);
    TakeNumber(thresholds_[k], 0, 999);  // a threshold: digits only
    thresholds_[k]->setMaximumWidth(50);
    // Boxes run down columns of three, each taking two grid rows with the label above. For k = 7,
    // row is 1 and column is 4, so the label goes to grid row 2, column 2 and the box to row 3,
    // column 2.
    const int row = static_cast<int>(k % 3);
    const int column = 2 * static_cast<int>(k / 3);
    grid->addWidget(new QLabel(box.Label), row * 2, column / 2);
    grid->addWidget(thresholds_[k], row * 2 + 1, column / 2);
  }
  auto* right = new QVBoxLayout;
  right->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton("&Clear Filter");
  clear->setObjectName("CLEARCommand");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  buttons->addWidget(clear);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  right->addStretch(1);
  layout->addLayout(right, 1);

  connect(weeks_, &QListWidget::itemDoubleClicked, this, [this] { BuildWeekReport(); });
  connect(clear, &QPushButton::clicked, this, &FBWEEKREPORTS::ClearFilter);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FBWEEKREPORTS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimised window;
  // skipping it keeps the list and its selection.
  if (!event->spontaneous()) Activate();
}

void FBWEEKREPORTS::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  weeks_->clear();
  for (const std::string& entry : WeekListEntries(session_.setup.LeagueFolder))
    weeks_->addItem(QString::fromStdString(entry));
}

void FBWEEKREPORTS::ClearFilter() {
  for (QLineEdit* box : thresholds_) box->clear();
}

void FBWEEKREPORTS::BuildWeekReport() {
  QListWidgetItem* item = weeks_->currentItem();
  const std::string entry = item != nullptr ? item->text().toStdString() : "";
  WeekThresholdTexts texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = thresholds_[k]->text().toStdString();
  {
    WorkProgress progress(this, "WeekProgress", windowTitle(), "Reading the week's games");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      // The qualifier is needed because the plain name would find the member, which takes no
      // arguments. Games are counted from 1 and Step is given one less, so the first of 8 arrives
      // as 0 of 8.
      const Report report = huddle::BuildWeekReport(session_, entry, texts,
                                                    [&](int game, int games) { progress.Step(game - 1, games); });
      PublishReport(session_.setup, session_.reports, report);
    } catch (const std::exception& e) {
      // Qt stacks override cursors, so each way out must take this one off once, here before the
      // message is shown.
      QApplication::restoreOverrideCursor();
      session_.messages->Show(e.what(), "Week Reports", MessageIcon::Warning);
      return;
    }
    QApplication::restoreOverrideCursor();
  }
  StatReportXXX(session_, this);
  // Back from the report the window is active again: the weeks are read afresh.
  Activate();
}

}  // namespace huddle
