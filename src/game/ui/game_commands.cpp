/*
 * Puts the menus, play clock, pace label, time-out buttons, message panel and inset lineups on the
 * game window and carries out their commands. The constructor builds the parts once and then
 * installs an event filter, through which closing, resizing and clicks on the pace label arrive.
 * Place and Activate run again on later resizes and activations, so both have to be repeatable.
 * Commands work on the shared session, and those that change the picture redraw it through the
 * session's hooks. Whether clockLabel_ is hidden is also what each tick reports to the clock
 * rules, so hiding it does more than change the display.
 */
#include "game/ui/game_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "boxscore/box_score.h"
#include "boxscore/ui/box_score_view.h"
#include "coach/ui/quick_sub_window.h"
#include "common/session.h"
#include "common/ui/display_grid.h"
#include "common/ui/qt_text.h"
#include "common/ui/sound_player.h"
#include "display/info_panel.h"
#include "game/game_layout.h"
#include "game/game_window_commands.h"
#include "game/game_window_reports.h"
#include "game/play_clock.h"
#include "game/ui/game_form.h"
#include "game/ui/game_network.h"
#include "game/ui/game_setup_form.h"
#include "display/ui/scoreboard_panel.h"
#include "game/ui/game_window_hooks.h"
#include "game/ui/opening_picture.h"
#include "game/ui/ticker_form.h"
#include "league/program_settings.h"
#include "league/ui/verify_team_data_window.h"
#include "narration/ui/pbp_panels.h"
#include "season/ui/report_output_switch.h"
#include "season/ui/stat_report.h"
#include "teamreports/ui/fb_match.h"
#include "teamreports/ui/fb_scout.h"
#include "teams/ui/roster_window.h"

