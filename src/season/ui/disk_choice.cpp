/*
 * Asks what to do with a file that already exists and hands back one FileChoice. Ask runs the
 * window and reads choice_, which starts as Cancel and changes only when a button is pressed.
 */
#include "season/ui/disk_choice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace huddle {

DISKCHOICE::DISKCHOICE(QWidget* parent) : QDialog(parent) {
  setObjectName("DISKCHOICE");
  setWindowTitle("File already exits");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* warning = new QLabel("Warning , this file already exists!");
  warning->setObjectName("WarningLabel");
  warning->setAlignment(Qt::AlignCenter);
  warning->setFrameStyle(QFrame::Box | QFrame::Plain);
  warning->setStyleSheet("color: red;");
  QFont font = warning->font();
  font.setBold(true);
  font.setPointSize(12);
  warning->setFont(font);
  warning->setMargin(8);

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, FileChoice> answers[] = {{"&Overwrite file", FileChoice::Output},
                                                        {"&Add to existing file", FileChoice::Append},
                                                        {"&Cancel", FileChoice::Cancel}};
  const char* names[] = {"OverwriteButton", "AppendButton", "CancelButton"};
  // Captions and object names are paired by position, so both arrays must keep the same order.
  for (size_t i = 0; i < 3; ++i) {
    auto* button = new QPushButton(answers[i].first);
    button->setObjectName(names[i]);
    button->setAutoDefault(false);
    // Copied into the lambda by value, because the answers array is gone once the constructor
    // returns.
    const FileChoice choice = answers[i].second;
    connect(button, &QPushButton::clicked, this, [this, choice] {
      choice_ = choice;
      // Even the Cancel button accepts, so the result of exec() says nothing about the answer;
      // Choice() does.
      accept();
    });
    buttons->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(warning);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

FileChoice DISKCHOICE::Ask(QWidget* parent) {
  DISKCHOICE window(parent);
  window.exec();
  return window.Choice();
}

}  // namespace huddle
