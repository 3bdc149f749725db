/*
 * Shows one team's roster as a dialog, with a player grid on the left, lineup and depth chart
 * pages on the right, and menus that act on the team or open other windows. The widgets are built
 * once, and each time the window comes to the front Activate refills them from the records of
 * slot_ in the session. The player chosen in the grid is held in selectedPlayer_, which the player
 * menus, lineup substitutions and depth entries read, and redrawing the grid clears it. Other
 * windows are reached through a table of opener functions keyed by menu item name. Leaving runs
 * LeaveRoster before the window is hidden.
 */
#include "teams/ui/roster_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/fixed_pitch_font.h"
#include "model/lineups.h"
#include "season/ui/report_output_switch.h"
#include "teams/lineup_changes.h"
#include "teams/lineup_texts.h"
#include "teams/roster_depth.h"
#include "teams/roster_grid.h"
#include "teams/roster_rules.h"
#include "teams/roster_tools.h"
#include "teams/transactions.h"
#include "teams/ui/one_team.h"
#include "teams/ui/password_change.h"
#include "teams/ui/usage_form.h"

namespace huddle {

namespace {

QString Text(std::string_view bytes) { return RecordText(bytes); }

QString ColourName(int32_t stored) { return StoredColour(stored).name(); }

// The tabs are added before the caller connects anything. QTabBar emits currentChanged when its
// first tab goes in, and that signal must not reach slots whose widgets are not built yet.
QTabBar* Tabs(const char* name, std::initializer_list<const char*> captions) {
  auto* tabs = new QTabBar;
  tabs->setObjectName(name);
  for (const char* caption : captions) tabs->addTab(caption);
  tabs->setExpanding(false);
  return tabs;
}

// Menu items of the roster window that only open a window of another subsystem or later work.
constexpr const char* kOpenerItems[] = {
    "VIEWPLAYERMENU",   "INFORMATIONMENU",   "LOGOSMENU",    "EDITGENERAL",          "EDITRATINGS",
    "EDITOFFENSE",      "EDITPASING",        "EDITDEFENSE",  "EDITRETURNS",          "EDITKICKING",
    "DEFAULTRATINGS",   "ComputerCoach2007", "DEPTHCHARTS",  "PLAYERUSAGE",          "TEAMREPORTSMENU",
    "TENDENCIES",       "TEAMNOTEBOOK",      "PLAYERPHOTOS", "PrintPlayerCardsMenu", "CREATEPLAYER",
    "MODIFYPLAYERMENU", "DRAFTPLAYER",
};

// The transactions, team tools, reports and password the window runs itself.
constexpr const char* kOwnItems[] = {
    "RELEASEPLAYER", "ERASEPLAYER",   "TRADEPLAYER",  "RELEASEALLPLAYERS", "RESETALLSTATS",
    "WEEKOFF",       "RESETSALARIES", "INJURYREPORT", "SALARYREPORT",      "COACHPASSWORD",
};

// Indexed by the lineup tab, so the order must match the "Off", "Def", "Spe" captions and the
// order in which BuildLineupPanel adds pages to unitPages_.
constexpr const char* kUnits[] = {kOffenseUnit, kDefenseUnit, kSpecialUnit};

// Two buttons side by side under a panel.
std::pair<QPushButton*, QPushButton*> ButtonRow(QVBoxLayout* layout, std::pair<const char*, const char*> left,
                                                std::pair<const char*, const char*> right) {
  // Each pair holds the object name first and the caption second. The buttons are returned left
  // then right so the caller can connect them.
  auto* row = new QHBoxLayout;
  auto* first = new QPushButton(left.second);
  first->setObjectName(left.first);
  auto* second = new QPushButton(right.second);
  second->setObjectName(right.first);
  row->addWidget(first);
  row->addWidget(second);
  layout->addLayout(row);
  return {first, second};
}

}  // namespace

// The order of building matters: BuildMenus finds the menu bar among this window's children, and
// ShowGrid also touches the depth widgets and masterTab_. The grid and roster tab signals are
// therefore connected last, once all of these exist. No team data is loaded here; the first
// showing does that through Activate.
RosterWindow::RosterWindow(Session& session, int slot, RosterOpeners openers, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot), openers_(std::move(openers)) {
  setObjectName("ROSTERFORM");
  resize(1200, 720);
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);

  auto* top = new QHBoxLayout;
  teamButton_ = new QPushButton;
  teamButton_->setObjectName("TeamButton");
  teamButton_->setToolTip("Click here to modify team");
  teamButton_->setFlat(true);
  teamButton_->setAutoFillBackground(true);
  teamButton_->setMinimumHeight(48);
  QFont big = teamButton_->font();
  big.setPointSize(18);
  big.setBold(true);
  teamButton_->setFont(big);
  connect(teamButton_, &QPushButton::clicked, this, [this] { Open("INFORMATIONMENU"); });
  logo_ = new QLabel;
  logo_->setObjectName("LOGOImage");
  logo_->setFixedSize(64, 64);
  logo_->setScaledContents(true);
  top->addWidget(teamButton_, 1);
  top->addWidget(logo_);
  layout->addLayout(top);

  // Filling this tab bar makes its first tab current and emits currentChanged. Nothing is
  // connected yet, so ShowGrid does not run on a half-built window.
  rosterTab_ = new QTabBar;
  rosterTab_->setObjectName("ROSTERTAB");
  for (const char* caption : kRosterViewCaptions) rosterTab_->addTab(caption);
  layout->addWidget(rosterTab_);

