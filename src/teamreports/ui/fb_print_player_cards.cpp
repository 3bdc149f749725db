/*
 * Lets the user tick players of one team and prints their cards in a small or large size. The menu
 * opener collects roster indexes from the roster grid, passes them in with `HandOver` and then
 * runs the dialog, whose show event rebuilds the list from them. Row i of the list always stands
 * for entry i of `cardPlayerList_`; printing relies on this when it pairs the tick marks with the
 * players. The chosen card size is kept in the program setup, while the tick marks and the
 * statistics choice start afresh at each showing.
 */
#include "teamreports/ui/fb_print_player_cards.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "league/program_settings.h"
#include "league/ui/setup_reload.h"
#include "teamreports/player_cards.h"
#include "teamreports/ui/card_printer.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

constexpr const char* kNoneSelected = "No players have been selected to print!";
constexpr const char* kComplete = "Printing Complete!";

// The print dialog; without any printer installed it starts on a PDF file in the league folder.
bool ChooseWithDialog(Session& session, QPrinter& printer, QWidget* parent) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // The PDF format and file name are set before the dialog is built on this printer, so that it
    // opens with them.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(
        QString::fromStdString((session.setup.LeagueFolder / "PlayerCards.pdf").string()));
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QPushButton* Button(const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

}  // namespace

FBPrintPlayerCards::FBPrintPlayerCards(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("FBPrintPlayerCards");
  setWindowTitle("Print Player Cards");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  // `PrintCards` calls this to let the user set up the printer; a false result, as when the dialog
  // is cancelled, stops the printing.
  chooser_ = [this](QPrinter& printer, QWidget* owner) { return ChooseWithDialog(session_, printer, owner); };

  auto* layout = new QVBoxLayout(this);
  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TeamLabel");
  QFont labelFont("MS Sans Serif", 12);
  labelFont.setBold(true);
  teamLabel_->setFont(labelFont);
  teamLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
  teamLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(teamLabel_, 0, Qt::AlignHCenter);

  playerList_ = new QListWidget;
  playerList_->setObjectName("PlayerList");
  // Four columns filled top to bottom, as a multi-column list box.
  playerList_->setFlow(QListView::TopToBottom);
  playerList_->setWrapping(true);
  playerList_->setResizeMode(QListView::Adjust);
  playerList_->setUniformItemSizes(true);
  playerList_->setMinimumSize(640, 300);
  // Each cell is 640 / 4 - 4 = 156 pixels wide, so four columns take 624 of the 640 minimum and
  // leave 16 to spare. The height follows the font, plus 6 pixels.
  playerList_->setGridSize(QSize(640 / 4 - 4, playerList_->fontMetrics().height() + 6));
  layout->addWidget(playerList_, 1);
  auto* hint = new QLabel("Select Player Cards To Print. Click 'Print Cards' When Finished.");
  hint->setObjectName("Label1");
  layout->addWidget(hint, 0, Qt::AlignHCenter);

  auto* selections = new QHBoxLayout;
  auto* all = Button("SelectAllCommand", "Select All Players");
  auto* none = Button("UnselectCommand", "Unselect All Players");
  auto* invert = Button("InvertCommand", "Invert Selections");
  for (auto* b : {all, none, invert}) selections->addWidget(b);
  layout->addLayout(selections);

  auto* bottom = new QHBoxLayout;
  auto* preferences = new QGroupBox("Card Preferences");
  auto* prefs = new QGridLayout(preferences);
  small_ = new QRadioButton("Small ( 2 x 3.5 - Avery 8376)");
  small_->setObjectName("CardOption_0");
  large_ = new QRadioButton("Large ( 5.5 x 4.25 - Avery 8387)");
  large_->setObjectName("CardOption_1");
  zlist_ = new QComboBox;
  zlist_->setObjectName("Zlist");
  prefs->addWidget(small_, 0, 0);
  prefs->addWidget(large_, 1, 0);
  prefs->addWidget(zlist_, 0, 1, 2, 1, Qt::AlignVCenter);
  bottom->addWidget(preferences);
  auto* placeholder = new QLabel;
  placeholder->setObjectName("Image2");
  placeholder->setPixmap(QPixmap::fromImage(CardPlaceholderPicture()));
  bottom->addWidget(placeholder);
  bottom->addStretch();
  auto* print = Button("PrintCommand", "Print Cards");
  auto* exit = Button("Command1", "E&xit");
  bottom->addWidget(print);
  bottom->addWidget(exit);
  layout->addLayout(bottom);

  // This comes before the `toggled` connections on purpose: after them it would run
  // `SizeChosen(0)` and overwrite the stored size before `Activate` had read it.
  small_->setChecked(true);
  connect(all, &QPushButton::clicked, this, [this] { SetAllChecks(1); });
  connect(none, &QPushButton::clicked, this, [this] { SetAllChecks(0); });
  connect(invert, &QPushButton::clicked, this, [this] { SetAllChecks(2); });
  // A size that becomes selected, by a click or by the showing, is stored and saved at once.
  connect(small_, &QRadioButton::toggled, this, [this](bool on) {
    // A change of size toggles both buttons, one off and one on. Testing `on` means that only the
    // newly selected size is saved.
    if (on) SizeChosen(0);
  });
  connect(large_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SizeChosen(1);
  });
  connect(print, &QPushButton::clicked, this, &FBPrintPlayerCards::PrintCards);
  // Exit (and Escape) only hides: the window stays loaded with its size options.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

