/*
 * Paints the playing field in a horizontal or a vertical view and answers which player marker lies
 * under a point. The layout functions write places in twips into display_, and MarkDirty then
 * flags the change and asks for a repaint. Refresh, run before each paint and marker query, turns
 * the flagged state into pixel boxes in markers_, which painting and hit testing share.
 * ApplyScoreboard feeds in the statistics captions, the inset field and the midfield logo. Sizes
 * and TwipsToPixels must use the same resolution, or layout and painting drift apart.
 */
#include "display/ui/field_widget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "display/scoreboard.h"
#include "game/game_layout.h"
#include "league/pictures.h"
#include "season/main_menu.h"
#include "teams/team_pictures.h"

namespace huddle {
namespace {

// Sizes of the horizontal view's items and of the inset field (twips).
constexpr int kBallWidth = kFieldBallWidth;
constexpr int kBallHeight = kFieldBallHeight;
constexpr int kGoalPostWidth = 90;
constexpr int kGoalPostHeight = kFieldGoalPostHeight;
constexpr int kInsetWidth = 450;
// Used for the gap to the field's right edge as well as for those above and below the inset, so
// InsetRect, Sizes and PaintVertical all depend on it.
constexpr int kInsetMargin = 60;
constexpr int kStatFontSize = 7;
// The midfield logo's file rule, as for the scoreboard's logos.
constexpr size_t kMidfieldLogoNameMinimum = 9;
// The two limits meet: 49 bytes fall below this one and 50 pass the next, so no size lies between
// them.
constexpr uintmax_t kMidfieldLogoDeleteBelow = 50;
constexpr uintmax_t kMidfieldLogoShowAbove = 49;

const QColor kGrass(52, 128, 56);
const QColor kEndZoneGrass(36, 100, 42);

QColor FromBgr(int value) {
  return StoredColour(value);
}
QString Text(const std::string& text) {
  return RecordText(text);
}

// The team's font where the system has it, else the default font.
QFont MarkerFont(const std::string& family, int points, bool bold) {
  QFont font;
  if (!family.empty() && QFontDatabase::hasFamily(QString::fromStdString(family)))
    font.setFamily(QString::fromStdString(family));
  // Qt rejects point sizes of zero or less, so a missing size becomes 1.
  font.setPointSize(std::max(points, 1));
  font.setBold(bold);
  return font;
}

// A picture file as an image; a file that cannot be read gives a null image.
QImage ReadPicture(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  return reader.read();
}

}  // namespace

FieldWidget::FieldWidget(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("FieldView");
  // Promises Qt that each paint covers the whole widget, so nothing is erased beforehand. Both
  // views must therefore start with a picture or a fill over the full rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 80);
}

// An inch has 1440 twips, so at 96 dots per inch a pixel is 15 twips and 600 twips become 40
// pixels. A resolution of 0 or less counts as 96.
int FieldWidget::TwipsToPixels(double twips) const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

// Width and height are at least one pixel, so that a thin item does not vanish when it rounds to
// 0.
QRect FieldWidget::ToPixels(double left, double top, double width, double height) const {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), std::max(TwipsToPixels(width), 1),
               std::max(TwipsToPixels(height), 1));
}

bool FieldWidget::Horizontal() const {
  return session_.setup.ProgramSetup.FieldView == 1;
}

