/*
 * Runs the part of the game window where plays are called: it shows the offence, defence or
 * special-teams frame that fits the game's phase, and passes the user's choices to the call rules.
 * The rules fill plain data such as the defence box, and Sync or the Show methods then copy it to
 * the widgets, so data comes first and display second. The turn object decides what a two-computer
 * game allows; it starts as a local turn and can be replaced at any time.
 */
#include "game/ui/call_area.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "common/ui/sound_player.h"
#include "game/call_turn.h"
#include "game/play_call.h"
#include "game/ui/defense_frame.h"
#include "game/ui/game_form.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/opening_picture.h"
#include "game/ui/poor_call_warning.h"
#include "narration/ui/pbp_panels.h"

namespace huddle {
namespace {

// The side of the square in pixels. Parts of the drawings below use fixed coordinates, such as the
// crossbar at y = 50, so changing this size means adjusting them too.
constexpr int kPictureSize = 96;

// The program ships no kick pictures: a goalpost or a punted ball's flight stands in.
QPixmap KickPicture(bool punt) {
  QPixmap picture(kPictureSize, kPictureSize);
  picture.fill(QColor(30, 110, 40));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(0, kPictureSize - 14, kPictureSize, kPictureSize - 14);
  if (punt) {
    QPainterPath flight;
    flight.moveTo(12, kPictureSize - 16);
    // The curve runs from (12, 80) to (84, 80) with its control point at (48, -10), so it peaks at
    // y = 35. The ball is centred at (48, 26), just above that peak.
    flight.quadTo(kPictureSize / 2, -10, kPictureSize - 12, kPictureSize - 16);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawPath(flight);
    p.setBrush(QColor(139, 69, 19));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(kPictureSize / 2.0, kPictureSize / 4.0 + 2), 8, 5);
  } else {
    p.setPen(QPen(QColor(250, 220, 40), 4));
    // The post stands at x = 48 from the ground line at y = 82 up to the crossbar at y = 50; the
    // uprights rise from its ends, x = 22 and x = 74, to y = 8.
    const int mid = kPictureSize / 2;
    p.drawLine(mid, kPictureSize - 14, mid, 50);
    p.drawLine(mid - 26, 50, mid + 26, 50);
    p.drawLine(mid - 26, 50, mid - 26, 8);
    p.drawLine(mid + 26, 50, mid + 26, 8);
  }
  return picture;
}

// A fragment without a selector, so it works both as a label's whole style and inside the braces
// of a named rule.
QString Colours(const SideColors& c) {
  return QString("color: %1; background-color: %2;")
      .arg(StoredColour(c.Fore).name(), StoredColour(c.Back).name());
}

}  // namespace

