/*
 * Shows a penalty to the user, takes accept or decline, and stores the result in the game's
 * DecisionCode. AskPenalty runs one reused window; each real show calls Activate, which fills it
 * from ActivateReferee's view and reveals the details from a zero timer. Buttons, keys, automatic
 * answers and the peer's answers all end in Answer, where PressReferee decides whether the press
 * counts, what is sent and whether the window merely closes. The signal figure is drawn from a
 * table of arm angles.
 */
#include "game/ui/referee.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/qt_text.h"
#include "common/ui/waiter.h"
#include "game/net_messages.h"
#include "game/penalty_view.h"
#include "game/question_seat.h"
#include "game/ui/question_widgets.h"
#include "league/program_settings.h"

namespace huddle {
namespace {

// Twips as the settings keep positions and sizes: 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
// Divided by kTwipsPerPixel in whole numbers, the window is 553 by 266 pixels.
constexpr int kWidthTwips = 8300;
constexpr int kHeightTwips = 4000;
constexpr int kSignalLeftTwips = 540;

// The arms of each signal as two pairs of angles (degrees from straight down, shoulder and elbow).
struct SignalPose {
  // The lookup key: it must equal the string given to RefereeSignalPicture exactly, or the picture
  // stays blank.
  std::string_view signal;
  std::string_view caption;
  // An angle of 0 hangs down, 90 points straight out to the side and 180 points up; the lower
  // arm's angle is also measured from straight down, not from the upper arm.
  int leftUpper, leftLower, rightUpper, rightLower;
};

constexpr SignalPose kPoses[] = {
    {"ImageFalsStart", "False start", 90, 0, 90, 0},
    {"ImageInterference", "Interference", 90, 90, 90, 90},
    {"ImageHolding", "Holding", 30, 120, 10, 10},
    {"ImageIllegalShift", "Illegal shift", 80, 60, 80, 60},
    {"ImageTripping", "Tripping", 20, 20, 40, 40},
    {"ImageOffside", "Offside", 10, 10, 45, 90},
    {"ImageIneligibleReceiver", "Ineligible receiver", 150, 150, 10, 10},
    {"ImageFacemask", "Facemask", 120, 60, 10, 10},
    {"ImageDelay", "Delay of game", 60, 120, 60, 120},
    {"ImagePasserOverLine", "Passer over line", 60, 60, 10, 10},
    {"ImageIntentionalGrounding", "Grounding", 45, 45, 45, 45},
    {"ImageUnsportsmanlike", "Unsportsmanlike", 90, 0, 90, 0},
    {"ImageRoughingPasser", "Roughing", 150, 150, 90, 90},
    {"ImageDecline", "Declined / offsetting", 70, 70, 70, 70},
    {"ImageTouchdown", "Touchdown", 175, 175, 175, 175},
    {"ImageFirstDown", "First down", 10, 10, 90, 90},
    {"ImagePersonalFoul", "Personal foul", 150, 120, 150, 120},
};

// Returns the far end of an arm segment. Screen y grows downwards, so the cosine gives the drop,
// and `left` mirrors the sideways part. From the left shoulder (49, 44), 90 degrees and length 18
// give about (31, 44).
QPointF Limb(QPointF from, int degrees, double length, bool left) {
  const double radians = degrees * 3.14159265358979 / 180.0;
  const double dx = std::sin(radians) * length * (left ? -1 : 1);
  return from + QPointF(dx, std::cos(radians) * length);
}

}  // namespace

QPixmap RefereeSignalPicture(const std::string& signal) {
  QPixmap picture(120, 150);
  picture.fill(Qt::white);
  const SignalPose* pose = nullptr;
  for (const SignalPose& p : kPoses) {
    if (p.signal == signal) pose = &p;
  }
  // An unknown signal gives the plain white picture, not a null one, so the label keeps its
  // content size.
  if (pose == nullptr) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF neck(60, 42);
  const QPointF hip(60, 88);
  // Striped shirt, cap and legs.
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(48, 40, 24, 50));
  // Stripes fall at x = 52, 58, 64 and 70, inside the shirt's 48 to 72.
  for (int x = 52; x < 72; x += 6) painter.drawLine(QPointF(x, 40), QPointF(x, 90));
  painter.setBrush(QColor(240, 210, 170));
  painter.drawEllipse(QPointF(60, 30), 10, 10);
  painter.setBrush(Qt::black);
  // Qt counts these angles in sixteenths of a degree, so 180 * 16 is the upper half of the
  // ellipse: the cap.
  painter.drawChord(QRectF(50, 18, 20, 16), 0, 180 * 16);
  painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(hip + QPointF(-6, 0), QPointF(50, 124));
  painter.drawLine(hip + QPointF(6, 0), QPointF(70, 124));
  painter.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
  const QPointF leftShoulder = neck + QPointF(-11, 2);
  const QPointF rightShoulder = neck + QPointF(11, 2);
  // The elbow is worked out first because the lower arm starts from it.
  const QPointF leftElbow = Limb(leftShoulder, pose->leftUpper, 18, true);
  const QPointF rightElbow = Limb(rightShoulder, pose->rightUpper, 18, false);
  painter.drawLine(leftShoulder, leftElbow);
  painter.drawLine(leftElbow, Limb(leftElbow, pose->leftLower, 16, true));
  painter.drawLine(rightShoulder, rightElbow);
  painter.drawLine(rightElbow, Limb(rightElbow, pose->rightLower, 16, false));
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  // The caption is a string_view, so its length is passed along instead of relying on a
  // terminator.
  painter.drawText(QRectF(0, 130, 120, 18), Qt::AlignCenter,
                   QString::fromUtf8(pose->caption.data(), static_cast<int>(pose->caption.size())));
  return picture;
}

