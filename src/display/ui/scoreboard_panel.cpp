/*
 * Builds the scoreboard as a grid of labels and fills it from a view of the game. The constructor
 * gives the labels object names, and Apply finds most of them again through those names, so a name
 * must be changed in both places. Logos, timeouts and stat lines are kept in arrays indexed by
 * slot 1 and 2, with index 0 left null. The ball lies outside the layout, so PlaceBall has to move
 * it by hand after a new text, a resize or a change of side.
 */
#include "display/ui/scoreboard_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "common/fixed_text.h"
#include "display/scoreboard.h"
#include "league/pictures.h"

namespace huddle {
namespace {

constexpr int kLogoSize = 40;
// Logos under 50 bytes are damaged and deleted; from 50 bytes on they are shown.
constexpr uintmax_t kLogoDeleteBelow = 50;
constexpr uintmax_t kLogoShowAbove = 49;
constexpr size_t kLogoNameMinimum = 9;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, int points, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setPointSize(points);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

ScoreboardPanel::ScoreboardPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("ScoreboardPanel");
  setFrameShape(QFrame::Panel);
  setAutoFillBackground(true);
  // The child labels inherit this palette, so the text colour is set once here. The Window colour
  // shows only because autoFillBackground is on.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(20, 20, 20));
  palette.setColor(QPalette::WindowText, QColor(255, 200, 40));
  setPalette(palette);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 3, 6, 3);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(1);
  for (int slot = 1; slot <= 2; ++slot) {
    auto* logo = new QLabel(this);
    logo->setObjectName(QString("SmallLogoImage%1").arg(slot));
    logo->setFixedSize(kLogoSize, kLogoSize);
    // Pictures of other sizes are stretched to the 40 by 40 label, so LoadLogo does no scaling of
    // its own.
    logo->setScaledContents(true);
    logos_[static_cast<size_t>(slot)] = logo;
    timeouts_[static_cast<size_t>(slot)] = MakeLabel(this, slot == 1 ? "TimeoutLabel1" : "TimeoutLabel2", 9, false);
  }
  QLabel* visitor = MakeLabel(this, "VISITORLABEL", 14, true);
  QLabel* home = MakeLabel(this, "HOMELABEL", 14, true);
  home->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* clock = MakeLabel(this, "ClockLabel", 16, true);
  clock->setAlignment(Qt::AlignCenter);
  QLabel* quarter = MakeLabel(this, "QUARTERLABEL", 12, true);
  quarter->setAlignment(Qt::AlignCenter);
  QLabel* down = MakeLabel(this, "DownLabel", 10, true);
  QLabel* on = MakeLabel(this, "OnLabel", 10, true);
  on->setAlignment(Qt::AlignCenter);
  QLabel* drive = MakeLabel(this, "DriveLabel", 10, false);
  drive->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* weather = MakeLabel(this, "WeatherLabel", 9, false);
  weather->setAlignment(Qt::AlignCenter);
  // Each logo spans rows 0 and 1, which leaves rows 2 and 3 of its column free; HoldPlayClock uses
  // those on the visitor's side.
  grid->addWidget(logos_[1], 0, 0, 2, 1);
  grid->addWidget(visitor, 0, 1);
  grid->addWidget(clock, 0, 2);
  grid->addWidget(home, 0, 3);
  grid->addWidget(logos_[2], 0, 4, 2, 1);
  // Each side's yard line ("ScoreBoardStatLabel") shares the timeouts' row, toward the middle.
  for (int slot = 1; slot <= 2; ++slot) {
    QLabel* stat = MakeLabel(this, slot == 1 ? "ScoreBoardStatLabel1" : "ScoreBoardStatLabel2", 8, false);
    statLines_[static_cast<size_t>(slot)] = stat;
  }
  auto* visitorRow = new QHBoxLayout();
  visitorRow->setSpacing(26);
  visitorRow->addWidget(timeouts_[1]);
  visitorRow->addWidget(statLines_[1]);
  // The stretch comes last here and first in the home row, so the two rows mirror each other and
  // their texts hug the logos.
  visitorRow->addStretch(1);
  grid->addLayout(visitorRow, 1, 1);
  grid->addWidget(quarter, 1, 2);
  auto* homeRow = new QHBoxLayout();
  homeRow->setSpacing(26);
  homeRow->addStretch(1);
  homeRow->addWidget(statLines_[2]);
  homeRow->addWidget(timeouts_[2]);
  grid->addLayout(homeRow, 1, 3);
  grid->addWidget(down, 2, 1);
  grid->addWidget(on, 2, 2);
  grid->addWidget(drive, 2, 3);
  // The weather line keeps to the middle columns: the corners under the logos are the play clock's.
  grid->addWidget(weather, 3, 1, 1, 3);
  // The ball lies over the layout, beside whichever team label it marks.
  ball_ = new QLabel(this);
  ball_->setObjectName("ScoreboardFB");
  ball_->setFixedSize(14, 9);
  QPixmap ball(ball_->size());
  ball.fill(Qt::transparent);
  {
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 80, 30));
    painter.drawEllipse(QRectF(0.5, 0.5, 13, 8));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 4.5));
  }
  ball_->setPixmap(ball);
  // The ball stays hidden until ShowBallBeside names a side.
  ball_->hide();
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(3, 2);
  for (int slot = 1; slot <= 2; ++slot) logos_[static_cast<size_t>(slot)]->setPixmap(PlaceholderLogo());
}

// Gives null for a name the constructor did not set. Callers in this class use the result
// unchecked, so they must pass one of the constructor's names.
QLabel* ScoreboardPanel::Label(const char* name) const { return findChild<QLabel*>(name); }