namespace huddle {
namespace {

// Sizes of the controls placed here, in design twips.
constexpr int kClockWidth = 900;
// A twip is 1/1440 inch, so 360 twips are a quarter of an inch at design size.
constexpr int kClockHeight = 360;
constexpr int kPaceWidth = 1500;
constexpr int kTimeoutWidth = 1100;
constexpr int kTimeoutHeight = 360;
constexpr int kInsetGridWidth = 2400;
constexpr int kInsetGridHeight = 2700;

// The network controller is looked up below the game window's parent, not below the window itself.
// Null means there is no parent or no controller, and callers treat both as a game without a
// network.
GameNetwork* NetControllerOf(const GAMEFORM& form) {
  QWidget* owner = form.parentWidget();
  return owner == nullptr ? nullptr : owner->findChild<GameNetwork*>();
}

// Twelve rows are one heading row and eleven lines below it; DisplayInsetLineups fills exactly
// this 12 by 3 shape.
QTableWidget* MakeInsetGrid(QWidget* parent, const char* name) {
  QTableWidget* grid = MakeDisplayGrid(parent, name, 12, 3);
  grid->hide();
  return grid;
}

}  // namespace

// The form is the QObject parent and so deletes this object. The filter goes on the window last,
// when the controls that its events would place already exist.
GameCommands::GameCommands(GAMEFORM& form) : QObject(&form), form_(form), session_(form.session()) {
  setObjectName("GameCommands");
  BuildMenus();
  BuildControls();
  window_ = &form;
  form.installEventFilter(this);
}

// Gives null for an unknown name. The callers in this class use the result unchecked, so their
// names must match those registered in BuildMenus.
QAction* GameCommands::item(const std::string& name) const {
  const auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second;
}

// The name serves both as object name and as key in items_, so a second item with the same name
// would replace the first in the lookup. An empty run makes a disabled item with no action
// connected.
QAction* GameCommands::AddItem(QMenu* menu, const char* name, const QString& caption,
                               std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (run) {
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  } else {
    action->setEnabled(false);
  }
  items_[name] = action;
  return action;
}

void GameCommands::BuildMenus() {
  QMenuBar* bar = form_.menuBar();
  QMenu* reports = bar->addMenu("&Reports");
  reports->setObjectName("ReportsMenu");
  AddItem(reports, "BoxScoreMenu", "Box Score", [this] { BoxScoreView(); });
  AddItem(reports, "PlayByPlayMenu", "Play-By-Play", [this] { PbpView(); });
  QMenu* scout = reports->addMenu("Scout");
  scout->setObjectName("ScoutMenu");
  AddItem(scout, "ScoutMenu1", "Visitor", [this] { ScoutCommand(1); });
  AddItem(scout, "ScoutMenu2", "Home", [this] { ScoutCommand(2); });
  AddItem(reports, "InjuriesMenu", "Injuries", [this] { InjuryReportCommand(); });
  QMenu* usage = reports->addMenu("Usage");
  usage->setObjectName("UsageMenu");
  AddItem(usage, "UsageMenu1", "Usage Visitor", [this] { UsageCommand(1); });
  AddItem(usage, "UsageMenu2", "Usage Home", [this] { UsageCommand(2); });

  QMenu* options = bar->addMenu("&Options");
  options->setObjectName("OptionsMenu");
  AddItem(options, "GamePreferencesMenu", "Game Preferences", [this] { SetupCommand(); });
  // What "Audibles" shows is not settled; it stays disabled.
  AddItem(options, "AudiblesMenu", "Audibles", nullptr);
  AddItem(options, "MatchUpsMenu", "Match-Ups", [this] { MatchCommand(); });
  AddItem(options, "PlayClockOff", "Pause Clock", [this] { PauseClock(); });
  AddItem(options, "ResetDisplayMenu", "Reset Display", [this] { ScreenResetCommand(); });

  QMenu* internet = bar->addMenu("&Internet");
  internet->setObjectName("InternetMenu");
  // Checked once, while the menus are built: the controller must already exist by then, or these
  // items get no action. Activate later looks again only for the chat item.
  const bool net = NetControllerOf(form_) != nullptr;
  // The action keeps the bare pointer in which and reads it on a later click, so callers must pass
  // text that lives as long as the menu, such as a string literal.
  auto netItem = [&](const char* name, const char* caption, const char* which) {
    AddItem(internet, name, caption,
            net ? std::function<void()>([this, which] { NetCommand(which); }) : nullptr);
  };
  netItem("ChatDuringGame", "Chat", "chat");
  AddItem(internet, "LiveGameReportsMenu", "View Live Game Reports", nullptr);
  netItem("InternetSetupMenu", "Internet Setup", "setup");
  netItem("AddressBookMenu", "League Address Book", "book");
  AddItem(internet, "VerifyTeamDataMenu", "Verify Team Data", [this] { VerifyTeamDataCommand(); });
  netItem("DisconnectMenu", "Disconnect", "disconnect");
  // Stays out of sight until an activation layout asks for it.
  item("VerifyTeamDataMenu")->setVisible(false);
}

void GameCommands::BuildControls() {
  QWidget* client = form_.centralWidget();
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  // The timer runs from construction on, whether or not a clock is showing; TickOnce finds out at
  // each beat whether anything is to be counted.
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { TickPlayClock(); });
  timer_->start();

  clockLabel_ = new QLabel(client);
  clockLabel_->setObjectName("PlayClockLabel");
  clockLabel_->setAlignment(Qt::AlignCenter);
  clockLabel_->setAutoFillBackground(true);
  QPalette clockPalette = clockLabel_->palette();
  clockPalette.setColor(QPalette::Window, Qt::black);
  clockPalette.setColor(QPalette::WindowText, Qt::yellow);
  clockLabel_->setPalette(clockPalette);
  QFont clockFont = clockLabel_->font();
  clockFont.setBold(true);
  clockFont.setPointSize(12);
  clockLabel_->setFont(clockFont);
  clockLabel_->hide();

