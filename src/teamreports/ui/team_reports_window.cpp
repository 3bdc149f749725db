/*
 * Drives a dialog that shows one team's reports line by line in a one-column grid. Choosing a list
 * row loads that team into slot 1 of the session, refills its games, header and logo, and redraws
 * the current tab; a tab or a statistics option redraws without loading the team again. Each
 * report is written out by Publish on its way to the grid or the viewer. The session is shared
 * state: the openers at the end set its slot before the window is shown, and its ScreenMode then
 * decides whether another team may be picked.
 */
#include "teamreports/ui/team_reports_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "common/ui/follow_choice.h"
#include "common/ui/qt_text.h"
#include "league/team_load.h"
#include "model/lineups.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/player_database.h"
#include "teamreports/team_games.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

constexpr const char* kChooseTeam = "Choose Team To View";
constexpr const char* kSelectTeamFirst = "You must first select a team!";
constexpr const char* kTeamReportMode = "TEAMREPORT";
constexpr int kGridLineLimit = 10000;
// The report tabs from "Blocking" on make the second row.
constexpr int kFirstTabOfSecondRow = 7;

// The monospace hint makes Qt fall back to another fixed-pitch font where Courier New is not
// installed, so text padded with blanks still lines up.
QFont ListFont() {
  QFont font("Courier New");
  font.setPointSizeF(8.25);
  font.setStyleHint(QFont::Monospace);
  return font;
}

QListWidget* PaleYellowList(const char* name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setFont(ListFont());
  list->setStyleSheet("QListWidget { background: #FFFFE0; }");
  return list;
}

// A frame of two options side by side; `first` and `second` receive them.
struct Option {
  const char* name;
  const char* caption;
};
// Both buttons get the frame as parent, and Qt makes radio buttons of one parent exclusive; the
// two frames of this window therefore never uncheck each other's options.
QGroupBox* OptionFrame(const char* title, Option a, Option b, QRadioButton*& first, QRadioButton*& second) {
  auto* frame = new QGroupBox(title);
  auto* layout = new QHBoxLayout(frame);
  // The pairs hold the addresses of the caller's pointers, so assigning through `button` fills the
  // caller's members although the pairs themselves are copies.
  for (auto [option, button] : {std::pair{a, &first}, std::pair{b, &second}}) {
    *button = new QRadioButton(option.caption);
    (*button)->setObjectName(option.name);
    layout->addWidget(*button);
  }
  return frame;
}

}  // namespace

