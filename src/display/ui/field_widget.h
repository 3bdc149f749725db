#pragma once

// The field of the game window: the background picture (or a plain field where no picture is
// worth loading), the yard rows and end zone of the vertical chart or the goal posts, ball, down
// marker and first-down line of the horizontal field, the 22 player markers with their statistics
// captions, and the inset field. The entries of field_display.h fill its FieldDisplay; every
// change marks it dirty and it is painted once per event, however many draws came before.

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "display/field_display.h"

namespace huddle {

struct ScoreboardView;

// The horizontal view's resting ball and its goal posts' height, in twips.
inline constexpr int kFieldBallWidth = 240;
inline constexpr int kFieldBallHeight = 150;
inline constexpr int kFieldGoalPostHeight = 1400;

// One player marker as it stands on the widget, under the name of its control ("Olab3",
// "Dlab7" in the vertical view, "OlabVideo3", "DlabVideo7" in the horizontal one).
struct FieldMarkerBox {
  QString Name;
  bool Offense = true;
  int Slot = 0;  // 1..11
  QRect Rect;    // pixels of the widget: the marker's hit rectangle
  QString Text;
  int BackColor = 0;  // 0xBBGGRR
  int ForeColor = 0;
};

class FieldWidget : public QWidget {
  Q_OBJECT

 public:
  explicit FieldWidget(Session& session, QWidget* parent = nullptr);

  FieldDisplay& display() { return display_; }
  const FieldDisplay& display() const { return display_; }

  // The sizes the entries lay the views out from, in twips of the widget and its window.
  FieldSizes Sizes() const;
  int TwipsToPixels(double twips) const;

  // The drawing entries of the program on this field.
  void DrawOffense();
  void DrawDefense();
  void SetupMarkers();
  // The screen refresh's part: the background of the view shown (once per game), the statistics
  // captions by the markers and the inset field's ball and first-down line.
  void ApplyScoreboard(const ScoreboardView& view);
  // Marks the field for painting at the next event.
  void MarkDirty();

  // The markers shown, with their hit rectangles; the marker under a point, or none.
  std::vector<FieldMarkerBox> Markers() const;
  const FieldMarkerBox* MarkerAt(const QPoint& point) const;
  // The inset field's rectangle (vertical view) and its ball's and first-down line's heights.
  QRect InsetRect() const;
  // The home logo at midfield of the horizontal view, in pixels of the widget; empty when none is
  // drawn (the option off, the vertical view, no picture).
  QRect MidfieldLogoRect() const;
  // Whether the background shown is a loaded picture (false: the plain field).
  bool ShowsPicture() const;
  int PaintCount() const { return paintCount_; }

  // What the widget shows, drawn into an image of its size.
  QImage Render();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refresh();
  void LoadBackgrounds();
  void LoadMidfieldLogo();
  void Paint(QPainter& painter);
  void PaintVertical(QPainter& painter);
  void PaintHorizontal(QPainter& painter);
  QRect ToPixels(double left, double top, double width, double height) const;
  bool Horizontal() const;

  Session& session_;
  FieldDisplay display_;
  std::vector<FieldMarkerBox> markers_;
  QImage verticalPicture_;
  QImage horizontalPicture_;
  int verticalSerial_ = 0;
  int horizontalSerial_ = 0;
  bool insetShown_ = false;
  int insetYardsToGoal_ = 0;
  int insetYardsToGo_ = 0;
  int paintCount_ = 0;
  bool midfieldShown_ = false;
  QImage midfieldLogo_;
};

}  // namespace huddle
