/*
 * Compares the selected teams in an offence grid and a defence grid and builds a chart report from
 * one of them. The first showing loads the team data and fills both grids from row vectors that
 * the window keeps. The first cell of a grid row carries its index into that vector, so once the
 * user has sorted a grid the report can still be put together in the order on screen. The Chart
 * buttons choose the side, and two number boxes give the list lengths. The report is published
 * first, and then the output window opens.
 */
#include "teamreports/ui/team_compare_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <stdexcept>

#include "common/session.h"
#include "common/ui/input_rules.h"
#include "common/ui/qt_text.h"
#include "common/ui/report_grid.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/leaders/report_scope.h"

namespace huddle {
namespace {

constexpr int kRowRole = Qt::UserRole;  // a row's index into the side's grid rows

// A grid cell that sorts as a number when both cells hold numbers, else as text.
class CompareCell : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;
  // Compared as text, "10" would come before "9"; as numbers, 9 comes before 10. If one of the two
  // cells is empty or holds a name, both are compared as text.
  bool operator<(const QTableWidgetItem& other) const override {
    bool mine = false, theirs = false;
    const double a = text().toDouble(&mine);
    const double b = other.text().toDouble(&theirs);
    if (mine && theirs) return a < b;
    return text() < other.text();
  }
};

QFont FrameFont() {
  QFont font("MS Sans Serif", 12);
  font.setBold(true);
  return font;
}

// Fonts of the widgets inside a frame name every attribute, so none comes from the frame's title
// font.
QFont GridFont() {
  QFont font = QApplication::font();
  font.setBold(false);
  // Setting the size to the value it already has marks it as set, so the frame's 12 points are not
  // inherited.
  font.setPointSizeF(QApplication::font().pointSizeF());
  return font;
}

QFont ListFont() {
  QFont font("Courier New");
  font.setPointSizeF(8.25);
  font.setBold(false);
  return font;
}

}  // namespace

TEAMCOMPAREFORM::TEAMCOMPAREFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("TEAMCOMPAREFORM");
  setWindowTitle("Team Comparison Charts");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildSide(true), 1);
  layout->addWidget(BuildSide(false), 1);

  auto* build = new QGroupBox("Build Report");
  auto* buildLayout = new QHBoxLayout(build);
  auto* chart = new QGroupBox("Chart");
  auto* chartLayout = new QHBoxLayout(chart);
  option1_ = new QRadioButton("Offense");
  option1_->setObjectName("Option1");
  option2_ = new QRadioButton("Defense");
  option2_->setObjectName("Option2");
  option1_->setChecked(true);
  chartLayout->addWidget(option1_);
  chartLayout->addWidget(option2_);
  buildLayout->addWidget(chart);
  // Adds a caption and a number box to the Build Report row and returns the box, so the caller can
  // keep it for ViewReport.
  const auto count = [&](const char* labelName, const char* caption, const char* name, const char* text) {
    auto* label = new QLabel(caption);
    label->setObjectName(labelName);
    auto* box = new QLineEdit(text);
    box->setObjectName(name);
    // A list length: digits only (empty is a list of none).
    TakeNumber(box, 0, 99);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("000") + 12);
    buildLayout->addWidget(label);
    buildLayout->addWidget(box);
    return box;
  };
  mainText_ = count("Label5", "Main Leader", "MAINTEXT", "99");
  optionText_ = count("Label6", "Secondary", "OPTIONTEXT", "5");
  auto* view = new QPushButton("&View Report");
  view->setObjectName("VIEWCOMMAND");
  buildLayout->addWidget(view);
  buildLayout->addStretch();
  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("Command3");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(build);
  bottom->addStretch();
  bottom->addWidget(exit);
  layout->addLayout(bottom);

  // A click on a Chart button ranks data_ for that side and drops the returned lines. The grids
  // are not refilled, so their sorting stays.
  connect(option1_, &QRadioButton::clicked, this, [this] { MakeSideCurrent(true); });
  connect(option2_, &QRadioButton::clicked, this, [this] { MakeSideCurrent(false); });
  connect(view, &QPushButton::clicked, this, &TEAMCOMPAREFORM::ViewReport);
  // Escape (the cancel key) closes the window as "E&xit" does.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // Converts twips to pixels: with 15 twips to a pixel the window is 916 by 580. The size is
  // fixed, so the layout has to fit into it.
  setFixedSize(13740 / kTwipsPerPixel, 8700 / kTwipsPerPixel);
}

