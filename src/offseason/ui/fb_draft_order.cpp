/*
 * Edits which team owns each pick of each round, along with the number of rounds and the draft
 * style. Activate fills the lists from the session's CurrentDraft, and DisplayGrid draws one row
 * per pick and one column per round. The user chooses a team, which chosenTeam_ remembers, and
 * then clicks cells to enter it; a click on a pick already made offers to cancel it instead.
 * Changes go to the log in memory first. A new round count, a cancelled pick and a cleared order
 * are also written at once, while entered teams, the style and a random order are not written by
 * these handlers.
 */
#include "offseason/ui/fb_draft_order.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/small_files.h"
#include "offseason/draft_order.h"
#include "offseason/ui/draft_text.h"

namespace huddle {

namespace {

// A twip is 1/1440 inch, so at 96 pixels to the inch 15 of them make one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kRoundColumnTwips = 2500;

// A message text and title from a pick's stored text.
std::string PickText(const std::string& stored) {
  return Cp1252ToUtf8(Trim(stored));
}

}  // namespace

FBDRAFTORDER::FBDRAFTORDER(Session& session, QWidget* parent) : DraftLogDialog(session, parent) {
  setObjectName("FBDRAFTORDER");
  setWindowTitle("Draft Order");

  QAction* clear = AddTool("Clear Draft Order", "ClearDraftOrder");
  QAction* random = AddTool("Set Random Draft Order", "SetRandomDraftOrder");

  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Team List");
  teamList_->setMinimumContentsLength(15);
  roundsList_ = new QComboBox;
  roundsList_->setObjectName("RoundsList");

  auto* styleFrame = new QGroupBox("Draft Style");
  styleFrame->setObjectName("DraftStyleFrame");
  loop_ = new QRadioButton("Loop");
  loop_->setObjectName("DraftStyle1");
  standard_ = new QRadioButton("Standard");
  standard_->setObjectName("DraftStyle2");
  style_ = new QButtonGroup(this);
  // The group ids are the style values themselves, so the click handler can store the id as
  // DraftStyle without translating it.
  style_->addButton(loop_, kLoopDraft);
  style_->addButton(standard_, kStandardDraft);
  auto* styleLayout = new QHBoxLayout(styleFrame);
  styleLayout->addWidget(loop_);
  styleLayout->addWidget(standard_);

  grid_ = new QTableWidget;
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* made = new QLabel("* Pick already made.");
  made->setObjectName("MadeLabel");
  QPushButton* ok = MakeOkButton();

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Teams"));
  top->addWidget(teamList_);
  top->addSpacing(12);
  top->addWidget(new QLabel("Rounds"));
  top->addWidget(roundsList_);
  top->addSpacing(12);
  top->addWidget(styleFrame);
  top->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(made);
  bottom->addStretch();
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(ToolsBar());
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);
  resize(900, 600);

  connect(teamList_, &QComboBox::currentIndexChanged, this, &FBDRAFTORDER::TeamChosen);
  connect(roundsList_, &QComboBox::currentIndexChanged, this, &FBDRAFTORDER::RoundsChosen);
  // idClicked answers the user's clicks only, so the setChecked calls in Activate do not write
  // back to the log.
  connect(style_, &QButtonGroup::idClicked, this,
          [this](int id) { session_.league.CurrentDraft.DraftStyle = static_cast<uint8_t>(id); });
  connect(grid_, &QTableWidget::cellClicked, this, &FBDRAFTORDER::GridClicked);
  connect(clear, &QAction::triggered, this, &FBDRAFTORDER::ClearOrder);
  connect(random, &QAction::triggered, this, &FBDRAFTORDER::RandomOrder);
}

void FBDRAFTORDER::Activate() {
  League& league = session_.league;
  draftTeamList_ = SortedDraftTeams(league.CityNames);
  {
    const QSignalBlocker blocker(teamList_);
    teamList_->clear();
    for (int team : draftTeamList_)
      teamList_->addItem(DraftText(league.CityNames[static_cast<size_t>(team)]));
    teamList_->setCurrentIndex(-1);
  }
  {
    const QSignalBlocker blocker(roundsList_);
    roundsList_->clear();
    for (int round = 1; round <= kDraftRounds; ++round) roundsList_->addItem(QString::number(round));
    // Filling the list made row 0 current. Without the reset, a stored count of 1 would be no
    // change and RoundsChosen would not run.
    roundsList_->setCurrentIndex(-1);
  }
  // A stored count of 7 selects row 6, and RoundsChosen then stores 7 again, draws the grid and
  // writes the record. A count of 0 or above kDraftRounds leaves the list blank.
  const int rounds = league.CurrentDraft.DraftRoundCount;
  // Choosing the stored number of rounds runs the list's own change, as the user's choice would.
  if (rounds >= 1 && rounds <= kDraftRounds) roundsList_->setCurrentIndex(rounds - 1);

  const uint8_t style = league.CurrentDraft.DraftStyle;
  // The group is opened so that both buttons can be off when the stored style is neither of the
  // two.
  style_->setExclusive(false);
  loop_->setChecked(style == kLoopDraft);
  standard_->setChecked(style == kStandardDraft);
  style_->setExclusive(true);
  // Needed when the stored count was out of range, because RoundsChosen has then drawn nothing.
  DisplayGrid();
}

