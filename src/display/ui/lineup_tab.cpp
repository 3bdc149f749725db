/*
 * Builds the pages of the game window's statistics panel and fills them from one composed view of
 * the session. The constructor lays out the grids and labels once; after that DisplayLineupTab
 * obtains a LineupTabView and Apply copies it into the widgets, and into the scoreboard when one
 * is set. Column widths are shares of the viewport, so they are worked out again both on a resize,
 * through GridSizer, and after a fill. Arrays by side are indexed 1 and 2; slot 0 stays null.
 */
#include "display/ui/lineup_tab.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/session.h"
#include "common/ui/display_grid.h"
#include "common/ui/qt_text.h"
#include "display/lineup_tab_text.h"
#include "display/ui/scoreboard_panel.h"

namespace huddle {
namespace {

// The header row 0 and rows 1 to 11, the ones lineupRowClicked reports.
constexpr int kLineupRows = 12;
// The reversed header row and six rows below it.
constexpr int kUsageRows = 7;

// The printed panels' fixed-pitch font, so their columns line up.
QFont FixedPitchFont(int points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(points);
  return font;
}

// The lowered minimum sizes let the sizing functions shrink a row to one pixel and a column to
// nothing, which SizeLineupGrid needs to hide the columns after the first for kick roles.
QTableWidget* MakeGrid(QWidget* parent, const QString& name, int rows, int columns) {
  QTableWidget* grid = MakeDisplayGrid(parent, name, rows, columns);
  grid->setWordWrap(false);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setMinimumSectionSize(0);
  return grid;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, int points) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setPointSize(points);
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* MakePicture(QWidget* parent, const QString& name, int points) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setFont(FixedPitchFont(points));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setTextFormat(Qt::PlainText);
  picture->setAutoFillBackground(true);
  return picture;
}

void SetColours(QWidget* widget, const QColor& back, const QColor& fore) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  widget->setPalette(palette);
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << RecordText(line);
  return out.join('\n');
}

int Part(double share, int length) {
  return static_cast<int>(std::lround(share * length));
}

// Rows share the grid's height; the columns follow the kind of grid shown.
class GridSizer : public QObject {
 public:
  // The grid is the parent and deletes the sizer, so callers keep no pointer to it.
  GridSizer(QTableWidget* grid, std::function<void(QTableWidget*)> size)
      : QObject(grid), grid_(grid), size_(std::move(size)) {
    // The viewport is resized once the grid's frame has been, so its size is final here.
    grid->viewport()->installEventFilter(this);
  }
  // Only watches: the resize event still goes on to the viewport, as the base filter returns
  // false.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) size_(grid_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  std::function<void(QTableWidget*)> size_;
};

// Each height is rounded by itself, so the rows may miss the viewport's height by a few pixels: 12
// rows in 130 pixels are 11 each, 132 in all. A row keeps at least one pixel even when the grid
// has no height yet.
void SizeRows(QTableWidget* grid) {
  const int rows = grid->rowCount();
  if (rows == 0) return;
  const int height = grid->viewport()->height();
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, std::max(1, Part(1.0 / rows, height)));
}

// Reads the kickRoles property that Apply stores on the grid; before the first Apply it is unset,
// reads as false and gives the two-column layout. With kick roles the first column takes the whole
// width and the others shrink to zero.
void SizeLineupGrid(QTableWidget* grid) {
  SizeRows(grid);
  const int width = grid->viewport()->width();
  if (grid->property("kickRoles").toBool()) {
    grid->setColumnWidth(0, width);
    for (int c = 1; c < grid->columnCount(); ++c) grid->setColumnWidth(c, 0);
  } else {
    grid->setColumnWidth(0, Part(0.26, width));
    grid->setColumnWidth(1, Part(0.76, width));
  }
}

void SizeUsageGrid(QTableWidget* grid) {
  SizeRows(grid);
  const int width = grid->viewport()->width();
  // In a viewport 200 pixels wide the columns are 80, 38, 38 and 38, which leaves 6 free at the
  // right.
  grid->setColumnWidth(0, Part(0.4, width));
  for (int c = 1; c <= 3; ++c) grid->setColumnWidth(c, Part(0.19, width));
}

// A cell with the grid's colours: the header row reversed.
QTableWidgetItem* Cell(const std::string& text, int row, const QColor& back, const QColor& fore) {
  auto* item = new QTableWidgetItem(RecordText(text));
  item->setBackground(row == 0 ? fore : back);
  item->setForeground(row == 0 ? back : fore);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return item;
}

}  // namespace

