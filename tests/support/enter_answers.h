#pragma once

// Answers every message box the program shows with Enter alone, as a hurried user does, and keeps
// what each box asked and which button Enter pressed. Install the program's own boxes
// (QtMessages) as the session's messages first; the answering starts at construction and stops
// with the object.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "support/screenshot.h"

namespace huddle::test {

class EnterAnswers {
 public:
  struct Answer {
    std::string text;
    bool defaultIsNo = false;  // Enter answered No
  };

  // `screenshot`, when given, names the picture of the first box answered.
  explicit EnterAnswers(std::string screenshot = {}) : screenshot_(std::move(screenshot)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      answers.push_back({box->text().toStdString(), box->defaultButton() == box->button(QMessageBox::No)});
      if (answers.size() == 1 && !screenshot_.empty()) SaveScreenshot(*box, screenshot_);
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start(20);
  }

  std::vector<Answer> answers;

 private:
  std::string screenshot_;
  QTimer timer_;
};

}  // namespace huddle::test
