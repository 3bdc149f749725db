/*
 * Builds a window with an offence and a defence tab, each holding four filter lists above a grid
 * of scouting rows for one team slot. Moving to another line in a filter list computes that side's
 * rows from the slot's scouting data, keeps them and redraws the grid; a fresh showing does this
 * for both sides. Printing takes the kept rows of the tab in front instead of computing them
 * again, so the report matches the grid. The slot is read from the session at each use, so it has
 * to be set before the window is shown.
 */
#include "teamreports/ui/fb_scout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

QListWidget* List(const char* name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  return list;
}

}  // namespace

// BuildSide fills offense_ and defense_ with pointers to the new widgets. The widgets belong to
// their Qt parents, so nothing here deletes them.
FBScout::FBScout(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBScout");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(BuildSide(offense_, true), "Offense");
  tabs_->addTab(BuildSide(defense_, false), "Defense");
  layout->addWidget(tabs_);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton("View/Print");
  print->setObjectName("Command2");
  auto* exit = new QPushButton("Exit");
  exit->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(exit);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, &FBScout::ViewPrint);
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  resize(760, 620);
  // Until this is set, both Display methods return at once, so a filter signal sent during
  // construction cannot reach a grid that is not built yet.
  listsReady_ = true;
}

QWidget* FBScout::BuildSide(Side& side, bool offense) {
  auto* page = new QWidget;
  page->setObjectName(offense ? "OffensePage" : "DefensePage");
  auto* layout = new QVBoxLayout(page);
  auto* frame = new QGroupBox(offense ? "Offensive Scout Filter" : "Defensive Scout Filter");
  auto* filters = new QGridLayout(frame);
  side.down = List("DownList");
  side.toGo = List("ToGoList");
  side.zone = List("YardsToGoalList");
  side.formation = List("FormationList");
  for (const char* e : kScoutDownEntries) side.down->addItem(e);
  for (const char* e : kScoutToGoEntries) side.toGo->addItem(e);
  for (const char* e : kScoutZoneEntries) side.zone->addItem(e);
  side.formation->addItem("Any");
  // Names are read from index 1 because row 0 is "Any". List row f therefore stands for formation
  // f, up to row 12 on offence and row 15 on defence.
  const int formations = offense ? 12 : 15;
  for (int f = 1; f <= formations; ++f)
    side.formation->addItem(RecordText(offense ? session_.tables.OffenseFormationNames[f]
                                             : session_.tables.DefenseFormationNames[f]));
  // The formation list runs in three columns.
  side.formation->setFlow(QListView::TopToBottom);
  side.formation->setWrapping(true);
  side.formation->setResizeMode(QListView::Adjust);
  const std::pair<const char*, QListWidget*> lists[] = {
      {"Down", side.down}, {"To Go", side.toGo}, {"Yards To Goal", side.zone}, {"Formation", side.formation}};
  int column = 0;
  for (const auto& [label, list] : lists) {
    filters->addWidget(new QLabel(label), 0, column);
    filters->addWidget(list, 1, column);
    // The first row is chosen before the signal is connected, so this choice starts no refill, and
    // Filters later finds a current row instead of -1.
    list->setCurrentRow(0);
    list->setMaximumHeight(110);
    connect(list, &QListWidget::currentRowChanged, this, [this, offense] {
      if (offense)
        DisplayScoutOffense();
      else
        DisplayScoutDefense();
    });
    ++column;
  }
  // Each short list is wide enough for its longest entry beside a scroll bar, so no entry is cut.
  for (QListWidget* list : {side.down, side.toGo, side.zone}) {
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    // Adds the scroll bar, both frame edges and 16 pixels of slack to the longest text. With a
    // text of 60, a bar of 17 and a frame of 1 this gives 60 + 17 + 2 + 16 = 95.
    list->setMinimumWidth(widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() + 16);
  }
  // The three short lists get one share of the width apiece and the formation list three, so half
  // of the stretch goes to the formations.
  for (int c = 0; c < 3; ++c) filters->setColumnStretch(c, 1);
  filters->setColumnStretch(3, 3);
  side.formation->setMinimumWidth(330);
  layout->addWidget(frame);
  side.grid = new QTableWidget(0, 3);
  side.grid->setObjectName(offense ? "OffGrid" : "DefGrid");
  side.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  side.grid->verticalHeader()->hide();
  side.grid->horizontalHeader()->hide();
  side.grid->setShowGrid(false);
  side.grid->setFont(QFont("Courier New"));
  // The row height comes from the grid's font metrics, so the font has to be set first.
  side.grid->verticalHeader()->setDefaultSectionSize(side.grid->fontMetrics().height() + 2);
  layout->addWidget(side.grid, 1);
  return page;
}

