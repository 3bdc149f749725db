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

  // Adds a line; a received line is selected once the list holds more than five.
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
