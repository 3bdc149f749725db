/*
 * Lays out and fills the panels that show a play, and runs the show itself.
 * PlayShowPresenter::Present walks through a composed PlayShow from top to bottom: it clears the
 * lines, raises the cover, runs the chalkboard, then brings the lines one by one with their sounds
 * and pauses, and ends with the injury note and the closing steps. PbpPanel has no Qt layout; its
 * Arrange works out all positions afresh after a change of text, font, size or flag. The other
 * panels use layouts, with the analysis grid's rows and columns sized by hand.
 */
#include "narration/ui/pbp_panels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/session.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "narration/narration_show.h"

namespace huddle {
namespace {

// The lowest byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The penalty flag: a small yellow cloth.
QPixmap FlagPicture() {
  QPixmap picture(14, 12);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(255, 220, 0));
  // With a one-pixel pen the outline covers one pixel more than the given size each way, so the
  // cloth fills columns 1 to 12 and rows 1 to 10 and leaves a clear edge of one pixel.
  painter.drawRect(1, 1, 11, 9);
  return picture;
}

}  // namespace

PbpPanel::PbpPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("PbpPanel");
  setFrameShape(QFrame::Panel);
  setAutoFillBackground(true);
  defenseLabel_ = new QLabel(this);
  defenseLabel_->setObjectName("PbpDefenseLabel");
  for (int row = 0; row < kLineLabels; ++row) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("PbpLabel%1").arg(row));
    label->setTextFormat(Qt::PlainText);
    // A line longer than the panel is wide goes on below rather than being cut at the edge.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setVisible(row < kShownLines);
    lines_[static_cast<size_t>(row)] = label;
  }
  flag_ = new QLabel(this);
  flag_->setObjectName("FlagLabel");
  flag_->setPixmap(FlagPicture());
  flag_->adjustSize();
  // Arrange takes the flag's hidden state to mean that no flag is down, so this has to come before
  // the first call.
  flag_->hide();
  Arrange();
}

void PbpPanel::SetLine(int row, const QString& text) {
  if (row < 0 || row >= kLineLabels) return;
  lines_[static_cast<size_t>(row)]->setText(text);
  Arrange();
}

void PbpPanel::ClearLines(int last) {
  // The bound is inclusive and limited to the labels there are. The flag stays as it was; hiding
  // it is up to the caller.
  for (int row = 0; row <= last && row < kLineLabels; ++row) lines_[static_cast<size_t>(row)]->clear();
  Arrange();
}

void PbpPanel::PlaceFlag(int row) {
  if (row < 0 || row >= kLineLabels) return;
  flagRow_ = row;
  // The flag must be showing before Arrange runs, since a hidden flag is neither counted as a row
  // in use nor moved. Raising it afterwards puts it over the line's label.
  flag_->show();
  Arrange();
  flag_->raise();
}

void PbpPanel::SetLineFont(int points, bool bold) {
  for (QLabel* line : lines_) {
    QFont font = line->font();
    font.setPointSize(points);
    font.setBold(bold);
    line->setFont(font);
  }
  Arrange();
}

void PbpPanel::SetFootRoom(int pixels) {
  footRoom_ = std::max(0, pixels);
  Arrange();
}

bool PbpPanel::event(QEvent* event) {
  // A label whose text or font changed behind the panel's back asks for its room this way.
  if (event->type() == QEvent::LayoutRequest) Arrange();
  return QFrame::event(event);
}

void PbpPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  Arrange();
}

