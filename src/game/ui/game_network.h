#pragma once

// Network play as the game windows reach it. The game folder owns this seam so that it never
// includes network play: netplay/ui's `NetPlayController` implements it, and the program makes
// that controller a child of its main window, where the game windows find it (`Of`). Without one,
// every game is played on this computer alone.

#include <QObject>

class QWidget;

namespace huddle {

class GAMEFORM;
class GameHooks;
struct Session;

class GameNetwork : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The network play of the program `widget` belongs to: a direct child of `widget` or of one of
  // its ancestors; null without one.
  static GameNetwork* Of(QObject* widget);

  // The network game's send points, as the engine's hooks name them (the rest of the hooks shows
  // nothing). Outside a network game they send nothing.
  virtual GameHooks& GameSends() = 0;

  // The game window's "&Internet" menu.
  virtual void ShowChatWindow() = 0;
  virtual void ShowSettings() = 0;
  virtual void ShowAddressBook() = 0;
  // The game window's "Disconnect", and the game window closed while a network game runs.
  virtual void GameWindowDisconnect() = 0;
  virtual void GameWindowClosed() = 0;

  // Every game launcher, once both teams are loaded and before the game preferences: on a hosting
  // computer, the opponent's team choice, modal.
  virtual void ChooseInternetOpponent(Session& session, QWidget* owner) = 0;
  // What a two-computer game changes in a new game window: the network game decides whose side
  // may call, and the joining computer's offensive call and time-out go to the host.
  virtual void FillGameForm(GAMEFORM& form) = 0;
};

}  // namespace huddle
