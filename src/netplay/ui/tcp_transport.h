#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <functional>
#include <string>

#include "netplay/net_play.h"

namespace huddle {

// One TCP connection of the session. What arrives is read in pieces of at most one read chunk and
// handed to `received`; a close by the peer goes to `peerClosed`, a failed connect (client) to
// `connectFailed`. Close() from this side reports nothing.
class TcpTransport : public QObject, public ClientTransport {
  Q_OBJECT

 public:
  // `port`: the port a client calls (the program calls kNetPort; tests a local one).
  explicit TcpTransport(QTcpSocket* socket, QObject* parent = nullptr);

  std::function<void(std::string_view)> received;
  std::function<void()> peerClosed;
  std::function<void(const std::string&)> connectFailed;

  void SetPort(quint16 port) { port_ = port; }
  QTcpSocket* Socket() const { return socket_; }

  void Send(std::string_view bytes) override;
  void Close() override;
  void Connect(const std::string& host) override;

 private:
  void ReadPending();
  void Disconnected();
  void Failed(QAbstractSocket::SocketError error);

  QPointer<QTcpSocket> socket_;
  quint16 port_ = kNetPort;
  bool closing_ = false;
  bool connected_ = false;
};

}  // namespace huddle