  grid_ = new QTableView;
  grid_->setObjectName("Grid");
  model_ = new QStandardItemModel(this);
  grid_->setModel(model_);
  grid_->setFont(FixedPitchFont());
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setStyleSheet("QTableView { selection-background-color: black; selection-color: white; }");
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 1);
  layout->addLayout(middle, 1);

  auto* labels = new QHBoxLayout;
  countLabel_ = new QLabel;
  countLabel_->setObjectName("PLAYERCOUNTLABEL");
  countLabel_->setMinimumWidth(120);
  salaryLabel_ = new QLabel;
  salaryLabel_->setObjectName("SALARYLABEL");
  salaryLabel_->setMinimumWidth(160);
  labels->addWidget(countLabel_);
  labels->addWidget(salaryLabel_);
  labels->addStretch(1);
  layout->addLayout(labels);

  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("PLAYGAME");
  connect(ok, &QPushButton::clicked, this, &RosterWindow::Leave);
  labels->addWidget(ok);

  // Lineups and depth charts beside the grid.
  auto* panel = new QWidget;
  panel->setFixedWidth(330);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  masterTab_ = Tabs("MasterTab", {"Lineups", "Depth"});
  masterPages_ = new QStackedWidget;
  masterPages_->addWidget(BuildLineupPanel());
  masterPages_->addWidget(BuildDepthPanel());
  // ShowGrid is called for the side panel's tab too, because it starts with DisplayDepthChart,
  // which shows or hides the depth grid by this tab. It also clears the chosen player, so a player
  // to be entered in the depth chart is chosen after turning to the "Depth" tab.
  connect(masterTab_, &QTabBar::currentChanged, this, [this](int tab) {
    masterPages_->setCurrentIndex(tab);
    ShowGrid();
  });
  panelLayout->addWidget(masterTab_);
  panelLayout->addWidget(masterPages_, 1);
  middle->addWidget(panel);

  BuildMenus();
  // The window's own usage window, unless the program registers another.
  openers_.try_emplace("PLAYERUSAGE", [this] { OpenUsageForm(); });
  // A change of view redraws the whole grid, and with that the chosen player is dropped.
  connect(rosterTab_, &QTabBar::currentChanged, this, [this] { ShowGrid(); });
  // The player chosen is the row highlighted, whether a click or the keyboard highlighted it.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Hidden column 0 of a row holds the player's roster index, so the row alone is taken from the
    // selection, whichever column comes first in it. Index 0 stands for nobody chosen, which is
    // also what toInt gives for an empty cell.
    const QModelIndexList chosen = grid_->selectionModel()->selectedIndexes();
    selectedPlayer_ = chosen.isEmpty() ? 0 : model_->index(chosen.first().row(), 0).data().toInt();
  });
  // Clicking a row that is already highlighted does not change the selection, so selectionChanged
  // stays silent. This connection sets the player in that case as well.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    selectedPlayer_ = model_->index(index.row(), 0).data().toInt();
  });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Goes to Open directly, not through ViewPlayer, so a double click on a row without a player
    // index does nothing instead of raising the "must select" message.
    selectedPlayer_ = model_->index(index.row(), 0).data().toInt();
    if (selectedPlayer_ != 0) Open("VIEWPLAYERMENU");
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (auto* menu = findChild<QMenu*>("PLAYER")) menu->popup(grid_->viewport()->mapToGlobal(at));
  });
}

// Registers the action in items_ under its name. The connections in BuildMenus and the enabling in
// Activate look actions up there, so a name must be registered before it is used.
QAction* RosterWindow::Item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  items_[name] = action;
  return action;
}

