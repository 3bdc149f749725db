/*
 * Shows the selectable seasons as a grid and writes the double-clicked one into the player's
 * real-life line through SetBaseYear. The slot and player are fixed when the window is built, and
 * the change goes straight to the session's team slots.
 */
#include "league/ui/base_year_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "league/team_verify.h"

namespace huddle {

FBPLAYERBASEYEAR::FBPLAYERBASEYEAR(Session& session, int slot, int selectedPlayer, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot), player_(selectedPlayer) {
  setObjectName("FBPLAYERBASEYEAR");
  setWindowTitle("Select Base Year For Player");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Double-click year to modify player's base year.");
  label->setObjectName("Label1");
  layout->addWidget(label);
  years_ = new QListWidget;
  years_->setObjectName("YearList");
  // The years run down seven columns.
  constexpr int kColumns = 7;
  constexpr int kYears = kLastBaseYear - kFirstBaseYear + 1;
  // Rounds up so that every year gets a cell: 1920 to 2025 is 106 years, and (106 + 6) / 7 gives
  // 16 rows, with the last column partly filled.
  constexpr int kRows = (kYears + kColumns - 1) / kColumns;
  years_->setFlow(QListView::TopToBottom);
  years_->setWrapping(true);
  years_->setUniformItemSizes(true);
  years_->setGridSize(QSize(60, 20));
  years_->setFixedSize(kColumns * 60 + 24, kRows * 20 + 24);
  for (int year = kFirstBaseYear; year <= kLastBaseYear; ++year) years_->addItem(QString::number(year));
  layout->addWidget(years_);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Command1");
  layout->addWidget(cancel, 0, Qt::AlignRight);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(years_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Roster indexes start at 1, so a selection outside the roster is ignored and the window stays
    // open.
    if (item == nullptr || player_ < 1 || player_ > kRosterPlayers) return;
    SetBaseYear(session_.slots, slot_, player_, item->text().toInt());
    accept();
  });
}

}  // namespace huddle
