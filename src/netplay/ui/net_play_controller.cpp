/*
 * Ties the network session logic to Qt. Bytes from a socket pass through a TcpTransport callback
 * into NetPlay, which answers through the NetUi methods here, and these turn its calls into
 * labels, enabled items and windows. The windows are made on demand by the `...Window()` getters,
 * so a text can be set in one that has not been shown yet. The same object serves as host, through
 * the listening server, and as client, through one link kept for its whole life. The listening
 * address and port have to be set before the host window is first opened, because listening is
 * tried once.
 */
#include "netplay/ui/net_play_controller.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSoundEffect>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "common/session.h"
#include "common/ui/browser.h"
#include "game/ui/call_area.h"
#include "game/ui/game_form.h"
#include "netplay/ui/fb_address_book.h"
#include "netplay/ui/fb_internet_call.h"
#include "netplay/ui/fb_internet_chat.h"
#include "netplay/ui/fb_internet_client.h"
#include "netplay/ui/fb_internet_host.h"
#include "netplay/ui/fb_internet_settings.h"
#include "netplay/ui/net_call_turn.h"
#include "netplay/ui/net_game_seams.h"
#include "netplay/ui/net_game_view.h"
#include "netplay/ui/net_text.h"
#include "netplay/ui/tcp_transport.h"
#include "season/report_state.h"

