/*
 * Shows the defence's call box and turns the coach's clicks into changes of a DefenseBox. A
 * control's signal runs a rule function on the box inside Run, and Sync then copies the whole box
 * back into the widgets, so a choice that alters other lists shows at once. Blocked signals and
 * the syncing_ flag keep that copy from being taken for new clicks. The session and desk are
 * fetched through a callback at each action, while the CPU button goes straight to the owner's
 * callback.
 */
#include "game/ui/defense_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/session.h"
#include "common/ui/qt_text.h"

namespace huddle {
namespace {

// The fixed-width font keeps columns padded with spaces in line. With `multi`, a click toggles its
// row and leaves the others as they are.
QListWidget* MakeList(QWidget* parent, const char* name, bool multi = false) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return list;
}

// A list as high as `rows` lines where the box has the room; in a short game window it gives up
// lines down to a few, and scrolls, rather than pushing the box's other controls over each other.
void FitRows(QListWidget* list, int rows) {
  constexpr int kFewestRows = 3;
  const auto height = [list](int lines) {
    // With a font height of 16 and a frame of 1, five lines need 16 * 5 + 2 + 4 = 86 pixels, and
    // the floor of three lines is 54. A list of three lines gets the same minimum and maximum, so
    // its height is fixed.
    return QFontMetrics(list->font()).height() * lines + 2 * list->frameWidth() + 4;
  };
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setMinimumHeight(height(std::min(rows, kFewestRows)));
  list->setMaximumHeight(height(rows));
}

QComboBox* MakeCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  return combo;
}

// Sync comes here after each action, so an unchanged list is left alone and keeps its items and
// scroll position. The size test comes first and also stops the loop from reading past the end of
// `lines`.
void FillLines(QListWidget* list, const std::vector<std::string>& lines) {
  bool same = list->count() == static_cast<int>(lines.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == RecordText(lines[size_t(i)]);
  if (same) return;
  list->clear();
  for (const std::string& line : lines) list->addItem(RecordText(line));
  // As wide as its longest line, with room for the scroll bar it shows in a short window, so a
  // narrow column neither cuts a line nor adds a bar across the list's last lines.
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int i = 0; i < list->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
  const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  constexpr int kItemMargins = 8;  // the item's own margins and a pixel of rounding
  // For example, a longest line of 120 pixels, a frame of 1 and a bar of 16 give 120 + 2 + 8 + 16
  // = 146.
  list->setMinimumWidth(widest + 2 * list->frameWidth() + kItemMargins + bar);
}

// Blocking the list silences currentRowChanged, which refilling it or setting the row would
// otherwise raise for a choice nobody made. An Index outside the lines, such as -1, leaves nothing
// selected.
void Show(QListWidget* list, const BoxList& model) {
  const QSignalBlocker block(list);
  FillLines(list, model.Lines);
  list->clearSelection();
  if (model.Index >= 0 && model.Index < list->count()) {
    list->setCurrentRow(model.Index);
    list->item(model.Index)->setSelected(true);
  }
  list->setEnabled(model.Enabled);
}

void Show(QListWidget* list, const BoxMultiList& model) {
  const QSignalBlocker block(list);
  FillLines(list, model.Lines);
  // Each row is set on or off explicitly, so a row that Qt toggled on the click goes back if the
  // box did not accept it.
  for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(model.IsSelected(i));
  list->setEnabled(model.Enabled);
}

void Show(QComboBox* combo, const BoxList& model) {
  const QSignalBlocker block(combo);
  if (combo->count() != static_cast<int>(model.Lines.size())) {
    combo->clear();
    for (const std::string& line : model.Lines) combo->addItem(RecordText(line));
  }
  // An index of -1 leaves the combo box without a current entry.
  combo->setCurrentIndex(model.Index);
  combo->setEnabled(model.Enabled);
}

// Gives bare declarations without a selector, so Sync can use them alone for the label and inside
// a rule for the shape.
QString Colours(int32_t fore, int32_t back) {
  return QString("color: %1; background-color: %2;")
      .arg(StoredColour(fore).name(), StoredColour(back).name());
}

}  // namespace

// The path for all controls except CPU. Signals raised while Sync is writing are dropped.
// Otherwise the handler changes the box and everything is redrawn from it, so a choice the rules
// refuse jumps back on the screen to what the box holds.
template <class Handler>
void DefenseFrame::Run(Handler handler) {
  if (syncing_) return;
  handler();
  Sync();
}

