/*
 * Collects ticks, marked games and a typed name in a dialog and hands them as one request to
 * BeginLeagueZip. Showing the window runs Activate, which lists the games afresh and puts the
 * default name back, but leaves the file ticks alone. The rows of the grid, games_ and
 * boxSelected_ run in step by index: DisplayGames rebuilds them together, and Mark changes a flag
 * and its cell as a pair. BeginZip reads the flags from the vector, not from the grid, so a mark
 * set in the cell alone would not count.
 */
#include "season/ui/fb_zip_league_files.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/mailer.h"
#include "netplay/address_book.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

namespace {

// The grid's columns: the game number (not shown), the mark, the score line and the week.
constexpr int kMarkColumn = 1;
// In pixels, indexed by grid column. The first entry belongs to the hidden game number; the other
// three add up to 293, the base of the grid's minimum width.
constexpr int kColumnWidths[] = {0, 33, 213, 47};

// The box starts without a parent. Adding it to a layout that already sits on a group box makes
// that group box its owner, so nothing here deletes it.
QCheckBox* Check(const char* name, const char* caption, QLayout* layout) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  layout->addWidget(box);
  return box;
}

}  // namespace

// Builds the controls once and leaves the grid, folder and name empty until Activate fills them.
// The nested layouts reach the dialog through `layout`, which gives their widgets their owner.
FBZIPLEAGUEFILES::FBZIPLEAGUEFILES(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBZIPLEAGUEFILES");
  setWindowTitle("Zip League Files");
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  resize(680, 420);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;

  auto* boxFrame = new QGroupBox("Boxscore Files");
  auto* boxLayout = new QVBoxLayout(boxFrame);
  grid_ = new QTableWidget(0, 4);
  grid_->setObjectName("GameGrid");
  grid_->setHorizontalHeaderLabels({"", "", "Game Score", "Week"});
  grid_->verticalHeader()->hide();
  // Cell text can change only through code, and no row highlight appears beside the "Yes" marks,
  // which are the one sign of a chosen game.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, kColumnWidths[c]);
  // Hiding a column does not renumber the others, so the mark stays at column 1 in clicks and in
  // item lookups.
  grid_->setColumnHidden(0, true);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for the shown columns and the scroll bar.
  grid_->setMinimumWidth(kColumnWidths[1] + kColumnWidths[2] + kColumnWidths[3] +
                         grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth() + 4);
  boxLayout->addWidget(grid_, 1);
  auto* gridButtons = new QHBoxLayout;
  auto* all = new QPushButton("Select &All");
  all->setObjectName("Command1");
  auto* none = new QPushButton("Select &None");
  none->setObjectName("Command2");
  gridButtons->addWidget(all);
  gridButtons->addWidget(none);
  boxLayout->addLayout(gridButtons);
  columns->addWidget(boxFrame, 1);

  auto* right = new QVBoxLayout;
  auto* filesFrame = new QGroupBox("Files To Include");
  auto* filesLayout = new QVBoxLayout(filesFrame);
  player_ = Check("PlayerCheck", "Player and Team files", filesLayout);
  rules_ = Check("RulesCheck", "League Rules", filesLayout);
  schedule_ = Check("ScheduleCheck", "Schedule", filesLayout);
  records_ = Check("RecordsCheck", "League Records", filesLayout);
  boxScore_ = Check("BoxScoreCheck", "Boxscores (listed at left)", filesLayout);
  coaches_ = Check("CoachesCheck", "Coaches", filesLayout);
  addressBook_ = Check("AddressBookCheck", "Address Book", filesLayout);
  right->addWidget(filesFrame);
  auto* nameFrame = new QGroupBox("Zip File Name");
  auto* nameLayout = new QGridLayout(nameFrame);
  text1_ = new QLineEdit;
  text1_->setObjectName("Text1");
  auto* folderCaption = new QLabel("Folder:");
  folderCaption->setObjectName("Label2");
  label1_ = new QLabel;
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  nameLayout->addWidget(text1_, 0, 0, 1, 2);
  nameLayout->addWidget(folderCaption, 1, 0, Qt::AlignTop);
  nameLayout->addWidget(label1_, 1, 1);
  nameLayout->setColumnStretch(1, 1);
  right->addWidget(nameFrame);
  right->addStretch(1);
  columns->addLayout(right);
  layout->addLayout(columns, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command3");
  auto* begin = new QPushButton("Begin &Zip");
  begin->setObjectName("Command4");
  buttons->addWidget(cancel);
  buttons->addWidget(begin);
  layout->addLayout(buttons);

  connect(grid_, &QTableWidget::cellClicked, this, &FBZIPLEAGUEFILES::ClickGrid);
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(begin, &QPushButton::clicked, this, &FBZIPLEAGUEFILES::BeginZip);
}

// The controls are filled before the base class handles the event.
void FBZIPLEAGUEFILES::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

// A failed address book load does not stop the window from filling. Its text is kept and shown
// last, over a list, folder and name that are already in place.
void FBZIPLEAGUEFILES::Activate() {
  const std::optional<std::string> failure = ReloadAddressBook(session_.setup, session_.league);
  DisplayGames();
  label1_->setText(QString::fromStdString(session_.setup.LeagueFolder.string()));
  text1_->setText(kDefaultZipName);
  if (failure) session_.messages->Show(*failure, "Huddle", MessageIcon::Warning);
}

void FBZIPLEAGUEFILES::DisplayGames() {
  games_ = ZipGames(session_.setup.LeagueFolder, session_.league.CityNames);
  // The flags take the new list's length before any row exists, so each row has one; three games
  // give three false flags.
  boxSelected_.assign(games_.size(), false);
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(games_.size()));
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const ZipGameRow& game = games_[static_cast<size_t>(row)];
    const QString cells[] = {QString::number(game.gameNumber), QString(),
                             QString::fromStdString(Cp1252ToUtf8(game.score)),
                             QString::fromStdString(game.week)};
    // Even the blank mark cell gets an item, because Mark uses the item at that place without
    // testing for null.
    for (int c = 0; c < 4; ++c) grid_->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
}

