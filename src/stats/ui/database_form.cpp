/*
 * Shows the player database as a filtered grid whose choices persist in the program settings. The
 * constructor builds the widgets and a first grid before the team list is filled; showEvent then
 * calls Activate, which fills that list and restores the stored choices. DisplayGrid turns the
 * controls into DatabaseChoices and keeps the result in grid_, and ShowGrid copies that to the
 * table; sorting and printing both work on grid_, not on the table. A list choice is saved at
 * once, while the check boxes are saved later, by PrintDisk or Cancel. OpenDatabase reloads the
 * players and reuses a hidden window if there is one.
 */
#include "stats/ui/database_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <span>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/report_grid.h"
#include "common/ui/work_progress.h"
#include "league/ui/setup_reload.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

namespace {

constexpr const char* kTitle = "Huddle Data Base";

QComboBox* List(const char* name, std::span<const std::string_view> items) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  for (std::string_view item : items)
    list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  return list;
}

QCheckBox* Check(const char* name, const char* caption) {
  auto* check = new QCheckBox(caption);
  check->setObjectName(name);
  return check;
}

uint8_t Byte(bool checked) {
  return checked ? 1 : 0;
}

// A list position as a settings byte; no selection stores 0.
uint8_t Position(const QComboBox* list) {
  return static_cast<uint8_t>(std::max(list->currentIndex(), 0));
}

// A cell that holds a figure (or a rating such as "10+") stands right-aligned.
bool IsFigure(const std::string& cell) {
  // The cast below matters because isdigit is undefined for negative values, and a Windows-1252
  // byte above 127 can be one in a plain char. After trimming, " -3" and "10+" count as figures
  // and "QB" does not.
  const std::string_view text = Trim(cell);
  return !text.empty() &&
         (std::isdigit(static_cast<unsigned char>(text[0])) != 0 || text[0] == '-' || text[0] == ',');
}

}  // namespace

FBDATABASE::FBDATABASE(Session& session, std::vector<DatabaseEntry> entries, QWidget* parent)
    : QDialog(parent), session_(session), entries_(std::move(entries)) {
  setObjectName("FBDATABASE");
  setWindowTitle(kTitle);
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(1040, 640);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* lists = new QGridLayout;
  zlist_ = List("Zlist", kDatabaseStatLines);
  reportList_ = List("ReportList", DatabaseReports());
  minList_ = new QComboBox;
  minList_->setObjectName("MinList");
  positionList_ = List("PositionList", kDatabasePositionGroups);
  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  printDiskMax_ = List("PrintDiskMax", kDatabasePrintMax);
  const std::pair<const char*, QComboBox*> captions[] = {
      {"Real/Computer", zlist_},   {"Report", reportList_}, {"Minimum", minList_},
      {"Position", positionList_}, {"Team", teamList_},     {"Print/Disk Max", printDiskMax_}};
  int column = 0;
  for (const auto& [caption, list] : captions) {
    // Wide enough for the longest entry, so no choice is shown cut ("No Minimum", "All Teams").
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lists->addWidget(new QLabel(caption), 0, column);
    lists->addWidget(list, 1, column);
    ++column;
  }
  top->addLayout(lists, 1);

  auto* include = new QGroupBox("Include");
  auto* checks = new QGridLayout(include);
  positionCheck_ = Check("PositionCheck", "Positions");
  ageCheck_ = Check("AgeCheck", "Age");
  fumbleCheck_ = Check("FumbleCheck", "Fumbles");
  freeAgentCheck_ = Check("FreeAgentCheck", "Free Agents");
  valueCheck_ = Check("ValueCheck", "Value");
  checks->addWidget(positionCheck_, 0, 0);
  checks->addWidget(ageCheck_, 0, 1);
  checks->addWidget(fumbleCheck_, 0, 2);
  checks->addWidget(freeAgentCheck_, 1, 0);
  checks->addWidget(valueCheck_, 1, 1);
  top->addWidget(include);

  auto* buttons = new QVBoxLayout;
  auto* refresh = new QPushButton("&Refresh");
  refresh->setObjectName("RefreshCommand");
  refresh->setDefault(true);
  auto* print = new QPushButton("&Print/Disk");
  print->setObjectName("PrintDiskCommand");
  // With autoDefault off here and on Cancel, Enter stays with Refresh when the focus moves to one
  // of them.
  print->setAutoDefault(false);
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  cancel->setAutoDefault(false);
  buttons->addWidget(refresh);
  buttons->addWidget(print);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  layout->addLayout(top);

  table_ = new QTableWidget;
  table_->setObjectName("Grid");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setFont(FixedPitchFont());
  table_->horizontalHeader()->setSectionsClickable(true);
  layout->addWidget(table_, 1);

  // Only the user's own choices store: the activation sets the lists without these signals.
  connect(positionList_, &QComboBox::activated, this, &FBDATABASE::ClickPositionList);
  connect(teamList_, &QComboBox::activated, this, &FBDATABASE::ClickTeamList);
  connect(zlist_, &QComboBox::activated, this, &FBDATABASE::ClickZlist);
  connect(reportList_, &QComboBox::activated, this, &FBDATABASE::ClickReportList);
  connect(minList_, &QComboBox::activated, this, &FBDATABASE::ClickMinList);
  connect(refresh, &QPushButton::clicked, this, &FBDATABASE::DisplayGrid);
  connect(print, &QPushButton::clicked, this, &FBDATABASE::PrintDisk);
  connect(cancel, &QPushButton::clicked, this, &FBDATABASE::Cancel);
  // Row 0 stands for the headings, as in grid_.Cells; the table's own row 0 is Cells row 1, hence
  // the added 1 for data cells.
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ClickGrid(0, c); });
  connect(table_, &QTableWidget::cellClicked, this, [this](int r, int c) { ClickGrid(r + 1, c); });

  // Loaded with no report kind, statistics line or team chosen and every box unchecked: the first
  // grid lists every rostered player.
  zlist_->setCurrentIndex(-1);
  reportList_->setCurrentIndex(-1);
  positionList_->setCurrentIndex(0);
  printDiskMax_->setCurrentIndex(0);
  // The minimum and team lists are still empty here, so DisplayGrid passes a minimum of 0 and a
  // team position of -1.
  DisplayGrid();
}