// Builds the widgets, restores the session's choices and only then connects the signals. `team` is
// merely stored here: its games and header are filled in by Activate when the dialog is shown.
TEAMREPORTS::TEAMREPORTS(Session& session, int team, QWidget* parent)
    : QDialog(parent), session_(session), currentTeam_(team) {
  setObjectName("TEAMREPORTS");
  setWindowTitle("Team Reports");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  // Every report's tab is in sight at once, in two rows above the team list and the report: one
  // row of thirteen tabs would be wider than many screens.
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new QWidget;
  tabs->setObjectName("STATtab");
  auto* rows = new QVBoxLayout(tabs);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (size_t r = 0; r < tabRows_.size(); ++r) {
    auto* row = new QTabBar;
    row->setObjectName(QString("STATtabRow%1").arg(r + 1));
    row->setUsesScrollButtons(false);
    row->setExpanding(false);
    row->setElideMode(Qt::ElideNone);
    row->setDrawBase(false);
    // A tab bar always has a current tab: each row starts with a hidden one that stands for none,
    // current while the chosen report's tab lies in the other row.
    row->addTab(QString());
    tabRows_[r] = row;
    rows->addWidget(row, 0, Qt::AlignLeft);
  }
  for (int tab = 0; tab < static_cast<int>(kTeamReportTabList.size()); ++tab)
    tabRows_[static_cast<size_t>(TabInRow(tab).first)]->addTab(kTeamReportTabList[static_cast<size_t>(tab)].caption);
  for (QTabBar* row : tabRows_) row->setTabVisible(0, false);
  MarkTab(0);
  outer->addWidget(tabs);
  auto* layout = new QHBoxLayout;
  outer->addLayout(layout, 1);

  auto* left = new QVBoxLayout;
  teamList_ = PaleYellowList("TEAMLIST");
  teamList_->setFlow(QListView::TopToBottom);
  teamList_->setWrapping(true);
  teamList_->setResizeMode(QListView::Adjust);
  // Room for four wrapped columns of twelve wide letters each.
  teamList_->setMinimumWidth(4 * teamList_->fontMetrics().horizontalAdvance("MMMMMMMMMMMM"));
  left->addWidget(teamList_, 1);
  header_ = new QLabel(kChooseTeam);
  header_->setObjectName("Label1");
  QFont headerFont("Arial", 12);
  headerFont.setBold(true);
  header_->setFont(headerFont);
  header_->setAlignment(Qt::AlignCenter);
  header_->setFrameStyle(QFrame::Box | QFrame::Plain);
  header_->setAutoFillBackground(true);
  left->addWidget(header_);
  logo_ = new QLabel;
  logo_->setObjectName("Image1");
  logo_->setAlignment(Qt::AlignCenter);
  logo_->setMinimumHeight(90);
  left->addWidget(logo_);
  gameList_ = PaleYellowList("BOXSCORELIST");
  gameList_->setToolTip("Double click to view box score.");
  left->addWidget(gameList_, 1);

  // The combined report's frame.
  auto* custom = new QGroupBox("Custom Team Report");
  auto* customLayout = new QGridLayout(custom);
  auto* statsFrame =
      OptionFrame("Player Stats", {"Option1", "Real"}, {"Option2", "Computer"}, real_, computer_);
  viewFrame_ = OptionFrame("View", {"ViewOneOption", "One Team"}, {"ViewAllOptions", "All Teams"}, oneTeam_,
                           allTeams_);
  customLayout->addWidget(statsFrame, 0, 0);
  customLayout->addWidget(viewFrame_, 0, 1);
  for (size_t k = 0; k < sections_.size(); ++k) {
    sections_[k] = new QCheckBox(kTeamReportSectionList[k].caption);
    sections_[k]->setObjectName(kTeamReportSectionList[k].box);
    // Row 0 holds the two option frames, so box k goes to row 1 + k / 2, column k % 2: box 5 lands
    // in row 3, column 1.
    customLayout->addWidget(sections_[k], 1 + static_cast<int>(k) / 2, static_cast<int>(k) % 2);
  }
  sections_[2]->setToolTip("Include roster in yearbook.");
  auto* build = new QPushButton("Build Report");
  build->setObjectName("Command4");
  customLayout->addWidget(build, 7, 0, 1, 2);
  left->addWidget(custom);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  grid_ = new QTableWidget(0, 1);
  grid_->setObjectName("TextGrid");
  grid_->setFont(QFont("Courier New"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setShowGrid(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  // Its one column is as wide as the longest line: scrolled by the column, a column wider than the
  // view has nowhere to scroll to and the bar stays hidden with the line cut.
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 2);
  right->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* view = new QPushButton("View/Print");
  view->setObjectName("ViewPrintCommand");
  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("Command1");
  buttons->addStretch();
  buttons->addWidget(view);
  buttons->addWidget(exit);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  // The choices are the session's: set as the last window left them, and every change is kept.
  const TeamReportChoices& kept = session_.teamReports;
  (kept.StatSet == 2 ? computer_ : real_)->setChecked(true);
  (kept.AllTeams ? allTeams_ : oneTeam_)->setChecked(true);
  // The saved states must be set before KeepChoices is connected. It copies every box at once, so
  // the first toggle would otherwise write the boxes not yet restored over the session's choices,
  // which `kept` refers to.
  for (size_t k = 0; k < sections_.size(); ++k) sections_[k]->setChecked(kept.Sections[k]);
  // One button of each pair is enough: the two are exclusive, so whenever the choice changes this
  // one toggles as well.
  for (QRadioButton* choice : {computer_, allTeams_})
    connect(choice, &QAbstractButton::toggled, this, &TEAMREPORTS::KeepChoices);
  for (QCheckBox* box : sections_) connect(box, &QCheckBox::toggled, this, &TEAMREPORTS::KeepChoices);
  FollowChosenRow(teamList_, [this](int row) { PickTeam(row); });
  connect(gameList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowBoxScore(gameList_->row(item)); });
  // `clicked` is not emitted by setChecked, so restoring the choices draws no report; only a click
  // or a key press does.
  connect(real_, &QRadioButton::clicked, this, &TEAMREPORTS::DisplayTeam2007);
  connect(computer_, &QRadioButton::clicked, this, &TEAMREPORTS::DisplayTeam2007);
  for (size_t r = 0; r < tabRows_.size(); ++r) {
    // The first tab of row r is report tab `first`; the row's own index 0 is its hidden tab.
    const int first = r == 0 ? 0 : kFirstTabOfSecondRow;
    // A click outside the tabs gives index -1 and the hidden tab is index 0, so both are ignored.
    // Index 3 of the second row is report tab 7 + 3 - 1 = 9. A click on the tab already current
    // also comes through here and redraws its report.
    connect(tabRows_[r], &QTabBar::tabBarClicked, this, [this, first](int index) {
      if (index >= 1) ChooseTab(first + index - 1);
    });
    // The keys and the wheel move along a row without a click: what they choose is shown too.
    connect(tabRows_[r], &QTabBar::currentChanged, this, [this, first](int index) {
      // Comparing with currentTab_ keeps a click from showing the report twice, as ChooseTab has
      // recorded the tab by then.
      if (index >= 1 && first + index - 1 != currentTab_) ChooseTab(first + index - 1);
    });
  }
  connect(view, &QPushButton::clicked, this, &TEAMREPORTS::ViewPrint);
  connect(build, &QPushButton::clicked, this, &TEAMREPORTS::BuildCombinedReport);
  // Exit (and Escape) leave with no team chosen.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // ScreenMode has to be cleared here because the roster window's opener does not set it: a
  // leftover "TEAMREPORT" would unlock the team list there.
  connect(this, &QDialog::rejected, this, [this] {
    currentTeam_ = 0;
    session_.game.ScreenMode = "";
  });
  resize(1000, 700);
}

// The added 1 skips the hidden tab at index 0 of each bar: tab 6 gives {0, 7} and tab 7 gives {1,
// 1}.
std::pair<int, int> TEAMREPORTS::TabInRow(int tab) {
  if (tab < kFirstTabOfSecondRow) return {0, tab + 1};
  return {1, tab - kFirstTabOfSecondRow + 1};
}

// currentTab_ is set before the bars move and their signals are blocked, so neither bar's change
// leads back into ChooseTab.
void TEAMREPORTS::MarkTab(int tab) {
  currentTab_ = tab;
  const auto [chosenRow, index] = TabInRow(tab);
  for (size_t r = 0; r < tabRows_.size(); ++r) {
    const QSignalBlocker quiet(tabRows_[r]);
    tabRows_[r]->setCurrentIndex(static_cast<int>(r) == chosenRow ? index : 0);
  }
}

// The tab is marked first because DisplayTeam2007 reads currentTab_ to pick the report. Focus then
// goes to the grid, so the next arrow keys act on the report and not on the tab row.
void TEAMREPORTS::ChooseTab(int tab) {
  MarkTab(tab);
  grid_->setRowCount(0);
  DisplayTeam2007();
  grid_->setFocus();
}

// Any TeamSlot other than 2 counts as slot 1, so the result can index the slot arrays without a
// further check.
int TEAMREPORTS::Slot() const {
  return session_.game.TeamSlot == 2 ? 2 : 1;
}

int TEAMREPORTS::StatSet() const {
  return real_->isChecked() ? 1 : 2;
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored; they must not fill the lists again.
void TEAMREPORTS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

// Prepares the window at each showing: locks or unlocks the choice of team, rebuilds the team
// list, and fills header and games when a team is already set. It loads no team itself, so a
// caller passing a team needs that team's data in the slot beforehand.
void TEAMREPORTS::Activate() {
  gameList_->clear();
  const bool fromMainWindow = session_.game.ScreenMode == kTeamReportMode;
  teamList_->setEnabled(fromMainWindow);
  viewFrame_->setEnabled(fromMainWindow);
  if (!fromMainWindow) {
    LoadGameScores();
    // If "All Teams" was restored, this toggles allTeams_ and KeepChoices stores the single-team
    // scope in the session too.
    oneTeam_->setChecked(true);
  }
  teamList_->clear();
  teamListTeams_ = DatabaseTeamOrder(session_.league.CityNames);
  // List row n stands for teamListTeams_[n]; both are filled in the same order, and PickTeam
  // relies on it.
  for (const int team : teamListTeams_)
    teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(team)])));
  if (currentTeam_ != 0) {
    LoadGameScores();
    LOADTEAMDATA();
  }
}

