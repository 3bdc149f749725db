/*
 * Walks the visible widgets of a window and returns a line of text for each place where a text
 * needs more room than it has or controls lie over each other. LayoutProblems drops what is
 * hidden, clipped away or wholly covered, gives the remaining widgets to the check for their kind,
 * and then compares the collected controls in pairs. The checks work out a needed and a given size
 * and leave the verdict to Fit. Positions are compared in the coordinates of the window, called
 * `root` throughout, which has to be an ancestor of the widgets passed along with it.
 */
#include "support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace huddle::test {
namespace {

// Rounding in the styles' metrics: a pixel or two more than the room is not a cut the eye sees.
constexpr int kSlack = 1;
// Letters lose their descenders only when a line is this much lower than the font's height.
constexpr int kHeightSlack = 3;
// Two controls sharing a border line are drawn side by side, not one over the other.
constexpr int kOverlap = 3;

// Climbs from the widget to `root`, putting each name in front, so the path reads from the window
// down. A label without an object name in "Box" of the window "Main" gives "Main/Box/QLabel".
QString Name(const QWidget* w, const QWidget* root) {
  QStringList parts;
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
    parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    if (p == root) break;
  }
  return parts.join('/');
}

std::string Describe(const QWidget* w, const QWidget* root) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
  QString out = Name(w, root);
  if (!text.isEmpty()) out += " \"" + text.left(40) + "\"";
  return out.toStdString();
}

// Decides what takes part in the overlap comparison and what counts as opaque. A label with blank
// text is no control, so it may lie over others without being reported.
bool IsControl(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().trimmed().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QAbstractItemView*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr || qobject_cast<const QAbstractSlider*>(w) != nullptr ||
         qobject_cast<const QProgressBar*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(w) != nullptr || qobject_cast<const QTabBar*>(w) != nullptr;
}

// Panels that open over the window on purpose, each for a moment or until dismissed (the pregame
// screen, the play list, the player cards, the messages): what they cover is not laid out wrong.
bool PopUpPanel(const QWidget* w) {
  static const QStringList names = {"OpeningPicture", "PlayListBox", "PlayerPictureBox", "MsgBoxPicture",
                                    "InjuryPicture", "AudiblePictureBox", "CallCover", "HidePicture", "FieldGoalBox"};
  return names.contains(w->objectName());
}

// The pop-up panel `w` belongs to (itself included), or nullptr.
const QWidget* PopUpOf(const QWidget* w, const QWidget* root) {
  // LayoutProblems compares the results for two controls: different panels, or a panel and none,
  // mean that one is meant to open over the other.
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
    if (PopUpPanel(p)) return p;
    if (p == root) break;
  }
  return nullptr;
}

bool Shown(const QWidget* w, const QWidget* root) {
  // isVisibleTo asks whether the widget would be seen if `root` were, so a window not yet on
  // screen can be checked too. Child windows are left out because they are not laid out inside
  // this one.
  return w == root || (!w->isWindow() && w->isVisibleTo(root) && w->width() > 0 && w->height() > 0);
}

QRect RootRect(const QWidget* w, const QWidget* root) {
  return {w->mapTo(root, QPoint(0, 0)), w->size()};
}

// The part of `w` its ancestors let through.
QRect ClippedRect(const QWidget* w, const QWidget* root) {
  // Each ancestor up to `root` can cut the rectangle further, and it comes out empty when nothing
  // is left. A child 100 px wide at x = 80 in a parent 120 px wide keeps 40 px.
  QRect r = RootRect(w, root);
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != root->parentWidget(); p = p->parentWidget()) {
    r &= RootRect(p, root);
    if (p == root) break;
  }
  return r;
}

bool Opaque(const QWidget* w) {
  // Controls are taken to hide what is below them even when they do not fill their background.
  return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) || IsControl(w);
}

