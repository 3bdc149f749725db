#include "netplay/ui/tcp_transport.h"

#include "netplay/receive_queue.h"

namespace huddle {

TcpTransport::TcpTransport(QTcpSocket* socket, QObject* parent) : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  connected_ = socket_->state() == QAbstractSocket::ConnectedState;
  connect(socket_, &QTcpSocket::readyRead, this, &TcpTransport::ReadPending);
  connect(socket_, &QTcpSocket::connected, this, [this] { connected_ = true; });
  connect(socket_, &QTcpSocket::disconnected, this, &TcpTransport::Disconnected);
  connect(socket_, &QTcpSocket::errorOccurred, this, &TcpTransport::Failed);
}

void TcpTransport::Send(std::string_view bytes) {
  if (socket_ == nullptr || closing_) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TcpTransport::Close() {
  if (socket_ == nullptr) return;
  closing_ = true;
  connected_ = false;
  // What is already written still goes out before the connection closes.
  socket_->disconnectFromHost();
}

void TcpTransport::Connect(const std::string& host) {
  socket_->abort();
  closing_ = false;
  connected_ = false;
  socket_->connectToHost(QString::fromStdString(host), port_);
}

void TcpTransport::ReadPending() {
  // Pieces of one read chunk, each handled before the next is read, keep the receive queue bounded.
  while (socket_ != nullptr && !closing_ && socket_->bytesAvailable() > 0) {
    const QByteArray piece = socket_->read(ReceiveQueue::kReadChunk);
    if (piece.isEmpty()) break;
    if (received) received(std::string_view(piece.constData(), static_cast<size_t>(piece.size())));
  }
}

void TcpTransport::Disconnected() {
  if (closing_) return;
  const bool wasConnected = connected_;
  connected_ = false;
  closing_ = true;
  if (wasConnected && peerClosed) peerClosed();
}

void TcpTransport::Failed(QAbstractSocket::SocketError error) {
  if (closing_ || connected_) return;  // a connection that was up ends through Disconnected
  if (error == QAbstractSocket::RemoteHostClosedError) return;
  closing_ = true;
  if (connectFailed) connectFailed(socket_->errorString().toStdString());
}

}  // namespace huddle
