#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "teams/ui/roster_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

struct Session;

// "Huddle Player Photos": assigns picture files of the program's "PlayerPhotos" folder to the
// players of the team in the session's TeamSlot (location `team`), one by one, by a default
// naming rule for the whole roster, or by deleting assignments. Changes stay in the slot; the
// roster window writes them with the team. Hidden, not destroyed, by Ok.
class FBPHOTOS : public QDialog {
  Q_OBJECT

 public:
  explicit FBPHOTOS(Session& session, QWidget* parent = nullptr);

  void setTeam(int location) { team_ = location; }

  // Each opening: the photo list, the team label and the sorted player list.
  void Activate();
  // The commands, as their lists and buttons run them.
  void ChoosePlayer(int row);
  void ClickPhotoFile(const std::string& name);
  void UsePhoto();
  void DeleteAssignment();
  void DeleteAllAssignments();
  void AssignDefaultNames(bool lastFirst);

  // The roster index each player-list entry stands for.
  const std::vector<int>& listedPlayers() const { return listed_; }

 private:
  int Slot() const;
  void ShowCurrentPhoto();

  Session& session_;
  int team_ = 0;
  int player_ = 0;
  std::string lastFile_;
  std::vector<int> listed_;

  QListWidget* photoFiles_ = nullptr;
  QLabel* availImage_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* currentImage_ = nullptr;
  QLabel* noPhoto_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QLabel* fileNameLabel_ = nullptr;
  QListWidget* players_ = nullptr;
  QPushButton* use_ = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Registers the roster window's "Player Photos" menu: the window for the roster's team, kept as
// its child between openings.
void AddPlayerPhotosOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster);

}  // namespace huddle
