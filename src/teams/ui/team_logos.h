#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "teams/ui/roster_window.h"

class QLabel;
class QListWidget;

namespace huddle {

struct Session;
class SoundPlayer;
class Waiter;

// "Modify Team Logos, Fight Songs and Stadiums": the logo, the three field pictures (dry, rain,
// snow) and the fight song of the team in the session's TeamSlot, chosen from the program's
// "TeamLogos", "Stadiums" and "Sounds" folders. In "MODIFY-ALL" (the session's ScreenMode when it
// is shown) the user walks through every team, each written before the next is shown; nothing is
// shown or saved until a team is chosen. Hidden, not destroyed, by Ok.
class FbModifyTeamLogos : public QDialog {
  Q_OBJECT

 public:
  explicit FbModifyTeamLogos(Session& session, QWidget* parent = nullptr);
  ~FbModifyTeamLogos() override;

  // The sound previews' player and waiter (the program's own unless a test gives others).
  void setSound(SoundPlayer& player, Waiter& waiter);
  // The team shown (its location; 0 none in "MODIFY-ALL").
  void setCurrentTeam(int location) { currentTeam_ = location; }
  int currentTeam() const { return currentTeam_; }

  // Each opening: folder labels, team list for the mode, the file lists; the team at once when
  // the window is opened for one team.
  void Activate();
  // Shows the logo, fields and fight song of the team in the slot.
  void DisplayTeam();

  // The commands, as their buttons and lists run them.
  void UseLogo();
  void DeleteLogo();
  void UseField(int field);
  void UnselectField(int field);
  void UseWavFile();
  // A click on a file of the logo list (field 0) or of field list 1..3: preview, remembered.
  void PreviewFile(int field, const std::string& name);
  // A click on the logo preview: the picture last clicked becomes the logo.
  void ClickLogoPreview();
  // A double click on a sound file, a click on the fight-song label: the sound is played and the
  // window waits until it ends.
  void PlaySound(const std::string& fileName);
  void PlayFightSong();
  void ChooseTeam(int row);
  void Ok();

  const std::vector<int>& listedTeams() const { return listed_; }
  const std::string& lastPicture() const { return lastPicture_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Slot() const;
  bool TeamShown() const { return currentTeam_ > 0; }
  void Save();
  std::string Highlighted(const QListWidget* list) const;
  void FillList(QListWidget* list, const std::filesystem::path& folder, bool sounds);

  Session& session_;
  int currentTeam_ = 0;
  std::vector<int> listed_;
  std::string lastPicture_;
  std::unique_ptr<SoundPlayer> ownPlayer_;
  std::unique_ptr<Waiter> ownWaiter_;
  SoundPlayer* player_ = nullptr;
  Waiter* waiter_ = nullptr;

  QListWidget* teamList_ = nullptr;
  QLabel* logoImage_ = nullptr;
  QListWidget* logoFiles_ = nullptr;
  std::array<QLabel*, 4> fieldImages_{};  // 1..3
  std::array<QListWidget*, 4> fieldFiles_{};
  QListWidget* wavFiles_ = nullptr;
  QLabel* fightSong_ = nullptr;
  QLabel* logoFolderLabel_ = nullptr;
  QLabel* stadiumFolderLabel_ = nullptr;
  QLabel* soundFolderLabel_ = nullptr;
};

// Registers the roster window's "Logos" menu: the window for the roster's team.
void AddTeamLogosOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster);

}  // namespace huddle