CallArea::CallArea(GAMEFORM& form)
    : QObject(&form), form_(form), session_(form.session()), turn_(std::make_unique<LocalCallTurn>()) {
  setObjectName("CallArea");
  BuildSpecialTeamsFrame();

  // The frame asks for a desk through the callback each time, so it picks up a turn set later by
  // SetTurn. In the second callback AudibleState 2 keeps the frame on view during the computer's
  // call.
  defense_ = new DefenseFrame(
      defenseBox_, [this] { return Desk(); },
      [this] {
        // The frame goes before the computer's call, which may open the next box.
        if (session_.game.AudibleState != 2) form_.defenseFrame()->hide();
        DefenseComputerCommand(session_, defenseBox_, form_.engine());
        defense_->Sync();
      },
      form.defenseFrame());
  auto* layout = new QVBoxLayout(form.defenseFrame());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(defense_);

  audibleText_ = new QLabel(form.audibleBox());
  audibleText_->setObjectName("DefenseAudibleText");
  auto* audibleLayout = new QVBoxLayout(form.audibleBox());
  audibleLayout->addWidget(audibleText_);

  // The field-goal box pops up over the offence frame.
  fieldGoalBox_ = new QFrame(&form);
  fieldGoalBox_->setObjectName("FieldGoalBox");
  fieldGoalBox_->setFrameShape(QFrame::Box);
  fieldGoalBox_->setAutoFillBackground(true);
  auto* box = new QVBoxLayout(fieldGoalBox_);
  box->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout();
  fieldGoalLabel_ = new QLabel(fieldGoalBox_);
  fieldGoalLabel_->setObjectName("FieldGoalLabel");
  auto* close = new QPushButton("X", fieldGoalBox_);
  close->setObjectName("XFieldGoalCommand");
  close->setFixedWidth(24);
  top->addWidget(fieldGoalLabel_, 1);
  top->addWidget(close);
  box->addLayout(top);
  fieldGoalList_ = new QListWidget(fieldGoalBox_);
  fieldGoalList_->setObjectName("FieldGoalList");
  // A fixed-width font keeps the columns of the rows in line and lets BuildFieldGoalBox work out
  // the width from a count of characters.
  fieldGoalList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  box->addWidget(fieldGoalList_);
  fieldGoalBottom_ = new QLabel(fieldGoalBox_);
  fieldGoalBottom_->setObjectName("FieldGoalBottomLabel");
  fieldGoalBottom_->setAlignment(Qt::AlignCenter);
  box->addWidget(fieldGoalBottom_);
  fieldGoalBox_->hide();
  connect(close, &QPushButton::clicked, this, [this] { XPlayBoxCommand(); });
  // Both signals are connected and the setting is read at the click: 0 commits on a single click,
  // 1 on a double click. A changed setting therefore works at once, and one gesture does not
  // commit twice.
  connect(fieldGoalList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (session_.setup.ProgramSetup.OffensePlaySelect == 0) CommitFieldGoalRow(fieldGoalList_->row(item));
  });
  connect(fieldGoalList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (session_.setup.ProgramSetup.OffensePlaySelect == 1) CommitFieldGoalRow(fieldGoalList_->row(item));
  });
}

// Defined where call_turn.h is included, because unique_ptr needs the complete CallTurn type to
// delete it.
CallArea::~CallArea() = default;

void CallArea::SetTurn(std::unique_ptr<CallTurn> turn) {
  // A null turn is ignored, so turn_ always points to a turn and the rest of the class uses it
  // unchecked.
  if (turn) turn_ = std::move(turn);
}

// True only for an override cursor of the wait shape; another override cursor, or a cursor set on
// a single widget, does not count.
bool CallArea::Hourglass() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

DefenseDesk CallArea::Desk() {
  // Made for one use: it carries the turn and the hourglass state of this moment, so it should not
  // be kept across a SetTurn.
  return DefenseDesk{session_, defenseBox_, *turn_, form_.engine(), Hourglass()};
}

void CallArea::BuildSpecialTeamsFrame() {
  QFrame* frame = form_.specialTeamsFrame();
  auto* outer = new QVBoxLayout(frame);
  outer->setContentsMargins(6, 6, 6, 6);
  specialShape_ = new QFrame(frame);
  specialShape_->setObjectName("SpecialTeamShape");
  auto* layout = new QVBoxLayout(specialShape_);
  specialLabel_ = new QLabel(specialShape_);
  specialLabel_->setObjectName("SpecialTeamPlayCallLabel");
  specialLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = specialLabel_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  specialLabel_->setFont(bold);
  layout->addWidget(specialLabel_);
  accentShape_ = new QFrame(specialShape_);
  accentShape_->setObjectName("SpecialAccentShape");
  auto* accent = new QHBoxLayout(accentShape_);
  auto* buttons = new QVBoxLayout();
  // The buttons are numbered from 1 to match SpecialCommand1 to SpecialCommand6, and slot 0 is not
  // used. The number is captured by value, so each button reports its own.
  for (int i = 1; i <= 6; ++i) {
    auto* button = new QPushButton(accentShape_);
    button->setObjectName(QString("SpecialCommand%1").arg(i));
    button->setStyleSheet("text-align: left; padding: 3px 8px;");
    buttons->addWidget(button);
    specialButtons_[static_cast<size_t>(i)] = button;
    connect(button, &QPushButton::clicked, this, [this, i] { SpecialCommand(i); });
  }
  buttons->addStretch();
  accent->addLayout(buttons, 1);
  auto* pictures = new QVBoxLayout();
  fieldGoalImage_ = new QLabel(accentShape_);
  fieldGoalImage_->setObjectName("FieldGoalImage");
  // Both pictures are set once here; ShowSpecialTeams then shows one and hides the other.
  fieldGoalImage_->setPixmap(KickPicture(false));
  puntImage_ = new QLabel(accentShape_);
  puntImage_->setObjectName("PuntImage");
  puntImage_->setPixmap(KickPicture(true));
  pictures->addWidget(fieldGoalImage_);
  pictures->addWidget(puntImage_);
  pictures->addStretch();
  accent->addLayout(pictures);
  layout->addWidget(accentShape_, 1);
  outer->addWidget(specialShape_);
}

