/*
 * Draws one player's card from the session's team slots. The widgets are built once, empty; each
 * showing runs Activate, which prepares the player and sets the default tabs, and then
 * DisplayPlayer, which redraws the header, tables and log. A tab change, a choice in the player
 * list or a click on the year leads back to DisplayPlayer. The current player lives in
 * request_.player, so drawing code must read it there. The free functions at the end build a
 * CardRequest for each kind of caller and run the card modally.
 */
#include "teams/ui/player_card_window.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/session.h"
#include "common/ui/fixed_pitch_font.h"
#include "common/ui/follow_choice.h"
#include "teams/player_card.h"
#include "teams/roster_grid.h"

namespace huddle {

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: a width of 4500 becomes 300
// pixels.
constexpr int kTwipsPerPixel = 15;

// Makes a read-only table that cannot be scrolled, selected or focused. Having no scroll bars, it
// relies on FillGrid to size it to its contents. It starts hidden and appears when FillGrid gives
// it lines. The model is a child of the grid and is deleted with it.
QTableView* MakeGrid(const QString& name) {
  auto* grid = new QTableView;
  grid->setObjectName(name);
  grid->setModel(new QStandardItemModel(grid));
  grid->setFont(FixedPitchFont());
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 2);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->hide();
  return grid;
}

// Writes a table into its one-column grid (heading in row 0) and sizes the grid to it: the column
// at least its width in twips and wide enough for its texts in this font.
void FillGrid(QTableView* grid, const std::vector<std::string>& lines, int widthTwips,
              const QColor& heading) {
  // The cast holds because MakeGrid gives its grids a QStandardItemModel. Clearing that model also
  // drops its row and column counts, which is why both are set again.
  auto* model = static_cast<QStandardItemModel*>(grid->model());
  model->clear();
  model->setColumnCount(1);
  model->setRowCount(static_cast<int>(lines.size()));
  const QFontMetrics metrics(grid->font());
  int needed = 0;
  for (size_t r = 0; r < lines.size(); ++r) {
    auto* item = new QStandardItem(RecordText(lines[r]));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (r == 0) item->setBackground(heading);
    model->setItem(static_cast<int>(r), 0, item);
    needed = std::max(needed, metrics.horizontalAdvance(item->text()));
  }
  // The larger width wins: 3000 twips are 200 pixels, but a longest text of 230 needs 240 with its
  // margin, so the column becomes 240.
  const int column = std::max(widthTwips / kTwipsPerPixel, needed + 10);
  grid->setColumnWidth(0, column);
  const int frame = 2 * grid->frameWidth();
  // The fixed size has to hold every row, since the grid cannot scroll. With 5 lines, rows of 18
  // pixels and a frame of 1 pixel, the height is 5 * 18 + 2 = 92.
  grid->setFixedSize(column + frame + 1,
                     grid->verticalHeader()->defaultSectionSize() * static_cast<int>(lines.size()) + frame);
  grid->show();
}

