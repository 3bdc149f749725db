#pragma once

#include <QDialog>

class QLineEdit;

namespace huddle {

struct Session;
class FolderList;

// "Huddle League Modeling": the base league (OldDir/OldText), the league whose player data is
// used (FromDir/SourceText) and the new league's folder (NewText, typed); Begin Model builds the
// new league (ModelLeague) under a progress window. Cancel only hides the window.
class FBMODEL : public QDialog {
  Q_OBJECT

 public:
  explicit FBMODEL(Session& session, QWidget* parent = nullptr);

  FolderList* oldDir() const { return oldDir_; }
  FolderList* fromDir() const { return fromDir_; }
  QLineEdit* oldText() const { return oldText_; }
  QLineEdit* sourceText() const { return sourceText_; }
  QLineEdit* newText() const { return newText_; }
  void Activate();
  void BeginModel();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& session_;
  FolderList* oldDir_ = nullptr;
  FolderList* fromDir_ = nullptr;
  QLineEdit* oldText_ = nullptr;
  QLineEdit* sourceText_ = nullptr;
  QLineEdit* newText_ = nullptr;
};

}  // namespace huddle
