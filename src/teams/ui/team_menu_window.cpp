#include "teams/ui/team_menu_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/input_rules.h"
#include "teams/team_operations.h"
#include "teams/ui/import_team.h"
#include "teams/ui/one_team.h"
#include "teams/ui/team_information.h"

namespace huddle {

namespace {

QString Text(std::string_view bytes) {
  return QString::fromStdString(Cp1252ToUtf8(bytes));
}
std::string Bytes(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

struct Button {
  const char* name;
  const char* caption;
  const char* tip;
};
constexpr Button kButtons[] = {
    {"TEAMROSTER", "&View Roster", "Manage a team roster."},
    {"MODIFYTEAM", "&Modify Team", "Modify an existing team"},
    {"CREATETEAM", "&Create New Team", "Create a new team."},
    {"ERASETEAM", "&Erase Team", "Erase an existing team"},
    {"RELOCATETEAM", "&Move Team", "Move an existing team"},
    {"IMPORTCommand", "&Import Team", "Import a team from a different directory."},
    {"EXITTEAMMENU", "E&xit", "Exit team menu."},
};

// Where grid k stands: grids 1, 2, 3, 7, 9 in the upper row, 4, 5, 6, 8 in the lower.
struct Place {
  int row, column;
};
constexpr std::array<Place, kTeamMenuGrids + 1> kPlaces = {
    {{0, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 3}, {1, 3}, {0, 4}}};

}  // namespace

TeamMenuWindow::TeamMenuWindow(Session& session, RosterOpeners rosterOpeners, QWidget* parent)
    : QDialog(parent), session_(session), rosterOpeners_(std::move(rosterOpeners)) {
  setObjectName("TEAMMENU");
  setWindowTitle("Organize Teams and Rosters");
  resize(1000, 720);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("League:"));
  leagueBox_ = new QLineEdit;
  leagueBox_->setObjectName("LEAGUELABEL");
  TakeText(leagueBox_, 30);
  top->addWidget(leagueBox_);
  folderLabel_ = new QLabel;
  folderLabel_->setObjectName("DIRLABEL");
  top->addWidget(folderLabel_, 1);
  layout->addLayout(top);

  tabs_ = new QTabBar;
  tabs_->setObjectName("TabStrip");
  tabs_->addTab("Divisions 1-9");
  tabs_->addTab("Divisions 10-18");
  layout->addWidget(tabs_);

  auto* grids = new QGridLayout;
  QFont boxFont = font();
  boxFont.setPointSize(9);
  boxFont.setBold(true);
  boxFont.setItalic(true);
  for (int k = 1; k <= kTeamMenuGrids; ++k) {
    auto* cell = new QVBoxLayout;
    for (int tab = 0; tab < 2; ++tab) {
      const int division = TeamMenuDivision(tab, k);
      auto* box = new QLineEdit;
      box->setObjectName(QString("DivLabel%1").arg(division));
      TakeText(box, 25);
      box->setFont(boxFont);
      box->setStyleSheet("QLineEdit { color: white; background-color: black; }");
      divisionBoxes_[static_cast<size_t>(division)] = box;
      // A typed name is the division's name at once.
      connect(box, &QLineEdit::textEdited, this, [this, division](const QString& text) {
        session_.league.DivisionNames[static_cast<size_t>(division)] = std::string(Trim(Bytes(text)));
      });
      cell->addWidget(box);
    }
    auto* grid = new QTableWidget(0, 1);
    grid->setObjectName(QString("TeamList%1").arg(k));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grids_[static_cast<size_t>(k)] = grid;
    cell->addWidget(grid, 1);
    grids->addLayout(cell, kPlaces[static_cast<size_t>(k)].row, kPlaces[static_cast<size_t>(k)].column);
    auto choose = [this, k](int row) {
      const int division = TeamMenuDivision(tabs_->currentIndex(), k);
      currentTeam_ = DivisionFirstLocation(division) + row;
      // One team is chosen at a time: only its row stays highlighted.
      for (int other = 1; other <= kTeamMenuGrids; ++other)
        if (other != k) grids_[static_cast<size_t>(other)]->clearSelection();
    };
    connect(grid, &QTableWidget::cellPressed, this, [choose](int row, int) { choose(row); });
    connect(grid, &QTableWidget::cellClicked, this, [choose](int row, int) { choose(row); });
    // The arrow keys choose as a click does: the highlighted team is the one the buttons act on.
    connect(grid, &QTableWidget::itemSelectionChanged, this, [grid, choose] {
      const QList<QTableWidgetItem*> chosen = grid->selectedItems();
      if (!chosen.isEmpty()) choose(chosen.first()->row());
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, choose](int row, int) {
      choose(row);
      OpenTeamRoster();
    });
  }
  auto* picture = new QLabel;
  picture->setObjectName("CornerPicture");
  grids->addWidget(picture, 1, 4);
  layout->addLayout(grids, 1);