// Every name in kOpenerItems and kOwnItems needs an Item call here. The loops at the end and
// Activate use items_[name] without a check, and a name not registered would yield a null action.
void RosterWindow::BuildMenus() {
  auto* bar = findChild<QMenuBar*>();
  auto menu = [bar](const char* name, const char* caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    return m;
  };
  QMenu* player = menu("PLAYER", "&Player");
  Item(player, "VIEWPLAYERMENU", "&View Player");
  Item(player, "CREATEPLAYER", "&Create Player");
  Item(player, "MODIFYPLAYERMENU", "&Modify Player");
  Item(player, "RELEASEPLAYER", "&Release Player");
  Item(player, "ERASEPLAYER", "&Erase Player");
  Item(player, "TRADEPLAYER", "&Trade Player");
  Item(player, "DRAFTPLAYER", "&Draft Player");
  QMenu* lineups = menu("LINEUPS", "&Lineups");
  Item(lineups, "AUTOFILLLINEUPS", "&Autofill Lineups");
  Item(lineups, "ERASELINEUPS", "&Erase Lineups");
  QMenu* alter = menu("ALTERTEAM", "&Modify Team");
  Item(alter, "INFORMATIONMENU", "Information");
  Item(alter, "LOGOSMENU", "Logos");
  QMenu* edit = menu("EDITROSTER", "&Edit Roster");
  Item(edit, "EDITGENERAL", "&General Information");
  Item(edit, "EDITRATINGS", "&Ratings");
  Item(edit, "EDITOFFENSE", "&Offense Statistics");
  Item(edit, "EDITPASING", "&Passing Statistics");
  Item(edit, "EDITDEFENSE", "&Defensive Statistics");
  Item(edit, "EDITRETURNS", "Re&turns");
  Item(edit, "EDITKICKING", "&Kicking/Punting");
  Item(edit, "DEFAULTRATINGS", "Generate D&efault Ratings");
  QMenu* coach = menu("COACHMENU", "&Computer Coach");
  Item(coach, "ComputerCoach2007", "Gameplan");
  Item(coach, "DEPTHCHARTS", "Depth Charts");
  Item(coach, "PLAYERUSAGE", "&Player Usage");
  Item(coach, "COACHPASSWORD", "&Password");
  QMenu* reports = menu("REPORTSMENU", "&Reports");
  Item(reports, "TEAMREPORTSMENU", "&Statistics");
  Item(reports, "INJURYREPORT", "&Injuries");
  Item(reports, "SALARYREPORT", "Sa&laries");
  Item(reports, "TENDENCIES", "S&cout");
  Item(reports, "TEAMNOTEBOOK", "&Notebook");
  QMenu* roster = menu("ROSTER", "R&oster");
  Item(roster, "RELEASEALLPLAYERS", "&Release All Players");
  Item(roster, "RESETALLSTATS", "R&eset Stats");
  Item(roster, "WEEKOFF", "&Week Off");
  Item(roster, "RESETSALARIES", "Reset &Salaries");
  Item(roster, "PLAYERPHOTOS", "&Player Photos");
  Item(roster, "PrintPlayerCardsMenu", "Print Player Cards");
  // The two lineup items and Exit are connected directly and stand in neither name table, so
  // Activate leaves their enabled state alone.
  connect(items_["AUTOFILLLINEUPS"], &QAction::triggered, this, [this] { ChangeWholeLineups(false); });
  connect(items_["ERASELINEUPS"], &QAction::triggered, this, [this] { ChangeWholeLineups(true); });
  QAction* exit = bar->addAction("E&xit");
  exit->setObjectName("EXITTEAMROSTER");
  items_["EXITTEAMROSTER"] = exit;
  connect(exit, &QAction::triggered, this, &RosterWindow::Leave);

  for (const char* name : kOpenerItems) {
    // Copied into a std::string so that the comparisons in the lambda compare text; two const
    // char* would be compared as pointers.
    const std::string item = name;
    // View, usage and draft go through methods that check something before opening. TeamIsFull is
    // asked for CREATEPLAYER alone, because the || stops early for the other names, and a full
    // team opens no window.
    connect(items_[item], &QAction::triggered, this, [this, item] {
      if (item == "VIEWPLAYERMENU")
        ViewPlayer();
      else if (item == "PLAYERUSAGE")
        PlayerUsage();
      else if (item == "DRAFTPLAYER")
        DraftPlayer();
      else if (item != "CREATEPLAYER" || !TeamIsFull(session_, slot_))
        Open(item);
    });
  }
  for (const char* name : kOwnItems) {
    const std::string item = name;
    connect(items_[item], &QAction::triggered, this, [this, item] { RunItem(item); });
  }
}

// Runs one of the kOwnItems. The functions ending in "Asked" return whether anything is to be
// redrawn, and the grid is left alone on false, which keeps the highlighted player chosen.
// Whichever branch ran, ShowPayroll at the end brings the player count and salary labels up to
// date.
void RosterWindow::RunItem(const std::string& item) {
  Session& s = session_;
  const int team = s.game.GameTeams[static_cast<size_t>(slot_)];
  if (item == "RELEASEPLAYER") {
    if (ReleasePlayerAsked(s, slot_, selectedPlayer_)) ShowGrid();
  } else if (item == "ERASEPLAYER") {
    if (ErasePlayerAsked(s, slot_, selectedPlayer_)) ShowGrid();
  } else if (item == "TRADEPLAYER") {
    TradeChosenPlayer();
  } else if (item == "RELEASEALLPLAYERS" || item == "RESETALLSTATS") {
    const bool changed =
        item == "RELEASEALLPLAYERS" ? ReleaseAllAsked(s, slot_) : ResetTeamStatsAsked(s, slot_);
    // Both changes touch the whole team, so the lineup list is redrawn along with the grid.
    if (changed) {
      ShowGrid();
      DisplayLineup();
    }
  } else if (item == "WEEKOFF") {
    if (WeekOffAsked(s, slot_)) ShowGrid();
  } else if (item == "RESETSALARIES") {
    ResetSalariesAsked(s, slot_);
  } else if (item == "INJURYREPORT" || item == "SALARYREPORT") {
    const Report report =
        item == "INJURYREPORT" ? InjuryReport(s.slots, slot_, team) : SalaryReport(s.slots, slot_, team);
    // The report goes into s.reports first, since StatReportXXX is handed the session and this
    // window but not the report itself.
    PublishReport(s.setup, s.reports, report);
    StatReportXXX(s, this);
  } else if (item == "COACHPASSWORD") {
    // Created on first use and reused at later openings. The slot is fixed at creation, which fits
    // because the form belongs to this window.
    if (password_ == nullptr) password_ = new PASSWORDCHANGE(s, slot_, this);
    password_->exec();
  }
  ShowPayroll();
}

