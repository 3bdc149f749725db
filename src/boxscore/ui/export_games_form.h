#pragma once

#include <QDialog>
#include <vector>

#include "engine/score_records.h"

class QListWidget;

namespace huddle {

class ExchangeFolderBox;
struct Session;

// "Export Games": the games of "SCORES", marked by double-click, copied as exchange files into the
// chosen folder.
class EXPORTGAMESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit EXPORTGAMESFORM(Session& session, QWidget* parent = nullptr);

  // Reads the games afresh and clears the marks.
  void Activate();
  // Rebuilds the list from the games and marks, selecting the game last double-clicked.
  void DISPLAYGAMELIST();
  // A double-click on list row `row` (from 0).
  void ToggleMark(int row);
  void MarkAll(bool marked);
  // Copies the marked games; the window closes once all are copied.
  void BeginExport();

  QListWidget* gameList() const { return list_; }
  ExchangeFolderBox* folderBox() const { return folder_; }
  const std::vector<bool>& marks() const { return marks_; }

 private:
  Session& session_;
  std::vector<ScoreRecord> games_;
  std::vector<bool> marks_;
  int lastMarkedGame_ = 1;
  QListWidget* list_ = nullptr;
  ExchangeFolderBox* folder_ = nullptr;
};

// The main window's "Export Games": the window when "SCORES" holds a game, else "There are no games
// to export!".
void OpenExportGames(Session& session, QWidget* parent);

}  // namespace huddle
