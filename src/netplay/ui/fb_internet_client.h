#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace huddle {

class NetPlay;

// "Join Internet Game Session": the address to call, the address book's members, and the state of
// the call.
class FbInternetClient : public QDialog {
  Q_OBJECT

 public:
  FbInternetClient(NetPlay& net, QWidget* parent = nullptr);

  void SetMessage(const QString& text);
  void SetConnectEnabled(bool enabled);
  void ClearAddress();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  // The screen name and the address book's members as they are now.
  void Refresh();

  NetPlay& net_;
  QLabel* screenName_;
  QLabel* message_;
  QLineEdit* address_;
  QComboBox* list_;
  QPushButton* connect_;
  QPushButton* cancel_;
};

}  // namespace huddle
