/*
 * Edits the game plan of the team in one slot, with an offense and a defense tab between the
 * down-and-distance lists above and the special-situation lists below. The session's GamePlan is
 * the working data itself: handlers write single bytes straight into it, and DisplayGamePlan reads
 * it back into the controls of both tabs. planDown_ and planToGo_ choose the cell of the situation
 * tables that is shown and written, as planTime_ and planScore_ do for the special tables. Code
 * that sets a control blocks its signals, so that showing a value does not count as an edit. The
 * controls must all be built before the first display.
 */
#include "coach/ui/game_plan_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

#include "coach/coach_situation.h"
#include "coach/default_plans.h"
#include "coach/game_plan_editor.h"
#include "coach/game_plan_view.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/follow_choice.h"
#include "common/ui/qt_text.h"
#include "league/league_list.h"

namespace huddle {
namespace {

// The order is that of the plan's item numbers: entry i labels item i + 1, so "Inside" at index 1
// names run type 2. The pass and call names work the same way.
constexpr std::array<const char*, 4> kRunNames = {"Draw", "Inside", "Outside", "Trick"};
constexpr std::array<const char*, 6> kPassNames = {"Screen", "Short", "Medium", "Long", "Bomb", "Trick"};
constexpr std::array<const char*, 5> kCallNames = {"Basic", "Run", "Pass", "Prevent", "*Goal Line"};
// Goes by index with kDefOptionBytes below; the two must be reordered together or a control would
// write another option's byte.
constexpr std::array<const char*, 10> kDefOptionNames = {
    "Blitz 1",      "Blitz 2",    "Blitz 3",    "Key Runners", "Dbl Receivers",
    "Man Coverage", "Vary Depth", "Line Slant", "Aggressive",  "Conservative"};
// The plan's option byte of each DefOption(i) control.
constexpr std::array<DefenseOption, 10> kDefOptionBytes = {
    kBlitz1,      kBlitz2,    kBlitz3,    kKeyRunners, kDoubleReceivers,
    kManCoverage, kVaryDepth, kLineSlant, kAggressive, kConservative};

// The range constructor turns each C string into one QString, and N is deduced, so tables of
// different lengths can share this.
template <size_t N>
std::vector<QString> Texts(const std::array<const char*, N>& texts) {
  return {texts.begin(), texts.end()};
}

// Both bounds are included. With first at 1, name i lands in row i - 1, or in row i when "No
// Change" takes row 0. Handlers and display code depend on this: lists without that entry add or
// subtract 1, the others use the row as it is.
std::vector<QString> Names(const auto& names, size_t first, size_t last, bool noChange = false) {
  std::vector<QString> entries;
  if (noChange) entries.push_back("No Change");
  for (size_t i = first; i <= last; ++i) entries.push_back(RecordText(names[i]));
  return entries;
}

// Clearing drops the current row, so a caller that needs one must select it again. The block keeps
// handlers from running on a half-filled list.
void Fill(QListWidget* list, const std::vector<QString>& entries) {
  const QSignalBlocker block(list);
  list->clear();
  for (const QString& entry : entries) list->addItem(entry);
}

// Moves the row without currentRowChanged, so code that selects a row must refresh what depends on
// it. Row -1 leaves no row current.
void Select(QListWidget* list, int row) {
  const QSignalBlocker block(list);
  list->setCurrentRow(row);
}

// Index -1 leaves the box without a chosen entry.
void Select(QComboBox* combo, int index) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
}

// Without the block, valueChanged would write the shown value back into the plan and call
// DisplayGamePlan from inside itself.
void Show(QScrollBar* scroll, int value) {
  const QSignalBlocker block(scroll);
  scroll->setValue(value);
}

// The group box takes ownership of the layout and becomes the parent of its widgets.
QGroupBox* Frame(const QString& title, QLayout* layout) {
  auto* frame = new QGroupBox(title);
  frame->setLayout(layout);
  return frame;
}

}  // namespace