QLabel* Centred(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

// Only builds and connects the widgets. No player data is read here; the texts arrive with the
// first show event, through Activate.
PlayerCard::PlayerCard(Session& session, CardRequest request, BaseYearOpener baseYear, QWidget* parent)
    : QDialog(parent), session_(session), request_(std::move(request)), baseYear_(std::move(baseYear)) {
  setObjectName("PLAYERFORM");
  setWindowTitle("Player Stats");
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* columns = new QHBoxLayout(this);
  // The window grows to whatever the current tab's tables need.
  columns->setSizeConstraint(QLayout::SetMinimumSize);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right);

  // Photo and header.
  auto* top = new QHBoxLayout;
  photoFrame_ = new QLabel;
  photoFrame_->setObjectName("Label1");
  photoFrame_->setStyleSheet("QLabel#Label1 { background-color: black; }");
  photoFrame_->setFixedSize(116, 146);
  auto* photoLayout = new QVBoxLayout(photoFrame_);
  photoLayout->setContentsMargins(3, 3, 3, 3);
  photo_ = new QLabel;
  photo_->setObjectName("Image1");
  // A photo is stretched to the label whatever its own proportions. The frame of 116 by 146 less 3
  // pixels on each side leaves 110 by 140, and the black background shows as a border.
  photo_->setScaledContents(true);
  photoLayout->addWidget(photo_);
  top->addWidget(photoFrame_);
  auto* header = new QVBoxLayout;
  nameLabel_ = Centred("NAMELABEL");
  QFont nameFont("Arial", 14);
  nameFont.setBold(true);
  nameLabel_->setFont(nameFont);
  nameLabel_->setMinimumWidth(360);
  nameLabel_->setMinimumHeight(34);
  cityLabel_ = Centred("CITYLabel");
  nicknameLabel_ = Centred("NICKNAMELabel");
  contractLabel_ = Centred("ContractLabel");
  positionLabel_ = Centred("PositionLabel");
  QFont bold = positionLabel_->font();
  bold.setBold(true);
  positionLabel_->setFont(bold);
  specialLabel_ = Centred("SpecialLabel");
  QFont italic = specialLabel_->font();
  italic.setItalic(true);
  specialLabel_->setFont(italic);
  yearLabel_ = Centred("YearLabel");
  yearLabel_->setToolTip("Click here to modify the player's base year.");
  // A QLabel has no click signal, so eventFilter watches this label for the mouse release.
  yearLabel_->installEventFilter(this);
  for (QLabel* label :
       {nameLabel_, cityLabel_, nicknameLabel_, contractLabel_, positionLabel_, specialLabel_, yearLabel_})
    header->addWidget(label);
  header->addStretch(1);
  top->addLayout(header, 1);
  left->addLayout(top);

  // Ratings.
  auto* ratings = new QHBoxLayout;
  // Builds a titled box of caption and value rows. Each value label is also entered in values_
  // under its object name, which is how ShowHeader finds it later; a name changed here must be
  // changed there too. The box is returned so that a further row can be added to it.
  auto group = [&](const char* title, std::initializer_list<std::pair<const char*, const char*>> rows) {
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    form->setVerticalSpacing(1);
    for (const auto& [caption, name] : rows) {
      auto* value = new QLabel;
      value->setObjectName(name);
      values_[name] = value;
      form->addRow(caption, value);
    }
    ratings->addWidget(box);
    return box;
  };
  group("Offense", {{"Run Block:", "BKRLabel"},
                    {"Pass Block:", "BKPLabel"},
                    {"Run Style:", "STYLELabel"},
                    {"Short Yardage:", "SHORTLabel"},
                    {"Breakaway Run:", "BREAKAWAYLabel"},
                    {"Keyed Correct:", "KeyedLabel"},
                    {"QB Pressure:", "PRESSURELabel"},
                    {"QB Audible:", "AUDIBLELabel"},
                    {"Receiving:", "ReceivingLabel"},
                    {"Doubled:", "DoubledLabel"}});
  // Puts the same tip on a value and on its caption, so hovering over either shows it. The caption
  // is found through the form layout of the value's parent, so the group must already have been
  // built.
  auto tip = [this](const char* name, const char* text) {
    values_[name]->setToolTip(text);
    if (auto* form = qobject_cast<QFormLayout*>(values_[name]->parentWidget()->layout()))
      if (QWidget* caption = form->labelForField(values_[name])) caption->setToolTip(text);
  };
  tip("SHORTLabel", "Short yardage rating determines the gain percentage of a running play.");
  tip("BREAKAWAYLabel", "Breakaway rating determines the chance of a long run.");
  tip("KeyedLabel", "Additional yardage subtracted when this player is correctly keyed.");
  tip("DoubledLabel", "Completion percentage subtracted when player is correctly double covered.");
  QGroupBox* defense =
      group("Defense", {{"Run:", "RUNLabel"}, {"Pass:", "PASSLabel"}, {"Rush:", "RUSHLabel"}});
  // The overall rating is larger and framed, so it is made outside the group helper and has to be
  // entered in values_ by hand for ShowHeader to find it.
  auto* overall = new QLabel;
  overall->setObjectName("TOTlabel");
  overall->setAlignment(Qt::AlignCenter);
  overall->setFrameShape(QFrame::Box);
  overall->setMinimumSize(60, 40);
  QFont overallFont = overall->font();
  overallFont.setPointSizeF(13.5);
  overallFont.setBold(true);
  overall->setFont(overallFont);
  values_["TOTlabel"] = overall;
  static_cast<QFormLayout*>(defense->layout())->addRow("Overall", overall);
  group("Misc", {{"Age:", "AGELabel"},
                 {"Durability:", "DURABLabel"},
                 {"Kick Distance:", "KOAVlabel"},
                 {"Kick Ret Allow:", "KOALLabel"},
                 {"Value:", "SALARYLabel"}});
  values_["ReceivingLabel"]->setFont(FixedPitchFont());
  left->addLayout(ratings);

  // Statistics tabs and their grids.
  statTab_ = new QTabBar;
  statTab_->setObjectName("STATtab");
  for (const char* caption : kCardStatTabCaptions) statTab_->addTab(caption);
  statTab_->setExpanding(false);
  left->addWidget(statTab_);
  auto* stats = new QHBoxLayout;
  auto* tables = new QVBoxLayout;
  auto* small = new QVBoxLayout;
  // All seven statistics grids exist, 0 included. The analysis grids start at 1 and their entry 0
  // stays null, so loops over them must start at 1 as well.
  for (size_t k = 0; k < statGrids_.size(); ++k) statGrids_[k] = MakeGrid(QString("STATgrid_%1").arg(k));
  for (size_t k = 1; k < analGrids_.size(); ++k) analGrids_[k] = MakeGrid(QString("AnalGrid_%1").arg(k));
  // Statistics and analysis grids share this column. Hidden widgets take no room in a layout, so
  // whichever grids are shown move up to the top.
  for (size_t k : {1, 2, 3}) tables->addWidget(statGrids_[k]);
  for (size_t k : {1, 2, 3}) tables->addWidget(analGrids_[k]);
  tables->addStretch(1);
  // Grid 0 goes last, below grids 4 to 6 in the second column.
  for (size_t k : {4, 5, 6, 0}) small->addWidget(statGrids_[k]);
  small->addStretch(1);
  stats->addLayout(tables);
  stats->addLayout(small);
  stats->addStretch(1);
  left->addLayout(stats, 1);

  // Game log, player list, Ok.
  auto* logCaption = new QLabel("Game Logs");
  right->addWidget(logCaption);
  logTab_ = new QTabBar;
  logTab_->setObjectName("SSTab1");
  for (const char* caption : kCardLogTabCaptions) logTab_->addTab(caption);
  logTab_->setExpanding(false);
  right->addWidget(logTab_);
  logGrid_ = new QTableView;
  logGrid_->setObjectName("LogGrid");
  logGrid_->setModel(new QStandardItemModel(logGrid_));
  logGrid_->setFont(FixedPitchFont());
  logGrid_->horizontalHeader()->hide();
  logGrid_->verticalHeader()->hide();
  logGrid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(logGrid_->font()).height() + 2);
  logGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  logGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  logGrid_->setWordWrap(false);
  // Room for both columns: (350 + 4500) / 15 is 323, plus 24 makes 347 pixels. ShowLog gives the
  // columns at least 29 and 300, which leaves 18 to spare at those widths.
  logGrid_->setMinimumWidth((350 + 4500) / kTwipsPerPixel + 24);
  right->addWidget(logGrid_, 1);
  playerList_ = new QListWidget;
  playerList_->setObjectName("PlayerList");
  playerList_->setFlow(QListView::TopToBottom);
  // Names run down and then continue in a further column; the columns are laid out again when the
  // list is resized.
  playerList_->setWrapping(true);
  playerList_->setResizeMode(QListView::Adjust);
  playerList_->setMinimumHeight(150);
  right->addWidget(playerList_);
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  right->addWidget(ok);

  connect(ok, &QPushButton::clicked, this, &PlayerCard::Close);
  // Connected after the tabs have been added: the first tab added to a QTabBar becomes current and
  // signals it, which would otherwise start a drawing while the card is still being built.
  connect(statTab_, &QTabBar::currentChanged, this, [this] { DisplayPlayer(); });
  connect(logTab_, &QTabBar::currentChanged, this, [this] { DisplayPlayer(); });
  // The keyboard chooses in the list as a click does: the highlighted player is shown.
  FollowChosenRow(playerList_, [this](int row) { ShowListRow(row); });
}

