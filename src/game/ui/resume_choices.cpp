/*
 * Lists the league folder's saved games, lets the user choose or delete them, and resumes the
 * chosen one. The window and ChooseAndResumeGame communicate through the session's BoxFilePath: it
 * is cleared first, Choose fills it, and an empty value after exec() means nothing was chosen.
 * Deletions ask first and then read the folder again, so the list follows the files.
 */
#include "game/ui/resume_choices.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/session.h"
#include "game/game_checkpoint.h"
#include "game/game_resume.h"

namespace huddle {

namespace {

// The file list; a right click on a chosen file asks to delete it.
class SavedGameList : public QListWidget {
 public:
  SavedGameList(RESUMECHOICES& window, QWidget* parent) : QListWidget(parent), window_(window) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    QListWidgetItem* item = itemAt(event->pos());
    // A click on empty space, or the menu key, may hit no item; the current one is then taken, if
    // there is one.
    if (item == nullptr) item = currentItem();
    if (item != nullptr) window_.DeleteOne(item);
  }

 private:
  RESUMECHOICES& window_;
};

}  // namespace

RESUMECHOICES::RESUMECHOICES(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("RESUMECHOICES");
  setWindowTitle("Available Games");
  auto* layout = new QVBoxLayout(this);
  files_ = new SavedGameList(*this, this);
  files_->setObjectName("File1");
  layout->addWidget(files_);
  auto* buttons = new QHBoxLayout();
  auto* clear = new QPushButton("&Clear All Saved Games", this);
  clear->setObjectName("ClearCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(files_, &QListWidget::itemDoubleClicked, this, &RESUMECHOICES::Choose);
  connect(clear, &QPushButton::clicked, this, &RESUMECHOICES::ClearAll);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(420, 320);
}

void RESUMECHOICES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fills the list at each show; the constructor leaves it empty.
  Refresh();
}

void RESUMECHOICES::Refresh() {
  files_->clear();
  for (const std::string& name : SavedGameFiles(session_.setup.LeagueFolder))
    files_->addItem(QString::fromStdString(name));
}

void RESUMECHOICES::Choose(QListWidgetItem* item) {
  if (item == nullptr) return;
  // Set before accept(), since the caller reads the path as soon as exec() returns.
  session_.game.BoxFilePath = item->text().toStdString();
  accept();
}

void RESUMECHOICES::DeleteOne(QListWidgetItem* item) {
  // The name is copied out because Refresh clears the list, which destroys the item; it must not
  // be used after that.
  const std::string name = item->text().toStdString();
  const std::string question = "Delete " + name;
  if (!session_.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return;
  DeleteSavedGame(session_.setup.LeagueFolder, name);
  Refresh();
}

void RESUMECHOICES::ClearAll() {
  const std::string question = "Clear All Saved Games?";
  if (!session_.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return;
  // Deletes the files listed here, not whatever the folder holds by now. The list itself is
  // unchanged during the loop, so the row numbers stay valid until Refresh.
  for (int row = 0; row < files_->count(); ++row)
    DeleteSavedGame(session_.setup.LeagueFolder, files_->item(row)->text().toStdString());
  Refresh();
}

bool ChooseAndResumeGame(Session& session, QWidget* owner) {
  // Without this, a path left from an earlier game would look like a choice after Cancel.
  session.game.BoxFilePath.clear();
  RESUMECHOICES choices(session, owner);
  choices.exec();
  // An own copy keeps the name for the error message even if the field changes during the resume.
  const std::string chosen = session.game.BoxFilePath;
  if (chosen.empty()) return false;
  try {
    return ResumeGame(session, chosen);
  } catch (const std::exception& e) {
    // A league file that cannot be loaded stops the resume half-way: no game is left in progress,
    // and the user is told why.
    Game& g = session.game;
    g.ResumingGame = "N";
    g.GameInProgress = "N";
    g.GameUnderway = "N";
    session.messages->Show("The game file " + chosen + " could not be resumed: " + e.what());
    return false;
  }
}

}  // namespace huddle
