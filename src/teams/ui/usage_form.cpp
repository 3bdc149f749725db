/*
 * Shows one player of a roster list at a time and writes each edit straight into the team slot's
 * records. Activate asks the rows callback for roster indexes, fills the list and selects its
 * first line; that selection runs ChooseLine, which sets player_ and has DisplayPlayer fill the
 * frame. The boxes, the check box and the two bulk buttons then act on slot_, the first two also
 * on player_. The show, hide and change events share atFront_ to decide when Activate runs.
 */
#include "teams/ui/usage_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"

namespace huddle {
namespace {

QString Text(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

// The boxes' control names, in UsageBox order.
constexpr std::array<const char*, kUsageBoxes> kBoxNames = {
    "RushText(2)", "RushText(3)", "RecText(2)", "RecText(3)", "PassText", "CurrentInjuryText", "ContractText",
};

}  // namespace

UsageForm::UsageForm(Session& session, int slot, std::function<std::vector<int>()> rows, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot), rows_(std::move(rows)) {
  setObjectName("USAGEFORM");
  setWindowTitle("Player Usage");
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget;
  list_->setObjectName("PlayerList");
  list_->setMinimumWidth(200);
  layout->addWidget(list_, 1);

  auto* right = new QVBoxLayout;
  frame_ = new QGroupBox;
  frame_->setObjectName("PlayerFrame");
  auto* form = new QGridLayout(frame_);
  active_ = new QCheckBox("Active");
  active_->setObjectName("ActiveCheck");
  form->addWidget(active_, 0, 0, 1, 3);
  form->addWidget(new QLabel("Target Usage"), 1, 0);
  form->addWidget(new QLabel("Game"), 1, 1);
  form->addWidget(new QLabel("Season"), 1, 2);
  // The boxes are made here in UsageBox order, before the row calls below fetch them through box()
  // to place them; placing first would hand null pointers to the grid.
  for (size_t b = 0; b < kUsageBoxes; ++b) {
    auto* edit = new QLineEdit;
    edit->setObjectName(kBoxNames[b]);
    const auto which = static_cast<UsageBox>(b);
    if (which == UsageBox::Contract) {
      TakeText(edit, UsageBoxLength(which));
    } else {
      TakeNumber(edit, 0, UsageBoxLast(which));
    }
    edit->setMaximumWidth(70);
    // Each change is stored as it is typed, when it lies in the box's range.
    connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
      // textEdited comes from the user's typing and not from setText, so DisplayPlayer can fill
      // the boxes without storing the shown texts back.
      StoreUsageBox(session_.slots, slot_, player_, which, Utf8ToCp1252(text.toStdString()));
    });
    boxes_[b] = edit;
  }
  // A null game box leaves the Game column empty, as the passing row does, because passing has a
  // season target alone.
  auto row = [&](int at, const char* caption, QLineEdit* game, QLineEdit* season) {
    form->addWidget(new QLabel(caption), at, 0);
    if (game != nullptr) form->addWidget(game, at, 1);
    form->addWidget(season, at, 2);
  };
  row(2, "Rushing", box(UsageBox::GameRushing), box(UsageBox::SeasonRushing));
  row(3, "Receiving", box(UsageBox::GameReceiving), box(UsageBox::SeasonReceiving));
  row(4, "Passing", nullptr, box(UsageBox::SeasonPassing));
  form->addWidget(new QLabel("Current Injury"), 5, 0);
  form->addWidget(box(UsageBox::CurrentInjury), 5, 1);
  form->addWidget(new QLabel("Contract Status"), 6, 0);
  form->addWidget(box(UsageBox::Contract), 6, 1, 1, 2);
  right->addWidget(frame_);

  auto* setReal = new QPushButton("&Set All To Real Usage");
  setReal->setObjectName("setreal");
  auto* allActive = new QPushButton("Set &All Active");
  allActive->setObjectName("Command2");
  allActive->setToolTip("Make all players active.");
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  right->addWidget(setReal);
  right->addWidget(allActive);
  right->addStretch(1);
  right->addWidget(ok);
  layout->addLayout(right);
  resize(560, 400);

  connect(list_, &QListWidget::currentRowChanged, this, &UsageForm::ChooseLine);
  // clicked is not raised by setChecked, so showing another player does not write to his record.
  connect(active_, &QCheckBox::clicked, this,
          [this](bool checked) { SetPlayerActive(session_.slots, slot_, player_, checked); });
  connect(allActive, &QPushButton::clicked, this, [this] {
    // The bulk change goes to the records behind the frame's back, so the shown player has to be
    // read again.
    SetAllActive(session_.slots, slot_);
    DisplayPlayer();
  });
  connect(setReal, &QPushButton::clicked, this, [this] {
    SetAllToRealUsage(session_.slots, slot_, session_.game.GameTeams[static_cast<size_t>(slot_)]);
    DisplayPlayer();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

void UsageForm::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  setWindowTitle(Text(UsageCaption(session_.slots.SlotTeams[static_cast<size_t>(slot_)])));
  // An unset callback counts as an empty list instead of being called, which would throw.
  shownRows_ = rows_ ? rows_() : std::vector<int>{};
  {
    // Clearing the list would otherwise report row changes in mid-rebuild. The blocker ends with
    // this scope, so setCurrentRow(0) below does reach ChooseLine.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const auto s = static_cast<size_t>(slot_);
    for (int p : shownRows_) {
      const auto i = static_cast<size_t>(p);
      list_->addItem(Text(session_.slots.SlotFirstNames[s][i] + " " + session_.slots.SlotLastNames[s][i]));
    }
  }
  // The first line shows its player (an empty list shows none).
  if (shownRows_.empty())
    ChooseLine(-1);
  else
    list_->setCurrentRow(0);
}

// List lines and roster indexes differ: with shownRows_ {7, 3}, row 1 picks player 3. A row
// outside the list, such as -1, sets player_ to 0.
void UsageForm::ChooseLine(int row) {
  player_ =
      row >= 0 && static_cast<size_t>(row) < shownRows_.size() ? shownRows_[static_cast<size_t>(row)] : 0;
  DisplayPlayer();
}

void UsageForm::DisplayPlayer() {
  const UsageDisplay shown = DisplayPlayerUsage(session_.slots, slot_, player_);
  frame_->setTitle(Text(shown.frame));
  active_->setChecked(shown.active);
  for (size_t b = 0; b < kUsageBoxes; ++b) boxes_[b]->setText(Text(shown.boxes[b]));
}

// The activation steps run once each time the window comes to the front: the showing and the
// activation that follows it are one coming to the front.
void UsageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set when the activation change came first and has already run the steps.
  if (atFront_) return;
  atFront_ = true;
  Activate();
}

void UsageForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // A spontaneous hide comes from the window system, such as minimizing, and keeps the flag. The
  // program's own hide, as by Ok, clears it so that the next showing activates again.
  if (!event->spontaneous()) atFront_ = false;
}

void UsageForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // Losing the focus ends this time at the front, so coming back rebuilds the list and returns
    // to its first line.
    atFront_ = false;
  } else if (!atFront_) {
    atFront_ = true;
    Activate();
  }
}

}  // namespace huddle