// The tab signal is connected only after the pages and the situation frame exist. Adding the first
// page already changes the current tab, and TabChanged would then reach for lists that are not
// built yet.
FBCoach2007::FBCoach2007(Session& session, int slot, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot) {
  const BusyCursor busy;
  setObjectName("FBCoach2007");
  setWindowTitle("Computer Gameplan");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  // Local copies that set the starting time and score; later choices change them here and not in
  // the session.
  planTime_ = session_.coachSituation.PlanTime;
  planScore_ = session_.coachSituation.PlanScore;

  auto* layout = new QVBoxLayout(this);
  BuildTop(layout);
  tabs_ = new QTabWidget;
  tabs_->setObjectName("CoachTab");
  tabs_->addTab(BuildOffenseTab(), "Offense");
  tabs_->addTab(BuildDefenseTab(), "Defense");
  layout->addWidget(tabs_);
  layout->addWidget(BuildSituationFrame());
  auto* exit = Button("Command1", "Exit");
  layout->addWidget(exit, 0, Qt::AlignRight);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { TabChanged(); });

  // Called by hand because the signal was not connected when the first tab became current, and the
  // lists that depend on the tab are still empty.
  TabChanged();
  // Select is silent, so the DisplayGamePlan after it is what moves planToGo_ from 1 to 4.
  Select(toGoList_, 3);
  DisplayGamePlan();
  Activate();
}

// A reference into the session: edits take effect at once, and closing the window does not undo
// them.
GamePlan& FBCoach2007::Plan() {
  return session_.slots.SlotGamePlans[static_cast<size_t>(slot_)];
}

int FBCoach2007::Team() const {
  return session_.game.GameTeams[static_cast<size_t>(slot_)];
}

// Relies on the offense page being added first.
bool FBCoach2007::OffenseTab() const {
  return tabs_->currentIndex() == 0;
}

QScrollBar* FBCoach2007::Scroll(const QString& name) {
  auto* scroll = new QScrollBar(Qt::Horizontal);
  scroll->setObjectName(name);
  // The upper end of 100 lets the handlers cast a value to uint8_t without loss.
  scroll->setRange(0, 100);
  scroll->setMinimumWidth(140);
  return scroll;
}

// Entries go in before the caller connects a handler. The handlers use activated, which fires when
// the user picks an entry and not when code sets the index.
QComboBox* FBCoach2007::Combo(const QString& name, const std::vector<QString>& entries) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  for (const QString& entry : entries) combo->addItem(entry);
  return combo;
}

QListWidget* FBCoach2007::List(const QString& name, int height) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setFixedHeight(height);
  return list;
}

QPushButton* FBCoach2007::Button(const QString& name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  // The one-character captions "-" and "+" get a narrow button.
  if (text.size() == 1) button->setFixedWidth(28);
  return button;
}

void FBCoach2007::BuildTop(QBoxLayout* layout) {
  auto* top = new QHBoxLayout;
  teamShape_ = new QFrame;
  teamShape_->setObjectName("TeamLabelShape");
  auto* shapeLayout = new QVBoxLayout(teamShape_);
  teamButton_ = new QLabel;
  teamButton_->setObjectName("TeamButton");
  teamButton_->setAlignment(Qt::AlignCenter);
  teamButton_->setMinimumWidth(180);
  shapeLayout->addWidget(teamButton_);
  top->addWidget(teamShape_);

  auto* defaults = new QVBoxLayout;
  auto* offense = Button("Command4", "Default Offense");
  auto* defense = Button("Command5", "Default Defense");
  defaults->addWidget(offense);
  defaults->addWidget(defense);
  top->addLayout(defaults);
  connect(offense, &QPushButton::clicked, this, [this] {
    if (!session_.messages->AskYesNo("Generate Default Offense?", "Generate Default Offense?", false,
                                     MessageIcon::Critical))
      return;
    // The team number is tested before it indexes the city names; outside the range the default
    // plan is built with an empty city.
    const int team = Team();
    const std::string city =
        team >= 1 && team <= kTeamLocations ? session_.league.CityNames[static_cast<size_t>(team)] : "";
    ProgramDefaultOffense(session_.slots, slot_, team, city);
    DisplayGamePlan();
  });
  connect(defense, &QPushButton::clicked, this, [this] {
    if (!session_.messages->AskYesNo("Generate Default Defense?", "Generate Default Defense?", false,
                                     MessageIcon::Critical))
      return;
    ProgramDefaultDefense(session_.tables, session_.slots, slot_, Team());
    DisplayGamePlan();
  });

  // Capturing by reference is fine here because the lambda runs only inside BuildTop. The click
  // handler lives longer and so copies the list pointer, which is why the list must be assigned
  // before the connect.
  auto importColumn = [&](const char* caption, const char* name, QListWidget*& list, bool offenseSide) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption));
    list = List(name, 110);
    column->addWidget(list);
    top->addLayout(column);
    connect(list, &QListWidget::itemClicked, this,
            [this, list, offenseSide](QListWidgetItem* item) { Import(list->row(item), offenseSide); });
  };
  importColumn("Import Team Offense", "ImportOffenseList", importOffense_, true);
  importColumn("Import Team Defense", "ImportDefenseList", importDefense_, false);

  auto* down = new QGridLayout;
  down->addWidget(new QLabel("Down"), 0, 0);
  down->addWidget(new QLabel("To Go"), 0, 1);
  downList_ = List("DownList", 80);
  toGoList_ = List("ToGoList", 96);
  // Row i stands for down i + 1, and the distance list counts the same way; DisplayGamePlan does
  // the conversion.
  Fill(downList_, Texts(kPlanDownTexts));
  Fill(toGoList_, Texts(kPlanToGoTexts));
  down->addWidget(downList_, 1, 0);
  down->addWidget(toGoList_, 1, 1);
  top->addWidget(Frame("Down And Distance", down));
  // Both lists share this reaction, as DisplayGamePlan reads the two rows anew and then shows the
  // cell they name.
  connect(downList_, &QListWidget::currentRowChanged, this, [this] { DisplayGamePlan(); });
  connect(toGoList_, &QListWidget::currentRowChanged, this, [this] { DisplayGamePlan(); });
  layout->addLayout(top);
}