  // The offence's pace belongs to its call box: shown with it, hidden under the other frames.
  paceLabel_ = new QLabel("Normal Pace", form_.offenseFrame());
  paceLabel_->setObjectName("OffensePaceLabel");
  paceLabel_->setAlignment(Qt::AlignCenter);
  paceLabel_->setCursor(Qt::PointingHandCursor);
  paceLabel_->setToolTip("Click to change the offense's pace");
  // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
  paceLabel_->installEventFilter(this);
  paceLabel_->hide();

  offenseTimeout_ = new QPushButton("Timeout", form_.offenseFrame());
  offenseTimeout_->setObjectName("OffenseTimeoutCommand");
  connect(offenseTimeout_, &QPushButton::clicked, this, [this] { TimeoutClicked(1); });
  defenseTimeout_ = new QPushButton("Timeout", form_.defenseFrame());
  defenseTimeout_->setObjectName("DefenseTimeoutCommand");
  connect(defenseTimeout_, &QPushButton::clicked, this, [this] { TimeoutClicked(2); });

  messagePanel_ = new QFrame(client);
  messagePanel_->setObjectName("MsgBoxPicture");
  messagePanel_->setFrameShape(QFrame::Box);
  messagePanel_->setLineWidth(2);
  messagePanel_->setAutoFillBackground(true);
  QPalette messagePalette = messagePanel_->palette();
  messagePalette.setColor(QPalette::Window, QColor(255, 255, 192));
  messagePalette.setColor(QPalette::WindowText, Qt::black);
  messagePanel_->setPalette(messagePalette);
  messageLabel_ = new QLabel(messagePanel_);
  messageLabel_->setObjectName("MsgBoxLabel");
  messageLabel_->setAlignment(Qt::AlignCenter);
  messageLabel_->setWordWrap(true);
  QFont messageFont = messageLabel_->font();
  messageFont.setBold(true);
  messageFont.setPointSize(12);
  messageLabel_->setFont(messageFont);
  auto* hide = new QPushButton("Hide", messagePanel_);
  hide->setObjectName("Command3");
  connect(hide, &QPushButton::clicked, messagePanel_, &QWidget::hide);
  auto* messageLayout = new QVBoxLayout(messagePanel_);
  messageLayout->addWidget(messageLabel_, 1);
  messageLayout->addWidget(hide, 0, Qt::AlignCenter);
  messagePanel_->hide();

  // The grids are children of the field, so their positions are in field coordinates and they are
  // clipped at its edges.
  inset1_ = MakeInsetGrid(form_.field(), "InsetLineupGrid1");
  inset2_ = MakeInsetGrid(form_.field(), "InsetLineupGrid2");

  // The scoreboard and cover must be in the hooks before this runs. Without a scoreboard the clock
  // floats over the call box and Place positions it; once docked, Place leaves its geometry alone.
  if (GameWindowHooks* hooks = GameWindowHooksOf(form_); hooks != nullptr && hooks->scoreboard != nullptr) {
    hooks->scoreboard->HoldPlayClock(clockLabel_);
    clockDocked_ = true;
  }
  if (GameWindowHooks* hooks = GameWindowHooksOf(form_); hooks != nullptr && hooks->cover != nullptr) {
    // The modes are 0 for the last play, 1 for recent plays and 2 for the box; the number is what
    // gets stored in the settings.
    connect(hooks->cover->LastPlayButton(), &QPushButton::clicked, this, [this] { SetInfoPanelMode(0); });
    connect(hooks->cover->RecentButton(), &QPushButton::clicked, this, [this] { SetInfoPanelMode(1); });
    connect(hooks->cover->BoxButton(), &QPushButton::clicked, this, [this] { SetInfoPanelMode(2); });
  }
  connect(form_.lineupTab(), &QTabWidget::tabBarClicked, this,
          [this](int index) { LineupTabClicked(index); });
  form_.AddActivationStep([this] { Activate(); });
  Place();
}

