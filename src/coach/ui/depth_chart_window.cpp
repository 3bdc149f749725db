/*
 * Shows a team's depth charts as a grid, ranks down and groups across, beside a list of players to
 * put into it. Choosing a list row sets playerIndex_, and a click on a cell then writes that
 * player into the session's charts. The grid is just a picture of those charts: a change goes to
 * the session first, and DisplayDepth then redraws every cell from it. Column widths follow the
 * viewport and are worked out again after a redraw and when the viewport is resized.
 */
#include "coach/ui/depth_chart_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "coach/depth_chart.h"
#include "common/rounding.h"
#include "common/session.h"
#include "common/ui/follow_choice.h"
#include "common/ui/qt_text.h"

namespace huddle {
namespace {

// A twip is a twentieth of a point, 1440 to the inch, which makes 15 to a pixel at 96 pixels an
// inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// The order matters: the grid is drawn before it is measured, and the handlers are connected after
// the list is filled.
FBCoachDepthChart::FBCoachDepthChart(Session& session, int slot, std::vector<int> listPlayers,
                                     QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot), listPlayers_(std::move(listPlayers)) {
  setObjectName("FBCoachDepthChart");
  setWindowTitle("Computer Coach Depth Chart");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(900, 420);

  auto* layout = new QHBoxLayout(this);
  // One row and one column more than the charts have, for the headings at index 0; chart cells
  // start at 1.
  grid_ = new QTableWidget(kDepthRanks + 1, kDepthGroups + 1);
  grid_->viewport()->installEventFilter(this);
  grid_->setObjectName("Grid");
  grid_->horizontalHeader()->hide();
  // Without this the style's minimum section size could keep the narrow rank column wider than
  // SizeColumns asks.
  grid_->horizontalHeader()->setMinimumSectionSize(0);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(grid_, 3);

  auto* right = new QVBoxLayout;
  list_ = new QListWidget;
  list_->setObjectName("PlayerList");
  // Names run downwards and go on in a new column where the height ends; Adjust lays them out
  // again when the list is resized.
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  right->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  auto* computer = new QPushButton("Computer");
  computer->setObjectName("Command3");
  auto* clear = new QPushButton("Clear");
  clear->setObjectName("Command2");
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  buttons->addWidget(computer);
  buttons->addWidget(clear);
  buttons->addWidget(ok);
  right->addLayout(buttons);
  layout->addLayout(right, 2);

  // Activation: one list item per row of the roster window's grid.
  const auto s = static_cast<size_t>(slot_);
  // An index outside the roster still adds a blank item, so list row n keeps matching
  // listPlayers_[n].
  for (int p : listPlayers_) {
    const bool valid = p >= 1 && p <= kRosterPlayers;
    list_->addItem(valid ? RecordText(DepthListItem(session_.slots.SlotPlayers[s][static_cast<size_t>(p)]))
                         : "");
  }
  DisplayDepth();
  // Must follow DisplayDepth, because it measures the heading items that DisplayDepth creates.
  FitGroupsToNames();

  FollowChosenRow(list_, [this](int row) {
    if (row >= 0 && row < static_cast<int>(listPlayers_.size()))
      playerIndex_ = listPlayers_[static_cast<size_t>(row)];
  });
  connect(grid_, &QTableWidget::cellClicked, this, &FBCoachDepthChart::ClickCell);
  connect(computer, &QPushButton::clicked, this, [this] {
    if (!session_.messages->AskYesNo("Generate Default Depth Charts?", "Generate Default Depth Charts?",
                                     true, MessageIcon::Critical))
      return;
    // Works on the session's charts, not on the grid, so the redraw is needed to show the result.
    ComputerDepth(session_.slots, slot_, Team());
    DisplayDepth();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (!session_.messages->AskYesNo("Clear Depth Charts?", "Clear Depth Charts?", true, MessageIcon::Critical))
      return;
    ClearDepthCharts(session_.slots, slot_);
    DisplayDepth();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int FBCoachDepthChart::Team() const {
  return session_.game.GameTeams[static_cast<size_t>(slot_)];
}

// The player is tested before the cell, so clicking a heading with nobody chosen still brings the
// message.
void FBCoachDepthChart::ClickCell(int row, int column) {
  if (playerIndex_ < 1 || playerIndex_ > kRosterPlayers) {
    session_.messages->Show("You must highlight a player to enter!", "You must highlight a player to enter!");
    return;
  }
  // Row 0 and column 0 hold headings and take no player.
  if (row < 1 || column < 1 || row > kDepthRanks || column > kDepthGroups) return;
  const PlayerRecord& player =
      session_.slots.SlotPlayers[static_cast<size_t>(slot_)][static_cast<size_t>(playerIndex_)];
  // The column number is also the group number. Answering no leaves the charts as they were.
  if (!DepthGroupFits(column, Trim(player.OffensePosition))) {
    const std::string question = "Use " + Cp1252ToUtf8(Trim(player.FullName)) + " out of position?";
    if (!session_.messages->AskYesNo(question, question, true)) return;
  }
  // The group goes before the rank here, the reverse of this method's own parameters.
  PlaceOnDepthChart(session_.slots, slot_, playerIndex_, column, row);
  DisplayDepth();
}

// clearContents deletes the old items, and setItem hands the new ones to the table, so nothing
// here needs freeing.
void FBCoachDepthChart::DisplayDepth() {
  grid_->clearContents();
  const DepthChartGrid cells = DepthChartCells(session_.slots, slot_, Team());
  for (int r = 0; r <= kDepthRanks; ++r) {
    for (int c = 0; c <= kDepthGroups; ++c) {
      auto* item = new QTableWidgetItem(RecordText(cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
      if (r == 0 || c == 0) {
        item->setBackground(palette().button());
        item->setTextAlignment(Qt::AlignCenter);
      }
      grid_->setItem(r, c, item);
    }
  }
  // Comes after the loop because RankWidth measures the rank items just set.
  SizeColumns();
}

// The event is passed on in either case, so the viewport still gets its own resize handling.
bool FBCoachDepthChart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  return QDialog::eventFilter(watched, event);
}

// 300 twips are 20 pixels, the least width; wider rank numbers get their text width plus 10.
// Missing items are skipped, so it also works before the first redraw.
int FBCoachDepthChart::RankWidth() const {
  int rankWidth = 300 / kTwipsPerPixel;
  for (int r = 1; r <= kDepthRanks; ++r) {
    if (const QTableWidgetItem* item = grid_->item(r, 0))
      rankWidth = std::max(rankWidth, grid_->fontMetrics().horizontalAdvance(item->text()) + 10);
  }
  return rankWidth;
}

void FBCoachDepthChart::FitGroupsToNames() {
  // Any player of the team can be put into any group, so the groups are made wide enough for all
  // of them at once, not just for those the charts hold now.
  const QFontMetrics metrics = grid_->fontMetrics();
  int widest = 0;
  for (int c = 1; c <= kDepthGroups; ++c)
    if (const QTableWidgetItem* item = grid_->item(0, c)) widest = std::max(widest, metrics.horizontalAdvance(item->text()));
  const auto s = static_cast<size_t>(slot_);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const PlayerRecord& player = session_.slots.SlotPlayers[s][static_cast<size_t>(p)];
    // Roster entries of other teams do not count towards the width.
    if (player.Team != Team()) continue;
    widest = std::max(widest, metrics.horizontalAdvance(RecordText(std::string(Trim(player.FullName)))));
  }
  // A cell's text keeps the focus frame's margin on either side, and the grid line takes a pixel.
  const int margin = grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1;
  // A widest text of 100 pixels with a margin of 3 gives 100 + 6 + 2 = 108.
  const int group = widest + 2 * margin + 2;
  // The viewport needs the rank column and five such groups (a pixel more for each fifth's rounding
  // to whole twips); the grid adds its frame and the room of a vertical scroll bar.
  const int viewport = RankWidth() + kDepthGroups * (group + 1);
  grid_->setMinimumWidth(viewport + 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width());
}

void FBCoachDepthChart::SizeColumns() {
  // Column 0 is 300 twips, or as wide as its rank numbers where the font is wider; the five groups
  // share the rest, each a fifth rounded to whole twips.
  const int rankWidth = RankWidth();
  const int widthTwips = grid_->viewport()->width() * kTwipsPerPixel;
  // A viewport of 565 pixels and a rank column of 20 leave 8175 twips; a fifth is 1635, or 109
  // pixels.
  const int group = RoundHalfEven(0.2 * (widthTwips - rankWidth * kTwipsPerPixel));
  grid_->setColumnWidth(0, rankWidth);
  // The division drops part pixels, so the groups do not outgrow the viewport. The max covers a
  // viewport narrower than the rank column, where the share would be negative.
  for (int c = 1; c <= kDepthGroups; ++c) grid_->setColumnWidth(c, std::max(group, 0) / kTwipsPerPixel);
}

}  // namespace huddle