// Works in three passes: measure the rows and find the last one in use, drop rows from the top
// until the rest fits, then place what is left and hang the flag on its row. It depends on the
// current texts, fonts and sizes and not on the previous arrangement, so it can be called at any
// time after the labels exist.
void PbpPanel::Arrange() {
  const QRect room = contentsRect().adjusted(4, 2, -4, -2);
  const int width = std::max(1, room.width());
  const int summaryHeight = defenseLabel_->sizeHint().height();
  defenseLabel_->setGeometry(room.left(), room.top(), width, summaryHeight);
  const int top = room.top() + summaryHeight;
  // QRect::bottom() is the last row of pixels inside the rectangle, so one is added to get the
  // edge just below it.
  const int bottom = room.bottom() + 1 - footRoom_;

  // The rows in use run down to the newest line, or to the flag's row below it.
  std::array<int, kShownLines> heights{};
  // A flag counts as a row in use even while its line is still empty, so room is made for it. Here
  // -1 means that nothing is in use yet.
  int last = flag_->isHidden() ? -1 : std::min(flagRow_, kShownLines - 1);
  for (int row = 0; row < kShownLines; ++row) {
    const QLabel* line = lines_[static_cast<size_t>(row)];
    // An empty label has no wrapped height to ask for, so it takes the height of its size hint.
    const int wrapped = line->text().isEmpty() ? -1 : line->heightForWidth(width);
    heights[static_cast<size_t>(row)] = wrapped > 0 ? wrapped : line->sizeHint().height();
    if (!line->text().isEmpty()) last = std::max(last, row);
  }
  // The oldest lines give way until the rest fits; the newest stays even when it alone does not.
  int first = 0;
  // With five lines of 15 pixels and room for 50, the sum goes 75, 60, 45: two lines are dropped
  // and the third becomes the first one shown. Stopping at `last` is what keeps the newest line.
  int needed = 0;
  for (int row = 0; row <= last; ++row) needed += heights[static_cast<size_t>(row)];
  while (first < last && needed > bottom - top) needed -= heights[static_cast<size_t>(first++)];

  int y = top;
  for (int row = 0; row < kShownLines; ++row) {
    QLabel* line = lines_[static_cast<size_t>(row)];
    const int height = heights[static_cast<size_t>(row)];
    // Rows in use are shown from `first` on, even past the bottom edge. The blank rows after them
    // are shown as long as they fit whole.
    const bool shown = row >= first && (row <= last || y + height <= bottom);
    if (shown) {
      line->setGeometry(room.left(), y, width, height);
      y += height;
    }
    line->setVisible(shown);
  }

  if (flagRow_ >= 0 && !flag_->isHidden()) {
    const QLabel* line = lines_[static_cast<size_t>(flagRow_)];
    // isHidden() gives the label's own state, so this also works while the panel itself is not on
    // screen. A flag hidden here stays hidden until PlaceFlag is called again. Labels from row 21
    // on are kept hidden, so a flag placed there goes at once.
    if (line->isHidden()) {
      // Its line gave way to newer ones.
      flag_->hide();
    } else {
      flag_->move(line->x() + line->width() - flag_->width(), line->y());
    }
  }
}

void PbpPanel::SetColors(uint32_t fore, uint32_t back) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, FromBgr(back));
  palette.setColor(QPalette::WindowText, FromBgr(fore));
  setPalette(palette);
  for (QLabel* line : lines_) line->setPalette(palette);
  defenseLabel_->setPalette(palette);
}

CoverPanel::CoverPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("HidePanel");
  setFrameShape(QFrame::Panel);
  setAutoFillBackground(true);
  QFont font("Arial", 12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  caption_ = new QLabel(this);
  caption_->setObjectName("HideLabel");
  layout->addWidget(caption_);
  image_ = new QLabel(this);
  image_->setObjectName("HideImage");
  image_->setAlignment(Qt::AlignCenter);
  // The picture and the printed text have equal stretch. Hiding the picture gives its room to the
  // text.
  layout->addWidget(image_, 1);
  printed_ = new QLabel(this);
  printed_->setObjectName("HidePictureText");
  printed_->setTextFormat(Qt::PlainText);
  printed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(printed_, 1);
  auto* buttons = new QHBoxLayout();
  box_ = new QPushButton("Box", this);
  box_->setObjectName("Command2");
  recent_ = new QPushButton("Recent PBP", this);
  recent_->setObjectName("RecentPBPCommand");
  lastPlay_ = new QPushButton("Last Play", this);
  lastPlay_->setObjectName("LastPlayCommand");
  for (QPushButton* button : {box_, recent_, lastPlay_}) buttons->addWidget(button);
  layout->addLayout(buttons);
}

void CoverPanel::ClearPrinted() { printed_->clear(); }

void CoverPanel::Print(const QString& line) {
  // No line break is put before the first line. Text counts as started once it is not empty, so
  // printing an empty string first leaves no blank line.
  printed_->setText(printed_->text().isEmpty() ? line : printed_->text() + "\n" + line);
}