// Makes the team of a list row the current one. The range check also covers row -1, which Qt uses
// for no row.
void TEAMREPORTS::PickTeam(int row) {
  if (row < 0 || static_cast<size_t>(row) >= teamListTeams_.size()) return;
  session_.game.GameInProgress = "N";
  // Blanks the analysis records of every slot, so none computed for an earlier team remains when
  // the new one is loaded.
  for (auto& records : session_.slots.SlotAnalysisRecords)
    std::fill(records.begin(), records.end(), PlayerAnalysisRecord{});
  currentTeam_ = teamListTeams_[static_cast<size_t>(row)];
  session_.game.GameTeams[static_cast<size_t>(Slot())] = currentTeam_;
  session_.game.TeamSlot = 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // LoadTeam must come first: the lineups, the header and the reports are all taken from slot 1.
  // The games follow before the report is drawn, since DisplayTeam2007 passes gameEntries_ on.
  LoadTeam(session_, TeamTransfer{currentTeam_, 1, false});
  BuildFormationLineups(session_.slots, 1);
  QApplication::restoreOverrideCursor();
  LoadGameScores();
  LOADTEAMDATA();
  DisplayTeam2007();
}

// Refills teamGames_, gameEntries_ and the visible list together, so one row number serves all
// three. The `huddle::` prefix is needed: inside the class the plain name means this method.
void TEAMREPORTS::LoadGameScores() {
  teamGames_ = huddle::LoadGameScores(session_.setup.LeagueFolder, currentTeam_);
  gameEntries_.clear();
  gameList_->clear();
  for (const auto& game : teamGames_) {
    gameEntries_.push_back(GameListEntry(game, session_.league.CityNames));
    gameList_->addItem(RecordText(gameEntries_.back()));
  }
}