// Measures the widget and its top-level window afresh at each call, converting pixels back to
// twips with the resolution rule of TwipsToPixels. The layout functions and the painters both take
// their measures from here.
FieldSizes FieldWidget::Sizes() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const auto twips = [dpi](int pixels) { return static_cast<int32_t>(std::lround(pixels * 1440.0 / dpi)); };
  const QWidget* top = window();
  FieldSizes s;
  s.Horizontal.FieldWidth = twips(width());
  s.Horizontal.ImageHeight = twips(height());
  s.Horizontal.WindowHeight = twips(top->height());
  s.Horizontal.BallWidth = kBallWidth;
  s.Horizontal.GoalPostWidth = kGoalPostWidth;
  VerticalFieldSize& v = s.Vertical;
  v.FieldWidth = twips(width());
  v.FieldHeight = twips(height());
  v.WindowWidth = twips(top->width());
  v.WindowHeight = twips(top->height());
  // Needs the field height and width set above. PaintVertical calls PlaceHashMarks with the same
  // two values, so row numbers mean the same in layout and painting.
  v.RowHeights = PlaceHashMarks(v.FieldHeight, v.FieldWidth).Rows;
  // Ten of the field's thirteen rows: a height of 13000 twips gives 10000.
  v.EndZoneHeight = static_cast<int32_t>(std::lround(v.FieldHeight * 10 / 13.0));  // ten rows
  // Has to be the font in which PaintVertical writes the label, or the measured height would not
  // fit the text.
  const QFontMetrics label(MarkerFont("", display_.EndZoneLabelFontSize, true));
  v.EndZoneLabelHeight = twips(label.height());
  v.InsetLeft = v.FieldWidth - kInsetWidth - kInsetMargin;
  return s;
}

// Rebuilds nothing itself. update() only schedules a paint, so several changes in a row cost one
// rebuild, done by the next Refresh.
void FieldWidget::MarkDirty() {
  display_.Dirty = true;
  update();
}

// The places are worked out for the size the widget has at this moment and then kept in display_.
void FieldWidget::DrawOffense() {
  DrawOffenseFormation(session_, Sizes(), display_);
  MarkDirty();
}

void FieldWidget::DrawDefense() {
  DrawDefenseFormation(session_, Sizes(), display_);
  MarkDirty();
}

void FieldWidget::SetupMarkers() {
  SetupPlayerMarkers(session_, Sizes(), display_);
  MarkDirty();
}

// A view taken outside a game leaves everything as it is. Otherwise the picture of the active view
// is loaded first, and the final MarkDirty makes the next Refresh take up its new serial.
void FieldWidget::ApplyScoreboard(const ScoreboardView& view) {
  if (!view.InGame) return;
  if (session_.setup.ProgramSetup.FieldView == 0) LoadVerticalFieldPicture(session_, display_);
  if (session_.setup.ProgramSetup.FieldView == 1) LoadHorizontalFieldPicture(session_, display_);
  // Empty texts are copied too, which is how a caption from an earlier refresh disappears. Slots
  // count from 1, and index 0 stays unused.
  for (size_t s = 1; s <= 6; ++s) display_.vertical.OffenseStats[s] = view.OffenseStats[s];
  for (size_t s = 1; s <= 11; ++s) display_.vertical.DefenseStats[s] = view.DefenseStats[s];
  insetShown_ = view.InsetField;
  insetYardsToGoal_ = view.InsetYardsToGoal;
  insetYardsToGo_ = view.InsetYardsToGo;
  midfieldShown_ = view.MidfieldLogo;
  if (midfieldShown_) LoadMidfieldLogo();
  MarkDirty();
}

// The home team's logo, under the same rule as the scoreboard's logos: a short name keeps what
// is shown, a damaged file (under 50 bytes) is deleted and clears the picture, and a picture that
// cannot be read leaves it as it was.
void FieldWidget::LoadMidfieldLogo() {
  const std::string& name = session_.slots.SlotTeamMisc[2].LogoPicture;
  if (Trim(name).size() < kMidfieldLogoNameMinimum) return;
  const auto file = ChoosePicture(ProgramMediaFolder(session_.setup, kLogoFolderName), name,
                                  kMidfieldLogoDeleteBelow, kMidfieldLogoShowAbove);
  if (!file) {
    midfieldLogo_ = QImage();
    return;
  }
  QImage image = ReadPicture(*file);
  if (!image.isNull()) midfieldLogo_ = std::move(image);
}

