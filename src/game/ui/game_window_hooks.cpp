/*
 * Carries what the game engine wants shown, asked or sent from the session's hook pointer to the
 * game window. FillPlayShowPanels builds one hooks object as a child of the form, together with
 * part of its panels; the other panel pointers stay null until their own builders set them, so the
 * methods that use them test them first. Activating the window with a game in progress installs
 * the object in the session, and hiding the window or destroying the object puts the session's
 * quiet hooks back. In between, calls go to a panel, to a question or message window, or to the
 * window's network game if it has one.
 */
#include "game/ui/game_window_hooks.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/session.h"
#include "common/ui/qt_text.h"
#include "common/ui/sound_player.h"
#include "common/ui/waiter.h"
#include "display/scoreboard.h"
#include "display/ui/field_widget.h"
#include "display/ui/lineup_tab.h"
#include "display/ui/scoreboard_panel.h"
#include "display/ui/video_chalkboard.h"
#include "game/game_checkpoint.h"
#include "game/ui/game_done_form.h"
#include "game/ui/game_commands.h"
#include "game/ui/call_area.h"
#include "game/ui/clock_management.h"
#include "game/ui/coin_toss.h"
#include "game/ui/fb_replay_challenge.h"
#include "game/ui/game_form.h"
#include "game/ui/game_network.h"
#include "game/ui/game_setup_form.h"
#include "game/ui/referee.h"
#include "narration/narration_show.h"
#include "narration/ui/pbp_panels.h"
#include "season/main_menu.h"
#include "teams/team_pictures.h"

namespace huddle {
namespace {

// Puts `content` over the whole of `frame`.
void FillFrame(QWidget* frame, QWidget* content) {
  // The frame must not have a layout yet, as Qt keeps the first one. The layout makes `content` a
  // child of the frame, which then owns and deletes it.
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

}  // namespace

GameWindowHooks::GameWindowHooks(GAMEFORM& form, std::unique_ptr<SoundPlayer> sound, std::unique_ptr<Waiter> waiter)
    : QObject(&form),
      session_(form.session()),
      window_(&form),
      coverFrame_(form.callCover()),
      sound_(std::move(sound)),
      waiter_(std::move(waiter)) {
  // GameWindowHooksOf finds the object by this name among the form's direct children.
  setObjectName("GameWindowHooks");
  form.installEventFilter(this);
}

GameWindowHooks::~GameWindowHooks() { Uninstall(); }

// Replacing the player destroys the old one, so a reference got earlier from sound() must not be
// kept. The same goes for waiter() below.
void GameWindowHooks::SetSoundPlayer(std::unique_ptr<SoundPlayer> sound) { sound_ = std::move(sound); }
void GameWindowHooks::SetWaiter(std::unique_ptr<Waiter> waiter) { waiter_ = std::move(waiter); }

void GameWindowHooks::Install() { session_.hooks = this; }

void GameWindowHooks::Uninstall() {
  // Hooks that someone else has installed since are left alone. This makes a second call harmless,
  // as when the window hides and is destroyed afterwards.
  if (session_.hooks == this) session_.hooks = &session_.quietHooks;
}

bool GameWindowHooks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Hide) Uninstall();
  // The "ToParent" events are used because they come from the panel's own show() and hide(). While
  // the frame is hidden the panel inside it gets no plain Show event, so waiting for that one
  // would leave the frame down for good.
  if (watched == cover && coverFrame_ != nullptr && event->type() == QEvent::ShowToParent) {
    coverFrame_->show();
    coverFrame_->raise();
  }
  if (watched == cover && coverFrame_ != nullptr && event->type() == QEvent::HideToParent) coverFrame_->hide();
  // The events are watched, not consumed: the base class returns false and they go on to their
  // widgets.
  return QObject::eventFilter(watched, event);
}

