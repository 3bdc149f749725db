#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "teams/team_operations.h"
#include "teams/ui/roster_window.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace huddle {

// The team information editor: the identity, type, penalty level, schedule strength, home park,
// colours, font and coach contacts of the team in the session's TeamSlot. The mode is the
// session's ScreenMode when it is shown: "CREATETEAM" (a new team, written by Ok), "MODIFY-ALL"
// (a walk through every team, each written before the next is shown) or any other (the opener
// writes the team). Hidden, not destroyed, when closed.
class FbModifyTeamInformation : public QDialog {
  Q_OBJECT

 public:
  // Answers a colour button: the chosen colour, or none when the dialog was cancelled.
  using ColourPicker = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

  explicit FbModifyTeamInformation(Session& session, QWidget* parent = nullptr);

  // The team shown (its location; 0 none in "MODIFY-ALL").
  void setCurrentTeam(int location) { currentTeam_ = location; }
  int currentTeam() const { return currentTeam_; }
  void setColourPicker(ColourPicker picker) { pickColour_ = std::move(picker); }

  // The steps of each opening: the team list for the mode, then the team shown.
  void Activate();
  // Shows the team of the slot (the creation defaults on the first display of a new team).
  void DisplayTeam();
  // Stores the boxes into the slot (and writes a new team).
  void SaveDisplayedTeam();
  // Ok: stores (and in the walk writes) the team shown and hides the window.
  void Ok();
  // Shows team-list entry `row` in the walk, writing the team shown before.
  void ChooseTeam(int row);

  // The locations the team list's entries stand for.
  const std::vector<int>& listedTeams() const { return listed_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int Slot() const;
  bool Creating() const;
  // False, with a message, when the city is empty or the year is not one a team can hold.
  bool BoxesHoldATeam();
  TeamInformation Boxes() const;
  void ShowKind(const std::string& kind);
  void PickColour(int32_t& stored, bool home);
  void ShowColours();

  Session& session_;
  int currentTeam_ = 0;
  bool freshCreation_ = false;
  std::vector<int> listed_;
  ColourPicker pickColour_;

  QListWidget* teamList_ = nullptr;
  QLineEdit* city_ = nullptr;
  QLineEdit* nickname_ = nullptr;
  QLineEdit* abbreviation_ = nullptr;
  QLineEdit* year_ = nullptr;
  std::array<QLineEdit*, 7> contacts_{};  // coach, address, city, state, zip, phone, e-mail
  std::array<QRadioButton*, 3> kinds_{};  // Pro, Draft, College
  QScrollBar* penalty_ = nullptr;
  QLabel* penaltyLabel_ = nullptr;
  QScrollBar* strength_ = nullptr;
  QLabel* strengthLabel_ = nullptr;
  QListWidget* parks_ = nullptr;
  QListWidget* fonts_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* homeLabel_ = nullptr;
  QLabel* roadLabel_ = nullptr;
  std::array<QLabel*, 4> swatches_{};
};

// The team fonts offered, in the order shown.
inline constexpr std::array<const char*, 14> kTeamFonts = {
    "Arial",         "Comic Sans MS", "Courier", "Courier New", "Georgia",  "Lucida Console",  "MS Serif",
    "MS Sans Serif", "Roman",         "System",  "Tahoma",      "Terminal", "Times New Roman", "Verdana"};

// Registers the roster window's "Information" menu and team button: the editor for the roster's
// team.
void AddTeamInformationOpener(RosterOpeners& openers, Session& session,
                              std::function<RosterWindow*()> roster);

}  // namespace huddle