// True means the column's layout now positions the pace label and the time-out button, so Place
// must not set their geometry. False leaves both to Place.
bool GameCommands::DockOffenseCommands() {
  auto* column = form_.offenseFrame()->findChild<QBoxLayout*>("OffenseCommandColumn");
  if (column == nullptr) return false;
  // The offence's column of commands has room below its last list: its layout keeps the pace and
  // the time-out there, clear of the play grid, whenever the box is laid out again.
  if (column->indexOf(paceLabel_) < 0) {
    // With five entries, the stretch being the last, end is 4: the pace goes in at 4, the time-out
    // at 5, and the stretch moves to 6 and still closes the column.
    const int end = column->count() - 1;  // before the closing stretch
    column->insertWidget(end, paceLabel_);
    column->insertWidget(end + 1, offenseTimeout_);
  }
  return true;
}

// Runs at construction, at each activation and after each resize. Controls held by a layout are
// added to it once and then left alone; the others get fresh geometry from the present frame
// sizes.
void GameCommands::Place() {
  const QRect call = form_.offenseFrame()->geometry();
  const int clockWidth = form_.DesignWidthToPixels(kClockWidth);
  const int height = form_.DesignHeightToPixels(kClockHeight);
  // The clock is a child of the client area, so it is placed from the call box's right edge in
  // client coordinates.
  if (!clockDocked_) clockLabel_->setGeometry(call.right() - clockWidth - 2, call.top() + 2, clockWidth, height);
  const int timeoutWidth = form_.DesignWidthToPixels(kTimeoutWidth);
  const int timeoutHeight = form_.DesignHeightToPixels(kTimeoutHeight);
  // Collects only the buttons that no layout holds; these go to the lower right corner of their
  // own frame.
  std::vector<QPushButton*> placed;
  // The defence's time-out goes at the end of the box's own row of commands, beside "CPU".
  auto* defenseRow = form_.defenseFrame()->findChild<QBoxLayout*>("DefenseCommandRow");
  if (defenseRow == nullptr) {
    placed.push_back(defenseTimeout_);
  } else if (defenseRow->indexOf(defenseTimeout_) < 0) {
    defenseRow->addWidget(defenseTimeout_);
  }
  if (!DockOffenseCommands()) {
    const int paceWidth = form_.DesignWidthToPixels(kPaceWidth);
    // The label is a child of the call box, so only the box's width counts here, not its position.
    // The clock's width is left free to its right.
    paceLabel_->setGeometry(call.width() - clockWidth - paceWidth - 6, 2, paceWidth, height);
    placed.push_back(offenseTimeout_);
  }
  for (QPushButton* button : placed) {
    const QWidget* frame = button->parentWidget();
    button->setGeometry(frame->width() - timeoutWidth - 4, frame->height() - timeoutHeight - 4, timeoutWidth,
                        timeoutHeight);
    button->raise();
  }
  const QRect field = form_.field()->geometry();
  // The panel takes six tenths of the field's width, centred, and a quarter of its height but at
  // least 80 pixels, with a third of the spare height above it. On a field of 1000 by 600 it is
  // 600 by 150, set in by 200 and down by 150.
  const int messageWidth = field.width() * 6 / 10;
  const int messageHeight = std::max(80, field.height() / 4);
  messagePanel_->setGeometry(field.left() + (field.width() - messageWidth) / 2,
                             field.top() + (field.height() - messageHeight) / 3, messageWidth, messageHeight);
  // The order of raising is the stacking order: the message panel comes last so that it lies above
  // the clock and whatever KeepPregameOnTop has lifted.
  clockLabel_->raise();
  paceLabel_->raise();
  KeepPregameOnTop(form_);
  messagePanel_->raise();
  // The inset lineups stand where the field and the window's width put them: a window resized
  // while they are up would leave the offence's grid hanging past the field's edge.
  if (inset1_->isVisible() || inset2_->isVisible()) DisplayInsetLineups();
}

