/*
 * Builds the draft window, keeps its widgets in step with the session's draft log and agent pool,
 * and turns clicks into picks. OpenDraftWindow reads the log and shows the window; the first show
 * event runs Activate, which loads the pool and restores the stored choices. SortAgents then fills
 * the grid, and a press on a row puts an agent into selection_, which the pick functions receive.
 * Human picks and suggestions lead back into ContinueRun in round-by-round mode, and ShowRunStop
 * sets the buttons for whoever is next. Leaving through reject saves the log and marks the pool as
 * not loaded.
 */
#include "offseason/ui/fb_draft.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/work_progress.h"
#include "league/agents.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "offseason/draft_list.h"
#include "offseason/draft_order.h"
#include "offseason/ui/draft_text.h"
#include "offseason/ui/fb_draft_general_managers.h"
#include "offseason/ui/fb_draft_order.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

namespace {

// These two numbers are the button ids in mode_ and also the byte kept in DraftMode, so changing
// one changes how a saved log is understood.
constexpr int kManualDraft = 1;
constexpr int kRoundByRoundDraft = 2;

// Report and grid text is held in code page 1252, while QString::fromStdString expects UTF-8;
// without the conversion accented letters would come out wrong.
QString Line(const std::string& bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QPushButton* Button(const char* text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one and
  // make a pick by accident.
  button->setAutoDefault(false);
  return button;
}

// The id is what the group's idClicked signal hands to ModeChosen or PauseChosen, so it must be
// the value those store in the log.
QRadioButton* Option(const char* text, const char* name, QButtonGroup* group, int id) {
  auto* option = new QRadioButton(text);
  option->setObjectName(name);
  group->addButton(option, id);
  return option;
}

QLabel* NamedLabel(const QString& text, const char* name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

}  // namespace

// Builds and connects the widgets but reads no league data; that waits for Activate. The layouts
// hand the widgets to the window, which deletes them with itself.
FBdraft::FBdraft(Session& session, int draftingTeam, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBdraft");
  setWindowTitle("Huddle Draft");
  if (parent) setWindowIcon(parent->windowIcon());
  selection_.DraftingTeam = draftingTeam;
  selection_.CurrentTeam = draftingTeam;

  // On The Clock
  teamLabel_ = NamedLabel("", "TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setStyleSheet(
      "QLabel { color: white; background-color: red; font-weight: bold; padding: 3px; }");
  teamLabel_->setMinimumWidth(160);
  pickLabel_ = NamedLabel("Pick", "PickLabel");
  viewPicksList_ = new QComboBox;
  viewPicksList_->setObjectName("ViewDraftPicksList");
  viewPicksList_->setMinimumContentsLength(14);

  mode_ = new QButtonGroup(this);
  manual_ = Option("Manual Draft", "DraftOption1", mode_, kManualDraft);
  manual_->setToolTip("Use 'Manual' draft to select multiple players for the same team.");
  manual_->setChecked(true);
  roundByRound_ = Option("Round-By-Round", "DraftOption2", mode_, kRoundByRoundDraft);
  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Draft Team");
  teamList_->setMinimumContentsLength(14);
  pause_ = new QButtonGroup(this);
  auto* pauseFrame = new QGroupBox("Pause");
  pauseFrame->setObjectName("PauseFrame");
  auto* pauseLayout = new QVBoxLayout(pauseFrame);
  pauseLayout->addWidget(Option("After Each Pick", "PauseOption1", pause_, 1));
  pauseLayout->addWidget(Option("After Each Round", "PauseOption2", pause_, 2));
  pauseLayout->addWidget(Option("After Draft", "PauseOption3", pause_, 3));
  QPushButton* order = Button("Modify Draft &Order", "ModifyDraftOrder");
  QPushButton* managers = Button("&General Managers", "GeneralManagers");
  suggest_ = Button("&Computer Suggest", "ComputerSuggest");
  continue_ = Button("&Continue Draft", "ContinueCommand");

  auto* specs = new QGroupBox("Draft Specifications");
  specs->setObjectName("SpecificationsFrame");
  auto* specsLayout = new QGridLayout(specs);
  specsLayout->addWidget(manual_, 0, 0);
  specsLayout->addWidget(roundByRound_, 1, 0);
  specsLayout->addWidget(teamList_, 2, 0);
  specsLayout->addWidget(pauseFrame, 0, 1, 3, 1);
  specsLayout->addWidget(order, 3, 0);
  specsLayout->addWidget(managers, 3, 1);
  specsLayout->addWidget(suggest_, 4, 0);
  specsLayout->addWidget(continue_, 4, 1);

  auto* clock = new QGroupBox("On The Clock");
  clock->setObjectName("ClockFrame");
  auto* clockLayout = new QVBoxLayout(clock);
  auto* clockTop = new QHBoxLayout;
  clockTop->addWidget(teamLabel_);
  clockTop->addWidget(pickLabel_);
  clockTop->addStretch();
  clockTop->addWidget(new QLabel("View Picks>"));
  clockTop->addWidget(viewPicksList_);
  clockLayout->addLayout(clockTop);
  clockLayout->addWidget(specs);

  // Player
  playerFrame_ = new QGroupBox("");
  playerFrame_->setObjectName("PlayerFrame");
  positionLabel_ = NamedLabel("", "PositionLabel");
  viewPlayer_ = Button("&View Player", "ViewPlayer");
  viewPlayer_->setEnabled(false);
  draftCommand_ = Button("&Draft Player", "DraftCommand");
  auto* playerLayout = new QVBoxLayout(playerFrame_);
  playerLayout->addWidget(positionLabel_);
  playerLayout->addWidget(viewPlayer_);
  playerLayout->addWidget(draftCommand_);
  playerLayout->addStretch();

  // The list of agents: one fixed-pitch line per row, the heading in row 0.
  grid_ = new QListWidget;
  grid_->setObjectName("Grid");
  grid_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* hint = new QLabel("Double-click to view complete player statistics and ratings.");
  availableLabel_ = NamedLabel("", "AvailableLabel");
  availableLabel_->setMinimumWidth(260);
  availableLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Bottom frame
  filterList_ = new QComboBox;
  filterList_->setObjectName("DraftOptionList");
  // The row order matters beyond display: the row number goes into the log, and Filter() derives
  // the filter number from it.
  for (std::string_view filter : kDraftFilters)
    filterList_->addItem(QString::fromLatin1(filter.data(), filter.size()));
  sortList_ = new QComboBox;
  sortList_->setObjectName("SortList");
  for (std::string_view sort : kAgentSorts) sortList_->addItem(QString::fromLatin1(sort.data(), sort.size()));
  QPushButton* refresh = Button("&Refresh", "RefreshCommand");
  QPushButton* print = Button("&View/Print", "PrintCommand");
  QPushButton* printAll = Button("&View/Print All", "PrintAllCommand");
  QPushButton* exit = Button("Exit", "ExitCommand");
  auto* bottom = new QGroupBox;
  bottom->setObjectName("BottomFrame");
  auto* bottomLayout = new QHBoxLayout(bottom);
  bottomLayout->addWidget(new QLabel("Players"));
  bottomLayout->addWidget(filterList_);
  bottomLayout->addWidget(new QLabel("Sort"));
  bottomLayout->addWidget(sortList_);
  bottomLayout->addStretch();
  bottomLayout->addWidget(refresh);
  bottomLayout->addWidget(print);
  bottomLayout->addWidget(printAll);
  bottomLayout->addWidget(exit);

  auto* top = new QHBoxLayout;
  top->addWidget(clock, 3);
  top->addWidget(playerFrame_, 1);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(hint);
  countRow->addStretch();
  countRow->addWidget(availableLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(countRow);
  layout->addWidget(bottom);
  resize(900, 680);

  // Connecting comes after the lists are filled. The first addItem moves a combo box from row -1
  // to row 0, which would otherwise run FilterChosen and SortChosen here and overwrite the stored
  // filter and sort before Activate reads them.
  connect(mode_, &QButtonGroup::idClicked, this, &FBdraft::ModeChosen);
  connect(pause_, &QButtonGroup::idClicked, this, &FBdraft::PauseChosen);
  // The two team lists use activated, which fires for the user's choice only and also when the
  // same team is chosen again, so a report can be reopened. The filter and sort lists use
  // currentIndexChanged, which also answers changes made in code; ViewPrintAll relies on that.
  connect(teamList_, &QComboBox::activated, this, &FBdraft::TeamChosen);
  connect(viewPicksList_, &QComboBox::activated, this, &FBdraft::ViewPicks);
  connect(filterList_, &QComboBox::currentIndexChanged, this, &FBdraft::FilterChosen);
  connect(sortList_, &QComboBox::currentIndexChanged, this, &FBdraft::SortChosen);
  connect(grid_, &QListWidget::itemPressed, this, &FBdraft::GridPressed);
  // The press that begins a double-click has already run GridPressed, so the selection is set by
  // the time the viewer opens. A double-click on the heading ends in ViewPlayer's message.
  connect(grid_, &QListWidget::itemDoubleClicked, this, [this] {
    if (viewer_) ViewPlayer();
  });
  connect(viewPlayer_, &QPushButton::clicked, this, &FBdraft::ViewPlayer);
  connect(draftCommand_, &QPushButton::clicked, this, &FBdraft::DraftPlayer);
  connect(suggest_, &QPushButton::clicked, this, &FBdraft::ComputerSuggest);
  connect(continue_, &QPushButton::clicked, this, &FBdraft::ContinueRun);
  connect(order, &QPushButton::clicked, this, &FBdraft::ModifyOrder);
  connect(managers, &QPushButton::clicked, this, &FBdraft::GeneralManagers);
  connect(refresh, &QPushButton::clicked, this, &FBdraft::SortAgents);
  connect(print, &QPushButton::clicked, this, &FBdraft::ViewPrint);
  connect(printAll, &QPushButton::clicked, this, &FBdraft::ViewPrintAll);
  connect(exit, &QPushButton::clicked, this, &FBdraft::reject);
}

// An empty function is accepted and turns the button off again.
void FBdraft::SetAgentViewer(AgentViewer viewer) {
  viewer_ = std::move(viewer);
  viewPlayer_->setEnabled(static_cast<bool>(viewer_));
}

void FBdraft::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Prepares the window once, since a show event can come more than once. The order counts: the log
// is read before the mode, pause and filter are taken from it, and the grid is built last, when
// pool, filter and sort key are all settled.
void FBdraft::Activate() {
  if (prepared_) return;
  prepared_ = true;
  League& league = session_.league;
  const auto loadPool = [this, &league] {
    if (league.AgentsLoaded) return;
    const AgentsLoadResult loaded = LoadAgents(session_.setup, league, *session_.dice);
    if (loaded.NoAgents) {
      session_.messages->Show(loaded.Message, loaded.Title);
      // A draft with nobody to draft has nothing to show: the window closes once it is up.
      QTimer::singleShot(0, this, [this] { reject(); });
    }
  };
  loadPool();
  SetTeamLabel(selection_.DraftingTeam);

  draftTeamList_ = SortedDraftTeams(league.CityNames);
  // With no teams to list, the log is not read here and the grid stays unfilled.
  if (draftTeamList_.empty()) return;
  for (QComboBox* list : {teamList_, viewPicksList_}) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (int team : draftTeamList_) list->addItem(DraftText(league.CityNames[static_cast<size_t>(team)]));
    // Row -1 means that no team is chosen yet; the first addItem had made row 0 current.
    list->setCurrentIndex(-1);
  }

  LoadDraftLog(session_.setup, league);
  const DraftLogRecord& draft = league.CurrentDraft;
  // A stored byte other than 1 counts as round-by-round, so 0 becomes 2, and ModeChosen writes the
  // corrected value back.
  const int mode = draft.DraftMode == kManualDraft ? kManualDraft : kRoundByRoundDraft;
  mode_->button(mode)->setChecked(true);
  // setChecked does not raise idClicked, so the handler is called by hand to set the buttons and
  // the selection.
  ModeChosen(mode);
  // Values 1 and 2 are kept and the rest become 3: a stored 0 or 7 selects "After Draft".
  const int pause = draft.DraftPause == 1 || draft.DraftPause == 2 ? draft.DraftPause : 3;
  pause_->button(pause)->setChecked(true);
  PauseChosen(pause);

  // Returns at once if the pool is marked loaded; otherwise it tries again now that the draft log
  // is in memory.
  loadPool();
  {
    // Both lists are silenced while they are set, so the grid is built once below and not once for
    // each change.
    const QSignalBlocker filterBlocker(filterList_);
    const QSignalBlocker sortBlocker(sortList_);
    const int filter = draft.DraftPositionFilter < kDraftFilters.size() ? draft.DraftPositionFilter : 0;
    filterList_->setCurrentIndex(filter);
    // The sort key counts from 1 and the list rows from 0: key 3 selects row 2. A key outside the
    // list falls back to the rating sort.
    if (league.AgentSortKey < 1 || league.AgentSortKey > static_cast<int>(kAgentSorts.size()))
      league.AgentSortKey = kSortRating;
    sortList_->setCurrentIndex(league.AgentSortKey - 1);
  }
  SortAgents();
}

// Filter numbers start at 1 while DraftPositionFilter in the log holds the row from 0: row 4 is
// stored as 4 but sorted as filter 5.
int FBdraft::Filter() const {
  return filterList_->currentIndex() + 1;
}

bool FBdraft::RoundByRound() const {
  return roundByRound_->isChecked();
}

// Rows, gridAgents_ and gridLines_ all come from one DraftGrid and must be replaced together.
// GridPressed finds agents by row position, and the reports print gridLines_, so a partial update
// would pick or print the wrong players.
void FBdraft::SortAgents() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const League& league = session_.league;
  const int filter = Filter();
  // The namespace prefix selects the free function; without it the name would mean this method. A
  // key of 0 is raised to 1.
  const DraftGrid grid = huddle::SortAgents(league, filter, std::max(league.AgentSortKey, 1));
  grid_->clear();
  grid_->addItem(Line(grid.Heading));
  for (const std::string& line : grid.Lines) grid_->addItem(Line(line));
  gridAgents_ = grid.Agents;
  gridLines_ = GridReportLines(grid);
  availableLabel_->setText(QString::fromStdString(AvailableText(grid.Lines.size(), filter)));
  // Qt keeps override cursors on a stack, so each set needs its own restore.
  QApplication::restoreOverrideCursor();
}

// A number outside 1 to kTeamLocations, including 0 for no team, empties the label instead of
// indexing CityNames.
void FBdraft::SetTeamLabel(int team) {
  const League& league = session_.league;
  teamLabel_->setText(team >= 1 && team <= kTeamLocations
                          ? DraftText(league.CityNames[static_cast<size_t>(team)])
                          : QString());
  // The red bar marks the team on the clock: with no team chosen there is nothing to mark.
  teamLabel_->setAutoFillBackground(!teamLabel_->text().isEmpty());
  teamLabel_->setStyleSheet(teamLabel_->text().isEmpty()
                                ? QString("QLabel { padding: 3px; }")
                                : QString("QLabel { color: white; background-color: red; font-weight: bold; "
                                          "padding: 3px; }"));
}

// Agents are numbered from 1. Zero clears the panel, while a negative number or one past the pool
// leaves it as it was. Blank position codes are skipped: "QB", blank and "P" are shown as "QB P".
void FBdraft::DisplayPlayer(int agent) {
  const League& league = session_.league;
  if (agent < 1 || static_cast<size_t>(agent) >= league.AgentPlayers.size()) {
    if (agent == 0) ClearPlayer();
    return;
  }
  const PlayerRecord& p = league.AgentPlayers[static_cast<size_t>(agent)];
  playerFrame_->setTitle(QString::fromStdString(Cp1252ToUtf8(Trim(p.FullName))));
  QStringList codes;
  for (const std::string* code : {&p.OffensePosition, &p.DefensePosition, &p.SpecialPosition}) {
    const QString text = DraftText(Trim(*code));
    if (!text.isEmpty()) codes << text;
  }
  positionLabel_->setText(codes.join(' '));
}

void FBdraft::ClearPlayer() {
  playerFrame_->setTitle("");
  positionLabel_->setText("");
}

void FBdraft::GridPressed(QListWidgetItem* item) {
  const int row = grid_->row(item);
  // Row 0 is the heading and gives agent 0, meaning no selection. Row 3 gives gridAgents_[2].
  selection_.SelectedPlayer =
      row >= 1 && row <= static_cast<int>(gridAgents_.size()) ? gridAgents_[static_cast<size_t>(row - 1)] : 0;
  if (selection_.SelectedPlayer != 0) DisplayPlayer(selection_.SelectedPlayer);
}

void FBdraft::ViewPlayer() {
  if (selection_.SelectedPlayer == 0) {
    session_.messages->Show("You must highlight a free agent to view!",
                            "You must highlight a free agent to view!");
    return;
  }
  if (viewer_) viewer_(session_, this, selection_.SelectedPlayer);
}

// In manual mode the user picks the team and drafts at will, and Continue is off. In
// round-by-round mode Draft Player starts off, because the run must first reach a human's turn;
// ShowRunStop then turns it on.
void FBdraft::ModeChosen(int mode) {
  session_.league.CurrentDraft.DraftMode = static_cast<uint8_t>(mode);
  selection_.RoundByRound = mode == kRoundByRoundDraft;
  teamList_->setEnabled(mode == kManualDraft);
  draftCommand_->setEnabled(mode == kManualDraft);
  continue_->setEnabled(mode != kManualDraft);
  SaveDraftLog(session_.setup, session_.league);
}

void FBdraft::PauseChosen(int pause) {
  // This changes the log in memory without a save of its own.
  session_.league.CurrentDraft.DraftPause = static_cast<uint8_t>(pause);
}

// The row is looked up in draftTeamList_, which Activate used to fill the list, so both must keep
// the same order. A row outside it gives team 0, and the label and the loaded team stay as they
// were.
void FBdraft::TeamChosen(int index) {
  selection_.DraftingTeam = index >= 0 && index < static_cast<int>(draftTeamList_.size())
                                ? draftTeamList_[static_cast<size_t>(index)]
                                : 0;
  if (selection_.DraftingTeam == 0) return;
  SetTeamLabel(selection_.DraftingTeam);
  selection_.CurrentTeam = selection_.DraftingTeam;
  TeamTransfer transfer;
  transfer.CurrentTeam = selection_.DraftingTeam;
  transfer.TeamSlot = 1;
  LoadTeam(session_, transfer);
}

void FBdraft::FilterChosen(int index) {
  // Row -1 is stored as 0, since a plain cast to a byte would turn it into 255.
  session_.league.CurrentDraft.DraftPositionFilter = static_cast<uint8_t>(std::max(index, 0));
  SortAgents();
}

void FBdraft::SortChosen(int index) {
  session_.league.AgentSortKey = index + 1;
  SortAgents();
}

// The lines are not passed to StatReportXXX, so they have to be published before it is called.
void FBdraft::ShowReport(const std::vector<std::string>& lines) {
  PublishReport(session_.setup, session_.reports, Report{"", lines});
  StatReportXXX(session_, this);
}

void FBdraft::ViewPicks(int index) {
  const int team = index >= 0 && index < static_cast<int>(draftTeamList_.size())
                       ? draftTeamList_[static_cast<size_t>(index)]
                       : 0;
  if (team == 0) {
    session_.messages->Show("You must specify a team!", "You must specify a team!");
    return;
  }
  ShowReport(DraftChoicesLines(session_.league, team));
  // Draft Player then stays off until ModeChosen sets manual mode or a run stops on a human turn.
  draftCommand_->setEnabled(false);
}

void FBdraft::ViewPrint() {
  SaveDraftLog(session_.setup, session_.league);
  if (gridAgents_.empty()) {
    session_.messages->Beep();
    return;
  }
  ShowReport(gridLines_);
}

// Chains the reports of all filters into one. Each change of row runs FilterChosen, which rebuilds
// gridLines_ and also writes the filter to the log, so putting the user's row back restores the
// log's value too.
void FBdraft::ViewPrintAll() {
  std::vector<std::string> lines{"Free Agents", ""};
  const int userFilter = filterList_->currentIndex();
  // Each list is made by choosing its filter, as the user would; the user's filter comes back.
  for (int filter = 0; filter < static_cast<int>(kDraftFilters.size()); ++filter) {
    filterList_->setCurrentIndex(filter);
    // setCurrentIndex signals nothing when the row is already current, as on the first pass with a
    // user filter of 0, so the grid is rebuilt directly.
    if (filter == userFilter) SortAgents();
    lines.insert(lines.end(), gridLines_.begin(), gridLines_.end());
    lines.emplace_back();
  }
  filterList_->setCurrentIndex(userFilter);
  SortAgents();
  ShowReport(lines);
}

void FBdraft::ModifyOrder() {
  // The log is saved first because it is read back once the window has closed, and PauseChosen,
  // for one, leaves its change in memory only.
  SaveDraftLog(session_.setup, session_.league);
  {
    FBDRAFTORDER window(session_, this);
    window.exec();
  }
  LoadDraftLog(session_.setup, session_.league);
}

// No reload follows, because the window edits the session's own CurrentDraft and its changes are
// already there.
void FBdraft::GeneralManagers() {
  SaveDraftLog(session_.setup, session_.league);
  FBDRAFTGENERALMANAGERS window(session_, this);
  window.exec();
}

// A refused pick returns false and leaves the window untouched. After a pick the grid is rebuilt;
// in round-by-round mode Draft Player goes off and the run moves on by itself, until ShowRunStop
// decides the button again.
void FBdraft::DraftPlayer() {
  if (!DraftHumanPick(session_, selection_)) return;
  if (RoundByRound()) draftCommand_->setEnabled(false);
  SortAgents();
  ClearPlayer();
  continue_->setEnabled(false);
  if (RoundByRound()) {
    continue_->setEnabled(true);
    ContinueRun();
  }
}

void FBdraft::ComputerSuggest() {
  DraftRunHooks hooks;
  // The hook shows the suggested agent in the player panel while DraftSuggestedPick is still
  // running.
  hooks.ShowAgent = [this](int agent) { DisplayPlayer(agent); };
  if (!DraftSuggestedPick(session_, selection_, hooks)) return;
  SortAgents();
  if (RoundByRound()) ContinueRun();
}

// Lets the draft run on until ContinueDraft stops, with a progress window fed by the hooks. They
// hold references to locals here, so they must not outlive this call.
void FBdraft::ContinueRun() {
  const League& league = session_.league;
  // The open owned picks measure the run's progress.
  int open = 0;
  const DraftLogRecord& draft = league.CurrentDraft;
  // The stored round count is capped at kDraftRounds so that the loops stay inside the log. With 2
  // rounds of 30 owned picks and 10 already made, open ends at 50.
  const int rounds = std::min<int>(draft.DraftRoundCount, kDraftRounds);
  for (int round = 1; round <= rounds; ++round)
    for (int pick = 1; pick <= kDraftPicks; ++pick)
      if (IsPickMade(draft, pick, round) == false && PickOwnerOf(draft, pick, round) != 0) ++open;

  // The run asks about computer choices as it goes: its window shows only from its own picks.
  WorkProgress progress(this, "DraftProgress", "Huddle Draft", "", 500);
  // At least 1, so the progress total is never zero when no pick is open.
  const int picks = std::max(open, 1);
  int made = 0;
  DraftRunHooks hooks;
  // Only the clearing call is answered; agents shown during the run are left off the panel.
  hooks.ShowAgent = [this](int agent) {
    if (agent == 0) ClearPlayer();
  };
  hooks.Progress = [&](int, int round, int team) {
    pickLabel_->setText(QString("Round:%1").arg(round));
    // The label must be set before the progress text, which takes the city name from it.
    SetTeamLabel(team);
    progress.SetText(QString("Round %1\n%2 is on the clock").arg(round).arg(teamLabel_->text()));
    // The step is the number of picks before this one: with 50 open, the first call reports 0 of
    // 50. The cap holds it at the total if more calls arrive than were counted.
    progress.Step(std::min(made++, picks), picks);
  };
  const DraftRunResult result = ContinueDraft(session_, selection_, hooks);
  if (progress.Dialog() != nullptr) progress.Dialog()->close();
  ShowRunStop(result);
}

void FBdraft::ShowRunStop(const DraftRunResult& result) {
  pickLabel_->setText(QString("Round:%1").arg(result.Round));
  if (result.Team != 0) SetTeamLabel(result.Team);
  // The order of these two tests matters. After five computer picks that stop at a human turn, the
  // button goes off and then on again. With no picks made and another kind of stop, it keeps its
  // state.
  if (result.PicksMade > 0) draftCommand_->setEnabled(false);
  if (result.Stop == DraftStop::HumanTurn) draftCommand_->setEnabled(true);
  SortAgents();
  ClearPlayer();
}

// Exit, Escape and the title bar's close button all end here. Clearing AgentsLoaded makes the next
// opening read the pool afresh, and the base call comes last because it hides the window and ends
// exec().
void FBdraft::reject() {
  League& league = session_.league;
  league.AgentsLoaded = false;
  league.CurrentDraft.DraftMode = static_cast<uint8_t>(RoundByRound() ? kRoundByRoundDraft : kManualDraft);
  SaveDraftLog(session_.setup, league);
  ClearPlayer();
  selection_.SelectedPlayer = 0;
  QDialog::reject();
}

void OpenDraftWindow(Session& session, QWidget* parent, int draftingTeam, AgentViewer viewer) {
  LoadDraftLog(session.setup, session.league);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    FBdraft window(session, draftingTeam, parent);
    if (viewer) window.SetAgentViewer(std::move(viewer));
    // exec() returns only when the window closes, so the wait cursor must be taken off before it.
    QApplication::restoreOverrideCursor();
    window.exec();
  }
  ForgetAgents(session.league);
}

}  // namespace huddle