// Rebuilds the whole table from the log. Rounds and picks are capped at kDraftRounds and
// kDraftPicks, so an oversized count cannot lead outside the record.
void FBDRAFTORDER::DisplayGrid() {
  const League& league = session_.league;
  const DraftLogRecord& draft = league.CurrentDraft;
  const int rounds = std::min<int>(draft.DraftRoundCount, kDraftRounds);
  const int picks = std::min(TeamCount(), kDraftPicks);
  // clear() removes the items and headings but keeps the table's size, so the row and column
  // counts are set again afterwards.
  grid_->clear();
  grid_->setRowCount(picks);
  grid_->setColumnCount(rounds);
  QStringList pickLabels;
  for (int pick = 1; pick <= picks; ++pick) pickLabels << QString("Pick %1").arg(pick);
  QStringList roundLabels;
  for (int round = 1; round <= rounds; ++round) roundLabels << QString("Round %1").arg(round);
  grid_->setVerticalHeaderLabels(pickLabels);
  grid_->setHorizontalHeaderLabels(roundLabels);
  // 2500 twips over 15 is 166.67, which rounds to 167 pixels.
  const int width = RoundHalfEven(static_cast<double>(kRoundColumnTwips) / kTwipsPerPixel);
  for (int round = 1; round <= rounds; ++round) {
    grid_->setColumnWidth(round - 1, width);
    for (int pick = 1; pick <= picks; ++pick) {
      const std::string text = DraftCellText(draft, league.DraftRounds, league.CityNames, pick, round);
      // Picks and rounds count from 1 and cells from 0, so pick 1 of round 1 is cell (0, 0). The
      // table takes ownership of the item.
      grid_->setItem(pick - 1, round - 1, new QTableWidgetItem(QString::fromStdString(Cp1252ToUtf8(text))));
    }
  }
}

void FBDRAFTORDER::RoundsChosen(int index) {
  if (index < 0) return;
  session_.league.CurrentDraft.DraftRoundCount = static_cast<uint8_t>(index + 1);
  DisplayGrid();
  WriteDraftLogRecord(session_.setup, session_.league.CurrentDraft);
}

// Remembers the team for later clicks on the grid; a row outside the list means none, stored as 0.
void FBDRAFTORDER::TeamChosen(int index) {
  chosenTeam_ = index >= 0 && index < TeamCount() ? draftTeamList_[static_cast<size_t>(index)] : 0;
}

// Cell (4, 1) is pick 5 of round 2. A made pick is dealt with first, so it can be cancelled with
// no team chosen and is not overwritten by entering one.
void FBDRAFTORDER::GridClicked(int row, int column) {
  League& league = session_.league;
  DraftLogRecord& draft = league.CurrentDraft;
  Messages& messages = *session_.messages;
  const int pick = row + 1;
  const int round = column + 1;
  if (IsPickMade(draft, pick, round)) {
    // Copied before CancelPick changes the log, because the closing message needs the name again.
    const std::string text =
        PickText(league.DraftRounds.at(static_cast<size_t>(round)).PickNames.at(static_cast<size_t>(pick)));
    if (!messages.AskYesNo("Cancel This Selection?", text, false, MessageIcon::Critical)) return;
    CancelPick(draft, league.DraftRounds, pick, round);
    SaveDraftLog(session_.setup, league);
    DisplayGrid();
    const std::string released = text + " now needs to be released from his roster.";
    messages.Show(released, released);
    return;
  }
  if (chosenTeam_ == 0) {
    messages.Show("You must select a team to enter.", "You must select a team to enter.");
    return;
  }
  EnterTeamAtPick(draft, chosenTeam_, pick, round);
  // The question comes up in round 1 only, since the && skips it for later rounds. On yes, a team
  // entered at pick 5 is filled in at that selection for every round.
  if (round == 1 && messages.AskYesNo("Fill this selection for every round?",
                                      "Fill this selection for every round?", true)) {
    FillEveryRound(draft, chosenTeam_, pick, TeamCount());
  }
  DisplayGrid();
}

void FBDRAFTORDER::ClearOrder() {
  if (!session_.messages->AskYesNo("Clear all draft positions?", "Clear all draft positions?", false,
                                   MessageIcon::Critical))
    return;
  League& league = session_.league;
  ClearDraftOrder(league.CurrentDraft, league.DraftRounds);
  SaveDraftLog(session_.setup, league);
  // The cleared log is saved and then read back, so the grid shows what the file holds.
  LoadDraftLog(session_.setup, league);
  DisplayGrid();
  // Reset by hand, because the blocked list does not run TeamChosen when its row goes to -1.
  chosenTeam_ = 0;
  const QSignalBlocker blocker(teamList_);
  teamList_->setCurrentIndex(-1);
}

// Refused once the draft has begun, since new owners would no longer fit the picks already made.
// The teams come from draftTeamList_ and the random numbers from the session's dice.
void FBDRAFTORDER::RandomOrder() {
  Messages& messages = *session_.messages;
  DraftLogRecord& draft = session_.league.CurrentDraft;
  if (DraftHasBegun(draft, TeamCount())) {
    messages.Show("The draft has already begun!", "The draft has already begun!");
    return;
  }
  if (!messages.AskYesNo("Create random draft order?", "Create random draft order?", false, MessageIcon::Critical))
    return;
  SetRandomDraftOrder(draft, draftTeamList_, *session_.dice);
  DisplayGrid();
  chosenTeam_ = 0;
  const QSignalBlocker blocker(teamList_);
  teamList_->setCurrentIndex(-1);
}

}  // namespace huddle