// Adjusts what depends on the game at hand: positions, team names in the menus, and which network
// items can be used.
void GameCommands::Activate() {
  Place();
  const ActivationLayout& layout = form_.activationLayout();
  for (int side = 1; side <= 2; ++side) {
    const QString city = QString::fromStdString(layout.TeamCaptions[static_cast<size_t>(side)]);
    // An empty caption leaves the item's present text, which at first is the Visitor or Home
    // wording from BuildMenus.
    if (city.isEmpty()) continue;
    item("ScoutMenu" + std::to_string(side))->setText(city);
    item("UsageMenu" + std::to_string(side))->setText(city);
  }
  item("VerifyTeamDataMenu")->setVisible(layout.VerifyTeamDataVisible);
  const Game& g = session_.game;
  // Chat needs both a controller and a game played as host or client. This also undoes an earlier
  // DisableChatMenu when the condition holds.
  item("ChatDuringGame")
      ->setEnabled(NetControllerOf(form_) != nullptr && (g.NetHost == "Y" || g.NetClient == "Y"));
}

bool GameCommands::eventFilter(QObject* watched, QEvent* event) {
  // QueryClose is last in the condition because it asks the user and ends the game; it must run
  // only for a close of the game window. Returning true after a refusal keeps the event from the
  // form, while an accepted close passes on to it.
  if (watched == window_ && event->type() == QEvent::Close && !QueryClose()) {
    event->ignore();
    return true;
  }
  // The window lays its panels out after this filter: place the controls once it has.
  if (watched == window_ && event->type() == QEvent::Resize) QTimer::singleShot(0, this, [this] { Place(); });
  // The release is not consumed, so the label still handles it in the usual way afterwards.
  if (watched == paceLabel_ && event->type() == QEvent::MouseButtonRelease) PaceLabelClicked();
  return QObject::eventFilter(watched, event);
}

bool GameCommands::Guarded() {
  return CommandTurnAllowed(session_);
}

// Commands that took the keyboard away call this so that keys reach the call list again.
void GameCommands::FocusKeyList() {
  session_.hooks->FocusCallList();
}

// ---- Reports --------------------------------------------------------------------------------

void GameCommands::BoxScoreView() {
  // Reports must be available under the league rules, it must be this user's turn, and the play
  // clock must allow a command. If one of these fails, the command does nothing and gives no
  // message.
  if (!GameReportsAvailable(session_.game, session_.league.LeagueRules)) return;
  if (!Guarded() || !PlayClockAllowsCommand(session_.game)) return;
  // Trimmed so that padding around the stored style does not become part of its name.
  const std::string style(Trim(session_.setup.ProgramSetup.BoxScoreStyle));
  ShowBoxScoreReport(session_, &form_, BoxScoreSoFar(session_, style, BoxScoreToday()));
}

void GameCommands::PbpView() {
  if (!GameReportsAvailable(session_.game, session_.league.LeagueRules)) return;
  if (!Guarded() || !PlayClockAllowsCommand(session_.game)) return;
  ShowBoxScoreReport(session_, &form_, PlayByPlayReport(session_));
  FocusKeyList();
}

// Unlike the box score and play-by-play, this report has no turn or clock check.
void GameCommands::InjuryReportCommand() {
  ShowBoxScoreReport(session_, &form_, InjuryReport(session_));
}

void GameCommands::UsageCommand(int side) {
  // The viewer is handed no report of its own, so the text has to be published to the session's
  // reports before it opens.
  PublishReport(session_.setup, session_.reports, UsageReport(session_, side));
  StatReportXXX(session_, &form_);
}

void GameCommands::ScoutCommand(int side) {
  const Game& g = session_.game;
  if (g.NetHost == "Y" || g.NetClient == "Y") {
    session_.messages->Show("This feature is not available during online games!",
                            "This feature is not available during online games!");
    return;
  }
  OpenScoutReport(session_, side, &form_);
}

// ---- Options --------------------------------------------------------------------------------

void GameCommands::MatchCommand() {
  if (!Guarded() || !PlayClockAllowsCommand(session_.game)) return;
  // A hidden clock is passed as an empty text, so the match-up window does not get a stale time.
  const QString clock = clockLabel_->isHidden() ? QString() : clockLabel_->text();
  // The flag holds only while the open call runs. Ticks that arrive during it are mirrored into
  // the window by TickOnce, which drops the flag itself once ten seconds or fewer remain.
  matchupsOpen_ = true;
  if (seams.OpenMatchups) {
    seams.OpenMatchups(clock);
  } else {
    OpenMatchupAnalysis(session_, &form_, clock);
  }
  matchupsOpen_ = false;
}