void CallArea::HideCallFrames() {
  form_.offenseFrame()->hide();
  form_.defenseFrame()->hide();
  form_.specialTeamsFrame()->hide();
  form_.audibleBox()->hide();
}

void CallArea::SetFbPlayCallingBox() {
  // Starting with all frames hidden leaves one call frame at most on view. A phase that maps to
  // none of the cases below leaves them all hidden.
  HideCallFrames();
  const Game& g = session_.game;
  switch (CallFrameOfPhase(g.PlayPhase)) {
    case CallFrame::Offense:
      if (form_.offenseBox().Build) form_.offenseBox().Build();
      form_.offenseFrame()->show();
      form_.offenseFrame()->raise();
      break;
    case CallFrame::Defense:
      ShowDefense();
      break;
    case CallFrame::SpecialTeams:
      ShowSpecialTeams();
      break;
  }
  // Comes after the frames were raised, since raising one later would cover what this keeps on
  // top.
  KeepPregameOnTop(form_);
  if (turn_->Networked()) turn_->SetInternetTurn();
}

void CallArea::ShowDefense() {
  Session& s = session_;
  FillDefenseOptions(s, defenseBox_);
  // Entry 0 is formation 1. The index is set before the box is built and synced, so the frame
  // appears with the game's present formation selected.
  defenseBox_.DefensePlatoonList.Index = s.game.DefenseFormation - 1;
  BuildDefenseCallBox(s, defenseBox_, turn_->Networked());
  defense_->Sync();
  QFrame* audible = form_.audibleBox();
  if (defenseBox_.AudibleShown) {
    QStringList lines;
    for (const std::string& line : defenseBox_.AudibleLines) lines << RecordText(line);
    audibleText_->setText(lines.join('\n'));
    audible->show();
    audible->raise();
  }
  // Shown before the focus is set, because FocusCallList looks for a visible frame.
  form_.defenseFrame()->show();
  form_.defenseFrame()->raise();
  // The five calls are typed too: the box takes the keyboard.
  if (s.game.CallList.size() == 5) FocusCallList();
  // The defence is the peer's on a two-computer game when this computer coaches the offence.
  const int32_t offense = s.game.OffenseSide;
  // Checked last, so the box is filled even when the frame is then hidden. If side 1 has the ball,
  // a host coaching side 1 sees no defence frame, and neither does a joining computer whose side
  // is 1.
  if ((turn_->Networked() && !turn_->Joining() && turn_->HostSide() == offense) ||
      (turn_->Joining() && turn_->ClientSide() == offense))
    form_.defenseFrame()->hide();
}

void CallArea::ShowSpecialTeams() {
  const SpecialTeamsView view = SpecialTeamsBox(session_);
  specialLabel_->setText(RecordText(view.Title));
  const SideColors colors{view.ForeColor, view.BackColor};
  const QString border = StoredColour(view.ForeColor).name();
  specialLabel_->setStyleSheet(QString("color: %1; background: transparent;").arg(border));
  // The rule names the frame, so the border stays on it and is not inherited by the labels and
  // buttons inside.
  specialShape_->setStyleSheet(
      QString("#SpecialTeamShape { %1 border: 2px solid %2; }").arg(Colours(colors), border));
  accentShape_->setStyleSheet(
      QString("#SpecialAccentShape { %1 border: 1px solid %2; }").arg(Colours(colors), border));
  // All six are hidden first, so no button is left over from a longer list. Caption 0 goes to
  // button 1; the view may hold six captions at most, as there are no more buttons.
  for (size_t i = 1; i <= 6; ++i) specialButtons_[i]->hide();
  for (size_t i = 0; i < view.Buttons.size(); ++i) {
    specialButtons_[i + 1]->setText(RecordText(view.Buttons[i]));
    specialButtons_[i + 1]->show();
  }
  puntImage_->setVisible(view.PuntPicture);
  fieldGoalImage_->setVisible(!view.PuntPicture);
  form_.specialTeamsFrame()->show();
  form_.specialTeamsFrame()->raise();
}

