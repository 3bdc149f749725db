#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "teams/player_editor.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace huddle {

struct Session;

// The player editor: one player of a team slot created or changed in named boxes, with the
// statistics of the real-life or the league season. Hidden, not destroyed, by Save and Cancel;
// each opening resets or refills its boxes.
class MODIFYPLAYER : public QDialog {
  Q_OBJECT

 public:
  MODIFYPLAYER(Session& session, int slot, QWidget* parent = nullptr);

  // The two openings; the caller then shows the window modally.
  void OpenToModify(int player);
  void OpenToCreate();

  // What the boxes hold (record bytes) and one box by name.
  PlayerEditorBoxes Boxes() const;
  QLineEdit* box(const std::string& name) const { return boxes_.at(name); }
  int statSet() const { return statSet_; }

  // "&Save" and "&Cancel" as their buttons run them.
  void Save();
  void Cancel() { reject(); }

 protected:
  // Cancel, Esc and the close box ask before the window goes.
  void reject() override;

 private:
  void ShowBoxes(const PlayerEditorBoxes& boxes);
  void ChooseLine(int statSet);
  void Project(int group, bool up);
  void ShowProjectionTools();

  Session& session_;
  int slot_;
  int statSet_ = 1;
  std::map<std::string, QLineEdit*> boxes_;
  QRadioButton* realLife_ = nullptr;
  QRadioButton* computerSeason_ = nullptr;
  QGroupBox* projection_ = nullptr;
};

}  // namespace huddle