// Shows the header and logo of whatever team the slot holds; it reads nothing of the team from
// disk, so the slot must be loaded before the call.
void TEAMREPORTS::LOADTEAMDATA() {
  const auto s = static_cast<size_t>(Slot());
  header_->setText(RecordText(TeamHeaderText(session_.slots.SlotTeams[s])));
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[s];
  QPalette palette = header_->palette();
  palette.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
  palette.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  header_->setPalette(palette);
  // An unloadable logo (a WMF, say) leaves the previous picture.
  const std::string logoName(RTrim(misc.LogoPicture));
  if (logoName.empty()) return;
  if (const auto file = FileInFolder(session_.setup.ProgramFolder / "TeamLogos", logoName)) {
    QImageReader reader(QString::fromStdString(file->string()));
    const QImage image = reader.read();
    // Scales to fit a box of 160 by 90 without distortion: a 320 by 90 picture becomes 160 by 45.
    if (!image.isNull()) logo_->setPixmap(QPixmap::fromImage(image).scaled(160, 90, Qt::KeepAspectRatio));
  }
}

// Builds the current tab's report, writes it out and fills the grid. The grid is filled even when
// writing failed, since the result of Publish is not needed here.
void TEAMREPORTS::DisplayTeam2007() {
  const Report report =
      TeamReportTabReport(session_, currentTab_, Slot(), currentTeam_, StatSet(), gameEntries_);
  Publish(report);
  // At most 10000 lines: a later line takes the place of the last one.
  const auto count = std::min(report.lines.size(), static_cast<size_t>(kGridLineLimit));
  grid_->setRowCount(static_cast<int>(count));
  for (size_t i = 0; i < report.lines.size(); ++i) {
    const int row = static_cast<int>(std::min(i, count - 1));
    grid_->setItem(row, 0, new QTableWidgetItem(RecordText(report.lines[i])));
  }
  // The column is as wide as the longest line, so a wide report scrolls instead of being cut off.
  int widest = 0;
  for (int row = 0; row < grid_->rowCount(); ++row)
    if (const QTableWidgetItem* item = grid_->item(row, 0))
      widest = std::max(widest, grid_->fontMetrics().horizontalAdvance(item->text()));
  // Never narrower than the view; 12 pixels are added to the longest line.
  grid_->setColumnWidth(0, std::max(grid_->viewport()->width(), widest + 12));
}

// Turns an exception from writing into a message and a false result, so callers can stop without
// handling exceptions.
bool TEAMREPORTS::Publish(const Report& report) {
  try {
    PublishReport(session_.setup, session_.reports, report);
    return true;
  } catch (const std::exception& e) {
    session_.messages->Show(e.what());
    return false;
  }
}

// The viewer opens only after a successful write; after a failure the user has already seen the
// message.
void TEAMREPORTS::ShowReport(const Report& report) {
  if (Publish(report)) StatReportXXX(session_, this);
}

bool TEAMREPORTS::TeamChosen() {
  if (currentTeam_ != 0) return true;
  session_.messages->Show(kSelectTeamFirst, kSelectTeamFirst);
  return false;
}

