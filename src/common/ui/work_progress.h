#pragma once

// The progress window of a long piece of work. It is made at the work's first step, after every
// check and question before it, and only the work's own steps show it (once the work has run for
// `showAfterMs`): a timer never raises it while the program waits for an answer, so no progress
// window can stand over a message or a question.

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace huddle {

class WorkProgress {
 public:
  // `name` is the window's object name.
  WorkProgress(QWidget* owner, const QString& name, const QString& title, const QString& text,
               int showAfterMs = 300);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // One step of the work: `done` of `total`. Makes the window at the first step, shows it once
  // the work has run long enough, and lets the program repaint.
  void Step(int done, int total);
  // The text above the bar (kept for the window made later when no step has come yet).
  void SetText(const QString& text);
  // Whether the window has been made (a step has come).
  bool Started() const { return dialog_ != nullptr; }
  // The window; nothing before the first step.
  QProgressDialog* Dialog() const { return dialog_.get(); }

 private:
  QWidget* owner_;
  QString name_;
  QString title_;
  QString text_;
  int showAfterMs_;
  QElapsedTimer clock_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace huddle
