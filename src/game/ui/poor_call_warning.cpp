/*
 * Asks in a modal window whether a doubtful play call should stand and returns the answer as a
 * number. PoorCallAccepted finds or creates the one window under the game form and hands the rule
 * a callback, so the window opens only when that rule calls it. Ask ties the window to a game for
 * the length of exec(), and the button and check box handlers pass their results through answer_
 * and game_.
 */
#include "game/ui/poor_call_warning.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "game/poor_call.h"
#include "game/ui/game_form.h"

namespace huddle {

FbStupidCallWarning::FbStupidCallWarning(QWidget* parent) : QDialog(parent) {
  setObjectName("FbStupidCallWarning");
  setWindowTitle("Poor Play Choice?");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  layout->addWidget(label_);
  auto* buttons = new QHBoxLayout();
  auto* yes = new QPushButton("Yes, Call This Play", this);
  yes->setObjectName("YesCommand");
  auto* no = new QPushButton("No! Do Not Call This Play", this);
  no->setObjectName("NoCommand");
  buttons->addWidget(yes);
  buttons->addWidget(no);
  layout->addLayout(buttons);
  dontAsk_ = new QCheckBox("Don't ask me again this game.", this);
  dontAsk_->setObjectName("DontAskCheck");
  layout->addWidget(dontAsk_);
  connect(yes, &QPushButton::clicked, this, [this] {
    answer_ = kAnswerYes;
    // Hiding the modal window ends the exec() in Ask, which then returns answer_.
    hide();
  });
  connect(no, &QPushButton::clicked, this, [this] {
    answer_ = kAnswerNo;
    hide();
  });
  connect(dontAsk_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!checked || game_ == nullptr) return;
    // A side other than 2 counts as side 1, so the index is 1 or 2.
    const int32_t side = game_->OffenseSide == 2 ? 2 : 1;
    game_->PoorCallWarningOn[static_cast<size_t>(side)] = 0;
  });
}

int FbStupidCallWarning::Ask(Game& game) {
  game_ = nullptr;  // unchecking the box at activation is no answer
  dontAsk_->setChecked(false);
  game_ = &game;
  // Preset before the window opens: closing it without pressing a button lets the call stand.
  answer_ = kAnswerYes;
  label_->setText(RecordText("Are you sure about this play call? " + game.PlayCall));
  exec();
  game_ = nullptr;
  return answer_;
}

bool PoorCallAccepted(GAMEFORM& form) {
  auto* window = form.findChild<FbStupidCallWarning*>("FbStupidCallWarning");
  if (window == nullptr) window = new FbStupidCallWarning(&form);
  return PoorCallAccepted(form.session().game, [window](Game& game) { return window->Ask(game); });
}

}  // namespace huddle