// Must be called before the window is shown, because `Activate` builds the title and the list from
// these two values. Any slot other than 2 is taken as 1, so 0 and 3 both give slot 1.
void FBPrintPlayerCards::HandOver(int slot, std::vector<int> rosterIndexes) {
  slot_ = slot == 2 ? 2 : 1;
  cardPlayerList_ = std::move(rosterIndexes);
}

void FBPrintPlayerCards::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a showing by the program reloads the window; restoring it from a minimised state keeps
  // the tick marks.
  if (!event->spontaneous()) Activate();
}

void FBPrintPlayerCards::Activate() {
  zlist_->clear();
  zlist_->addItems({"Real Statistics", "Computer Statistics"});
  zlist_->setCurrentIndex(0);
  // The setup is reloaded before the card size is read below, so the buttons show the size that
  // the reload left in the session.
  ReloadSetup(session_);
  const std::string city(Trim(session_.slots.SlotTeams[static_cast<size_t>(slot_)].City));
  teamLabel_->setText("  " + RecordText(city) + " Player Cards  ");
  teamLabel_->adjustSize();
  setWindowTitle("Print player cards for " + RecordText(city));
  // Zero selects small and every other value large. If this changes the selected button, `toggled`
  // fires and the size is saved again: with a stored 1 on the first showing, `large_` replaces the
  // constructor's small and `SizeChosen(1)` runs.
  if (session_.setup.ProgramSetup.PlayerCardSize == 0) {
    small_->setChecked(true);
  } else {
    large_->setChecked(true);
  }
  DisplayRoster();
}

void FBPrintPlayerCards::DisplayRoster() {
  playerList_->clear();
  const auto& players = session_.slots.SlotPlayers[static_cast<size_t>(slot_)];
  for (const int p : cardPlayerList_) {
    // Valid indexes run from 1 to `size() - 1`; entry 0 does not count as a player. An index
    // outside that range still gets a blank row, because leaving it out would shift the later rows
    // against `cardPlayerList_`. A list of 4, 0, 9 gives three rows with the middle one blank.
    const bool known = p >= 1 && static_cast<size_t>(p) < players.size();
    const std::string name =
        known ? std::string(RTrim(players[static_cast<size_t>(p)].FullName)) : std::string();
    // Passing the list to the constructor appends the item and gives the list ownership of it.
    auto* line = new QListWidgetItem(RecordText(name), playerList_);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
  }
}

