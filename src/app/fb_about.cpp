/*
 * Builds a small fixed-size dialog once, in the constructor, and fills in its last line, the date
 * of the program file, when the program shows it, so a dialog that is kept reads the file again at
 * its next opening.
 */
#include "app/fb_about.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace huddle {

FBabout::FBabout(QWidget* parent) : QDialog(parent) {
  setObjectName("FBabout");
  setWindowTitle("Huddle");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel(QString("<b>Huddle</b> %1").arg(HUDDLE_VERSION), this);
  name->setObjectName("NameLabel");
  layout->addWidget(name);
  auto* notice = new QLabel("A simulator of professional football leagues.", this);
  notice->setObjectName("RightsLabel");
  layout->addWidget(notice);
  currentFile_ = new QLabel(this);
  currentFile_->setObjectName("CurrentFileLabel");
  layout->addWidget(currentFile_);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FBabout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored; only a show the program asked for goes on to read the file.
  if (event->spontaneous()) return;
  currentFile_->clear();
  // The date and time of the running program file, to the minute.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // When the file is not found the label stays empty, as cleared above.
  if (program.exists())
    currentFile_->setText("Current Game File: " + program.lastModified().toString("MM/dd/yyyy hh:mm"));
}

}  // namespace huddle
