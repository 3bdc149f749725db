/*
 * Collects the starting situation of a scenario game and hands it to the scenario rules. Entries
 * and ShowEntries move the values between the widgets and a ScenarioEntries record, which
 * ApplyScenario or RandomScenario then works on; both report a refusal as a non-empty message. The
 * window is kept between uses, so Activate renews what depends on the teams while the typed
 * numbers stay.
 */
#include "game/ui/scenario_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/ui/input_rules.h"
#include "common/session.h"
#include "common/ui/qt_text.h"

namespace huddle {
namespace {

// A box of `length` digits: the entries are whole numbers, and the situation's checks name what
// is out of range.
QLineEdit* Entry(QWidget* parent, const char* name, int length, const char* text = "") {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  // A length of 1 allows 0 to 9, and any other length 0 to 99. This is only a digit limit: a
  // quarter of 9 can be typed and is left for ApplyScenario to judge.
  TakeNumber(edit, 0, length == 1 ? 9 : 99);
  edit->setMaximumWidth(48);
  return edit;
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

SCENARIOFORM::SCENARIOFORM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("SCENARIOFORM");
  setWindowTitle("Scenario Setup");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);

  auto* possessionRow = new QFormLayout;
  possession_ = new QComboBox(this);
  possession_->setObjectName("POSSLIST");
  possession_->setMinimumWidth(260);
  possessionRow->addRow("Possesion", possession_);
  layout->addLayout(possessionRow);

  auto* score = new QGridLayout;
  visitorCity_ = new QLabel(this);
  visitorCity_->setObjectName("VisitorLabel");
  homeCity_ = new QLabel(this);
  homeCity_->setObjectName("HomeLabel");
  visitorScore_ = Entry(this, "VISITORSCORE", 2);
  homeScore_ = Entry(this, "HOMESCORE", 2);
  score->addWidget(visitorCity_, 0, 0);
  score->addWidget(visitorScore_, 0, 1);
  score->addWidget(homeCity_, 1, 0);
  score->addWidget(homeScore_, 1, 1);
  layout->addLayout(score);

  auto* situation = new QFormLayout;
  quarter_ = Entry(this, "QUARTERText", 1);
  situation->addRow("Quarter", quarter_);
  auto* time = new QHBoxLayout;
  minutes_ = Entry(this, "MINUTESText", 2);
  seconds_ = Entry(this, "SECONDSText", 2);
  time->addWidget(minutes_);
  time->addWidget(new QLabel(":", this));
  time->addWidget(seconds_);
  time->addStretch();
  situation->addRow("Time", time);
  // Down, To Go and Yards To Goal start with 1, 10 and 80; the scores, quarter and time start
  // blank.
  down_ = Entry(this, "DOWNText", 1, "1");
  situation->addRow("Down", down_);
  toGo_ = Entry(this, "TOGOText", 2, "10");
  situation->addRow("To Go", toGo_);
  toGoal_ = Entry(this, "YARDSTOGOALText", 2, "80");
  situation->addRow("Yards To Goal", toGoal_);
  layout->addLayout(situation);

  auto* buttons = new QHBoxLayout;
  auto* random = new QPushButton("&Random", this);
  random->setObjectName("RandomCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OkCommand");
  ok->setDefault(true);
  buttons->addWidget(random);
  buttons->addStretch();
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(random, &QPushButton::clicked, this, &SCENARIOFORM::Random);
  connect(ok, &QPushButton::clicked, this, &SCENARIOFORM::Ok);
}

void SCENARIOFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event from the window system, such as a restore, must not run Activate, which would put
  // the possession choice back to the first entry.
  if (!event->spontaneous()) Activate();
}

void SCENARIOFORM::Activate() {
  const TeamSlots& slots = session_.slots;
  // Slot 1 is the visitor and slot 2 the home team.
  visitorCity_->setText(RecordText(Trim(slots.SlotTeams[1].City)));
  homeCity_->setText(RecordText(Trim(slots.SlotTeams[2].City)));
  // The box is reused, so without clearing it the entries would double at the second showing.
  possession_->clear();
  for (const std::string& entry : PossessionEntries(slots)) possession_->addItem(RecordText(entry));
  possession_->setCurrentIndex(0);
}

// Reads the fields as raw text without checking them, so a blank field arrives as an empty string.
// Possession is the list index, which depends on the order PossessionEntries gives.
ScenarioEntries SCENARIOFORM::Entries() const {
  ScenarioEntries e;
  e.Possession = possession_->currentIndex();
  e.VisitorScore = Text(visitorScore_);
  e.HomeScore = Text(homeScore_);
  e.Quarter = Text(quarter_);
  e.Minutes = Text(minutes_);
  e.Seconds = Text(seconds_);
  e.Down = Text(down_);
  e.ToGo = Text(toGo_);
  e.ToGoal = Text(toGoal_);
  return e;
}

// The counterpart of Entries: a field added to one must be added to the other, or Random would
// lose it on the way back to the window.
void SCENARIOFORM::ShowEntries(const ScenarioEntries& e) {
  possession_->setCurrentIndex(e.Possession);
  visitorScore_->setText(QString::fromStdString(e.VisitorScore));
  homeScore_->setText(QString::fromStdString(e.HomeScore));
  quarter_->setText(QString::fromStdString(e.Quarter));
  minutes_->setText(QString::fromStdString(e.Minutes));
  seconds_->setText(QString::fromStdString(e.Seconds));
  down_->setText(QString::fromStdString(e.Down));
  toGo_->setText(QString::fromStdString(e.ToGo));
  toGoal_->setText(QString::fromStdString(e.ToGoal));
}

// The entries come by value, so changes made to them here never reach the fields on screen.
bool SCENARIOFORM::Apply(ScenarioEntries entries) {
  const std::string fault = ApplyScenario(session_, entries);
  if (fault.empty()) return true;
  session_.messages->Show(fault, fault);
  return false;
}

void SCENARIOFORM::Ok() {
  // A refused entry leaves the window open with the typed values, ready for correction.
  if (Apply(Entries())) done(QDialog::Accepted);
}

void SCENARIOFORM::Random() {
  // The draw starts from what is typed now, so RandomScenario receives the user's current entries.
  ScenarioEntries e = Entries();
  const std::string fault = RandomScenario(session_, e);
  // Shown before the fault is tested, so after a refusal the fields hold the values the message is
  // about.
  ShowEntries(e);
  if (!fault.empty()) {
    session_.messages->Show(fault, fault);
    return;
  }
  done(QDialog::Accepted);
}

// Escape closes as the close box does.
void SCENARIOFORM::reject() {
  Apply(Entries());
  // The result code is Rejected even when the entries were applied, so it does not tell whether
  // the scenario was stored.
  done(QDialog::Rejected);
}

void SCENARIOFORM::closeEvent(QCloseEvent* event) {
  // The close event is refused and reject() ends the dialog instead, so the close box and Escape
  // share one path.
  event->ignore();
  reject();
}

void OpenScenario(Session& session, QWidget* owner) {
  // The lookup relies on the object name set in the constructor. A window found here keeps the
  // session it was first made with.
  auto* window = owner->findChild<SCENARIOFORM*>("SCENARIOFORM", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new SCENARIOFORM(session, owner);
  window->exec();
}

}  // namespace huddle
