/*
 * Runs a modal window that compares one offensive formation with one defensive formation in three
 * grids. Each opening starts from the game's current pair; picking another list row stores its
 * formation number in `state_` and recalculates the three grids together. Formation numbers count
 * from 1 and list rows from 0, so the code adds or subtracts one between them. The opening clock
 * text has to be set before `exec()`, because the show event reads it. With an owner the window is
 * kept and reused; without one it lasts for a single opening.
 */
#include "teamreports/ui/fb_match.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/report_grid.h"

namespace huddle {
namespace {

QTableWidget* Grid(const char* name, int rows, int columns) {
  auto* grid = new QTableWidget(rows, columns);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->hide();
  return grid;
}

// `N` is the number of cells in a row and `W` the number of widths, deduced separately so the two
// arrays may differ in length. The row count follows the data and replaces the one given to
// `Grid`; the column count stays as `Grid` set it.
template <size_t N, size_t W>
void Fill(QTableWidget* grid, const std::vector<std::array<std::string, N>>& rows,
          const std::array<int, W>& widths) {
  grid->clearContents();
  grid->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < N; ++c)
      grid->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(RecordText(rows[r][c])));
  SizeWholeReportGrid(grid, widths);
}

}  // namespace

FBMATCH::FBMATCH(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBMATCH");
  setWindowTitle("Team Match-Up Analysis");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* label1 = new QLabel("Offensive Team:");
  label1->setObjectName("Label1");
  city_ = new QLabel;
  city_->setObjectName("Label9");
  QFont bold = city_->font();
  bold.setBold(true);
  city_->setFont(bold);
  top->addWidget(label1);
  top->addWidget(city_);
  top->addStretch();
  auto* clockFrame = new QFrame;
  clockFrame->setFrameShape(QFrame::StyledPanel);
  auto* clockLayout = new QGridLayout(clockFrame);
  clockLayout->addWidget(new QLabel("Playclock:"), 0, 0);
  clock_ = new QLabel;
  clock_->setObjectName("PlayClockLabel");
  clock_->setFont(bold);
  clockLayout->addWidget(clock_, 0, 1);
  auto* note = new QLabel("Note:Matchup analysis may not be viewed with less than 10 seconds on play clock.");
  note->setWordWrap(true);
  note->setMaximumWidth(260);
  clockLayout->addWidget(note, 1, 0, 1, 2);
  top->addWidget(clockFrame);
  layout->addLayout(top);

  auto* body = new QGridLayout;
  body->addWidget(new QLabel("Offense"), 0, 0);
  body->addWidget(new QLabel("Defense"), 2, 0);
  offenseList_ = new QListWidget;
  offenseList_->setObjectName("TempOplatList");
  defenseList_ = new QListWidget;
  defenseList_->setObjectName("TempDplatList");
  offenseList_->setMinimumWidth(160);
  defenseList_->setMinimumWidth(160);
  body->addWidget(offenseList_, 1, 0);
  body->addWidget(defenseList_, 3, 0);
  coverGrid_ = Grid("CoverGrid", 7, 2);
  zoneGrid_ = Grid("ZoneGrid", 5, 2);
  runGrid_ = Grid("RunGrid", 11, 3);
  body->addWidget(new QLabel("Vs Man Coverages"), 0, 1);
  body->addWidget(coverGrid_, 1, 1);
  body->addWidget(new QLabel("Vs Zone Coverages"), 2, 1);
  body->addWidget(zoneGrid_, 3, 1);
  body->addWidget(new QLabel("Blocking vs Run Defense"), 0, 2);
  body->addWidget(runGrid_, 1, 2, 3, 1, Qt::AlignTop);
  layout->addLayout(body);
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);

  connect(offenseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Emptying the list reports row -1, which must not be stored as formation 0. `filling_`
    // silences the row changes that `Activate` makes itself.
    if (filling_ || row < 0) return;
    state_.TempOffenseFormation = row + 1;
    DisplayData();
  });
  connect(defenseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    state_.TempDefenseFormation = row + 1;
    DisplayData();
  });
}

void FBMATCH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window;
  // skipping it keeps the formations the user has picked.
  if (!event->spontaneous()) Activate();
}

void FBMATCH::Activate() {
  const Game& game = session_.game;
  city_->setText(RecordText(Trim(session_.slots.SlotTeams[static_cast<size_t>(game.OffenseSide)].City)));
  clock_->setText(openingClock_.isEmpty() ? QString("N/A") : openingClock_);
  // Starting from a fresh state drops the picks of the previous opening, since the same window
  // object may be shown again.
  state_ = MatchupState{};
  state_.TempOffenseSide = game.OffenseSide;
  state_.TempDefenseSide = game.DefenseSide;
  state_.TempOffenseFormation = game.OffenseFormation;
  state_.TempDefenseFormation = game.DefenseFormation;
  // Refilling the lists and setting their rows raises `currentRowChanged`. With the handlers held
  // off, the grids are worked out once, at the end, from the complete pair. Formation 3, for
  // example, selects row 2.
  filling_ = true;
  offenseList_->clear();
  for (int f = 1; f <= kOffenseFormations; ++f)
    offenseList_->addItem(RecordText(session_.tables.OffenseFormationNames[f]));
  defenseList_->clear();
  for (int f = 1; f <= kDefenseFormations; ++f)
    defenseList_->addItem(RecordText(session_.tables.DefenseFormationNames[f]));
  offenseList_->setCurrentRow(state_.TempOffenseFormation - 1);
  defenseList_->setCurrentRow(state_.TempDefenseFormation - 1);
  filling_ = false;
  DisplayData();
}

void FBMATCH::DisplayData() {
  // The `huddle::` prefix is needed: inside the class the plain name finds this member, which
  // hides the free function that does the calculation.
  const MatchupGrids grids = huddle::DisplayData(session_, state_);
  Fill(coverGrid_, grids.Man, kManGridWidths);
  Fill(zoneGrid_, grids.Zone, kZoneGridWidths);
  Fill(runGrid_, grids.Run, kRunGridWidths);
}

void FBMATCH::ShowPlayClock(const QString& text, int secondsLeft) {
  clock_->setText(text);
  // Hiding a dialog also ends its `exec()` loop, so `OpenMatchupAnalysis` returns as if the user
  // had pressed Ok.
  if (secondsLeft <= 10) hide();
}

FBMATCH* MatchupWindow(QWidget* owner) {
  // The search goes by the object name set in the constructor, so that name has to stay the same
  // here and there.
  return owner != nullptr ? owner->findChild<FBMATCH*>("FBMATCH") : nullptr;
}

void OpenMatchupAnalysis(Session& session, QWidget* owner, const QString& playClock) {
  FBMATCH* window = MatchupWindow(owner);
  // A window that is found keeps the session it was built with; the `session` argument counts only
  // when a new one is made.
  if (window == nullptr) window = new FBMATCH(session, owner);
  window->SetOpeningPlayClock(playClock);
  window->exec();
  // With an owner, Qt's parent-child ownership deletes the window later. Without one nothing else
  // would free it.
  if (owner == nullptr) delete window;
}

}  // namespace huddle
