/*
 * Runs league-wide maintenance tasks picked by check boxes. Each of the three task methods asks
 * for confirmation, gathers step functions for the ticked boxes in a fixed order and hands them to
 * Start. NextStep then runs one step, updates the progress window and queues itself through a zero
 * timer until the list is used up, when it closes the dialog. running_ is true from Start to that
 * last call and blocks both a second run and cancelling.
 */
#include "season/ui/fb_league_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/session.h"
#include "league/league_list.h"

namespace huddle {

namespace {

// The box belongs to `parent` at once, but the caller still has to place it in a layout.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// Adds copies at the end, so tasks run in the order in which they were appended.
void Append(LeagueSteps& steps, const LeagueSteps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
}

}  // namespace

FBLEAGUETOOLS::FBLEAGUETOOLS(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBLEAGUETOOLS");
  setWindowTitle("Huddle League Tools");

  auto* stats = new QGroupBox("League Statistic Tools");
  auto* statsLayout = new QVBoxLayout(stats);
  resetCheck_ = Check(stats, "RESETCheck", "Reset Statistics - set all league statistics to zero.");
  recordsCheck_ = Check(stats, "RECORDSCheck", "Reset Records - set all league records to zero.");
  weeksList_ = new QComboBox(stats);
  weeksList_->setObjectName("WeeksList");
  auto* weeksRow = new QHBoxLayout;
  weeksRow->addWidget(new QLabel("Weeks Off - rest all players for"));
  weeksRow->addWidget(weeksList_);
  weeksRow->addStretch();
  auto* statsButton = new QPushButton("Reset League &Statistics");
  statsButton->setObjectName("ResetStatsButton");
  statsLayout->addWidget(resetCheck_);
  statsLayout->addWidget(recordsCheck_);
  statsLayout->addLayout(weeksRow);
  statsLayout->addWidget(statsButton, 0, Qt::AlignRight);

  auto* roster = new QGroupBox("League Roster Tools");
  auto* rosterLayout = new QVBoxLayout(roster);
  salaryCheck_ = Check(roster, "SALARYCheck", "Calculate Salaries - calculate salaries for all players.");
  activeCheck_ = Check(roster, "ACTIVECheck", "All Active - set all players to active status");
  usageCheck_ = Check(roster, "USAGECheck", "Real Usage - set all players to real life usage");
  depthChartsCheck_ =
      Check(roster, "DepthChartsCheck", "Default Depth Charts - set depth charts for all teams");
  autofillCheck_ =
      Check(roster, "AUTOFILLCheck", "Autofill Lineups - generate default lineups for all teams.");
  defaultCoachCheck_ =
      Check(roster, "DEFAULTCOACHCheck", "Default Coaches - generate default coaches for all teams");
  lastFirstCheck_ = Check(roster, "LastFirstCheck", "Default Photo Names - Last_First.jpg");
  firstLastCheck_ = Check(roster, "FirstLastCheck", "Default Photo Names - First_Last.jpg");
  comaLastFirstCheck_ = Check(roster, "ComaLastFirstCheck", "Default Photo Names - Last,First.jpg");
  comaFirstLastCheck_ = Check(roster, "ComaFirstLastCheck", "Default Photo Names - First,Last.jpg");
  // This order is only the one on screen; PerformSelectedTasks sets the order of the run by
  // itself.
  for (QCheckBox* box :
       {salaryCheck_, activeCheck_, usageCheck_, depthChartsCheck_, autofillCheck_, defaultCoachCheck_,
        lastFirstCheck_, firstLastCheck_, comaLastFirstCheck_, comaFirstLastCheck_})
    rosterLayout->addWidget(box);
  auto* rosterButton = new QPushButton("Perform Selected Tasks");
  rosterButton->setObjectName("RosterTasksButton");
  rosterLayout->addWidget(rosterButton, 0, Qt::AlignRight);

  auto* draft = new QGroupBox("League Draft Tools");
  auto* draftLayout = new QVBoxLayout(draft);
  releasePlayersCheck_ =
      Check(draft, "RELEASEPLAYERSCheck", "Release Players - release all players to the free agent pool.");
  eraseTeamsCheck_ = Check(draft, "EraseTeamsCheck", "Erase Teams - erase all teams");
  auto* draftButton = new QPushButton("Perform &Draft Tasks");
  draftButton->setObjectName("DraftTasksButton");
  draftLayout->addWidget(releasePlayersCheck_);
  draftLayout->addWidget(eraseTeamsCheck_);
  draftLayout->addWidget(draftButton, 0, Qt::AlignRight);

  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelButton");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stats);
  layout->addWidget(roster);
  layout->addWidget(draft);
  layout->addWidget(cancel, 0, Qt::AlignRight);

  connect(statsButton, &QPushButton::clicked, this, [this] { ResetLeagueStatistics(); });
  connect(rosterButton, &QPushButton::clicked, this, [this] { PerformSelectedTasks(); });
  connect(draftButton, &QPushButton::clicked, this, [this] { PerformDraftTasks(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Qt sends Escape and the title bar's close button here as well, so this one test keeps the dialog
// open during a run.
void FBLEAGUETOOLS::reject() {
  if (running_) return;  // a run goes to its end
  QDialog::reject();
}

void FBLEAGUETOOLS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void FBLEAGUETOOLS::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // The photo-name boxes and "Erase Teams" keep their state from one use to the next.
  for (QCheckBox* box : {activeCheck_, usageCheck_, salaryCheck_, defaultCoachCheck_, autofillCheck_,
                         resetCheck_, recordsCheck_, releasePlayersCheck_, depthChartsCheck_})
    box->setChecked(false);
  // Rebuilt so that an entry's index is its number of weeks: 0 for "None", 20 for "20 weeks".
  // ResetLeagueStatistics relies on this, so an entry put in between would shift the values.
  weeksList_->clear();
  weeksList_->addItem("None");
  for (int w = 1; w <= 20; ++w) weeksList_->addItem(QString("%1 weeks").arg(w));
  weeksList_->setCurrentIndex(0);
}

bool FBLEAGUETOOLS::Confirm(const std::string& text) {
  return session_.messages->AskYesNo(text, text, false, MessageIcon::Critical);
}

void FBLEAGUETOOLS::ResetLeagueStatistics() {
  // The task methods are public, so the guard also covers calls that do not come from a button.
  if (running_) return;
  const std::string folder = session_.setup.LeagueFolder.string();
  if (!Confirm("Reset " + folder + " league file?")) return;
  LeagueSteps steps;
  if (resetCheck_->isChecked()) Append(steps, ResetStatsSteps(session_));
  if (recordsCheck_->isChecked()) steps.push_back([](Session& s) { RESETRECORDS(s); });
  // "3 weeks" has index 3 and passes 3 on; "None" has index 0 and adds no steps.
  const int weeks = weeksList_->currentIndex();
  if (weeks > 0) Append(steps, WeeksOffSteps(session_, weeks));
  // Added whatever is ticked, so confirming with no box ticked still runs this step. It stands
  // last, after the resets.
  steps.push_back([](Session& s) { DeleteCheckpointsAndFilms(s.setup); });
  Start(std::move(steps));
}

void FBLEAGUETOOLS::PerformSelectedTasks() {
  if (running_) return;
  const std::string folder = session_.setup.LeagueFolder.string();
  if (!Confirm("Reset " + folder + " roster files?")) return;
  LeagueSteps steps;
  // The boxes are read once, while the list is built; the run itself no longer looks at them.
  if (salaryCheck_->isChecked()) Append(steps, ResetSalarySteps(session_));
  if (activeCheck_->isChecked()) Append(steps, ActiveSteps(session_));
  if (usageCheck_->isChecked()) Append(steps, UsageSteps(session_));
  if (depthChartsCheck_->isChecked()) Append(steps, DepthChartSteps(session_));
  if (autofillCheck_->isChecked()) Append(steps, AutofillSteps(session_));
  if (defaultCoachCheck_->isChecked()) Append(steps, CoachSteps(session_));
  // When several photo patterns are ticked, the last one run decides the names.
  const std::pair<QCheckBox*, PhotoNamePattern> photos[] = {
      {lastFirstCheck_, PhotoNamePattern::LastFirst},
      {firstLastCheck_, PhotoNamePattern::FirstLast},
      {comaLastFirstCheck_, PhotoNamePattern::CommaLastFirst},
      {comaFirstLastCheck_, PhotoNamePattern::CommaFirstLast}};
  // The table's order is the run order: with its first and last boxes ticked, LastFirst runs first
  // and CommaFirstLast after it.
  for (const auto& [box, pattern] : photos)
    if (box->isChecked()) Append(steps, PhotoNameSteps(session_, pattern));
  // With nothing ticked the list is empty; the first NextStep then goes straight to its closing
  // part and the dialog hides.
  Start(std::move(steps));
}

void FBLEAGUETOOLS::PerformDraftTasks() {
  if (running_) return;
  const std::string folder = session_.setup.LeagueFolder.string();
  if (!Confirm("Reset " + folder + " league files for drafting?")) return;
  LeagueSteps steps;
  if (releasePlayersCheck_->isChecked()) {
    // Called at once and not as a step, so it is finished before ReleasePlayersSteps builds its
    // list from the session.
    LoadCityNames(session_.setup.LeagueFolder, session_.league);
    Append(steps, ReleasePlayersSteps(session_));
  }
  // Follows the release steps, so with both boxes ticked the players are released before the teams
  // are erased.
  if (eraseTeamsCheck_->isChecked()) steps.push_back([](Session& s) { EraseTeams(s); });
  Start(std::move(steps));
}

// Callers must have checked running_ first: this replaces the step list and restarts the count
// without looking.
void FBLEAGUETOOLS::Start(LeagueSteps steps) {
  steps_ = std::move(steps);
  nextStep_ = 0;
  running_ = true;
  // Qt stacks override cursors, so this call needs its one restoreOverrideCursor, which NextStep
  // makes at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The null QString leaves out the progress window's cancel button, in keeping with a run that
  // cannot be stopped.
  progress_ =
      new QProgressDialog("Working on the league...", QString(), 0, static_cast<int>(steps_.size()), this);
  progress_->setObjectName("LeagueToolsProgress");
  // The event loop keeps turning between steps, so the modality is what holds back input to the
  // dialog behind.
  progress_->setWindowModality(Qt::WindowModal);
  // Zero brings the window up with the first setValue instead of after Qt's default delay.
  progress_->setMinimumDuration(0);
  // Otherwise the window would vanish on reaching its maximum, before NextStep has closed the run.
  progress_->setAutoClose(false);
  progress_->setValue(0);
  // Waiting for the event loop lets the click handler return and the progress window appear before
  // the first step takes the thread.
  QTimer::singleShot(0, this, [this] { NextStep(); });
}

// Runs at most one step per call. With 3 steps, calls one to three run indexes 0 to 2 and show "1
// of 3 done" up to "3 of 3 done"; the fourth call finds nextStep_ equal to 3 and finishes the run.
void FBLEAGUETOOLS::NextStep() {
  if (nextStep_ < steps_.size()) {
    // The index moves on before the step's body runs, so afterwards nextStep_ is the number of
    // steps done.
    steps_[nextStep_++](session_);
    // The QPointer turns null if the progress window is destroyed early; the steps go on without
    // it.
    if (progress_) {
      progress_->setValue(static_cast<int>(nextStep_));
      progress_->setLabelText(QString("%1 of %2 done").arg(nextStep_).arg(steps_.size()));
    }
    // Queued instead of looped, so that painting and other events get their turn between steps.
    // The timer is tied to this dialog and does not fire once it is destroyed.
    QTimer::singleShot(0, this, [this] { NextStep(); });
    return;
  }
  // Frees the step functions and whatever they captured, now that none is running.
  steps_.clear();
  if (progress_) progress_->deleteLater();
  QApplication::restoreOverrideCursor();
  // Cleared before accept, so code reacting to the dialog's end already sees Running() as false.
  running_ = false;
  accept();
}

}  // namespace huddle
