#pragma once

#include <QDialog>
#include <string>

#include "game/game_over.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace huddle {

struct Session;

// "Game Over": the final score, the game's box score and play-by-play in the report viewer, the
// box score mailed to the league's members and the game data to its statistician (each once per
// game), and for a playoff game the winner's advance when it closes. Only "E&xit" (or Escape)
// closes it; it has no close box.
class GAMEDONEFORM : public QDialog {
  Q_OBJECT

 public:
  // `send` hands a mail to the user's mail program (the program's Mailer when empty).
  explicit GAMEDONEFORM(Session& session, QWidget* parent = nullptr, MailSender send = {});

  // The box style the three options chose: "TRADITIONA", "EXPANDED2" or "SIDEBYSIDE".
  const std::string& boxStyle() const { return boxStyle_; }

  void ShowBoxScore();
  void ShowBoth();
  void ShowPlayByPlay();
  void SendBox();
  void SendGameData();
  void Exit();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activate();

  Session& session_;
  MailSender send_;
  std::string boxStyle_;
  bool exiting_ = false;
  std::array<QLabel*, 5> labels_{};
  QWidget* mailFrame_ = nullptr;
  QPushButton* sendBox_ = nullptr;
  QPushButton* sendData_ = nullptr;
};

}  // namespace huddle
