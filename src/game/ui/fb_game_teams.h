#pragma once

// The team picker (`FbGameTeams`): visitor and home of a game outside the schedule, each side from
// its own league folder in an exhibition or scenario game, from the active league in a league
// game. Play loads both teams, shows the game preferences (GAMESETUP) and then opens the game
// window, or plays a game between two computer coaches at "INSTANT" straight through.

#include <QDialog>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/between_play.h"

class QLabel;
class QListWidget;
class QWidget;

namespace huddle {

struct Session;
class FolderList;

class FbGameTeams : public QDialog {
  Q_OBJECT

 public:
  FbGameTeams(Session& session, QWidget* parent = nullptr);

  // The activation (each showing runs it).
  void Activate();
  // A click in side s's folder list, the folder list then showing `folder`.
  void ChooseFolder(int side, const std::filesystem::path& folder);
  // Play and Cancel.
  void Play();
  void Cancel();

  // The seed of the game (seconds since midnight + 1 unless a test sets another).
  std::function<uint64_t()> gameSeed;
  // Opens the game window for the game in the session (GAMEFORM by default).
  std::function<void()> openGameWindow;
  // The plays a game played straight through runs.
  PlayEngine engine = RealPlayEngine();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void FillTeamList(int side, const std::filesystem::path& folder);
  void ResetSide(int side);
  void TeamClick(int side, int row);
  std::filesystem::path SideFolder(int side) const;

  Session& session_;
  std::array<FolderList*, 3> folders_{};
  std::array<QListWidget*, 3> teams_{};
  std::array<QLabel*, 3> pictures_{};
  std::array<QLabel*, 3> titles_{};
  std::array<std::filesystem::path, 3> shown_{};  // the folder each team list was filled from
  std::array<std::vector<int>, 3> rows_{};        // list row -> team location
  QWidget* folderRow_ = nullptr;
  QLabel* leagueGamePicture_ = nullptr;
};

// Opens the picker made once as a child of `owner` (the main window's game launchers).
void OpenTeamPicker(Session& session, QWidget* owner);

}  // namespace huddle
