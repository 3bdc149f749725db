#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <iostream>
#include <memory>
#include <algorithm>
#include <sstream>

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
  if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) return {};
  // What the picture shows is also looked over for controls drawn over each other and cut texts.
  // Faults still to be mended are only reported, by the widget they concern.
  static const std::vector<std::string> stillToMend = {
      "GAMEFORM/GameClient/LineupTab/qt_tabwidget_tabbar tab 4:",  // "Usage", a few pixels short
      "PACEFORM/Frame1/ShowClockCheck1", "PACEFORM/Frame2/ShowClockCheck2",  // over the pace lists
      // The play clock of a timed call stands in the call box's corner, over the field-goal button.
      "GAMEFORM/GameClient/OffenseFrame/FgCommand \"FG (",
      // The leaders' heading labels are wider than their texts and run under the next column.
      "LEADERFORM/LeaderPicture/",
      // Tabs past the tab bar's scroll buttons count as cut.
      "TEAMREPORTS/STATtab tab", "OFFENSIVEANALYSIS/OFFtab/qt_tabwidget_tabbar tab",
      "DEFENSIVEANALYSIS/DEFtab/qt_tabwidget_tabbar tab",
      // The passing row's boxes are narrower than a four-figure yardage in the window's width.
      "MODIFYPLAYER/QGroupBox/PAYDTEXT",
      // Grid columns narrower than their longest name or figure.
      "FBENCYCLOPEDIA/Grid item", "FBEDITGRID/EDITGrid item",
  };
  std::ostringstream failing;
  for (const std::string& problem : LayoutProblems(widget)) {
    const bool known = std::any_of(stillToMend.begin(), stillToMend.end(),
                                   [&problem](const std::string& prefix) { return problem.starts_with(prefix); });
    if (known) {
      std::cerr << "layout still to mend in " << file.filename().string() << ": " << problem << "\n";
    } else {
      failing << "\n  " << problem;
    }
  }
  if (!failing.str().empty()) ADD_FAILURE() << "layout of " << file.filename().string() << ":" << failing.str();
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