// Builds one label, bar and button pair and files the label and bar in the arrays of their table,
// where DisplayGamePlan finds them. Items count from 1 and the arrays from 0. The table comes as
// an int and is cast back to PlanStepTable; a kind other than RunType or PassType lands in the
// defense arrays.
void FBCoach2007::WeightRow(QGridLayout* grid, int row, const QString& label, const QString& scroll,
                            const QString& lower, const QString& higher, int table, int item) {
  auto* text = new QLabel;
  text->setObjectName(label);
  text->setMinimumWidth(110);
  auto* bar = Scroll(scroll);
  auto* minus = Button(lower, "-");
  auto* plus = Button(higher, "+");
  grid->addWidget(text, row, 0);
  grid->addWidget(bar, row, 1);
  grid->addWidget(minus, row, 2);
  grid->addWidget(plus, row, 3);
  const auto kind = static_cast<PlanStepTable>(table);
  if (kind == PlanStepTable::RunType) {
    runLabels_[static_cast<size_t>(item - 1)] = text;
    runScrolls_[static_cast<size_t>(item - 1)] = bar;
  } else if (kind == PlanStepTable::PassType) {
    passLabels_[static_cast<size_t>(item - 1)] = text;
    passScrolls_[static_cast<size_t>(item - 1)] = bar;
  } else {
    defLabels_[static_cast<size_t>(item - 1)] = text;
    defScrolls_[static_cast<size_t>(item - 1)] = bar;
  }
  connect(bar, &QScrollBar::valueChanged, this, [this, kind, item](int value) {
    GamePlan& plan = Plan();
    // The cell is worked out when the bar moves, not when the row is built, so one bar serves
    // whatever down and distance is chosen at that moment.
    const size_t cell = ItemBandDownCell(item, planToGo_, planDown_);
    if (kind == PlanStepTable::RunType) plan.RunTypeWeights.at(cell) = static_cast<uint8_t>(value);
    if (kind == PlanStepTable::PassType) plan.PassTypeWeights.at(cell) = static_cast<uint8_t>(value);
    if (kind == PlanStepTable::DefenseCall) plan.DefenseCallWeights.at(cell) = static_cast<uint8_t>(value);
    // One changed weight shifts the shares of its whole group, so the other labels must be redrawn
    // too.
    DisplayGamePlan();
  });
  connect(minus, &QPushButton::clicked, this, [this, kind, item] {
    // The call takes no down or distance: the step is not tied to the situation on show, unlike
    // the bar, which writes a single cell.
    StepAllCells(Plan(), kind, item, -1);
    DisplayGamePlan();
  });
  connect(plus, &QPushButton::clicked, this, [this, kind, item] {
    StepAllCells(Plan(), kind, item, +1);
    DisplayGamePlan();
  });
}