// The box is held by reference and must outlive the frame. Nothing is copied from it here: the
// lists stay empty until the first Sync.
DefenseFrame::DefenseFrame(DefenseBox& box, std::function<DefenseDesk()> desk, std::function<void()> computer,
                           QWidget* parent)
    : QWidget(parent), box_(box), desk_(std::move(desk)) {
  setObjectName("DefenseCallBox");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);

  titleShape_ = new QFrame(this);
  titleShape_->setObjectName("DefPlayCallShape");
  auto* titleLayout = new QVBoxLayout(titleShape_);
  titleLayout->setContentsMargins(4, 2, 4, 2);
  title_ = new QLabel(titleShape_);
  title_->setObjectName("DefPlayCallTeamLabel");
  title_->setAlignment(Qt::AlignCenter);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  titleLayout->addWidget(title_);
  grid->addWidget(titleShape_, 0, 0, 1, 3);

  // Three columns: the call and the coverage; the line, the style and the spy; the estimates,
  // the doubles and the blitz.
  auto* left = new QVBoxLayout();
  platoonList_ = MakeCombo(this, "DefensePlatoonList");
  defenseList_ = MakeList(this, "DefenseList");
  coverageList_ = MakeList(this, "CoverageList");
  passSpreadList_ = MakeList(this, "PassSpreadList");
  swap_ = new QPushButton("Swap Corners", this);
  swap_->setObjectName("SwapCommand");
  // The backs who cover nobody under the man coverage chosen; the engine writes it whenever it
  // matches receivers with defenders.
  freeSafety_ = new QLabel(this);
  freeSafety_->setObjectName("FreeSafetyLabel");
  freeSafety_->setWordWrap(true);
  for (QWidget* w : std::initializer_list<QWidget*>{platoonList_, defenseList_, coverageList_, passSpreadList_,
                                                    swap_, freeSafety_})
    left->addWidget(w);
  left->addStretch();
  grid->addLayout(left, 1, 0);
  auto* middle = new QVBoxLayout();
  defLineList_ = MakeList(this, "DefLineList");
  styleList_ = MakeList(this, "StyleList");
  qbSpyList_ = MakeList(this, "QBspyList");
  // In a short window the lists with a fixed set of lines keep them before the spy list grows.
  middle->addWidget(defLineList_, 5);
  middle->addWidget(styleList_, 3);
  middle->addWidget(qbSpyList_, 1);
  middle->addStretch();
  grid->addLayout(middle, 1, 1);

  auto* right = new QVBoxLayout();
  keyList_ = MakeList(this, "KeyList");
  keyedOffenseList_ = MakeCombo(this, "KeyedOffenseList");
  doubledLabel_ = new QLabel(this);
  doubledLabel_->setObjectName("DoubledLabel");
  // Several rows can be marked here and in the blitz list; which marks remain after a click is up
  // to the box, through Sync.
  doubledList_ = MakeList(this, "DoubledList", true);
  doubledPassList_ = MakeCombo(this, "DoubledPassList");
  sackLabel_ = new QLabel(this);
  sackLabel_->setObjectName("SackLabel");
  sackLabel_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  blitzList_ = MakeList(this, "BlitzList", true);
  // Likewise the key and double lists keep their lines before the blitz list grows.
  for (auto [w, stretch] : {std::pair<QWidget*, int>{keyList_, 7}, {keyedOffenseList_, 0}, {doubledLabel_, 0},
                            {doubledList_, 6}, {doubledPassList_, 0}, {sackLabel_, 0}, {blitzList_, 1}})
    right->addWidget(w, stretch);
  grid->addLayout(right, 1, 2);
  // The columns share the width 1 : 1 : 3, so of 500 pixels the right one gets about 300, as far
  // as the lists' minimum widths allow.
  grid->setColumnStretch(2, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  // The short lists show all their lines.
  for (auto [list, rows] : {std::pair{defenseList_, 5}, std::pair{coverageList_, 6},
                            std::pair{passSpreadList_, 3}, std::pair{defLineList_, 5},
                            std::pair{styleList_, 3}, std::pair{qbSpyList_, 5}, std::pair{keyList_, 7}, std::pair{doubledList_, 6}})
    FitRows(list, rows);

  auto* bottom = new QHBoxLayout();
  bottom->setObjectName("DefenseCommandRow");
  sticky_ = new QCheckBox(" Repeat Defense", this);
  sticky_->setObjectName("StickyCheck");
  clock_ = new QCheckBox("Clock Options", this);
  clock_->setObjectName("DefenseShowClockCheck");
  cpu_ = new QPushButton("&CPU", this);
  cpu_->setObjectName("DefenseComputerCommand");
  bottom->addWidget(sticky_);
  bottom->addWidget(clock_);
  bottom->addStretch();
  bottom->addWidget(cpu_);
  grid->addLayout(bottom, 2, 0, 1, 3);

  // What each control does.
  connect(defenseList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // This follows clicks instead of row changes, so clicking the line already chosen reaches the
    // rule too. Capturing by reference works because Run calls the handler before it returns.
    Run([&] {
      DefenseDesk d = desk_();
      ClickDefenseList(d, defenseList_->row(item));
    });
  });
  // Qt reports the first click of a double click through itemClicked, so the line has already been
  // through ClickDefenseList and no row is needed here.
  connect(defenseList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    Run([&] {
      DefenseDesk d = desk_();
      DoubleClickDefenseList(d);
    });
  });
  // `activated` comes only from the user, and also when the same entry is picked again.
  connect(platoonList_, &QComboBox::activated, this, [this](int row) {
    Run([&] {
      // An owner that sets platoonChosen takes over the choice entirely; the plain rule runs only
      // without it. Sync follows in both cases.
      if (platoonChosen) {
        platoonChosen(row);
      } else {
        SelectDefensePlatoon(desk_().session, box_, row);
      }
    });
  });
  // currentRowChanged also follows the arrow keys. It fires for changes made by code as well,
  // which is why Show blocks the list's signals.
  connect(coverageList_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([&] { SelectCoverage(desk_().session, box_, row); }); });
  connect(passSpreadList_, &QListWidget::currentRowChanged, this, [this](int row) {
    Run([&] {
      DefenseDesk d = desk_();
      SelectPassSpread(d, row);
    });
  });
  connect(swap_, &QPushButton::clicked, this, [this] {
    Run([&] {
      DefenseDesk d = desk_();
      ClickSwapCorners(d);
    });
  });
  connect(defLineList_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([&] { SelectDefLine(desk_().session, box_, row); }); });
  connect(styleList_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([&] { SelectStyle(desk_().session, box_, row); }); });
  connect(qbSpyList_, &QListWidget::currentRowChanged, this, [this](int row) {
    Run([&] {
      DefenseDesk d = desk_();
      SelectQbSpy(d, row);
    });
  });
  connect(keyList_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([&] { SelectKey(desk_().session, box_, row); }); });
  connect(keyedOffenseList_, &QComboBox::currentIndexChanged, this,
          [this](int row) { Run([&] { SelectKeyedOffense(desk_().session, box_, row); }); });
  connect(doubledList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Qt has already toggled the row when the click is reported, so isSelected() is the state the
    // coach asks for, not the earlier one.
    Run([&] { ClickDoubled(desk_().session, box_, doubledList_->row(item), item->isSelected()); });
  });
  connect(doubledPassList_, &QComboBox::currentIndexChanged, this,
          [this](int row) { Run([&] { SelectDoubledPass(desk_().session, box_, row); }); });
  connect(blitzList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Only the row is passed on, not its new state; Sync then marks the rows the box says are
    // selected.
    Run([&] { ClickBlitz(desk_().session, box_, blitzList_->row(item)); });
  });
  connect(sticky_, &QCheckBox::toggled, this, [this](bool on) { Run([&] { SetRepeatDefense(box_, on); }); });
  connect(clock_, &QCheckBox::toggled, this, [this](bool on) { Run([&] { SetClockOptions(box_, on); }); });
  // This bypasses Run, so no Sync follows, and a callback that changes the box has to see to the
  // redraw. The test is needed because calling an empty std::function throws.
  connect(cpu_, &QPushButton::clicked, this, [computer = std::move(computer)] {
    if (computer) computer();
  });
}

