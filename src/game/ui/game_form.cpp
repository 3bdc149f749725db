#include "game/ui/game_form.h"

#include <QEvent>
#include <QFrame>
#include <QTabWidget>
#include <QTimer>

#include "common/session.h"
#include "game/ui/game_form_parts.h"

namespace huddle {
namespace {

QFrame* MakeFrame(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  return frame;
}

}  // namespace

GAMEFORM::GAMEFORM(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
  setObjectName("GAMEFORM");
  setWindowTitle("Huddle");
  client_ = new QWidget(this);
  client_->setObjectName("GameClient");
  setCentralWidget(client_);

  // The panels in their stacking order: the lower row, then scoreboard and field, then the frames
  // that lie on the call area, the audible box and the opening screen above everything.
  lineupTab_ = new QTabWidget(client_);
  lineupTab_->setObjectName("LineupTab");
  pbpPicture_ = MakeFrame(client_, "PbpPicture");
  offenseFrame_ = MakeFrame(client_, "OffenseFrame");
  defenseFrame_ = MakeFrame(client_, "DefenseFrame");
  specialTeamsFrame_ = MakeFrame(client_, "SpecialTeamsFrame");
  callCover_ = MakeFrame(client_, "HidePicture");
  scoreboard_ = MakeFrame(client_, "Picture1");
  field_ = MakeFrame(client_, "FieldPicture");
  audibleBox_ = MakeFrame(client_, "AudiblePictureBox");
  openingPicture_ = MakeFrame(client_, "OpeningPicture");
  // Until a call opens, the call frames, the cover and the audible box are hidden; the opening
  // screen shows once the pregame screen has something on it.
  for (QWidget* w : {static_cast<QWidget*>(offenseFrame_), static_cast<QWidget*>(defenseFrame_),
                     static_cast<QWidget*>(specialTeamsFrame_), static_cast<QWidget*>(callCover_),
                     static_cast<QWidget*>(audibleBox_), static_cast<QWidget*>(openingPicture_)})
    w->hide();

  const double dpi = logicalDpiX();
  resize(TwipsToPixels(kGameFormDesignSize.Width, dpi), TwipsToPixels(kGameFormDesignSize.Height, dpi));
  FillGameFormPanels(*this);
  ApplyLayout();
  // Bound to the window: a step still queued when the window goes is dropped with it.
  displays_.Later = [this](std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); };
}

QWidget* GAMEFORM::panel(GamePanel role) const {
  switch (role) {
    case GamePanel::Scoreboard:
      return scoreboard_;
    case GamePanel::Field:
      return field_;
    case GamePanel::LineupTab:
      return lineupTab_;
    case GamePanel::OffenseFrame:
      return offenseFrame_;
    case GamePanel::DefenseFrame:
      return defenseFrame_;
    case GamePanel::SpecialTeamsFrame:
      return specialTeamsFrame_;
    case GamePanel::CallCover:
      return callCover_;
    case GamePanel::PlayByPlay:
      return pbpPicture_;
    case GamePanel::AudibleBox:
      return audibleBox_;
    case GamePanel::OpeningPicture:
      return openingPicture_;
  }
  return nullptr;
}

int GAMEFORM::ToPixels(int twips) const {
  return TwipsToPixels(twips, logicalDpiX());
}

QRect GAMEFORM::ToPixels(const TwipRect& r) const {
  return QRect(ToPixels(r.Left), ToPixels(r.Top), ToPixels(r.Width), ToPixels(r.Height));
}

int GAMEFORM::DesignWidthToPixels(int twips) const {
  return ToPixels(
      static_cast<int>(static_cast<int64_t>(twips) * placementWindow().Width / kGameFormDesignSize.Width));
}

int GAMEFORM::DesignHeightToPixels(int twips) const {
  return ToPixels(
      static_cast<int>(static_cast<int64_t>(twips) * placementWindow().Height / kGameFormDesignSize.Height));
}

TwipSize GAMEFORM::placementWindow() const {
  const double dpi = logicalDpiX();
  return {PixelsToTwips(client_->width(), dpi), PixelsToTwips(client_->height(), dpi)};
}

void GAMEFORM::ApplyLayout() {
  const SetupRecord& settings = session_.setup.ProgramSetup;
  placement_ = PlaceGamePanels(
      ScaledPanelInput(placementWindow(), settings.TopToBottomOrder, settings.LeftToRightOrder));
  const PanelPlacement& p = placement_;
  scoreboard_->setGeometry(ToPixels(p.Scoreboard));
  field_->setGeometry(ToPixels(p.Field));
  lineupTab_->setGeometry(ToPixels(p.LineupTab));
  pbpPicture_->setGeometry(ToPixels(p.PlayByPlay));
  for (QFrame* frame : {offenseFrame_, defenseFrame_, specialTeamsFrame_, callCover_})
    frame->setGeometry(ToPixels(p.CallArea));
  audibleBox_->setGeometry(ToPixels(p.AudibleBox));
  // The opening screen: 0.7 of the window wide, 0.8 high, a tenth from the top, centred; moved
  // off the scoreboard where it would reach over it, so the score, clock and weather line stay
  // readable while it is up.
  const QSize client = client_->size();
  const int width = static_cast<int>(client.width() * 0.7);
  QRect opening((client.width() - width) / 2, static_cast<int>(client.height() * 0.1), width,
                static_cast<int>(client.height() * 0.8));
  const QRect board = scoreboard_->geometry();
  if (opening.intersects(board)) {
    if (board.center().y() < opening.center().y()) {
      opening.moveTop(board.bottom() + 1);
    } else {
      opening.moveBottom(board.top() - 1);
    }
    opening &= QRect(QPoint(0, 0), client);
  }
  openingPicture_->setGeometry(opening);
}

void GAMEFORM::Activate() {
  if (activating_) return;
  activating_ = true;
  ApplyLayout();
  const bool game = session_.game.GameInProgress == "Y";
  if (game) {
    activationLayout_ = ActivateGameLayout(session_);
    if (activationLayout_.HideOpeningPicture) openingPicture_->hide();
  }
  for (const auto& step : activationSteps_) step();
  if (game) ActivateGame(session_, displays_, engine_);
  activating_ = false;
}

void GAMEFORM::AddActivationStep(std::function<void()> step) {
  activationSteps_.push_back(std::move(step));
}

bool GAMEFORM::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activate();
  return QMainWindow::event(e);
}

void GAMEFORM::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  ApplyLayout();
}

GAMEFORM* OpenGameWindow(Session& session, QWidget* owner) {
  auto* window = owner->findChild<GAMEFORM*>("GAMEFORM", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new GAMEFORM(session, owner);
    window->setWindowFlag(Qt::Window);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace huddle