QWidget* FBCoach2007::BuildOffenseTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  auto* standard = new QVBoxLayout;
  offRunLabel_ = new QLabel;
  offRunLabel_->setObjectName("OffRunLabel");
  offRunScroll_ = Scroll("OffRunScroll");
  standard->addWidget(offRunLabel_);
  standard->addWidget(offRunScroll_);
  // The handler sets its label itself and skips the full redraw, because DisplayGamePlan uses this
  // value just for the bar and its label.
  connect(offRunScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    Plan().RunPercent.at(BandDownCell(planToGo_, planDown_)) = static_cast<uint8_t>(value);
    offRunLabel_->setText(QString("Run %1%").arg(value));
  });
  auto* formations = new QVBoxLayout;
  // Zones count from 1 and index offPlatoon_ directly, so its entry 0 stays unused.
  for (int zone = 1; zone <= 3; ++zone) {
    auto* combo =
        Combo(QString("OffPlatoonList(%1)").arg(zone), Names(session_.tables.OffenseFormationNames, 1, 12));
    offPlatoon_[static_cast<size_t>(zone)] = combo;
    formations->addWidget(combo);
    // This list has no "No Change" row, so index 0 is formation 1 and is stored as 1.
    connect(combo, &QComboBox::activated, this, [this, zone](int index) {
      Plan().OffenseFormationPlan.at(ItemBandDownCell(zone, planToGo_, planDown_)) =
          static_cast<uint8_t>(index + 1);
    });
  }
  standard->addWidget(Frame("Formation Preferences", formations));
  auto* global = new QHBoxLayout;
  auto* lower = Button("Command2", "-");
  lower->setToolTip("Lower Running Percentage For All Situations");
  auto* higher = Button("Command3", "+");
  global->addWidget(lower);
  global->addWidget(higher);
  standard->addWidget(Frame("Global Run% Change", global));
  connect(lower, &QPushButton::clicked, this, [this] {
    // The run percentage has one value per situation and no items, hence the item number 0.
    StepAllCells(Plan(), PlanStepTable::RunPercent, 0, -1);
    DisplayGamePlan();
  });
  connect(higher, &QPushButton::clicked, this, [this] {
    StepAllCells(Plan(), PlanStepTable::RunPercent, 0, +1);
    DisplayGamePlan();
  });
  grid->addWidget(Frame("Standard Game Situations", standard), 0, 0, 2, 1);

  auto* rushing = new QGridLayout;
  rushing->addWidget(new QLabel("Global +/-"), 0, 2, 1, 2);
  // Control names count from 0, plan items from 1: the row named with 2 edits run type 3.
  for (int i = 0; i < 4; ++i)
    WeightRow(rushing, i + 1, QString("RunPreLabel(%1)").arg(i), QString("OffRunPrefScroll(%1)").arg(i),
              QString("LowerRunCommand(%1)").arg(i), QString("HigherRunCommand(%1)").arg(i),
              static_cast<int>(PlanStepTable::RunType), i + 1);
  grid->addWidget(Frame("Rushing Preferences", rushing), 0, 1);
  auto* passing = new QGridLayout;
  passing->addWidget(new QLabel("Global +/-"), 0, 2, 1, 2);
  for (int i = 0; i < 6; ++i)
    WeightRow(passing, i + 1, QString("PassPreLabel(%1)").arg(i), QString("OffPassPrefScroll(%1)").arg(i),
              QString("LowerPassCommand(%1)").arg(i), QString("HigherPassCommand(%1)").arg(i),
              static_cast<int>(PlanStepTable::PassType), i + 1);
  grid->addWidget(Frame("Passing Preferences", passing), 0, 2, 2, 1);

  auto* options = new QGridLayout;
  const char* optionNames[] = {"ShotgunList", "PlayactionList", "RuncounterList", "RunWeakList"};
  const char* optionCaptions[] = {"Shotgun", "Play Action", "Run Counter", "Run Weak"};
  // The three arrays go together by index, and DisplayGamePlan fills offOptions_ in this same
  // order.
  uint8_t GamePlan::*optionFields[] = {&GamePlan::ShotgunLevel, &GamePlan::PlayActionLevel,
                                       &GamePlan::RunCounterLevel, &GamePlan::RunWeakLevel};
  for (size_t i = 0; i < 4; ++i) {
    offOptions_[i] = Combo(optionNames[i], Texts(kPlanOptionTexts));
    options->addWidget(new QLabel(optionCaptions[i]), static_cast<int>(i), 0);
    options->addWidget(offOptions_[i], static_cast<int>(i), 1);
    // The member pointer is copied into the handler, since the array it comes from is gone once
    // this method returns.
    const auto field = optionFields[i];
    connect(offOptions_[i], &QComboBox::activated, this,
            [this, field](int index) { Plan().*field = static_cast<uint8_t>(index); });
  }
  grid->addWidget(Frame("Options", options), 1, 1);
  return page;
}

