#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

#include "game/ui/game_network.h"
#include "netplay/net_game.h"
#include "netplay/net_play.h"

class QAction;
class QLabel;
class QMainWindow;
class QSoundEffect;
class QTcpServer;

namespace huddle {

struct Session;
class FBADDRESSBOOK;
class FBInternetSettings;
class FbInternetChat;
class FbInternetClient;
class FbInternetHost;
class GameWindowNetView;
class TcpTransport;

// Internet play on this computer: the session logic, its TCP connections, its windows and the main
// window's "&Internet" menu. The host listens on all addresses on port 32019 from the first opening
// of the host window; tests listen on the loopback address and a port the system chooses. As the
// main window's child it is the game windows' `GameNetwork`.
class NetPlayController : public GameNetwork, public NetUi {
  Q_OBJECT

 public:
  // Pages opened by "Find My IP Address" and "Forward Port 32019 - Router".
  static constexpr const char* kFindAddressPage = "https://www.whatismyip.com/";
  static constexpr const char* kForwardPortPage = "https://portforward.com/router.htm";

  // `mainWindow` (may be null) parents the windows and receives the menus.
  NetPlayController(Session& session, QMainWindow* mainWindow, QObject* parent = nullptr);
  ~NetPlayController() override;

  NetPlay& Net() { return *net_; }
  // The network game of this computer's session.
  NetGame& Game() { return *game_; }
  // The program's internet play: a direct child of `widget` or of one of its ancestors.
  static NetPlayController* Of(QObject* widget);

  // Opens a web page; the desktop's handler unless replaced (tests).
  std::function<bool(const QUrl&)> openUrl;

  // Where the host listens and which port a client calls.
  void SetListenAddress(const QHostAddress& address, quint16 port);
  void SetCallPort(quint16 port);
  // The port the host listens on once it does (0 before).
  quint16 ListeningPort() const;

  // Menu commands.
  void ShowSettings() override;
  void ShowHost();
  void ShowJoin();
  void ShowChatWindow() override;
  void ShowAddressBook() override;
  void Disconnect();
  void FindMyAddress();
  void ForwardPort();

  FbInternetHost* HostWindow();
  FbInternetClient* JoinWindow();
  FbInternetChat* ChatWindow();
  FBADDRESSBOOK* AddressBookWindow();
  FBInternetSettings* SettingsWindow();

  // GameNetwork.
  GameHooks& GameSends() override { return *sends_; }
  void GameWindowDisconnect() override { net_->GameWindowDisconnect(); }
  void GameWindowClosed() override { net_->GameWindowClosed(); }
  void ChooseInternetOpponent(Session& session, QWidget* owner) override;
  void FillGameForm(GAMEFORM& form) override;

  // NetUi.
  void SetHostLabel(const std::string& text) override;
  void SetHostButtonsEnabled(bool enabled) override;
  void ShowHostWindow() override;
  void HideHostWindow() override;
  void SetJoinLabel(const std::string& text) override;
  void SetConnectEnabled(bool enabled) override;
  void ClearJoinAddress() override;
  void HideJoinWindow() override;
  void SetMainLabel(const std::string& text) override;
  void SetChatItemEnabled(bool enabled) override;
  void SetSessionItemsEnabled(bool enabled) override;
  void SetClientLockedMenusEnabled(bool enabled, bool gameEndItems) override;
  void AddChatLine(const std::string& line, bool received) override;
  void ShowChat() override;
  void HideChat() override;
  void HideCallCover() override;
  void LetHostPlayAlone() override;
  void PlaySound(const std::filesystem::path& file) override;
  void ShowMessageLater(const std::string& text, const std::string& title) override;

 private:
  // Says that `page` could not be shown for want of a browser.
  void NoBrowser(const char* page);
  void InstallMenus(QMainWindow* mainWindow);
  void Listen();
  void TakeConnections();
  QAction* Item(const char* name) const;

  Session& session_;
  QPointer<QWidget> mainWindow_;
  std::unique_ptr<NetPlay> net_;
  std::unique_ptr<GameWindowNetView> view_;
  std::unique_ptr<NetGame> game_;
  std::unique_ptr<NetGameHooks> sends_;
  QTcpServer* server_;
  TcpTransport* clientLink_;
  QSoundEffect* sound_ = nullptr;
  QLabel* mainLabel_ = nullptr;
  QHostAddress listenAddress_ = QHostAddress::Any;
  quint16 listenPort_ = kNetPort;
  bool listenTried_ = false;
  // Made at their first opening; children of the main window, so they may go before this object.
  QPointer<FbInternetHost> host_;
  QPointer<FbInternetClient> join_;
  QPointer<FbInternetChat> chat_;
  QPointer<FBADDRESSBOOK> book_;
  QPointer<FBInternetSettings> settings_;
};

}  // namespace huddle