QLabel* PlayerCard::Value(const char* name) {
  // An unknown name throws std::out_of_range here, whereas operator[] would add a null label and
  // fail later.
  return values_.at(name);
}

void PlayerCard::Activate() {
  TeamSlots& slots = session_.slots;
  const int slot = request_.slot;
  // Runs before anything is drawn, so that the header is built from the values it leaves in the
  // slot.
  ActivateCardPlayer(slots, slot, request_.player);
  playerList_->clear();
  for (int player : request_.playerList) playerList_->addItem(RecordText(CardListEntry(slots, slot, player)));
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  const PlayerRecord& record =
      slots.SlotPlayers[static_cast<size_t>(slot)][static_cast<size_t>(request_.player)];
  // Setting the two tabs would otherwise draw the card once for each change. With their signals
  // blocked, the single call below draws it, even when neither index changes.
  const QSignalBlocker statBlock(statTab_);
  const QSignalBlocker logBlock(logTab_);
  statTab_->setCurrentIndex(DefaultStatTab(record));
  logTab_->setCurrentIndex(DefaultLogTab(record, request_.rosterView));
  DisplayPlayer();
}

// The order matters: ShowTables hides the grids of the previous tab, and only then may AnalReports
// fill its own, which would otherwise be hidden again.
void PlayerCard::DisplayPlayer() {
  ShowHeader();
  ShowTables();
  ShowLog();
  if (statTab_->currentIndex() == kAnalysisStatTab) AnalReports();
  // Lays the card out at once, so the window takes the size of the new tables without waiting for
  // the event loop.
  layout()->activate();
}

