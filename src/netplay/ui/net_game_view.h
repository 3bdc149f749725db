#pragma once

#include <QPointer>
#include <QWidget>

#include "netplay/net_game.h"

class QDialog;
class QLabel;

namespace huddle {

struct Session;
class GAMEFORM;

// The network game in the game window (GAMEFORM, a child of the main window): the whose-turn
// shape `MessageShape` beside the scoreboard, the cover `HidePicture` over the call box with its
// caption `HideLabel`, the down label, and the client's game window opened once the game came.
class GameWindowNetView : public NetGameView {
 public:
  GameWindowNetView(Session& session, QWidget* mainWindow) : session_(session), mainWindow_(mainWindow) {}

  void ShowTurn(const InternetTurn& turn) override;
  void ShowDownLabel(const std::string& text) override;
  void ShowClientGame(const std::filesystem::path& fieldPicture) override;
  void EnableCallList() override;
  void PlayboxTaken() override;
  void Later(std::function<void()> step) override;
  bool QuestionOpen(NetQuestion question) const override;
  void AskQuestion(NetQuestion question) override;
  void HideQuestion(NetQuestion question, std::chrono::milliseconds delay) override;
  void ShowTossDeferred(const DeferredTossLabel& label) override;
  void ClockGoesOn(bool exit) override;
  void ShowChallengeResult(const std::string& label) override;
  void MinimizeMainWindow(std::chrono::milliseconds delay) override;
  // The peer has left: the shape turns black and the cover goes.
  void PlayAlone();
  void HideCover();

 private:
  GAMEFORM* Form() const;
  QDialog* Window(NetQuestion question) const;
  void Ask(NetQuestion question);

  Session& session_;
  QPointer<QWidget> mainWindow_;
};

// The whose-turn shape of a game window, made beside its scoreboard at the first use.
QLabel* TurnShape(GAMEFORM& form);

}  // namespace huddle