QString CoverPanel::Printed() const { return printed_->text(); }

AnalysisPanel::AnalysisPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("AnalysisPicture");
  setFrameShape(QFrame::Panel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(0);
  auto* text = new QHBoxLayout();
  // The labels are passed as references to pointers, so the lambda fills in the panel's own
  // members for both sides.
  auto column = [&](QLabel*& caption, QLabel*& lines, const char* name) {
    auto* box = new QVBoxLayout();
    caption = new QLabel(this);
    caption->setObjectName(name);
    // A long formation and call ("Pro Basic 1    BOMB-POST") take a second line rather than lose
    // their end in half of a narrow panel.
    caption->setWordWrap(true);
    lines = new QLabel(this);
    lines->setTextFormat(Qt::PlainText);
    lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box->addWidget(caption);
    box->addWidget(lines, 1);
    text->addLayout(box, 1);
  };
  column(offense_, offenseLines_, "OffenseLabel");
  column(defense_, defenseLines_, "DefenseLabel");
  // The lines above take what the grid, about three eighths of the panel, leaves.
  layout->addLayout(text, 5);
  grid_ = new QTableWidget(9, 2, this);
  grid_->setObjectName("Grid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // Rows take their share of the grid's height, however small; the separator row a sliver.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem();
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid_->setItem(row, column, item);
    }
  }
  layout->addWidget(grid_, 3);
}

// The second column takes what the first leaves, so no pixel is lost to rounding: a width of 101
// splits into 75 and 26. Eight rows get 12% of the height and the separator 2%, 98% in all: a
// height of 200 gives rows of 24 and a separator of 4, together 196.
void AnalysisPanel::SizeGrid() {
  const int width = grid_->viewport()->width();
  const int height = grid_->viewport()->height();
  grid_->setColumnWidth(0, width * 3 / 4);
  grid_->setColumnWidth(1, width - width * 3 / 4);
  for (int row = 0; row < 9; ++row) grid_->setRowHeight(row, std::max(1, height * (row == 4 ? 2 : 12) / 100));
}

void AnalysisPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  SizeGrid();
}

void AnalysisPanel::Show(const PlayShow& show) {
  offense_->setText(Text(show.OffenseCaption));
  QStringList offense;
  for (const std::string& line : show.OffenseLines) offense << Text(line);
  offenseLines_->setText(offense.join('\n'));
  defense_->setText(Text(show.DefenseCaption));
  QStringList defense;
  for (const std::string& line : show.DefenseLines) defense << Text(line);
  defenseLines_->setText(defense.join('\n'));
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 2; ++column)
      grid_->item(row, column)->setText(Text(show.Grid[static_cast<size_t>(row)][static_cast<size_t>(column)]));
  }
  // The show's pauses let no events through: a caption that now takes two lines gets them at once.
  layout()->activate();
  // This must follow the activation above, because the row heights are taken from the grid's new
  // height.
  SizeGrid();
}

InjuryPanel::InjuryPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("InjuryPicture");
  setFrameShape(QFrame::Panel);
  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName("InjuryPictureLabel");
  note_->setWordWrap(true);
  layout->addWidget(note_);
  ok_ = new QPushButton("Ok", this);
  ok_->setObjectName("Command1");
  layout->addWidget(ok_, 0, Qt::AlignRight);
  // Ok hides the panel without destroying it, so the next ShowNote can bring it back.
  connect(ok_, &QPushButton::clicked, this, &QWidget::hide);
}

void InjuryPanel::ShowNote(const QString& note) {
  note_->setText(note);
  Fit();
  show();
  raise();
}

void InjuryPanel::AddToNote(const QString& addition) {
  // The addition is joined on as it is, so the caller supplies any space or line break. A hidden
  // panel stays hidden.
  note_->setText(note_->text() + addition);
  Fit();
}

// The panel floats over the field outside any layout: it takes the size its note and button ask
// for, or it would keep the size it was built with and cut the note.
void InjuryPanel::Fit() { adjustSize(); }

