/*
 * Builds the encyclopedia search window and moves data through it in stages: the filter boxes are
 * read into an EncyclopediaFilter, the search fills result_, and result_ is turned into grid_, a
 * table of strings whose row 0 holds the headings. ShowGrid copies grid_ into the Qt table, so
 * code that changes grid_ calls it afterwards. Sorting and printing work on grid_ and do not
 * search again. The boxes are found by name through boxes_, which AddBox fills during
 * construction, before Filter can run. Exceptions from searching, publishing and erasing end as
 * warning messages here.
 */
#include "stats/ui/encyclopedia_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/column_widths.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/input_rules.h"
#include "league/ui/setup_reload.h"
#include "season/report_output.h"
#include "season/ui/report_output_switch.h"
#include "stats/ui/add_encyclopedia.h"

namespace huddle {

namespace {

// The filter boxes: name, caption and length, in the window's order.
struct BoxSpec {
  // Serves both as the object name and as the key in boxes_, so it must match the string that
  // Filter looks up, case included.
  const char* name;
  const char* caption;
  // The most characters the box accepts; it also sets the box's width and, for the minimums, the
  // largest number.
  int length;
};

constexpr BoxSpec kFilterBoxes[] = {{"NAMEText", "Name", 15},        {"POText", "Offense", 7},
                                    {"PDText", "Defense", 7},        {"PSText", "Special", 7},
                                    {"ABBREVText", "Team", 3},       {"FIRSTYEARText", "First Year", 4},
                                    {"LASTYEARText", "Last Year", 4}};

// These fill the minimums grid from left to right, three to a row. Reordering them moves boxes on
// the screen but leaves Filter unaffected, because it goes by name.
constexpr BoxSpec kMinimumBoxes[] = {
    {"RNATTEXT", "Rush Attempts", 3}, {"RNYDText", "Rush Yards", 4},    {"CANOTEXT", "Receptions", 3},
    {"CAYDTEXT", "Rec Yards", 4},     {"PAATTEXT", "Pass Attempts", 3}, {"PAYDText", "Pass Yards", 4},
    {"KRNOTEXT", "Kick Returns", 3},  {"PRNOTEXT", "Punt Returns", 3},  {"FMNOTEXT", "Fumbles", 3},
    {"PTNOTEXT", "Punts", 3},         {"INNOTEXT", "Ints", 3},          {"SKText", "Sacks", 3},
    {"TKText", "Tackles", 3},         {"DEFText", "Def Rating", 3},     {"BLOCKText", "Blocking", 3},
    {"FGMText", "Field Goals", 3},    {"PointsText", "Points", 3}};

// Grid widths are given in twips; 15 twips make a pixel.
int Pixels(int twips) {
  // The integer division drops a remainder: 500 twips give 33 pixels.
  return twips / 15;
}

}  // namespace

FBENCYCLOPEDIA::FBENCYCLOPEDIA(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBENCYCLOPEDIA");
  setWindowTitle("Huddle Encyclopedia");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(980, 640);

  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* tools = menuBar->addMenu("&Tools");
  tools->setObjectName("TOOLS");
  QAction* add = tools->addAction("&Add Data To Encyclopedia");
  add->setObjectName("ADDTOENCY");
  QAction* erase = tools->addAction("&Erase Current Encyclopedia");
  erase->setObjectName("ERASEENCY");
  connect(add, &QAction::triggered, this, &FBENCYCLOPEDIA::AddToEncyclopedia);
  connect(erase, &QAction::triggered, this, &FBENCYCLOPEDIA::EraseEncyclopediaCommand);
  layout->setMenuBar(menuBar);

  auto* top = new QHBoxLayout;
  auto* filter = new QGroupBox("Encyclopedia Search Filter");
  auto* filterLayout = new QHBoxLayout(filter);
  auto* named = new QGridLayout;
  int row = 0;
  for (const BoxSpec& b : kFilterBoxes) {
    named->addWidget(new QLabel(b.caption), row, 0);
    QLineEdit* box = AddBox(b.name, b.length);
    // The years are seasons: digits only, as many as a year has.
    if (std::string_view(b.name).find("YEAR") != std::string_view::npos) TakeNumber(box, 0, 9999);
    named->addWidget(box, row, 1);
    ++row;
  }
  // The row after the last box takes the spare height, which keeps the boxes together at the top.
  named->setRowStretch(row, 1);
  filterLayout->addLayout(named);

  auto* minimums = new QGroupBox("Search Minimums");
  auto* minLayout = new QGridLayout(minimums);
  int i = 0;
  for (const BoxSpec& b : kMinimumBoxes) {
    // An entry takes two columns, caption and box: entry 4 gets row 1, with its caption in column
    // 2 and its box in column 3.
    const int r = i / 3;
    const int c = (i % 3) * 2;
    minLayout->addWidget(new QLabel(b.caption), r, c);
    // A minimum is a count or a number of yards: digits only, within the box's width.
    QLineEdit* box = AddBox(b.name, b.length);
    TakeNumber(box, 0, b.length >= 4 ? 9999 : 999);
    minLayout->addWidget(box, r, c + 1);
    ++i;
  }
  auto* clear = new QPushButton("&Clear Filter");
  clear->setObjectName("CLEARCOMMAND");
  // Rounding up puts the button in the row below the last box: 17 boxes fill rows 0 to 5, and (17
  // + 2) / 3 is 6.
  minLayout->addWidget(clear, (i + 2) / 3, 4, 1, 2);
  connect(clear, &QPushButton::clicked, this, &FBENCYCLOPEDIA::ClearFilter);
  filterLayout->addWidget(minimums, 1);
  top->addWidget(filter, 1);

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Statistic"));
  zlist_ = new QComboBox;
  zlist_->setObjectName("Zlist");
  zlist_->addItems({"Real", "Computer"});
  side->addWidget(zlist_);
  side->addWidget(new QLabel("Report"));
  reportList_ = new QComboBox;
  reportList_->setObjectName("ReportList");
  reportList_->setEditable(true);
  // Without this, Enter in the editable box could append the typed text as a new item, and
  // ReportItem would then take it for a listed report.
  reportList_->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view name : kEncyclopediaReports)
    reportList_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  side->addWidget(reportList_);
  side->addStretch();
  auto* refresh = new QPushButton("&Refresh");
  refresh->setObjectName("SEARCHVIEWCommand");
  // Enter runs the search. View/Print and Exit have auto-default switched off, so they do not take
  // Enter over when they hold the focus.
  refresh->setDefault(true);
  auto* print = new QPushButton("View/Print");
  print->setObjectName("Command1");
  print->setAutoDefault(false);
  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("OKCommand");
  exit->setAutoDefault(false);
  side->addWidget(refresh);
  side->addWidget(print);
  side->addWidget(exit);
  top->addLayout(side);
  layout->addLayout(top);

