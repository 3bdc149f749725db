/*
 * Builds the rules window and moves a league's rules between the record in memory, the controls
 * and the rules file. Each showing runs Activate(), which loads the record, turns it into a
 * RulesControls and hands that to Show(). Controls() makes the same structure from the widgets for
 * ListChosen(), DefaultUsage() and Save(). The flag filling_ is raised while Show() works, so that
 * signals from the lists do not write half-filled controls back. Since list choices reach the
 * record before a save, Cancel has to reload it from the file.
 */
#include "season/ui/rules_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/input_rules.h"
#include "league/league_load.h"
#include "league/rules_file.h"

namespace huddle {

namespace {

// A list wide enough for `characters` characters of its entries (they are filled at each showing).
QComboBox* List(QWidget* parent, const char* name, int characters = 12) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(characters);
  return list;
}

// Replaces the entries and selects one, with the list's signals blocked until the function
// returns. Clearing a list and adding the first entry to an empty one both move the current index,
// and each move would otherwise count as a choice by the user. An index of -1 leaves nothing
// selected.
void Fill(QComboBox* list, const std::vector<std::string>& entries, int index) {
  const QSignalBlocker block(list);
  list->clear();
  for (const auto& e : entries) list->addItem(QString::fromStdString(e));
  list->setCurrentIndex(index);
}

QCheckBox* Check(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

QRadioButton* Option(const char* name, const char* caption) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(name);
  return button;
}

// Sets one button of a group, or none.
void Choose(std::initializer_list<QRadioButton*> group, QRadioButton* chosen) {
  // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
  // lifted while the state is set and then restored. With `chosen` null, every button ends up
  // unchecked.
  for (QRadioButton* b : group) {
    b->setAutoExclusive(false);
    b->setChecked(b == chosen);
    b->setAutoExclusive(true);
  }
}

// The layout makes the group box the parent of the widgets, including lists first created with the
// dialog as parent. This matters for radio buttons: Qt keeps them exclusive among siblings, so
// each set of options needs a frame of its own to be independent of the other sets.
QGroupBox* Frame(const char* title, std::initializer_list<QWidget*> widgets) {
  auto* frame = new QGroupBox(title);
  auto* layout = new QVBoxLayout(frame);
  for (QWidget* w : widgets) layout->addWidget(w);
  return frame;
}

// Puts a caption before a field in one row widget, so that the pair can be passed to Frame() as a
// single entry. The stretch of 1 gives the spare width to the field.
QWidget* Labelled(const char* caption, QWidget* field) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(caption));
  layout->addWidget(field, 1);
  return row;
}

}  // namespace

