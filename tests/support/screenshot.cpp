#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <sstream>
#include <vector>

#include "support/layout_check.h"

namespace huddle::test {

std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name) {
  const std::filesystem::path folder = HUDDLE_SCREENSHOT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / (name + ".png");
  // A window grabbed without being shown has not laid itself out yet: it does so first, as its
  // showing would.
  if (!widget.isVisible()) {
    if (widget.isWindow() && !widget.testAttribute(Qt::WA_Resized)) widget.adjustSize();
    if (QLayout* layout = widget.layout()) layout->activate();
    for (QLayout* layout : widget.findChildren<QLayout*>()) {
      if (layout->parentWidget() != nullptr && layout->parentWidget()->layout() == layout) layout->activate();
    }
  }
  // Item views lay out their items and set their scroll bars once the event loop runs; they do so
  // now, so that the picture and the check show what the user sees.
  for (QAbstractItemView* view : widget.findChildren<QAbstractItemView*>()) {
    view->doItemsLayout();
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
  }
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return {};
  // What the picture shows is also looked over for controls drawn over each other and cut texts.
  std::ostringstream failing;
  for (const std::string& problem : LayoutProblems(widget)) failing << "\n  " << problem;
  if (!failing.str().empty())
    ADD_FAILURE() << "layout of " << file.filename().string() << ":" << failing.str();
  return file;
}

namespace {

// Ends a modal widget's wait without an answer. A question window refuses Escape and its close
// button (its reject() does nothing: the game needs an answer), so a dialog is ended directly.
void CloseUnanswered(QWidget& modal) {
  if (auto* dialog = qobject_cast<QDialog*>(&modal))
    dialog->done(QDialog::Rejected);
  else
    modal.close();
}

bool IsProgressWindow(const QWidget& modal) { return qobject_cast<const QProgressDialog*>(&modal) != nullptr; }

// Runs `act` on the first active modal widget `wanted` accepts (see OnNextModal).
void OnModal(std::function<bool(const QWidget&)> wanted, std::function<void(QWidget&)> act, int timeoutMs) {
  // A timer polls the event loop until a modal widget is active; it deletes itself when done. The
  // wait is measured on the clock, not in ticks: work that pumps events before its dialog opens
  // (a busy window loading every team) would otherwise use up the ticks on a loaded machine, and
  // the dialog would then wait for an answer that never comes.
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout,
                   [timer, clock, wanted = std::move(wanted), act = std::move(act), timeoutMs] {
                     QWidget* modal = QApplication::activeModalWidget();
                     if (modal != nullptr && wanted(*modal)) {
                       timer->stop();
                       timer->deleteLater();
                       const QPointer<QWidget> answered(modal);
                       act(*modal);
                       // A failed check inside `act` returns before the answer that closes the window: close
                       // it, so that the test ends on its failure instead of waiting for an answer that never
                       // comes.
                       if (::testing::Test::HasFailure() && answered != nullptr &&
                           answered == QApplication::activeModalWidget()) {
                         CloseUnanswered(*answered);
                       }
                     } else if (clock->elapsed() > timeoutMs) {
                       timer->stop();
                       timer->deleteLater();
                     }
                   });
  timer->start(10);
}

}  // namespace

void OnNextModal(std::function<void(QWidget&)> act, int timeoutMs) {
  // A progress window that the code under test shows while it works is not the one to answer; on a
  // loaded machine it stays up long enough to be seen.
  OnModal([](const QWidget& modal) { return !IsProgressWindow(modal); }, std::move(act), timeoutMs);
}

void OnModalNamed(std::string name, std::function<void(QWidget&)> act, int timeoutMs) {
  OnModal([name = QString::fromStdString(name)](
              const QWidget& modal) { return modal.isVisible() && modal.objectName() == name; },
          std::move(act), timeoutMs);
}

NoQuestionExpected::NoQuestionExpected(std::string during) : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [during = std::move(during)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || IsProgressWindow(*modal)) return;
    ADD_FAILURE() << "unexpected window " << modal->objectName().toStdString() << " \""
                  << modal->windowTitle().toStdString() << "\" during " << during;
    CloseUnanswered(*modal);
  });
  timer_->start(10);
}

NoQuestionExpected::~NoQuestionExpected() = default;

}  // namespace huddle::test