REFEREE::REFEREE(Session& session, Waiter& waiter, QWidget* parent)
    : QDialog(parent), session_(session), waiter_(&waiter) {
  setObjectName("REFEREE");
  setWindowTitle("Penalty!");
  // CustomizeWindowHint drops the default title bar controls, so the title and close box are asked
  // for by name.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
  setAutoFillBackground(true);
  QPalette yellow = palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 0));
  setPalette(yellow);

  picture_ = NamedLabel(this, "RefereeImage");
  picture_->setFixedSize(120, 150);
  auto* title = NamedLabel(this, "Label1", "PENALTY");
  QFont big = title->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 6);
  title->setFont(big);
  situation_ = NamedLabel(this, "Label2");
  penalty_ = NamedLabel(this, "Label3");
  QFont bold = penalty_->font();
  bold.setBold(true);
  penalty_->setFont(bold);
  penalty_->setWordWrap(true);
  yards_ = NamedLabel(this, "Label4");
  remark_ = NamedLabel(this, "SpecialLabel");
  pressAnyKey_ = NamedLabel(this, "INTlabel", "Press any key to continue...");
  light_ = new TurnLight("Shape1", this);
  accept_ = QuestionButton(this, "ACCEPT", "&Accept");
  accept_->setToolTip("Accept penalty");
  decline_ = QuestionButton(this, "DECLINE", "&Decline");
  decline_->setToolTip("Decline penalty");
  // The default and cancel button that does nothing: Enter and Esc have no effect.
  auto* dummy = new QPushButton(this);
  dummy->setObjectName("DUMMYCommand");
  // It lies outside the visible area with no size and is added to no layout, so it is never seen.
  dummy->setGeometry(-100, 0, 0, 0);

  auto* text = new QVBoxLayout;
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(title);
  titleRow->addStretch();
  titleRow->addWidget(light_);
  text->addLayout(titleRow);
  text->addWidget(situation_);
  text->addWidget(penalty_);
  text->addWidget(yards_);
  text->addWidget(remark_);
  text->addWidget(pressAnyKey_);
  text->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  buttons->addStretch();
  text->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(picture_, 0, Qt::AlignTop);
  layout->addLayout(text, 1);
  connect(accept_, &QPushButton::clicked, this, &REFEREE::Accept);
  connect(decline_, &QPushButton::clicked, this, &REFEREE::Decline);
}

void REFEREE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising. They
  // must not run Activate again, which would send the host's message and start the reveal a second
  // time.
  if (!event->spontaneous()) Activate();
}