// The order matters: the dialog has to finish before AfterPreferences and PrepareNextPlay work
// from the new settings, and the redraws come last so that they show the result.
void GameCommands::SetupCommand() {
  Game& g = session_.game;
  if (!PreferencesAllowedInPhase(g.PlayPhase) || !Guarded()) return;
  OpenGameSetup(session_, &form_);
  // Cleared on every return from the dialog; HideWindowsForExpiry clears it too when the clock
  // takes the window down.
  g.SetupWindowOpen = 0;
  FocusKeyList();
  AfterPreferences(g);
  PrepareNextPlay(session_, form_.engine());
  session_.hooks->RedrawOffense();
  session_.hooks->RedrawDefense();
  session_.hooks->RedrawScoreboard();
}

void GameCommands::ScreenResetCommand() {
  FocusKeyList();
  session_.hooks->RedrawOffense();
  session_.hooks->RedrawDefense();
  // The hook may be unset, and calling an empty std::function would throw.
  if (form_.displays().DisplayLineupTab) form_.displays().DisplayLineupTab();
  session_.hooks->RedrawScoreboard();
  // A host also sends the play box, so the reset reaches the other computer.
  if (session_.game.NetHost == "Y") session_.hooks->SendPlaybox();
}

void GameCommands::GamePaceCommand() {
  // Without a ShowPaceWindow seam the command does nothing; the pace label's click does not depend
  // on it.
  if (!seams.ShowPaceWindow || !Guarded()) return;
  seams.ShowPaceWindow();
  FocusKeyList();
}

void GameCommands::ShowPaceLabel(const std::string& caption, uint32_t color) {
  paceLabel_->setText(QString::fromStdString(caption));
  QPalette palette = paceLabel_->palette();
  // The colour comes as a packed 32-bit value and StoredColour turns it into a QColor; only the
  // text takes it, not the background.
  palette.setColor(QPalette::WindowText, StoredColour(static_cast<int32_t>(color)));
  paceLabel_->setPalette(palette);
  paceLabel_->show();
  paceLabel_->raise();
}

// Each click moves the offence one step on in the game state first, and the caption is then made
// from the new pace.
void GameCommands::PaceLabelClicked() {
  FocusKeyList();
  const PaceCaption caption = PaceCaptionOf(StepOffensePace(session_.game));
  ShowPaceLabel(caption.Text, caption.Color);
  // The offence's play box shows the estimates for the new pace.
  if (form_.offenseBox().Build && session_.game.PlayPhase == "OFFENSE") form_.offenseBox().Build();
}

// ---- Internet -------------------------------------------------------------------------------

void GameCommands::NetCommand(const char* which) {
  // Looked up again on each click instead of being kept, so a controller that has gone since the
  // menus were built is met as null.
  GameNetwork* net = NetControllerOf(form_);
  if (net == nullptr) return;
  // As a std::string the comparisons look at the text; with plain char pointers they would compare
  // addresses.
  const std::string w = which;
  if (w == "chat") net->ShowChatWindow();
  if (w == "setup") net->ShowSettings();
  if (w == "book") net->ShowAddressBook();
  if (w == "disconnect") net->GameWindowDisconnect();
}

void GameCommands::VerifyTeamDataCommand() {
  // A refusal here is audible, where the other guarded commands simply return.
  if (!Guarded()) {
    session_.messages->Beep();
    return;
  }
  FbVerifyTeamDataForm window(session_, &form_);
  window.exec();
}

void GameCommands::DisableChatMenu() {
  // Holds until the next activation, when Activate works out the item's state again.
  item("ChatDuringGame")->setEnabled(false);
}

// ---- Info panel, lineup tab, inset lineups ------------------------------------------------------