void PlayerCard::ShowHeader() {
  const CardHeader h = BuildCardHeader(session_.slots, request_.slot, request_.player,
                                       session_.setup.ProgramFolder / "PlayerPhotos");
  setWindowTitle(RecordText(h.title));
  nameLabel_->setText(RecordText(h.name));
  // The foreground colour is used twice, for the text and for the border; one arg call replaces
  // both %1 marks.
  nameLabel_->setStyleSheet(
      QString("QLabel { color: %1; background-color: %2; border: 2px solid %1; }")
          .arg(StoredColour(h.nameForeColor).name(), StoredColour(h.nameBackColor).name()));
  cityLabel_->setText(RecordText(h.city));
  nicknameLabel_->setText(RecordText(h.nickname));
  contractLabel_->setText(RecordText(h.contract));
  positionLabel_->setText(RecordText(h.positions));
  specialLabel_->setText(RecordText(h.special));
  yearLabel_->setText(RecordText(h.year));
  // Pairs each label's name with the header field it shows. The pointers refer to h, which lives
  // until the end of this method. A new rating needs a row in the constructor and an entry here.
  const std::pair<const char*, const std::string*> labels[] = {
      {"BKRLabel", &h.runBlock},       {"BKPLabel", &h.passBlock},       {"STYLELabel", &h.runStyle},
      {"SHORTLabel", &h.shortYardage}, {"BREAKAWAYLabel", &h.breakaway}, {"KeyedLabel", &h.keyed},
      {"PRESSURELabel", &h.pressure},  {"AUDIBLELabel", &h.audible},     {"ReceivingLabel", &h.receiving},
      {"DoubledLabel", &h.doubled},    {"RUNLabel", &h.runDefense},      {"PASSLabel", &h.passDefense},
      {"RUSHLabel", &h.passRush},      {"TOTlabel", &h.overall},         {"AGELabel", &h.age},
      {"DURABLabel", &h.durability},   {"KOAVlabel", &h.kickDistance},   {"KOALLabel", &h.kickReturnAllow},
      {"SALARYLabel", &h.value}};
  for (const auto& [name, text] : labels) Value(name)->setText(RecordText(*text));
  ShowPhoto(h.photo);
}