// Of finds this object by the name set here and as a direct child of the tab widget, so the name
// and the parent must stay in step with it.
LineupTab::LineupTab(Session& session, QTabWidget* tabs) : QObject(tabs), session_(session), tabs_(tabs) {
  setObjectName("LineupTabPages");
  Build();
}

LineupTab* LineupTab::Of(const QTabWidget* tabs) {
  return tabs == nullptr ? nullptr
                         : tabs->findChild<LineupTab*>("LineupTabPages", Qt::FindDirectChildrenOnly);
}

namespace {

// The style of the panel's tab bar: the application's, with half its room around a tab's caption.
class TightTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value / 2 : value;
  }
};

}  // namespace

// Runs once, from the constructor. The pages start without a parent; insertTab at the end hands
// them to the tab widget, which then owns them.
void LineupTab::Build() {
  // "Line": per side the unit labels over the lineup grid.
  linePage_ = new QWidget();
  linePage_->setObjectName("LinePage");
  auto* line = new QGridLayout(linePage_);
  line->setContentsMargins(2, 2, 2, 2);
  line->setHorizontalSpacing(2);
  line->setVerticalSpacing(0);
  const std::array<const char*, 4> unitNames = {"TeamRunLabel", "TeamPassLabel", "TeamSackLabel",
                                                "TeamOverallDefenseLabel"};
  // Side 1 goes in layout column 0 and side 2 in column 1: the four unit labels in rows 0 to 3,
  // the grid in row 4, which takes the spare height.
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    for (size_t u = 0; u < 4; ++u) {
      unitLabels_[s][u] = MakeLabel(linePage_, QString("%1%2").arg(unitNames[u]).arg(side), 7);
      line->addWidget(unitLabels_[s][u], static_cast<int>(u), side - 1);
    }
    QTableWidget* grid = MakeGrid(linePage_, QString("LineupGrid%1").arg(side), kLineupRows, 2);
    new GridSizer(grid, SizeLineupGrid);
    // Row 0 is the header and gives no signal. The side is captured by value, so each grid reports
    // its own.
    connect(grid, &QTableWidget::cellClicked, this, [this, side](int row, int) {
      if (row >= 1 && row <= 11) Q_EMIT lineupRowClicked(side, row);
    });
    lineupGrids_[s] = grid;
    line->addWidget(grid, 4, side - 1);
  }
  line->setRowStretch(4, 1);

  // "Stats": per side the city and the six skill players' game lines.
  auto* statsPage = new QWidget();
  statsPage->setObjectName("StatsPage");
  auto* stats = new QVBoxLayout(statsPage);
  stats->setContentsMargins(4, 4, 4, 4);
  stats->setSpacing(2);
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    statsTeamLabels_[s] = MakeLabel(statsPage, QString("ScreenTabTeamLabel%1").arg(side), 9);
    statsTeamLabels_[s]->setAutoFillBackground(true);
    statsPictures_[s] = MakePicture(statsPage, QString("ScreenTabStatsPicture%1").arg(side), 7);
    stats->addWidget(statsTeamLabels_[s]);
    stats->addWidget(statsPictures_[s]);
  }
  stats->addStretch(1);

  // "Box": the team statistics box.
  auto* boxPage = new QWidget();
  boxPage->setObjectName("BoxPage");
  auto* box = new QVBoxLayout(boxPage);
  box->setContentsMargins(4, 4, 4, 4);
  gameStatsPicture_ = MakePicture(boxPage, "GameStatsPicture", 10);
  gameStatsPicture_->setContentsMargins(5, 3, 0, 0);
  box->addWidget(gameStatsPicture_);
  box->addStretch(1);

  // "Usage": both usage grids and the legend.
  auto* usagePage = new QWidget();
  usagePage->setObjectName("UsagePage");
  auto* usage = new QVBoxLayout(usagePage);
  usage->setContentsMargins(4, 4, 4, 4);
  usage->setSpacing(4);
  for (int side = 1; side <= 2; ++side) {
    QTableWidget* grid = MakeGrid(usagePage, QString("UsageGrid%1").arg(side), kUsageRows, 4);
    new GridSizer(grid, SizeUsageGrid);
    usageGrids_[static_cast<size_t>(side)] = grid;
    usage->addWidget(grid, 1);
  }
  auto* legend = new QLabel(usagePage);
  legend->setObjectName("UsageLegend");
  legend->setFont(FixedPitchFont(7));
  QStringList legendLines;
  for (const char* text : kUsageLegend) legendLines << text;
  legend->setText(legendLines.join('\n'));
  usage->addWidget(legend);

  tabs_->insertTab(0, linePage_, "Line");
  tabs_->insertTab(1, statsPage, "Stats");
  tabs_->insertTab(2, boxPage, "Box");
  // Inserting at the count appends: with one page already there, Line, Stats and Box push it to
  // index 3 and Usage becomes 4.
  tabs_->insertTab(tabs_->count(), usagePage, "Usage");
  // The panel is narrow: its tabs take the room their captions need, in a smaller type, rather
  // than eliding them or scrolling the first one out of sight.
  QTabBar* bar = tabs_->tabBar();
  QFont tabFont = bar->font();
  // Two points smaller but at least 7: 12 becomes 10 and 8 becomes 7. A font sized in pixels
  // reports -1 and so also gets 7.
  tabFont.setPointSize(std::max(7, tabFont.pointSize() - 2));
  bar->setFont(tabFont);
  // Half the usual room either side of a caption lets all five fit the panel.
  auto* tight = new TightTabStyle;
  // setStyle does not take ownership; as a child of the bar the style is deleted with it.
  tight->setParent(bar);
  bar->setStyle(tight);
  bar->setElideMode(Qt::ElideNone);
  bar->setUsesScrollButtons(false);
  bar->setExpanding(false);
}

