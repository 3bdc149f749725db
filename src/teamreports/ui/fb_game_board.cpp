/*
 * Puts the play analysis board on screen and passes each choice to the function that changes the
 * board. Data runs in a circle: a control's signal goes through Run to a handler, the handler
 * changes board_, and Refresh copies board_.controls back into the controls. The board holds the
 * state and the widgets mirror it, so a handler may change other choices, captions or lists
 * without touching a widget. Refresh blocks signals while it writes, as its own changes would
 * otherwise start the circle again.
 */
#include "teamreports/ui/fb_game_board.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {

namespace {

// Set on the labels above both columns of boxes, the backs' and the tight ends'.
constexpr const char* kPassBlockTip =
    "Select players to be held in for extra pass protection. Selected players will not be available for "
    "dump off passes.";

// Room for the board's player texts, sized on a ten-letter short name of letters of middling
// width: a blitzer box's caption (name, position, pass rush) and a line of the key and double
// lists (slot, name, position). A wider text still widens its control.
constexpr const char* kBlitzCaptionRoom = "Nnnnnnnnnn OLB  9";
constexpr const char* kPlayerLineRoom = "6 Nnnnnnnnnn TE";

// The lists of estimates stand in a fixed-pitch font.
QFont ListFont() {
  // The estimate lines and their headings align by character position, so both use this font; the
  // style hint makes Qt choose another monospaced one when the named font is missing.
  QFont font("DejaVu Sans Mono");
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(8.25);
  return font;
}

// Names and report lines are held in code page 1252 and have to be converted before Qt shows them,
// or accented letters would come out wrong.
QString Text(const std::string& bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QStringList Texts(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << Text(line);
  return texts;
}

// Serves the fixed tables of literals, which go to Qt directly without the code page conversion of
// the overload above.
template <size_t N>
QStringList Texts(const std::array<const char*, N>& entries) {
  QStringList texts;
  for (const char* entry : entries) texts << entry;
  return texts;
}

// A caption above a control.
QWidget* Captioned(const QString& caption, QWidget* control) {
  // Made without a parent; the layout it is later added to gives it one, and the control becomes a
  // child of this box. Deleting the window therefore deletes both.
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(new QLabel(caption));
  layout->addWidget(control);
  return box;
}

// Refills the box when its texts differ from the wanted ones and otherwise leaves the entries
// alone, as Refresh runs after every choice. The index is set in either case, since refilling
// loses it. An index past the end selects nothing: 5 in a box of 4 entries becomes -1.
void ShowItems(QComboBox* combo, const QStringList& items, int index) {
  QStringList current;
  for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
  if (current != items) {
    combo->clear();
    combo->addItems(items);
  }
  combo->setCurrentIndex(index < combo->count() ? index : -1);
}

// An unchanged list is left as it is, which keeps its scroll position and selection. After a
// refill the old row is gone, so the caller sets the row or the selection afterwards.
void ShowItems(QListWidget* list, const QStringList& items) {
  QStringList current;
  for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
  if (current == items) return;
  list->clear();
  list->addItems(items);
}

// A row outside the list means that nothing is chosen. Both calls are made then, so that neither a
// current row nor a highlighted line remains.
void ShowRow(QListWidget* list, int row) {
  if (row >= 0 && row < list->count()) {
    list->setCurrentRow(row);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

}  // namespace

// Works in a fixed order: controls are made and given their constant entries, then laid out, then
// connected, and last the board is loaded and shown. Connecting earlier would run handlers while
// the controls are still being filled.
FBGAMEBOARD::FBGAMEBOARD(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBGAMEBOARD");
  setWindowTitle("Huddle Play Analysis");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  const QFont fixed = ListFont();

  // ---- Offence ----
  teamListOffense_ = Combo("TeamListOffense");
  // The team names come with the first Refresh, so the box reserves room for about 14 characters
  // while it is still empty.
  teamListOffense_->setMinimumContentsLength(14);
  oplatList_ = Combo("OplatList");
  oplatList_->addItems([&] {
    QStringList names;
    // Formation names are numbered from 1 and box entries from 0, so entry 0 is formation 1. The
    // platoon list of the defence is filled the same way.
    for (int f = 1; f <= kOffenseFormations; ++f)
      names << Text(session_.tables.OffenseFormationNames[static_cast<size_t>(f)]);
    return names;
  }());
  specialFormationsList_ = Combo("SpecialFormationsList");
  specialFormationsList_->addItems(Texts(kBoardSpecialFormations));
  strongCommand_ = new QPushButton("Strong L/R");
  strongCommand_->setObjectName("StrongCommand");
  oPlist_ = List("OPlist");
  oPlist_->setFixedHeight(110);
  runList_ = List("RunList");
  passList_ = List("PassList");
  for (QListWidget* list : {runList_, passList_}) {
    list->setFont(fixed);
    list->setMinimumHeight(200);
  }
  // In a fixed-pitch font one letter's width is one column, so 44 letters reserve 44 columns for a
  // run line, and the pass list gets 60.
  runList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(44, 'M')));
  passList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(60, 'M')));
  auto header = [&](const char* text) {
    auto* label = new QLabel(text);
    label->setFont(fixed);
    return label;
  };

  gameTempList_ = Combo("GameTempList");
  // Entry 0 is the lowest temperature, so the index the handler receives is an offset from
  // kBoardLowestTemperature and not the temperature itself.
  for (int t = kBoardLowestTemperature; t <= kBoardHighestTemperature; ++t)
    gameTempList_->addItem(QString::number(t));
  precipList_ = Combo("PrecipList");
  precipList_->addItems(Texts(kBoardPrecipitation));
  windList_ = Combo("WindList");
  windList_->addItems(Texts(kBoardWinds));
  yardsToGoalList_ = Combo("YardsToGoalList");
  // This list begins at 1, so entry 0 means 1 yard, whereas the To Go list below begins at 0 and
  // its index equals the yards shown.
  for (int y = 1; y <= kBoardYardsToGoalEntries; ++y) yardsToGoalList_->addItem(QString::number(y));
  downList_ = Combo("DownList");
  downList_->addItems(Texts(kBoardDowns));
  toGoList_ = Combo("ToGoList");
  // Stops one short of the entry count, because the last entry is the open-ended one added after
  // the loop.
  for (int y = 0; y < kBoardToGoEntries - 1; ++y) toGoList_->addItem(QString::number(y));
  toGoList_->addItem("15+");

  motionCheck_ = Check("MotionCheck", "Motion");
  playActionCheck_ = Check("PlayActionCheck", "Play Action");
  rolloutCheck_ = Check("RolloutCheck", "QB Roll");
  shotgunCheck_ = Check("ShotgunCheck", "Shotgun");
  counterCheck_ = Check("CounterCheck", "Run Counter");
  headOBCheck_ = Check("HeadOBCheck", "Head OB");
  noDumpOffCheck_ = Check("NoDumpOffCheck", "QB Must Pass");
  homeTeamCheck_ = Check("HomeTeamCheck", "Offense @ Home");
  // Box numbers run from 1, as in the board's own arrays, and element 0 stays unused. The number
  // also ends the object name, as in RbWideCheck1. The captions given here last until Refresh puts
  // in those of the board.
  for (int n = 1; n <= kBoardWideBoxes; ++n) {
    rbWideCheck_[static_cast<size_t>(n)] = Check(("RbWideCheck" + std::to_string(n)).c_str(), "RB Wide");
    teWideCheck_[static_cast<size_t>(n)] = Check(("TeWideCheck" + std::to_string(n)).c_str(), "TE Wide");
  }
  auto* rbPassBlock = new QLabel("RB Pass Block");
  rbPassBlock->setObjectName("RbPassBlockLabel");
  rbPassBlock->setToolTip(kPassBlockTip);
  auto* tePassBlock = new QLabel("TE Pass Block");
  tePassBlock->setObjectName("TePassBlockLabel");
  tePassBlock->setToolTip(kPassBlockTip);

  auto* situation = new QGridLayout;
  situation->addWidget(Captioned("To Goal", yardsToGoalList_), 0, 0);
  situation->addWidget(Captioned("Down", downList_), 0, 1);
  situation->addWidget(Captioned("To Go", toGoList_), 0, 2);
  situation->addWidget(Captioned("Temp", gameTempList_), 1, 0);
  situation->addWidget(Captioned("Precip", precipList_), 1, 1);
  situation->addWidget(Captioned("Wind", windList_), 1, 2);
  auto* options = new QGridLayout;
  options->addWidget(motionCheck_, 0, 0);
  options->addWidget(playActionCheck_, 1, 0);
  options->addWidget(rolloutCheck_, 2, 0);
  options->addWidget(shotgunCheck_, 3, 0);
  options->addWidget(counterCheck_, 0, 1);
  options->addWidget(headOBCheck_, 1, 1);
  options->addWidget(noDumpOffCheck_, 2, 1);
  options->addWidget(homeTeamCheck_, 3, 1);
  options->addWidget(rbPassBlock, 0, 2);
  options->addWidget(rbWideCheck_[1], 1, 2);
  options->addWidget(rbWideCheck_[2], 2, 2);
  options->addWidget(tePassBlock, 0, 3);
  options->addWidget(teWideCheck_[1], 1, 3);
  options->addWidget(teWideCheck_[2], 2, 3);

  auto* offenseTop = new QHBoxLayout;
  offenseTop->addWidget(Captioned("Offensive Team", teamListOffense_));
  offenseTop->addWidget(Captioned("Platoon", oplatList_));
  offenseTop->addWidget(Captioned("Special Formations", specialFormationsList_));
  offenseTop->addWidget(strongCommand_, 0, Qt::AlignBottom);
  offenseTop->addStretch();
  auto* offenseMiddle = new QHBoxLayout;
  offenseMiddle->addWidget(Captioned("Ballcarrier/Receiver", oPlist_));
  offenseMiddle->addLayout(situation);
  offenseMiddle->addLayout(options);
  offenseMiddle->addStretch();
  auto* estimates = new QGridLayout;
  estimates->addWidget(header(kBoardRunHeader), 0, 0);
  estimates->addWidget(header(kBoardPassHeader), 0, 1);
  estimates->addWidget(runList_, 1, 0);
  estimates->addWidget(passList_, 1, 1);
  auto* offense = new QGroupBox("Offense");
  offense->setObjectName("OffenseFrame");
  auto* offenseLayout = new QVBoxLayout(offense);
  offenseLayout->addLayout(offenseTop);
  offenseLayout->addLayout(offenseMiddle);
  offenseLayout->addLayout(estimates);

  // ---- Defence ----
  teamListDefense_ = Combo("TeamListDefense");
  teamListDefense_->setMinimumContentsLength(14);
  dplatList_ = List("DplatList");
  for (int f = 1; f <= kDefenseFormations; ++f)
    dplatList_->addItem(Text(session_.tables.DefenseFormationNames[static_cast<size_t>(f)]));
  defenseList_ = List("DefenseList");
  defenseList_->addItems(Texts(kBoardDefenseCalls));
  coverageList_ = List("CoverageList");
  coverageList_->addItems(Texts(kBoardCoverages));
  passspreadList_ = List("PassspreadList");
  passspreadList_->addItems(Texts(kBoardPassSpreads));
  swapCBCheck_ = Check("SwapCBCheck", "Swap Corners");
  defLineList_ = List("DefLineList");
  defLineList_->addItems(Texts(kBoardLineSlants));
  styleList_ = List("StyleList");
  styleList_->addItems(Texts(kBoardStyles));
  coverList_ = List("CoverList");
  coverList_->setFont(fixed);
  coverList_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(46, 'M')));
  keyList_ = List("KeyList");
  doubleList_ = List("DoubleList");
  // Replaces the single selection that List sets, so a click switches one line on or off and
  // leaves the others as they were.
  doubleList_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Each list is made as tall as its lines, up to 8, and scrolls beyond that. With rows of 18
  // pixels and a frame of 1, 5 lines need 18 * 5 + 2 + 4 = 96 and 12 lines need 18 * 8 + 2 + 4 =
  // 150. The entries must be in place first, as an empty list has no row to measure.
  for (QListWidget* list :
       {dplatList_, defenseList_, coverageList_, passspreadList_, defLineList_, styleList_})
    list->setFixedHeight(list->sizeHintForRow(0) * std::min(list->count(), 8) + 2 * list->frameWidth() + 4);
  // These lists are filled from the board and change with the choices, so their height is fixed
  // and not taken from their contents.
  for (QListWidget* list : {keyList_, doubleList_, coverList_}) list->setFixedHeight(130);
  for (QListWidget* list : {keyList_, doubleList_}) {
    // Adds the frame and the text margin on both sides to the sample line's width. It is a
    // minimum, so the layout may still give the list more.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(kPlayerLineRoom) + 2 * list->frameWidth() +
                          2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 4);
  }

  auto* coverageFrame = new QGroupBox("Pass Coverage");
  coverageFrame->setObjectName("CoverageFrame");
  (new QVBoxLayout(coverageFrame))->addWidget(coverageList_);
  auto* spread = new QVBoxLayout;
  spread->addWidget(Captioned("Coverage Spread", passspreadList_));
  spread->addWidget(swapCBCheck_);
  auto* blitzFrame = new QGroupBox("Blitzers");
  blitzFrame->setObjectName("BlitzFrame");
  auto* blitzLayout = new QGridLayout(blitzFrame);
  for (int n = 1; n <= kBoardBlitzBoxes; ++n) {
    QCheckBox* box = Check(("BlitzCheck" + std::to_string(n)).c_str(), "");
    blitzCheck_[static_cast<size_t>(n)] = box;
    // Fills the grid downwards, four boxes to a column: box 4 goes to row 3 of column 0, box 5 to
    // row 0 of column 1.
    blitzLayout->addWidget(box, (n - 1) % 4, (n - 1) / 4);
    // Uses clicked, which comes from the user's action and not from setChecked. The box number is
    // captured by value, because the loop variable is gone when the signal arrives.
    connect(box, &QCheckBox::clicked, this,
            [this, n](bool checked) { Run([&] { ClickBlitz(session_, board_, n, checked); }); });
  }
  // The boxes are hidden and captionless until a defence is chosen. Each column keeps the room of
  // a full caption (a ten-letter short name, the position and the pass rush) from the start, so
  // the row does not shift when the names come; the room is the columns' least width, not the
  // frame's, so that a longer caption still widens its column and, when it must, the window.
  const int captionRoom = QCheckBox(kBlitzCaptionRoom).sizeHint().width();
  // Set for both columns, so the second keeps its room even while its boxes are hidden.
  for (int column = 0; column < 2; ++column) blitzLayout->setColumnMinimumWidth(column, captionRoom);

  auto* defenseTop = new QHBoxLayout;
  defenseTop->addWidget(Captioned("Defensive Team", teamListDefense_));
  defenseTop->addStretch();
  auto* defenseMiddle = new QHBoxLayout;
  defenseMiddle->addWidget(Captioned("Platoon", dplatList_));
  defenseMiddle->addWidget(Captioned("Defense", defenseList_), 0, Qt::AlignTop);
  defenseMiddle->addWidget(coverageFrame, 0, Qt::AlignTop);
  defenseMiddle->addLayout(spread);
  defenseMiddle->addWidget(Captioned("Def Line", defLineList_), 0, Qt::AlignTop);
  defenseMiddle->addWidget(Captioned("Style", styleList_), 0, Qt::AlignTop);
  defenseMiddle->addStretch();
  auto* defenseBottom = new QHBoxLayout;
  defenseBottom->addWidget(blitzFrame);
  defenseBottom->addWidget(Captioned("Coverage Matchups", coverList_));
  defenseBottom->addWidget(Captioned("Run Key", keyList_));
  defenseBottom->addWidget(Captioned("Double", doubleList_));
  defenseBottom->addStretch();
  auto* defense = new QGroupBox("Defense");
  defense->setObjectName("DefenseFrame");
  auto* defenseLayout = new QVBoxLayout(defense);
  defenseLayout->addLayout(defenseTop);
  defenseLayout->addLayout(defenseMiddle);
  defenseLayout->addLayout(defenseBottom);

  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("Command1");
  // Goes to this class's reject, so leaving by the button runs ExitBoard as well.
  connect(exit, &QPushButton::clicked, this, &FBGAMEBOARD::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(offense);
  layout->addWidget(defense);
  layout->addLayout(bottom);

  // ---- Handlers ----
  auto onIndex = [this](QComboBox* combo, void (*handler)(Session&, AnalysisBoard&, int)) {
    // The handler is captured by value, since the parameter ends with this call. The signal also
    // comes when code moves the index, and adding the first entry to an empty box does that, so
    // the constant entries must be in before this connection is made.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, handler](int index) { Run([&] { handler(session_, board_, index); }); });
  };
  onIndex(teamListOffense_, ChooseOffenseTeam);
  onIndex(oplatList_, SelectOffensePlatoon);
  onIndex(gameTempList_, SelectTemperature);
  onIndex(precipList_, SelectPrecipitation);
  onIndex(windList_, SelectWind);
  onIndex(yardsToGoalList_, SelectYardsToGoal);
  onIndex(downList_, SelectDown);
  onIndex(toGoList_, SelectToGo);
  onIndex(specialFormationsList_, SelectSpecialFormation);
  onIndex(teamListDefense_, ChooseDefenseTeam);
  auto onRow = [this](QListWidget* list, void (*handler)(Session&, AnalysisBoard&, int)) {
    // Reports a changed current row, whether by mouse or keyboard; a click on the row that is
    // already current sends nothing.
    connect(list, &QListWidget::currentRowChanged, this,
            [this, handler](int row) { Run([&] { handler(session_, board_, row); }); });
  };
  onRow(oPlist_, SelectBallCarrier);
  onRow(dplatList_, SelectDefensePlatoon);
  onRow(defenseList_, SelectDefenseCall);
  onRow(coverageList_, SelectCoverage);
  onRow(passspreadList_, SelectPassSpread);
  onRow(defLineList_, SelectLineSlant);
  onRow(styleList_, SelectStyle);
  onRow(keyList_, SelectKey);
  // With several lines selectable, the current row does not tell what was switched, so this list
  // reports clicks. The row and its new state are read before Run, because the Refresh inside Run
  // may refill the list and delete the item.
  connect(doubleList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = doubleList_->row(item);
    const bool selected = item->isSelected();
    Run([&] { ClickDouble(session_, board_, row, selected); });
  });
  auto onCheck = [this](QCheckBox* box, void (*handler)(Session&, AnalysisBoard&, bool)) {
    // The box has already changed when toggled arrives, and the new state is passed on. If the
    // handler leaves the board's value different, Refresh sets the box back to the board.
    connect(box, &QCheckBox::toggled, this,
            [this, handler](bool checked) { Run([&] { handler(session_, board_, checked); }); });
  };
  onCheck(motionCheck_, SetMotion);
  onCheck(playActionCheck_, SetPlayAction);
  onCheck(rolloutCheck_, SetRollout);
  onCheck(shotgunCheck_, SetShotgun);
  onCheck(counterCheck_, SetCounter);
  onCheck(headOBCheck_, SetHeadOutOfBounds);
  onCheck(noDumpOffCheck_, SetQbMustPass);
  onCheck(homeTeamCheck_, SetOffenseAtHome);
  onCheck(swapCBCheck_, SetSwapCorners);
  for (int n = 1; n <= kBoardWideBoxes; ++n) {
    // Connected separately from the other boxes because these handlers also need the box number,
    // which picks the element of the board's arrays.
    connect(rbWideCheck_[static_cast<size_t>(n)], &QCheckBox::toggled, this,
            [this, n](bool checked) { Run([&] { SetBackWide(session_, board_, n, checked); }); });
    connect(teWideCheck_[static_cast<size_t>(n)], &QCheckBox::toggled, this,
            [this, n](bool checked) { Run([&] { SetTightEndWide(session_, board_, n, checked); }); });
  }
  connect(strongCommand_, &QPushButton::clicked, this,
          [this] { Run([&] { ToggleStrongSide(session_, board_); }); });

  // The first load, once per window.
  FirstLoadBoard(session_, board_);
  // The load changes the board and not the widgets, so this call is what first shows team names,
  // captions and selections.
  Refresh();
}

