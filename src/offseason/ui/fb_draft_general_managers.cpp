/*
 * Lets the user set, for one team or for all, who makes its draft picks. Activate fills the list
 * and selects the first team, which runs TeamChosen and then DisplayTeam. The option buttons and
 * the two menu actions write the kind straight into the session's CurrentDraft and call
 * DisplayTeam again, so the display is always read back from the log. chosenTeam_ links these
 * steps, with 0 for no team.
 */
#include "offseason/ui/fb_draft_general_managers.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/session.h"
#include "offseason/draft_order.h"
#include "offseason/ui/draft_text.h"

namespace huddle {

namespace {

constexpr int kListColumns = 3;
// Also sets the list's least width: 3 columns of 140 plus 8 make 428 pixels.
constexpr int kListColumnWidth = 140;

}  // namespace

FBDRAFTGENERALMANAGERS::FBDRAFTGENERALMANAGERS(Session& session, QWidget* parent)
    : DraftLogDialog(session, parent) {
  setObjectName("FBDRAFTGENERALMANAGERS");
  setWindowTitle("General Managers");

  QAction* allHuman = AddTool("All Human General Managers", "AllHumanGeneralManagers");
  QAction* allComputer = AddTool("All Computer General Managers", "AllComputerGeneralManagers");

  frame_ = new QGroupBox("General Managers");
  frame_->setObjectName("GeneralManagersFrame");
  teamList_ = new QListWidget;
  teamList_->setObjectName("TeamList");
  // A list in three columns, filled column by column.
  teamList_->setFlow(QListView::TopToBottom);
  teamList_->setWrapping(true);
  teamList_->setResizeMode(QListView::Adjust);
  teamList_->setUniformItemSizes(true);
  teamList_->setGridSize(QSize(kListColumnWidth, QFontMetrics(teamList_->font()).height() + 4));
  teamList_->setMinimumSize(kListColumns * kListColumnWidth + 8, 260);

  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setAutoFillBackground(true);
  QPalette palette = teamLabel_->palette();
  palette.setColor(QPalette::Window, Qt::red);
  palette.setColor(QPalette::WindowText, Qt::white);
  teamLabel_->setPalette(palette);
  QFont bold = teamLabel_->font();
  bold.setBold(true);
  teamLabel_->setFont(bold);
  teamLabel_->setMinimumHeight(28);

  auto* managerFrame = new QGroupBox("General Manager");
  managerFrame->setObjectName("GeneralManagerFrame");
  human_ = new QRadioButton("Human");
  human_->setObjectName("GMOption1");
  computer_ = new QRadioButton("Computer");
  computer_->setObjectName("GMOption2");
  auto* options = new QButtonGroup(this);
  // KindChosen stores the id less one, so Human gives 0 and Computer gives 1. The ids must stay in
  // line with kHumanManager and kComputerManager, which DisplayTeam compares against.
  options->addButton(human_, 1);
  options->addButton(computer_, 2);
  auto* optionLayout = new QHBoxLayout(managerFrame);
  optionLayout->addWidget(human_);
  optionLayout->addWidget(computer_);

  auto* frameLayout = new QVBoxLayout(frame_);
  frameLayout->addWidget(teamList_, 1);
  frameLayout->addWidget(teamLabel_);
  frameLayout->addWidget(managerFrame);

  QPushButton* ok = MakeOkButton();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(ToolsBar());
  layout->addWidget(frame_, 1);
  layout->addLayout(buttons);

  connect(teamList_, &QListWidget::currentRowChanged, this, &FBDRAFTGENERALMANAGERS::TeamChosen);
  connect(options, &QButtonGroup::idClicked, this, &FBDRAFTGENERALMANAGERS::KindChosen);
  connect(allHuman, &QAction::triggered, this, [this] { SetAll(kHumanManager); });
  connect(allComputer, &QAction::triggered, this, [this] { SetAll(kComputerManager); });
}

void FBDRAFTGENERALMANAGERS::Activate() {
  League& league = session_.league;
  draftTeamList_ = SortedDraftTeams(league.CityNames);
  {
    // Keeps TeamChosen from running while the rows are being replaced.
    const QSignalBlocker blocker(teamList_);
    teamList_->clear();
    for (int team : draftTeamList_)
      teamList_->addItem(DraftText(league.CityNames[static_cast<size_t>(team)]));
  }
  chosenTeam_ = 0;
  // Choosing the first line runs the list's own change, as the user's choice would.
  if (!draftTeamList_.empty()) {
    // A row that is already current raises no signal, so it is set to -1 first. TeamChosen ignores
    // the -1 and then acts on row 0.
    teamList_->setCurrentRow(-1);
    teamList_->setCurrentRow(0);
  }
}

void FBDRAFTGENERALMANAGERS::TeamChosen(int row) {
  if (row < 0 || row >= static_cast<int>(draftTeamList_.size())) return;
  chosenTeam_ = draftTeamList_[static_cast<size_t>(row)];
  DisplayTeam();
}

// Shows the chosen team's kind from the log, or does nothing while no team is chosen.
void FBDRAFTGENERALMANAGERS::DisplayTeam() {
  if (chosenTeam_ == 0) return;
  const uint8_t kind = session_.league.CurrentDraft.GeneralManagerKind(chosenTeam_);
  // A kind other than human or computer shows neither option.
  human_->group()->setExclusive(false);
  human_->setChecked(kind == kHumanManager);
  computer_->setChecked(kind == kComputerManager);
  human_->group()->setExclusive(true);
  const QString city = DraftText(session_.league.CityNames[static_cast<size_t>(chosenTeam_)]);
  frame_->setTitle(city + " General Manager");
  teamLabel_->setText(city);
}

// With no team chosen nothing is stored. GeneralManagerKind returns a reference, so the assignment
// changes the log record itself.
void FBDRAFTGENERALMANAGERS::KindChosen(int option) {
  if (chosenTeam_ > 0)
    session_.league.CurrentDraft.GeneralManagerKind(chosenTeam_) = static_cast<uint8_t>(option - 1);
  DisplayTeam();
}

// Writes to the teams in draftTeamList_, that is, those shown in the list, and then refreshes the
// option buttons for the chosen one.
void FBDRAFTGENERALMANAGERS::SetAll(uint8_t kind) {
  SetAllGeneralManagers(session_.league.CurrentDraft, draftTeamList_, kind);
  DisplayTeam();
}

}  // namespace huddle