int FBDATABASE::StatSet() const {
  return zlist_->currentIndex() + 1;
}

void FBDATABASE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; activating then would overwrite unsaved check boxes with the stored ones.
  if (!event->spontaneous()) Activate();
}

void FBDATABASE::closeEvent(QCloseEvent* event) {
  // Set before the base handler, which calls reject(): the override must already know that the
  // title bar was used.
  closedByTitleBar_ = true;
  QDialog::closeEvent(event);
}

void FBDATABASE::reject() {
  // The title-bar route skips Cancel and so stores nothing; Escape takes the other route.
  if (closedByTitleBar_) {
    QDialog::reject();
    return;
  }
  Cancel();
}

void FBDATABASE::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // teamOrder_ is the key to the list positions: position 0 is all teams, position n is
  // teamOrder_[n - 1], and the position after the last team is free agents. With 28 teams, free
  // agents stand at 29.
  teamOrder_ = DatabaseTeamOrder(session_.league.CityNames);
  teamList_->clear();
  teamList_->addItem("All Teams");
  for (int location : teamOrder_)
    teamList_->addItem(RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(location)])));
  teamList_->addItem("Free Agents Only");
  teamList_->setCurrentIndex(0);

  const DatabaseControls c = StoredDatabaseControls(session_.setup.ProgramSetup, teamList_->count());
  freeAgentCheck_->setChecked(c.FreeAgents);
  positionList_->setCurrentIndex(c.Position);
  reportList_->setCurrentIndex(c.Report);
  // The minimums depend on the report kind, so the list must be filled before the stored position
  // is selected; on an empty list the selection would be lost.
  FillMinList(c.Report);
  minList_->setCurrentIndex(c.Minimum);
  printDiskMax_->setCurrentIndex(c.PrintMax);
  ageCheck_->setChecked(c.Age);
  positionCheck_->setChecked(c.Positions);
  zlist_->setCurrentIndex(c.StatLine);
  fumbleCheck_->setChecked(c.Fumbles);
  teamList_->setCurrentIndex(c.Team);
  valueCheck_->setChecked(c.Value);
  // A statistics set is always shown: a stored one out of the list reads as the first.
  if (zlist_->currentIndex() < 0) zlist_->setCurrentIndex(0);
  // The first showing builds the grid again with the choices just restored, so that the figures
  // the lists name are there without a Refresh.
  if (gridBeforeChoices_) {
    // Cleared here and never set again, so later activations leave the grid as it was until
    // Refresh.
    gridBeforeChoices_ = false;
    DisplayGrid();
  }
}