// Gives an empty rectangle when there is nothing to draw, which PaintHorizontal tests for. The
// null check also keeps the divisions below from dividing by 0.
QRect FieldWidget::MidfieldLogoRect() const {
  if (!Horizontal() || !midfieldShown_ || midfieldLogo_.isNull()) return {};
  // Binding the reference to a member of the returned temporary keeps the whole FieldSizes alive
  // as long as the reference.
  const HorizontalFieldSize& s = Sizes().Horizontal;
  const double yard = s.FieldWidth / 120.0;
  // Ten yards wide at most and a third of the field's height, the picture's shape kept, centred
  // on the 50-yard line.
  const double most = std::min(10 * yard, s.ImageHeight / 3.0);
  // The smaller ratio keeps both sides within the limit. On a field of 12000 by 4500 twips the
  // limit is min(1000, 1500) = 1000, so a 200 by 100 picture is scaled by 5 to 1000 by 500 and
  // placed at 5500, 2000.
  const double scale = std::min(most / midfieldLogo_.width(), most / midfieldLogo_.height());
  const double width = midfieldLogo_.width() * scale;
  const double height = midfieldLogo_.height() * scale;
  return ToPixels(60 * yard - width / 2, s.ImageHeight / 2.0 - height / 2, width, height);
}

// Reads a picture file only when its serial has changed, not on every refresh.
void FieldWidget::LoadBackgrounds() {
  // A picture that passed the rule but cannot be read leaves the previous background.
  if (display_.VerticalPicture.Serial != verticalSerial_) {
    // Stored before the read, so an unreadable file is tried once per serial and not again at each
    // refresh.
    verticalSerial_ = display_.VerticalPicture.Serial;
    if (display_.VerticalPicture.File) {
      QImage image = ReadPicture(*display_.VerticalPicture.File);
      if (!image.isNull()) verticalPicture_ = std::move(image);
    }
  }
  if (display_.HorizontalPicture.Serial != horizontalSerial_) {
    horizontalSerial_ = display_.HorizontalPicture.Serial;
    if (display_.HorizontalPicture.File) {
      QImage image = ReadPicture(*display_.HorizontalPicture.File);
      if (!image.isNull()) horizontalPicture_ = std::move(image);
    }
  }
}

// Does nothing while the state is unchanged, which makes it cheap to call before each paint and
// query. A change to display_ without MarkDirty would therefore not reach the boxes.
void FieldWidget::Refresh() {
  if (!display_.Dirty) return;
  display_.Dirty = false;
  LoadBackgrounds();
  markers_.clear();
  const bool horizontal = Horizontal();
  // The order of filling is the stacking order: offence slots first, then defence. The painters
  // walk the list forward, and MarkerAt walks it backward to find the box on top.
  for (int side = 0; side < 2; ++side) {
    const bool offense = side == 0;
    for (int s = 1; s <= 11; ++s) {
      FieldMarkerBox box;
      box.Offense = offense;
      box.Slot = s;
      const QString number = QString::number(s);
      if (horizontal) {
        const FieldMarker& m =
            (offense ? display_.horizontal.Offense : display_.horizontal.Defense)[static_cast<size_t>(s)];
        // Hidden markers get no box, so a position in markers_ says nothing about the slot; use
        // box.Slot.
        if (!m.Shown) continue;
        box.Name = (offense ? "OlabVideo" : "DlabVideo") + number;
        // Markers of this view are squares of one fixed size, while those of the vertical view
        // bring their own width and height.
        box.Rect = ToPixels(m.Left, m.Top, kFieldMarkerSize, kFieldMarkerSize);
        box.Text = Text(m.Text);
        box.BackColor = m.BackColor;
        box.ForeColor = m.ForeColor;
      } else {
        const ChartMarker& m =
            (offense ? display_.vertical.Offense : display_.vertical.Defense)[static_cast<size_t>(s)];
        if (!m.Shown) continue;
        box.Name = (offense ? "Olab" : "Dlab") + number;
        box.Rect = ToPixels(m.Left, m.Top, m.Width, m.Height);
        box.Text = Text(m.Text);
        box.BackColor = m.BackColor;
        box.ForeColor = m.ForeColor;
      }
      markers_.push_back(box);
    }
  }
}

// The cast lets a const query bring stale boxes up to date first. The caller gets a copy, which
// later refreshes do not touch.
std::vector<FieldMarkerBox> FieldWidget::Markers() const {
  const_cast<FieldWidget*>(this)->Refresh();
  return markers_;
}

