/*
 * Collects the choices for the league web site in a dialog and runs the build from them. The
 * constructor lays out the controls, Choices reads them when the build starts, and Build passes
 * them to BuildWebsite with a callback that drives the progress bar. OpenCreateWebsite finds an
 * existing window by its object name, so the controls themselves hold the choices between
 * openings.
 */
#include "teamreports/ui/fb_create_website.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/session.h"

namespace huddle {

namespace {

QComboBox* ListOf(const std::vector<std::string>& captions, const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const auto& caption : captions) list->addItem(QString::fromStdString(caption));
  list->setCurrentIndex(0);
  return list;
}

QCheckBox* CheckOf(const char* caption, const char* name, QWidget* parent) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  return check;
}

}  // namespace

FBCREATEWEBSITE::FBCREATEWEBSITE(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FBCREATEWEBSITE");
  setWindowTitle("Create League Website");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* frame = new QGroupBox("Reports To Include", this);
  auto* grid = new QGridLayout(frame);
  // A caption's position is the number that Choices passes to the build, so the order of the
  // captions carries meaning.
  gameList_ = ListOf(GameListCaptions(), "GameList", frame);
  skedList_ = ListOf(SkedListCaptions(), "SkedList", frame);
  grid->addWidget(new QLabel("Boxscores", frame), 0, 0);
  grid->addWidget(gameList_, 0, 1);
  grid->addWidget(new QLabel("Schedule", frame), 1, 0);
  grid->addWidget(skedList_, 1, 1);
  teamPages_ = CheckOf("Team Pages", "TeamPagesCheck", frame);
  leaders_ = CheckOf("League Leaders", "LeadersCheck", frame);
  teamCompare_ = CheckOf("Team Compare Charts", "TeamCompareCheck", frame);
  grid->addWidget(teamPages_, 2, 0, 1, 2);
  grid->addWidget(leaders_, 3, 0, 1, 2);
  grid->addWidget(teamCompare_, 4, 0, 1, 2);
  auto* note = new QLabel("Note: Standings are included on the league home page.", frame);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  grid->addWidget(note, 5, 0, 1, 2);

  auto* build = new QPushButton("&Build Website", this);
  build->setObjectName("Command1");
  build->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command2");
  connect(build, &QPushButton::clicked, this, &FBCREATEWEBSITE::Build);
  // Cancel and Escape only hide the window.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(build);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
}

WebsiteChoices FBCREATEWEBSITE::Choices() const {
  WebsiteChoices choices;
  // A list without a selection has index -1, which is raised to 0, the first entry.
  choices.GameList = std::max(gameList_->currentIndex(), 0);
  choices.SkedList = std::max(skedList_->currentIndex(), 0);
  choices.TeamPages = teamPages_->isChecked();
  choices.Leaders = leaders_->isChecked();
  choices.TeamCompare = teamCompare_->isChecked();
  return choices;
}

void FBCREATEWEBSITE::Build() {
  // The empty QString leaves out the cancel button. The range of 0 to 1 stands until the first
  // callback brings the real total.
  QProgressDialog progress("Writing the league website...", QString(), 0, 1, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  WebsiteResult result;
  // Override cursors stack, so this call needs one matching restore. The catch below lets the code
  // reach it after a standard exception too.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    result = BuildWebsite(session_, Choices(), [&progress](int done, int total) {
      // The maximum goes first, so that the value is measured against the total it came with.
      // Setting the value on a modal progress dialog also lets Qt process events, which keeps the
      // bar painted during the build.
      progress.setMaximum(total);
      progress.setValue(done);
    });
  } catch (const std::exception& e) {
    result.Failure = e.what();  // a league file that could not be read
  }
  QApplication::restoreOverrideCursor();
  // Closes the progress dialog before either message appears.
  progress.reset();
  if (!result.Finished) {
    session_.messages->Show(result.Failure, "Huddle", MessageIcon::Warning);
    return;
  }
  session_.messages->Show(kWebsiteFinished, kWebsiteFinished);
  accept();
}

void OpenCreateWebsite(Session& session, QWidget* owner) {
  // The name must match the one set in the constructor, and owner must not be null. A new window
  // becomes the owner's child, so a later call finds it here and it is destroyed with the owner.
  auto* window = owner->findChild<FBCREATEWEBSITE*>("FBCREATEWEBSITE", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new FBCREATEWEBSITE(session, owner);
  window->exec();
}

}  // namespace huddle