void FBDATABASE::FillMinList(int kind) {
  minList_->clear();
  for (const std::string& entry : DatabaseMinimumList(kind)) minList_->addItem(QString::fromStdString(entry));
}

void FBDATABASE::ClickPositionList(int index) {
  // After a click the list already stands at this index; setting it serves direct callers, and it
  // cannot loop because activated is not emitted for a change made by code.
  positionList_->setCurrentIndex(index);
  session_.setup.ProgramSetup.DatabasePosition = Position(positionList_);
  SaveSettings();
}

void FBDATABASE::ClickTeamList(int index) {
  teamList_->setCurrentIndex(index);
  session_.setup.ProgramSetup.DatabaseTeamFilter = Position(teamList_);
  SaveSettings();
}

void FBDATABASE::ClickZlist(int index) {
  zlist_->setCurrentIndex(index);
  session_.setup.ProgramSetup.DatabaseStatsSource = static_cast<uint8_t>(StatSet());
  SaveSettings();
}

void FBDATABASE::ClickReportList(int index) {
  reportList_->setCurrentIndex(index);
  FillMinList(index);
  // Each report kind has its own stored minimum. This selection just shows the one stored for the
  // new kind; ClickMinList is what writes to DatabaseMinimums.
  minList_->setCurrentIndex(StoredDatabaseMinimum(session_.setup.ProgramSetup, index));
  session_.setup.ProgramSetup.DatabaseReport = Position(reportList_);
  SaveSettings();
}

void FBDATABASE::ClickMinList(int index) {
  minList_->setCurrentIndex(index);
  const int kind = reportList_->currentIndex();
  auto& minimums = session_.setup.ProgramSetup.DatabaseMinimums;
  if (kind >= 0 && kind < static_cast<int>(minimums.size()))
    minimums[static_cast<size_t>(kind)] = Position(minList_);
  SaveSettings();
}

void FBDATABASE::DisplayGrid() {
  BusyCursor busy;
  DatabaseChoices choices;
  // Report and position go by their caption, converted to Windows-1252, while team and minimum go
  // by list position. With no report selected, Report keeps its default.
  if (reportList_->currentIndex() >= 0)
    choices.Report = Utf8ToCp1252(reportList_->currentText().toStdString());
  choices.Position = Utf8ToCp1252(positionList_->currentText().toStdString());
  choices.Team = DatabaseTeamChoice(teamOrder_, teamList_->currentIndex());
  choices.Minimum = std::max(minList_->currentIndex(), 0);
  choices.StatSet = StatSet();
  choices.Positions = positionCheck_->isChecked();
  choices.Age = ageCheck_->isChecked();
  choices.Fumbles = fumbleCheck_->isChecked();
  choices.FreeAgents = freeAgentCheck_->isChecked();
  choices.Value = valueCheck_->isChecked();
  grid_ = DisplayDatabaseGrid(entries_, choices);
  ShowGrid();
}

