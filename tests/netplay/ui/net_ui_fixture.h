#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "common/session.h"
#include "netplay/ui/fb_address_book.h"
#include "netplay/ui/fb_internet_chat.h"
#include "netplay/ui/fb_internet_client.h"
#include "netplay/ui/fb_internet_host.h"
#include "netplay/ui/fb_internet_settings.h"
#include "netplay/ui/net_play_controller.h"
#include "support/temp_dir.h"

namespace huddle::test {

// Runs the event loop until `done` holds or `ms` have passed; true when it holds.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Types `text` into `widget` key by key, as the user would.
inline void TypeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

template <class W>
W* Child(QObject* parent, const char* name) {
  W* w = parent->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// One computer: its session in a fresh program folder, its main window and its internet play, which
// listens on the loopback address only.
struct Computer {
  explicit Computer(const std::string& screenName) {
    std::filesystem::create_directories(dir / "league");
    session->setup.ProgramFolder = dir.Path();
    session->setup.LeagueFolder = dir / "league";
    session->setup.ProgramSetup.NetworkName = FixedText(screenName, 25);
    window = std::make_unique<MainWindow>(*session);
    net = window->findChild<NetPlayController*>();
    net->SetListenAddress(QHostAddress::LocalHost, 0);
  }

  NetPlay& Core() { return net->Net(); }
  Game& game() { return session->game; }
  QuietMessages& boxes() { return session->quietMessages; }
  QAction* Item(const char* name) { return Child<QAction>(window.get(), name); }

  // Hosts: the host window opens and listens; returns the port.
  quint16 Host() {
    net->ShowHost();
    return net->ListeningPort();
  }

  // Calls `port` on the loopback address through the join window.
  void Call(quint16 port, const QString& address = "127.0.0.1") {
    net->SetCallPort(port);
    net->ShowJoin();
    Child<QLineEdit>(net->JoinWindow(), "IPText")->setText(address);
    Child<QPushButton>(net->JoinWindow(), "CONNECTCommand")->click();
  }

  QStringList ChatLines() {
    QStringList lines;
    auto* list = Child<QListWidget>(net->ChatWindow(), "ChatList");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

  TempDir dir;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  std::unique_ptr<MainWindow> window;
  NetPlayController* net = nullptr;
};

// A peer written by hand, speaking raw bytes: a caller that connects, or a host that listens.
struct RawPeer {
  bool ConnectTo(quint16 port) {
    socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    return WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; });
  }
  bool Listen() {
    server = std::make_unique<QTcpServer>();
    return server->listen(QHostAddress::LocalHost, 0);
  }
  bool Accept() {
    if (!WaitFor([&] { return server->hasPendingConnections(); })) return false;
    socket.reset(server->nextPendingConnection());
    socket->setParent(nullptr);
    return true;
  }
  void Send(const std::string& bytes) {
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket->flush();
  }
  // Exactly `n` bytes, waiting for them; fewer when they do not come.
  std::string Read(size_t n) {
    WaitFor([&] { return static_cast<size_t>(socket->bytesAvailable()) >= n; });
    const QByteArray bytes = socket->read(static_cast<qint64>(n));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  bool Closed() {
    return WaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; });
  }

  std::unique_ptr<QTcpServer> server;
  std::unique_ptr<QTcpSocket> socket;
};

}  // namespace huddle::test
