#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <sstream>

#include "support/layout_check.h"

namespace huddle::test {

std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name) {
  const std::filesystem::path folder = HUDDLE_SCREENSHOT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / (name + ".png");
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return {};
  // What the picture shows is also looked over for controls drawn over each other and cut texts.
  if (const std::vector<std::string> problems = LayoutProblems(widget); !problems.empty()) {
    std::ostringstream text;
    for (const std::string& problem : problems) text << "\n  " << problem;
    ADD_FAILURE() << "layout of " << file.filename().string() << ":" << text.str();
  }
  return file;
}

void OnNextModal(std::function<void(QWidget&)> act, int timeoutMs) {
  // A timer polls the event loop until a modal widget is active; it deletes itself when done. The
  // wait is measured on the clock, not in ticks: work that pumps events before its dialog opens
  // (a busy window loading every team) would otherwise use up the ticks on a loaded machine, and
  // the dialog would then wait for an answer that never comes.
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, act = std::move(act), timeoutMs] {
    // A progress window that the code under test shows while it works is not the one to answer;
    // on a loaded machine it stays up long enough to be seen.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && qobject_cast<QProgressDialog*>(modal) == nullptr) {
      timer->stop();
      timer->deleteLater();
      act(*modal);
    } else if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

}  // namespace huddle::test
