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
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/fb_about.h"
#include "app/main_window.h"
#include "season/scheduled_game.h"
#include "common/session.h"
#include "game/game_activation.h"
#include "game/ui/game_form.h"
#include "netplay/ui/net_play_controller.h"
#include "season/main_menu.h"
#include "season/ui/autoplay_sked.h"
#include "season/ui/news_panel.h"

namespace huddle {

namespace {

// Items whose windows the program does not have yet: shown, but disabled until they come.
struct PendingItem {
  const char* menu;
  const char* name;
  const char* caption;
};
constexpr PendingItem kPendingItems[] = {
    {"PLAYGAME", "EXHIBITION", "&Exhibition Game"},
    {"PLAYGAME", "SCENARIOGAME", "&Scenario Game"},
    {"PLAYGAME", "RESUME", "&Resume Game"},
    {"PLAYGAME", "PLAYOFFMENU", "&Playoffs"},
    {"PLAYGAME", "League", "&Unscheduled League Game"},
    {"ORGANIZE", "MODELLEAGUE", "&Model League"},
    {"ORGANIZE", "LEAGUENOTEBOOK", "League Notebook"},
    {"SETUPMENU", "GAMEPREFERENCES", "&Game Preferences"},
    {"SETUPMENU", "INSTALLSEASON", "&Install Season"},
    {"SETUPMENU", "ACTIVESEASON", "&Active Season"},
    {"SETUPMENU", "PLAYBYPLAY", "Play-&By-Play"},
    {"LEAGUESTATS", "TEAMCOMPARE", "&Team Charts"},
    {"REPORTS", "TEAMSTATS", "&Team"},
    {"REPORTS", "GAMEFILMS", "Game &Films"},
    {"REPORTS", "CreateWebsite", "Create Website"},
    {"UTILITIES", "BACKUPLEAGUE", "&Backup League"},
    {"UTILITIES", "IMPORTGAMES", "&Import Games"},
    {"UTILITIES", "EXPORTCOACHES", "E&xport Coaches"},
    {"UTILITIES", "IMPORTCOACHES", "I&mport Coaches"},
    {"UTILITIES", "CREATEBLANKLEAGUE", "Create B&lank League"},
    {"UTILITIES", "COPYDATABASEMENU", "Copy Data Base"},
    {"UTILITIES", "ZIPLEAGUEFILES", "&Zip League Files"},
    {"UTILITIES", "ExportLeagueData", "Export League Data"},
};

// The buttons along the top edge: object name, caption, and the menu item each repeats (none for
// Exit and the items still to come).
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

}  // namespace

void MainWindow::AddPlayMenu() {
  QAction* autoplay = TopMenu("PLAYGAME", "&Play")->addAction("Scheduled &League Game(s)");
  autoplay->setObjectName("AUTOPLAYGAME");
  connect(autoplay, &QAction::triggered, this, &MainWindow::OpenScheduledGames);
}

void MainWindow::OpenScheduledGames() {
  PrepareScheduledGames(session_, activationSeed());
  // Made once and kept: its timer runs while it exists.
  auto* window = findChild<AUTOPLAYSKED*>("AUTOPLAYSKED", Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new AUTOPLAYSKED(session_, PlayScheduledGame, this);
    window->gameWindowOpener = [this] {
      PrepareWindowGame(session_, activationSeed());
      OpenGameWindow(session_, this);
    };
  }
  window->exec();
}

void MainWindow::AddUtilitiesAndAbout() {
  QMenu* utilities = TopMenu("UTILITIES", "&Utilities");
  QAction* exportGames = utilities->addAction("&Export Games");
  exportGames->setObjectName("EXPORTGAMES");
  connect(exportGames, &QAction::triggered, this, [this] {
    // The export window comes with the game exchange; until then a league with games shows nothing.
    if (!LeagueHasGamesToExport(session_.setup.LeagueFolder))
      session_.messages->Show("There are no games to export!", "No games available!");
  });
  QAction* about = menuBar()->addAction("About");
  about->setObjectName("ABOUTMENU");
  connect(about, &QAction::triggered, this, [this] {
    FBabout window(this);
    window.exec();
  });
}

void MainWindow::AddPendingItems() {
  for (const PendingItem& item : kPendingItems) {
    if (findChild<QAction*>(item.name) != nullptr) continue;
    QMenu* menu = findChild<QMenu*>(item.menu);
    if (menu == nullptr) continue;
    QAction* action = menu->addAction(item.caption);
    action->setObjectName(item.name);
    action->setEnabled(false);
  }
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
  return QMainWindow::event(e);
}

void MainWindow::Activate() {
  if (!MainMenuActivationRuns(session_)) return;
  // Menus and buttons as the network session allows them, "&Chat" with the session.
  netPlay_->Net().MainWindowActivated();
  session_.MassAutoplayRunning = "N";
  session_.DeveloperToolsShown = "N";
  SetNews(session_);
  PaintNews();
  std::optional<ScreenTwips> screen;
  if (QScreen* s = QGuiApplication::primaryScreen())
    screen = ScreenTwipsFromPixels(s->size().width(), s->size().height());
  // The packages' extraction comes with the stadium and sound packages; the offer is made already.
  FinishMainMenuActivation(session_, screen, activationSeed(), {});
  currentLabel_->setText("Current League " + QString::fromStdString(session_.setup.LeagueFolder.string()));
}

void MainWindow::PaintNews() {
  const Game& g = session_.game;
  if (g.QuickPlayMode == "Y" || g.GameInProgress == "Y" || g.NetClient == "Y") return;
  const int size = session_.setup.ProgramSetup.NewsFontSizeIndex + 1;
  standings_->SetLines(StandingsPanelLayout(session_.news.NewsStandingsLines), size);
  leaders_->SetLines(LeadersPanelLayout(session_.news.NewsLeaderLines), size);
}

}  // namespace huddle
