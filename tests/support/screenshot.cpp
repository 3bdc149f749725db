#include "support/screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace huddle::test {

std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name) {
  const std::filesystem::path folder = HUDDLE_SCREENSHOT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / (name + ".png");
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return {};
  return file;
}

void OnNextModal(std::function<void(QWidget&)> act, int timeoutMs) {
  // A timer polls the event loop until a modal widget is active; it deletes itself when done.
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act = std::move(act), timeoutMs] {
    *waited += 10;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(*modal);
    } else if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

}  // namespace huddle::test
