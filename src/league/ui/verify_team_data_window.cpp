/*
 * Lets the user pick a folder and reports whether the game's two teams match its files. Activate
 * names the teams and selects the league folder, and Verify hands the chosen folder to
 * VerifyTeamData and shows the outcome. The window stays open after each check, so another folder
 * can be tried.
 */
#include "league/ui/verify_team_data_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/session.h"
#include "common/ui/folder_list.h"
#include "common/ui/qt_text.h"
#include "league/team_verify.h"

namespace huddle {

FbVerifyTeamDataForm::FbVerifyTeamDataForm(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("FbVerifyTeamDataForm");
  setWindowTitle("Verify Team Data");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  resize(520, 420);
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel;
  label_->setObjectName("VerifyLabel");
  label_->setWordWrap(true);
  layout->addWidget(label_);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_, 1);
  auto* buttons = new QHBoxLayout;
  auto* verify = new QPushButton("Verify");
  verify->setObjectName("VerifyCommand");
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("OkCommand");
  buttons->addStretch();
  buttons->addWidget(verify);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(verify, &QPushButton::clicked, this, &FbVerifyTeamDataForm::Verify);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate();
}

// The teams in the slots may have changed since the last showing, so the text is built again. The
// folder choice also returns to the league folder.
void FbVerifyTeamDataForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void FbVerifyTeamDataForm::Activate() {
  label_->setText(RecordText(VerifyInstruction(session_.slots)));
  folders_->SetFolder(session_.setup.LeagueFolder);
}

void FbVerifyTeamDataForm::Verify() {
  std::filesystem::path folder = folders_->Folder();
  // With no folder selected, the league folder is compared.
  if (folder.empty()) folder = session_.setup.LeagueFolder;
  TeamVerifyResult result;
  try {
    result = VerifyTeamData(session_.slots, session_.game.GameTeams, folder);
  } catch (const std::exception& error) {
    // A team or roster file that is not a plain file cannot be compared.
    session_.messages->Show(error.what(), "Teams DO NOT match!");
    // Leaving here matters: result still holds its default, which is a match, and going on would
    // report that the teams agree.
    return;
  }
  if (result.match)
    session_.messages->Show("Both teams match the files in " + folder.string(), "Teams match.");
  else
    session_.messages->Show(Cp1252ToUtf8(result.message), "Teams DO NOT match!");
}

}  // namespace huddle
