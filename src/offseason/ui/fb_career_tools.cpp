/*
 * Lets the user choose the steps of a career roll-over and runs them. Showing the window settles
 * an interrupted run, clears the choices and reads the league status, in that order. Begin packs
 * the choices into a CareerChoices for BeginCareerTools while a progress window follows the
 * stages. The status kept in status_ feeds both the labels and the unplayed-games figure given to
 * the run, so it is read again after a run or a failure. A completed run and Cancel both end in
 * Leave, which can go on to the draft.
 */
#include "offseason/ui/fb_career_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <string>

#include "common/session.h"
#include "season/ui/report_output_switch.h"

namespace huddle {

namespace {

// Batches on offer: with 50 rookies in each, the list runs from 50 to 500.
constexpr int kRookieChoices = 10;
// Steps of 5%, so the last entry is 20 x 5 = 100%; a larger count would offer more than all
// players.
constexpr int kReleaseChoices = 20;

QCheckBox* Check(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

// Wide enough for the longest figure, so that the window keeps its size when they change.
QLabel* StatusLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("000000 Unplayed Games"));
  return label;
}

// One progress bar over the whole roll-over: the copy, the steps and the commit. It shows only
// once the questions are answered and the first stage starts, and has no Cancel: a run stops only
// by its own end (or a crash, which the journal settles).
class CareerProgressDialog final : public CareerProgress {
 public:
  explicit CareerProgressDialog(QWidget* parent) : dialog_("Career Tools", QString(), 0, 1, parent) {
    dialog_.setObjectName("CareerProgress");
    dialog_.setWindowTitle("Huddle Career Tools");
    dialog_.setCancelButton(nullptr);
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(0);
    dialog_.setAutoClose(false);
    dialog_.setMinimumWidth(dialog_.fontMetrics().horizontalAdvance(QString(50, 'x')));
    // Constructing the dialog and setting its minimum duration start Qt's timer that shows it by
    // itself. This reset stops the timer, so it has to come after those calls to keep the window
    // hidden until Start.
    dialog_.reset();
  }
  void Start(int stages) override {
    dialog_.setRange(0, stages);
    dialog_.setLabelText("Copying the league");
    dialog_.setValue(0);
    dialog_.show();
    // The run is called straight from a click handler, so the event loop is held up meanwhile;
    // pumping events here lets the window paint.
    QCoreApplication::processEvents();
  }
  void Done(const std::string& stage) override {
    dialog_.setLabelText(QString::fromStdString(stage));
    // One step per call, 0 to 1 to 2, and never set beyond the stage count given to Start.
    dialog_.setValue(std::min(dialog_.value() + 1, dialog_.maximum()));
    QCoreApplication::processEvents();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

FBCAREERTOOLS::FBCAREERTOOLS(Session& session, std::function<void()> openDraft, QWidget* parent)
    : QDialog(parent), session_(session), openDraft_(std::move(openDraft)), names_(LoadNames()) {
  setObjectName("FBCAREERTOOLS");
  setWindowTitle("Huddle Career Tools");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  // These widgets are created without a parent. They get one, and with it an owner, when they join
  // a layout installed on a group box or the window, so a new widget must be added to a layout
  // too.
  encCheck_ = Check("EncCheck", "Add Stats To Encyclopedia");
  resetCheck_ = Check("ResetCheck", "Reset Stats To Zero");
  ageCheck_ = Check("AgeCheck", "Age All Players One Year");
  retirementCheck_ = Check("RetirementCheck", "Random Retirements");
  draftCheck_ = Check("DraftCheck", "Proceed To Draft After Career Tools");

  rookieList_ = new QComboBox;
  rookieList_->setObjectName("RookieList");
  // "None" takes index 0, which makes each later index equal its number of batches: "150 Rookies"
  // is index 3. BeginCommand_Click relies on this, as it does for the release list.
  rookieList_->addItem("None");
  for (int k = 1; k <= kRookieChoices; ++k)
    rookieList_->addItem(QString::number(kRookieBatch * k) + " Rookies");
  freeAgentList_ = new QComboBox;
  freeAgentList_->setObjectName("FreeAgentList");
  freeAgentList_->addItem("None");
  for (int k = 1; k <= kReleaseChoices; ++k)
    freeAgentList_->addItem("Release " + QString::number(5 * k) + "% Of Players ");

  auto* label1 = new QLabel("Random Rookies");
  label1->setObjectName("Label1");
  auto* label2 = new QLabel("Random Free Agency");
  label2->setObjectName("Label2");

  auto* begin = new QPushButton("&Begin");
  begin->setObjectName("BeginCommand");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("Command1");
  // Push buttons in a QDialog are auto-default, so Enter pressed in a list or check box could
  // otherwise start a run.
  begin->setAutoDefault(false);
  cancel->setAutoDefault(false);

  auto* frame1 = new QGroupBox("Career Tools");
  frame1->setObjectName("Frame1");
  auto* steps = new QGridLayout(frame1);
  steps->addWidget(encCheck_, 0, 0, 1, 2);
  steps->addWidget(resetCheck_, 1, 0, 1, 2);
  steps->addWidget(ageCheck_, 2, 0, 1, 2);
  steps->addWidget(retirementCheck_, 3, 0, 1, 2);
  steps->addWidget(label1, 4, 0);
  steps->addWidget(rookieList_, 4, 1);
  steps->addWidget(label2, 5, 0);
  steps->addWidget(freeAgentList_, 5, 1);
  steps->addWidget(draftCheck_, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  steps->addLayout(buttons, 7, 0, 1, 2);

  auto* frame2 = new QGroupBox("League Status");
  frame2->setObjectName("Frame2");
  auto* status = new QVBoxLayout(frame2);
  teamsLabel_ = StatusLabel("TeamsLabel");
  gamesLabel_ = StatusLabel("GamesLabel");
  unplayedGamesLabel_ = StatusLabel("UnplayedGamesLabel");
  freeAgentsLabel_ = StatusLabel("FreeAgentsLabel");
  for (QLabel* label : {teamsLabel_, gamesLabel_, unplayedGamesLabel_, freeAgentsLabel_})
    status->addWidget(label);
  status->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame1);
  layout->addWidget(frame2);

  connect(begin, &QPushButton::clicked, this, [this] { BeginCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FBCAREERTOOLS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void FBCAREERTOOLS::Activate() {
  // A run that a crash interrupted is settled before the status is read.
  const std::string recovered =
      CareerRecoveryMessage(FinishInterruptedCareerRun(session_.setup.ProgramFolder));
  if (!recovered.empty()) session_.messages->Show(recovered, "Huddle Career Tools", MessageIcon::Information);
  // Choices do not carry over from an earlier showing, except the draft box, which is not in this
  // list and keeps its setting.
  for (QCheckBox* box : {ageCheck_, retirementCheck_, encCheck_, resetCheck_}) box->setChecked(false);
  rookieList_->setCurrentIndex(0);
  freeAgentList_->setCurrentIndex(0);
  displaySTATUS();
}

void FBCAREERTOOLS::displaySTATUS() {
  status_ = CareerStatusOf(session_);
  teamsLabel_->setText(QString::fromStdString(TeamsCaption(status_)));
  gamesLabel_->setText(QString::fromStdString(GamesCaption(status_)));
  unplayedGamesLabel_->setText(QString::fromStdString(UnplayedGamesCaption(status_)));
  freeAgentsLabel_->setText(QString::fromStdString(FreeAgentsCaption(status_)));
}

void FBCAREERTOOLS::BeginCommand_Click() {
  CareerChoices choices;
  choices.Encyclopedia = encCheck_->isChecked();
  choices.Reset = resetCheck_->isChecked();
  choices.Age = ageCheck_->isChecked();
  choices.Retire = retirementCheck_->isChecked();
  // List indexes are passed on unconverted: "Release 20% Of Players" gives 4, a count of 5% steps,
  // and "None" gives 0.
  choices.FreeAgentShare = freeAgentList_->currentIndex();
  choices.RookieBatches = rookieList_->currentIndex();

  // Override cursors stack, so each way out of the run must restore exactly once: the catch block
  // does it for a failure, the line after it for a normal return.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CareerRun run;
  try {
    // Scoped to the try block, so the progress window is gone before an error message or the
    // report appears.
    CareerProgressDialog progress(this);
    run = BeginCareerTools(session_, choices, status_.UnplayedGames, names_, session_.setup.ProgramFolder,
                           &progress);
  } catch (const std::exception& e) {
    // Before the commit the league is as it was; a commit cut short is finished by the journal at
    // the next opening or start.
    QApplication::restoreOverrideCursor();
    session_.messages->Show(std::string("The career tools stopped: ") + e.what(), "Huddle Career Tools",
                            MessageIcon::Critical);
    displaySTATUS();
    return;
  }
  QApplication::restoreOverrideCursor();
  // When nothing ran, the window stays open with its choices intact and the status already shown
  // still holds.
  if (!run.Ran) return;
  displaySTATUS();
  // The report is handed this window, so it comes before Leave closes it.
  StatReportXXX(session_, this);
  Leave();
}

void FBCAREERTOOLS::Command1_Click() {
  Leave();
}

void FBCAREERTOOLS::Leave() {
  // The window closes first, so the draft does not open on top of it. An empty openDraft_ is
  // allowed and simply ends here.
  done(QDialog::Accepted);
  if (draftCheck_->isChecked() && openDraft_) openDraft_();
}

}  // namespace huddle
