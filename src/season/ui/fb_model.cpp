#include "season/ui/fb_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/league_model.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

namespace {

QLineEdit* FolderText(const char* name) {
  auto* text = new QLineEdit;
  text->setObjectName(name);
  text->setStyleSheet("QLineEdit { background-color: red; color: white; font-weight: bold; }");
  return text;
}

}  // namespace

FBMODEL::FBMODEL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBMODEL");
  setWindowTitle("Huddle League Modeling");
  resize(900, 460);
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  auto frame = [&](const char* name, const char* caption, QLineEdit* text, FolderList* folders) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(text);
    if (folders != nullptr) {
      inner->addWidget(folders, 1);
    } else {
      inner->addStretch(1);
    }
    frames->addWidget(box, 1);
  };
  oldText_ = FolderText("OldText");
  sourceText_ = FolderText("SourceText");
  newText_ = FolderText("NewText");
  oldDir_ = new FolderList;
  oldDir_->setObjectName("OldDir");
  fromDir_ = new FolderList;
  fromDir_->setObjectName("FromDir");
  frame("Frame1", "Original League Folder", oldText_, oldDir_);
  frame("Frame2", "Use New Data From", sourceText_, fromDir_);
  frame("Frame3", "New League Folder", newText_, nullptr);
  layout->addLayout(frames, 1);
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("&Begin Model");
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  for (auto [folders, text] : {std::pair{oldDir_, oldText_}, std::pair{fromDir_, sourceText_}}) {
    connect(folders, &FolderList::FolderChanged, this, [this, text](const QString& folder) {
      CheckFolderReadable(session_, folder);
      text->setText(folder);
    });
  }
  connect(begin, &QPushButton::clicked, this, &FBMODEL::BeginModel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FBMODEL::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void FBMODEL::Activate() {
  const auto& league = session_.setup.LeagueFolder;
  oldDir_->SetFolder(league);
  oldText_->setText(QString::fromStdString(league.string()));
  newText_->setText(QString::fromStdString((session_.setup.ProgramFolder / "New Folder").string()));
}

void FBMODEL::BeginModel() {
  const ModelFolders folders{oldText_->text().toStdString(), sourceText_->text().toStdString(),
                             newText_->text().toStdString()};
  ModelResult result;
  {
    FolderWorkProgress progress(this, "Huddle League Modeling", "Building the new league");
    result = ModelLeague(session_, folders, progress.Progress());
  }
  if (!RTrim(folders.New).empty()) newText_->setText(QString::fromStdString(result.NewText));
  if (result.Done) accept();
}

}  // namespace huddle