// Makes the box without a parent, which it receives when the layouts are put into the window. The
// object name is what a search by name, such as findChild, would use.
QComboBox* FBGAMEBOARD::Combo(const char* name) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  combo->setEditable(false);
  combo->setMaxVisibleItems(20);
  return combo;
}

QListWidget* FBGAMEBOARD::List(const char* name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QCheckBox* FBGAMEBOARD::Check(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

template <class F>
void FBGAMEBOARD::Run(F handler) {
  // The handler must finish before the controls are read back. Refresh covers the whole window
  // because a single choice may change several lists, as a new team can change the players.
  handler();
  Refresh();
}

void FBGAMEBOARD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored, and leave the board alone. An opening by the program activates the board again, so
  // each opening starts with that step.
  if (event->spontaneous()) return;
  ActivateBoard(session_, board_);
  Refresh();
}

void FBGAMEBOARD::reject() {
  // Qt calls reject for Escape and for the window's close button too, so each of these ways out
  // runs this step before the dialog is hidden.
  ExitBoard(session_);
  QDialog::reject();
}

void FBGAMEBOARD::Refresh() {
  const BoardSettings& c = board_.controls;
  // The blockers last until the function returns, so the whole update is covered. Without them
  // each changed index or row would call its handler, which would run Refresh again in the middle
  // of this one. The lists' models are not widgets, so their own signals still reach the views and
  // the lines appear.
  std::vector<QSignalBlocker> blocked;
  for (QWidget* w : findChildren<QWidget*>()) blocked.emplace_back(w);

  // Both team boxes show the same names and differ in the index alone.
  const QStringList teams = Texts(c.TeamNames);
  ShowItems(teamListOffense_, teams, c.TeamListOffense);
  ShowItems(teamListDefense_, teams, c.TeamListDefense);
  // Boxes with constant entries need their index alone, unlike the team boxes, whose entries may
  // change.
  oplatList_->setCurrentIndex(c.OplatList);
  // The lines go in before the row is set: refilling drops the current row, and ShowRow checks its
  // row against the number of lines now present. The key list below follows the same order.
  ShowItems(oPlist_, Texts(c.OPlist));
  ShowRow(oPlist_, c.OPlistIndex);
  ShowItems(runList_, Texts(c.RunList));
  ShowItems(passList_, Texts(c.PassList));
  gameTempList_->setCurrentIndex(c.GameTempList);
  precipList_->setCurrentIndex(c.PrecipList);
  windList_->setCurrentIndex(c.WindList);
  yardsToGoalList_->setCurrentIndex(c.YardsToGoalList);
  downList_->setCurrentIndex(c.DownList);
  toGoList_->setCurrentIndex(c.ToGoList);
  motionCheck_->setChecked(c.MotionCheck);
  playActionCheck_->setChecked(c.PlayActionCheck);
  rolloutCheck_->setChecked(c.RolloutCheck);
  shotgunCheck_->setChecked(c.ShotgunCheck);
  counterCheck_->setChecked(c.CounterCheck);
  headOBCheck_->setChecked(c.HeadOBCheck);
  noDumpOffCheck_->setChecked(c.NoDumpOffCheck);
  homeTeamCheck_->setChecked(c.HomeTeamCheck);
  // The loop starts at 1 to match the box numbers. State, caption and visibility come from the
  // board separately, so a hidden box still takes over its checked state.
  for (size_t n = 1; n <= kBoardWideBoxes; ++n) {
    rbWideCheck_[n]->setChecked(c.RbWideCheck[n]);
    rbWideCheck_[n]->setText(Text(c.RbWideCaption[n]));
    rbWideCheck_[n]->setVisible(c.RbWideVisible[n]);
    teWideCheck_[n]->setChecked(c.TeWideCheck[n]);
    teWideCheck_[n]->setText(Text(c.TeWideCaption[n]));
    teWideCheck_[n]->setVisible(c.TeWideVisible[n]);
  }
  strongCommand_->setText(QString::fromStdString(c.StrongCaption));
  specialFormationsList_->setCurrentIndex(c.SpecialFormationsList);

  // The entries of this list and of the other defensive choices down to Style are constant, so
  // their rows alone follow the board. A value outside the list shows no choice.
  ShowRow(dplatList_, c.DplatList);
  ShowRow(defenseList_, c.DefenseList);
  ShowRow(coverageList_, c.CoverageList);
  ShowRow(passspreadList_, c.PassspreadList);
  swapCBCheck_->setChecked(c.SwapCBCheck);
  ShowRow(defLineList_, c.DefLineList);
  ShowRow(styleList_, c.StyleList);
  // A blitz box needs its caption from here, since it was made with an empty one.
  for (size_t n = 1; n <= kBoardBlitzBoxes; ++n) {
    blitzCheck_[n]->setChecked(c.BlitzCheck[n]);
    blitzCheck_[n]->setText(Text(c.BlitzCaption[n]));
    blitzCheck_[n]->setVisible(c.BlitzVisible[n]);
  }
  ShowItems(coverList_, Texts(c.CoverList));
  ShowItems(keyList_, Texts(c.KeyList));
  ShowRow(keyList_, c.KeyListIndex);
  keyList_->setEnabled(c.KeyListEnabled);
  ShowItems(doubleList_, Texts(c.DoubleList));
  // Sets every line one way or the other, so selections left from before are removed. The flags
  // may be fewer than the lines: with 3 flags and 5 lines, the last two are deselected.
  for (int i = 0; i < doubleList_->count(); ++i)
    doubleList_->item(i)->setSelected(static_cast<size_t>(i) < c.DoubleSelected.size() &&
                                      c.DoubleSelected[static_cast<size_t>(i)]);
  // Disabling comes from the board and leaves the lines and their selection showing.
  doubleList_->setEnabled(c.DoubleListEnabled);
}

}  // namespace huddle