// The first opaque widget stacked above `w` (at any level up to `root`) that covers all of `area`,
// or, in `partly`, the first opaque non-control that covers some of it.
const QWidget* CoveredBy(const QWidget* w, const QWidget* root, const QRect& area, const QWidget** partly) {
  // Qt keeps siblings in stacking order, so those after `n` in the list are drawn above it.
  // Climbing on to the parents also finds a panel that covers the container `w` sits in.
  for (const QWidget* n = w; n != root && n->parentWidget() != nullptr; n = n->parentWidget()) {
    const QObjectList& siblings = n->parentWidget()->children();
    for (auto i = siblings.indexOf(const_cast<QWidget*>(n)) + 1; i < siblings.size(); ++i) {
      const auto* s = qobject_cast<const QWidget*>(siblings[i]);
      if (s == nullptr || !Shown(s, root) || !Opaque(s)) continue;
      const QRect cover = ClippedRect(s, root);
      // One widget has to cover the whole area by itself; two that cover it between them do not
      // count here.
      if (cover.contains(area)) return s;
      const QRect shared = cover & area;
      // Controls are left out because LayoutProblems reports them when it compares pairs, and
      // pop-up panels because they cover on purpose. The first match is kept, so the caller must
      // pass a pointer set to nullptr.
      if (*partly == nullptr && !IsControl(s) && !PopUpPanel(s) && shared.width() >= kOverlap &&
          shared.height() >= kOverlap) {
        *partly = s;
      }
    }
  }
  return nullptr;
}

int TextFlagsWidth(const QFontMetrics& fm, const QString& text, int flags) {
  // The rectangle is far larger than a text in a window, so the result is the text's own size and
  // not that of the room.
  return fm.boundingRect(QRect(0, 0, 100000, 100000), flags, text).width();
}

QSize TextSize(const QFontMetrics& fm, const QString& text, int flags) {
  return fm.boundingRect(QRect(0, 0, 100000, 100000), flags, text).size();
}

void Fit(std::vector<std::string>& out, const std::string& who, const QString& text, QSize need, QSize room) {
  // With the slacks of 1 and 3, a text 51 px wide fits a room of 50 and one of 52 is reported; a
  // height of 16 fits 13 and 17 is reported. Callers that care about one direction pass a need of
  // 0 for the other.
  if (need.width() > room.width() + kSlack || need.height() > room.height() + kHeightSlack) {
    out.push_back(who + ": text \"" + text.left(60).toStdString() + "\" needs " + std::to_string(need.width()) +
                  "x" + std::to_string(need.height()) + " px, has " + std::to_string(room.width()) + "x" +
                  std::to_string(room.height()));
  }
}

// Rebuilds the room QLabel leaves for its text, which is the contents less margin and indent,
// takes off what ancestors cut away, and measures the text the way the label would draw it.
void CheckLabel(std::vector<std::string>& out, const QLabel* label, const std::string& who, int clippedWidth,
                int clippedHeight) {
  const QString text = label->text();
  if (text.trimmed().isEmpty()) return;
  QRect room = label->contentsRect();
  const int margin = label->margin();
  room.adjust(margin, margin, -margin, -margin);
  int indent = label->indent();
  // A negative indent means QLabel chooses: half the width of an "x" when the label has a frame,
  // otherwise none.
  if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance('x') / 2;
  if (indent > 0) {
    // The indent takes room at the edge the text is aligned to, so a centred text loses none.
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  QSize roomSize = room.size();
  // What the ancestors hide is subtracted, whichever side it is on: a label 100 px wide with 80 px
  // in sight loses 20 px of room.
  roomSize.rwidth() -= label->width() - clippedWidth;
  roomSize.rheight() -= label->height() - clippedHeight;
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  QSize need;
  // Rich text has to be laid out as a document, since font metrics would measure its tags as
  // letters.
  if (rich) {
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(text);
    if (label->wordWrap()) {
      doc.setTextWidth(roomSize.width());
      // The width is capped at the room, so wrapped rich text can be reported for its height
      // alone.
      need = QSize(std::min(static_cast<int>(doc.idealWidth()), roomSize.width()),
                   static_cast<int>(doc.size().height()));
    } else {
      need = QSize(static_cast<int>(doc.idealWidth()), static_cast<int>(doc.size().height()));
    }
  } else {
    int flags = label->alignment().toInt();
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // QLabel treats "&" as a shortcut mark when it has a buddy. Without one the character is drawn
    // and has to be measured.
    if (label->buddy() != nullptr) flags |= Qt::TextShowMnemonic;
    // Clipping can leave a room of zero or less; expandedTo keeps the rectangle at least 1 px each
    // way for the measurement, while Fit still gets the real room.
    need = label->fontMetrics().boundingRect(QRect(QPoint(0, 0), roomSize.expandedTo(QSize(1, 1))), flags, text).size();
    // A text that does not wrap is measured again for its full width, free of the room's limits.
    if (!label->wordWrap()) need.setWidth(TextFlagsWidth(label->fontMetrics(), text, flags & ~Qt::TextWordWrap));
  }
  // An ellipsis in the text is taken as a sign that it was already shortened, so the need is
  // raised until Fit must report it: with 50 px of room it becomes at least 52, above the 51
  // allowed.
  if (text.contains(QChar(0x2026))) need.rwidth() = std::max(need.width(), roomSize.width() + kSlack + 1);
  Fit(out, who, text, need, roomSize);
}

void CheckButton(std::vector<std::string>& out, const QAbstractButton* button, const std::string& who,
                 int clippedWidth) {
  const QString text = button->text();
  if (text.trimmed().isEmpty()) return;
  QStyleOptionButton opt;
  // The style works out the contents from this option, so it needs the button's state, size, text
  // and icon as they would be painted.
  opt.initFrom(button);
  opt.text = text;
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  QStyle* style = button->style();
  QRect room;
  if (qobject_cast<const QCheckBox*>(button) != nullptr) {
    room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
  } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
    room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
  } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
    if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
    room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
  } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
    // Depending on its style such a button may show the icon alone or put the text under it, so
    // the sum of widths used below would not fit it.
    if (tool->toolButtonStyle() != Qt::ToolButtonTextOnly && !button->icon().isNull()) return;
    room = button->rect().adjusted(3, 3, -3, -3);
  } else {
    room = button->rect();
  }
  // TextShowMnemonic leaves the shortcut mark out of the measurement: "&Awards" is as wide as
  // "Awards".
  QSize need = TextSize(button->fontMetrics(), text, Qt::TextShowMnemonic);
  // The icon stands beside the text and takes its own width and a gap of 4 px.
  if (!button->icon().isNull()) need.rwidth() += button->iconSize().width() + 4;
  QSize roomSize = room.size();
  roomSize.rwidth() -= button->width() - clippedWidth;
  if (text.contains(QChar(0x2026))) need.rwidth() = std::max(need.width(), roomSize.width() + kSlack + 1);
  Fit(out, who, text, need, roomSize);
}