// The pointer leads into markers_ and is good only until a Refresh rebuilds the list, so it must
// not be kept. A point outside all boxes gives null.
const FieldMarkerBox* FieldWidget::MarkerAt(const QPoint& point) const {
  const_cast<FieldWidget*>(this)->Refresh();
  // The offence is painted last, so it lies on top.
  for (auto it = markers_.rbegin(); it != markers_.rend(); ++it)
    if (it->Rect.contains(point)) return &*it;
  return nullptr;
}

QRect FieldWidget::InsetRect() const {
  const FieldSizes s = Sizes();
  return ToPixels(s.Vertical.InsetLeft, kInsetMargin, kInsetWidth, s.Vertical.FieldHeight - 2 * kInsetMargin);
}

// The horizontal picture also needs its shown flag; in the vertical view a loaded picture is
// enough.
bool FieldWidget::ShowsPicture() const {
  const_cast<FieldWidget*>(this)->Refresh();
  return Horizontal() ? display_.HorizontalImageShown && !horizontalPicture_.isNull()
                      : !verticalPicture_.isNull();
}

// Takes the same path as a paint on screen. A new QImage starts with undefined pixels, so this too
// relies on the painters covering the full area.
QImage FieldWidget::Render() {
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

void FieldWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

void FieldWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The places stay those of the last draw until the next one: a draw here could run the pre-snap
  // set-up and the coverage match-ups in the middle of a play (a resize during the show).
  MarkDirty();
}

void FieldWidget::Paint(QPainter& painter) {
  // Must come first, because both painters read markers_ and the background images that it
  // prepares.
  Refresh();
  ++paintCount_;
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (Horizontal())
    PaintHorizontal(painter);
  else
    PaintVertical(painter);
}