// Builds the frame of one side and stores its grid, list and label in that side's members.
// LoadTeamDataCompare uses these pointers, so both sides must be built before the first showing.
QWidget* TEAMCOMPAREFORM::BuildSide(bool offense) {
  auto* frame = new QGroupBox(offense ? "Offense" : "Defense");
  frame->setFont(FrameFont());
  auto* layout = new QVBoxLayout(frame);
  auto* grid = new QTableWidget(0, kCompareGridColumns);
  grid->setObjectName(offense ? "OffGrid" : "DefGrid");
  grid->setFont(GridFont());
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setSectionsClickable(true);
  layout->addWidget(grid);
  // The yards-per-play list and its heading lie under the grid: the window keeps them, the
  // report does not read them.
  auto* list = new QListWidget;
  list->setObjectName(offense ? "OFFList" : "DEFList");
  list->setFont(ListFont());
  auto* label = new QLabel;
  label->setObjectName(offense ? "OFFLabel" : "DEFLabel");
  label->setFont(ListFont());
  list->hide();
  label->hide();
  layout->addWidget(label);
  layout->addWidget(list);
  (offense ? offGrid_ : defGrid_) = grid;
  (offense ? offList_ : defList_) = list;
  (offense ? offLabel_ : defLabel_) = label;
  // The table's own sorting is not turned on here, so rows do not move while FillGrid is still
  // setting cells. The sort is done in HeadingClicked.
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, grid](int column) { HeadingClicked(grid, column); });
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) { CellClicked(row, column); });
  return frame;
}

void TEAMCOMPAREFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) LoadTeamDataCompare();
}

// Loads and fills at the first showing of a window. Later showings of the same window return at
// once and keep the grids as the user sorted them.
void TEAMCOMPAREFORM::LoadTeamDataCompare() {
  if (loaded_) return;
  // The huddle:: prefix is needed: without it the name would mean this method itself, not the free
  // function.
  data_ = huddle::LoadTeamDataCompare(session_.setup.LeagueFolder, session_.league.CityNames,
                                      session_.reportScope.TeamSelected);
  FillList(defList_, defLabel_, MakeSideCurrent(false));
  FillList(offList_, offLabel_, MakeSideCurrent(true));
  offenseRows_ = CompareGridRows(data_, true);
  defenseRows_ = CompareGridRows(data_, false);
  FillGrid(offGrid_, offenseRows_);
  FillGrid(defGrid_, defenseRows_);
  // Ranks once more for the side chosen under Chart, since the calls above ended with offence
  // whatever the buttons say.
  MakeSideCurrent(option1_->isChecked());
  // Set last, so the window counts as loaded only after both grids are filled.
  loaded_ = true;
}

// Ranks data_ by yards per play for one side. The returned lines are used while loading, to fill
// the hidden lists; the other callers ignore them.
std::vector<std::string> TEAMCOMPAREFORM::MakeSideCurrent(bool offense) {
  return RankByYardsPerPlay(data_, offense);
}

void TEAMCOMPAREFORM::FillList(QListWidget* list, QLabel* label, const std::vector<std::string>& lines) {
  list->clear();
  // Stops at kCompareListLimit lines; with fewer lines the list is simply shorter.
  for (size_t i = 0; i < lines.size() && i < kCompareListLimit; ++i) list->addItem(RecordText(lines[i]));
  label->setText(kYardsPerPlayHeading);
}

// Needs at least one row, because rows.front() holds the headings. With 33 rows the grid gets 32
// team rows, and rows[1] lands in grid row 0.
void TEAMCOMPAREFORM::FillGrid(QTableWidget* grid, const std::vector<CompareGridRow>& rows) {
  grid->clearContents();
  grid->setRowCount(static_cast<int>(rows.size()) - 1);
  QStringList headings;
  for (const auto& heading : rows.front()) headings << QString::fromStdString(heading).trimmed();
  grid->setHorizontalHeaderLabels(headings);
  for (size_t r = 1; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      auto* cell = new CompareCell(RecordText(rows[r][c]));
      if (c == 0) {
        // The index travels with the cell when the grid is sorted, and GridRows uses it to find
        // the full row again. It starts at 1, as 0 is the heading row.
        cell->setData(kRowRole, static_cast<int>(r));
      } else {
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      grid->setItem(static_cast<int>(r) - 1, static_cast<int>(c), cell);
    }
  }
  std::array<int, kCompareGridColumns> widths{};
  // The first column, the one that carries the row index, is wider than the rest. The array has
  // one width for each grid column.
  widths.fill(660);
  widths[0] = 1200;
  SizeReportGrid(grid, widths);
}