void GameCommands::SetInfoPanelMode(int mode) {
  session_.setup.ProgramSetup.InfoPanelMode = static_cast<uint8_t>(mode);
  // Saved at once, so the choice does not depend on a later save.
  SaveSetup(session_.setup);
  DisplayInfoPanel();
}

// Rebuilds the cover's information from the session. Without a cover it returns before touching
// anything. Otherwise the play clock label goes away, so a clock that should be seen must be
// started after this.
void GameCommands::DisplayInfoPanel() {
  GameWindowHooks* hooks = GameWindowHooksOf(form_);
  if (hooks == nullptr || hooks->cover == nullptr) return;
  CoverPanel& cover = *hooks->cover;
  const InfoPanelView view = huddle::DisplayInfoPanel(session_);
  clockLabel_->hide();
  for (QPushButton* button : {cover.BoxButton(), cover.RecentButton(), cover.LastPlayButton()})
    button->show();
  // Cleared before the lines are printed, or repeated calls would add the new lines to the old
  // ones.
  cover.ClearPrinted();
  if (view.ShowImage) cover.Image()->show();
  auto* printed = cover.findChild<QLabel*>("HidePictureText");
  if (printed != nullptr) {
    // Equal character widths keep the columns within the printed lines in step; the style hint
    // makes Qt look for a similar typewriter face where this font is not installed.
    QFont font("DejaVu Sans Mono", 10);
    font.setStyleHint(QFont::TypeWriter);
    printed->setFont(font);
    // The left margin of 75 twips is 5 pixels at 96 dpi.
    printed->setContentsMargins(form_.ToPixels(75), 0, 0, 0);
  }
  for (const std::string& line : view.Lines) cover.Print(RecordText(line));
}

// Puts the cover on top with its caption and then fills it. Because DisplayInfoPanel hides the
// play clock label, showing the cover also takes the clock away.
void GameCommands::ShowCallCover(const std::string& caption) {
  GameWindowHooks* hooks = GameWindowHooksOf(form_);
  if (hooks == nullptr || hooks->cover == nullptr) return;
  hooks->cover->Caption()->setText(RecordText(caption));
  hooks->cover->show();
  hooks->cover->raise();
  DisplayInfoPanel();
}

void GameCommands::LineupTabClicked(int index) {
  // Qt uses -1 for no tab; it is stored as 0, since the unsigned byte would otherwise turn it into
  // 255.
  session_.setup.ProgramSetup.LineupTab = static_cast<uint8_t>(std::max(0, index));
  SaveSetup(session_.setup);
  session_.hooks->RedrawScoreboard();
}

void GameCommands::HideInsetLineups() {
  inset1_->hide();
  inset2_->hide();
}

