#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "league/league_list.h"

class QListWidget;

namespace huddle {

class ExchangeFolderBox;
struct Session;

// "Export Coaches": the league's teams, marked by double-click, each written as a coach file into
// the chosen folder.
class EXPORTCOACHESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit EXPORTCOACHESFORM(Session& session, QWidget* parent = nullptr);

  // Clears the marks and redraws the list.
  void Activate();
  void DrawList();
  // A double-click on list row `row` (from 0).
  void ToggleMark(int row);
  void MarkAll(bool marked);
  // Writes the marked teams' coach files; the window closes once they are written.
  void BeginExport();

  QListWidget* teamList() const { return list_; }
  ExchangeFolderBox* folderBox() const { return folder_; }

 private:
  Session& session_;
  std::array<bool, kTeamLocations + 1> marks_{};
  std::vector<int> listed_;
  QListWidget* list_ = nullptr;
  ExchangeFolderBox* folder_ = nullptr;
};

}  // namespace huddle