  table_ = new QTableWidget;
  table_->setObjectName("Grid");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setFont(FixedPitchFont());
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->setColumnCount(4);
  layout->addWidget(table_, 1);

  // The list counts from 0 and statSet_ from 1: "Real" is 1, "Computer" is 2.
  connect(zlist_, &QComboBox::currentIndexChanged, this, [this](int index) { statSet_ = index + 1; });
  connect(refresh, &QPushButton::clicked, this, &FBENCYCLOPEDIA::Refresh);
  connect(print, &QPushButton::clicked, this, &FBENCYCLOPEDIA::ViewPrint);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // The table keeps its headings outside its rows, so a heading click is passed on as row 0 of
  // grid_ and a click on table row r as row r + 1.
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { ClickGrid(0, column); });
  connect(table_, &QTableWidget::cellClicked, this, [this](int r, int column) { ClickGrid(r + 1, column); });

  zlist_->setCurrentIndex(0);
  // Adding the items has already selected the first one, so setCurrentIndex(0) sends no signal and
  // the value is set directly.
  statSet_ = 1;
  reportList_->setCurrentIndex(0);
  ShowGrid();
}

// Creates a box and registers it in boxes_; the caller puts it in a layout. The width allows for
// at least four characters: a length of 3 gives 16 + 9 * 4 = 52 pixels, a length of 15 gives 151.
QLineEdit* FBENCYCLOPEDIA::AddBox(const char* name, int maxLength) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  box->setMaximumWidth(16 + 9 * std::max(maxLength, 4));
  boxes_[name] = box;
  return box;
}

EncyclopediaFilter FBENCYCLOPEDIA::Filter() const {
  // at() throws for a name that is not in boxes_, so a misspelt name shows up as an exception and
  // not as an empty criterion. An empty box gives an empty string.
  auto text = [this](const char* name) { return Utf8ToCp1252(boxes_.at(name)->text().toStdString()); };
  EncyclopediaFilter f;
  f.Name = text("NAMEText");
  f.Offense = text("POText");
  f.Defense = text("PDText");
  f.Special = text("PSText");
  f.Team = text("ABBREVText");
  f.FirstYear = text("FIRSTYEARText");
  f.LastYear = text("LASTYEARText");
  f.RushAttempts = text("RNATTEXT");
  f.Receptions = text("CANOTEXT");
  f.PassAttempts = text("PAATTEXT");
  f.KickReturns = text("KRNOTEXT");
  f.PuntReturns = text("PRNOTEXT");
  f.Fumbles = text("FMNOTEXT");
  f.Punts = text("PTNOTEXT");
  f.Ints = text("INNOTEXT");
  f.Sacks = text("SKText");
  f.Tackles = text("TKText");
  f.DefRating = text("DEFText");
  f.Blocking = text("BLOCKText");
  f.FieldGoals = text("FGMText");
  f.Points = text("PointsText");
  f.RushYards = text("RNYDText");
  f.RecYards = text("CAYDTEXT");
  f.PassYards = text("PAYDText");
  return f;
}