// A line edit shows one line: a text wider than the room between its frame's margins is cut, at
// its start or its end, wherever the box has scrolled it.
void CheckLineEdit(std::vector<std::string>& out, const QLineEdit* edit, const std::string& who, int clippedWidth) {
  // The displayed text is what has to fit; in a password box it is the mask and not the content.
  const QString text = edit->displayText();
  if (text.trimmed().isEmpty()) return;
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = edit->rect();
  // An edit without a frame gets a width of 0 here, so the style does not take room away for a
  // border.
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (edit->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
  room = room.marginsRemoved(edit->textMargins());
  constexpr int kLineEditHorizontalMargin = 2;  // the line edit's own margin inside its contents
  QSize roomSize(room.width() - 2 * kLineEditHorizontalMargin, room.height());
  roomSize.rwidth() -= edit->width() - clippedWidth;
  const QSize need(edit->fontMetrics().horizontalAdvance(text), 0);
  // Both heights are 0, so only the width is judged.
  Fit(out, who, text, need, QSize(roomSize.width(), 0));
}

// A text box without a vertical scroll bar shows only what its viewport holds.
void CheckTextBox(std::vector<std::string>& out, const QAbstractScrollArea* box, const QTextDocument* document,
                  const std::string& who) {
  // With any other policy the user can scroll to the rest, so a long text is not cut.
  if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || document == nullptr) return;
  const QString text = document->toPlainText();
  if (text.trimmed().isEmpty()) return;
  // The document has already been laid out to the box's width, so a text too long shows up as
  // extra height. Adding 0.5 rounds to the nearest pixel.
  const QSize need(0, static_cast<int>(document->size().height() + 0.5));
  Fit(out, who, text, need, QSize(0, box->viewport()->height()));
}

void CheckTabs(std::vector<std::string>& out, const QTabBar* bar, const std::string& who) {
  const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    const QString text = bar->tabText(i);
    const QRect r = bar->tabRect(i);
    QSize need = TextSize(bar->fontMetrics(), text, Qt::TextShowMnemonic);
    need.rwidth() += space;
    if (!bar->tabIcon(i).isNull()) need.rwidth() += bar->iconSize().width() + 4;
    // A tab from x = -30 to 69 in a bar 200 px wide keeps min(69, 199) - 0 + 1 = 70 of its 100 px.
    QSize room = r.size();
    // A tab scrolled partly out of its bar shows only a piece of its text.
    room.rwidth() = std::min(r.right(), bar->width() - 1) - std::max(r.left(), 0) + 1;
    Fit(out, who + " tab " + std::to_string(i), text, QSize(need.width(), 0), QSize(room.width(), 0));
  }
}