QPixmap ScoreboardPanel::PlaceholderLogo() {
  QPixmap picture(kLogoSize, kLogoSize);
  picture.fill(QColor(60, 60, 60));
  QPainter painter(&picture);
  painter.setPen(QColor(160, 160, 160));
  // A one-pixel outline is drawn one pixel beyond the given width and height, so the size is
  // reduced by 1 to keep the right and bottom edges inside the picture.
  painter.drawRect(0, 0, kLogoSize - 1, kLogoSize - 1);
  painter.drawText(picture.rect(), Qt::AlignCenter, "?");
  return picture;
}

// The slot must be 1 or 2: index 0 holds null and a larger one makes at() throw.
void ScoreboardPanel::LoadLogo(int slot, const std::filesystem::path& logoFolder, const std::string& storedName) {
  // The length is taken after trimming, so padding blanks do not count towards the nine
  // characters.
  if (Trim(storedName).size() < kLogoNameMinimum) return;
  QLabel* logo = logos_.at(static_cast<size_t>(slot));
  const auto file = ChoosePicture(logoFolder, storedName, kLogoDeleteBelow, kLogoShowAbove);
  if (!file) {
    logo->setPixmap(PlaceholderLogo());
    return;
  }
  QImageReader reader(QString::fromStdString(file->string()));
  const QImage image = reader.read();
  // A picture that cannot be read leaves the logo as it was.
  if (!image.isNull()) logo->setPixmap(QPixmap::fromImage(image));
}

void ScoreboardPanel::Apply(const ScoreboardView& view, const std::filesystem::path& logoFolder,
                            const std::array<std::string, 3>& logoNames) {
  // Outside a game nothing is touched, so the panel keeps what it last showed.
  if (!view.InGame) return;
  if (view.LoadLogos) {
    for (int slot = 1; slot <= 2; ++slot) LoadLogo(slot, logoFolder, logoNames[static_cast<size_t>(slot)]);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    timeouts_[static_cast<size_t>(slot)]->setText(Text(view.TimeoutCaption[static_cast<size_t>(slot)]));
    timeouts_[static_cast<size_t>(slot)]->setToolTip(Text(view.TimeoutTip[static_cast<size_t>(slot)]));
  }
  Label("VISITORLABEL")->setText(Text(view.VisitorLabel));
  Label("HOMELABEL")->setText(Text(view.HomeLabel));
  QLabel* clock = Label("ClockLabel");
  clock->setText(Text(view.Clock));
  // Paints the clock at once instead of at the next pass of the event loop, so the new time is
  // visible even if the caller keeps working.
  clock->repaint();
  Label("QUARTERLABEL")->setText(Text(view.Quarter));
  Label("DownLabel")->setText(Text(view.Down));
  QLabel* on = Label("OnLabel");
  on->setText(Text(view.BallOn));
  // The colour is set on every call, so a red ball position turns white again as soon as BallOnRed
  // is false.
  QPalette palette = on->palette();
  palette.setColor(QPalette::WindowText, view.BallOnRed ? QColor(230, 40, 40) : QColor(Qt::white));
  on->setPalette(palette);
  Label("DriveLabel")->setText(Text(view.Drive));
  Label("WeatherLabel")->setText(Text(view.WeatherLine));
  // Comes after the team labels are set, because the home side's ball position depends on the
  // width of the text.
  PlaceBall();
}

void ScoreboardPanel::SetStatLine(int side, const std::string& text) {
  if (side != 1 && side != 2) return;
  statLines_[static_cast<size_t>(side)]->setText(Text(text));
  // The row makes room for the longer text now, not at the next layout pass.
  if (layout() != nullptr) layout()->activate();
}

void ScoreboardPanel::ShowBallBeside(int side) {
  if (side != 1 && side != 2) return;
  // The side is stored first because PlaceBall does nothing while it is 0.
  ballSide_ = side;
  PlaceBall();
  ball_->show();
  ball_->raise();
}

void ScoreboardPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceBall();
}

void ScoreboardPanel::PlaceBall() {
  if (ballSide_ == 0) return;
  QLabel* label = Label(ballSide_ == 1 ? "VISITORLABEL" : "HOMELABEL");
  // The home label's text is right-aligned: the ball goes before the text, not the label's box.
  const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
  // With a home label at x 300, width 120 and text 80 wide, the text starts at 340 and the 14-wide
  // ball goes to 340 - 14 - 1 = 325. A text wider than its label counts as starting at the label's
  // left edge.
  const int textLeft = ballSide_ == 1 ? label->x() : label->x() + std::max(0, label->width() - textWidth);
  ball_->move(std::max(0, textLeft - ball_->width() - 1), label->y() + (label->height() - ball_->height()) / 2);
}

void ScoreboardPanel::HoldPlayClock(QLabel* clock) {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (grid == nullptr || clock == nullptr) return;
  QSizePolicy policy = clock->sizePolicy();
  // A layout normally gives a hidden widget no room; this flag keeps the clock's cell at its size.
  policy.setRetainSizeWhenHidden(true);
  clock->setSizePolicy(policy);
  // Wide enough for the longest count, three figures.
  clock->setFixedSize(std::max(kLogoSize, clock->fontMetrics().horizontalAdvance(":188") + 4),
                      clock->fontMetrics().height() + 2);
  // Adding the clock to the grid also makes the panel its parent, and so its owner.
  grid->addWidget(clock, 2, 0, 2, 1, Qt::AlignCenter);
}

}  // namespace huddle