void GameWindowHooks::ShowPlay(Session& session, const PlayShow& show) {
  if (pbp == nullptr || cover == nullptr) return;
  PlayShowPresenter presenter({pbp, cover, analysis, injury, nullptr, nullptr, window_}, *sound_, *waiter_);
  presenter.SetChalkboard([this](Session& s) {
    // The parts are gathered when the chalkboard is asked for, so panels and lineups attached
    // after construction are taken in.
    ChalkboardParts parts;
    parts.field = fieldView;
    parts.scoreboard = scoreboard;
    if (commands != nullptr) parts.insetLineups = {{commands->insetGrid(1), commands->insetGrid(2)}};
    parts.sound = sound_.get();
    parts.waiter = waiter_.get();
    parts.refreshScoreboard = [this] { RedrawScoreboard(); };
    PlayVideoChalkboard(s, parts, *s.showDice);
  });
  presenter.Present(session, show);
}

void GameWindowHooks::RedrawScoreboard() {
  // Without the scoreboard panel the whole refresh is skipped, including the title, the field, the
  // inset lineups and the lineup tab below.
  if (scoreboard == nullptr) return;
  Session& session = session_;
  const ScoreboardView view = RefreshScoreboard(session);
  if (!view.InGame) return;
  std::array<std::string, 3> logos;
  // Team slots count from 1, so element 0 of the three logos stays empty.
  for (size_t slot = 1; slot <= 2; ++slot) logos[slot] = session.slots.SlotTeamMisc[slot].LogoPicture;
  scoreboard->Apply(view, ProgramMediaFolder(session.setup, kLogoFolderName), logos);
  if (!view.Caption.empty()) window_->setWindowTitle(QString::fromStdString(view.Caption));
  if (fieldView != nullptr) fieldView->ApplyScoreboard(view);
  if (commands != nullptr) {
    if (view.InsetLineups) {
      commands->DisplayInsetLineups();
    } else {
      commands->HideInsetLineups();
    }
  }
  if (lineupTab != nullptr) lineupTab->DisplayLineupTab();
}

void GameWindowHooks::RedrawOffense() {
  if (fieldView != nullptr) fieldView->DrawOffense();
}

void GameWindowHooks::RedrawDefense() {
  if (fieldView != nullptr) fieldView->DrawDefense();
}

void GameWindowHooks::RefreshFieldPicture() {
  if (fieldView != nullptr) fieldView->MarkDirty();
}

void GameWindowHooks::SaveGameCheckpoint() {
  try {
    // The qualifier is needed: the plain name would find this method and hide the free function
    // that does the saving.
    huddle::SaveGameCheckpoint(session_);
  } catch (const std::exception&) {
    // The flag is not set back, so later failures stay silent, though saving is still tried at
    // each call.
    if (checkpointFailureShown_) return;
    checkpointFailureShown_ = true;
    const std::string text = "Unable to save the game " + session_.game.BoxFilePath + "!";
    session_.messages->Show(text, text, MessageIcon::Warning);
  }
}

void GameWindowHooks::ShowGameOver() {
  GAMEDONEFORM window(session_, window_);
  // exec() returns when the window is closed, so the engine waits here.
  window.exec();
}

void GameWindowHooks::ReportGameEndFailure(const std::string& step, const std::string& detail) {
  session_.messages->Show("The end of the game could not be saved (" + step + "): " + detail, "Huddle",
                          MessageIcon::Warning);
}

// Hiding a visible window sends the Hide event on which eventFilter uninstalls these hooks, so
// later calls through the session reach the quiet ones.
void GameWindowHooks::HideGameWindow() { window_->hide(); }

void GameWindowHooks::HideOpeningPicture() {
  if (auto* opening = window_->findChild<QWidget*>("OpeningPicture")) opening->hide();
}

void GameWindowHooks::HideInjuryPicture() {
  if (injury != nullptr) injury->hide();
}

void GameWindowHooks::ExtendInjuryLabel(const std::string& addition) {
  if (injury != nullptr) injury->AddToNote(QString::fromStdString(addition));
}

void GameWindowHooks::ShowGameMessage(const std::string& text) {
  if (commands != nullptr) commands->ShowGameMessage(text);
}

void GameWindowHooks::ShowTicker(const TickerView& entry) {
  if (commands != nullptr) commands->ShowTicker(entry);
}

