#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>

#include "season/autoplay.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTimer;

namespace huddle {

struct Session;

// The scheduled-games window: one week of the schedule in `Grid`, the season standings in
// `StandList` under the tabs `StandTab`, and Play, which plays the marked games one by one. Its
// timer (`Timer1`) runs while the window exists, also while hidden, and starts the next marked
// game once the chain is armed: one game per turn of the event loop, so that repaints, Pause and
// Cancel are handled between games.
class AUTOPLAYSKED : public QDialog {
  Q_OBJECT

 public:
  // `play` plays one prepared game from kickoff to its end.
  AUTOPLAYSKED(Session& session, ScheduledGamePlayer play, QWidget* parent = nullptr);

  // The window's activation (each showing): the schedule reloaded, the standings drawn, the week
  // of the first open game shown.
  void Activate();
  void DisplaySked();
  void DisplayAutoplayStandings();

  const AutoplayState& State() const { return state_; }
  // Takes a game that goes to the game window (a human coach, or two computer coaches at
  // "REGULAR"); the window hides first. Without it the chain stops with the game still marked.
  std::function<void()> gameWindowOpener;

  // Where the calibration run (`MassAutoplayCommand`, Alt+M) asks for its seasons folder; the
  // folder chooser unless a test answers.
  std::function<std::optional<std::filesystem::path>(QWidget*)> chooseSeasonsFolder;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;  // Cancel and Esc

 private:
  void Play(bool fromTimer);
  void Tick();
  // Runs a step of Play; a file error stops the chain with its message instead of leaving the
  // event loop.
  void Guarded(const std::function<void()>& step);
  void AfterPlay(AutoplayResult result);
  void Pause();
  void CellClicked(int row, int column);
  void ShowBoxScore(int game);
  void ChangeWeek(int delta);
  void UpdateProgress();
  void SizeGridColumns();
  // The calibration run over the seasons of a chosen folder, with its progress window.
  void MassAutoplay();

  Session& session_;
  ScheduledGamePlayer play_;
  AutoplayState state_;
  QLabel* weekLabel_;
  QTableWidget* grid_;
  QTabBar* standTab_;
  QTableWidget* standList_;
  QCheckBox* ticker_;
  QLabel* progressLabel_;
  QProgressBar* progress_;
  QTimer* timer_;
  int chainGames_ = 0;  // games marked when Play was pressed
  int chainPlayed_ = 0;
};

}  // namespace huddle
