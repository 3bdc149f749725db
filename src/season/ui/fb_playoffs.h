#pragma once

#include <QDialog>
#include <array>
#include <utility>
#include <vector>

#include "season/playoff_bracket.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace huddle {

struct Session;

// The playoffs window: sixteen seed boxes in two brackets, the fifteen game buttons and the tools.
// Its load reads the bracket; every showing fills the seed boxes and draws the games. A game's
// button starts it: the window hides and the game goes through `windows` (the game preferences and
// the game window the program wires in).
class FBPLAYOFFS : public QDialog {
  Q_OBJECT

 public:
  FBPLAYOFFS(Session& session, PlayoffGameWindows windows, QWidget* parent = nullptr);
  ~FBPLAYOFFS() override;

  // The activation: the option, the seed boxes, the games.
  void Activate();
  // Draws the fifteen game buttons.
  void DisplayGames();
  // The windows a started game goes through (the program's may come after this window is made).
  void SetGameWindows(PlayoffGameWindows windows) { windows_ = std::move(windows); }

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc is E&xit.
  void reject() override;

 private:
  void SeedChosen(int seed, int index);
  void SetPairings();
  void ClearPlayoffs();
  void StartGame(int game);
  void Exit();
  void StoreOption();
  void Show(const std::string& message);

  Session& session_;
  PlayoffGameWindows windows_;
  std::vector<int> teamList_;  // the location of each seed-box entry after the empty one
  bool filling_ = false;
  std::array<QComboBox*, kPlayoffSeeds + 1> seedBoxes_{};
  std::array<QPushButton*, kPlayoffGames + 1> gameButtons_{};
  QCheckBox* updateCheck_ = nullptr;
};

}  // namespace huddle
