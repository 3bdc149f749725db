#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace huddle {

struct Session;

// The league records editor "Edit Records": one entry of the league's records at a time, the
// single-game records 1..100 and the season records 101..200, with value, holder, team and date.
// Texts are stored as they are typed; the value when its box loses the focus or a button is
// pressed. "&Save" writes the 200 entries; "&Cancel" (Escape) reads them again and writes them back.
class FBEDITRECORDS : public QDialog {
  Q_OBJECT

 public:
  explicit FBEDITRECORDS(Session& session, QWidget* parent = nullptr);

  // The activation steps: the entries read from "RECORDS", entry 1 shown.
  void Activate();
  // Shows the current entry.
  void displayRECORD();
  int CurrentEntry() const { return entry_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // Stores the typed value in the current entry (once per edit); false when it was refused.
  bool TakeValue();
  void GoTo(int entry);
  void Save();

  Session& session_;
  int entry_ = 1;
  bool valueEdited_ = false;
  QGroupBox* frame_;
  QLineEdit* value_;
  QLineEdit* holder_;
  QLineEdit* team_;
  QLineEdit* date_;
};

}  // namespace huddle
