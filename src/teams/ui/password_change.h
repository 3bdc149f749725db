#pragma once

#include <QDialog>

class QLineEdit;

namespace huddle {

struct Session;

// The coach password of the team in a slot: a new password, or none. The roster window writes it
// with the team. Hidden, not destroyed, by its buttons; each showing starts with an empty box.
class PASSWORDCHANGE : public QDialog {
  Q_OBJECT

 public:
  PASSWORDCHANGE(Session& session, int slot, QWidget* parent = nullptr);

  // "&Save": the questions, then the window hides.
  void Save();
  QLineEdit* box() const { return text_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  int slot_;
  QLineEdit* text_ = nullptr;
};

}  // namespace huddle