void PlayerCard::ShowPhoto(const std::optional<std::filesystem::path>& file) {
  // Any failure leaves the photo hidden; the card says nothing.
  photoFrame_->hide();
  photo_->clear();
  if (!file) return;
  // A missing file and one that cannot be decoded both give a null image, so one test covers them.
  QImageReader reader(QString::fromStdString(file->string()));
  const QImage image = reader.read();
  if (image.isNull()) return;
  photo_->setPixmap(QPixmap::fromImage(image));
  photoFrame_->show();
}

void PlayerCard::ShowTables() {
  // Only the tables returned for this tab are shown again below. Without hiding first, grids
  // filled for another tab or by AnalReports would stay visible.
  for (QTableView* grid : statGrids_) grid->hide();
  for (size_t k = 1; k < analGrids_.size(); ++k) analGrids_[k]->hide();
  const int tab = statTab_->currentIndex();
  const bool inGame = session_.game.GameInProgress == "Y";
  for (const CardTable& table : StatisticsTables(session_.slots, request_.slot, request_.player, tab, inGame))
    FillGrid(statGrids_[static_cast<size_t>(table.grid)], table.lines, table.columnWidth,
             QColor(Qt::lightGray));
}

void PlayerCard::ShowLog() {
  // The slot for the log depends on whether a game is in progress. The number of games and the
  // season statistics below must both come from this slot, not directly from request_.slot.
  const int slot = CardLogSlot(request_.slot, session_.game.GameInProgress == "Y");
  const int games = session_.slots.GamesPlayed[static_cast<size_t>(slot)];
  const int tab = logTab_->currentIndex();
  const CardLogFrame frame = BuildLogFrame(tab, games, request_.player);
  // With no player (0) this stays empty, and the log shows just its labels and heading.
  GameLogLines lines;
  if (request_.player >= 1)
    lines = BuildGameLogLines(
        session_.setup.LeagueFolder, request_.team, games, request_.player,
        session_.slots.SlotStats[kSeasonStats][static_cast<size_t>(slot)][static_cast<size_t>(request_.player)],
        tab);
  auto* model = static_cast<QStandardItemModel*>(logGrid_->model());
  model->clear();
  model->setColumnCount(2);
  model->setRowCount(frame.rows);
  // Row 0 is the heading, rows 1 to games are the games and row games + 1 holds the totals. After
  // 16 games, row 5 reads Games[4] and row 17 shows the totals. A game without an entry leaves its
  // row blank.
  for (int r = 0; r < frame.rows; ++r) {
    auto* label = new QStandardItem(RecordText(frame.labels[static_cast<size_t>(r)]));
    label->setBackground(QColor(Qt::lightGray));
    model->setItem(r, 0, label);
    QString text;
    if (r == 0) text = RecordText(frame.heading);
    if (r >= 1 && r <= static_cast<int>(lines.Games.size()) && lines.Games[static_cast<size_t>(r - 1)])
      text = RecordText(*lines.Games[static_cast<size_t>(r - 1)]);
    if (request_.player >= 1 && r == games + 1) text = RecordText(lines.Totals);
    auto* line = new QStandardItem(text);
    if (r == 0) line->setBackground(QColor(Qt::lightGray));
    model->setItem(r, 1, line);
  }
  // 350 / 15 is 23 in whole pixels, and 6 more make the label column 29 wide.
  logGrid_->setColumnWidth(0, 350 / kTwipsPerPixel + 6);
  logGrid_->setColumnWidth(
      1, std::max(4500 / kTwipsPerPixel,
                  QFontMetrics(logGrid_->font()).horizontalAdvance(RecordText(frame.heading)) + 10));
}

void PlayerCard::AnalReports() {
  // ShowTables has already run for this tab and may have shown grid 0, which must not stand beside
  // the analysis tables.
  statGrids_[0]->hide();
  for (const CardTable& table : AnalysisTables(session_.slots, request_.slot, request_.player))
    FillGrid(analGrids_[static_cast<size_t>(table.grid)], table.lines, table.columnWidth, QColor(Qt::white));
}

void PlayerCard::ShowListRow(int row) {
  // A row outside the list, such as the -1 that Qt uses for no current row, leaves the card as it
  // is.
  if (row < 0 || row >= static_cast<int>(request_.playerList.size())) return;
  // Stored in the request, so later drawings, the base-year window and a new Activate all use this
  // player. The tabs are not reset, which lets the same table be followed from one player to the
  // next.
  request_.player = request_.playerList[static_cast<size_t>(row)];
  DisplayPlayer();
}