void REFEREE::Activate() {
  Game& g = session_.game;
  const SetupRecord& ps = session_.setup.ProgramSetup;
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  // The window is reused, so labels left visible by the last penalty are hidden until the timer
  // below reveals them. The situation label is not in this list.
  for (QLabel* label : {picture_, penalty_, yards_, remark_, pressAnyKey_}) label->hide();
  move(ps.PenaltyWindowLeft / kTwipsPerPixel, ps.PenaltyWindowTop / kTwipsPerPixel);
  // The host's message is encoded before ActivateReferee is called with the game; keep this order.
  if (SeatOf(g) == NetSeat::kHost) session_.hooks->SendNetMessage(EncodeMessage(RefereeFor(g)));
  g.RefereeWindowOpen = 1;
  const RefereeView v = ActivateReferee(g, ps.PenaltyDisplayPause != 0);
  light_->setVisible(v.LightShown);
  light_->SetGreen(v.LightGreen);
  // With no signal in the view, signal_ and the picture stay as the previous penalty left them.
  if (!v.Signal.empty()) {
    signal_ = v.Signal;
    picture_->setPixmap(RefereeSignalPicture(signal_));
  }
  // Whole-number division: a signal at the edge gets 1 / 15 = 0 pixels of margin, the others 540 /
  // 15 = 36.
  picture_->setContentsMargins((SignalAtEdge(signal_) ? 1 : kSignalLeftTwips) / kTwipsPerPixel, 0, 0, 0);
  situation_->setText(RecordText(v.Situation));
  penalty_->setText(RecordText(v.Penalty));
  yards_->setText(QString::fromStdString(v.Yards));
  remark_->setText(QString::fromStdString(v.Remark));
  accept_->setEnabled(true);
  decline_->setEnabled(true);
  answersItself_ = v.AnswersItself;
  // The timer's function runs after Activate has returned, when v is gone, so it captures copies
  // of these two flags.
  const bool pause = v.DisplayPause;
  const bool pressAnyKey = v.PressAnyKey;
  // The title and the situation show first; the rest once the window is up.
  QTimer::singleShot(0, this, [this, pause, pressAnyKey] {
    if (pause) waiter_->Pause(kRefereeDisplayPause);
    for (QLabel* label : {picture_, penalty_, yards_, remark_}) label->show();
    if (pressAnyKey) pressAnyKey_->show();
    // An automatic answer comes last, after the labels are shown, and takes the same route as the
    // Accept button.
    if (answersItself_) Accept();
  });
}

// True only on the client's computer when its seat may not answer for the side that has the
// choice. Such a user can only dismiss the window, by the close box or by keys.
bool REFEREE::ClientWithoutChoice() const {
  const Game& g = session_.game;
  return SeatOf(g) == NetSeat::kClient && !SeatMayAnswer(g, g.PenaltyChoiceSide);
}

// Turns a press into one of three outcomes. CloseOnly closes after a short pause and leaves
// DecisionCode and the saved position alone; Ignored leaves the window open; otherwise the
// decision is stored, sent if there is a message, and the window closes.
void REFEREE::Answer(RefereeButton button) {
  Game& g = session_.game;
  const RefereePress press = PressReferee(g, button);
  if (press.CloseOnly) {
    {
      BusyCursor busy;
      waiter_->Pause(0.2);
    }
    done(QDialog::Accepted);
    return;
  }
  if (press.Ignored) return;
  // Stored before done() lets exec() return, so the decision is in place when AskPenalty's caller
  // goes on.
  g.DecisionCode = press.Decision;
  if (!press.Send.empty()) {
    BusyCursor busy;
    session_.hooks->SendNetMessage(press.Send);
    waiter_->Pause(press.Pause);
  }
  SavePosition();
  done(QDialog::Accepted);
}

// The forced decision is written first because Accept passes the same game to PressReferee, which
// then sees it. IntDecline keeps the same order.
void REFEREE::IntAccept() {
  session_.game.DecisionCode = RefereeAnswer(session_.game, RefereeButton::kAccept);
  Accept();
}

void REFEREE::IntDecline() {
  session_.game.DecisionCode = RefereeAnswer(session_.game, RefereeButton::kDecline);
  Decline();
}

void REFEREE::SavePosition() {
  SetupRecord& ps = session_.setup.ProgramSetup;
  // The reverse of the division in Activate: x = 100 is kept as 1500 and comes back as 100.
  // Changing one factor alone would make the window drift with each answer.
  ps.PenaltyWindowLeft = x() * kTwipsPerPixel;
  ps.PenaltyWindowTop = y() * kTwipsPerPixel;
  try {
    SaveSetup(session_.setup);
  } catch (const std::exception&) {
    // The position is kept in memory; the next answer tries the file again.
  }
}

// A and D go through Answer like the buttons, so PressReferee still judges them. The base class is
// not called, so QDialog's own handling of Enter and Esc does not run here.
void REFEREE::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_A) {
    Accept();
  } else if (key == Qt::Key_D) {
    Decline();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    // The dummy default button: nothing.
  } else if (ClientWithoutChoice()) {
    // For a client without the choice, other keys serve as "any key" and go through Decline.
    Decline();
  }
}

void REFEREE::closeEvent(QCloseEvent* event) {
  // The event is refused first, so only done() below can end the window; anyone else's click on
  // the close box has no effect.
  event->ignore();
  if (!ClientWithoutChoice()) return;
  SavePosition();
  done(QDialog::Rejected);
}

void AskPenalty(Session& session, Waiter& waiter, QWidget* owner) {
  auto* window = owner->findChild<REFEREE*>("REFEREE", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new REFEREE(session, waiter, owner);
  // A reused window still points to the waiter of an earlier call, so it is replaced before
  // exec(). The waiter must outlive that call.
  window->SetWaiter(waiter);
  window->exec();
}

}  // namespace huddle