void RosterWindow::TradeChosenPlayer() {
  if (selectedPlayer_ == 0) {
    session_.messages->Show("You must select a player to trade", "Trade a player");
    return;
  }
  // The trade window gets no arguments about the trade: the player and the mode travel through
  // session_.game, so both must be set before exec. Afterwards the grid and lineup are redrawn
  // whether or not a trade was made, and the chosen player is cleared with them.
  session_.game.PlayerIndex = selectedPlayer_;
  session_.game.ScreenMode = kTradePlayerMode;
  if (trade_ == nullptr) trade_ = new ONETEAM(session_, this);
  trade_->exec();
  ShowGrid();
  DisplayLineup();
}

void RosterWindow::DraftPlayer() {
  // The opener is looked up before PrepareRosterDraft runs, so that nothing is prepared for a
  // draft whose window cannot be opened.
  const auto opener = openers_.find("DRAFTPLAYER");
  if (opener == openers_.end() || !opener->second) return;
  // Read before the preparation and the draft window, so FinishRosterDraft gets the team location
  // that stood at the start, even if GameTeams changes in between.
  const int team = session_.game.GameTeams[static_cast<size_t>(slot_)];
  {
    // The block ends the busy cursor before the draft window opens. A false result from
    // PrepareRosterDraft abandons the draft, and FinishRosterDraft is then not run either.
    const BusyCursor busy;
    if (!PrepareRosterDraft(session_, slot_)) return;
  }
  selectedPlayer_ = 0;
  // Counted after the preparation and just before the window opens, so that RefreshAfterChild can
  // tell whether this window was activated again since then.
  const int activations = activations_;
  opener->second();
  {
    const BusyCursor busy;
    FinishRosterDraft(session_, slot_, team);
  }
  RefreshAfterChild(activations);
}

// A name without an opener, or with an empty function, does nothing; calling an empty
// std::function would throw. The check is needed beside the disabled menu items because the team
// button and a double click in the grid also come here.
void RosterWindow::Open(const std::string& item) {
  const auto opener = openers_.find(item);
  if (opener == openers_.end() || !opener->second) return;
  const int activations = activations_;
  opener->second();
  RefreshAfterChild(activations);
}

// Compares the activation count from before the child opened with the count now. If it was 5 and
// is now 6, changeEvent has already run Activate and nothing is left to do; if it is still 5,
// Activate runs here. A window hidden meanwhile is skipped, as its next showing activates it.
void RosterWindow::RefreshAfterChild(int activationsBefore) {
  // Back from the opened window: the grid, labels and choice are refreshed once. When the front
  // came back while the child closed, that activation has refreshed; otherwise it is done here,
  // and counts as this coming to the front.
  if (!isVisible() || activations_ != activationsBefore) return;
  // Set before Activate so that an activation event arriving late finds the window already at the
  // front and does not refresh a second time.
  atFront_ = true;
  Activate();
}

void RosterWindow::ViewPlayer() {
  if (selectedPlayer_ == 0) {
    session_.messages->Show("You must select a player to view", "Trade a view");
    return;
  }
  Open("VIEWPLAYERMENU");
}

// An empty team is turned away here, before the opener runs; FirstTeamPlayer gives 0 when it finds
// nobody.
void RosterWindow::PlayerUsage() {
  const int team = session_.game.GameTeams[static_cast<size_t>(slot_)];
  if (FirstTeamPlayer(session_.slots, slot_, team) == 0) {
    session_.messages->Show("There are no players on this team!", "No Players!");
    return;
  }
  Open("PLAYERUSAGE");
}

