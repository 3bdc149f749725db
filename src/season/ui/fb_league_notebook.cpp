/*
 * Shows and edits the league's notebook pages, one at a time. Activate fills the combo box and a
 * parallel vector of location numbers from the same entries, so that a list index leads to a page,
 * and noteTeam_ names the page on screen. DisplayNotes reads that page and SavePage writes it, so
 * saving has to come before noteTeam_ changes. AddNotebookOpener registers a callback that opens
 * the dialog on the page of a roster window's team.
 */
#include "season/ui/fb_league_notebook.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "season/league_notebook.h"
#include "teams/ui/roster_window.h"

namespace huddle {

namespace {
// Has to match the border width written as text in the Shape1 style sheet; the page's margin is
// this plus 4, so 9 pixels.
constexpr int kFrameWidth = 5;
}

FBLEAGUENOTEBOOK::FBLEAGUENOTEBOOK(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), session_(session) {
  setObjectName("FBLEAGUENOTEBOOK");
  setWindowTitle("League Notebook");
  resize(640, 480);
  setStyleSheet("FBLEAGUENOTEBOOK { background-color: #800000; }");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The 5-pixel frame around the page.
  auto* frame = new QFrame;
  frame->setObjectName("Shape1");
  frame->setStyleSheet("#Shape1 { border: 5px solid #400000; background-color: #800000; }");
  outer->addWidget(frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kFrameWidth + 4, kFrameWidth + 4, kFrameWidth + 4, kFrameWidth + 4);
  auto* top = new QHBoxLayout;
  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(220);
  top->addWidget(teamList_);
  top->addStretch(1);
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  top->addWidget(ok);
  layout->addLayout(top);
  text_ = new QPlainTextEdit;
  text_->setObjectName("Text1");
  layout->addWidget(text_, 1);

  // activated reports only the user's choices, so the setCurrentIndex calls in this class do not
  // come back to ChooseEntry.
  connect(teamList_, &QComboBox::activated, this, &FBLEAGUENOTEBOOK::ChooseEntry);
  connect(ok, &QPushButton::clicked, this, &FBLEAGUENOTEBOOK::Ok);
}

void FBLEAGUENOTEBOOK::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void FBLEAGUENOTEBOOK::Activate() {
  const std::vector<NotebookEntry> entries = NotebookEntries(session_.league.CityNames);
  teamList_->clear();
  noteTeamNumbers_.clear();
  for (const NotebookEntry& entry : entries) {
    teamList_->addItem(RecordText(entry.Label));
    noteTeamNumbers_.push_back(entry.Location);
  }
  teamList_->setCurrentIndex(0);
  // Index 0 and location 0 are set as a pair, which relies on NotebookEntries putting the league
  // page first.
  noteTeam_ = 0;
  DisplayNotes();
}

// Looks the location up, since its list index can differ. A location that is not listed leaves the
// shown page as it is.
void FBLEAGUENOTEBOOK::ShowPage(int team) {
  for (size_t k = 0; k < noteTeamNumbers_.size(); ++k) {
    if (noteTeamNumbers_[k] != team) continue;
    teamList_->setCurrentIndex(static_cast<int>(k));
    noteTeam_ = team;
    DisplayNotes();
    return;
  }
}

void FBLEAGUENOTEBOOK::ChooseEntry(int index) {
  if (index < 0 || index >= static_cast<int>(noteTeamNumbers_.size())) return;
  // A page emptied and left this way keeps what its file held.
  if (!RTrim(RecordBytes(text_->toPlainText())).empty()) SavePage();
  teamList_->setCurrentIndex(index);
  // SavePage above still needed the old number, so the switch to the new page comes only now.
  noteTeam_ = noteTeamNumbers_[static_cast<size_t>(index)];
  DisplayNotes();
}

void FBLEAGUENOTEBOOK::Ok() {
  SavePage();
  accept();
}

void FBLEAGUENOTEBOOK::DisplayNotes() {
  // Cleared first, so that a failed read does not leave the former page's text under the new
  // entry.
  text_->clear();
  try {
    text_->setPlainText(
        RecordText(ReadNotebookPage(session_.setup.LeagueFolder, noteTeam_, session_.league.CityNames)));
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "League Notebook", MessageIcon::Warning);
  }
}

// A failed write is reported here and not passed on, so ChooseEntry and Ok carry on after it.
void FBLEAGUENOTEBOOK::SavePage() {
  try {
    SaveNotebookPage(session_.setup.LeagueFolder, noteTeam_, session_.league.CityNames,
                     RecordBytes(text_->toPlainText()));
  } catch (const std::exception& e) {
    session_.messages->Show(e.what(), "League Notebook", MessageIcon::Warning);
  }
}

void AddNotebookOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                       std::function<RosterWindow*()> roster) {
  // The session is held by reference and must outlive the map entry.
  openers["TEAMNOTEBOOK"] = [&session, roster = std::move(roster)] {
    RosterWindow* owner = roster ? roster() : nullptr;
    if (owner == nullptr) return;
    const int team = session.game.GameTeams[static_cast<size_t>(owner->slot())];
    FBLEAGUENOTEBOOK window(session, owner);
    // Showing runs Activate, which goes to the league page, so ShowPage must come after it. exec
    // then finds the window already visible and causes no second reset.
    window.show();
    window.ShowPage(team);
    window.exec();
  };
}

}  // namespace huddle