// The row must exist in both the grid and the vector; ClickGrid checks this, and SelectAll loops
// within the row count.
void FBZIPLEAGUEFILES::Mark(int row, bool marked) {
  boxSelected_[static_cast<size_t>(row)] = marked;
  grid_->item(row, kMarkColumn)->setText(marked ? "Yes" : "");
}

void FBZIPLEAGUEFILES::ClickGrid(int row, int column) {
  // Clicks on the score or week are ignored, so only the mark column toggles a game.
  if (column != kMarkColumn || row < 0 || row >= grid_->rowCount()) return;
  Mark(row, !boxSelected_[static_cast<size_t>(row)]);
}

void FBZIPLEAGUEFILES::SelectAll(bool marked) {
  for (int row = 0; row < grid_->rowCount(); ++row) Mark(row, marked);
}

// Gathers the request from the controls and closes the window only if BeginLeagueZip returns true;
// otherwise it stays open with its marks and ticks for another try.
void FBZIPLEAGUEFILES::BeginZip() {
  LeagueZipRequest request;
  request.typedName = text1_->text().toStdString();
  request.choices = {.players = player_->isChecked(),
                     .rules = rules_->isChecked(),
                     .schedule = schedule_->isChecked(),
                     .records = records_->isChecked(),
                     .boxScores = boxScore_->isChecked(),
                     .coaches = coaches_->isChecked(),
                     .addressBook = addressBook_->isChecked()};
  // Rows are turned into game numbers here. If the rows hold games 9, 8 and 7 and the first and
  // third are marked, the request gets 9 and 7. The boxscore tick travels separately in the
  // choices and does not filter this list.
  for (size_t row = 0; row < games_.size(); ++row)
    if (boxSelected_[row]) request.markedGames.push_back(games_[row].gameNumber);

  // Both locals must outlive the call, since the mail callback and the busy pointer callback refer
  // to them.
  const Mailer mailer;
  std::optional<BusyCursor> cursor;
  if (BeginLeagueZip(
          session_, request, [&mailer](const MailMessage& mail) { return mailer.Send(mail); },
          BusyPointerIn(cursor)))
    accept();
}

}  // namespace huddle
