#pragma once

// The clock-management window (CLOCKMANAGEMENT, "Clock Management"), answered in ClockChoice, and
// the offensive pace window (PACEFORM, "Offensive Pace"). Both are made once and shown modally.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

struct Session;
class TurnLight;

class CLOCKMANAGEMENT : public QDialog {
  Q_OBJECT

 public:
  explicit CLOCKMANAGEMENT(Session& session, QWidget* parent = nullptr);

  void Activate();
  void HurryUp();
  void SpikeBall();
  void SlowDown();
  void Timeout(int side);
  void Cancel();
  // Ends the window with the choice made (public: the peer's decision ends it too).
  void ExitClock();
  // The marker of a two-computer game: green while this computer decides.
  void SetMarker(bool green);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override { Cancel(); }

 private:
  bool NetworkRed() const;

  Session& session_;
  QLabel* down_ = nullptr;
  QLabel* quarter_ = nullptr;
  QLabel* clock_ = nullptr;
  std::array<QPushButton*, 3> timeout_{};
  QPushButton* hurryUp_ = nullptr;
  QPushButton* spike_ = nullptr;
  QPushButton* slowDown_ = nullptr;
  QPushButton* cancel_ = nullptr;
  TurnLight* marker_ = nullptr;
};

class PACEFORM : public QDialog {
  Q_OBJECT

 public:
  explicit PACEFORM(Session& session, QWidget* parent = nullptr);

  void Activate();
  // A click on entry `entry` of side `side`'s list.
  void ListClick(int side, int entry);
  void Ok();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { Ok(); }

 private:
  Session& session_;
  std::array<QGroupBox*, 3> frame_{};
  std::array<QListWidget*, 3> list_{};
  std::array<QCheckBox*, 3> showClock_{};
};

// The clock window as the engine asks through the game window; `markerGreen` is the marker's
// colour in a two-computer game.
void AskClockManagement(Session& session, QWidget* owner, bool markerGreen);
// The pace window for Game::PaceSide, from the game window's pace command; PaceWindowOpen is
// cleared when it closes.
void OpenPaceForm(Session& session, QWidget* owner);

}  // namespace huddle
