/*
 * Provides a text box that grows to show a whole folder path, and the modeling dialog that uses
 * three of them. In the dialog, a choice in either folder list is checked for readability and
 * copied into the box above it. BeginModel reads the boxes and not the lists, so typed text
 * counts, and passes the three folders to ModelLeague. It then writes the returned text into the
 * new-folder box and closes if the result says the work is done.
 */
#include "season/ui/fb_model.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/folder_list.h"
#include "season/league_model.h"
#include "season/ui/league_folder_ui.h"

namespace huddle {

FolderTextBox::FolderTextBox(const char* name, QWidget* parent) : QTextEdit(parent) {
  setObjectName(name);
  setStyleSheet("QTextEdit { background-color: red; color: white; font-weight: bold; }");
  setAcceptRichText(false);
  setTabChangesFocus(true);
  setLineWrapMode(QTextEdit::WidgetWidth);
  // A path may have no blanks to break at, and with the scroll bars off an unbroken line would run
  // out of sight.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(document(), &QTextDocument::contentsChanged, this, &FolderTextBox::FitLines);
  FitLines();
}

void FolderTextBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // An ignored key event travels on to the parent widgets, which is how it gets to the dialog.
    event->ignore();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void FolderTextBox::insertFromMimeData(const QMimeData* source) {
  QString text = source->text();
  // A run of breaks gives a single blank: "Old\r\nLeague" becomes "Old League".
  text.replace(QRegularExpression("[\\r\\n]+"), " ");
  insertPlainText(text);
}

void FolderTextBox::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  // A new width changes where the text wraps, so the height is measured again once the base class
  // has laid it out.
  FitLines();
}

void FolderTextBox::FitLines() {
  // The document follows the box's width (it wraps there); the box follows the document's height.
  const int lines = static_cast<int>(document()->size().height() + 0.5);
  // Both values are pixel heights, `lines` too, which the added 0.5 rounds to the nearest whole.
  // The one-line height is the least the box may have.
  const int oneLine = fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin());
  // The difference between box and viewport is what the borders take. With a text of 34, a line of
  // 24, and a box of 30 around a viewport of 28, the result is 34 + 2 = 36.
  const int wanted = std::max(lines, oneLine) + height() - viewport()->height();
  // setFixedHeight leads to resizeEvent and back into this method; the test ends that circle once
  // the height fits.
  if (height() == wanted) return;
  setFixedHeight(wanted);
  // The folder list below gives the box its room at once, not only at the next layout pass.
  if (QWidget* frame = parentWidget(); frame != nullptr && frame->layout() != nullptr) frame->layout()->activate();
}

FBMODEL::FBMODEL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBMODEL");
  setWindowTitle("Huddle League Modeling");
  resize(900, 460);
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  auto frame = [&](const char* name, const char* caption, FolderTextBox* text, FolderList* folders) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(text);
    if (folders != nullptr) {
      inner->addWidget(folders, 1);
    } else {
      // Without a folder list, the stretch keeps the text box at the top of its frame, level with
      // the other two.
      inner->addStretch(1);
    }
    frames->addWidget(box, 1);
  };
  oldText_ = new FolderTextBox("OldText");
  sourceText_ = new FolderTextBox("SourceText");
  newText_ = new FolderTextBox("NewText");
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
    // The text pointer is copied into the lambda because the loop's variables are gone when the
    // signal arrives. The folder goes into the box after the check without regard to a result.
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

// Resets the original and new folders at each showing; the source folder keeps what was chosen
// before.
void FBMODEL::Activate() {
  const auto& league = session_.setup.LeagueFolder;
  oldDir_->SetFolder(league);
  // Set directly, so the box is right even if the list's folder has not changed but the user typed
  // over the text.
  oldText_->setText(QString::fromStdString(league.string()));
  newText_->setText(QString::fromStdString((session_.setup.ProgramFolder / "New Folder").string()));
}

void FBMODEL::BeginModel() {
  const ModelFolders folders{oldText_->text().toStdString(), sourceText_->text().toStdString(),
                             newText_->text().toStdString()};
  // Declared outside the block, whose end destroys the progress window before the result is shown
  // or the dialog closes.
  ModelResult result;
  {
    FolderWorkProgress progress(this, "Huddle League Modeling", "Building the new league");
    result = ModelLeague(session_, folders, progress.Progress());
  }
  // A blank box stays as it is; otherwise it takes the returned text even when the model was not
  // completed.
  if (!RTrim(folders.New).empty()) newText_->setText(QString::fromStdString(result.NewText));
  if (result.Done) accept();
}

}  // namespace huddle
