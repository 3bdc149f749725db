/*
 * Builds the end-of-game dialog, fills it from the session and passes its reports, mails and
 * closing steps to the game-over functions. The constructor makes and connects the controls once,
 * and each show then loads the session's current game into them. The radio buttons keep boxStyle_
 * up to date for the box-score reports and the box mail. Leaving runs through Exit, which sets
 * exiting_; reject and closeEvent check that flag so that the closing steps are not skipped or run
 * twice.
 */
#include "game/ui/game_done_form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "boxscore/box_score.h"
#include "boxscore/ui/box_score_view.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/mailer.h"

namespace huddle {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

GAMEDONEFORM::GAMEDONEFORM(Session& session, QWidget* parent, MailSender send)
    : QDialog(parent), session_(session), send_(std::move(send)) {
  setObjectName("GAMEDONEFORM");
  setWindowTitle("Game Over");
  // CustomizeWindowHint drops the default title-bar buttons, leaving just the title. A close
  // request that arrives by another route is refused in closeEvent.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Filled in here so that the two send methods can pass send_ on without testing it.
  if (!send_) send_ = [](const MailMessage& mail) { return Mailer().Send(mail); };
  if (parent != nullptr && parent->window() != nullptr) setWindowIcon(parent->window()->windowIcon());

  auto* layout = new QVBoxLayout(this);
  // The score panel: white bold cities and scores on green.
  auto* score = new QFrame(this);
  score->setObjectName("ScorePanel");
  score->setAutoFillBackground(true);
  score->setStyleSheet(
      "#ScorePanel { background: #008000; border-radius: 8px; }"
      "QLabel { color: white; font-weight: bold; font-size: 13pt; }");
  auto* scoreGrid = new QGridLayout(score);
  // Index 0 of labels_ stays null. The grid fills by column: labels 1 and 2 are the left column, 3
  // and 4 the right, so i = 3 gives row 0, column 1, beside label 1.
  for (int i = 1; i <= 4; ++i) {
    labels_[static_cast<size_t>(i)] = new QLabel(score);
    labels_[static_cast<size_t>(i)]->setObjectName(QString("Label%1").arg(i));
    scoreGrid->addWidget(labels_[static_cast<size_t>(i)], (i - 1) % 2, (i - 1) / 2,
                         i <= 2 ? Qt::AlignLeft : Qt::AlignRight);
  }
  layout->addWidget(score);

  auto* middle = new QHBoxLayout();
  auto* styles = new QGroupBox("Boxscore Type", this);
  styles->setObjectName("BoxTypeFrame");
  auto* styleLayout = new QVBoxLayout(styles);
  struct StyleOption {
    const char* name;
    const char* caption;
    const char* keyword;
  };
  constexpr StyleOption kStyles[] = {
      {"TraditionalOption", "&Traditional", kTraditionalBox},
      {"ExpandedOption", "&Expanded", kExpandedBox},
      {"SideBySideOption", "&Side-By-Side", kSideBySideBox},
  };
  for (const StyleOption& o : kStyles) {
    auto* option = new QRadioButton(o.caption, styles);
    option->setObjectName(o.name);
    styleLayout->addWidget(option);
    // Connected before the default option is checked below, since that check is what first sets
    // boxStyle_. The option being switched off also emits toggled, hence the test of `on`.
    connect(option, &QRadioButton::toggled, this, [this, keyword = o.keyword](bool on) {
      if (on) boxStyle_ = keyword;
    });
  }
  // The window opens on the side-by-side box, whatever the box-score preference.
  styles->findChild<QRadioButton*>("SideBySideOption")->setChecked(true);
  middle->addWidget(styles);

  auto* commands = new QVBoxLayout();
  QPushButton* box = Button(this, "BoxscoreCommand", "&Boxscore");
  QPushButton* both = Button(this, "ViewBothCommand", "&View Both");
  QPushButton* pbp = Button(this, "PbpCommand", "&Play-By-Play");
  QPushButton* exit = Button(this, "ExitCommand", "E&xit");
  for (QPushButton* b : {box, both, pbp, exit}) {
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these
    // without its having the focus.
    b->setAutoDefault(false);
    commands->addWidget(b);
  }
  middle->addLayout(commands);
  layout->addLayout(middle);

  auto* mail = new QGroupBox("Email Options", this);
  mail->setObjectName("EmailFrame");
  mailFrame_ = mail;
  auto* mailLayout = new QVBoxLayout(mail);
  sendBox_ = Button(mail, "SendBoxCommand", "Send Box To League Members");
  sendData_ = Button(mail, "SendDataCommand", "Send Game Data To League Statistician");
  mailLayout->addWidget(sendBox_);
  mailLayout->addWidget(sendData_);
  layout->addWidget(mail);

  connect(box, &QPushButton::clicked, this, &GAMEDONEFORM::ShowBoxScore);
  connect(both, &QPushButton::clicked, this, &GAMEDONEFORM::ShowBoth);
  connect(pbp, &QPushButton::clicked, this, &GAMEDONEFORM::ShowPlayByPlay);
  connect(exit, &QPushButton::clicked, this, &GAMEDONEFORM::Exit);
  connect(sendBox_, &QPushButton::clicked, this, &GAMEDONEFORM::SendBox);
  connect(sendData_, &QPushButton::clicked, this, &GAMEDONEFORM::SendGameData);
}

void GAMEDONEFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Clears exiting_ so that a window shown again after Exit can run its closing steps once more. The
// mail buttons are set afresh, replacing the state an earlier send left.
void GAMEDONEFORM::Activate() {
  exiting_ = false;
  MarkGameJustFinished(session_);
  const GameOverMailButtons buttons = MailButtonsOf(session_.game);
  mailFrame_->setEnabled(buttons.frame);
  sendBox_->setEnabled(buttons.boxScore);
  sendData_->setEnabled(buttons.gameData);
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<size_t>(side);
    // Side s has its city in label s and its score in label s + 2, the same grid row: side 2 uses
    // labels 2 and 4.
    labels_[s]->setText(QString::fromStdString(Cp1252ToUtf8(Trim(session_.slots.SlotTeams[s].City))));
    labels_[s + 2]->setText(QString::number(session_.game.Score[s]));
  }
}