bool CallArea::FbPlayCallingBoxCommand() {
  // The qualifier picks the rule function; the plain name would call this method again without
  // end.
  return huddle::FbPlayCallingBoxCommand(session_, *turn_, form_.engine(), Hourglass());
}

void CallArea::SpecialCommand(int index) {
  session_.hooks->HideMessagePicture();
  form_.openingPicture()->hide();
  GameWindowHooks* hooks = GameWindowHooksOf(form_);
  // The rule receives the way to stop the sound as a callback, which does nothing when the window
  // has no hooks.
  SpecialCommandClick(session_, *turn_, form_.engine(), Hourglass(), index, [hooks] {
    if (hooks != nullptr) hooks->sound().Stop();
  });
}

void CallArea::OffenseComputerCommand() {
  // At AudibleState 2 the press is ignored and the open boxes stay as they are.
  if (session_.game.AudibleState == 2) return;
  HidePlayerCard();
  huddle::OffenseComputerCommand(session_, form_.engine());
}

void CallArea::PuntCommand() {
  if (form_.offenseBox().BuildPunt) form_.offenseBox().BuildPunt();
}

void CallArea::FgCommand(QWidget* button) {
  if (turn_->Networked()) turn_->SetInternetTurn();
  // Asked after SetInternetTurn, so the answer fits the turn as it stands now.
  if (!turn_->PlayInputEnabled()) return;
  BuildFieldGoalBox(button);
}

void CallArea::BuildFieldGoalBox(QWidget* button) {
  const FieldGoalBoxView view = BuildFieldGoalRows(session_, defenseBox_.PlayerRushAverage);
  const SideColors home{
      session_.slots.SlotTeamMisc[static_cast<size_t>(session_.game.OffenseSide == 2 ? 2 : 1)].HomeForeColor,
      session_.slots.SlotTeamMisc[static_cast<size_t>(session_.game.OffenseSide == 2 ? 2 : 1)].HomeBackColor};
  fieldGoalLabel_->setText(RecordText(view.KickerCaption));
  fieldGoalLabel_->setStyleSheet(Colours(home));
  fieldGoalBottom_->setText(RecordText(view.Nickname));
  fieldGoalBottom_->setStyleSheet(Colours(home));
  // The box is reused, so without this the rows of the last opening would stay above the new ones.
  fieldGoalList_->clear();
  for (const std::string& row : view.Rows) fieldGoalList_->addItem(RecordText(row));
  // Beside the button: its right edge just past the button's left edge, a little above it.
  const int width = fieldGoalList_->fontMetrics().horizontalAdvance(QString(40, 'X')) + 12;
  // Multiplied before dividing, so the integer division loses less than one pixel: a frame 405
  // high gives 1215 / 10 = 121, plus 70 makes 191.
  const int height = form_.offenseFrame()->height() * 3 / 10 + 70;
  // Without a button the offence frame's top left corner is the anchor.
  QPoint anchor = form_.offenseFrame()->geometry().topLeft();
  if (button != nullptr) anchor = button->mapTo(&form_, QPoint(0, 0));
  // Kept at 0 or more: with a width of 332, a button at x = 200 would otherwise put the box partly
  // outside the form on the left.
  const int left = std::max(0, anchor.x() - width + form_.ToPixels(10));
  const int topY = std::max(0, anchor.y() - form_.ToPixels(1000));
  fieldGoalBox_->setGeometry(left, topY, width, height);
  fieldGoalBox_->show();
  fieldGoalBox_->raise();
}

