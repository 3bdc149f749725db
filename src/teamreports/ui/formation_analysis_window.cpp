/*
 * Shows one side's formation figures in a single grid that moves from tab page to tab page. A
 * fresh showing names the tabs, computes the figures into analysis_, brings the first tab to the
 * front and draws. After that a tab click changes the formation and a cell click changes the
 * ranking column, and both redraw from analysis_ without loading teams again. Drawing also writes
 * the shown formation into the session. The offensive and defensive windows share this code and
 * differ by the side they pass in.
 */
#include "teamreports/ui/formation_analysis_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/report_grid.h"
#include "stats/leaders/report_scope.h"

namespace huddle {

FormationAnalysisWindow::FormationAnalysisWindow(Session& session, AnalysisSide side, QWidget* parent)
    : QDialog(parent), session_(session) {
  analysis_.Side = side;
  const bool offense = side == AnalysisSide::Offense;
  setObjectName(offense ? "OFFENSIVEANALYSIS" : "DEFENSIVEANALYSIS");
  setWindowTitle(offense ? "Offensive Analysis" : "Defensive Anaylsis");
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // The sizes are in twips. If kTwipsPerPixel is 15, the offensive width of 9660 becomes 644
  // pixels.
  resize((offense ? 9660 : 11370) / kTwipsPerPixel, (offense ? 8595 : 8580) / kTwipsPerPixel);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(offense ? "OFFtab" : "DEFtab");
  // Every formation's tab is in sight at once: the window is as wide as its row of tabs.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  grid_ = new QTableWidget;
  grid_->setObjectName(offense ? "OFFgrid" : "DEFgrid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->hide();  // row 0 of the grid holds the headings
  // One page per formation; the one grid lies on whichever page is in front.
  for (int f = 1; f <= AnalysisFormations(side); ++f) {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(page, QString());
  }
  tabs_->widget(0)->layout()->addWidget(grid_);
  layout->addWidget(tabs_);
  auto* ok = new QPushButton("Ok");
  ok->setObjectName("Command1");
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  // Connected after the pages are added, because adding the first tab already changes the current
  // index and would run TabClicked inside the constructor.
  connect(tabs_, &QTabWidget::currentChanged, this, &FormationAnalysisWindow::TabClicked);
  // The header is hidden, so a click on a cell picks the ranking column; its row does not matter.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int, int column) { ColumnClicked(column); });
}

void FormationAnalysisWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // It opens no other window: every showing is an activation.
  if (!event->spontaneous()) {
    Activate();
    // The tabs are named by the activation: the window widens to them before it is drawn.
    layout()->activate();
  }
}

void FormationAnalysisWindow::Activate() {
  // While this is set, TabClicked still moves the grid but does not redraw, so the jump to the
  // first tab below causes no extra Display.
  activating_ = true;
  const bool offense = analysis_.Side == AnalysisSide::Offense;
  for (int f = 1; f <= AnalysisFormations(analysis_.Side); ++f)
    tabs_->setTabText(f - 1, RecordText(offense ? session_.tables.OffenseFormationNames[f]
                                              : session_.tables.DefenseFormationNames[f]));
  grid_->clear();
  // The null text for the cancel button leaves the dialog without one, which fits the callback
  // below: it returns true at each call.
  QProgressDialog progress("Loading the teams", QString(), 0, 1, this);
  progress.setWindowModality(Qt::WindowModal);
  ComputeFormationAnalysis(session_, analysis_, [&](int done, int total) {
    // A maximum of 0 would give the range 0 to 0, which Qt draws as a busy indicator, so the
    // maximum is held at 1 or more.
    progress.setMaximum(std::max(total, 1));
    progress.setValue(done);
    return true;
  });
  if (offense) session_.game.StatSet = 1;
  tabs_->setCurrentIndex(0);
  // Moves the grid explicitly, because setCurrentIndex sends no signal when the first tab is
  // already in front.
  tabs_->widget(0)->layout()->addWidget(grid_);
  activating_ = false;
  Display();
}

void FormationAnalysisWindow::TabClicked(int index) {
  // Qt reports -1 when no tab is current, and there is no page for that.
  if (index < 0) return;
  // Adding the grid to this page's layout takes it off the page it was on.
  tabs_->widget(index)->layout()->addWidget(grid_);
  if (activating_) return;
  // Tabs count from 0 and formations from 1, so tab 0 is formation 1.
  analysis_.Formation = index + 1;
  Display();
}

void FormationAnalysisWindow::ColumnClicked(int column) {
  // The column is kept across tab changes and later showings of the same window.
  column_ = column;
  Display();
}

void FormationAnalysisWindow::Display() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (analysis_.Side == AnalysisSide::Offense)
    session_.game.OffenseFormation = analysis_.Formation;
  else
    session_.game.DefenseFormation = analysis_.Formation;
  // Ranking runs before the rows are taken from analysis_, and column_ decides the ranking.
  RankAnalysis(analysis_, column_);
  const auto rows = AnalysisGrid(analysis_);
  const auto& columns = AnalysisColumns(analysis_.Side);
  grid_->clear();
  grid_->setRowCount(static_cast<int>(rows.size()));
  grid_->setColumnCount(static_cast<int>(columns.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(RecordText(rows[r][c]));
      // Row 0 and column 0 take the button colour, so headings and row labels stand apart from the
      // figures.
      if (r == 0 || c == 0) item->setBackground(palette().button());
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  std::vector<int> widths;
  for (const AnalysisColumn& c : columns) widths.push_back(c.Width);
  SizeReportGrid(grid_, widths);
  QApplication::restoreOverrideCursor();
}

OFFENSIVEANALYSIS::OFFENSIVEANALYSIS(Session& session, QWidget* parent)
    : FormationAnalysisWindow(session, AnalysisSide::Offense, parent) {}

DEFENSIVEANALYSIS::DEFENSIVEANALYSIS(Session& session, QWidget* parent)
    : FormationAnalysisWindow(session, AnalysisSide::Defense, parent) {}

void OpenFormationAnalysis(Session& session, AnalysisSide side, QWidget* owner) {
  // Marks entries 1 to 192 and leaves entry 0 as it is.
  for (int t = 1; t <= 192; ++t) session.reportScope.TeamSelected[static_cast<size_t>(t)] = 1;
  // These names must match the object names set in the constructor, or the search finds nothing
  // and another window is built at each opening.
  const char* name = side == AnalysisSide::Offense ? "OFFENSIVEANALYSIS" : "DEFENSIVEANALYSIS";
  auto* window = owner != nullptr ? owner->findChild<FormationAnalysisWindow*>(name) : nullptr;
  if (window == nullptr) {
    if (side == AnalysisSide::Offense)
      window = new OFFENSIVEANALYSIS(session, owner);
    else
      window = new DEFENSIVEANALYSIS(session, owner);
  }
  // Returns once the window is hidden. An owned window then lives on for the next opening; one
  // without an owner is deleted here.
  window->exec();
  if (owner == nullptr) delete window;
}

}  // namespace huddle
