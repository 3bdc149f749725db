#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace huddle {

class NetPlay;

// "Host Internet Game Session": who is calling, and the buttons to take or refuse the call.
class FbInternetHost : public QDialog {
  Q_OBJECT

 public:
  FbInternetHost(NetPlay& net, QWidget* parent = nullptr);

  void SetMessage(const QString& text);
  void SetButtonsEnabled(bool enabled);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The screen name as the settings hold it now.
  void Refresh();

  NetPlay& net_;
  QLabel* screenName_;
  QLabel* message_;
  QPushButton* accept_;
  QPushButton* decline_;
};

}  // namespace huddle