int FBENCYCLOPEDIA::ReportItem() const {
  const int index = reportList_->currentIndex();
  // The box is editable, so its text can differ from the item at the current index; the index
  // counts as a choice while the two agree.
  if (index < 0 || reportList_->currentText() != reportList_->itemText(index)) return -1;
  return index;
}

void FBENCYCLOPEDIA::ClearFilter() {
  for (auto& [name, box] : boxes_) box->clear();
}

// The old result is dropped first. When the search throws or finds too many entries, the method
// returns with result_ empty and grid_ untouched, so the table goes on showing its earlier
// contents.
void FBENCYCLOPEDIA::Refresh() {
  result_.clear();
  EncyclopediaSearch search;
  try {
    // Destroyed when the try block is left, by an exception too, and so before a message is shown.
    BusyCursor busy;
    search = SearchEncyclopedia(session_.setup.ProgramFolder, Filter(), statSet_);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Huddle Encyclopedia", MessageIcon::Warning);
    return;
  }
  if (search.TooMany) {
    session_.messages->Show("This search resulted in more than 8000 entries!", "Too many entries!");
    return;
  }
  result_ = std::move(search.Entries);
  // The report is picked by the text in the box, so typed text is passed on just as a listed name
  // is. A new choice in the Statistic or Report box reaches the grid here, at the next Refresh.
  grid_ = EncyclopediaGridOf(result_, statSet_, Utf8ToCp1252(reportList_->currentText().toStdString()));
  ShowGrid();
}

void FBENCYCLOPEDIA::ShowGrid() {
  table_->clear();
  const EncyclopediaGrid empty = {{"", "", "", ""}};
  // Row 0 is read below to learn the number of columns, so an empty grid_ is replaced by one row
  // of four blank headings.
  const EncyclopediaGrid& grid = grid_.empty() ? empty : grid_;
  const int columns = static_cast<int>(grid[0].size());
  table_->setColumnCount(columns);
  // The headings are not a table row: a grid of 11 rows shows 10.
  table_->setRowCount(static_cast<int>(grid.size()) - 1);
  QStringList headings;
  for (const std::string& h : grid[0]) headings << RecordText(h);
  table_->setHorizontalHeaderLabels(headings);
  for (size_t r = 1; r < grid.size(); ++r) {
    for (size_t k = 0; k < grid[r].size(); ++k) {
      auto* item = new QTableWidgetItem(RecordText(grid[r][k]));
      if (k != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(r) - 1, static_cast<int>(k), item);
    }
  }
  // Starting widths: 0 for column 0, 100 + 40 = 140 pixels for column 1 and 33 + 12 = 45 for the
  // rest. They are set again at each rebuild, before WidenColumnsToItems runs.
  table_->setColumnWidth(0, 0);
  if (columns > 1) table_->setColumnWidth(1, Pixels(1500) + 40);
  for (int k = 2; k < columns; ++k) table_->setColumnWidth(k, Pixels(500) + 12);
  WidenColumnsToItems(table_);
}

void FBENCYCLOPEDIA::ClickGrid(int row, int column) {
  // lastSortColumn_ lives in the window, so it carries over from one click to the next and from
  // one search to the next.
  ClickEncyclopediaGrid(grid_, row, column, lastSortColumn_);
  ShowGrid();
}

void FBENCYCLOPEDIA::ViewPrint() {
  try {
    // Prints grid_ in its present order, with the report selected at this moment. If publishing
    // throws, StatReportXXX is not reached.
    PublishReport(session_.setup, session_.reports, EncyclopediaReport(grid_, ReportItem()));
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Huddle Encyclopedia", MessageIcon::Warning);
    return;
  }
  StatReportXXX(session_, this);
}

void FBENCYCLOPEDIA::AddToEncyclopedia() {
  {
    // The inner block destroys the dialog before the setup is reloaded.
    ADDENCYCLOPEDIA window(session_, this);
    window.exec();
  }
  ReloadSetup(session_);
}

void FBENCYCLOPEDIA::EraseEncyclopediaCommand() {
  try {
    // A false answer leaves the grid as it is.
    if (!EraseEncyclopediaAsked(session_)) return;
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "Huddle Encyclopedia", MessageIcon::Warning);
    return;
  }
  // The grid's cells are emptied; its rows and columns stay.
  for (auto& row : grid_)
    for (auto& cell : row) cell.clear();
  ShowGrid();
}

}  // namespace huddle