// Brings everything in the window up to date with the session. The order matters: the unit and
// formation are settled and the lineups rebuilt before DisplayLineup reads them, and Sidelined is
// cleared before ShowGrid passes it on. The count goes up first so that RefreshAfterChild sees
// this run.
void RosterWindow::Activate() {
  ++activations_;
  Game& game = session_.game;
  const RosterMenuState menus = RosterMenus(game);
  // An item whose window is not there yet stays disabled.
  for (const char* name : kOpenerItems) items_[name]->setEnabled(openers_.count(name) != 0);
  for (const char* name : kOwnItems) items_[name]->setEnabled(true);
  // This can only take away: an item stays enabled when it already was and `on` holds. The two
  // loops above therefore set every item afresh on each activation. Without them an item disabled
  // once, say during a game, would never come back, and an item without an opener stays disabled
  // even when its rule allows it.
  auto enable = [this](std::initializer_list<const char*> names, bool on) {
    for (const char* name : names) items_[name]->setEnabled(items_[name]->isEnabled() && on);
  };
  enable({"INFORMATIONMENU", "LOGOSMENU"}, menus.teamIdentity);
  enable({"DEPTHCHARTS"}, menus.depthCharts);
  depthTab_->setEnabled(menus.depthCharts);
  depthGrid_->setEnabled(menus.depthCharts);
  for (QPushButton* button : depthButtons_) button->setEnabled(menus.depthCharts);
  selectedPlayer_ = 0;
  {
    // The defending side opens on its defence; the unit follows the tab shown.
    const QSignalBlocker quiet(lineupTab_);
    // With signals blocked, turning the tab does not run ChooseUnit, which would draw a lineup
    // before the lineups are rebuilt below. Its work of setting the unit and the page is done by
    // hand in the next lines.
    if (game.GameInProgress == "Y" && slot_ == game.DefenseSide) lineupTab_->setCurrentIndex(1);
    const int unit = std::clamp(lineupTab_->currentIndex(), 0, 2);
    lineupUnit_ = kUnits[unit];
    unitPages_->setCurrentIndex(unit);
  }
  if (rosterTab_->currentIndex() < 0) rosterTab_->setCurrentIndex(0);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // Tests GameUnderway, while the tab choice above and the lineup rebuilding below test
  // GameInProgress. They are separate fields and must not be swapped for one another.
  if (game.GameUnderway != "Y") session_.slots.lineups.Sidelined[static_cast<size_t>(slot_)].fill(0);
  enable({"TEAMREPORTSMENU", "CREATEPLAYER", "RELEASEPLAYER", "TRADEPLAYER", "DRAFTPLAYER",
          "MODIFYPLAYERMENU", "ERASEPLAYER", "EDITGENERAL", "EDITRATINGS", "EDITOFFENSE", "EDITPASING",
          "EDITDEFENSE", "EDITRETURNS", "EDITKICKING", "DEFAULTRATINGS"},
         menus.editing);
  ShowIdentity();
  // While a game is in progress the lineups are left as they are, so coming back to this window
  // does not replace the lineups in use.
  if (game.GameInProgress != "Y") BuildFormationLineups(session_.slots, slot_);
  {
    const QSignalBlocker quietOffense(offenseList_);
    const QSignalBlocker quietDefense(defenseList_);
    if (lineupUnit_ == kOffenseUnit) {
      // selectedPlatoon_ is one number shared by the offense and defense lists, which have their
      // own lengths. A number outside the current unit's list falls back to 1. The row is set with
      // signals blocked, since DisplayLineup runs once further down.
      if (selectedPlatoon_ < 1 || selectedPlatoon_ > kOffenseFormations) selectedPlatoon_ = 1;
      offenseList_->setCurrentRow(selectedPlatoon_ - 1);
    } else if (lineupUnit_ == kDefenseUnit) {
      if (selectedPlatoon_ < 1 || selectedPlatoon_ > kDefenseFormations) selectedPlatoon_ = 1;
      defenseList_->setCurrentRow(selectedPlatoon_ - 1);
    }
  }
  ShowPreferredBasics();
  ShowGrid();
  DisplayLineup();
  ShowPayroll();
  // The logo; a missing or unreadable picture leaves it empty.
  logo_->clear();
  const auto& misc = session_.slots.SlotTeamMisc[static_cast<size_t>(slot_)];
  const std::string logoName(RTrim(misc.LogoPicture));
  if (!logoName.empty()) {
    if (const auto file = FileInFolder(session_.setup.ProgramFolder / "TeamLogos", logoName)) {
      QImageReader reader(QString::fromStdString(file->string()));
      const QImage image = reader.read();
      if (!image.isNull()) logo_->setPixmap(QPixmap::fromImage(image));
    }
  }
  // Applies the pending layout at once instead of waiting for the event loop.
  layout()->activate();
}

void RosterWindow::ShowIdentity() {
  const auto s = static_cast<size_t>(slot_);
  const TeamRecord& team = session_.slots.SlotTeams[s];
  const auto& misc = session_.slots.SlotTeamMisc[s];
  teamButton_->setText(Text(RTrim(team.City)));
  // %1 appears twice, so the text and the border share the foreground colour.
  QString style = QString("QPushButton { color: %1; background-color: %2; border: 2px solid %1; }")
                      .arg(ColourName(misc.HomeForeColor), ColourName(misc.HomeBackColor));
  teamButton_->setStyleSheet(style);
  const std::string font(Trim(session_.slots.SlotGamePlans[s].TeamFont));
  // Only the family is replaced on a copy of the button's font, which keeps the large bold setting
  // from the constructor. A blank TeamFont leaves the previous family in place.
  if (!font.empty()) {
    QFont f = teamButton_->font();
    f.setFamily(QString::fromStdString(font));
    teamButton_->setFont(f);
  }
  setWindowTitle(Text(RosterCaption(team)));
}

// Redraws the depth chart and then the whole player grid for the current view. Since it ends by
// clearing selectedPlayer_, a caller that still needs the player must read it beforehand.
void RosterWindow::ShowGrid() {
  DisplayDepthChart();
  const auto s = static_cast<size_t>(slot_);
  const int team = session_.game.GameTeams[s];
  const int view = std::max(0, rosterTab_->currentIndex());
  // The column widths follow the window's width (15 twips to a pixel).
  const int width = std::max(kGridDesignWidth / 2, this->width() * 15);
  const RosterGrid value =
      DisplayRosterGrid(session_.slots, slot_, team, view,
                        {session_.league.LeagueRules, session_.slots.lineups.Sidelined[s], width});
  // Clearing removes the titles and columns too, so both are set again for the new view, whose
  // number of columns may differ.
  model_->clear();
  model_->setColumnCount(static_cast<int>(value.titles.size()));
  model_->setRowCount(static_cast<int>(value.rows.size()));
  for (size_t c = 0; c < value.titles.size(); ++c)
    model_->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(Text(value.titles[c])));
  for (size_t r = 0; r < value.rows.size(); ++r) {
    for (size_t c = 0; c < value.rows[r].cells.size(); ++c) {
      auto* item = new QStandardItem(Text(value.rows[r].cells[c]));
      // Figures stand right-aligned; the texts of the special, alphabetical and usage views left.
      if (c >= 5 && view < 8) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      model_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // Widths are twips (15 to a pixel); a column is widened where this font needs more room for
  // its texts than the twips give.
  const QFontMetrics metrics(grid_->font());
  for (size_t c = 0; c < value.widths.size(); ++c) {
    // Columns 0 and 1 stay in the model but out of sight; column 0 carries the player index that
    // the click handlers, the usage form and the roster sheet read.
    grid_->setColumnHidden(static_cast<int>(c), c < 2);
    if (c < 2) continue;
    int needed = 0;
    for (const auto& row : value.rows)
      needed = std::max(needed, metrics.horizontalAdvance(Text(row.cells[c])));
    // For example, a width of 900 twips gives 60 pixels; if the longest text needs 70, the column
    // becomes 78 with the 8 pixels of margin. No column is narrower than 12.
    grid_->setColumnWidth(static_cast<int>(c), std::max({12, value.widths[c] / 15, needed + 8}));
  }
  const auto& misc = session_.slots.SlotTeamMisc[s];
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { color: %1; background-color: %2; }")
          .arg(ColourName(misc.HomeForeColor), ColourName(misc.HomeBackColor)));
  // Clearing the model resets the selection without a selectionChanged signal, so the old player
  // would stay chosen with no row highlighted if this were not set here.
  selectedPlayer_ = 0;
}

