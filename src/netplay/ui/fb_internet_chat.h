#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace huddle {

class NetPlay;

// "Huddle Chat": the lines sent and received in a session, and the line being typed.
class FbInternetChat : public QDialog {
  Q_OBJECT

 public:
  FbInternetChat(NetPlay& net, QWidget* parent = nullptr);

  // The list keeps the last this many lines: far more than a game's chat and announcements.
  static constexpr int kChatListLines = 1000;

  // Adds a line (the oldest goes when the list would hold more than kChatListLines); a received
  // line is selected once the list holds more than five.
  void AddLine(const QString& line, bool received);

 private:
  NetPlay& net_;
  QListWidget* list_;
  QLineEdit* text_;
  QPushButton* send_;
  QPushButton* hide_;
  QPushButton* clear_;
};

}  // namespace huddle
