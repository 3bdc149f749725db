/*
 * Fills two linked lists and turns a row of the second back into a location number. The chosen
 * division is kept in division_; DISPLAYDIV lists that division's consecutive locations, and
 * Choose adds the chosen row to the same first location. The session's ScreenMode is read at each
 * opening for the captions and again at the choice for the action, so it must not change while the
 * window is up. For a move, SetRelocation has to come before the window is shown, because Activate
 * writes the moving team's city into the caption.
 */
#include "teams/ui/one_team.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/follow_choice.h"
#include "league/divisions.h"
#include "teams/transactions.h"

namespace huddle {

ONETEAM::ONETEAM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("ONETEAM");
  resize(520, 360);
  auto* layout = new QVBoxLayout(this);
  caption_ = new QLabel;
  caption_->setObjectName("Label3");
  QFont bold = caption_->font();
  bold.setBold(true);
  caption_->setFont(bold);
  layout->addWidget(caption_);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Divison"), 0, 0);
  lists->addWidget(new QLabel("New Location"), 0, 1);
  divisions_ = new QListWidget;
  divisions_->setObjectName("DIVlist");
  locations_ = new QListWidget;
  locations_->setObjectName("LOCList");
  lists->addWidget(divisions_, 1, 0);
  lists->addWidget(locations_, 1, 1);
  layout->addLayout(lists, 1);

  auto* buttons = new QHBoxLayout;
  button_ = new QPushButton;
  button_->setObjectName("TRADECommand");
  button_->setStyleSheet("QPushButton { background-color: #00c000; padding: 4px 16px; }");
  button_->setDefault(true);
  // Wide enough for either caption: the style sheet leaves the size to the caption set first.
  button_->setMinimumWidth(button_->fontMetrics().horizontalAdvance("Relocate Team") + 40);
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command2");
  cancel->setStyleSheet("QPushButton { background-color: #ff4040; padding: 4px 16px; }");
  buttons->addStretch(1);
  buttons->addWidget(button_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Rows count from 0 and divisions from 1, so row 2 selects division 3. The locations are
  // refilled at once because Choose combines division_ with a location row, and the two must
  // belong together.
  FollowChosenRow(divisions_, [this](int row) {
    division_ = row + 1;
    DISPLAYDIV();
  });
  connect(locations_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  connect(button_, &QPushButton::clicked, this, &ONETEAM::Choose);
  connect(cancel, &QPushButton::clicked, this, &ONETEAM::reject);
}

void ONETEAM::SetRelocation(int team, Relocation relocate) {
  moveTeam_ = team;
  relocate_ = std::move(relocate);
}

bool ONETEAM::TradeMode() const {
  return RTrim(session_.game.ScreenMode) == kTradePlayerMode;
}

void ONETEAM::DISPLAYDIV() {
  locations_->clear();
  // Locations of a division are consecutive: with first 9 and size 4 the rows 0 to 3 stand for 9,
  // 10, 11 and 12. Locations without a city are listed too, with their number alone, which keeps
  // rows and locations in step.
  const int first = DivisionFirstLocation(division_);
  for (int n = first; n < first + DivisionSize(division_); ++n)
    locations_->addItem(QString(" %1 ").arg(n) +
                        RecordText(RTrim(session_.league.CityNames[static_cast<size_t>(n)])));
}

void ONETEAM::Activate() {
  divisions_->clear();
  for (int k = 1; k <= kDivisions; ++k)
    divisions_->addItem(QString(" %1 ").arg(k) +
                        RecordText(RTrim(session_.league.DivisionNames[static_cast<size_t>(k)])));
  {
    // Highlighting the division being shown chooses nothing new: the list below is filled here.
    const QSignalBlocker quiet(divisions_);
    divisions_->setCurrentRow(division_ - 1);
  }
  DISPLAYDIV();
  QString caption;
  if (TradeMode()) {
    // A player index outside 1..kRosterPlayers gives an empty name instead of an index outside the
    // slot's array.
    const int player = session_.game.PlayerIndex;
    const std::string_view name =
        player >= 1 && player <= kRosterPlayers
            ? RTrim(session_.slots.SlotPlayers[1][static_cast<size_t>(player)].ShortName)
            : std::string_view{};
    caption = "Choose a new team for " + RecordText(name);
    button_->setText("&Trade Player");
  } else {
    const bool known = moveTeam_ >= 1 && moveTeam_ <= kTeamLocations;
    caption = "Choose A New Location For " +
              RecordText(known ? RTrim(session_.league.CityNames[static_cast<size_t>(moveTeam_)])
                               : std::string_view{});
    button_->setText("&Relocate Team");
  }
  setWindowTitle(caption);
  caption_->setText(caption);
}

void ONETEAM::Choose() {
  Messages& messages = *session_.messages;
  const int row = locations_->currentRow();
  // A row can be current without being highlighted, so the selection is checked as well; a choice
  // needs a visibly selected row.
  if (row < 0 || locations_->currentItem() == nullptr || !locations_->currentItem()->isSelected()) {
    messages.Show("You must select a location.", "You must select a location.");
    return;
  }
  // The reverse of DISPLAYDIV's numbering: first location 9 and row 2 give 11.
  const int target = DivisionFirstLocation(division_) + row;
  if (!TradeMode()) {
    // A move needs a location whose city name is blank. An occupied one is reported and the window
    // stays open for another choice.
    if (!RTrim(session_.league.CityNames[static_cast<size_t>(target)]).empty()) {
      messages.Show("A team already exists here!", "Move Team");
      return;
    }
    if (!relocate_) return;
    relocate_(moveTeam_, target);
    accept();
    return;
  }
  // The window closes only when TradePlayer returns true; otherwise it stays open with the
  // selection kept.
  if (TradePlayer(session_, session_.game.PlayerIndex, target)) accept();
}

void ONETEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising.
  // Refilling the lists then would drop the selected location.
  if (!event->spontaneous()) Activate();
}

}  // namespace huddle