// Adds up what an item needs: its text in its own font if the model gives one, a margin on both
// sides, and the room for an icon and a check box where the model supplies them.
QSize ItemTextNeed(const QAbstractItemView* view, const QModelIndex& index, const QString& text) {
  QFont font = view->font();
  if (const QVariant f = index.data(Qt::FontRole); f.isValid()) font = f.value<QFont>();
  const QFontMetrics fm(font);
  QSize need = TextSize(fm, text, Qt::AlignLeft);
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  need.rwidth() += 2 * margin;
  if (const QVariant icon = index.data(Qt::DecorationRole); icon.isValid() && !icon.isNull()) {
    need.rwidth() += view->iconSize().isValid() ? view->iconSize().width() + 2 * margin
                                                : view->style()->pixelMetric(QStyle::PM_SmallIconSize) + 2 * margin;
  }
  if (index.data(Qt::CheckStateRole).isValid()) {
    need.rwidth() += view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2 * margin;
  }
  return need;
}

// Whether `view` can be scrolled along `orientation` towards its end (`forward`) or its start,
// bringing in what lies past the visible viewport there, by a scroll bar in sight. (A view
// scrolled by the item hides its bar when its one column is wider than the view.)
bool ScrollsFurther(const QAbstractItemView* view, Qt::Orientation orientation, bool forward, const QWidget* root) {
  const QScrollBar* bar = orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
  // A bar that is hidden or clipped away cannot be used, so what lies past the edge counts as cut.
  if (bar == nullptr || !Shown(bar, root) || ClippedRect(bar, root).isEmpty()) return false;
  return forward ? bar->value() < bar->maximum() : bar->value() > bar->minimum();
}

void CheckItems(std::vector<std::string>& out, const QAbstractItemView* view, const std::string& who,
                const QWidget* root) {
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return;
  const QWidget* viewport = view->viewport();
  // The part of the viewport its ancestors let through, in the viewport's own coordinates.
  const QRect seen = ClippedRect(viewport, root).translated(-viewport->mapTo(root, QPoint(0, 0)));
  if (seen.isEmpty()) return;
  // An item partly past an edge of what is seen is cut there, unless a scroll bar in sight can
  // bring the rest in.
  const bool right = ScrollsFurther(view, Qt::Horizontal, true, root);
  const bool left = ScrollsFurther(view, Qt::Horizontal, false, root);
  const bool down = ScrollsFurther(view, Qt::Vertical, true, root);
  const bool up = ScrollsFurther(view, Qt::Vertical, false, root);
  const auto* table = qobject_cast<const QTableView*>(view);
  const auto* list = qobject_cast<const QListView*>(view);
  int reported = 0;
  // At most 2000 rows directly under the view's root index are looked at, and the view is left
  // after five problems, so a long list does not flood the result.
  const int rows = std::min(model->rowCount(view->rootIndex()), 2000);
  for (int row = 0; row < rows; ++row) {
    if (table != nullptr && table->isRowHidden(row)) continue;
    if (list != nullptr && list->isRowHidden(row)) continue;
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
      if (table != nullptr && table->isColumnHidden(column)) continue;
      // A QListView shows a single column of its model; the others are not on screen.
      if (list != nullptr && column != list->modelColumn()) continue;
      const QModelIndex index = model->index(row, column, view->rootIndex());
      const QRect r = view->visualRect(index);
      // Rows wholly above or below the seen part are passed over, with or without a scroll bar.
      if (!r.isValid() || r.bottom() < seen.top() || r.top() > seen.bottom()) continue;
      // What lies wholly beside the seen part is reached by a scroll bar, or cut whole.
      if (!r.intersects(seen) && (r.left() > seen.right() ? right : left)) continue;
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      // An item 150 px wide in a view showing 100 px has 100 px of room, but the full 150 when a
      // bar in sight can still move right. The other three edges follow the same rule.
      QRect room = r;
      if (!right) room.setRight(std::min(r.right(), seen.right()));
      if (!left) room.setLeft(std::max(r.left(), seen.left()));
      if (!down) room.setBottom(std::min(r.bottom(), seen.bottom()));
      if (!up) room.setTop(std::max(r.top(), seen.top()));
      // An item wholly beside the seen part would get a negative size. Held at 0, it is reported
      // as having no room.
      const QSize roomSize(std::max(0, room.width()), std::max(0, room.height()));
      QSize need = ItemTextNeed(view, index, text);
      if (text.contains(QChar(0x2026))) need.rwidth() = std::max(need.width(), roomSize.width() + kSlack + 1);
      // Fit returns nothing, so the growth of the list tells whether this item was reported.
      const size_t before = out.size();
      Fit(out, who + " item " + std::to_string(row) + "," + std::to_string(column), text, need, roomSize);
      if (out.size() > before && ++reported >= 5) return;
    }
  }
}