void GameWindowHooks::HideMessagePicture() {
  if (commands != nullptr) commands->HideMessagePicture();
}

void GameWindowHooks::StartPlayClock() {
  if (commands != nullptr) commands->StartPlayClock();
}

void GameWindowHooks::ShowPaceLabel(const std::string& caption, uint32_t color) {
  if (commands != nullptr) commands->ShowPaceLabel(caption, color);
}

void GameWindowHooks::SetClockLabel(const std::string& text) {
  if (scoreboard == nullptr) return;
  if (QLabel* clock = scoreboard->Label("ClockLabel")) clock->setText(QString::fromStdString(text));
}

void GameWindowHooks::DisableChatMenu() {
  if (commands != nullptr) commands->DisableChatMenu();
}


void GameWindowHooks::OpenCallBox(const Game&) {
  if (callArea != nullptr) callArea->SetFbPlayCallingBox();
}

void GameWindowHooks::HideCallFrames() {
  if (callArea != nullptr) callArea->HideCallFrames();
}

void GameWindowHooks::ShowCallCover(const std::string& caption) {
  // The call area shows the cover over the frames; the commands draw the info panel on it.
  if (callArea != nullptr) callArea->ShowCallCover(caption);
  if (commands != nullptr) commands->ShowCallCover(caption);
}

void GameWindowHooks::FocusCallList() {
  if (callArea != nullptr) callArea->FocusCallList();
}

void GameWindowHooks::SetCallControls(const CallControls& controls) {
  if (callArea != nullptr) callArea->SetCallControls(controls);
}

namespace {
// The network game's send points of the program the window belongs to; none without internet play.
GameHooks* NetSendsOf(QWidget* window) {
  // Looked up at each send, so a network game may be set up or dropped while the hooks stay
  // installed.
  GameNetwork* net = GameNetwork::Of(window);
  return net != nullptr ? &net->GameSends() : nullptr;
}
}  // namespace

void GameWindowHooks::SendPlaybox() {
  if (GameHooks* net = NetSendsOf(window_)) net->SendPlaybox();
}
void GameWindowHooks::SetInternetTurn() {
  if (GameHooks* net = NetSendsOf(window_)) net->SetInternetTurn();
}
void GameWindowHooks::SendDefenseCall(Game& g) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendDefenseCall(g);
}
void GameWindowHooks::SendSpecialTeamsCall(Game& g) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendSpecialTeamsCall(g);
}
void GameWindowHooks::SendLineup(int side) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendLineup(side);
}
void GameWindowHooks::SendStatUpdate(const Game& g) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendStatUpdate(g);
}
void GameWindowHooks::SendScoreboard(const Game& g) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendScoreboard(g);
}
void GameWindowHooks::SendNetMessage(const std::string& message) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendNetMessage(message);
}
void GameWindowHooks::SendGameAnnouncement(const std::string& text) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendGameAnnouncement(text);
}
void GameWindowHooks::SendPlayByPlay(Session& session) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendPlayByPlay(session);
}
void GameWindowHooks::SendClockState(const Game& g) {
  if (GameHooks* net = NetSendsOf(window_)) net->SendClockState(g);
}

void GameWindowHooks::SendGameDone() {
  if (GameHooks* net = NetSendsOf(window_)) net->SendGameDone();
}

// The question works on the session's own game; the argument is not used. The same holds for the
// second-half, clock and penalty questions.
void GameWindowHooks::ShowCoinToss(Game&) { AskCoinToss(session_, window_); }

void GameWindowHooks::ShowSecondHalfChoice(Game&) { AskSecondHalfChoice(session_, window_); }

void GameWindowHooks::ShowClockManagement(Game&, bool hostDefends) {
  AskClockManagement(session_, window_, hostDefends);
}

void GameWindowHooks::ShowPenaltyWindow(Game&) { AskPenalty(session_, *waiter_, window_); }

void GameWindowHooks::ShowReplayChallenge(Session& session) { AskReplayChallenge(session, *waiter_, window_); }

bool GameWindowHooks::AskOvertime(bool computerAnswer) {
  return session_.messages->AskYesNo("Overtime?", "OVERTIME", computerAnswer);
}

