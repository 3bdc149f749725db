#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QPlainTextEdit;

namespace huddle {

struct Session;
class RosterWindow;

// "League Notebook": a frameless window with the page list (TeamList), Ok and the page text
// (Text1, plain text). Each showing starts on the league page; choosing another entry saves the
// page shown when its text is not blank; Ok (or Esc) saves the page shown, even empty, and hides.
class FBLEAGUENOTEBOOK : public QDialog {
  Q_OBJECT

 public:
  explicit FBLEAGUENOTEBOOK(Session& session, QWidget* parent = nullptr);

  QComboBox* teamList() const { return teamList_; }
  QPlainTextEdit* text() const { return text_; }
  int noteTeam() const { return noteTeam_; }

  void Activate();
  // The user's choice of list entry `index`.
  void ChooseEntry(int index);
  // Shows the page of team location `team` (0: the league page) without saving the page shown.
  void ShowPage(int team);
  void Ok();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override { Ok(); }

 private:
  void DisplayNotes();
  void SavePage();

  Session& session_;
  QComboBox* teamList_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  int noteTeam_ = 0;
  std::vector<int> noteTeamNumbers_;
};

// The roster window's "Notebook": the notebook on the page of the roster's team.
void AddNotebookOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                       std::function<RosterWindow*()> roster);

}  // namespace huddle
