#pragma once

#include <QDialog>

#include "netplay/address_book.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace huddle {

struct Session;

// "Huddle Address Book": the league's members, their addresses and report settings, the league
// name, and the user's own screen name and address. Each opening rereads the book from the league
// folder; "&Save Changes" writes the book and the settings.
class FBADDRESSBOOK : public QDialog {
  Q_OBJECT

 public:
  explicit FBADDRESSBOOK(Session& session, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows what the editor holds.
  void Refill();
  void FocusLeft(QObject* box);
  // True when the member's address box holds an address a call can reach (or nothing); else a
  // message says why it is not taken.
  bool AddressCallable();

  Session& session_;
  AddressBookEditor editor_;
  QLineEdit* screenName_;
  QLineEdit* ownAddress_;
  QLabel* folder_;
  QLineEdit* leagueName_;
  QListWidget* members_;
  QLineEdit* memberName_;
  QLineEdit* email_;
  QLineEdit* address_;
  QCheckBox* statistician_;
  QCheckBox* autoReport_;
};

}  // namespace huddle