// Draws from back to front: ground, end zone, hash marks, yard lines, markers with their captions,
// and the inset field on top.
void FieldWidget::PaintVertical(QPainter& painter) {
  const FieldSizes sizes = Sizes();
  const VerticalFieldSize& s = sizes.Vertical;
  const VerticalField& v = display_.vertical;
  if (!verticalPicture_.isNull())
    painter.drawImage(rect(), verticalPicture_);
  else
    painter.fillRect(rect(), kGrass);

  const QPen white(Qt::white, 2);
  // A top of -90000 or less means the end zone is not drawn; the label below follows the same
  // limit.
  if (v.EndZoneTop > -90000) {
    const QRect zone = ToPixels(0, v.EndZoneTop, s.FieldWidth, s.EndZoneHeight);
    // The darker grass goes only on the plain field. Over a picture just the white outline is
    // drawn, pulled in by a pixel so that the two-pixel pen stays inside the zone.
    if (verticalPicture_.isNull()) painter.fillRect(zone, kEndZoneGrass);
    painter.setPen(white);
    painter.drawRect(zone.adjusted(1, 1, -1, -1));
  }
  if (v.EndZoneLabelShown && v.EndZoneLabelTop > -90000) {
    painter.setFont(MarkerFont("", display_.EndZoneLabelFontSize, true));
    painter.setPen(FromBgr(display_.EndZoneLabelColor));
    const QRect label = ToPixels(1, v.EndZoneLabelTop, s.FieldWidth, s.EndZoneLabelHeight);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, Text(display_.EndZoneLabelText));
  }

  const HashMarks hashes = PlaceHashMarks(s.FieldHeight, s.FieldWidth);
  painter.setPen(white);
  for (size_t r = 0; r < hashes.Rows.size(); ++r) {
    if (!v.HashShown[r]) continue;
    const int y = TwipsToPixels(hashes.Rows[r]);
    // Four strokes per row: one from the left edge, two inner ones, and one that ends exactly at
    // the right edge.
    for (int x : {0, hashes.LeftCentreX, hashes.RightCentreX, s.FieldWidth - hashes.Length})
      painter.drawLine(TwipsToPixels(x), y, TwipsToPixels(x + hashes.Length), y);
  }
  QFont numbers = MarkerFont("", 10, true);
  painter.setFont(numbers);
  for (size_t n = 1; n <= 3; ++n) {
    const ChartYardLine& line = v.YardLines[n];
    if (!line.Shown) continue;
    const int y = TwipsToPixels(line.Top);
    painter.setPen(white);
    painter.drawLine(0, y, width(), y);
    const int h = QFontMetrics(numbers).height();
    // Centres the number on its line: with y at 100 and a text height of 16 the row runs from 92
    // to 108.
    const QRect numberRow(2, y - h / 2, width() - 4, h);
    painter.drawText(numberRow, Qt::AlignLeft | Qt::AlignVCenter, Text(line.Number));
    painter.drawText(numberRow, Qt::AlignRight | Qt::AlignVCenter, Text(line.Number));
  }

  const MarkerLook& look = display_.look;
  const QFont stats = MarkerFont("", kStatFontSize, false);
  for (const FieldMarkerBox& box : markers_) {
    painter.setBrush(FromBgr(box.BackColor));
    painter.setPen(QPen(FromBgr(box.ForeColor), 2));
    const QRect shape = box.Rect.adjusted(1, 1, -1, -1);
    if (look.ShapeCode == 4)
      painter.drawRoundedRect(shape, 6, 6);
    else
      painter.drawRect(shape);
    // Each side has its own font family, while size and weight are shared.
    painter.setFont(MarkerFont(box.Offense ? look.OffenseFont : look.DefenseFont, look.FontSize, look.Bold));
    const QRect label = box.Rect.adjusted(TwipsToPixels(17), TwipsToPixels(17), 0, 0);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, box.Text);

    // The statistics captions: under the offence's first six, over the defence's.
    const std::string& caption = box.Offense
                                     ? (box.Slot <= 6 ? v.OffenseStats[static_cast<size_t>(box.Slot)] : "")
                                     : v.DefenseStats[static_cast<size_t>(box.Slot)];
    // OffenseStatsShown hides only the offence's captions; those of the defence depend on their
    // text alone.
    if (caption.empty() || (box.Offense && !v.OffenseStatsShown)) continue;
    painter.setFont(stats);
    painter.setPen(Qt::white);
    const int h = QFontMetrics(stats).height();
    // QRect::bottom() is the last row inside the box, hence the + 1 to start below it. The
    // defence's caption ends right at its marker's top edge.
    const QRect where =
        box.Offense ? QRect(box.Rect.left(), box.Rect.bottom() + 1 + TwipsToPixels(5), box.Rect.width(), h)
                    : QRect(box.Rect.left(), box.Rect.top() - h, box.Rect.width(), h);
    painter.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, Text(caption));
  }
  // Without this the inset's frame below would be filled with the last marker's colour.
  painter.setBrush(Qt::NoBrush);

  // Ends the whole function, so anything to be drawn regardless of the inset has to stand above
  // it.
  if (!insetShown_) return;
  // The inset field: 120 yards from end line to end line, the goal being attacked at the top.
  const QRect inset = InsetRect();
  painter.fillRect(inset, kGrass);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(inset.adjusted(0, 0, -1, -1));
  const double top = kInsetMargin;
  const double height = s.FieldHeight - 2 * kInsetMargin;
  // The two goal lines, ten yards in from each end line. With a height of 1200 twips they lie 100
  // and 1100 below the top.
  for (int yard : {10, 110}) {
    const int y = TwipsToPixels(top + yard * height / 120);
    painter.drawLine(inset.left(), y, inset.right(), y);
  }
  // Gets the top and height the frame and goal lines use, so that ball and first-down line fall on
  // the same scale.
  const InsetFieldMarks marks = InsetMarks(top, height, insetYardsToGoal_, insetYardsToGo_);
  painter.setPen(QPen(QColor(255, 221, 0), 2));
  const int down = TwipsToPixels(marks.FirstDownTop);
  painter.drawLine(inset.left() + 1, down, inset.right() - 1, down);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 66, 18));
  // Taking off 90, half the ball's width of 180, centres it across the inset.
  const QRect ball = ToPixels(s.InsetLeft + kInsetWidth / 2.0 - 90, marks.BallTop, 180, 110);
  painter.drawEllipse(ball);
  painter.setBrush(Qt::NoBrush);
}

