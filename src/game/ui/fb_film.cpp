/*
 * Lists the films of the league folder and plays one back a play at a time. A click in the list
 * reads the film into the session's Game and then runs the film window modally, so the window
 * always draws from that shared Game. Showing the window sets the scroll bar to the film's length
 * and draws play 1. After that the buttons only move the scroll bar, and its value change sets the
 * play and redraws.
 */
#include "game/ui/fb_film.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/waiter.h"
#include "engine/film_file.h"

namespace huddle {

namespace {

// The object name is more than a tag: ShowPlay finds the strip's labels by it with findChild and
// uses the result unchecked, so a name changed here must change there too.
QLabel* StripLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press one
// of them.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// The view's text is in code page 1252 while fromStdString expects UTF-8, so accented letters
// would come out broken without the conversion.
QString Shown(const std::string& text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

}  // namespace

FBFILM::FBFILM(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), waiter_(std::make_unique<EventLoopWaiter>()) {
  setObjectName("FBFILM");
  setWindowTitle("GAME FILM");
  if (parent != nullptr && parent->window() != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);

  // The scoreboard strip.
  auto* strip = new QFrame(this);
  strip->setObjectName("Picture1");
  strip->setStyleSheet("#Picture1 { background: black; } QLabel { color: white; font-weight: bold; }");
  auto* grid = new QGridLayout(strip);
  grid->addWidget(StripLabel(strip, "TeamLabel1"), 0, 0);
  grid->addWidget(StripLabel(strip, "TeamScore1"), 0, 1);
  grid->addWidget(StripLabel(strip, "TeamLabel2"), 1, 0);
  grid->addWidget(StripLabel(strip, "TeamScore2"), 1, 1);
  grid->addWidget(StripLabel(strip, "QuarterLabel"), 0, 2);
  grid->addWidget(StripLabel(strip, "ClockLabel"), 1, 2);
  grid->addWidget(StripLabel(strip, "DownLabel"), 0, 3);
  grid->addWidget(StripLabel(strip, "BallOnLabel"), 1, 3);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(3, 2);
  layout->addWidget(strip);

  // The play's lines: Arial 11.25 points bold on light yellow.
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("FilmText");
  text_->setReadOnly(true);
  QFont font("Arial");
  font.setPointSizeF(11.25);
  font.setBold(true);
  text_->setFont(font);
  text_->setStyleSheet("QPlainTextEdit { background: #FFFFE0; color: black; }");
  layout->addWidget(text_, 1);

  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("HScroll");
  layout->addWidget(scroll_);

  auto* buttons = new QHBoxLayout();
  QPushButton* first = Button(this, "FirstPlayCommand", "&First Play");
  QPushButton* previous = Button(this, "PreviousPlayCommand", "&Previous Play");
  QPushButton* next = Button(this, "NextPlayCommand", "&Next Play");
  QPushButton* last = Button(this, "LastPlayCommand", "&Last Play");
  for (QPushButton* b : {first, previous, next, last}) buttons->addWidget(b);
  pause_ = new QCheckBox("PBP Pause", this);
  pause_->setObjectName("PauseCheck");
  buttons->addWidget(pause_);
  playLabel_ = StripLabel(this, "PlayLabel");
  buttons->addWidget(playLabel_);
  buttons->addStretch();
  QPushButton* cancel = Button(this, "Command1", "&Cancel");
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Every move through the film ends here, whether by button or by dragging. play_ must be set
  // before ShowPlay, which reads it. Setting the value the bar already has emits nothing, so First
  // on play 1 does not redraw.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    play_ = value;
    ShowPlay();
  });
  connect(first, &QPushButton::clicked, this, [this] { scroll_->setValue(1); });
  connect(last, &QPushButton::clicked, this, [this] { scroll_->setValue(session_.game.FilmPlayCount); });
  // The bar's range starts at 0, so this steps back one place further than First: from play 1 it
  // goes to 0.
  connect(previous, &QPushButton::clicked, this, [this] {
    if (scroll_->value() > 0) scroll_->setValue(scroll_->value() - 1);
  });
  connect(next, &QPushButton::clicked, this, [this] {
    if (play_ < session_.game.FilmPlayCount) scroll_->setValue(scroll_->value() + 1);
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(560, 520);
}

// Defined here because the header only forward declares Waiter, and unique_ptr needs the complete
// type to delete it.
FBFILM::~FBFILM() = default;

// Takes ownership and destroys the former waiter. ShowPlay calls through the pointer without a
// check, so it must not be null.
void FBFILM::SetWaiter(std::unique_ptr<Waiter> waiter) {
  waiter_ = std::move(waiter);
}

void FBFILM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void FBFILM::Activate() {
  text_->clear();
  play_ = 1;
  {
    // Changing the range or the value would emit valueChanged and draw the play, with its pauses,
    // before the one ShowPlay below. The range goes first because setValue clamps to it: with a
    // range still at 0 to 0, the 1 would become 0.
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(0, session_.game.FilmPlayCount);
    scroll_->setValue(1);
  }
  ShowPlay();
}

// Fetches the whole play once, then puts it in the box line by line so that a pause can fall
// between lines. The scoreboard labels are filled after the loop, so with PBP Pause checked they
// keep their former text until the last line is out.
void FBFILM::ShowPlay() {
  const Game& g = session_.game;
  // The last argument is true when the bar stands at its end, which also holds for an empty film,
  // where both values are 0.
  const FilmPlayView view = ViewFilmPlay(g, play_, scroll_->value() == scroll_->maximum());
  text_->clear();
  const bool pausing = pause_->isChecked();
  QStringList shown;
  for (size_t i = 0; i < view.text.size(); ++i) {
    // The whole text again each line: blank lines are lines too.
    shown.append(Shown(view.text[i]));
    text_->setPlainText(shown.join('\n'));
    const bool narration = i >= 4 && i < 4 + static_cast<size_t>(view.shownLines);
    if (pausing && narration) waiter_->Pause(FilmLinePause(g.PbpSpeed));
  }
  // Sides count from 1, so entry 0 of the team and score arrays is not read here.
  for (int side = 1; side <= 2; ++side) {
    findChild<QLabel*>(QString("TeamLabel%1").arg(side))
        ->setText(Shown(view.team[static_cast<size_t>(side)]));
    findChild<QLabel*>(QString("TeamScore%1").arg(side))
        ->setText(Shown(view.score[static_cast<size_t>(side)]));
  }
  findChild<QLabel*>("DownLabel")->setText(Shown(view.down));
  findChild<QLabel*>("QuarterLabel")->setText(Shown(view.quarter));
  findChild<QLabel*>("ClockLabel")->setText(Shown(view.clock));
  findChild<QLabel*>("BallOnLabel")->setText(Shown(view.ball));
  playLabel_->setText(Shown(view.playLabel));
}

FbGameFilmList::FbGameFilmList(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FbGameFilmList");
  setWindowTitle("Available Game Films");
  if (parent != nullptr && parent->window() != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("Label2");
  folderLabel_->setWordWrap(true);
  layout->addWidget(folderLabel_);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  layout->addWidget(files_, 1);
  auto* hint = new QLabel("Double-click to view game.", this);
  hint->setObjectName("Label1");
  layout->addWidget(hint);
  QPushButton* ok = Button(this, "Command1", "Ok");
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::reject);
  connect(files_, &QListWidget::itemClicked, this, &FbGameFilmList::OpenFilm);
  // Made as a child, so it goes with this dialog, and reused for each film opened; its show event
  // starts it over.
  film_ = new FBFILM(session_, this);
  resize(420, 360);
}

void FbGameFilmList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Refresh();
}

// Runs at each showing, so new films and a changed league folder appear. The item text must stay
// the bare file name, since OpenFilm reads it back as the file to load.
void FbGameFilmList::Refresh() {
  const std::filesystem::path& folder = session_.setup.LeagueFolder;
  folderLabel_->setText("Games in " + QString::fromStdString(folder.string()));
  files_->clear();
  for (const std::string& name : GameFilmFiles(folder)) files_->addItem(QString::fromStdString(name));
}

// The film has to be read before exec, because showing the window takes the scroll range from
// FilmPlayCount. The call returns when the film window closes.
void FbGameFilmList::OpenFilm(QListWidgetItem* item) {
  if (item == nullptr) return;
  Game& g = session_.game;
  g.FilmFileName = item->text().toStdString();
  ReadFilmFile(session_.setup.LeagueFolder, g.FilmFileName, g);
  film_->exec();
}

}  // namespace huddle