void PlayerCard::Close() {
  // Hiding is enough for a modal card too: it ends the loop that exec is running. The redrawing of
  // the game screen belongs to hideEvent.
  hide();
}

bool PlayerCard::eventFilter(QObject* watched, QEvent* event) {
  // Releasing any mouse button on the year counts as a click. Without a base-year opener the event
  // takes its normal course.
  if (watched == yearLabel_ && event->type() == QEvent::MouseButtonRelease && baseYear_) {
    baseYear_(this, request_.slot, request_.player);
    // Drawn again after the opener returns, so that a changed year appears at once. Returning true
    // ends the handling of the event here.
    DisplayPlayer();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PlayerCard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Every show event counts here, also one from the window system. Restoring a minimised card
  // therefore sets the default tabs again, while a player chosen in the list stays because he is
  // kept in request_.
  Activate();
}

void PlayerCard::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // The game screen the card covered is drawn again (not when the card is only minimised).
  if (!event->spontaneous() && session_.game.GameInProgress == "Y") {
    session_.hooks->RedrawScoreboard();
    session_.hooks->RedrawOffense();
    session_.hooks->RedrawDefense();
  }
}

void ShowPlayerCard(Session& session, QWidget* parent, CardRequest request, BaseYearOpener baseYear) {
  // The card lives on the stack: exec returns once it is hidden, and it is then destroyed with its
  // request and opener. A choice made in its list does not reach the caller.
  PlayerCard card(session, std::move(request), std::move(baseYear), parent);
  card.setModal(true);
  card.exec();
}

void ShowTeamPlayerCard(Session& session, QWidget* parent, int slot, int team, int player,
                        BaseYearOpener baseYear) {
  CardRequest request;
  request.slot = slot;
  request.player = player;
  request.team = team;
  request.playerList = AlphaPlayerList(session.slots, slot, team, session.league.LeagueRules);
  ShowPlayerCard(session, parent, std::move(request), std::move(baseYear));
}

void AddPlayerCardOpener(RosterOpeners& openers, Session& session, std::function<RosterWindow*()> roster,
                         BaseYearOpener baseYear) {
  // The session is captured by reference and must outlive the opener. The window is asked for at
  // each call, so it need not exist when the opener is registered.
  openers["VIEWPLAYERMENU"] = [&session, roster = std::move(roster), baseYear = std::move(baseYear)] {
    RosterWindow* window = roster ? roster() : nullptr;
    // Does nothing without a roster window or when no player is chosen.
    if (window == nullptr || window->selectedPlayer() == 0) return;
    CardRequest request;
    request.slot = window->slot();
    request.player = window->selectedPlayer();
    request.team = session.game.GameTeams[static_cast<size_t>(request.slot)];
    const QAbstractItemModel* rows = window->grid()->model();
    // Column 0 of each grid row is read as the roster index. The card's list thus keeps the row
    // order the grid's model has at this moment.
    for (int r = 0; r < rows->rowCount(); ++r) request.playerList.push_back(rows->index(r, 0).data().toInt());
    const int view = window->viewTabs()->currentIndex();
    // A view outside the known captions leaves the name empty, which the card takes as no roster
    // view.
    if (view >= 0 && view < kRosterViews) request.rosterView = kRosterViewCaptions[static_cast<size_t>(view)];
    ShowPlayerCard(session, window, std::move(request), baseYear);
  };
}

AgentViewer FreeAgentViewer(BaseYearOpener baseYear) {
  return [baseYear = std::move(baseYear)](Session& session, QWidget* parent, int agent) {
    // The agent has to be in the slot before the card opens, because the card reads its player
    // from the slots alone. This overwrites whoever was in that place before.
    ReadAgentIntoSlot(session.setup.LeagueFolder, session.slots, 1, agent);
    CardRequest request;
    request.slot = 1;
    request.player = kCardAgentPlace;
    request.team = session.game.GameTeams[1];
    ShowPlayerCard(session, parent, std::move(request), baseYear);
  };
}

}  // namespace huddle