void FBScout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimized window is
  // restored. The grids still hold their rows then.
  if (event->spontaneous()) return;
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // The title is set at each fresh showing because a reused window may now stand for the other
  // slot.
  const std::string city(Trim(session_.slots.SlotTeams[static_cast<size_t>(Slot())].City));
  setWindowTitle(RecordText(city) + " Scouting Report");
  offense_.grid->clearContents();
  DisplayScoutOffense();
  DisplayScoutDefense();
}

// A TeamSlot other than 2 counts as 1, so the result can index the slot arrays: 0 gives 1 and 2
// gives 2.
int FBScout::Slot() const {
  return session_.game.TeamSlot == 2 ? 2 : 1;
}

// The list row numbers themselves are the filter values, in the order down, to go, zone,
// formation. Reordering list entries would change what a filter means.
ScoutFilters FBScout::Filters(const Side& side) {
  return {side.down->currentRow(), side.toGo->currentRow(), side.zone->currentRow(),
          side.formation->currentRow()};
}

void FBScout::Show(const Side& side, const std::vector<ScoutRow>& rows) {
  QTableWidget* grid = side.grid;
  grid->clearContents();
  grid->setRowCount(static_cast<int>(rows.size()));
  // A viewport without a width falls back to the grid's own width. The columns get 35 percent
  // apiece, rounded: a width of 500 gives 175, and three of them make 525, a little more than the
  // viewport.
  const int width = grid->viewport()->width() > 0 ? grid->viewport()->width() : grid->width();
  for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, static_cast<int>(width * 0.35 + 0.5));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < 3; ++c) {
      // An empty text gets no item; clearContents has already removed the old one, so the cell
      // stays blank.
      if (rows[r][c].empty()) continue;
      auto* item = new QTableWidgetItem(RecordText(rows[r][c]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
}

// Keeps the rows in offenseRows_ as well as drawing them, because ViewPrint reads them from there.
void FBScout::DisplayScoutOffense() {
  if (!listsReady_) return;
  offenseRows_ = ScoutOffenseGrid(session_.slots.SlotScoutOffense[static_cast<size_t>(Slot())],
                                  Filters(offense_), session_.tables);
  Show(offense_, offenseRows_);
}

void FBScout::DisplayScoutDefense() {
  if (!listsReady_) return;
  defenseRows_ = ScoutDefenseGrid(session_.slots.SlotScoutDefense[static_cast<size_t>(Slot())],
                                  Filters(defense_), session_.tables);
  Show(defense_, defenseRows_);
}

void FBScout::ViewPrint() {
  const bool offense = tabs_->currentIndex() == 0;
  const Side& side = offense ? offense_ : defense_;
  // Turns the chosen filter's text back into code page 1252 bytes for the report; a list without a
  // current item gives an empty text.
  const auto text = [](QListWidget* list) {
    return list->currentItem() != nullptr ? Utf8ToCp1252(list->currentItem()->text().toStdString())
                                          : std::string();
  };
  const std::string city(Trim(session_.slots.SlotTeams[static_cast<size_t>(Slot())].City));
  const Report report =
      ScoutReport(city, offense, {text(side.down), text(side.toGo), text(side.zone), text(side.formation)},
                  offense ? offenseRows_ : defenseRows_);
  // If publishing fails with a runtime error, its message is shown and the output window is not
  // opened.
  try {
    PublishReport(session_.setup, session_.reports, report);
  } catch (const std::runtime_error& e) {
    session_.messages->Show(e.what());
    return;
  }
  StatReportXXX(session_, this);
}

void OpenScoutReport(Session& session, int slot, QWidget* owner) {
  // Must come before exec, because showEvent picks the team through TeamSlot. The value stays set
  // after the window closes.
  session.game.TeamSlot = slot;
  auto* window =
      owner != nullptr ? owner->findChild<FBScout*>("FBScout", Qt::FindDirectChildrenOnly) : nullptr;
  // A window with an owner is found again by its object name at the next opening. Without an owner
  // nothing would hold it, so it is deleted after exec.
  if (window == nullptr) window = new FBScout(session, owner);
  window->exec();
  if (owner == nullptr) delete window;
}

void AddScoutOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                    std::function<RosterWindow*()> roster) {
  // The session is captured by reference and must outlive this entry. The roster window is looked
  // up at each call; without one, slot 1 is shown with no owner.
  openers["TENDENCIES"] = [&session, roster = std::move(roster)] {
    RosterWindow* window = roster ? roster() : nullptr;
    OpenScoutReport(session, window != nullptr ? window->slot() : 1, window);
  };
}

}  // namespace huddle