void LineupTab::DisplayLineupTab() {
  const bool underway = session_.game.GameUnderway == "Y";
  if (session_.game.QuickPlayMode == "Y") return;
  if (!underway && setupPlayerMarkers) setupPlayerMarkers();
  // Qualified, because inside the class the plain name means this member, which hides the free
  // function that composes the view.
  Apply(huddle::DisplayLineupTab(session_));
}

void LineupTab::Apply(const LineupTabView& view) {
  // A view not to be shown leaves the pages, the scoreboard and the current tab as they were.
  if (!view.Shown) return;
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    // Unit labels.
    const UnitLabelsView& units = view.Units[s];
    const std::array<const std::string*, 4> captions = {&units.Run, &units.Pass, &units.Sack, &units.Overall};
    for (size_t u = 0; u < 4; ++u) {
      unitLabels_[s][u]->setText(RecordText(*captions[u]));
      unitLabels_[s][u]->setVisible(u < 2 || units.DefenseShown);
    }
    // Lineup grid.
    const LineupGridView& data = view.Grids[s];
    QTableWidget* grid = lineupGrids_[s];
    const QColor back = StoredColour(static_cast<int32_t>(data.CellBack));
    const QColor fore = StoredColour(static_cast<int32_t>(data.CellFore));
    grid->clearContents();
    // SizeLineupGrid reads both the column count and the property, so both are set before it is
    // called.
    grid->setColumnCount(data.KickRoles ? 5 : 2);
    grid->setProperty("kickRoles", data.KickRoles);
    for (int r = 0; r < kLineupRows; ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        grid->setItem(
            r, c,
            Cell(c < 2 ? data.Cells[static_cast<size_t>(r)][static_cast<size_t>(c)] : "", r, back, fore));
    // New cells or columns need not resize the viewport, in which case GridSizer would not react,
    // so the widths are set here.
    SizeLineupGrid(grid);
    // Skill players' lines.
    SetColours(statsTeamLabels_[s], back, fore);
    SetColours(statsPictures_[s], back, fore);
    statsTeamLabels_[s]->setText(RecordText(view.TeamCity[s]));
    statsPictures_[s]->setText(Lines(view.StatLines[s]));
    // Usage grid, once the game is under way.
    if (view.UsageShown) {
      // Until UsageShown is set the usage grid keeps what it held.
      QTableWidget* usage = usageGrids_[s];
      usage->clearContents();
      for (int r = 0; r < kUsageRows; ++r)
        for (int c = 0; c < 4; ++c)
          usage->setItem(
              r, c, Cell(view.Usage[s].Cells[static_cast<size_t>(r)][static_cast<size_t>(c)], r, back, fore));
      SizeUsageGrid(usage);
    }
    if (scoreboard_ != nullptr) scoreboard_->SetStatLine(side, view.ScoreBoardStats[s]);
  }
  gameStatsPicture_->setText(Lines(view.BoxLines));
  if (scoreboard_ != nullptr) scoreboard_->ShowBallBeside(view.BallSide);
  {
    // Blocks only the tab widget's own signals: its currentChanged reaches no listener, while the
    // tab bar still tells it to switch the page. An index out of range goes to the nearest tab:
    // with five tabs, 7 becomes 4 and -1 becomes 0.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(std::clamp(view.Tab, 0, tabs_->count() - 1));
  }
  tabs_->setVisible(true);
}

}  // namespace huddle