QWidget* FBCoach2007::BuildDefenseTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  auto* calls = new QGridLayout;
  calls->addWidget(new QLabel("Global +/-"), 0, 2, 1, 2);
  for (int i = 0; i < 5; ++i)
    WeightRow(calls, i + 1, QString("DefPreLabel(%1)").arg(i), QString("DefPrefScroll(%1)").arg(i),
              QString("LowerDefCommand(%1)").arg(i), QString("HigherDefCommand(%1)").arg(i),
              static_cast<int>(PlanStepTable::DefenseCall), i + 1);
  grid->addWidget(Frame("Main Play Call", calls), 0, 0);

  auto* formations = new QVBoxLayout;
  // As with the offense zones, choices index defPlatoon_ from 1, and a formation is stored as its
  // list index plus 1.
  for (int choice = 1; choice <= 3; ++choice) {
    auto* combo =
        Combo(QString("DefPlatoonList(%1)").arg(choice), Names(session_.tables.DefenseFormationNames, 1, 15));
    defPlatoon_[static_cast<size_t>(choice)] = combo;
    formations->addWidget(combo);
    connect(combo, &QComboBox::activated, this, [this, choice](int index) {
      Plan().DefenseFormationPlan.at(ItemBandDownCell(choice, planToGo_, planDown_)) =
          static_cast<uint8_t>(index + 1);
    });
  }
  grid->addWidget(Frame("Formation Preferences", formations), 1, 0);

  auto* overrides = new QGridLayout;
  // These lists start with "No Change", so the index is stored unshifted: 0 keeps the normal
  // choice and 4 means formation 4. The boxes are indexed by k itself, the plan's array by k - 3.
  for (int k = 3; k <= 5; ++k) {
    auto* combo = Combo(QString("DefPlatoonListVsWr(%1)").arg(k),
                        Names(session_.tables.DefenseFormationNames, 1, 15, true));
    vsWr_[static_cast<size_t>(k)] = combo;
    overrides->addWidget(new QLabel(QString("vs %1 WR").arg(k)), k - 3, 0);
    overrides->addWidget(combo, k - 3, 1);
    connect(combo, &QComboBox::activated, this, [this, k](int index) {
      Plan().DefenseVsWideReceivers.at(static_cast<size_t>(k - 3)) = static_cast<uint8_t>(index);
    });
  }
  std::vector<QString> yards;
  // The entries start at 1 yard, so picking "10" at index 9 stores 10.
  for (int y = 1; y <= 99; ++y) yards.push_back(QString::number(y));
  goalLine_ = Combo("GoallineList", yards);
  overrides->addWidget(new QLabel("*Only Use Goal Line Inside:"), 3, 0);
  overrides->addWidget(goalLine_, 3, 1);
  connect(goalLine_, &QComboBox::activated, this,
          [this](int index) { Plan().GoalLineInside = static_cast<uint8_t>(index + 1); });
  grid->addWidget(Frame("Overrides", overrides), 0, 1);

  auto* options = new QGridLayout;
  // Ten options fill two blocks of five rows, each block a label and a box column. Option 7 goes
  // to row 2, with its label in column 2 and its box in column 3.
  for (size_t i = 0; i < defOptions_.size(); ++i) {
    defOptions_[i] = Combo(QString("DefOption(%1)").arg(i), Texts(kPlanOptionTexts));
    options->addWidget(new QLabel(kDefOptionNames[i]), static_cast<int>(i % 5), static_cast<int>(i / 5) * 2);
    options->addWidget(defOptions_[i], static_cast<int>(i % 5), static_cast<int>(i / 5) * 2 + 1);
    const DefenseOption byte = kDefOptionBytes[i];
    connect(defOptions_[i], &QComboBox::activated, this,
            [this, byte](int index) { Plan().DefenseOptionLevels.at(byte) = static_cast<uint8_t>(index); });
  }
  grid->addWidget(Frame("Defensive Options", options), 1, 1);
  return page;
}

