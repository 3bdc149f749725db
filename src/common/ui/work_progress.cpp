#include "common/ui/work_progress.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace huddle {
namespace {

// A progress dialog that shows only when its work says so: the dialog's own timer, which would
// raise it from whatever event loop runs (a message box's among them), is refused.
class StepShownProgress : public QProgressDialog {
 public:
  using QProgressDialog::QProgressDialog;
  void Allow() { allowed_ = true; }
  void setVisible(bool visible) override {
    if (visible && !allowed_) return;
    QProgressDialog::setVisible(visible);
  }

 private:
  bool allowed_ = false;
};

}  // namespace

WorkProgress::WorkProgress(QWidget* owner, const QString& name, const QString& title, const QString& text,
                           int showAfterMs)
    : owner_(owner), name_(name), title_(title), text_(text), showAfterMs_(showAfterMs) {}

WorkProgress::~WorkProgress() = default;

void WorkProgress::Step(int done, int total) {
  if (!dialog_) {
    auto dialog = std::make_unique<StepShownProgress>(text_, QString(), 0, std::max(total, 1), owner_);
    dialog->setObjectName(name_);
    dialog->setWindowTitle(title_);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog_ = std::move(dialog);
    clock_.start();
  }
  dialog_->setMaximum(std::max(total, 1));
  dialog_->setValue(std::clamp(done, 0, std::max(total, 1)));
  if (!dialog_->isVisible() && clock_.elapsed() >= showAfterMs_) {
    static_cast<StepShownProgress*>(dialog_.get())->Allow();
    dialog_->show();
  }
  QApplication::processEvents();
}

void WorkProgress::SetText(const QString& text) {
  text_ = text;
  if (dialog_) dialog_->setLabelText(text);
}

}  // namespace huddle