// Creates and connects the controls without reading the rules; their values arrive with the first
// showing. The widgets are owned through Qt's parent links once they are in the layouts, so the
// members are plain pointers and nothing is deleted by hand.
RULESMENU::RULESMENU(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("RULESMENU");
  setWindowTitle("Huddle Rules Menu");

  const char* levels[] = {"", "Mild", "Moderate", "Major"};
  auto* usageGrid = new QWidget;
  auto* usageLayout = new QGridLayout(usageGrid);
  usageLayout->setContentsMargins(0, 0, 0, 0);
  usageLayout->addWidget(new QLabel("Season"), 0, 1);
  usageLayout->addWidget(new QLabel("Game"), 0, 2);
  // The arrays are used from 1 to 3, matching the grid rows below the headings in row 0. Element 0
  // stays null and must not be touched, which is why the other loops over these lists also start
  // at 1.
  for (size_t k = 1; k <= 3; ++k) {
    seasonLists_[k] = List(this, "SeasonList", 22);
    gameLists_[k] = List(this, "GameList", 22);
    // The three lists of a column share one object name, so this property is what tells them
    // apart.
    seasonLists_[k]->setProperty("index", static_cast<int>(k));
    gameLists_[k]->setProperty("index", static_cast<int>(k));
    usageLayout->addWidget(new QLabel(levels[k]), static_cast<int>(k), 0);
    usageLayout->addWidget(seasonLists_[k], static_cast<int>(k), 1);
    usageLayout->addWidget(gameLists_[k], static_cast<int>(k), 2);
  }
  seasonFatigue_ = Check("SEASONFATIGUECHECK", "Season Usage Penalties");
  gameFatigue_ = Check("GAMEFATIGUECHECK", "Game Usage Penalties");
  specialTeams_ = Check("SpecialTeamsCheck", "Special Teams Usage Penalties");
  quarterback_ = Check("QuarterbackCheck", "Quarterback Game Usage Penalties");
  gameRest_ = Check("GameRestCheck", "Game Fatigue");
  auto* defaults = new QPushButton("Default Usage Penalties");
  defaults->setObjectName("DefaultUsageButton");
  QGroupBox* usage =
      Frame("Usage and Fatigue Rules and Penalties",
            {seasonFatigue_, gameFatigue_, specialTeams_, quarterback_, gameRest_, usageGrid, defaults});

  audible_ = Check("AudibleCheck", "Audibles (3/half, max QB audible rating)");
  homefieldList_ = List(this, "HomefieldList", 18);
  minuteList_ = List(this, "MinuteList");
  challengeList_ = List(this, "ChallengeList");
  highSchool_ = Check("HighSchoolCheck", "High School Rules");
  overtime_ = Check("PlayOvertimeCheck", "Play Overtime");
  yearText_ = new QLineEdit;
  yearText_->setObjectName("Text1");
  yearText_->setMaxLength(5);
  // The "16" is only a starting text; Show() replaces it with the league's value.
  seasonText_ = new QLineEdit("16");
  seasonText_->setObjectName("Text2");
  seasonText_->setMaxLength(3);
  twoPoint_ = Check("TWOPOINTCHECK", "Two Point Conversions");
  homefield_ = Check("HOMEFIELDCHECK", "Homefield Advantage");
  ticker_ = Check("TICKERCHECK", "Ten Minute Ticker");
  prePlay_ = Check("PrePlayAnalysisCheck", "Display Offense Pre-Play Analysis");
  QGroupBox* misc =
      Frame("Misc Rules",
            {Labelled("Rules Year", yearText_), Labelled("Season Length", seasonText_),
             Labelled("Minutes/Quarter", minuteList_), Labelled("Replay Challenges/Team", challengeList_),
             homefieldList_, homefield_, twoPoint_, audible_, highSchool_, overtime_, ticker_, prePlay_});

  injuries_ = Check("INJURYRULECHECK", "Injuries");
  injuryList_ = List(this, "InjuryList", 18);
  postgameInjury_ = Check("PostgameInjuryCheck", "Postgame Injuries");
  postgameInjury_->setToolTip("Allow minor injuries to carry over to upcoming weeks.");
  QGroupBox* injuryFrame = Frame("Injuries", {injuries_, injuryList_, postgameInjury_});

  salaryCap_ = Check("SalaryCapCheck", "Use Salary Cap");
  salaryText_ = new QLineEdit;
  salaryText_->setObjectName("SALARYTEXT");
  salaryText_->setMaxLength(7);
  // Each number box takes the digits its rule field holds (a year out of range still gets the
  // message at the save, so a year being typed is not cut short).
  TakeNumber(yearText_, kFirstRulesYear, kLastRulesYear, false);
  // The upper limits fit the maximum lengths set above: 255 has three digits and 9999999 has
  // seven.
  TakeNumber(seasonText_, 0, 255, false);
  TakeNumber(salaryText_, 0, 9999999);
  salaryText_->setToolTip("Salary cap in thousands.");
  QGroupBox* salary = Frame("Salary Cap", {salaryCap_, salaryText_});

  // The option buttons start unchecked; Show() picks one in each frame, or none where the rules
  // match no button.
  pro_ = Option("PROOPTION", "Pro League");
  draft_ = Option("DRAFTOPTION", "Draft League");
  college_ = Option("COLLEGEOPTION", "College League");
  QGroupBox* type = Frame("League Type", {pro_, draft_, college_});
  kickSpot_ = Option("KICKSPOTOPTION", "Kick Spot");
  scrimmage_ = Option("SCRIMMAGELINEOPTION", "Scrimmage Line");
  yard20_ = Option("YARD20OPTION", "20 Yard Line");
  QGroupBox* miss = Frame("Field Goal Miss Line", {kickSpot_, scrimmage_, yard20_});
  endline_ = Option("ENDLINEOPTION", "Endline");
  goalline_ = Option("GOALLINEOPTION", "Goaline");
  QGroupBox* goalpost = Frame("Goalpost Location", {endline_, goalline_});
  kick30_ = Option("Option30", "30");
  kick35_ = Option("Option35", "35");
  kick40_ = Option("Option40", "40");
  QGroupBox* kickoff = Frame("Kickoff Line", {kick30_, kick35_, kick40_});
  penaltyList_ = List(this, "PenaltyList", 22);
  QGroupBox* penalties = Frame("Penalties", {penaltyList_});
  gameEraList_ = List(this, "GameEraList", 20);
  QGroupBox* era = Frame("Game Era", {gameEraList_});
  playClock_ = Check("PlayClockCheck", "Use Play Clock");
  offenseList_ = List(this, "OffenseList");
  defenseList_ = List(this, "DefenseList");
  QGroupBox* clock = Frame("Internet Play Clock", {playClock_, Labelled("Offense", offenseList_),
                                                   Labelled("Defense", defenseList_)});

  folderLabel_ = new QLabel;
  folderLabel_->setObjectName("Label3");
  auto* save = new QPushButton("&Save Changes");
  save->setObjectName("SaveButton");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelButton");

  auto* grid = new QGridLayout;
  // The numbers are row, column, row span and column span: this frame fills column 0 over rows 0
  // to 2, and the usage frame takes rows 0 and 1 across columns 1 and 2.
  grid->addWidget(misc, 0, 0, 3, 1);
  grid->addWidget(usage, 0, 1, 2, 2);
  grid->addWidget(injuryFrame, 2, 1);
  grid->addWidget(salary, 2, 2);
  grid->addWidget(type, 0, 3);
  grid->addWidget(miss, 1, 3);
  grid->addWidget(goalpost, 2, 3);
  grid->addWidget(kickoff, 0, 4);
  grid->addWidget(penalties, 1, 4);
  grid->addWidget(era, 2, 4);
  grid->addWidget(clock, 3, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(folderLabel_, 1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  // The offence and defence play clocks are filled once; the other lists at each showing.
  Fill(offenseList_, PlayClockEntries(), -1);
  Fill(defenseList_, PlayClockEntries(), -1);
  // The penalty entries are also added just once, so Show() only sets the index of this list and
  // of the two clocks. Until then -1 keeps them without a selection.
  Fill(penaltyList_, PenaltyEntries(), -1);
  // A change in one of these lists goes to the rules in memory at once. The injury and game era
  // lists are not connected; their choices are picked up when Controls() next reads the window.
  // Check boxes, options and text boxes have no such connection either.
  for (QComboBox* list :
       {seasonLists_[1], seasonLists_[2], seasonLists_[3], gameLists_[1], gameLists_[2], gameLists_[3],
        minuteList_, challengeList_, homefieldList_, penaltyList_, offenseList_, defenseList_})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { ListChosen(); });
  connect(defaults, &QPushButton::clicked, this, [this] { DefaultUsage(); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The window is reused, so the refill hangs on the show event and not on the constructor.
void RULESMENU::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void RULESMENU::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // The box is usable only when the game is neither a network client nor a network host. Disabling
  // it leaves its check mark alone, and Controls() still reads it.
  prePlay_->setEnabled(session_.game.NetClient != "Y" && session_.game.NetHost != "Y");
  // The load has to come first, because ShowRules() works from the record it refreshes. Changes
  // left in memory by other means are replaced by what the file holds.
  LoadRules(session_);
  Show(ShowRules(session_.league.LeagueRules));
  folderLabel_->setText(QString::fromStdString(session_.setup.LeagueFolder.string()));
}

// Writes a RulesControls into the widgets, the counterpart of Controls(). A field added to the
// structure needs a line in both, or its value is lost between showing and saving.
void RULESMENU::Show(const RulesControls& c) {
  // Makes ListChosen() return early until the end of this method. Otherwise a list set early would
  // store the whole window while later controls still held the values of the previous showing.
  filling_ = true;
  Fill(gameEraList_, GameEraEntries(), c.GameEraList);
  Fill(minuteList_, MinuteEntries(), c.MinuteList);
  Fill(challengeList_, ChallengeEntries(), c.ChallengeList);
  Fill(homefieldList_, HomefieldEntries(), c.HomefieldList);
  Fill(injuryList_, InjuryEntries(), c.InjuryList);
  {
    // Only the index changes here, so the signal is blocked by hand, as Fill() does for the lists
    // it rebuilds.
    const QSignalBlocker block(penaltyList_);
    penaltyList_->setCurrentIndex(c.PenaltyList);
  }
  for (auto [list, index] :
       {std::pair{offenseList_, c.OffenseList}, std::pair{defenseList_, c.DefenseList}}) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
  }
  for (size_t k = 1; k <= 3; ++k) {
    Fill(seasonLists_[k], SeasonUsageEntries(), c.SeasonList[k]);
    Fill(gameLists_[k], GameUsageEntries(), c.GameList[k]);
  }
  specialTeams_->setChecked(c.SpecialTeamsCheck);
  quarterback_->setChecked(c.QuarterbackCheck);
  gameRest_->setChecked(c.GameRestCheck);
  audible_->setChecked(c.AudibleCheck);
  highSchool_->setChecked(c.HighSchoolCheck);
  overtime_->setChecked(c.PlayOvertimeCheck);
  yearText_->setText(QString::fromStdString(c.YearText));
  seasonText_->setText(QString::fromStdString(c.SeasonLengthText));
  twoPoint_->setChecked(c.TwoPointCheck);
  homefield_->setChecked(c.HomefieldCheck);
  playClock_->setChecked(c.PlayClockCheck);
  seasonFatigue_->setChecked(c.SeasonFatigueCheck);
  gameFatigue_->setChecked(c.GameFatigueCheck);
  // A value that matches no button clears the whole group: 35 checks the middle button, while 25
  // would leave all three unchecked.
  Choose({kick30_, kick35_, kick40_}, c.KickoffLine == 30   ? kick30_
                                      : c.KickoffLine == 35 ? kick35_
                                      : c.KickoffLine == 40 ? kick40_
                                                            : nullptr);
  injuries_->setChecked(c.InjuryRuleCheck);
  Choose({endline_, goalline_}, c.Goalpost == GoalpostChoice::Endline    ? endline_
                                : c.Goalpost == GoalpostChoice::Goalline ? goalline_
                                                                         : nullptr);
  Choose({kickSpot_, scrimmage_, yard20_}, c.MissLine == MissLineChoice::KickSpot        ? kickSpot_
                                           : c.MissLine == MissLineChoice::ScrimmageLine ? scrimmage_
                                           : c.MissLine == MissLineChoice::Yard20        ? yard20_
                                                                                         : nullptr);
  // Unlike the three groups above, this one has no empty state: anything but Draft or College
  // shows as Pro, and Controls() falls back to Pro in the same way.
  Choose({pro_, draft_, college_}, c.LeagueType == LeagueTypeChoice::Draft     ? draft_
                                   : c.LeagueType == LeagueTypeChoice::College ? college_
                                                                               : pro_);
  ticker_->setChecked(c.TickerCheck);
  salaryCap_->setChecked(c.SalaryCapCheck);
  salaryText_->setText(QString::fromStdString(c.SalaryText));
  prePlay_->setChecked(c.PrePlayAnalysisCheck);
  postgameInjury_->setChecked(c.PostgameInjuryCheck);
  filling_ = false;
}

// Takes a snapshot of the window without checking anything. Texts are passed on as typed, a list
// without a selection gives -1, and element 0 of the two usage arrays keeps its initial value.
RulesControls RULESMENU::Controls() const {
  RulesControls c;
  for (size_t k = 1; k <= 3; ++k) {
    c.SeasonList[k] = seasonLists_[k]->currentIndex();
    c.GameList[k] = gameLists_[k]->currentIndex();
  }
  c.SpecialTeamsCheck = specialTeams_->isChecked();
  c.QuarterbackCheck = quarterback_->isChecked();
  c.InjuryList = injuryList_->currentIndex();
  c.GameRestCheck = gameRest_->isChecked();
  c.AudibleCheck = audible_->isChecked();
  c.HomefieldList = homefieldList_->currentIndex();
  c.MinuteList = minuteList_->currentIndex();
  c.ChallengeList = challengeList_->currentIndex();
  c.HighSchoolCheck = highSchool_->isChecked();
  c.PlayOvertimeCheck = overtime_->isChecked();
  c.YearText = yearText_->text().toStdString();
  c.SeasonLengthText = seasonText_->text().toStdString();
  c.TwoPointCheck = twoPoint_->isChecked();
  c.HomefieldCheck = homefield_->isChecked();
  c.PlayClockCheck = playClock_->isChecked();
  c.SeasonFatigueCheck = seasonFatigue_->isChecked();
  c.GameFatigueCheck = gameFatigue_->isChecked();
  // The checked button gives its yard line. With none checked the result is 0, which Show() would
  // again display as no choice.
  c.KickoffLine = kick30_->isChecked() ? 30 : kick35_->isChecked() ? 35 : kick40_->isChecked() ? 40 : 0;
  c.InjuryRuleCheck = injuries_->isChecked();
  c.Goalpost = endline_->isChecked()    ? GoalpostChoice::Endline
               : goalline_->isChecked() ? GoalpostChoice::Goalline
                                        : GoalpostChoice::None;
  c.MissLine = kickSpot_->isChecked()    ? MissLineChoice::KickSpot
               : scrimmage_->isChecked() ? MissLineChoice::ScrimmageLine
               : yard20_->isChecked()    ? MissLineChoice::Yard20
                                         : MissLineChoice::None;
  c.LeagueType = draft_->isChecked()     ? LeagueTypeChoice::Draft
                 : college_->isChecked() ? LeagueTypeChoice::College
                                         : LeagueTypeChoice::Pro;
  c.TickerCheck = ticker_->isChecked();
  c.SalaryCapCheck = salaryCap_->isChecked();
  c.SalaryText = salaryText_->text().toStdString();
  c.GameEraList = gameEraList_->currentIndex();
  c.PenaltyList = penaltyList_->currentIndex();
  c.PrePlayAnalysisCheck = prePlay_->isChecked();
  c.OffenseList = offenseList_->currentIndex();
  c.DefenseList = defenseList_->currentIndex();
  c.PostgameInjuryCheck = postgameInjury_->isChecked();
  return c;
}

// Hands over a snapshot of all the controls, not just the list that changed. Only the record in
// memory is touched; the file waits for Save().
void RULESMENU::ListChosen() {
  if (filling_) return;
  StoreListChoices(Controls(), session_.league.LeagueRules);
}

// Works on a copy of the controls and puts only the six usage lists back into the window. Signals
// are not blocked, so each list whose index really changes runs ListChosen() and the defaults
// reach the rules in memory: if two of the six differ, it runs twice. The copy is local, so those
// calls do not disturb the values still to be set.
void RULESMENU::DefaultUsage() {
  RulesControls c = Controls();
  DefaultUsagePenalties(c);
  for (size_t k = 1; k <= 3; ++k) {
    seasonLists_[k]->setCurrentIndex(c.SeasonList[k]);
    gameLists_[k]->setCurrentIndex(c.GameList[k]);
  }
}

// Stores the controls in the record, and goes on to the file only if the year and season length
// pass. After either message the method returns with the window still open and its entries intact,
// so the user can correct them.
void RULESMENU::Save() {
  RulesRecord& rules = session_.league.LeagueRules;
  switch (StoreRules(Controls(), rules)) {
    case RulesSaveResult::InvalidYear:
      session_.messages->Show(kInvalidYearText, kInvalidYearTitle);
      return;
    case RulesSaveResult::InvalidSeasonLength:
      session_.messages->Show(kInvalidSeasonLengthText, kInvalidSeasonLengthTitle);
      return;
    case RulesSaveResult::Saved:
      break;
  }
  // The write must come before the reload, since loading first would overwrite the new values with
  // the old file. `rules` refers to the session's own record, so the reload refreshes that same
  // record.
  SaveRules(session_.setup.LeagueFolder, rules);
  LoadRules(session_);
  accept();
}

// Reloading undoes the list choices that ListChosen() has already put into the record. The Cancel
// button, Escape and the window's close button all pass through here.
void RULESMENU::reject() {
  LoadRules(session_);
  QDialog::reject();
}

}  // namespace huddle