QWidget* FBCoach2007::BuildSituationFrame() {
  auto* row = new QHBoxLayout;
  auto* field = new QHBoxLayout;
  fieldPosition_ = List("FieldPositionList", 110);
  // Left empty here, like the two special adjustment lists below: their entries depend on the tab,
  // and TabChanged fills them.
  fieldAdjust_ = List("FieldPositionAdjustmentList", 110);
  Fill(fieldPosition_, Texts(kPlanFieldPositionTexts));
  fieldAdjust_->setMinimumWidth(160);
  field->addWidget(fieldPosition_);
  field->addWidget(fieldAdjust_);
  row->addWidget(Frame("Field Position Adjustments", field));
  auto* special = new QHBoxLayout;
  timeList_ = List("TimeList", 110);
  scoreList_ = List("ScoreList", 110);
  Fill(timeList_, Texts(kPlanTimeTexts));
  timeList_->setMinimumWidth(190);
  scoreList_->setMinimumWidth(150);
  Fill(scoreList_, Texts(kPlanScoreTexts));
  special->addWidget(timeList_);
  special->addWidget(scoreList_);
  row->addWidget(Frame("Special Situations ", special));
  auto* adjust = new QHBoxLayout;
  specialPlatoon_ = List("SpecialPlatoonList", 110);
  specialAdjust_ = List("SpecialAdjustmentList", 110);
  specialAdjust_->setMinimumWidth(160);
  adjust->addWidget(specialPlatoon_);
  adjust->addWidget(specialAdjust_);
  row->addWidget(Frame("Special Situation  Adjustments", adjust));

  // The field position, time and score lists only choose which setting is shown: the arrow keys
  // choose as a click does. The lists of values keep their click, which writes into the plan.
  FollowChosenRow(fieldPosition_, [this](int entry) {
    // The same field position reads a different table on each tab, so the tab is asked at the
    // moment of the choice.
    const GamePlanView view(Plan());
    Select(fieldAdjust_,
           OffenseTab() ? view.OffFieldPositionAdjust(entry) : view.DefFieldPositionAdjust(entry));
  });
  connect(fieldAdjust_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int entry = fieldPosition_->currentRow();
    // A list can have a current row with nothing selected, so both are tested before the row is
    // used as an index.
    if (entry < 0 || fieldPosition_->selectedItems().isEmpty()) {
      session_.messages->Show("You must specify a field position!", "You must specify a field position!");
      return;
    }
    // The reference leads into the plan itself, so the assignment below is the edit. The row
    // number is stored unshifted.
    auto& table = OffenseTab() ? Plan().FieldPositionRunAdjust : Plan().FieldPositionGuessAdjust;
    table.at(static_cast<size_t>(entry)) = static_cast<uint8_t>(fieldAdjust_->row(item));
  });
  FollowChosenRow(timeList_, [this](int row) {
    // Each of the two lists sets its own half of the time and score pair; the other half keeps its
    // last value.
    planTime_ = row;
    ShowSpecialCell();
  });
  FollowChosenRow(scoreList_, [this](int row) {
    planScore_ = row;
    ShowSpecialCell();
  });
  connect(specialAdjust_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // This call also copies the two chosen rows into planTime_ and planScore_, so it must come
    // before the cell is computed.
    if (!SpecialCellChosen()) return;
    auto& table = OffenseTab() ? Plan().SpecialRunAdjust : Plan().SpecialGuessAdjust;
    table.at(TimeScoreCell(planTime_, planScore_)) = static_cast<uint8_t>(specialAdjust_->row(item));
  });
  connect(specialPlatoon_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!SpecialCellChosen()) return;
    auto& table = OffenseTab() ? Plan().SpecialOffenseFormation : Plan().SpecialDefenseFormation;
    // Row 0 is "No Change", so the row equals the formation number and needs no shift.
    table.at(TimeScoreCell(planTime_, planScore_)) = static_cast<uint8_t>(specialPlatoon_->row(item));
  });

  auto* frame = new QFrame;
  frame->setLayout(row);
  return frame;
}

void FBCoach2007::ShowSpecialCell() {
  // Times run from 0 to 7 and scores from 0 to 10. A pair outside that, such as -1 for no row,
  // leaves the two lists untouched.
  if (planTime_ < 0 || planTime_ > 7 || planScore_ < 0 || planScore_ > 10) return;
  const GamePlanView view(Plan());
  if (OffenseTab()) {
    Select(specialAdjust_, view.OffSpecialAdjust(planTime_, planScore_));
    Select(specialPlatoon_, view.OffSpecialFormation(planTime_, planScore_));
  } else {
    Select(specialAdjust_, view.DefSpecialAdjust(planTime_, planScore_));
    Select(specialPlatoon_, view.DefSpecialFormation(planTime_, planScore_));
  }
}

// Gives false after telling the user what is missing. On success it takes the pair from the lists,
// because the members may still hold the starting values from the session, which the lists do not
// show.
bool FBCoach2007::SpecialCellChosen() {
  if (timeList_->selectedItems().isEmpty() || scoreList_->selectedItems().isEmpty()) {
    session_.messages->Show("You must specify a time and score situation!",
                            "You must specify a time and score situation!");
    return false;
  }
  planTime_ = timeList_->currentRow();
  planScore_ = scoreList_->currentRow();
  return true;
}