// Builds the report anew instead of reading the grid back, so the grid's line limit does not
// shorten it.
void TEAMREPORTS::ViewPrint() {
  if (!TeamChosen()) return;
  const Report report =
      TeamReportTabReport(session_, currentTab_, Slot(), currentTeam_, StatSet(), gameEntries_);
  ShowReport(report);
}

void TEAMREPORTS::KeepChoices() {
  TeamReportChoices& choices = session_.teamReports;
  choices.StatSet = StatSet();
  choices.AllTeams = allTeams_->isChecked();
  for (size_t k = 0; k < sections_.size(); ++k) choices.Sections[k] = sections_[k]->isChecked();
}

// Joins the checked sections of the shown team, or of every listed team, into one report. For all
// teams slot 1 is reused for each in turn, which is why the team shown before has to be loaded
// again at the end.
void TEAMREPORTS::BuildCombinedReport() {
  if (!TeamChosen()) return;
  const TeamReportChoices choices = session_.teamReports;
  Report report;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!choices.AllTeams) {
    report.lines = BuildReport(session_, choices, Slot(), currentTeam_, gameEntries_, report.kind);
  } else {
    const int kept = currentTeam_;
    // The null cancel text leaves out the cancel button; the loop has no early exit.
    QProgressDialog progress("Building the report of every team...", QString(), 0,
                             static_cast<int>(teamListTeams_.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    for (size_t row = 0; row < teamListTeams_.size(); ++row) {
      progress.setValue(static_cast<int>(row));
      // LoadGameScores takes its team from currentTeam_, so the member itself has to move along
      // with the loop.
      currentTeam_ = teamListTeams_[row];
      LoadGameScores();
      if (RTrim(session_.league.CityNames[static_cast<size_t>(currentTeam_)]).empty()) continue;
      session_.game.TeamSlot = 1;
      LoadTeam(session_, TeamTransfer{currentTeam_, 1, false});
      const auto lines = BuildReport(session_, choices, 1, currentTeam_, gameEntries_, report.kind);
      report.lines.insert(report.lines.end(), lines.begin(), lines.end());
    }
    progress.setValue(static_cast<int>(teamListTeams_.size()));
    // The team shown before is shown again.
    currentTeam_ = kept;
    // Slot 1 still holds the last team of the loop. Team, lineups and games are all restored, or
    // the tabs would mix two teams.
    session_.game.TeamSlot = 1;
    LoadTeam(session_, TeamTransfer{currentTeam_, 1, false});
    BuildFormationLineups(session_.slots, 1);
    LoadGameScores();
  }
  // The wait cursor ends before ShowReport, which may open a message or the viewer.
  QApplication::restoreOverrideCursor();
  ShowReport(report);
}

// A filled Message means there is no box score to show, and its text is displayed instead.
void TEAMREPORTS::ShowBoxScore(int row) {
  if (row < 0 || static_cast<size_t>(row) >= teamGames_.size()) return;
  const GameBoxText box =
      TeamReportBoxScore(session_.setup.LeagueFolder, teamGames_[static_cast<size_t>(row)]);
  if (!box.Message.empty()) {
    session_.messages->Show(box.Message, box.Title);
    return;
  }
  ShowReport(Report{kBoxScoreReportKind, box.Lines});
}

// Slot and mode are set before exec shows the window, because Activate reads the mode at that
// moment. Team 0 leaves header and games unfilled until a row is picked.
void OpenTeamReports(Session& session, QWidget* owner) {
  session.game.TeamSlot = 1;
  session.game.ScreenMode = kTeamReportMode;
  TEAMREPORTS window(session, 0, owner);
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  window.exec();
}

// The stored function keeps a reference to the session, which must outlive the map entry. The
// roster window is looked up at each call, so an empty `roster` or a null window simply does
// nothing.
void AddTeamReportsOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                          std::function<RosterWindow*()> roster) {
  openers["TEAMREPORTSMENU"] = [&session, roster = std::move(roster)] {
    RosterWindow* owner = roster ? roster() : nullptr;
    if (owner == nullptr) return;
    // The window reads its slot from here, so this must precede the showing; the team passed along
    // is the one the session holds for the same slot.
    session.game.TeamSlot = owner->slot();
    const int team = session.game.GameTeams[static_cast<size_t>(owner->slot())];
    TEAMREPORTS window(session, team, owner);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
  };
}

}  // namespace huddle