// Mode 1 ticks every row, 0 clears every row and 2 reverses each row by its own current state.
void FBPrintPlayerCards::SetAllChecks(int mode) {
  for (int i = 0; i < playerList_->count(); ++i) {
    QListWidgetItem* line = playerList_->item(i);
    const bool checked = mode == 2 ? line->checkState() != Qt::Checked : mode == 1;
    line->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
}

void FBPrintPlayerCards::SizeChosen(int size) {
  // The session takes the new size before the save is tried, so a failed save shows a message but
  // the choice still holds in memory.
  session_.setup.ProgramSetup.PlayerCardSize = static_cast<uint8_t>(size);
  try {
    SaveSetup(session_.setup);
  } catch (const std::exception& e) {
    session_.messages->Show(e.what());
  }
}

// Counts the ticks, asks for confirmation, lets the user set up the printer, then builds the
// sheets and prints them. A refusal or a cancel returns quietly and leaves the window open with
// its ticks.
void FBPrintPlayerCards::PrintCards() {
  std::vector<bool> checked;
  int count = 0;
  for (int i = 0; i < playerList_->count(); ++i) {
    // One flag is stored for every row, ticked or not, so `checked` stays the same length and
    // order as `cardPlayerList_`, which goes to `BuildPlayerCards` with it.
    checked.push_back(playerList_->item(i)->checkState() == Qt::Checked);
    count += checked.back() ? 1 : 0;
  }
  if (count == 0) {
    session_.messages->Show(kNoneSelected, kNoneSelected);
    return;
  }
  const bool smallCards = small_->isChecked();
  const std::string question =
      "Print " + std::to_string(count) + (smallCards ? " small" : " large") + " cards?";
  if (!session_.messages->AskYesNo(question, question, false)) return;

  // Combo index 0 becomes set 1 and index 1 becomes set 2. The value is written to the shared game
  // state before the print dialog opens, so it stays there even if that dialog is cancelled.
  session_.game.StatSet = zlist_->currentIndex() + 1;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(smallCards ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (!chooser_ || !chooser_(printer, this)) return;
  // The cards are laid out for letter stock in the card size's orientation, whatever the dialog
  // left.
  printer.setPageOrientation(smallCards ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The page is measured only after the orientation is put back, because turning the page swaps
  // its width and height and the layout is built from these figures.
  const PictureSize page = PrinterPageTwips(printer);
  CardJob job;
  job.kind = smallCards ? CardKind::Small : CardKind::Large;
  job.statSet = session_.game.StatSet;
  job.pageWidth = page.width;
  job.pageHeight = page.height;
  job.photoFolder = session_.setup.ProgramFolder / "PlayerPhotos";
  const PrinterTextMeasure measure;
  const auto sheets =
      BuildPlayerCards(session_.slots, slot_, cardPlayerList_, checked, job, measure, LoadCardPicture);
  const std::string failure =
      PrintCardSheets(printer, sheets, smallCards, CardPlaceholderPicture(), CardBannerPicture());
  // An empty text means the sheets were printed; anything else is the reason for the failure and
  // is shown instead of the completion message.
  if (!failure.empty()) {
    session_.messages->Show("Printing failed: " + failure, "Print Player Cards");
    return;
  }
  session_.messages->Show(kComplete, kComplete);
}

void AddPrintPlayerCardsOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                               std::function<RosterWindow*()> roster) {
  // The stored function keeps a reference to `session`, which therefore has to outlive the map
  // entry. The roster window is looked up at each call, and the command does nothing when there is
  // none.
  openers["PrintPlayerCardsMenu"] = [&session, roster = std::move(roster)] {
    RosterWindow* owner = roster ? roster() : nullptr;
    if (owner == nullptr) return;
    // The roster index of every grid row, in the order the grid shows them.
    std::vector<int> indexes;
    const QAbstractItemModel* model = owner->grid()->model();
    // Column 0 is read as the roster index. Text that is not a number converts to 0, which
    // `DisplayRoster` shows as a blank row.
    for (int row = 0; row < model->rowCount(); ++row) indexes.push_back(model->index(row, 0).data().toInt());
    // The dialog is made once for each roster window, which owns it, and is found again by object
    // name among its direct children.
    auto* window = owner->findChild<FBPrintPlayerCards*>("FBPrintPlayerCards", Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new FBPrintPlayerCards(session, owner);
    // The indexes are handed over at every opening, so a reused dialog follows the grid's present
    // order and team.
    window->HandOver(owner->slot(), std::move(indexes));
    window->exec();
  };
}

}  // namespace huddle