void CheckHeader(std::vector<std::string>& out, const QHeaderView* header, const std::string& who) {
  const QAbstractItemModel* model = header->model();
  if (model == nullptr) return;
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  QFont font = header->font();
  for (int section = 0; section < header->count(); ++section) {
    if (header->isSectionHidden(section) || header->sectionSize(section) == 0) continue;
    const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty()) continue;
    const QVariant f = model->headerData(section, header->orientation(), Qt::FontRole);
    const QFontMetrics fm(f.isValid() ? f.value<QFont>() : font);
    QSize need = TextSize(fm, text, Qt::AlignLeft);
    need.rwidth() += 2 * margin;
    // The sort arrow shares the section with the text; the font's height is allowed for it.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) need.rwidth() += fm.height();
    // In a horizontal header the section size is the width. In a vertical one it is the row
    // height, so the width comes from the header itself.
    const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section) : header->width();
    Fit(out, who + " section " + std::to_string(section), text, QSize(need.width(), 0), QSize(room, 0));
  }
}

}  // namespace

std::vector<std::string> LayoutProblems(QWidget& window) {
  std::vector<std::string> out;
  QWidget* root = &window;
  // Applies style and fonts first, since the sizes measured below depend on them and the window
  // may not have been shown yet.
  root->ensurePolished();

  struct Control {
    const QWidget* widget;
    // The clipped rectangle, so the parts of a control that are out of sight cannot count as an
    // overlap.
    QRect rect;
  };
  std::vector<Control> controls;
  QList<QWidget*> all = root->findChildren<QWidget*>();
  all.prepend(root);
  for (const QWidget* w : all) {
    if (!Shown(w, root)) continue;
    bool hidden = false;
    bool insideControl = false;
    for (const QWidget* p = w->parentWidget(); p != nullptr && w != root; p = p->parentWidget()) {
      if (!Shown(p, root)) hidden = true;
      // The parts inside a control, such as a table's headers or the edit of a spin box, always
      // lie over it. They still get their text checks but stay out of the overlap comparison.
      if (IsControl(p)) insideControl = true;
      if (p == root) break;
    }
    if (hidden) continue;
    const QRect clipped = ClippedRect(w, root);
    if (clipped.isEmpty()) continue;
    const QWidget* partly = nullptr;
    // What is wholly covered cannot be read anyway, so its texts and overlaps are not judged. A
    // partial cover is noted in `partly` and reported below for controls.
    if (CoveredBy(w, root, clipped, &partly) != nullptr) continue;
    const std::string who = Describe(w, root);
    if (IsControl(w) && !insideControl) {
      controls.push_back({w, clipped});
      if (partly != nullptr) out.push_back(who + ": partly covered by " + Describe(partly, root));
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      CheckLabel(out, label, who, clipped.width(), clipped.height());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      CheckButton(out, button, who, clipped.width());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
      CheckLineEdit(out, edit, who, clipped.width());
    } else if (const auto* textEdit = qobject_cast<const QTextEdit*>(w)) {
      CheckTextBox(out, textEdit, textEdit->document(), who);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
      CheckTabs(out, bar, who);
    } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
      // Asked before QAbstractItemView, from which QHeaderView derives; the other way round a
      // header would be checked as a list of items.
      CheckHeader(out, header, who);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
      CheckItems(out, view, who, root);
    }
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QRect shared = controls[i].rect & controls[j].rect;
      // Both directions must share at least 3 px. A control covering x = 0 to 99 and its neighbour
      // starting at 98 share 2 px and pass; a start at 97 is reported if the heights meet as well.
      if (shared.width() < kOverlap || shared.height() < kOverlap) continue;
      if (PopUpOf(controls[i].widget, root) != PopUpOf(controls[j].widget, root)) continue;
      out.push_back(Describe(controls[j].widget, root) + ": lies over " + Describe(controls[i].widget, root));
    }
  }
  return out;
}

}  // namespace huddle::test