  auto* buttons = new QHBoxLayout;
  for (const auto& b : kButtons) {
    auto* button = new QPushButton(b.caption);
    button->setObjectName(b.name);
    button->setToolTip(b.tip);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  connect(findChild<QPushButton*>("CREATETEAM"), &QPushButton::clicked, this, [this] {
    if (!PrepareCreateTeam(session_, currentTeam_)) return;
    OpenInformation();
  });
  connect(findChild<QPushButton*>("MODIFYTEAM"), &QPushButton::clicked, this, [this] {
    if (!PrepareModifyTeam(session_, currentTeam_)) return;
    OpenInformation();
    // However the editor was left, the team and the city list are written.
    FinishModifyTeam(session_, currentTeam_);
  });
  connect(findChild<QPushButton*>("RELOCATETEAM"), &QPushButton::clicked, this, [this] {
    if (!PrepareMoveTeam(session_, currentTeam_)) return;
    if (locations_ == nullptr) locations_ = new ONETEAM(session_, this);
    locations_->SetRelocation(currentTeam_, [this](int from, int to) { RelocateTeam(session_, from, to); });
    locations_->exec();
    if (isVisible()) Activate();
  });
  connect(findChild<QPushButton*>("ERASETEAM"), &QPushButton::clicked, this, [this] {
    if (EraseTeam(session_, currentTeam_)) RemakeTeamList();
  });
  connect(findChild<QPushButton*>("IMPORTCommand"), &QPushButton::clicked, this, [this] {
    if (!CanImportTeamTo(session_, currentTeam_)) return;
    IMPORTTEAMFORM window(session_, currentTeam_, this);
    window.exec();
    if (isVisible()) Activate();
  });
  connect(findChild<QPushButton*>("TEAMROSTER"), &QPushButton::clicked, this, [this] {
    if (currentTeam_ == 0) {
      session_.messages->Show("You must select a team.", "Invalid choice!");
      return;
    }
    OpenTeamRoster();
  });
  connect(findChild<QPushButton*>("EXITTEAMMENU"), &QPushButton::clicked, this, &TeamMenuWindow::Exit);
  connect(tabs_, &QTabBar::currentChanged, this, [this] {
    currentTeam_ = 0;
    for (int k = 1; k <= kTeamMenuGrids; ++k) grids_[static_cast<size_t>(k)]->clearSelection();
    RemakeTeamList();
  });
}

void TeamMenuWindow::Activate() {
  session_.league.CityNames[0].clear();
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  session_.game.GameInProgress = "N";
  folderLabel_->setText(QString::fromStdString(session_.setup.LeagueFolder.string()));
  leagueBox_->setText(Text(Trim(session_.league.LeagueRules.LeagueName)));
  session_.game.ScreenMode.clear();
  RemakeTeamList();
}

void TeamMenuWindow::RemakeTeamList() {
  const int tab = std::max(0, tabs_->currentIndex());
  for (int k = 1; k <= kTeamMenuGrids; ++k) {
    const int division = TeamMenuDivision(tab, k);
    QTableWidget* grid = grids_[static_cast<size_t>(k)];
    grid->clearContents();
    grid->setRowCount(DivisionSize(division));
    for (int row = 0; row < DivisionSize(division); ++row) {
      const int location = DivisionFirstLocation(division) + row;
      grid->setItem(
          row, 0,
          new QTableWidgetItem(Text(RTrim(session_.league.CityNames[static_cast<size_t>(location)]))));
    }
  }
  for (int d = 1; d <= kDivisions; ++d) {
    QLineEdit* box = divisionBoxes_[static_cast<size_t>(d)];
    box->setText(Text(RTrim(session_.league.DivisionNames[static_cast<size_t>(d)])));
    box->setVisible((d <= kTeamMenuGrids) == (tab == 0));
  }
  layout()->activate();
}

void TeamMenuWindow::OpenTeamRoster() {
  if (!PrepareTeamRoster(session_, currentTeam_)) return;
  if (roster_ == nullptr) roster_ = new RosterWindow(session_, 1, rosterOpeners_, this);
  roster_->setModal(true);
  roster_->exec();
  if (isVisible()) Activate();
}

void TeamMenuWindow::OpenInformation() {
  if (information_ == nullptr) information_ = new FbModifyTeamInformation(session_, this);
  information_->setCurrentTeam(currentTeam_);
  information_->exec();
  if (isVisible()) Activate();
}

void TeamMenuWindow::SaveNames() {
  std::array<std::string, kDivisions + 1> names;
  for (int d = 1; d <= kDivisions; ++d)
    names[static_cast<size_t>(d)] = Bytes(divisionBoxes_[static_cast<size_t>(d)]->text());
  SaveTeamMenuNames(session_, Bytes(leagueBox_->text()), names);
}

void TeamMenuWindow::Exit() {
  SaveNames();
  hide();
}

void TeamMenuWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  closedByTitleBar_ = false;
  Activate();
}

void TeamMenuWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) session_.game.ScreenMode.clear();
}

void TeamMenuWindow::closeEvent(QCloseEvent* event) {
  SaveNames();
  closedByTitleBar_ = true;
  event->accept();
}

}  // namespace huddle
