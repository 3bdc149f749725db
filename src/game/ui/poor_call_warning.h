#pragma once

// The poor-call window "Poor Play Choice?": asks whether a doubtful fourth-down call of a human
// offence should stand. Made once per game window, shown modally, hidden when answered.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace huddle {

class GAMEFORM;
struct Game;

class FbStupidCallWarning : public QDialog {
  Q_OBJECT

 public:
  explicit FbStupidCallWarning(QWidget* parent = nullptr);

  // Shows the window for the game's PlayCall and returns the answer: 6 the call stands, 7 it is
  // taken back. "Don't ask me again this game." switches the offence's warning off at once.
  int Ask(Game& game);

 private:
  QLabel* label_ = nullptr;
  QCheckBox* dontAsk_ = nullptr;
  Game* game_ = nullptr;
  int answer_ = 6;
};

// The rule and the window for the offence's commit: true when the call stands.
bool PoorCallAccepted(GAMEFORM& form);

}  // namespace huddle