// Measures the window in twips, lets the game rules choose state, places, colours and texts, and
// turns the answer back into pixels for the two grids. Place calls it again after a resize while a
// grid is up.
void GameCommands::DisplayInsetLineups() {
  const double dpi = form_.logicalDpiX();
  QWidget* field = form_.field();
  InsetPlacementInput in;
  // The layout rules take one unit for all sizes: 480 pixels at 96 dpi become 7200 twips.
  in.FieldWidth = PixelsToTwips(field->width(), dpi);
  in.WindowWidth = PixelsToTwips(form_.centralWidget()->width(), dpi);
  in.GridWidth = PixelsToTwips(form_.DesignWidthToPixels(kInsetGridWidth), dpi);
  in.GridHeight = PixelsToTwips(form_.DesignHeightToPixels(kInsetGridHeight), dpi);
  const InsetLineupsView view = huddle::DisplayInsetLineups(session_, in);
  // Returns before the loop, so the grids keep both their contents and their visibility.
  if (view.State == InsetState::Unchanged) return;
  // Grids are numbered from 1 in the view as well as in insetGrid, so entry 0 is not read.
  for (int index = 1; index <= 2; ++index) {
    QTableWidget* grid = insetGrid(index);
    if (view.State == InsetState::Hidden) {
      grid->hide();
      continue;
    }
    const InsetGrid& data = view.Grids[static_cast<size_t>(index)];
    // Left is measured from the window's edge, so the field's own offset is taken off: a place 600
    // pixels across with the field at 200 gives 400 inside the field. Top is used as it is,
    // already relative to the field.
    grid->setGeometry(form_.ToPixels(data.Left) - field->x(), form_.ToPixels(data.Top),
                      form_.ToPixels(in.GridWidth), form_.ToPixels(in.GridHeight));
    for (int c = 0; c < 3; ++c)
      grid->setColumnWidth(c, form_.ToPixels(data.ColumnWidths[static_cast<size_t>(c)]));
    // At least one pixel, so a height that rounds down to nothing does not make the row vanish.
    grid->setRowHeight(0, std::max(1, form_.ToPixels(data.HeaderHeight)));
    for (int r = 1; r < 12; ++r) grid->setRowHeight(r, std::max(1, form_.ToPixels(data.RowHeight)));
    const QColor back = StoredColour(static_cast<int32_t>(data.CellBack));
    const QColor fore = StoredColour(static_cast<int32_t>(data.CellFore));
    for (int r = 0; r < 12; ++r) {
      for (int c = 0; c < 3; ++c) {
        auto* cell =
            new QTableWidgetItem(RecordText(data.Cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
        // The heading row swaps the two colours, which sets it apart without a third one.
        cell->setBackground(r == 0 ? fore : back);
        cell->setForeground(r == 0 ? back : fore);
        if (c == 2) cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The table takes ownership of the cell and deletes the one it replaces, so filling the
        // grid again does not pile up items.
        grid->setItem(r, c, cell);
      }
    }
    grid->show();
    grid->raise();
  }
}

// ---- Messages and ticker ------------------------------------------------------------------------

void GameCommands::ShowGameMessage(const std::string& text) {
  // The panel does not block the game: it stays up until its Hide button or HideMessagePicture
  // takes it away, and a newer message simply replaces the text.
  messageLabel_->setText(RecordText(text));
  messagePanel_->show();
  messagePanel_->raise();
  session_.messages->Beep();
}

void GameCommands::HideMessagePicture() {
  messagePanel_->hide();
}

void GameCommands::ShowTicker(const TickerView& entry) {
  ShowTickerEntry(&form_, entry);
}

// ---- Closing ----------------------------------------------------------------------------------

bool GameCommands::QueryClose() {
  Game& g = session_.game;
  // True lets the window close. With no game in progress there is nothing to ask or end.
  if (g.GameInProgress != "Y") return true;
  const CloseQuestion question = CloseGameQuestion(g);
  // A refusal returns before anything has been changed, so the game goes on as it was.
  if (!session_.messages->AskYesNo(question.Text, question.Title, true, MessageIcon::Warning)) return false;
  // The other side is told before EndGameFromWindow runs, while the host and client flags still
  // describe the game being left.
  if (g.NetHost == "Y" || g.NetClient == "Y") {
    if (GameNetwork* net = NetControllerOf(form_)) net->GameWindowClosed();
  }
  if (session_.setup.ProgramSetup.PregameMusic != 0) {
    if (GameWindowHooks* hooks = GameWindowHooksOf(form_)) hooks->sound().Stop();
  }
  EndGameFromWindow(session_);
  clockLabel_->hide();
  return true;
}

// Only direct children are searched, and the result is null until FillGameCommands has run for
// this form.
GameCommands* GameCommandsOf(const GAMEFORM& form) {
  return form.findChild<GameCommands*>("GameCommands", Qt::FindDirectChildrenOnly);
}

// The form owns the new object, so nothing here deletes it; the hooks receive a plain pointer.
// Scoreboard and cover have to be in place first, because the constructor connects to them.
void FillGameCommands(GAMEFORM& form) {
  auto* commands = new GameCommands(form);
  if (GameWindowHooks* hooks = GameWindowHooksOf(form)) hooks->commands = commands;
}

}  // namespace huddle