// Refilling drops the chosen rows of these three lists, and DisplayGamePlan does not set them; the
// next choice of a field position, time or score does.
void FBCoach2007::TabChanged() {
  const bool offense = OffenseTab();
  Fill(specialPlatoon_, offense ? Names(session_.tables.OffenseFormationNames, 1, 12, true)
                                : Names(session_.tables.DefenseFormationNames, 1, 15, true));
  const auto& adjust = offense ? kPlanOffenseAdjustTexts : kPlanDefenseAdjustTexts;
  // Field positions offer the first seven adjustments, special situations the whole table. The
  // rows mean the same in both, since the shorter list is cut from the front.
  Fill(fieldAdjust_, std::vector<QString>(adjust.begin(), adjust.begin() + 7));
  Fill(specialAdjust_, Texts(adjust));
  DisplayGamePlan();
}

// The window can be kept and shown again, so the team label, the plan and the import lists are
// read afresh at each showing.
void FBCoach2007::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void FBCoach2007::Activate() {
  const auto s = static_cast<size_t>(slot_);
  const TeamMiscRecord& misc = session_.slots.SlotTeamMisc[s];
  // The cut to 15 characters comes first and the trim second, so blanks that end up last after the
  // cut go too.
  const std::string city(
      RTrim(std::string_view(session_.slots.SlotTeams[s].City)
                .substr(0, std::min<size_t>(15, session_.slots.SlotTeams[s].City.size()))));
  teamButton_->setText(RecordText(city));
  // Stored names may be padded, and trailing blanks would count as part of the font family's name.
  QFont font(RecordText(RTrim(Plan().TeamFont)));
  font.setPointSize(14);
  font.setBold(true);
  teamButton_->setFont(font);
  const QString fore = StoredColour(misc.HomeForeColor).name();
  const QString back = StoredColour(misc.HomeBackColor).name();
  teamButton_->setStyleSheet(QString("color: %1; background: transparent;").arg(fore));
  // The selector names the frame, so the border does not spread to the label inside it. It must
  // match the object name given in BuildTop.
  teamShape_->setStyleSheet(
      QString("QFrame#TeamLabelShape { border: 2px solid %1; border-radius: 12px; background: %2; }")
          .arg(fore, back));
  DisplayGamePlan();

  // The import lists: every named location, by city name (an exchange sort, so that equal names
  // keep the order it gives).
  std::vector<int> teams;
  // Locations without a city name are left out, so a list row is not a location number.
  for (int location = 1; location <= kTeamLocations; ++location)
    if (!session_.league.CityNames[static_cast<size_t>(location)].empty()) teams.push_back(location);
  auto name = [this](int team) -> const std::string& {
    return session_.league.CityNames[static_cast<size_t>(team)];
  };
  // The names "B", "B", "A" at locations 1, 2 and 3 end as 3, 2, 1: the first swap carries
  // location 1 to the end, where a stable sort would give 3, 1, 2. Names compare byte by byte, so
  // capitals come before small letters.
  for (size_t a = 0; a < teams.size(); ++a)
    for (size_t b = a + 1; b < teams.size(); ++b)
      if (name(teams[a]) > name(teams[b])) std::swap(teams[a], teams[b]);
  // Must hold the same order as the names put into both lists, because Import uses the clicked row
  // as an index into it.
  sortedTeams_ = teams;
  std::vector<QString> names;
  for (int team : teams) names.push_back(RecordText(name(team)));
  Fill(importOffense_, names);
  Fill(importDefense_, names);
}