void CallArea::CommitFieldGoalRow(int row) {
  const std::string call = FieldGoalRowCall(row);
  if (call.empty()) return;
  // A FieldGoalCommit function, when set, takes over completely: the call is handed to it, and the
  // game's play call, phase and estimate mode are not touched here.
  if (FieldGoalCommit) {
    FieldGoalCommit(call);
    return;
  }
  Game& g = session_.game;
  g.PlayCall = call;
  // A refused call returns before the box is closed or the phase changed, so another row can still
  // be picked. The phase is set before PrepareNextPlay, which is given only the session and the
  // engine.
  if (!PoorCallAccepted(form_)) return;
  HidePlayerCard();
  g.EstimateMode = 0;
  g.PlayPhase = "FIELDGOALRETURN";
  PrepareNextPlay(session_, form_.engine());
}

void CallArea::XPlayBoxCommand() {
  Game& g = session_.game;
  // Closing the box during a punt call takes the game back to the offence's choice, and the
  // players are redrawn unless QuickPlayMode is "Y". In other phases the box just closes.
  if (g.PlayPhase == "PUNT") {
    g.PlayPhase = "OFFENSE";
    if (g.QuickPlayMode != "Y") {
      session_.hooks->RedrawOffense();
      session_.hooks->RedrawDefense();
    }
  }
  HidePlayerCard();
  FocusCallList();
}

void CallArea::HidePlayerCard() {
  // Hidden before the early return, because it can be open while the play list box is not.
  fieldGoalBox_->hide();
  auto* box = form_.findChild<QWidget*>("PlayListBox");
  // The mouse handlers call this on every move over some widgets, so the walk through all the
  // form's labels is made only while the box is visible.
  if (box == nullptr || !box->isVisible()) return;
  const size_t side = session_.game.OffenseSide == 2 ? 2 : 1;
  const SideColors home{session_.slots.SlotTeamMisc[side].HomeForeColor,
                        session_.slots.SlotTeamMisc[side].HomeBackColor};
  for (QLabel* label : form_.findChildren<QLabel*>()) {
    if (label->objectName().startsWith("OffLabel"))
      label->setStyleSheet("color: black; background-color: white;");
    if (label->objectName().startsWith("PLAYERlabel")) label->setStyleSheet(Colours(home));
  }
  box->hide();
}

void CallArea::ShowCallCover(const std::string& caption) {
  GameWindowHooks* hooks = GameWindowHooksOf(form_);
  // The caption needs the cover's hook, but the cover itself comes up with or without it.
  if (hooks != nullptr && hooks->cover != nullptr) hooks->cover->Caption()->setText(RecordText(caption));
  form_.callCover()->show();
  form_.callCover()->raise();
}

void CallArea::FocusCallList() {
  if (session_.game.CallList.empty()) return;
  // isVisible is true only when the frame and all its parents are shown. The offence frame gets no
  // focus here, and an empty call list leaves the keyboard where it is.
  if (form_.defenseFrame()->isVisible()) {
    if (auto* list = form_.defenseFrame()->findChild<QWidget*>("DefenseList")) list->setFocus();
  } else if (form_.specialTeamsFrame()->isVisible()) {
    specialButtons_[1]->setFocus();
  }
}

void CallArea::SetCallControls(const CallControls& controls) {
  controls_ = controls;
  defenseBox_.DefensePlatoonList.Enabled = controls.PlatoonListsEnabled;
  // A negative entry means no change, so the present selection stays. The controls are also kept
  // whole, because the offence's formation list reads its enabled state from them when it is next
  // synced.
  if (controls.DefensePlatoonEntry >= 0) defenseBox_.DefensePlatoonList.Index = controls.DefensePlatoonEntry;
  defense_->Sync();
}

void FillCallArea(GAMEFORM& form) {
  auto* area = new CallArea(form);
  // The form owns the area; the hooks, when there are any, hold just a pointer to it.
  if (GameWindowHooks* hooks = GameWindowHooksOf(form)) hooks->callArea = area;
}

CallArea* CallAreaOf(const GAMEFORM& form) {
  // Null until FillCallArea has run, which is why callers test the result.
  return form.findChild<CallArea*>("CallArea", Qt::FindDirectChildrenOnly);
}

}  // namespace huddle