void RosterWindow::ShowPayroll() {
  const auto s = static_cast<size_t>(slot_);
  const Payroll payroll =
      DisplayPayroll(session_.slots, slot_, session_.game.GameTeams[s], session_.league.LeagueRules);
  countLabel_->setText(QString::fromStdString(payroll.countText));
  salaryLabel_->setText(QString::fromStdString(payroll.salaryText));
}

QWidget* RosterWindow::BuildLineupPanel() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  lineupTab_ = Tabs("SSTab1", {"Off", "Def", "Spe"});
  // Connected after the tabs are in, because ChooseUnit uses unitPages_ and lineupList_, which are
  // made further down.
  connect(lineupTab_, &QTabBar::currentChanged, this, &RosterWindow::ChooseUnit);
  layout->addWidget(lineupTab_);

  const Tables& tables = session_.tables;
  unitPages_ = new QStackedWidget;
  // Builds the page of one unit and stores its list, combo box and label in the members passed by
  // reference. Names are read from index 1 on, so row 0 of both the list and the combo box is
  // formation 1, and handlers add 1 to a row.
  auto unitPage = [&](const char* listName, const char* basicName, const char* helpName, const char* tip,
                      int formations, const auto& names, QListWidget*& list, QComboBox*& basic,
                      QLabel*& help) {
    auto* unit = new QWidget;
    auto* unitLayout = new QVBoxLayout(unit);
    unitLayout->setContentsMargins(0, 0, 0, 0);
    list = new QListWidget;
    list->setObjectName(listName);
    basic = new QComboBox;
    basic->setObjectName(basicName);
    for (int f = 1; f <= formations; ++f) {
      const QString name = Text(RTrim(names[static_cast<size_t>(f)]));
      list->addItem(name);
      basic->addItem(name);
    }
    // Sized to show every formation without scrolling. This must come after the items are added,
    // as sizeHintForRow(0) gives -1 for an empty list.
    list->setFixedHeight(list->sizeHintForRow(0) * formations + 2 * list->frameWidth());
    auto* basicRow = new QHBoxLayout;
    basicRow->addWidget(new QLabel("    Prefered Basic"));
    basicRow->addWidget(basic, 1);
    help = new QLabel;
    help->setObjectName(helpName);
    help->setToolTip(tip);
    help->setStyleSheet("QLabel { color: red; }");
    unitLayout->addWidget(list);
    unitLayout->addLayout(basicRow);
    unitLayout->addWidget(help);
    unitLayout->addStretch(1);
    unitPages_->addWidget(unit);
  };
  unitPage("OffenseList", "BasicOffenseList", "OffHelpLabel", "Offensive Blocking Points", kOffenseFormations,
           tables.OffenseFormationNames, offenseList_, basicOffense_, offHelp_);
  unitPage("DefenseList", "BasicDefenseList", "DefHelpLabel", "Defensive Rating Points", kDefenseFormations,
           tables.DefenseFormationNames, defenseList_, basicDefense_, defHelp_);
  unitPages_->addWidget(new QWidget);  // special teams: the roles list alone
  // A Maximum height keeps the pages at their size hint, which leaves the remaining height to the
  // lineup list below.
  unitPages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addWidget(unitPages_);

  lineupList_ = new QListWidget;
  lineupList_->setObjectName("List9");
  lineupList_->setFont(FixedPitchFont());
  layout->addWidget(lineupList_, 1);
  const auto [autofill, erase] =
      ButtonRow(layout, {"Command3", "Autofill Lineups"}, {"Command4", "Erase Lineups"});

  connect(offenseList_, &QListWidget::currentRowChanged, this,
          [this](int row) { ChooseFormation(kOffenseUnit, row); });
  connect(defenseList_, &QListWidget::currentRowChanged, this,
          [this](int row) { ChooseFormation(kDefenseUnit, row); });
  // The activated signal comes from the user's choice and not from setCurrentIndex, so
  // ShowPreferredBasics can set the box without running this.
  connect(basicOffense_, &QComboBox::activated, this, [this](int i) {
    SetPreferredBasicOffense(session_.slots.SlotGamePlans[static_cast<size_t>(slot_)], i + 1);
  });
  connect(basicDefense_, &QComboBox::activated, this, [this](int i) {
    SetPreferredBasicDefense(session_.slots.SlotGamePlans[static_cast<size_t>(slot_)], i + 1);
  });
  connect(lineupList_, &QListWidget::itemClicked, this, [this] { RedoToolTips(); });
  connect(lineupList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Substitute(lineupList_->row(item) + 1); });
  connect(autofill, &QPushButton::clicked, this, [this] { ChangeWholeLineups(false); });
  connect(erase, &QPushButton::clicked, this, [this] { ChangeWholeLineups(true); });

  // The window opens on the first formation of each list, with the offence's tab.
  {
    // Both lists are already connected. Unblocked, the second setCurrentRow would run
    // ChooseFormation and leave the defense as the unit while the offense tab is shown.
    const QSignalBlocker quietOffense(offenseList_);
    const QSignalBlocker quietDefense(defenseList_);
    offenseList_->setCurrentRow(0);
    defenseList_->setCurrentRow(0);
  }
  return page;
}