namespace huddle {
namespace {

// The main window's menus and buttons that a client session locks, by object name; the last two
// come back only once a game has ended.
constexpr const char* kLockedMenus[] = {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS"};
constexpr const char* kLockedButtons[] = {"Label5", "RosterLabel",      "DataBaseLabel", "TeamStatsLabel",
                                          "Label3", "LeagueToolsLabel", "ExitLabel"};
constexpr const char* kGameEndMenus[] = {"UTILITIES"};
constexpr const char* kGameEndButtons[] = {"SetupLabel"};

// A busy pointer while a page is being opened.
class BusyPointer {
 public:
  // Qt keeps override cursors on a stack, so each push needs its pop; leaving the scope supplies
  // it on every path.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The order matters: the game needs the session logic and the view, and the send hooks need the
// game. With a null main window no menus are made, `mainLabel_` stays null and Item() finds
// nothing, so the calls that touch those do nothing.
NetPlayController::NetPlayController(Session& session, QMainWindow* mainWindow, QObject* parent)
    : GameNetwork(parent), session_(session), mainWindow_(mainWindow) {
  openUrl = [](const QUrl& url) { return OpenInBrowser(url); };
  net_ = std::make_unique<NetPlay>(session_, *this);
  view_ = std::make_unique<GameWindowNetView>(session_, mainWindow);
  game_ = std::make_unique<NetGame>(session_, *net_, *view_);
  sends_ = std::make_unique<NetGameHooks>(*game_);
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, &NetPlayController::TakeConnections);
  clientLink_ = new TcpTransport(new QTcpSocket, this);
  // The callbacks are in place before NetPlay is given the link, so a call it starts finds them
  // set. The one link serves every outgoing call, since Connect() resets its state.
  clientLink_->received = [this](std::string_view bytes) { net_->ClientReceived(bytes); };
  clientLink_->peerClosed = [this] { net_->ClientPeerClosed(); };
  clientLink_->connectFailed = [this](const std::string& error) { net_->ClientConnectFailed(error); };
  net_->SetClientTransport(clientLink_);
  if (mainWindow != nullptr) InstallMenus(mainWindow);
}

// This body runs before the members are destroyed, so `net_` is still alive while the windows go.
// A window already destroyed with the main window has left its QPointer null, and deleting null
// does nothing.
NetPlayController::~NetPlayController() {
  // The windows call into the session logic this object owns: they go with it.
  delete host_;
  delete join_;
  delete chat_;
  delete book_;
  delete settings_;
}

NetPlayController* NetPlayController::Of(QObject* widget) {
  // Climbs from the widget to the top of its parent chain and looks at the direct children of each
  // level, so a dialog deep inside the main window still finds the controller that is the main
  // window's child. A null widget gives null.
  for (QObject* at = widget; at != nullptr; at = at->parent()) {
    if (auto* net = at->findChild<NetPlayController*>(QString(), Qt::FindDirectChildrenOnly)) return net;
  }
  return nullptr;
}

void NetPlayController::ChooseInternetOpponent(Session& session, QWidget* owner) {
  // The qualification picks the free function; the bare name would find this method again and
  // recurse without end.
  huddle::ChooseInternetOpponent(session, owner);
}

void NetPlayController::FillGameForm(GAMEFORM& form) {
  // A form without a call area skips the turn object but still gets its seams. The call area takes
  // ownership of the turn object.
  if (CallArea* callArea = CallAreaOf(form))
    callArea->SetTurn(std::make_unique<NetCallTurn>(form.session(), *this));
  FillNetGameSeams(form);
}

void NetPlayController::SetListenAddress(const QHostAddress& address, quint16 port) {
  // Only stored here; Listen() reads both at its single attempt, so a later change has no effect
  // on a server already listening.
  listenAddress_ = address;
  listenPort_ = port;
}

void NetPlayController::SetCallPort(quint16 port) {
  // Takes effect at the next Connect(); a connection already up stays on its port.
  clientLink_->SetPort(port);
}

quint16 NetPlayController::ListeningPort() const {
  // Asking the server rather than returning `listenPort_` gives the real port when 0 was requested
  // and the system chose one.
  return server_->isListening() ? server_->serverPort() : 0;
}

// ---- Menus ----------------------------------------------------------------------------------------

void NetPlayController::InstallMenus(QMainWindow* mainWindow) {
  QMenuBar* bar = mainWindow->menuBar();
  QMenu* internet = bar->addMenu("&Internet");
  internet->setObjectName("InternetMenu");
  // The object names are the keys by which Item() finds these actions later. An action renamed
  // here but not there would silently stop being enabled and disabled.
  auto add = [&](QMenu* menu, const char* caption, const char* name, void (NetPlayController::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  add(internet, "&Internet Screen Name", "InternetSetup", &NetPlayController::ShowSettings);
  add(internet, "&Host Game Session", "HostGameSession", &NetPlayController::ShowHost);
  add(internet, "&Join Game Session", "JoinGameSession", &NetPlayController::ShowJoin);
  add(internet, "Disconnect From Internet Opponent", "InternetDisconnect", &NetPlayController::Disconnect);
  // Chat starts greyed and is switched through SetChatItemEnabled().
  add(internet, "&Chat", "InternetChat", &NetPlayController::ShowChatWindow)->setEnabled(false);
  internet->addSeparator();
  add(internet, "Find My IP Address", "InternetHelpmenu", &NetPlayController::FindMyAddress);
  add(internet, "Forward Port 32019 - Router", "ForwardPort32019", &NetPlayController::ForwardPort);

  // The address book lives in the Organize menu, which another part of the program may have made.
  QMenu* organize = mainWindow_->findChild<QMenu*>("ORGANIZE");
  if (organize == nullptr) {
    organize = new QMenu("&Organize", mainWindow_);
    organize->setObjectName("ORGANIZE");
    // A menu made here goes to the left of Internet; one that was found keeps its place.
    bar->insertMenu(internet->menuAction(), organize);
  }
  add(organize, "League Address Book", "LeagueAddressBookMenu", &NetPlayController::ShowAddressBook);

  mainLabel_ = new QLabel(mainWindow_);
  mainLabel_->setObjectName("MessageLabel");
  // Markup characters in a message are shown as they are instead of being rendered.
  mainLabel_->setTextFormat(Qt::PlainText);
  mainWindow->statusBar()->addPermanentWidget(mainLabel_);
}

QAction* NetPlayController::Item(const char* name) const {
  return mainWindow_ != nullptr ? mainWindow_->findChild<QAction*>(name) : nullptr;
}

// ---- Windows --------------------------------------------------------------------------------------

FbInternetHost* NetPlayController::HostWindow() {
  // The QPointer turns null when its window is destroyed, so the next request builds a new one
  // instead of using a dangling pointer. The other getters work the same way.
  if (host_ == nullptr) host_ = new FbInternetHost(*net_, mainWindow_);
  return host_;
}

FbInternetClient* NetPlayController::JoinWindow() {
  if (join_ == nullptr) join_ = new FbInternetClient(*net_, mainWindow_);
  return join_;
}

FbInternetChat* NetPlayController::ChatWindow() {
  if (chat_ == nullptr) chat_ = new FbInternetChat(*net_, mainWindow_);
  return chat_;
}

FBADDRESSBOOK* NetPlayController::AddressBookWindow() {
  if (book_ == nullptr) book_ = new FBADDRESSBOOK(session_, mainWindow_);
  return book_;
}

FBInternetSettings* NetPlayController::SettingsWindow() {
  if (settings_ == nullptr) settings_ = new FBInternetSettings(session_, mainWindow_);
  return settings_;
}

namespace {
void Raise(QWidget* w) {
  // Showing alone leaves an already visible window behind the others; raising and activating bring
  // it forward with the keyboard focus.
  w->show();
  w->raise();
  w->activateWindow();
}
}  // namespace

void NetPlayController::ShowSettings() {
  Raise(SettingsWindow());
}

void NetPlayController::ShowHost() {
  FbInternetHost* window = HostWindow();
  // Listening comes before the window is raised, so the message of a failed attempt is already in
  // it when the user sees it.
  Listen();
  Raise(window);
}

void NetPlayController::ShowJoin() {
  Raise(JoinWindow());
}
void NetPlayController::ShowChatWindow() {
  Raise(ChatWindow());
}
void NetPlayController::ShowAddressBook() {
  Raise(AddressBookWindow());
}
void NetPlayController::Disconnect() {
  net_->MainMenuDisconnect();
}

void NetPlayController::FindMyAddress() {
  bool opened = false;
  {
    // The inner block ends the busy pointer before a message box can open, which would otherwise
    // appear under a waiting cursor.
    BusyPointer busy;
    opened = openUrl(QUrl(kFindAddressPage));
  }
  if (opened) {
    if (session_.reports.PaintNews) session_.reports.PaintNews();
    return;
  }
  NoBrowser(kFindAddressPage);
  QString address;
  // Without a browser the address comes from this computer's own interfaces: the first IPv4 one in
  // the system's order that is not loopback.
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
      address = a.toString();
      break;
    }
  }
  session_.messages->Show("Your current IP address is " + address.toStdString(), "Current IP Address");
}

void NetPlayController::ForwardPort() {
  bool opened = false;
  {
    BusyPointer busy;
    opened = openUrl(QUrl(kForwardPortPage));
  }
  if (!opened) NoBrowser(kForwardPortPage);
  if (session_.reports.PaintNews) session_.reports.PaintNews();
}

void NetPlayController::NoBrowser(const char* page) {
  const std::string text = std::string("No web browser found to show ") + page + ".";
  session_.messages->Show(text, "No Web Browser", MessageIcon::Warning);
}

// ---- Connections ----------------------------------------------------------------------------------

void NetPlayController::Listen() {
  if (listenTried_) return;
  // Set before the attempt, so success and failure both count as the one try and reopening the
  // host window leaves the server as it is.
  listenTried_ = true;
  if (server_->listen(listenAddress_, listenPort_)) {
    net_->HostListening();
  } else {
    HostWindow()->SetMessage(server_->errorString());
  }
}

void NetPlayController::TakeConnections() {
  // One signal may stand for several waiting connections, so the queue is emptied each time.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    if (!net_->HostConnectionRequest()) {
      // Closed unread: a stranger cannot cut in on the caller or the opponent.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // The transport becomes the socket's parent, so deleting the link deletes the socket too. The
    // callbacks may hold the bare `link` because they are members of it.
    auto* link = new TcpTransport(socket, this);
    link->received = [this, link](std::string_view bytes) { net_->HostReceived(*link, bytes); };
    link->peerClosed = [this, link] {
      net_->HostPeerClosed(*link);
      // This runs inside the link's own Disconnected(), so deletion has to wait for the event
      // loop.
      link->deleteLater();
    };
    // A close from this side does not reach `peerClosed`, so this connection removes the link in
    // that case. When both run, the second deleteLater() is harmless.
    connect(link->Socket(), &QTcpSocket::disconnected, link, [link] { link->deleteLater(); });
    // Told last, so whatever NetPlay does with the link finds its callbacks ready.
    net_->HostConnected(*link);
  }
}

// ---- NetUi ----------------------------------------------------------------------------------------

void NetPlayController::SetHostLabel(const std::string& text) {
  HostWindow()->SetMessage(ShownText(text));
}
void NetPlayController::SetHostButtonsEnabled(bool enabled) {
  HostWindow()->SetButtonsEnabled(enabled);
}
void NetPlayController::ShowHostWindow() {
  HostWindow()->show();
}
void NetPlayController::HideHostWindow() {
  HostWindow()->hide();
}
void NetPlayController::SetJoinLabel(const std::string& text) {
  JoinWindow()->SetMessage(ShownText(text));
}
void NetPlayController::SetConnectEnabled(bool enabled) {
  JoinWindow()->SetConnectEnabled(enabled);
}
void NetPlayController::ClearJoinAddress() {
  JoinWindow()->ClearAddress();
}
void NetPlayController::HideJoinWindow() {
  JoinWindow()->hide();
}

void NetPlayController::SetMainLabel(const std::string& text) {
  if (mainLabel_ == nullptr) return;
  mainLabel_->setText(ShownText(text));
  // Paints at once instead of at the next turn of the event loop, so the text is visible even if
  // the caller keeps the thread busy.
  mainLabel_->repaint();
}

void NetPlayController::SetChatItemEnabled(bool enabled) {
  if (QAction* item = Item("InternetChat")) item->setEnabled(enabled);
}

void NetPlayController::SetSessionItemsEnabled(bool enabled) {
  for (const char* name : {"HostGameSession", "JoinGameSession"}) {
    if (QAction* item = Item(name)) item->setEnabled(enabled);
  }
}

// Locking takes everything, while unlocking depends on `gameEndItems`: (true, false) frees the
// first two lists but leaves `UTILITIES` and `SetupLabel` as they are, and (true, true) frees
// those as well.
void NetPlayController::SetClientLockedMenusEnabled(bool enabled, bool gameEndItems) {
  if (mainWindow_ == nullptr) return;
  auto setMenu = [&](const char* name, bool on) {
    if (auto* menu = mainWindow_->findChild<QMenu*>(name)) menu->menuAction()->setEnabled(on);
  };
  auto setButton = [&](const char* name, bool on) {
    // Looked up as a plain QWidget, so the name matches whatever kind of widget carries it.
    if (auto* button = mainWindow_->findChild<QWidget*>(name)) button->setEnabled(on);
  };
  for (const char* name : kLockedMenus) setMenu(name, enabled);
  for (const char* name : kLockedButtons) setButton(name, enabled);
  if (!enabled || gameEndItems) {
    for (const char* name : kGameEndMenus) setMenu(name, enabled);
    for (const char* name : kGameEndButtons) setButton(name, enabled);
  }
}

void NetPlayController::AddChatLine(const std::string& line, bool received) {
  // Goes through the getter, so a line that arrives before the chat was ever opened is kept in the
  // hidden window.
  ChatWindow()->AddLine(ShownText(line), received);
}

void NetPlayController::ShowChat() {
  ChatWindow()->show();
}
void NetPlayController::HideChat() {
  // Tests the pointer instead of calling the getter, so hiding does not build a window.
  if (chat_ != nullptr) chat_->hide();
}

void NetPlayController::HideCallCover() {
  view_->HideCover();
}
void NetPlayController::LetHostPlayAlone() {
  view_->PlayAlone();
}

void NetPlayController::PlaySound(const std::filesystem::path& file) {
  std::error_code ec;
  // The error-code form returns false on a bad path instead of throwing; a missing sound file is
  // passed over in silence.
  if (!std::filesystem::is_regular_file(file, ec)) return;
  // play() returns at once, so the effect has to outlive this call; it is kept and given a new
  // source each time.
  if (sound_ == nullptr) sound_ = new QSoundEffect(this);
  sound_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  sound_->play();
}

void NetPlayController::ShowMessageLater(const std::string& text, const std::string& title) {
  // A zero timer fires after control is back in the event loop, so the caller finishes before the
  // message opens. The strings are copied for that reason, and `this` as context cancels the
  // message if the controller is gone by then.
  QTimer::singleShot(0, this, [this, text, title] { session_.messages->Show(text, title); });
}

}  // namespace huddle