void GAMEDONEFORM::ShowBoxScore() {
  ShowBoxScoreReport(session_, this, GameOverBoxScore(session_, boxStyle_, BoxScoreToday()));
}

void GAMEDONEFORM::ShowBoth() {
  ShowBoxScoreReport(session_, this, GameOverViewBoth(session_, boxStyle_, BoxScoreToday()));
}

void GAMEDONEFORM::ShowPlayByPlay() {
  ShowBoxScoreReport(session_, this, PlayByPlayReport(session_));
}

// Any outcome but NoRecipients disables the button until the next Activate; with no recipients it
// stays available for another try.
void GAMEDONEFORM::SendBox() {
  setCursor(Qt::WaitCursor);
  if (SendBoxToMembers(session_, boxStyle_, BoxScoreToday(), send_) != MailOutcome::NoRecipients)
    sendBox_->setEnabled(false);
  unsetCursor();
}

void GAMEDONEFORM::SendGameData() {
  setCursor(Qt::WaitCursor);
  if (SendGameDataToStatistician(session_, BoxScoreToday(), send_) != MailOutcome::NoRecipients)
    sendData_->setEnabled(false);
  unsetCursor();
}

// The advance text is taken and shown before CloseFinishedGame works on the session. exiting_ must
// be set before the dialog closes, and the base reject is called by name because this class's own
// would then do nothing.
void GAMEDONEFORM::Exit() {
  MarkGameJustFinished(session_);
  const std::string advance = PlayoffAdvanceText(session_.game, session_.slots);
  if (!advance.empty()) session_.messages->Show(Cp1252ToUtf8(advance), Cp1252ToUtf8(advance));
  CloseFinishedGame(session_);
  exiting_ = true;
  hide();
  QDialog::reject();
}

// Escape reaches a dialog as reject, so it gets the same closing steps as the button.
void GAMEDONEFORM::reject() {
  if (!exiting_) Exit();
}

void GAMEDONEFORM::closeEvent(QCloseEvent* event) {
  if (!exiting_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace huddle