void GameWindowHooks::ShowZoomComplete() { session_.messages->Show("Zoom complete!", "Zoom complete!"); }

void GameWindowHooks::HideCoverPicture() {
  if (cover != nullptr) cover->hide();
  // Hiding the panel takes the frame along through eventFilter, but a panel already hidden sends
  // no event. The frame is therefore hidden here as well.
  if (coverFrame_ != nullptr) coverFrame_->hide();
}

void GameWindowHooks::ShowGameSetup() { OpenGameSetup(session_, window_); }

void GameWindowHooks::ShowGameWindow() {
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void GameWindowHooks::ShowFreeSafetyLabel(const std::string& caption) {
  if (auto* label = window_->findChild<QLabel*>("FreeSafetyLabel")) label->setText(RecordText(caption));
}

void GameWindowHooks::ShowQuarterbackPhoto(const std::optional<std::filesystem::path>& photo) {
  if (qbImage == nullptr) return;
  // The old photo goes first, so a missing path or an unreadable picture file leaves the label
  // hidden and not showing the previous quarterback.
  qbImage->clear();
  qbImage->hide();
  if (!photo) return;
  QPixmap picture(QString::fromStdString(photo->string()));
  if (picture.isNull()) return;
  // In the chart's top left corner, clear of the deep backs in the middle and of the inset field on
  // the right: at most a third of the chart's width and a quarter of its height.
  const QWidget* field = qbImage->parentWidget();
  // On a 600 by 400 field the limit is 200 by 100, so a 160 by 200 photo becomes 80 by 100, while
  // a smaller one keeps its size. The floor of 16 keeps the limit usable when the field is very
  // small.
  const QSize most(std::max(field->width() / 3, 16), std::max(field->height() / 4, 16));
  if (picture.width() > most.width() || picture.height() > most.height())
    picture = picture.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  qbImage->setPixmap(picture);
  // The label lies in no layout, so its size and place are set by hand.
  qbImage->resize(picture.size());
  qbImage->move(4, 4);
  qbImage->show();
  qbImage->raise();
}

void FillPlayShowPanels(GAMEFORM& form) {
  Session& session = form.session();
  // The form owns the hooks as their parent. This must run before builders such as FillLineupTab,
  // which look the object up to store their panel in it.
  auto* hooks = new GameWindowHooks(
      form, std::make_unique<QtSoundPlayer>(ProgramMediaFolder(session.setup, kSoundFolderName)),
      std::make_unique<EventLoopWaiter>());
  hooks->pbp = new PbpPanel();
  FillFrame(form.pbpPicture(), hooks->pbp);
  hooks->cover = new CoverPanel();
  FillFrame(form.callCover(), hooks->cover);
  hooks->scoreboard = new ScoreboardPanel();
  FillFrame(form.scoreboard(), hooks->scoreboard);
  hooks->analysis = new AnalysisPanel();
  form.lineupTab()->addTab(hooks->analysis, "Play%");
  // The injury note pops up over the field until its "Ok".
  hooks->injury = new InjuryPanel(form.field());
  hooks->injury->hide();
  hooks->qbImage = new QLabel(form.field());
  hooks->qbImage->setObjectName("QbImage");
  hooks->qbImage->hide();
  // The show raises and lowers the cover panel; the frame it lies in follows it.
  hooks->cover->installEventFilter(hooks);
  form.AddActivationStep([hooks, &form] {
    // Without a game in progress the session keeps the hooks it has, and the window's scoreboard
    // is not touched.
    if (form.session().game.GameInProgress != "Y") return;
    hooks->Install();
    hooks->RedrawScoreboard();
    // The toss of the preferences, won by the computer before this window could tell the human.
    if (TossAnnouncementDue(form.session())) hooks->ShowGameMessage(form.session().game.MessageText);
  });
}

GameWindowHooks* GameWindowHooksOf(const GAMEFORM& form) {
  // Gives null until FillPlayShowPanels has run for this form.
  return form.findChild<GameWindowHooks*>("GameWindowHooks", Qt::FindDirectChildrenOnly);
}

}  // namespace huddle