// Draws from back to front: ground, midfield logo, goal posts, first-down line, markers, then ball
// and down marker, which stay visible over the players.
void FieldWidget::PaintHorizontal(QPainter& painter) {
  const FieldSizes sizes = Sizes();
  const HorizontalFieldSize& s = sizes.Horizontal;
  const HorizontalField& h = display_.horizontal;
  const double yard = s.FieldWidth / 120.0;
  if (display_.HorizontalImageShown && !horizontalPicture_.isNull()) {
    painter.drawImage(rect(), horizontalPicture_);
  } else {
    // The plain field: grass, the two end zones, a line every five yards, numbers every ten.
    painter.fillRect(rect(), kGrass);
    painter.fillRect(ToPixels(0, 0, 10 * yard, s.ImageHeight), kEndZoneGrass);
    painter.fillRect(ToPixels(110 * yard, 0, 10 * yard, s.ImageHeight), kEndZoneGrass);
    painter.setFont(MarkerFont("", 10, true));
    for (int line = 10; line <= 110; line += 5) {
      const int x = TwipsToPixels(line * yard);
      painter.setPen(QPen(Qt::white, line == 10 || line == 110 ? 3 : 1));
      painter.drawLine(x, 0, x, height());
      const int number = line - 10 <= 50 ? line - 10 : 110 - line;
      if (line % 10 != 0 || number == 0) continue;
      const QRect box(x - 20, 4, 40, 16);
      painter.drawText(box, Qt::AlignCenter, QString::number(number));
      // The shift by height() - 24 puts the lower box at height() - 20, which leaves the same four
      // pixels to the edge as above.
      painter.drawText(box.translated(0, height() - 24), Qt::AlignCenter, QString::number(number));
    }
  }

  if (const QRect logo = MidfieldLogoRect(); !logo.isEmpty()) {
    // Smooth scaling is switched on for the logo alone and off again, so the items drawn after it
    // are not affected.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(logo, midfieldLogo_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  }

  if (h.GoalPostsShown) {
    const QColor post(255, 214, 0);
    for (int left : {h.GoalPostLeft, h.GoalPostRight})
      painter.fillRect(
          ToPixels(left, s.ImageHeight / 2.0 - kGoalPostHeight / 2.0, kGoalPostWidth, kGoalPostHeight), post);
  }
  if (h.FirstDownLineShown) {
    painter.setPen(QPen(QColor(255, 221, 0), 2));
    const int x = TwipsToPixels(h.FirstDownLineX);
    painter.drawLine(x, 0, x, height());
  }

  const QFont markerFont = MarkerFont("", 10, true);
  for (const FieldMarkerBox& box : markers_) {
    painter.fillRect(box.Rect, FromBgr(box.BackColor));
    painter.setPen(FromBgr(box.ForeColor));
    const MarkerLook& look = display_.look;
    const std::string& family = box.Offense ? look.OffenseFont : look.DefenseFont;
    // Only the family follows the team here; size 10 and bold are fixed, unlike in the vertical
    // view, which takes both from the look.
    painter.setFont(family.empty() ? markerFont : MarkerFont(family, 10, true));
    painter.drawText(box.Rect.adjusted(TwipsToPixels(10), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     box.Text);
  }

  // A negative border colour means no outline. The drawn size below works alike: 0 or less falls
  // back to the standard ball.
  painter.setPen(h.BallBorderColor >= 0 ? QPen(FromBgr(h.BallBorderColor), 1) : QPen(Qt::NoPen));
  painter.setBrush(QColor(120, 66, 18));
  painter.drawEllipse(ToPixels(h.BallLeft, h.BallTop, h.BallDrawWidth > 0 ? h.BallDrawWidth : kBallWidth,
                               h.BallDrawHeight > 0 ? h.BallDrawHeight : kBallHeight));
  painter.setBrush(Qt::NoBrush);
  if (h.DownMarkerShown && !h.DownMarkerText.empty()) {
    // Hangs on the ball's top: starting 330 twips above it and 240 high, the marker leaves a gap
    // of 90 and moves up and down with the ball.
    const QRect marker = ToPixels(h.DownMarkerLeft, h.BallTop - 330, 240, 240);
    painter.fillRect(marker, QColor(255, 140, 0));
    painter.setPen(Qt::black);
    painter.setFont(MarkerFont("", 9, true));
    painter.drawText(marker, Qt::AlignCenter, Text(h.DownMarkerText));
  }
}

}  // namespace huddle