void FBDATABASE::ShowGrid() {
  table_->clear();
  const EncyclopediaGrid& cells = grid_.Cells;
  const int columns = cells.empty() ? 0 : static_cast<int>(cells[0].size());
  table_->setColumnCount(columns);
  // Cells row 0 becomes the header, so 41 rows of cells give 40 table rows and Cells row r lands
  // in table row r - 1.
  table_->setRowCount(cells.empty() ? 0 : static_cast<int>(cells.size()) - 1);
  // The headings' leading blanks right-align them in a fixed-pitch print; on screen each heading
  // stands as its column's cells do.
  for (int k = 0; k < columns; ++k) {
    auto* heading = new QTableWidgetItem(RecordText(Trim(cells[0][static_cast<size_t>(k)])));
    heading->setTextAlignment((k == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    table_->setHorizontalHeaderItem(k, heading);
  }
  for (size_t r = 1; r < cells.size(); ++r) {
    for (size_t k = 0; k < cells[r].size(); ++k) {
      auto* item = new QTableWidgetItem(RecordText(cells[r][k]));
      if (k != 1 && IsFigure(cells[r][k])) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(r) - 1, static_cast<int>(k), item);
    }
  }
  SizeReportGrid(table_, grid_.Widths);
}

void FBDATABASE::ClickGrid(int row, int column) {
  // The sort works on the stored cells and the table is refilled from them, so a later print has
  // the order seen on screen.
  ClickDatabaseGrid(grid_.Cells, row, column, sort_);
  ShowGrid();
}

void FBDATABASE::StoreChecks() {
  // The Value box is not stored here; Cancel stores it itself.
  SetupRecord& ps = session_.setup.ProgramSetup;
  ps.DatabaseFreeAgentsCheck = Byte(freeAgentCheck_->isChecked());
  ps.DatabasePosition = Position(positionList_);
  ps.DatabaseAgeCheck = Byte(ageCheck_->isChecked());
  ps.DatabasePositionsCheck = Byte(positionCheck_->isChecked());
  // The Fumbles choice lives in slot 10 of LeaderSectionChecks, so other users of that slot share
  // it.
  ps.LeaderSectionChecks[10] = Byte(fumbleCheck_->isChecked());
  ps.DatabasePrintMax = Position(printDiskMax_);
  ps.DatabaseStatsSource = static_cast<uint8_t>(StatSet());
}

void FBDATABASE::SaveSettings() {
  // The window shows no message: settings that cannot be written stay in memory.
  try {
    SaveSetup(session_.setup);
  } catch (const std::exception&) {
  }
}

void FBDATABASE::PrintDisk() {
  // The choices are stored and saved before the report opens, because ReloadSetup and Activate
  // afterwards set the controls from the settings again.
  StoreChecks();
  SetupRecord& ps = session_.setup.ProgramSetup;
  ps.DatabaseReport = Position(reportList_);
  ps.DatabaseTeamFilter = Position(teamList_);
  SaveSettings();
  try {
    // The rows come from the grid as last built, so a filter changed since then has no effect
    // until Refresh.
    const Report report =
        DatabaseReport(grid_.Cells, printDiskMax_->currentIndex(), valueCheck_->isChecked());
    PublishReport(session_.setup, session_.reports, report);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), kTitle, MessageIcon::Warning);
    return;
  }
  StatReportXXX(session_, this);
  ReloadSetup(session_);
  // Back from the report the window is active again.
  Activate();
}

void FBDATABASE::Cancel() {
  StoreChecks();
  session_.setup.ProgramSetup.DatabaseValueCheck = Byte(valueCheck_->isChecked());
  SaveSettings();
  // The qualified call matters: plain reject() would come back to Cancel without end.
  QDialog::reject();
}

void OpenDatabase(Session& session, QWidget* owner) {
  std::vector<DatabaseEntry> entries;
  try {
    // Both objects are destroyed when the try block is left, normally or by exception, so neither
    // is still up when the message or the window appears.
    BusyCursor busy;
    WorkProgress progress(owner, "DatabaseProgress", kTitle, "Converting the team rosters");
    entries = LoadDatabase(session, [&](int location) { progress.Step(location, kTeamLocations); });
  } catch (const std::exception& e) {
    session.messages->Show(e.what(), kTitle, MessageIcon::Warning);
    return;
  }
  // The window is found by its object name among owner's direct children, so owner must not be
  // null.
  auto* window = owner->findChild<FBDATABASE*>("FBDATABASE", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new FBDATABASE(session, std::move(entries), owner);
  } else {
    window->SetEntries(std::move(entries));
  }
  window->exec();
  // Deleting waits until exec() has returned, since exec() still uses the window; the next opening
  // finds no child and builds a new one.
  if (window->ClosedByTitleBar()) delete window;
}

}  // namespace huddle
