// The main window's face (buttons, news panels, league line), its activation, and the season
// items: scheduled games, the Utilities menu and the about box.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/fb_about.h"
#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/busy_cursor.h"
#include "game/game_activation.h"
#include "game/scheduled_game.h"
#include "game/ui/game_form.h"
#include "game/ui/game_setup_form.h"
#include "game/ui/resume_choices.h"
#include "league/small_files.h"
#include "netplay/ui/fb_internet_call.h"
#include "netplay/ui/net_play_controller.h"
#include "season/main_menu.h"
#include "season/packages.h"
#include "season/ui/autoplay_sked.h"
#include "season/ui/fb_playoffs.h"
#include "season/ui/news_panel.h"

namespace huddle {

namespace {

// The buttons along the top edge: object name, caption, and the menu item each repeats.
struct FaceButton {
  const char* name;
  const char* caption;
  const char* item;
};
constexpr FaceButton kFaceButtons[] = {
    {"Label5", "Play", "AUTOPLAYGAME"},
    {"RosterLabel", "Rosters", "TEAMSANDROSTERS"},
    {"DataBaseLabel", "Leaders", "LEAGUELEADERS"},
    {"TeamStatsLabel", "Team Stats", "TEAMSTATS"},
    {"Label3", "Standings", "STANDINGS"},
    {"LeagueToolsLabel", "League Tools", "LEAGUETOOLS"},
    {"SetupLabel", "Active Season", "ACTIVESEASON"},
    {"ExitLabel", "Exit", "ExitAction"},
};

// The developer tools count as shown when the year-advancement tool stands where a user finds
// it: on a menu, a tool bar or a button of the window. Reached by its key alone, it is not shown.
bool DeveloperToolsOnShow(const QWidget& window) {
  const auto* projection = window.findChild<QAction*>("ProjectionCommand");
  if (projection == nullptr || !projection->isVisible()) return false;
  for (const QObject* user : projection->associatedObjects())
    if (user != &window && qobject_cast<const QWidget*>(user) != nullptr) return true;
  return false;
}

// Runs `act` when the left mouse button is released over the watched widget.
class ClickAction : public QObject {
 public:
  ClickAction(QWidget* watched, std::function<void()> act) : QObject(watched), act_(std::move(act)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      act_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> act_;
};

}  // namespace

void MainWindow::AddPlayMenu() {
  AddGameLaunchers(TopMenu("PLAYGAME", "&Play"));
  QAction* autoplay = TopMenu("PLAYGAME", "&Play")->addAction("Scheduled &League Game(s)");
  autoplay->setObjectName("AUTOPLAYGAME");
  connect(autoplay, &QAction::triggered, this, &MainWindow::OpenScheduledGames);
  QAction* playoffs = TopMenu("PLAYGAME", "&Play")->addAction("&Playoffs");
  playoffs->setObjectName("PLAYOFFMENU");
  connect(playoffs, &QAction::triggered, this, &MainWindow::OpenPlayoffs);
  QAction* resume = TopMenu("PLAYGAME", "&Play")->addAction("&Resume Game");
  resume->setObjectName("RESUME");
  connect(resume, &QAction::triggered, this, [this] {
    if (!ChooseAndResumeGame(session_, this)) return;
    // A hosting computer hands the resumed game to its opponent as it does a new one.
    ChooseInternetOpponent(session_, this);
    OpenGameWindow(session_, this);
  });
}

void MainWindow::OpenPlayoffs() {
  ApplyLauncherPreset(session_, GameLauncher::Playoffs);
  LoadPlayoffs(session_.setup, session_.league);
  // Made once and kept: a game it started may still be running when it is closed.
  auto* window = findChild<FBPLAYOFFS*>("FBPLAYOFFS", Qt::FindDirectChildrenOnly);
  // A bracket game goes through the game preferences, then, unless two computer coaches play it
  // through at once, the game window.
  if (!playoffGameWindows.ShowGamePreferences)
    playoffGameWindows.ShowGamePreferences = [this](Session& session) {
      ChooseInternetOpponent(session, this);
      OpenGameSetup(session, this);
    };
  if (!playoffGameWindows.ShowGameWindow)
    playoffGameWindows.ShowGameWindow = [this](Session& session) { OpenGameWindow(session, this); };
  if (window == nullptr) window = new FBPLAYOFFS(session_, playoffGameWindows, this);
  window->SetGameWindows(playoffGameWindows);
  window->exec();
}

void MainWindow::OpenScheduledGames() {
  PrepareScheduledGames(session_, activationSeed());
  // Made once and kept: its timer runs while it exists.
  auto* window = findChild<AUTOPLAYSKED*>("AUTOPLAYSKED", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new AUTOPLAYSKED(session_, PlayScheduledGame, this);
    window->gameWindowOpener = [this] {
      PrepareWindowGame(session_, activationSeed());
      ChooseInternetOpponent(session_, this);
      OpenGameSetup(session_, this);
      OpenGameWindow(session_, this);
    };
  }
  window->exec();
}

void MainWindow::AddUtilitiesAndAbout() {
  QMenu* utilities = TopMenu("UTILITIES", "&Utilities");
  AddExchangeItems(utilities);
  QAction* about = menuBar()->addAction("About");
  about->setObjectName("ABOUTMENU");
  connect(about, &QAction::triggered, this, [this] {
    FBabout window(this);
    window.exec();
  });
}

void MainWindow::BuildFace() {
  auto* face = new QWidget(this);
  face->setObjectName("MainFace");
  auto* layout = new QVBoxLayout(face);
  auto* buttons = new QHBoxLayout;
  for (const FaceButton& b : kFaceButtons) {
    auto* button = new QPushButton(b.caption, face);
    button->setObjectName(b.name);
    button->setStyleSheet("QPushButton { background-color: #008000; color: white; font: bold 10pt 'Arial'; "
                          "padding: 6px 12px; } QPushButton:disabled { color: #9fcf9f; }");
    buttons->addWidget(button);
    auto* item = findChild<QAction*>(b.item);
    if (item == nullptr) {
      button->setEnabled(false);
      continue;
    }
    // A button whose item waits for its window waits too.
    button->setEnabled(item->isEnabled());
    connect(button, &QPushButton::clicked, item, &QAction::trigger);
  }
  layout->addLayout(buttons);

  auto* panels = new QGridLayout;
  auto* standingsLabel = new QLabel("Standings", face);
  standingsLabel->setObjectName("Label1");
  auto* leadersLabel = new QLabel("Leaders", face);
  leadersLabel->setObjectName("Label6");
  // The panels' font and the leaders' order are chosen in the game preferences; the panels are
  // built again once it closes.
  for (QLabel* label : {standingsLabel, leadersLabel}) {
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip("Click to choose the font size and the leaders' order");
    new ClickAction(label, [this] {
      session_.NewsNeedsRebuild = "Y";
      OpenGameSetup(session_, this);
      SetNews(session_);
      PaintNews();
    });
  }
  standings_ = new NewsPanel("Picture1", face);
  leaders_ = new NewsPanel("Picture2", face);
  panels->addWidget(standingsLabel, 0, 0);
  panels->addWidget(leadersLabel, 0, 1);
  panels->addWidget(standings_, 1, 0);
  panels->addWidget(leaders_, 1, 1);
  panels->setColumnStretch(0, 1);
  panels->setColumnStretch(1, 1);
  panels->setRowStretch(1, 1);
  layout->addLayout(panels, 1);

  currentLabel_ = new QLabel(face);
  currentLabel_->setObjectName("CurrentLabel");
  currentLabel_->setAlignment(Qt::AlignCenter);
  currentLabel_->setStyleSheet("color: #008000;");
  layout->addWidget(currentLabel_);
  auto* version = new QLabel(QString("Huddle %1").arg(HUDDLE_VERSION), face);
  version->setObjectName("Label4");
  layout->addWidget(version, 0, Qt::AlignRight);
  setCentralWidget(face);
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && activateOnFocus_) Activate();
  // A display without a window manager may never activate the window: the first showing fills
  // the news panels at once and runs the activation (with its questions) once the window is up.
  if (e->type() == QEvent::Show && activateOnFocus_ && !shownOnce_) {
    shownOnce_ = true;
    PaintNewsAtFirstShow();
    QTimer::singleShot(0, this, [this] { Activate(); });
  }
  return QMainWindow::event(e);
}

void MainWindow::PaintNewsAtFirstShow() {
  if (!MainMenuActivationRuns(session_)) return;
  SetNews(session_);
  PaintNews();
}

void MainWindow::Activate() {
  if (!MainMenuActivationRuns(session_) || activating_) return;
  activating_ = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{activating_};
  // Menus and buttons as the network session allows them, "&Chat" with the session.
  netPlay_->Net().MainWindowActivated();
  session_.MassAutoplayRunning = "N";
  session_.DeveloperToolsShown = DeveloperToolsOnShow(*this) ? "Y" : "N";
  SetNews(session_);
  PaintNews();
  std::optional<ScreenTwips> screen;
  if (QScreen* s = QGuiApplication::primaryScreen())
    screen = ScreenTwipsFromPixels(s->size().width(), s->size().height());
  FinishMainMenuActivation(session_, screen, activationSeed(), [this] {
    auto busy = std::make_unique<BusyCursor>();
    UnzipStadiumsAndSounds(session_, [&busy] { busy.reset(); });
  });
  currentLabel_->setText("Current League " + QString::fromStdString(session_.setup.LeagueFolder.string()));
  ShowLeagueInTitle();
}

void MainWindow::ShowLeagueInTitle() {
  // A name never written is zero bytes: no name.
  std::string name = session_.league.LeagueRules.LeagueName;
  name.erase(std::find(name.begin(), name.end(), '\0'), name.end());
  std::string league = Cp1252ToUtf8(Trim(name));
  if (league.empty()) {
    // A league made blank has no name yet: its folder tells it from the one before.
    std::filesystem::path folder = session_.setup.LeagueFolder;
    if (!folder.empty() && !folder.has_filename()) folder = folder.parent_path();
    league = folder.filename().string();
  }
  setWindowTitle(league.empty() ? QString("Huddle") : QString("Huddle - %1").arg(QString::fromStdString(league)));
}

void MainWindow::PaintNews() {
  const Game& g = session_.game;
  if (g.QuickPlayMode == "Y" || g.GameInProgress == "Y" || g.NetClient == "Y") return;
  const int size = session_.setup.ProgramSetup.NewsFontSizeIndex + 1;
  standings_->SetLines(StandingsPanelLayout(session_.news.NewsStandingsLines), size);
  leaders_->SetLines(LeadersPanelLayout(session_.news.NewsLeaderLines), size);
}

}  // namespace huddle