void FBCoach2007::DisplayGamePlan() {
  const BusyCursor busy;
  // Without a current row the lines below would compute a down or distance of 0, which the cells
  // do not have.
  if (downList_->currentRow() < 0) Select(downList_, 0);
  if (toGoList_->currentRow() < 0) Select(toGoList_, 0);
  planDown_ = downList_->currentRow() + 1;
  planToGo_ = toGoList_->currentRow() + 1;
  GamePlan& plan = Plan();
  // Runs on the plan before the weights are read, so that bars, labels and sums rest on the same
  // values.
  CapShownWeights(plan, planDown_, planToGo_);
  const GamePlanView view(plan);
  const int down = planDown_;
  const int band = planToGo_;

  const int run = view.OffRunPercent(down, band);
  Show(offRunScroll_, run);
  offRunLabel_->setText(QString("Run %1%").arg(run));
  // Each label needs its group's total, so the sums are finished before the first label is
  // written. Run weights of 20, 30, 40 and 10 hand "Draw" over as 20 with a sum of 100.
  int runSum = 0, passSum = 0, callSum = 0;
  for (int t = 1; t <= 4; ++t) runSum += view.OffRunTypeWeight(down, band, t);
  for (int t = 1; t <= 6; ++t) passSum += view.OffPassTypeWeight(down, band, t);
  for (int c = 1; c <= 5; ++c) callSum += view.DefCallWeight(down, band, c);
  for (int t = 1; t <= 4; ++t) {
    const int weight = view.OffRunTypeWeight(down, band, t);
    Show(runScrolls_[static_cast<size_t>(t - 1)], weight);
    runLabels_[static_cast<size_t>(t - 1)]->setText(
        QString::fromStdString(PlanShareLabel(kRunNames[static_cast<size_t>(t - 1)], weight, runSum)));
  }
  for (int t = 1; t <= 6; ++t) {
    const int weight = view.OffPassTypeWeight(down, band, t);
    Show(passScrolls_[static_cast<size_t>(t - 1)], weight);
    passLabels_[static_cast<size_t>(t - 1)]->setText(
        QString::fromStdString(PlanShareLabel(kPassNames[static_cast<size_t>(t - 1)], weight, passSum)));
  }
  // Formations are stored from 1 and rows count from 0: a stored 5 selects row 4, and a stored 0
  // would leave the box blank.
  for (int zone = 1; zone <= 3; ++zone)
    Select(offPlatoon_[static_cast<size_t>(zone)], view.OffFormationPref(down, band, zone) - 1);
  Select(offOptions_[0], view.ShotgunLevel());
  Select(offOptions_[1], view.PlayActionLevel());
  Select(offOptions_[2], view.RunCounterLevel());
  Select(offOptions_[3], view.RunWeakLevel());

  // The defense controls are refreshed whichever tab is in front, so both pages agree with the
  // chosen down and distance.
  for (int choice = 1; choice <= 3; ++choice)
    Select(defPlatoon_[static_cast<size_t>(choice)], view.DefFormationPref(down, band, choice) - 1);
  for (int c = 1; c <= 5; ++c) {
    const int weight = view.DefCallWeight(down, band, c);
    Show(defScrolls_[static_cast<size_t>(c - 1)], weight);
    defLabels_[static_cast<size_t>(c - 1)]->setText(
        QString::fromStdString(PlanShareLabel(kCallNames[static_cast<size_t>(c - 1)], weight, callSum)));
  }
  for (size_t i = 0; i < defOptions_.size(); ++i)
    Select(defOptions_[i], view.DefenseOptionLevel(kDefOptionBytes[i]));
  // No 1 is taken off here, because row 0 of these boxes is "No Change".
  for (int k = 3; k <= 5; ++k) Select(vsWr_[static_cast<size_t>(k)], view.DefFormationVsWr(k));
  Select(goalLine_, view.GoalLineInside() - 1);
}

// The row leads through sortedTeams_ to a team location; a row outside it is ignored.
void FBCoach2007::Import(int row, bool offense) {
  if (row < 0 || row >= static_cast<int>(sortedTeams_.size())) return;
  const int team = sortedTeams_[static_cast<size_t>(row)];
  // Converted once for the messages below.
  const std::string city = Cp1252ToUtf8(session_.league.CityNames[static_cast<size_t>(team)]);
  const std::string question =
      std::string(offense ? "Import Offense From " : "Import Defense From ") + city + "?";
  if (!session_.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return;
  // Stays empty both when the read returns no plan and when it throws, so the two cases end in the
  // same message and the current plan is not touched.
  std::optional<GamePlan> from;
  try {
    from = ReadPlanToImport(session_.setup.LeagueFolder, team);
  } catch (const std::exception&) {
    // Something other than a plain file stands in the plan file's place: nothing to copy.
  }
  if (!from) {
    const std::string message = "The game plan of " + city + " could not be read.";
    session_.messages->Show(message, message);
    return;
  }
  // The chosen side decides which import runs on the session's plan; the plan just read is a
  // temporary that ends with this call.
  if (offense)
    ImportOffense(*from, Plan());
  else
    ImportDefense(*from, Plan());
  DisplayGamePlan();
}

}  // namespace huddle