void TEAMCOMPAREFORM::HeadingClicked(QTableWidget* grid, int column) {
  // The heading selects the whole column with the first team row current: every team row sorts.
  grid->setCurrentCell(0, column, QItemSelectionModel::NoUpdate);
  grid->selectColumn(column);
  // A new column starts ascending (1), and a repeated click turns the order round: three clicks on
  // column 4 give 1, 2, 1. The remembered column and order serve both grids.
  const int order = column == lastSortColumn_ && lastSortOrder_ == 1 ? 2 : 1;
  grid->sortItems(column, order == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
  // The current cell moves along with its row during the sort, so it is put back on the first row.
  grid->setCurrentCell(0, column, QItemSelectionModel::NoUpdate);
  lastSortColumn_ = column;
  lastSortOrder_ = order;
}

void TEAMCOMPAREFORM::CellClicked(int row, int column) {
  // A cell of the first team row selects only that row: its sort moves nothing, but the column and
  // order are remembered as for a heading click. Lower rows do nothing.
  if (row != 0) return;
  // The order is worked out before the column is overwritten, since it depends on the previous
  // column. After a first click in column 2 here, a click on that heading sorts descending.
  lastSortOrder_ = column == lastSortColumn_ && lastSortOrder_ == 1 ? 2 : 1;
  lastSortColumn_ = column;
}

// Returns the heading row followed by the team rows in screen order. If sorting has put rows 3, 1,
// 2 on screen, the result is headings, 3, 1, 2. Before loading it is empty.
std::vector<CompareGridRow> TEAMCOMPAREFORM::GridRows(bool offense) const {
  const auto& rows = offense ? offenseRows_ : defenseRows_;
  QTableWidget* grid = offense ? offGrid_ : defGrid_;
  std::vector<CompareGridRow> shown;
  if (rows.empty()) return shown;
  shown.push_back(rows.front());
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QTableWidgetItem* cell = grid->item(r, 0);
    // A missing cell counts as index 0, which the check below rejects, so the heading row cannot
    // appear twice.
    const int index = cell != nullptr ? cell->data(kRowRole).toInt() : 0;
    if (index >= 1 && static_cast<size_t>(index) < rows.size())
      shown.push_back(rows[static_cast<size_t>(index)]);
  }
  return shown;
}

void TEAMCOMPAREFORM::ViewReport() {
  const bool offense = !option2_->isChecked();
  CompareChartsRequest request;
  request.Offense = offense;
  request.WriteGrid = true;
  request.Grid = GridRows(offense);
  // The lengths go into the request as text, just as typed, so an empty box arrives as an empty
  // string.
  request.MainLeader = RecordBytes(mainText_->text());
  request.Secondary = RecordBytes(optionText_->text());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const Report report{kTeamCompareReportKind,
                        BuildCompareCharts(session_.setup.LeagueFolder, session_.league.CityNames,
                                           session_.league.LeagueRules.LeagueName, request)};
    PublishReport(session_.setup, session_.reports, report);
  } catch (const std::exception& e) {
    // Override cursors stack, so each way out restores exactly once. Here it happens before the
    // message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    session_.messages->Show(e.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  StatReportXXX(session_, this);
}

void OpenTeamCompare(Session& session, QWidget* owner) {
  // Selects every entry before the window exists, because the first showing reads this selection
  // when it loads.
  session.reportScope.TeamSelected.fill(1);
  // A new window is made for each opening, so the data is loaded again, and sorting and list
  // lengths start from their defaults. It can live on the stack because exec returns only after it
  // has closed.
  TEAMCOMPAREFORM window(session, owner);
  window.exec();
}

}  // namespace huddle