QWidget* RosterWindow::BuildDepthPanel() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  depthTab_ = Tabs("DepthTab", {"QB", "RB", "BK", "WR", "TE"});
  depthTab_->setExpanding(true);
  connect(depthTab_, &QTabBar::currentChanged, this, [this] { DisplayDepthChart(); });
  layout->addWidget(depthTab_);

  depthGrid_ = new QTableView;
  depthGrid_->setObjectName("DepthGrid");
  // Six columns are made here and again at each redraw, but DisplayDepthChart hides columns 2 to 5
  // and shows just the line number and the name.
  depthModel_ = new QStandardItemModel(kDepthLines, 6, this);
  depthGrid_->setModel(depthModel_);
  depthGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  depthGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  depthGrid_->verticalHeader()->hide();
  depthGrid_->verticalHeader()->setDefaultSectionSize(20);
  depthGrid_->horizontalHeader()->setStretchLastSection(false);
  depthGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The title row is the header: a click there reaches no line.
  connect(depthGrid_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { EnterDepth(index.row() + 1, index.column()); });
  layout->addWidget(depthGrid_, 1);

  const auto [computer, clear] =
      ButtonRow(layout, {"Command1", "Computer Depth"}, {"Command2", "Clear Depth"});
  // Kept so that Activate can disable the buttons together with the depth tab and grid when depth
  // charts are not allowed.
  depthButtons_ = {computer, clear};
  connect(computer, &QPushButton::clicked, this, [this] {
    const int team = session_.game.GameTeams[static_cast<size_t>(slot_)];
    // ShowGrid begins with the depth chart, so this one call redraws both the chart and the player
    // grid.
    if (ComputerDepthAsked(*session_.messages, session_.slots, slot_, team)) ShowGrid();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (ClearDepthAsked(*session_.messages, session_.slots, slot_)) ShowGrid();
  });
  return page;
}

void RosterWindow::ChooseUnit(int tab) {
  lineupUnit_ = kUnits[std::clamp(tab, 0, 2)];
  unitPages_->setCurrentIndex(std::clamp(tab, 0, 2));
  DisplayLineup();
}

void RosterWindow::ChooseFormation(const std::string& unit, int row) {
  // Qt reports row -1 when a list loses its current row, and that must not become formation 0.
  if (row < 0) return;
  selectedPlatoon_ = row + 1;
  lineupUnit_ = unit;
  DisplayLineup();
}

// Inside the class this name hides the free function that makes the lines, hence the huddle:: in
// the call; without it the call would look for the member. The ratings are refreshed at the end
// since a new lineup can change them.
void RosterWindow::DisplayLineup() {
  const std::vector<std::string> lines =
      huddle::DisplayLineup(session_.slots, session_.tables, slot_, lineupUnit_, selectedPlatoon_);
  lineupList_->clear();
  for (const std::string& line : lines) lineupList_->addItem(Text(line));
  RedoToolTips();
}

// Takes the formations from the two lists and not from selectedPlatoon_, so the offense and
// defense ratings are both kept current whichever unit is shown. A list without a current row
// passes 0.
void RosterWindow::RedoToolTips() {
  const UnitRatingTexts texts =
      huddle::RedoToolTips(session_, slot_, offenseList_->currentRow() + 1, defenseList_->currentRow() + 1);
  defenseList_->setToolTip(QString::fromStdString(texts.defense));
  defHelp_->setText(QString::fromStdString(texts.defense));
  offenseList_->setToolTip(QString::fromStdString(texts.offense));
  offHelp_->setText(QString::fromStdString(texts.offense));
}

void RosterWindow::ShowPreferredBasics() {
  // The stored choices are chosen again, which rewrites the plan's tables as a choice does; a
  // stored value outside the lists chooses nothing.
  GamePlan& plan = session_.slots.SlotGamePlans[static_cast<size_t>(slot_)];
  // Both stored numbers are copied before either setter writes to the plan. A stored 3 selects box
  // entry 2, while a stored 0 gives -1, which leaves the box blank, and its setter is not called.
  const int offense = plan.BaseOffenseFormation;
  const int defense = plan.BaseDefenseFormation;
  const bool offenseListed = offense >= 1 && offense <= kOffenseFormations;
  const bool defenseListed = defense >= 1 && defense <= kDefenseFormations;
  basicOffense_->setCurrentIndex(offenseListed ? offense - 1 : -1);
  basicDefense_->setCurrentIndex(defenseListed ? defense - 1 : -1);
  if (offenseListed) SetPreferredBasicOffense(plan, offense);
  if (defenseListed) SetPreferredBasicDefense(plan, defense);
}

