// The game window's play clock, its pause and the two "Timeout" buttons (GameCommands).

#include <QLabel>
#include <QTimer>

#include "coach/ui/quick_sub_window.h"
#include "common/session.h"
#include "game/play_clock.h"
#include "game/ui/game_commands.h"
#include "game/ui/game_form.h"
#include "game/ui/game_setup_form.h"
#include "season/ui/stat_report.h"
#include "teamreports/ui/fb_match.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

// Hides every visible window of type T made over the game window, with `hide`.
template <class T, class Hide>
void HideOpen(const GAMEFORM& form, Hide hide) {
  // The search goes through all levels below the form, so windows parented to one of its panels
  // are found too.
  for (T* window : form.findChildren<T*>())
    if (window->isVisible()) hide(*window);
}

}  // namespace

void GameCommands::StartPlayClock() {
  // isHidden reports the cover's own hide state, so the answer does not change when the game
  // window itself is not on screen.
  const bool coverShown = !form_.callCover()->isHidden();
  const PlayClockLabel label = huddle::StartPlayClock(session_, coverShown);
  // Hidden first, so that a clock the rules do not want shown leaves no old text behind.
  clockLabel_->hide();
  if (!label.Shown) return;
  clockLabel_->setText(QString::fromStdString(label.Text));
  clockLabel_->show();
  clockLabel_->raise();
}

// Timer1 keeps running. Hiding the label is the whole pause, because TickOnce passes the label's
// state to the clock rules.
void GameCommands::PauseClock() {
  clockLabel_->hide();
}

// A tick can open windows or commit a call, and an event loop running inside it could deliver the
// next timeout. The flag drops such nested ticks, and Done clears it on every way out, exceptions
// included.
void GameCommands::TickPlayClock() {
  if (ticking_) return;
  ticking_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{ticking_};
  TickOnce();
}

void GameCommands::TickOnce() {
  Game& g = session_.game;
  const PlayClockTick tick = huddle::TickPlayClock(g, !clockLabel_->isHidden());
  if (tick.TextChanged) clockLabel_->setText(QString::fromStdString(tick.Text));
  if (!tick.Counted) return;
  // The match-up window mirrors the clock and hides itself in the last ten seconds.
  if (matchupsOpen_) {
    if (seams.MatchupClock) {
      seams.MatchupClock(clockLabel_->text(), g.PlayClockSeconds);
    } else if (FBMATCH* matchups = MatchupWindow(&form_)) {
      matchups->ShowPlayClock(clockLabel_->text(), g.PlayClockSeconds);
    }
    // The window still receives the tick that reaches 10; after that the mirroring ends.
    if (g.PlayClockSeconds <= 10) matchupsOpen_ = false;
  }
  if (tick.HideQuickSub) HideOpen<QUICKSUB>(form_, [](QUICKSUB& w) { w.hide(); });
  if (tick.Expiry == PlayClockExpiry::OffenseDelay) ChargeDelayOfGame(session_, form_.engine());
  if (tick.Expiry == PlayClockExpiry::DefenseCall) {
    // Windows go first, so that none is left open over the play that the committed call starts.
    HideWindowsForExpiry();
    if (seams.CommitDefenseCall) {
      seams.CommitDefenseCall();
    } else {
      CommitDefenseAsItStands(session_, form_.engine());
    }
  }
}

void GameCommands::HideWindowsForExpiry() {
  // In this order: quick substitution, report viewer, game preferences, pace window, roster window.
  HideOpen<QUICKSUB>(form_, [](QUICKSUB& w) { w.hide(); });
  HideOpen<STATREPORT>(form_, [](STATREPORT& w) { w.HideReport(); });
  HideOpen<GAMESETUP>(form_, [this](GAMESETUP& w) {
    w.hide();
    session_.game.SetupWindowOpen = 0;
  });
  if (seams.HidePaceWindow) seams.HidePaceWindow();
  HideOpen<RosterWindow>(form_, [](RosterWindow& w) { w.HideForGame(); });
}

// The button number only decides whether the play box is closed first. The side that is charged
// comes from RequestTimeout, and nothing is taken until the question is answered with yes.
void GameCommands::TimeoutClicked(int button) {
  if (button == 1 && seams.ClosePlayBox) seams.ClosePlayBox();
  const TimeoutRequest request = RequestTimeout(session_);
  switch (request.Step) {
    case TimeoutStep::Refused:
      return;
    case TimeoutStep::BackToBack:
    case TimeoutStep::NoneLeft:
      session_.messages->Show(request.Text, request.Title);
      return;
    case TimeoutStep::Ask:
      if (!session_.messages->AskYesNo(request.Text, request.Title, false)) return;
      TakeTimeout(session_, request.Side, form_.engine(), seams.SendTimeout);
      return;
  }
}

}  // namespace huddle