void PlayShowPresenter::PlaySound(const std::string& file, double waitAfter) {
  // Without a file there is no wait either, so a silent line is not held up by its sound's pause.
  if (file.empty()) return;
  sound_.Play(file);
  if (waitAfter > 0) waiter_.Pause(waitAfter);
}

void PlayShowPresenter::Present(Session& session, const PlayShow& show) {
  PbpPanel& pbp = *panels_.pbp;
  CoverPanel& cover = *panels_.cover;
  if (show.DefenseSummarySet) pbp.DefenseLabel()->setText(Text(show.DefenseSummary));
  if (show.PeerWait > 0) waiter_.WaitSeconds(show.PeerWait);
  // The bound 20 covers the 21 labels on show; the ones past them keep their text.
  pbp.ClearLines(20);
  if (show.HidePlayClock && panels_.playClock != nullptr) panels_.playClock->hide();
  if (show.RaiseCover) {
    cover.Caption()->setText("Viewing play..");
    cover.show();
    cover.raise();
    cover.Image()->setVisible(show.ShowCoverImage);
    cover.ClearPrinted();
    // The buttons are hidden for the length of the show and are not brought back here, not even at
    // its end.
    for (QPushButton* button : {cover.BoxButton(), cover.RecentButton(), cover.LastPlayButton()}) button->hide();
  }
  // A quick play stops with the lines cleared and, if it was asked for, the cover still up.
  // Whoever asked for it has to carry on from there.
  if (show.QuickPlay) return;

  cover.Caption()->setText("Viewing Play Result..");
  // The animation empties the lines' sound codes: the lines then play none of the sounds
  // composed for them.
  bool lineSounds = true;
  if (show.StartChalkboard && chalkboard_) {
    chalkboard_(session);
    const auto& codes = session.game.LineSound;
    // The sounds are already part of the show, so codes cleared by the chalkboard would not
    // silence them by themselves. One code left other than 0 keeps all the line sounds. Without a
    // chalkboard the codes are not looked at.
    lineSounds = std::any_of(codes.begin(), codes.end(), [](uint8_t code) { return code != 0; });
  }
  // An old flag has to go before the first line comes, or Arrange would count its row as in use
  // and could push lines out for it.
  pbp.Flag()->hide();
  pbp.SetLineFont(show.FontPoints, show.FontBold);
  if (show.SetColors) pbp.SetColors(show.ForeColor, show.BackColor);
  if (show.SetCallCaption) cover.Caption()->setText(Text(show.CallCaption));
  waiter_.Pause(show.PauseBeforeLines);
  if (panels_.analysis != nullptr) panels_.analysis->Show(show);
  for (const ShownLine& line : show.Lines) {
    // The sound and its wait come before the text, so the line appears after its sound has had its
    // time.
    if (lineSounds) PlaySound(line.Sound.File, line.Sound.WaitAfter);
    // A show that is not a new play puts its lines on the panel whatever LinesToPanel says.
    if (show.LinesToPanel || !show.NewPlay) pbp.SetLine(line.Row, Text(line.Text));
    // The leading space also keeps the printed text from being empty, so an empty line still takes
    // a row on the cover.
    if (show.LinesOverCalls) cover.Print(" " + Text(line.Text));
    if (line.FlagBelow) pbp.PlaceFlag(line.Row + 1);
    // The whole panel: older lines may have moved up to make room for this one.
    if (show.RepaintAsShown) pbp.repaint();
    waiter_.Pause(line.PauseAfter);
  }
  // The sounds after the play, the injury note and the lowering of the cover belong to new plays;
  // other shows are done once their lines are up.
  if (!show.NewPlay) return;
  for (const ShowSound& sound : show.AfterSounds) PlaySound(sound.File, sound.WaitAfter);
  if (!show.InjuryNote.empty() && panels_.injury != nullptr) {
    panels_.injury->ShowNote(Text(show.InjuryNote));
  }
  waiter_.Pause(show.PauseAfterShow);
  if (show.RepaintWindow && panels_.window != nullptr) panels_.window->repaint();
  waiter_.Pause(show.TouchdownPause);
  // The cover comes down after the last pause, so the result stays in view until the waits are
  // over.
  if (show.LowerCover) cover.hide();
  if (panels_.playList != nullptr) panels_.playList->hide();
}

}  // namespace huddle
