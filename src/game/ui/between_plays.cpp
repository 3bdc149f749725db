/*
 * Turns the mouse, the formation lists, the lineup menus and the history buttons of the game
 * window into calls of the between-plays rules. The handlers for formations, lineups and marker
 * clicks fetch the call area, do nothing without one, and hand the session, the turn and a fresh
 * set of callbacks from Seams() to a rule function, which acts back on the window through those
 * callbacks. The call area has to be filled first, because its defence frame is looked up once,
 * while this object is built. The openers are looked up whenever Seams() runs, so they may be
 * registered later.
 */
#include "game/ui/between_plays.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "display/player_card.h"
#include "display/ui/field_widget.h"
#include "display/ui/lineup_tab.h"
#include "display/ui/player_picture_box.h"
#include "game/call_turn.h"
#include "game/defense_box.h"
#include "game/ui/call_area.h"
#include "game/ui/defense_frame.h"
#include "game/ui/field_panel.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/lineup_tab_panel.h"
#include "game/ui/offense_box.h"
#include "narration/ui/pbp_panels.h"

namespace huddle {
namespace {

// The lookup key shared by registration and Openers(). The holder class has no Q_OBJECT of its
// own, so it is found by this object name and then checked with dynamic_cast.
constexpr const char* kOpenersName = "GameWindowOpeners";

// The registered openers, kept as a child object of the game window's owner.
class OpenersHolder : public QObject {
 public:
  OpenersHolder(QObject* owner, GameWindowOpeners openers) : QObject(owner), openers(std::move(openers)) {
    setObjectName(kOpenersName);
  }
  GameWindowOpeners openers;
};

// A twip is 1/1440 inch, so at 96 dpi one pixel is 15 twips and 10 pixels give 150. A widget that
// reports no resolution is taken as 96 dpi, which also keeps the division away from zero.
int PixelsToTwips(const QWidget& widget, int pixels) {
  const double dpi = widget.logicalDpiX() > 0 ? widget.logicalDpiX() : 96;
  return static_cast<int>(std::lround(pixels * 1440.0 / dpi));
}
// The inverse, rounded to the nearest pixel: at 96 dpi 150 twips give 10 pixels, and 100 twips
// (6.67) give 7.
int TwipsToPixels(const QWidget& widget, int twips) {
  const double dpi = widget.logicalDpiX() > 0 ? widget.logicalDpiX() : 96;
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

// The name is tested before the side, so a marker with "Video" in its name counts as a picture for
// offence and defence alike.
CardMarkerKind KindOf(const FieldMarkerBox& marker) {
  if (marker.Name.contains("Video")) return CardMarkerKind::Picture;
  return marker.Offense ? CardMarkerKind::OffenseText : CardMarkerKind::DefenseText;
}

}  // namespace

void RegisterGameWindowOpeners(QWidget* owner, GameWindowOpeners openers) {
  if (owner == nullptr) return;
  // The old holder goes before the new one is made: two children with the same name would leave it
  // to child order which one a lookup finds. The new holder belongs to the owner and is deleted
  // with it.
  if (QObject* old = owner->findChild<QObject*>(kOpenersName, Qt::FindDirectChildrenOnly)) delete old;
  new OpenersHolder(owner, std::move(openers));
}

// The form is the QObject parent, so it owns this object. The field widget, the options frame and
// the two team labels may be absent and are tested for null; the other widgets are used unchecked
// and must already exist in the form.
BetweenPlays::BetweenPlays(GAMEFORM& form) : QObject(&form), form_(form), session_(form.session()) {
  setObjectName("BetweenPlays");
  card_ = new PlayerPictureBox(form.field());

  field_ = FieldWidgetOf(form);
  client_ = form.field()->parentWidget();
  pbp_ = form.pbpPicture();
  lineupTab_ = form.lineupTab();
  defenseFrame_ = form.defenseFrame();
  offenseFrame_ = form.offenseFrame();
  optionsFrame_ = form.findChild<QWidget*>("OffenseOptionsFrame");
  callCover_ = form.callCover();
  visitorLabel_ = form.findChild<QLabel*>("VISITORLABEL");
  homeLabel_ = form.findChild<QLabel*>("HOMELABEL");
  if (field_ != nullptr) {
    // Without mouse tracking Qt sends move events only while a button is held down, and hovering
    // over a marker would show no card.
    field_->setMouseTracking(true);
    field_->installEventFilter(this);
  }
  // Where the mouse hides the card and the play box (the field's own moves are the markers').
  std::vector<QWidget*> watched = {client_, pbp_, lineupTab_, defenseFrame_};
  if (optionsFrame_ != nullptr) watched.push_back(optionsFrame_);
  // A label lying on the play-by-play panel receives the mouse itself, so the labels present now
  // are watched along with the panel. A label added later would not be.
  for (QLabel* label : pbp_->findChildren<QLabel*>()) watched.push_back(label);
  for (QWidget* w : watched) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // The team labels are watched for presses only, so they need no mouse tracking.
  for (QWidget* label : {visitorLabel_, homeLabel_})
    if (label != nullptr) label->installEventFilter(this);

  MakeOffensePlatoonList();
  if (LineupTab* tab = LineupTabOf(form))
    connect(tab, &LineupTab::lineupRowClicked, this, &BetweenPlays::LineupGridClicked);
  if (auto* frame = form.findChild<DefenseFrame*>())
    frame->platoonChosen = [this](int entry) { DefensePlatoonClicked(entry); };
  MakeHistoryButtons();
  AddLineupMenus();
  offenseFrame_->installEventFilter(this);
  // Run by the form as an activation step: the buttons are placed again, the list follows the
  // game's formation, and the menu captions change only when the layout supplies one. An empty
  // caption leaves the previous text standing.
  form.AddActivationStep([this] {
    PlaceHistoryButtons();
    SyncOffensePlatoonList();
    const ActivationLayout& layout = form_.activationLayout();
    if (auto* visitor = form_.findChild<QAction*>("VisitorLineupMenu");
        visitor && !layout.VisitorLineupCaption.empty())
      visitor->setText(RecordText(layout.VisitorLineupCaption));
    if (auto* home = form_.findChild<QAction*>("HomeLineupMenu"); home && !layout.HomeLineupCaption.empty())
      home->setText(RecordText(layout.HomeLineupCaption));
  });
}

const GameWindowOpeners* BetweenPlays::Openers() const {
  // Walks up from the form's parent, so the nearest ancestor with a holder wins. The pointer
  // returned leads into that holder and dies when a new registration replaces it; use it at once
  // and don't store it.
  for (QObject* o = form_.parent(); o != nullptr; o = o->parent())
    if (auto* holder =
            dynamic_cast<OpenersHolder*>(o->findChild<QObject*>(kOpenersName, Qt::FindDirectChildrenOnly)))
      return &holder->openers;
  return nullptr;
}

// Built anew for every rule call, so it sees the current call area and openers. The opener
// functions are copied into the callbacks and so outlive a replaced registration, while the form
// and the call area are held as bare pointers. A callback whose opener is missing stays empty.
BetweenPlaysSeams BetweenPlays::Seams() {
  BetweenPlaysSeams seams;
  GAMEFORM* form = &form_;
  CallArea* area = CallAreaOf(form_);
  seams.HidePlayBox = [this] { ClosePlayBox(); };
  seams.HideFieldPlayerCard = [this] { HideFieldPlayerCard(); };
  seams.DisplayLineupTab = form_.displays().DisplayLineupTab;
  seams.ResetSpecialFormations = [form] {
    if (auto* list = form->findChild<QComboBox*>("SpecialFormationsList"); list && list->count() > 0)
      list->setCurrentIndex(0);
  };
  seams.FillPlayOptions = [form] {
    if (OffenseBox* box = OffenseBoxOf(*form)) box->FillPlayOptions();
  };
  // The call boxes are rebuilt only while they show a call.
  seams.BuildOffenseCallBox = [form] {
    // isHidden asks about the frame's own state only, so a frame that was not hidden itself counts
    // as showing even while the whole window is off screen.
    if (OffenseBox* box = OffenseBoxOf(*form); box && !form->offenseFrame()->isHidden()) box->Build();
  };
  seams.BuildDefenseCallBox = [form, area] {
    if (area == nullptr || form->defenseFrame()->isHidden()) return;
    // Two steps: the rule fills the box's data, then Sync brings the widget into line with it.
    // Without the second the frame would keep showing the old rows.
    BuildDefenseCallBox(form->session(), area->defenseBox(), area->turn().Networked());
    if (auto* frame = form->findChild<DefenseFrame*>()) frame->Sync();
  };
  seams.ShowDefenseBox = [form] {
    if (auto* frame = form->findChild<DefenseFrame*>()) frame->Sync();
  };
  seams.FocusKeyList = [area] {
    // On a two-computer game the keyboard focus is left where it is.
    if (area != nullptr && !area->turn().Networked()) area->FocusCallList();
  };
  if (const GameWindowOpeners* openers = Openers()) {
    if (openers->QuickSub)
      seams.QuickSub = [form, open = openers->QuickSub](int side, int slot) { open(form, side, slot); };
    if (openers->GameLineup)
      seams.GameLineup = [form, open = openers->GameLineup](int side) { open(form, side); };
    if (openers->PlayerWindow)
      seams.PlayerWindow = [form, open = openers->PlayerWindow](int side, int player) {
        open(form, side, player);
      };
  }
  return seams;
}

void BetweenPlays::MakeOffensePlatoonList() {
  offensePlatoonList_ = new QComboBox(form_.offenseFrame());
  offensePlatoonList_->setObjectName("OffensePlatoonList");
  // Formations are numbered from 1 and list entries from 0, so entry 0 holds formation 1.
  // SyncOffensePlatoonList and FieldClick rely on this shift.
  for (int f = 1; f <= kOffenseFormations; ++f)
    offensePlatoonList_->addItem(
        RecordText(Trim(session_.tables.OffenseFormationNames[static_cast<size_t>(f)])));
  // Beside the special formations, in the offence box's column of buttons.
  if (auto* special = form_.offenseFrame()->findChild<QComboBox*>("SpecialFormationsList")) {
    offensePlatoonList_->setFont(special->font());
    for (QLayout* layout : form_.offenseFrame()->findChildren<QLayout*>()) {
      // indexOf gives -1 for a layout that does not hold the special formations list directly, so
      // the search goes on to the one that does. Inserting at its index puts the new list just
      // before it.
      const int at = layout->indexOf(special);
      if (at < 0) continue;
      if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->insertWidget(at, offensePlatoonList_);
      break;
    }
  }
  // activated comes only from the user's choice, not from setCurrentIndex, so bringing the list
  // into line with the game does not choose a formation again.
  connect(offensePlatoonList_, &QComboBox::activated, this,
          [this](int entry) { OffensePlatoonClicked(entry); });
}

void BetweenPlays::SyncOffensePlatoonList() {
  CallArea* area = CallAreaOf(form_);
  syncing_ = true;
  // Formation 3 selects entry 2. The clamp keeps a formation outside the range on a real entry: 0
  // selects the first one and a number too high the last.
  offensePlatoonList_->setCurrentIndex(std::clamp(session_.game.OffenseFormation, 1, kOffenseFormations) - 1);
  offensePlatoonList_->setEnabled(area == nullptr || area->controls().PlatoonListsEnabled);
  syncing_ = false;
}

void BetweenPlays::MakeHistoryButtons() {
  QWidget* client = form_.pbpPicture()->parentWidget();
  // The buttons are siblings of the play-by-play panel, not its children, so their geometry is in
  // the coordinates of the panel's parent.
  previous_ = new QPushButton("<", client);
  previous_->setObjectName("PreviousCommand");
  next_ = new QPushButton(">", client);
  next_->setObjectName("NextCommand");
  connect(previous_, &QPushButton::clicked, this, [this] { PreviousCommand(); });
  connect(next_, &QPushButton::clicked, this, [this] { NextCommand(); });
  PlaceHistoryButtons();
}

void BetweenPlays::PlaceHistoryButtons() {
  // The panel is already watched before the buttons are made, so a move or resize of it can lead
  // here while they are still null.
  if (previous_ == nullptr || next_ == nullptr) return;
  previous_->setGeometry(form_.ToPixels(form_.placement().PreviousButton));
  next_->setGeometry(form_.ToPixels(form_.placement().NextButton));
  // As siblings of the panel the buttons could be covered by it, so they are brought to the front
  // after each placement.
  previous_->raise();
  next_->raise();
  // The play-by-play lines stop above the buttons; the panel fills its frame inside the border.
  if (GameWindowHooks* hooks = GameWindowHooksOf(form_); hooks != nullptr && hooks->pbp != nullptr) {
    // The panel's inner area is moved into its parent's coordinates, where the buttons' y values
    // also count. QRect's bottom is the last row inside, hence the + 1: an area of 200 rows from y
    // = 10 ends at 209, and buttons at y = 190 ask for 210 - 190 = 20 pixels.
    const QRect lines = pbp_->contentsRect().translated(pbp_->pos());
    hooks->pbp->SetFootRoom(lines.bottom() + 1 - std::min(previous_->y(), next_->y()));
  }
}

void BetweenPlays::AddLineupMenus() {
  // Two commands on the menu bar itself, captioned with the teams' cities once a game is on.
  for (int side = 1; side <= 2; ++side) {
    QAction* item = form_.menuBar()->addAction(side == 1 ? "Visitor Lineup" : "Home Lineup");
    item->setObjectName(side == 1 ? "VisitorLineupMenu" : "HomeLineupMenu");
    connect(item, &QAction::triggered, this, [this, side] { OpenGameLineup(side); });
  }
}

void BetweenPlays::ClosePlayBox() {
  // Goes through the call area, whose HidePlayerCard takes down the field-goal box as well as the
  // play list box.
  if (CallArea* area = CallAreaOf(form_)) area->HidePlayerCard();
}

void BetweenPlays::HideFieldPlayerCard() {
  card_->hide();
}

void BetweenPlays::RedrawBothInHorizontalView() {
  if (session_.setup.ProgramSetup.FieldView != 1) return;
  session_.hooks->RedrawOffense();
  session_.hooks->RedrawDefense();
}

void BetweenPlays::OffensePlatoonClicked(int entry) {
  if (syncing_) return;
  CallArea* area = CallAreaOf(form_);
  if (area == nullptr) return;
  huddle::ChooseOffenseFormation(session_, area->turn(), Seams(), entry);
  // The list is set from the game again, so it shows the formation in force, whatever the rule
  // made of the chosen entry.
  SyncOffensePlatoonList();
}

void BetweenPlays::DefensePlatoonClicked(int entry) {
  CallArea* area = CallAreaOf(form_);
  if (area == nullptr) return;
  huddle::ChooseDefenseFormation(session_, area->turn(), area->defenseBox(), Seams(), entry);
}

void BetweenPlays::OpenGameLineup(int side) {
  CallArea* area = CallAreaOf(form_);
  if (area == nullptr) return;
  // The qualifier is needed: inside the class the plain name would find this member instead of the
  // rule function.
  huddle::OpenGameLineup(session_, area->turn(), Seams(), side, rosterWindowOpen_);
}

void BetweenPlays::LineupGridClicked(int side, int row) {
  CallArea* area = CallAreaOf(form_);
  if (area == nullptr) return;
  ClickLineupGrid(session_, area->turn(), Seams(), side, row);
}

void BetweenPlays::PreviousCommand() {
  StepPlayHistory(session_, -1, [this] {
    GameWindowHooks* hooks = GameWindowHooksOf(form_);
    if (hooks == nullptr || hooks->pbp == nullptr) return;
    hooks->pbp->Flag()->hide();
    hooks->pbp->ClearLines(PbpPanel::kLineLabels - 1);
    hooks->pbp->DefenseLabel()->resize(hooks->pbp->Line(0)->width(), hooks->pbp->DefenseLabel()->height());
  });
}

void BetweenPlays::NextCommand() {
  StepPlayHistory(session_, +1, [this] {
    GameWindowHooks* hooks = GameWindowHooksOf(form_);
    if (hooks == nullptr || hooks->pbp == nullptr) return;
    hooks->pbp->Flag()->hide();
    hooks->pbp->ClearLines(PbpPanel::kLineLabels - 1);
  });
}

void BetweenPlays::ShowCardOver(const FieldMarkerBox& marker) {
  FieldWidget* field = field_;
  if (field == nullptr || !form_.specialTeamsFrame()->isHidden()) return;
  const int side = marker.Offense ? session_.game.OffenseSide : session_.game.DefenseSide;
  const int player = FieldPlayerAt(session_, side, marker.Slot);
  // Mouse moves keep coming while the pointer stays on one marker; a card already showing this
  // player is left alone instead of being fetched and placed again.
  if (card_->isVisible() && card_->side() == side && card_->player() == player) return;
  const std::optional<PlayerCardView> view = ShowFieldPlayerCard(session_, side, player);
  if (!view) return;

  // The placement in twips of the field panel; the field image fills the panel below its frame.
  const QWidget& panel = *form_.field();
  // Marker positions are relative to the field widget, but the card is a child of the field panel,
  // so both points are mapped into the panel's coordinates.
  const QPoint markerAt = field->mapTo(form_.field(), marker.Rect.topLeft());
  const QPoint fieldAt = field->mapTo(form_.field(), QPoint(0, 0));
  CardPlacementInput in;
  in.MarkerLeft = PixelsToTwips(panel, markerAt.x());
  in.MarkerTop = PixelsToTwips(panel, markerAt.y());
  in.MarkerWidth = PixelsToTwips(panel, marker.Rect.width());
  in.CardWidth = PixelsToTwips(panel, card_->width());
  in.CardHeight = PixelsToTwips(panel, card_->height());
  // Measured from the panel's top, so the strip above the field counts too: a field 400 pixels
  // high starting at y = 20 gives 420 pixels, or 6300 twips at 96 dpi.
  in.ImageHeight = PixelsToTwips(panel, fieldAt.y() + field->height());
  // The distance from the panel's left edge to its parent's right edge: a parent 1000 pixels wide
  // with the panel at x = 40 leaves 960.
  in.RoomRight = PixelsToTwips(panel, panel.parentWidget()->width() - panel.x());
  in.Kind = KindOf(marker);
  const CardPlacement at = PlaceFieldPlayerCard(in);
  card_->move(TwipsToPixels(panel, at.Left), TwipsToPixels(panel, at.Top));
  card_->SetShown(side, player);
  card_->ShowCard(*view);
}

void BetweenPlays::FieldMouseMove(const QPoint& point) {
  FieldWidget* field = field_;
  if (field == nullptr) return;
  if (const FieldMarkerBox* marker = field->MarkerAt(point)) {
    // Copied, so the work below does not depend on the pointer staying valid if the field's
    // markers are redrawn.
    const FieldMarkerBox over = *marker;
    ShowCardOver(over);
    return;
  }
  // The field image: the card hidden (the markers redrawn in the horizontal view) and the play
  // box closed.
  if (card_->isVisible()) {
    HideFieldPlayerCard();
    RedrawBothInHorizontalView();
  }
  ClosePlayBox();
}

void BetweenPlays::FieldClick(const QPoint& point) {
  FieldWidget* field = field_;
  CallArea* area = CallAreaOf(form_);
  if (field == nullptr || area == nullptr) return;
  const FieldMarkerBox* marker = field->MarkerAt(point);
  if (marker == nullptr) return;
  const FieldMarkerBox clicked = *marker;
  if (clicked.Offense) {
    // The entry picked in the list counts; with nothing selected the game's formation stands in,
    // formation 4 as entry 3. The defence below follows the same rule, but reads the index from
    // the box's data instead of a widget.
    const int entry = offensePlatoonList_->currentIndex() >= 0 ? offensePlatoonList_->currentIndex()
                                                               : session_.game.OffenseFormation - 1;
    ClickOffenseMarker(session_, area->turn(), Seams(), clicked.Slot, entry);
  } else {
    const int index = area->defenseBox().DefensePlatoonList.Index;
    const int entry = index >= 0 ? index : session_.game.DefenseFormation - 1;
    ClickDefenseMarker(session_, area->turn(), area->defenseBox(), Seams(), clicked.Slot, entry);
  }
}

bool BetweenPlays::eventFilter(QObject* watched, QEvent* event) {
  // Only the watched widgets' own events lead into the window (which may be half destroyed when
  // its children send their last events).
  const QEvent::Type type = event->type();
  if (watched == field_ && type == QEvent::MouseMove)
    FieldMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
  if (watched == field_ && type == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) FieldClick(mouse->position().toPoint());
  }
  // The field is finished here: its moves were handled by marker, and the hiding rules for the
  // other widgets must not run on them too.
  if (watched == field_) return QObject::eventFilter(watched, event);
  if (type == QEvent::Show && watched == offenseFrame_) SyncOffensePlatoonList();
  if ((type == QEvent::Move || type == QEvent::Resize) && watched == pbp_) PlaceHistoryButtons();
  // A press with any mouse button opens the lineup, unlike the field, which wants the left one.
  // While the call cover is up the labels do nothing.
  if (type == QEvent::MouseButtonPress && (watched == visitorLabel_ || watched == homeLabel_) &&
      callCover_->isHidden())
    OpenGameLineup(watched == visitorLabel_ ? 1 : 2);
  if (type != QEvent::MouseMove) return QObject::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return QObject::eventFilter(watched, event);
  // What a move hides depends on where it lands: the client area closes the play box, the
  // play-by-play panel closes both card and box, the defence and options frames take the card only
  // and redraw a horizontal field, and the lineup tab just hides the card.
  if (widget == client_) {
    ClosePlayBox();
  } else if (widget == pbp_ || pbp_->isAncestorOf(widget)) {
    HideFieldPlayerCard();
    ClosePlayBox();
  } else if (widget == defenseFrame_ || widget == optionsFrame_) {
    if (card_->isVisible()) {
      HideFieldPlayerCard();
      RedrawBothInHorizontalView();
    }
  } else if (widget == lineupTab_) {
    HideFieldPlayerCard();
  }
  // The base class returns false, so the watched widgets still receive their events after this
  // filter has acted on them.
  return QObject::eventFilter(watched, event);
}

void FillBetweenPlays(GAMEFORM& form) {
  // The form owns the new object through the QObject parent, so no pointer is kept here. Call it
  // once per form: a second call would add a second set of buttons, menus and filters.
  new BetweenPlays(form);
}

BetweenPlays* BetweenPlaysOf(const GAMEFORM& form) {
  // Null until FillBetweenPlays has run for this form.
  return form.findChild<BetweenPlays*>("BetweenPlays", Qt::FindDirectChildrenOnly);
}

}  // namespace huddle
