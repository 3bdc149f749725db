#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace huddle {

struct Session;

// "Available Games": the saved games of the league folder. A double click chooses one (its name in
// BoxFilePath) and closes the window; a right click offers to delete one, "&Clear All Saved Games"
// deletes them all; "&Cancel" closes it with nothing chosen.
class RESUMECHOICES : public QDialog {
  Q_OBJECT

 public:
  explicit RESUMECHOICES(Session& session, QWidget* parent = nullptr);

  // Lists the league folder's saved games again.
  void Refresh();
  void Choose(QListWidgetItem* item);
  void DeleteOne(QListWidgetItem* item);
  void ClearAll();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  QListWidget* files_ = nullptr;
};

// The main window's "&Resume Game": the choices window, then the resume of the chosen file; true
// when a game was resumed and the game window is to open. A league file that cannot be loaded is
// shown in a message box, never thrown to the menu.
bool ChooseAndResumeGame(Session& session, QWidget* owner);

}  // namespace huddle