// Copies the whole box, since one choice may change several lists. syncing_ must be cleared at the
// end on every path: an early return added in between would make Run ignore all later input.
void DefenseFrame::Sync() {
  syncing_ = true;
  title_->setText(RecordText(box_.Title));
  title_->setStyleSheet(Colours(box_.TitleFore, box_.TitleBack));
  // The selector limits the border to the shape itself; bare declarations would pass it on to the
  // label inside.
  titleShape_->setStyleSheet(
      QString("#DefPlayCallShape { %1 border: 2px solid %2; }")
          .arg(Colours(box_.TitleFore, box_.TitleBack), StoredColour(box_.TitleFore).name()));
  Show(defenseList_, box_.DefenseList);
  Show(platoonList_, box_.DefensePlatoonList);
  Show(coverageList_, box_.CoverageList);
  Show(passSpreadList_, box_.PassSpreadList);
  Show(defLineList_, box_.DefLineList);
  Show(styleList_, box_.StyleList);
  Show(qbSpyList_, box_.QBspyList);
  Show(keyList_, box_.KeyList);
  Show(keyedOffenseList_, box_.KeyedOffenseList);
  doubledLabel_->setText(RecordText(box_.DoubledLabel));
  doubledLabel_->setToolTip(RecordText(box_.DoubledToolTip));
  Show(doubledList_, box_.DoubledList);
  Show(doubledPassList_, box_.DoubledPassList);
  sackLabel_->setText(RecordText(box_.SackLabel));
  Show(blitzList_, box_.BlitzList);
  // Has to come after Show, which sets the enabled state from the list's own flag;
  // BlitzListEnabled has the final say.
  blitzList_->setEnabled(box_.BlitzListEnabled);
  {
    // setChecked raises toggled whenever the state changes, so both boxes are silenced while they
    // are written.
    const QSignalBlocker a(sticky_);
    const QSignalBlocker b(clock_);
    sticky_->setChecked(box_.StickyCheck);
    clock_->setChecked(box_.DefenseShowClockCheck);
  }
  cpu_->setEnabled(box_.CpuEnabled);
  syncing_ = false;
}

}  // namespace huddle