// The lineup alone is redrawn after a change, so the player stays chosen in the grid and can be
// put on another line right away.
void RosterWindow::Substitute(int line) {
  const SubstitutionRequest request{slot_, lineupUnit_, selectedPlatoon_, line, selectedPlayer_};
  if (SubstituteInLineup(session_, request)) DisplayLineup();
}

void RosterWindow::ChangeWholeLineups(bool erase) {
  const bool ran = erase ? EraseFromRoster(session_, slot_) : AutofillFromRoster(session_, slot_);
  if (ran) DisplayLineup();
}

void RosterWindow::DisplayDepthChart() {
  // The tab order must follow the values of DepthGroup, as the index is cast straight to it; the
  // clamp turns a -1 for no tab into the first group.
  const auto group = static_cast<DepthGroup>(std::clamp(depthTab_->currentIndex(), 0, kDepthGroups - 1));
  const DepthChartView view = huddle::DisplayDepthChart(
      session_.slots, slot_, session_.game.GameTeams[static_cast<size_t>(slot_)], group);
  depthModel_->clear();
  depthModel_->setColumnCount(6);
  depthModel_->setRowCount(kDepthLines);
  depthModel_->setHorizontalHeaderItem(1, new QStandardItem(Text(view.title)));
  // Depth lines count from 1 while model rows count from 0, so names[1] lands in row 0 and
  // names[0] is not shown.
  for (int line = 1; line <= kDepthLines; ++line) {
    depthModel_->setItem(line - 1, 0, new QStandardItem(QString::number(line)));
    depthModel_->setItem(line - 1, 1, new QStandardItem(Text(view.names[static_cast<size_t>(line)])));
  }
  for (int c = 0; c < 6; ++c)
    depthModel_->setHeaderData(c, Qt::Horizontal, c == 1 ? Text(view.title) : QString());
  // Column 0 is 300 twips; column 1 takes the rest of the grid.
  constexpr int kNumberWidth = 300 / 15;
  depthGrid_->setColumnWidth(0, kNumberWidth);
  // The number column is 300 / 15 = 20 pixels, so a viewport of 320 leaves 300 for the names. The
  // floor of 40 keeps the column usable when the grid has no proper width yet.
  depthGrid_->setColumnWidth(1, std::max(40, depthGrid_->viewport()->width() - kNumberWidth));
  for (int c = 2; c < 6; ++c) depthGrid_->setColumnHidden(c, true);
  depthGrid_->setVisible(masterTab_->currentIndex() == 1);
}

// `row` is a depth line counted from 1, as the click handler has already added 1. A successful
// entry redraws the grid and clears the chosen player, so the next entry needs a new choice.
void RosterWindow::EnterDepth(int row, int column) {
  const auto group = static_cast<DepthGroup>(std::clamp(depthTab_->currentIndex(), 0, kDepthGroups - 1));
  if (EnterDepthPlayer(*session_.messages, session_.slots, slot_, group, row, column, selectedPlayer_))
    ShowGrid();
}

void RosterWindow::OpenUsageForm() {
  // The form is made once and kept, so it is handed a function instead of a list: each call reads
  // the player indexes from the grid as it then stands, in the order shown.
  if (usageForm_ == nullptr) {
    usageForm_ = new UsageForm(
        session_, slot_,
        [this] {
          std::vector<int> rows;
          for (int r = 0; r < model_->rowCount(); ++r) rows.push_back(model_->index(r, 0).data().toInt());
          return rows;
        },
        this);
  }
  usageForm_->exec();
}

void RosterWindow::Leave() {
  // Guards against running the leaving steps twice, for instance when a second leave or a close
  // event arrives while LeaveRoster is still at work; closeEvent tests the same flag.
  if (leaving_) return;
  leaving_ = true;
  LeaveRoster(session_, slot_);
  hide();
  leaving_ = false;
}

// Hides the window without LeaveRoster. The flag makes closeEvent skip the leaving steps too,
// should a close event arrive during the hiding.
void RosterWindow::HideForGame() {
  hidingForGame_ = true;
  hide();
  hidingForGame_ = false;
}

// The activation steps run once each time the window comes to the front: the showing and the
// activation that follows it are one coming to the front, and so are a child window's closing
// and the activation it hands back.
void RosterWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Other changes, such as a new style or font, also arrive here and must not trigger a refresh.
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    atFront_ = false;
  } else if (!atFront_) {
    // Set before Activate, so that an activation event raised during the refresh does not start
    // another one.
    atFront_ = true;
    Activate();
  }
}

void RosterWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (atFront_) return;
  atFront_ = true;
  Activate();
}

void RosterWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A spontaneous hide comes from the window system, such as minimising, and leaves the flag to
  // changeEvent. A hide made by the program resets it here, so the next showing runs Activate
  // again.
  if (!event->spontaneous()) atFront_ = false;
}

void RosterWindow::closeEvent(QCloseEvent* event) {
  // Closing is never refused; the close box runs the leaving steps too.
  if (!leaving_ && !hidingForGame_) {
    leaving_ = true;
    LeaveRoster(session_, slot_);
    leaving_ = false;
  }
  // The base class handler is not called, since QDialog's version would run reject() as well;
  // accepting the event is enough for Qt to hide the window.
  event->accept();
}

}  // namespace huddle
