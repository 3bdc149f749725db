#pragma once

#include <QDialog>
#include <QTextEdit>

namespace huddle {

struct Session;
class FolderList;

// A frame's folder, white bold on red, as wide as its frame and as many lines high as the folder
// needs, so that a long folder shows whole instead of cut at either end. It holds one line of
// plain text: Enter goes to the window (its default button) and pasted line breaks become blanks.
class FolderTextBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit FolderTextBox(const char* name, QWidget* parent = nullptr);
  QString text() const { return toPlainText(); }
  void setText(const QString& text) { setPlainText(text); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitLines();
};

// "Huddle League Modeling": the base league (OldDir/OldText), the league whose player data is
// used (FromDir/SourceText) and the new league's folder (NewText, typed); Begin Model builds the
// new league (ModelLeague) under a progress window. Cancel only hides the window.
class FBMODEL : public QDialog {
  Q_OBJECT

 public:
  explicit FBMODEL(Session& session, QWidget* parent = nullptr);

  FolderList* oldDir() const { return oldDir_; }
  FolderList* fromDir() const { return fromDir_; }
  FolderTextBox* oldText() const { return oldText_; }
  FolderTextBox* sourceText() const { return sourceText_; }
  FolderTextBox* newText() const { return newText_; }
  void Activate();
  void BeginModel();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* oldDir_ = nullptr;
  FolderList* fromDir_ = nullptr;
  FolderTextBox* oldText_ = nullptr;
  FolderTextBox* sourceText_ = nullptr;
  FolderTextBox* newText_ = nullptr;
};

}  // namespace huddle
