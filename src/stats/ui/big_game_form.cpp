/*
 * Offers eight kinds of single-game chart and a quantity, and produces the report from them.
 * ViewReport reads the widgets at the moment it is called, has the report built from the league
 * folder and publishes it, then opens the report output. A failure while building or publishing
 * ends in a message, and the output is not opened.
 */
#include "stats/ui/big_game_form.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/session.h"
#include "common/ui/input_rules.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/big_games.h"

namespace huddle {

BIGGAMEFORM::BIGGAMEFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("BIGGAMEFORM");
  setWindowTitle("Big Game Chart");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Available Reports");
  auto* options = new QVBoxLayout(frame);
  // The option numbers run from 1 to 8 and index kBigGameKinds as well as options_, which has nine
  // slots and leaves slot 0 null.
  for (int k = 1; k <= 8; ++k) {
    options_[k] = new QRadioButton(kBigGameKinds[static_cast<size_t>(k)].Caption);
    options_[k]->setObjectName(QString("Option1_%1").arg(k));
    options->addWidget(options_[k]);
  }
  // Radio buttons in one group exclude each other, so checking one here means ViewReport finds a
  // kind chosen.
  options_[1]->setChecked(true);
  layout->addWidget(frame);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("View Quantity"));
  quantity_ = new QLineEdit("40");
  quantity_->setObjectName("Text1");
  TakeNumber(quantity_, 0, 999);  // a count of games: digits only
  quantity_->setMaximumWidth(50);
  row->addWidget(quantity_);
  row->addStretch(1);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  auto* view = new QPushButton("&View Report");
  view->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  buttons->addWidget(view);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, &BIGGAMEFORM::ViewReport);
  // Hiding keeps the chosen kind and quantity for the next time the same window is shown.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void BIGGAMEFORM::ViewReport() {
  int option = 1;
  for (int k = 1; k <= 8; ++k)
    if (options_[k]->isChecked()) option = k;
  // The stored date counts days from 30 December 1899; the system's short form writes it.
  const DateFormatter date = [](double days) {
    // Rounding down drops the time of day: 36526.75 becomes day 36526, which is 1 January 2000.
    const QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days)));
    return QLocale::system().toString(day, QLocale::ShortFormat).toStdString();
  };
  try {
    PublishReport(
        session_.setup, session_.reports,
        BuildBigGameReport(session_.setup.LeagueFolder, option, quantity_->text().toStdString(), date));
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Big Game Chart", MessageIcon::Warning);
    return;
  }
  StatReportXXX(session_, this);
}

}  // namespace huddle
