/*
 * Builds the offence's call box and turns clicks, hovering and keys into play calls. Labels open a
 * pop-up list, which ShowPlayList fills and places; a picked line goes through `commit` to
 * ApplyOffensePlayCall. Option controls call rule functions whose OptionEffects come back through
 * ApplyEffects, which updates the controls with signals blocked so that no change is taken for a
 * user's click. The pop-up's state is shared through the session's game: PlayListMode tells
 * whether SelectedPlayLabel means a play label or a player label, so both must be set before the
 * list is shown. FillOffenseFrame hooks the box into the form.
 */
#include "game/ui/offense_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/picture_view.h"
#include "common/ui/qt_text.h"
#include "game/call_turn.h"
#include "game/game_layout.h"
#include "game/key_calls.h"
#include "game/ui/call_area.h"
#include "game/ui/defense_frame.h"
#include "game/ui/game_form.h"
#include "game/ui/poor_call_warning.h"
#include "model/lineups.h"

namespace huddle {

namespace {

constexpr int kLabelRows = 8;  // a play family per column, its eight plays down it
constexpr int kListPlaySelect = 0;
constexpr int kClickMode = 0;
constexpr int kMouseOverMode = 1;

// Turns an int into an array index. Negative values become 0, so At(-3) is 0, but there is no
// upper limit: callers must keep the value inside the array.
size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

QFont SmallFont(int points, bool bold = false) {
  QFont font;
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

QFont ListFont() {
  QFont font("DejaVu Sans Mono");
  // The hint makes Qt fall back on another fixed-width font where this one is not installed, so
  // the columns of the list lines still stand under their header.
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(8);
  return font;
}

// Colours are style sheets, as the call area sets the play labels back with one.
void SetColours(QWidget* widget, const QColor& text, const QColor& back) {
  // Labels need a selector to carry the second rule for the disabled state. Other widgets get bare
  // properties, which Qt also applies to their children unless a child has a style sheet of its
  // own.
  const QString colours = QString("color: %1; background-color: %2;").arg(text.name(), back.name());
  // A disabled play label shows greyed, as the style sheet's colour would hide it.
  widget->setStyleSheet(widget->inherits("QLabel")
                            ? QString("QLabel { %1 } QLabel:disabled { color: #a0a0a0; }").arg(colours)
                            : colours);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setFont(SmallFont(8));
  return box;
}

QComboBox* MakeCombo(QWidget* parent, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setFont(SmallFont(8));
  // As wide as its longest entry, whenever its entries are filled.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

void Fill(QComboBox* combo, const std::vector<std::string>& entries, int selected) {
  // Clearing and refilling moves the current entry several times; with signals blocked none of
  // these steps is reported as a change. A `selected` of -1 leaves the list without a choice.
  const QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& entry : entries) combo->addItem(RecordText(entry));
  combo->setCurrentIndex(selected);
}

void Select(QComboBox* combo, int entry) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(entry);
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << RecordText(line);
  return list.join('\n');
}

}  // namespace

OffenseBox::OffenseBox(GAMEFORM& form) : QObject(&form), form_(form), session_(form.session()) {
  setObjectName("OffenseBoxControls");
  // Picking a line runs this function and not CommitPickedLine directly, so the action can be
  // replaced from outside.
  commit = [this] { CommitPickedLine(); };
  buildPunt = [this] { ShowPuntBox(); };
  form.installEventFilter(this);
  MakeControls();
  MakePlayListBox();
  MakeAudibleBox();
}

// Lays the frame out in three rows: the play labels with the command column beside them, the
// player labels, and the options with the what-if lists about the opponent. The signals are
// connected last, once the controls they use exist.
void OffenseBox::MakeControls() {
  QFrame* frame = form_.offenseFrame();
  auto* outer = new QVBoxLayout(frame);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(3);

  auto* top = new QHBoxLayout;
  auto* labels = new QGridLayout;
  labels->setSpacing(1);
  for (int i = 0; i < kPlayLabels; ++i) {
    QLabel* label =
        MakeLabel(frame, QString("OffLabel%1").arg(i), QString::fromStdString(PlayLabelCaption(i)));
    label->setFont(SmallFont(7));
    // Without tracking, a label gets mouse moves only while a button is held, and opening lists by
    // hovering would miss them.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    SetColours(label, Qt::black, Qt::white);
    // Filled column by column: label 10 goes to row 2 of column 1, both counted from 0.
    labels->addWidget(label, i % kLabelRows, i / kLabelRows);
    offLabels_[At(i)] = label;
  }
  top->addLayout(labels, 1);
  auto* buttons = new QVBoxLayout;
  // The game's commands put the offence's pace and time-out in this column, under its last list.
  buttons->setObjectName("OffenseCommandColumn");
  fieldGoal_ = new QPushButton("FG", frame);
  fieldGoal_->setObjectName("FgCommand");
  punt_ = new QPushButton("Punt", frame);
  punt_->setObjectName("PuntCommand");
  computer_ = new QPushButton("&CPU", frame);
  computer_->setObjectName("OffenseComputerCommand");
  audible_ = MakeCheck(frame, "AudibleCheck", "Audible(0)");
  strong_ = new QPushButton("Strong L/R", frame);
  strong_->setObjectName("StrongCommand");
  for (QPushButton* b : {fieldGoal_, punt_, computer_, strong_}) {
    b->setFont(SmallFont(8));
    buttons->addWidget(b);
  }
  buttons->addWidget(audible_);
  specialFormations_ = MakeCombo(frame, "SpecialFormationsList");
  buttons->addWidget(specialFormations_);
  buttons->addStretch();
  top->addLayout(buttons);
  outer->addLayout(top, 1);

  auto* players = new QHBoxLayout;
  players->setSpacing(2);
  // Player slots count from 1, so element 0 of the label array is not used.
  for (int k = 1; k <= kPlayerLabels; ++k) {
    QLabel* label = MakeLabel(frame, QString("PlayerLabel%1").arg(k));
    label->setFont(SmallFont(8));
    label->setAlignment(Qt::AlignCenter);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    players->addWidget(label, 1);
    playerLabels_[At(k)] = label;
  }
  outer->addLayout(players);

  auto* bottom = new QHBoxLayout;
  // Must come before the layouts below, which place the boxes and lists made here.
  MakeOptionControls(frame);
  auto* options = new QGroupBox(frame);
  options->setObjectName("OffenseOptionsFrame");
  auto* optionGrid = new QGridLayout(options);
  optionGrid->setContentsMargins(3, 3, 3, 3);
  optionGrid->setSpacing(1);
  for (size_t i = 0; i < optionBoxes_.size(); ++i) {
    // Four boxes to a column: box 5 goes to row 1 of column 1, both counted from 0.
    optionBoxes_[i]->setParent(options);
    optionGrid->addWidget(optionBoxes_[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
  }
  bottom->addWidget(options);

  auto* wide = new QVBoxLayout;
  wide->setSpacing(1);
  for (int n = 1; n <= 2; ++n) wide->addWidget(backWide_[At(n)]);
  wide->addWidget(backBlock_);
  for (int n = 1; n <= 2; ++n) wide->addWidget(endWide_[At(n)]);
  wide->addWidget(endBlock_);
  bottom->addLayout(wide);

  auto* opponent = new QGroupBox("Opponent", frame);
  opponent->setObjectName("OpponentFrame");
  opponent->setFont(SmallFont(8));
  auto* opponentLayout = new QVBoxLayout(opponent);
  opponentLayout->setContentsMargins(3, 3, 3, 3);
  opponentLayout->setSpacing(1);
  const std::array<const char*, 5> names = {"CheckDplatList", "CheckDefenseList", "CheckCoverageList",
                                            "CheckDefLineList", "CheckBlitzList"};
  for (size_t i = 0; i < names.size(); ++i) {
    opponent_[i] = MakeCombo(opponent, names[i]);
    opponentLayout->addWidget(opponent_[i]);
  }
  bottom->addWidget(opponent, 1);
  outer->addLayout(bottom);

  // The option list the keyboard's option codes mirror; kept out of sight.
  optionList_ = new QListWidget(frame);
  optionList_->setObjectName("List2");
  // The list is in no layout, so this place far left of the frame holds and no resize brings it
  // into view.
  optionList_->setGeometry(-5000, 0, 120, 140);

  // The handlers keep a reference to the session's game, so a new game has to be written into the
  // same object and not put in its place.
  Game& g = session_.game;
  connect(fieldGoal_, &QPushButton::clicked, this, [this] {
    session_.game.PlayListMode = "PLAY";
    if (CallArea* area = CallAreaOf(form_)) area->FgCommand(fieldGoal_);
  });
  connect(punt_, &QPushButton::clicked, this, [this] {
    session_.game.PlayListMode = "PLAY";
    if (CallArea* area = CallAreaOf(form_))
      area->PuntCommand();
    else
      ShowPuntBox();
  });
  connect(computer_, &QPushButton::clicked, this, [this] {
    if (CallArea* area = CallAreaOf(form_)) area->OffenseComputerCommand();
  });
  // `clicked` comes from the user's click and not from setChecked(), so the code may set the boxes
  // without starting these handlers.
  connect(audible_, &QCheckBox::clicked, this, [&g](bool checked) { CheckAudible(g, checked); });
  connect(strong_, &QPushButton::clicked, this, [this, &g] {
    if (MayChangeCall()) ApplyEffects(SwitchStrongSide(g));
  });
  // `activated` is sent for a user's choice even when the entry was already the current one.
  connect(specialFormations_, &QComboBox::activated, this, [this, &g](int entry) {
    if (MayChangeCall()) ApplyEffects(ChooseSpecialFormation(g, session_.tables, entry));
  });
  for (int n = 1; n <= 2; ++n) {
    connect(backWide_[At(n)], &QCheckBox::clicked, this, [this, &g, n](bool checked) {
      if (MayChangeCall()) ApplyEffects(SetSplitWide(g, session_.tables, true, n, checked));
    });
    connect(endWide_[At(n)], &QCheckBox::clicked, this, [this, &g, n](bool checked) {
      if (MayChangeCall()) ApplyEffects(SetSplitWide(g, session_.tables, false, n, checked));
    });
  }
  // The list toggles an item before it sends the click, so isSelected() is already the new state.
  connect(backBlock_, &QListWidget::itemClicked, this, [this, &g](QListWidgetItem* item) {
    ApplyEffects(SetPassBlock(g, session_.tables, true, backBlock_->row(item), item->isSelected()));
  });
  connect(endBlock_, &QListWidget::itemClicked, this, [this, &g](QListWidgetItem* item) {
    ApplyEffects(SetPassBlock(g, session_.tables, false, endBlock_->row(item), item->isSelected()));
  });
  for (size_t i = 0; i < optionBoxes_.size(); ++i)
    connect(optionBoxes_[i], &QCheckBox::clicked, this, [this, &g, i](bool checked) {
      // The position in the array is the OptionBox value, as in Box().
      ApplyEffects(CheckOption(g, static_cast<OptionBox>(i), checked));
    });
  // Ticking an item reports through itemChanged, which Qt also sends when an item's flags or text
  // change; FillPlayOptions therefore blocks it while filling. Options count from 1, so the item
  // in row 2 is option 3.
  connect(optionList_, &QListWidget::itemChanged, this, [this, &g](QListWidgetItem* item) {
    if (!MayChangeCall()) return;
    g.CallOption = optionList_->row(item) + 1;
    ApplyEffects(TogglePlayOption(g, g.CallOption));
  });
  // These five lists set what defence the box assumes. Each handler changes the game and then has
  // an open pop-up worked out again.
  connect(opponent_[0], &QComboBox::activated, this,
          [this, &g](int entry) { OpponentChanged([&g, entry] { SetOpponentFormation(g, entry); }); });
  connect(opponent_[1], &QComboBox::activated, this,
          [this, &g](int entry) { OpponentChanged([&g, entry] { SetOpponentCall(g, entry); }); });
  connect(opponent_[2], &QComboBox::activated, this,
          [this, &g](int entry) { OpponentChanged([&g, entry] { SetOpponentCoverage(g, entry); }); });
  connect(opponent_[3], &QComboBox::activated, this,
          [this, &g](int entry) { OpponentChanged([&g, entry] { SetOpponentLinePlay(g, entry); }); });
  connect(opponent_[4], &QComboBox::activated, this,
          [this](int entry) { OpponentChanged([this, entry] { SetOpponentBlitz(session_, entry); }); });
}

void OffenseBox::MakeOptionControls(QWidget* parent) {
  // The order must be that of the OptionBox values, because Box() and the click handler turn a
  // value into a position here and back. A box put in the wrong place would switch another option.
  const std::array<std::pair<const char*, const char*>, 7> options = {{{"MotionCheck", "Motion"},
                                                                       {"PlayActionCheck", "Play Action"},
                                                                       {"RolloutCheck", "QB Roll"},
                                                                       {"ShotgunCheck", "Shotgun"},
                                                                       {"CounterCheck", "Run Counter"},
                                                                       {"NoScrambleCheck", "QB Must Pass"},
                                                                       {"HeadObCheck", "Head OB"}}};
  for (size_t i = 0; i < options.size(); ++i)
    optionBoxes_[i] = MakeCheck(parent, options[i].first, options[i].second);
  for (int n = 1; n <= 2; ++n) {
    backWide_[At(n)] = MakeCheck(parent, QString("RbWideCheck%1").arg(n), "-wide");
    endWide_[At(n)] = MakeCheck(parent, QString("TeWideCheck%1").arg(n), "-wide");
    // Hidden until FillPlayOptions has a caption for them; on its own "-wide" names no player.
    backWide_[At(n)]->hide();
    endWide_[At(n)]->hide();
  }
  for (QListWidget** list : {&backBlock_, &endBlock_}) {
    *list = new QListWidget(parent);
    (*list)->setSelectionMode(QAbstractItemView::MultiSelection);
    (*list)->setFont(SmallFont(7));
    (*list)->setMaximumHeight(44);
    (*list)->setMaximumWidth(130);
  }
  backBlock_->setObjectName("RbPassBlockList");
  endBlock_->setObjectName("TePassBlockList");
}

// Builds the pop-up as a child of the offence frame but outside its layout, so it can lie over the
// labels. PlaceAndShowPopup gives it its size and place.
void OffenseBox::MakePlayListBox() {
  QFrame* frame = form_.offenseFrame();
  playListBox_ = new QFrame(frame);
  playListBox_->setObjectName("PlayListBox");
  playListBox_->setFrameShape(QFrame::Box);
  // A child widget is not painted with a background by default, and the labels beneath would show
  // through.
  playListBox_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(playListBox_);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  auto* head = new QHBoxLayout;
  playListLabel_ = MakeLabel(playListBox_, "PlayListLabel");
  playListLabel_->setAlignment(Qt::AlignCenter);
  playListLabel_->setFont(SmallFont(9, true));
  expanded_ = MakeLabel(playListBox_, "ExpandedLabel", "+");
  // A label has no click signal, so the press is caught in eventFilter.
  expanded_->installEventFilter(this);
  auto* close = new QPushButton("X", playListBox_);
  close->setObjectName("XPlayBoxCommand");
  close->setFixedSize(18, 18);
  head->addWidget(playListLabel_, 1);
  head->addWidget(expanded_);
  head->addWidget(close);
  layout->addLayout(head);
  playListHeader_ = MakeLabel(playListBox_, "PlayListHeader");
  playListHeader_->setFont(ListFont());
  layout->addWidget(playListHeader_);
  auto* middle = new QHBoxLayout;
  playList_ = new QListWidget(playListBox_);
  playList_->setObjectName("PlayList");
  playList_->setFont(ListFont());
  // Lets eventFilter take Escape and the player digits before the list uses them for its own key
  // search.
  playList_->installEventFilter(this);
  middle->addWidget(playList_, 1);
  photoPanel_ = new QFrame(playListBox_);
  photoPanel_->setObjectName("NoAnalysisPicture");
  auto* panel = new QVBoxLayout(photoPanel_);
  panel->setContentsMargins(2, 2, 2, 2);
  photo_ = MakeLabel(photoPanel_, "NoAnalysisImage");
  photo_->setFixedSize(70, 80);
  number_ = MakeLabel(photoPanel_, "NoAnalysisLabel");
  number_->setAlignment(Qt::AlignCenter);
  number_->setFont(SmallFont(16, true));
  photoLines_ = MakeLabel(photoPanel_, "NoAnalysisText");
  photoLines_->setFont(ListFont());
  panel->addWidget(photo_);
  panel->addWidget(number_);
  panel->addWidget(photoLines_);
  panel->addStretch();
  middle->addWidget(photoPanel_);
  layout->addLayout(middle, 1);
  playHelp_ = MakeLabel(playListBox_, "PlayHelpLabel");
  playHelp_->setFont(SmallFont(8));
  layout->addWidget(playHelp_);
  playListBottom_ = MakeLabel(playListBox_, "PlayListBottomLabel");
  playListBottom_->setFont(SmallFont(8));
  layout->addWidget(playListBottom_);
  playListBox_->hide();

  connect(close, &QPushButton::clicked, this, [this] {
    // With a call area the closing goes through it; without one the box closes its pop-up itself.
    if (CallArea* area = CallAreaOf(form_))
      area->XPlayBoxCommand();
    else
      HidePlayListPopup();
  });
  // However the pop-up closes (here or by the call area), the labels take their colours back.
  playListBox_->installEventFilter(this);
  // A double click is preceded by a plain click, so both handlers run for it. ClickPlayList
  // decides by the user's setting which of the two makes the call.
  connect(playList_, &QListWidget::itemClicked, this, [this] { ClickPlayList(false); });
  connect(playList_, &QListWidget::itemDoubleClicked, this, [this] { ClickPlayList(true); });
}

void OffenseBox::MakeAudibleBox() {
  QFrame* box = form_.audibleBox();
  box->setAutoFillBackground(true);
  // The audible box is shared with the defence's text. A layout already there is reused, since a
  // widget can hold just one.
  auto* layout = qobject_cast<QBoxLayout*>(box->layout());
  if (layout == nullptr) layout = new QVBoxLayout(box);
  audibleText_ = MakeLabel(box, "AudibleText");
  audibleText_->setFont(ListFont());
  layout->addWidget(audibleText_, 1);
  auto* hide = new QPushButton("Hide", box);
  hide->setObjectName("OkAudibleCommand");
  layout->addWidget(hide, 0, Qt::AlignRight);
  connect(hide, &QPushButton::clicked, box, &QWidget::hide);
}

// ---- The box --------------------------------------------------------------------------------

void OffenseBox::Build() {
  ApplyBox(BuildOffenseCallBox(session_));
}

// Puts a finished view on the controls. It also resets the play labels' colours and writes the
// nickname into the pop-up's bottom line, so an open pop-up has to be refreshed after it, not
// before.
void OffenseBox::ApplyBox(const OffenseCallBoxView& view) {
  // An absent caption or tool tip leaves the old text standing.
  if (view.FieldGoalCaption) fieldGoal_->setText(RecordText(*view.FieldGoalCaption));
  if (view.FieldGoalToolTip) fieldGoal_->setToolTip(RecordText(*view.FieldGoalToolTip));
  fieldGoal_->setEnabled(view.FieldGoalEnabled);
  punt_->setEnabled(view.PuntEnabled);
  computer_->setEnabled(view.ComputerEnabled);
  audible_->setVisible(view.AudibleVisible);
  audible_->setEnabled(view.AudibleEnabled);
  audible_->setText(QString::fromStdString(view.AudibleCaption));
  {
    const QSignalBlocker block(audible_);
    audible_->setChecked(view.AudibleChecked);
  }
  if (view.AudiblePanelShown) {
    // Both sides write into the same box, so the defence's lines are cleared before the offence's
    // are shown.
    if (auto* defence = form_.audibleBox()->findChild<QLabel*>("DefenseAudibleText")) defence->clear();
    audibleText_->setText(Joined(view.AudiblePanelLines));
    form_.audibleBox()->show();
    form_.audibleBox()->raise();
  } else {
    audibleText_->clear();
    form_.audibleBox()->hide();
  }
  for (auto [box, checked] : {std::pair{OptionBox::NoScramble, view.NoScrambleChecked},
                              std::pair{OptionBox::HeadOb, view.HeadObChecked}}) {
    const QSignalBlocker block(Box(box));
    Box(box)->setChecked(checked);
  }
  Box(OptionBox::PlayAction)->setEnabled(view.PlayActionEnabled);
  playListBottom_->setText(RecordText(view.Nickname));
  // Label 0 is passed over, so the view's entry 0 has no effect and that label keeps its state.
  for (int i = 1; i < kPlayLabels; ++i) {
    QLabel* label = offLabels_[At(i)];
    label->setEnabled(view.LabelEnabled[At(i)]);
    SetColours(label, Qt::black, Qt::white);
  }
  // The what-if lists are filled once a game window; the selections follow the defence shown.
  if (opponent_[0]->count() < 5) ApplyOpponent(view.Opponent);
  // The fifth list, the blitzers, is not selected again here, so the user's choice in it stays
  // when the box is rebuilt.
  Select(opponent_[0], view.Opponent.FormationSelected);
  Select(opponent_[1], view.Opponent.CallSelected);
  Select(opponent_[2], view.Opponent.CoverageSelected);
  Select(opponent_[3], view.Opponent.LinePlaySelected);
  Fill(specialFormations_, view.SpecialFormations, view.SpecialFormationSelected);
  const QColor fore = StoredColour(view.ForeColor);
  const QColor back = StoredColour(view.BackColor);
  for (int k = 1; k <= kPlayerLabels; ++k) {
    QLabel* label = playerLabels_[At(k)];
    const OffensePlayerLabel& player = view.Players[At(k)];
    label->setText(RecordText(player.Caption));
    label->setFont(SmallFont(8, player.Bold));
    label->setToolTip(RecordText(player.ToolTip));
    SetColours(label, fore, back);
  }
  SetColours(expanded_, fore, playListBox_->palette().color(QPalette::Window));
}

void OffenseBox::ApplyOpponent(const OpponentLists& lists) {
  Fill(opponent_[0], lists.Formations, lists.FormationSelected);
  Fill(opponent_[1], lists.Calls, lists.CallSelected);
  Fill(opponent_[2], lists.Coverages, lists.CoverageSelected);
  Fill(opponent_[3], lists.LinePlays, lists.LinePlaySelected);
  // The blitz list starts on its first entry, as the view carries no selection for it.
  Fill(opponent_[4], lists.Blitzers, 0);
}

// Sets the options back for a new call. The lists and captions come from the session, and the
// ticks and selections are cleared without running the handlers that would change the call.
void OffenseBox::FillPlayOptions() {
  const OffenseOptionsView view = FillOffensePlayOptions(session_);
  {
    // An item made with the list as parent is inserted at once, so setting its flags and tick
    // would otherwise run TogglePlayOption for every line.
    const QSignalBlocker block(optionList_);
    optionList_->clear();
    for (const std::string& text : view.OptionList) {
      auto* item = new QListWidgetItem(RecordText(text), optionList_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  // The two boxes left out, NoScramble and HeadOb, are set from the view in ApplyBox.
  for (OptionBox box : {OptionBox::Motion, OptionBox::PlayAction, OptionBox::Rollout, OptionBox::Counter,
                        OptionBox::Shotgun}) {
    const QSignalBlocker block(Box(box));
    Box(box)->setChecked(false);
  }
  for (int n = 1; n <= 2; ++n)
    for (auto [check, caption] : {std::pair{backWide_[At(n)], view.BackWideCaptions[At(n)]},
                                  std::pair{endWide_[At(n)], view.EndWideCaptions[At(n)]}}) {
      const QSignalBlocker block(check);
      check->setChecked(false);
      check->setText(RecordText(caption));
      // An empty caption means there is nobody to split wide in this place, so the box disappears.
      check->setVisible(!caption.empty());
    }
  for (auto [list, lines] :
       {std::pair{backBlock_, &view.BackPassBlock}, std::pair{endBlock_, &view.EndPassBlock}}) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& line : *lines) list->addItem(RecordText(line));
  }
}

QCheckBox* OffenseBox::Box(OptionBox box) const {
  return optionBoxes_[static_cast<size_t>(box)];
}

bool OffenseBox::MayChangeCall() {
  CallArea* area = CallAreaOf(form_);
  // Without a call area there is no turn to respect, and changes are allowed.
  return area == nullptr || MayCallNow(area->turn());
}

void OffenseBox::OpponentChanged(const std::function<void()>& change) {
  // The change comes first, because the refreshed list is worked out from the game it alters.
  change();
  RefreshPlayBox();
}

// Carries out what a rule function decided. The order matters at the end: closing comes before
// refreshing, so a closed pop-up is not filled again, and rebuilding comes before refreshing,
// because ApplyBox would wipe the open label's inverted colours and the list's bottom line.
void OffenseBox::ApplyEffects(const OptionEffects& e) {
  for (auto [box, checked] : e.Boxes) {
    const QSignalBlocker block(Box(box));
    Box(box)->setChecked(checked);
  }
  for (auto [n, checked] : e.BackWideBoxes) {
    const QSignalBlocker block(backWide_[At(n)]);
    backWide_[At(n)]->setChecked(checked);
  }
  for (auto [list, entries] : {std::pair{backBlock_, &e.BackBlockEntriesDeselected},
                               std::pair{endBlock_, &e.EndBlockEntriesDeselected}})
    for (int entry : *entries)
      if (QListWidgetItem* item = list->item(entry)) {
        // Entries that the list does not hold were skipped by the test above, so a short list is
        // no problem.
        const QSignalBlocker block(list);
        item->setSelected(false);
      }
  // A negative entry means the selection stays as it is.
  if (e.SpecialFormationShown >= 0) Select(specialFormations_, e.SpecialFormationShown);
  if (!e.Refusal.empty()) session_.messages->Show(e.Refusal, e.Refusal);
  if (e.RedrawOffense) {
    session_.hooks->RedrawOffense();
    session_.hooks->RedrawScoreboard();
  }
  if (e.HidePlayBox) HidePlayListPopup();
  if (e.RebuildBox) Build();
  if (e.RefreshPlayBox) RefreshPlayBox();
}

// ---- The play-list pop-up ---------------------------------------------------------------------

void OffenseBox::ClickPlayLabel(int label) {
  // A click is the user's answer to any message still up, whatever the box's mode.
  session_.hooks->HideMessagePicture();
  // In the other mode the lists open by hovering, and a click does no more than put the message
  // away.
  if (session_.setup.ProgramSetup.OffensePlayBoxMode != kClickMode) return;
  OpenPlayLabel(label);
}

void OffenseBox::ClickPlayerLabel(int slot) {
  session_.hooks->HideMessagePicture();
  if (session_.setup.ProgramSetup.OffensePlayBoxMode != kClickMode) return;
  OpenPlayerLabel(slot);
}

void OffenseBox::OpenPlayLabel(int label) {
  Game& g = session_.game;
  g.PlayListMode = "PLAY";
  form_.openingPicture()->hide();
  // Set before the list is shown, because ShowPlayList reads the label from the game to invert it
  // and to place the pop-up under it.
  g.SelectedPlayLabel = label;
  ShowPlayList(playListFiller(session_, label));
}

void OffenseBox::OpenPlayerLabel(int slot) {
  Game& g = session_.game;
  g.PlayListMode = "PLAYER";
  form_.openingPicture()->hide();
  g.PickedPlayerSlot = slot;
  // The field also serves the play labels; PlayListMode, set above, tells which kind the number
  // means.
  g.SelectedPlayLabel = slot;
  // With no valid side on offence the lineup cannot be indexed, and the ball carrier stays as it
  // was.
  if (g.OffenseSide >= 1 && g.OffenseSide <= 2)
    g.BallCarrier = session_.slots.lineups.OffenseLineup[At(g.OffenseSide)][At(g.OffenseFormation)][At(slot)];
  g.BallCarrierSlot = slot;
  ShowPlayList(playerListFiller(session_));
}

// Moving onto a label opens its list once; moving within the label whose list is open does not
// build it again.
void OffenseBox::HoverPlayLabel(int label) {
  if (session_.setup.ProgramSetup.OffensePlayBoxMode != kMouseOverMode) return;
  const Game& g = session_.game;
  if (playListBox_->isVisible() && g.PlayListMode == "PLAY" && g.SelectedPlayLabel == label) return;
  OpenPlayLabel(label);
}

void OffenseBox::HoverPlayerLabel(int slot) {
  if (session_.setup.ProgramSetup.OffensePlayBoxMode != kMouseOverMode) return;
  const Game& g = session_.game;
  // Mouse moves keep coming while the pointer crosses the label, so an open list for this slot is
  // left alone.
  if (playListBox_->isVisible() && g.PlayListMode != "PLAY" && g.SelectedPlayLabel == slot) return;
  OpenPlayerLabel(slot);
}

// Fills the pop-up from a view and opens it at its label. The caller must have set PlayListMode
// and the label or slot in the game, which decide the colours, the photo panel and the place.
void OffenseBox::ShowPlayList(const PlayListView& view) {
  const Game& g = session_.game;
  const bool player = g.PlayListMode != "PLAY";
  playListLabel_->setText(RecordText(view.Title));
  playListHeader_->setText(RecordText(view.Header));
  playListHeader_->setVisible(!view.Header.empty());
  playListBottom_->setText(RecordText(view.BottomText));
  playHelp_->setText(RecordText(view.HelpText));
  // Kept in row order, so ClickPlayList can look up the help text of the clicked line by its row.
  details_ = view.Details;
  playList_->clear();
  for (const std::string& line : view.Lines) playList_->addItem(RecordText(line));
  expanded_->setText(QString::fromStdString(view.ExpandedMark));
  expanded_->setVisible(player);
  photoPanel_->setVisible(player && view.PhotoPanelShown);
  if (player && view.PhotoPanelShown) {
    const QColor fore = StoredColour(g.BoxForeColor);
    const QColor back = StoredColour(g.BoxBackColor);
    SetColours(photoPanel_, fore, back);
    // The number is shown in reversed colours; its own style sheet wins over the one it would take
    // from the panel.
    SetColours(number_, back, fore);
    photo_->clear();
    // The label is hidden when no picture could be shown, so it leaves no gap in the panel.
    photo_->setVisible(ShowPicture(photo_, view.Photo));
    number_->setText(QString::fromStdString(view.NumberText));
    number_->setVisible(!view.NumberText.empty());
    photoLines_->setText(Joined(view.PanelLines));
  }
  const QColor fore = StoredColour(g.BoxForeColor);
  const QColor back = StoredColour(g.BoxBackColor);
  for (QLabel* label : {playListLabel_, playListHeader_, playListBottom_}) SetColours(label, fore, back);

  QFrame* frame = form_.offenseFrame();
  // The placing functions count in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so a
  // 600-pixel frame is passed as 9000.
  const double dpi = form_.logicalDpiX();
  const int frameWidth = PixelsToTwips(frame->width(), dpi);
  if (!player) {
    // All labels go back to normal first, so that the label opened before does not stay inverted
    // beside the new one.
    SetLabelColours(0);
    QLabel* label = offLabels_[At(std::clamp(g.SelectedPlayLabel, 0, kPlayLabels - 1))];
    SetColours(label, Qt::white, Qt::black);
    const QRect at(label->mapTo(frame, QPoint(0, 0)), label->size());
    // Room for 46 characters of the list's font, but at least 8 pixels less than the frame. At 7
    // pixels a character that is 322; in a 300-pixel frame it is 292.
    const int boxWidth =
        std::min(frame->width() - 8, QFontMetrics(ListFont()).horizontalAdvance(QString(46, 'x')));
    playListBox_->resize(boxWidth, playListBox_->height());
    const int left =
        PlayBoxLeft(PixelsToTwips(at.center().x(), dpi), PixelsToTwips(boxWidth, dpi), frameWidth);
    // QRect's bottom() is the last row inside the label: for a label at 20 with height 15 it is
    // 34, so the box starts at 35, right below.
    PlaceAndShowPopup(TwipsToPixels(left, dpi), at.bottom() + 1, 0.3);
  } else {
    const int slot = std::clamp(g.PickedPlayerSlot, 1, kPlayerLabels);
    SetLabelColours(slot);
    QLabel* label = playerLabels_[At(slot)];
    const QRect at(label->mapTo(frame, QPoint(0, 0)), label->size());
    const int listWidth = QFontMetrics(ListFont()).horizontalAdvance(QString(46, 'x'));
    const int boxWidth = std::min(frame->width() - 8, listWidth + (photoPanel_->isVisible() ? 130 : 0));
    playListBox_->resize(boxWidth, playListBox_->height());
    const int left =
        PlayerBoxLeft(slot, PixelsToTwips(at.center().x(), dpi), PixelsToTwips(boxWidth, dpi), frameWidth);
    const bool expanded = session_.setup.ProgramSetup.ExpandedPlayList == 1;
    PlaceAndShowPopup(TwipsToPixels(left, dpi), at.bottom() + 1, expanded ? 0.62 : 0.42);
  }
  // With the focus here the arrow keys move in the list, and Escape and the digits pass through
  // its event filter.
  playList_->setFocus();
}

// Sizes the list as a share of the frame's height, fits the box around it, and keeps the box
// inside the frame before showing it. A share of 0.3 in a 400-pixel frame gives a list of 120
// pixels.
void OffenseBox::PlaceAndShowPopup(int left, int top, double listShare) {
  QFrame* frame = form_.offenseFrame();
  const int listHeight = static_cast<int>(listShare * frame->height());
  playList_->setMinimumHeight(listHeight);
  playList_->setMaximumHeight(listHeight);
  // The list sits in a row of its own inside the box's layout, and that row keeps the list's old
  // height until the whole layout is worked out again: without this, a box already open with a
  // shorter list would take its old height and its help and bottom lines would stand over the
  // list's last rows.
  playListBox_->layout()->activate();
  // adjustSize() may shrink the box to its contents, so the width asked for is remembered and kept
  // as the least: 322 stays 322 when the contents need 280, and becomes 350 when they need 350.
  const int width = playListBox_->width();
  playListBox_->adjustSize();
  playListBox_->resize(std::max(width, playListBox_->width()), playListBox_->height());
  // A box that would reach below the frame is lifted so that it stays whole.
  top = std::max(0, std::min(top, frame->height() - playListBox_->height()));
  // In a 400-pixel frame a 322-pixel box asked for at 150 goes to 78. The limit of 0 is applied
  // last, so a box wider than the frame keeps its left edge in view.
  left = std::max(0, std::min(left, frame->width() - playListBox_->width()));
  playListBox_->move(left, top);
  playListBox_->show();
  playListBox_->raise();
}

// Resets the play labels and paints the player labels in the box colours, with one slot inverted.
// Slots start at 1, so 0 inverts none.
void OffenseBox::SetLabelColours(int invertedPlayer) {
  for (QLabel* label : offLabels_) SetColours(label, Qt::black, Qt::white);
  const QColor fore = StoredColour(session_.game.BoxForeColor);
  const QColor back = StoredColour(session_.game.BoxBackColor);
  for (int k = 1; k <= kPlayerLabels; ++k)
    SetColours(playerLabels_[At(k)], k == invertedPlayer ? back : fore, k == invertedPlayer ? fore : back);
}

void OffenseBox::HidePlayListPopup() {
  // Cleared even when the pop-up is already closed, so no label stays selected in the game.
  session_.game.SelectedPlayLabel = 0;
  if (!playListBox_->isVisible()) return;
  SetLabelColours(0);
  playListBox_->hide();
}

// Builds the open list again for the label last picked, after something it depends on has changed.
// A closed pop-up stays closed.
void OffenseBox::RefreshPlayBox() {
  if (!playListBox_->isVisible()) return;
  Game& g = session_.game;
  if (g.PlayListMode == "PLAY")
    ShowPlayList(playListFiller(session_, g.SelectedPlayLabel));
  else
    ShowPlayList(playerListFiller(session_));
}

void OffenseBox::SwitchExpanded() {
  // A reference, so the choice is kept in the session's setup for the lists opened later. A value
  // other than 0 or 1 is left as it is.
  uint8_t& expanded = session_.setup.ProgramSetup.ExpandedPlayList;
  if (expanded == 0)
    expanded = 1;
  else if (expanded == 1)
    expanded = 0;
  // The player list is the right one without a test, because the mark is visible in that mode
  // alone.
  ShowPlayList(playerListFiller(session_));
}

void OffenseBox::ClickPlayList(bool doubleClick) {
  const int row = playList_->currentRow();
  if (row < 0) return;
  playHelp_->setText(At(row) < details_.size() ? RecordText(details_[At(row)]) : QString());
  const int selection = session_.setup.ProgramSetup.OffensePlaySelect;
  // Makes the call on one kind of click only. With the setting at 0 the single click commits (true
  // != false) and the double click does not (true != true); with another setting it is the other
  // way round.
  if ((selection == kListPlaySelect) != doubleClick && commit) commit();
}

void OffenseBox::PlayListKey(int key, const QString& text) {
  if (key == Qt::Key_Escape) {
    HidePlayListPopup();
    return;
  }
  Game& g = session_.game;
  // Digits pick a line in the player list alone, and only 1 to 6 count.
  if (g.PlayListMode == "PLAY" || text.size() != 1 || text[0] < '1' || text[0] > '6') return;
  const int digit = text[0].digitValue();
  g.BallCarrierSlot = digit;
  // Rows count from 0, so the key 4 picks row 3. A digit past the end of the list makes no call.
  if (digit - 1 >= playList_->count()) return;
  playList_->setCurrentRow(digit - 1);
  if (commit) commit();
}

void OffenseBox::ShowPuntBox() {
  Game& g = session_.game;
  g.PlayListMode = "PLAY";
  const PlayListView view = BuildPuntBox(session_);
  // Shown first in the usual way, since the box's final width is needed below to place it left of
  // the button.
  ShowPlayList(view);
  // Above the punt button, its right edge 10 twips past the button's left edge.
  QFrame* frame = form_.offenseFrame();
  const QRect button(punt_->mapTo(frame, QPoint(0, 0)), punt_->size());
  const double dpi = form_.logicalDpiX();
  const int left = button.left() - playListBox_->width() + TwipsToPixels(10, dpi);
  const int top = button.top() - TwipsToPixels(1000, dpi);
  // Places the box a second time. At 96 dpi the top lies about 67 pixels over the button's, and a
  // place above the frame is moved down to 0.
  PlaceAndShowPopup(left, top, 0.3);
}

void OffenseBox::CommitPickedLine() {
  const int row = playList_->currentRow();
  if (row < 0) return;
  // The line and the title are read back from the widgets, so their displayed text is part of the
  // call's input: changing how they are shown changes what is passed on.
  const PickedLine line{RecordBytes(playList_->item(row)->text()), row, RecordBytes(playListLabel_->text())};
  ApplyOffensePlayCall(session_, line, Seams());
}

OffenseCommitSeams OffenseBox::Seams() {
  // Works on a copy, so the defaults filled in here do not stay in commitSeams. The engine and the
  // closing of the pop-up are set each time, while a PoorCallAccepted put there beforehand is
  // kept.
  OffenseCommitSeams seams = commitSeams;
  seams.Engine = form_.engine();
  if (!seams.PoorCallAccepted) seams.PoorCallAccepted = [this](Session&) { return PoorCallAccepted(form_); };
  seams.HidePopup = [this] {
    if (CallArea* area = CallAreaOf(form_))
      area->HidePlayerCard();
    else
      HidePlayListPopup();
  };
  return seams;
}

bool OffenseBox::FieldGoalEnabled() const {
  return fieldGoal_->isEnabled();
}

// Takes a key from the form, describes the window's state to KeyPress and carries out the command
// that comes back. Commands not handled here go to `keyCommand`, if one is set.
void OffenseBox::CallKey(char key) {
  KeyWindowState window;
  window.DefenseFrameShown = form_.defenseFrame()->isVisible();
  window.FieldGoalEnabled = FieldGoalEnabled();
  // An override wait cursor counts as the program being busy.
  window.Busy =
      QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  // Tested before KeyPress, which is given the session and may change the state this depends on.
  if (key == 'C' && session_.game.AudibleState != 2) HidePlayListPopup();
  const KeyResult r = KeyPress(session_, key, window, form_.engine());
  switch (r.Command) {
    case KeyCommand::OpenPlayLabel:
      // The key takes the same way as the mouse, including putting away the message and the test
      // of the box's mode.
      ClickPlayLabel(r.Label);
      break;
    case KeyCommand::OpenPuntBox:
      ShowPuntBox();
      break;
    case KeyCommand::ToggledOption:
      ApplyEffects(r.Options);
      break;
    case KeyCommand::ToggleDefenseOption:
      if (CallArea* area = CallAreaOf(form_)) {
        ToggleDefenseOption(session_, area->defenseBox(), r.Label);
        // The option was switched in the call area's data, so the defence's controls are told to
        // follow.
        if (auto* defense = form_.defenseFrame()->findChild<DefenseFrame*>()) defense->Sync();
      }
      break;
    default:
      if (keyCommand) keyCommand(r);
      break;
  }
}

// Sorts the watched events: keys of the form, keys of the list, the pop-up closing, the expand
// mark, and the mouse on the labels. Returning true stops an event here; false lets the widget
// have it too.
bool OffenseBox::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &form_ && type == QEvent::KeyPress) {
    // Upper case, so a letter works with or without Shift.
    const QString text = static_cast<QKeyEvent*>(event)->text().toUpper();
    const int code = static_cast<QKeyEvent*>(event)->key();
    if (code == Qt::Key_Escape) {
      CallKey(27);
      return true;
    }
    // Keys without a text, such as the arrows, fail this test and go on to the form. The limit of
    // 128 keeps the cast to char within ASCII.
    if (text.size() == 1 && text[0].unicode() < 128) {
      CallKey(static_cast<char>(text[0].unicode()));
      return true;
    }
    return false;
  }
  if (watched == playList_ && type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool digit = text.size() == 1 && text[0] >= QChar('1') && text[0] <= QChar('6');
    // In play mode the digits are left to the list; in player mode they pick a player.
    if (key->key() == Qt::Key_Escape || (session_.game.PlayListMode != "PLAY" && digit)) {
      PlayListKey(key->key(), text);
      return true;
    }
    return false;
  }
  if (watched == playListBox_ && type == QEvent::Hide) {
    // Qt sends this event also when a parent of the visible pop-up is hidden, so the selection is
    // cleared in that case too.
    session_.game.SelectedPlayLabel = 0;
    SetLabelColours(0);
    return false;
  }
  if (watched == expanded_ && type == QEvent::MouseButtonPress) {
    SwitchExpanded();
    return true;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::Enter) return false;
  const bool press = type == QEvent::MouseButtonPress;
  for (int i = 0; i < kPlayLabels; ++i)
    if (watched == offLabels_[At(i)]) {
      // An event filter sees the mouse even on a disabled label, so the state has to be tested
      // here.
      if (!offLabels_[At(i)]->isEnabled()) return false;
      press ? ClickPlayLabel(i) : HoverPlayLabel(i);
      // A press is used up here, while moves and enters go on to the label.
      return press;
    }
  for (int k = 1; k <= kPlayerLabels; ++k)
    if (watched == playerLabels_[At(k)]) {
      press ? ClickPlayerLabel(k) : HoverPlayerLabel(k);
      return press;
    }
  return false;
}

void FillOffenseFrame(GAMEFORM& form) {
  auto* box = new OffenseBox(form);
  // Each offensive call opens with the options reset and the box built.
  form.offenseBox().BuildPunt = [box] { box->ShowPuntBox(); };
  // The call area must exist by now, or field goals get no commit from this box.
  if (CallArea* area = CallAreaOf(form))
    area->FieldGoalCommit = [box, &form](const std::string& call) {
      ApplyOffenseKickCall(form.session(), call, box->Seams());
    };
  form.offenseBox().Build = [box] {
    // The options are reset before Build, so the boxes that ApplyBox sets from the view show the
    // new call's values.
    box->FillPlayOptions();
    box->Build();
  };
  // The function already there is copied and run first, which keeps the resets of other boxes.
  // Capturing it by reference would make the new function call itself without end.
  std::function<void()> others = form.displays().FillPlayOptions;
  form.displays().FillPlayOptions = [box, others, &form] {
    if (others) others();
    if (IsOneOf(form.session().game.PlayPhase, {"OFFENSE", "EXTRAPOINTOFFENSE"})) box->FillPlayOptions();
  };
}

OffenseBox* OffenseBoxOf(const GAMEFORM& form) {
  // Found by the name set in the constructor, among direct children of the form; null before
  // FillOffenseFrame has run.
  return form.findChild<OffenseBox*>("OffenseBoxControls", Qt::FindDirectChildrenOnly);
}

}  // namespace huddle
