#include "game/ui/game_setup_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>
#include <initializer_list>

#include "common/fixed_text.h"
#include "common/session.h"
#include "common/ui/qt_text.h"
#include "engine/game.h"
#include "engine/game_situation.h"
#include "game/ui/scenario_form.h"
#include "league/parks.h"
#include "league/program_settings.h"
#include "league/ui/setup_reload.h"
#include "season/main_menu.h"

namespace huddle {
namespace {

constexpr int kPlayClockEntries = 176;  // 5..180 seconds
constexpr int kDefaultOffenseClock = 30;
constexpr int kDefaultDefenseClock = 15;

QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<const char*> entries) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (const char* entry : entries) combo->addItem(entry);
  return combo;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  return check;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  return option;
}

QScrollBar* Scroll(QWidget* parent, const char* name, int maximum) {
  auto* scroll = new QScrollBar(Qt::Horizontal, parent);
  scroll->setObjectName(name);
  scroll->setRange(0, maximum);
  scroll->setMinimumWidth(160);
  return scroll;
}

// A stored check shows checked only when it is exactly 1.
void ShowCheck(QCheckBox* check, uint8_t stored) { check->setChecked(stored == 1); }
uint8_t Checked(const QCheckBox* check) { return check->isChecked() ? 1 : 0; }

// Selects `index` (the entry's handling runs when it changes), or none outside the list.
void Select(QComboBox* combo, int index) { combo->setCurrentIndex(index < combo->count() ? index : -1); }

// Stores a list's entry into a byte setting as it changes.
template <class Field>
void StoreIndex(QComboBox* combo, QObject* owner, Field& field) {
  QObject::connect(combo, &QComboBox::currentIndexChanged, owner, [&field](int index) {
    if (index >= 0) field = static_cast<std::remove_reference_t<Field>>(index);
  });
}

}  // namespace

GAMESETUP::GAMESETUP(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("GAMESETUP");
  setWindowTitle("Huddle Game Preferences");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);
  BuildPreferences();
  BuildGameChoices();

  auto* left = new QVBoxLayout;
  auto* middle = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(middle, 1);
  columns->addLayout(right, 1);

  auto* display = new QGroupBox("Display", this);
  auto* displayForm = new QFormLayout(display);
  displayForm->addRow("Player Font Size", playerFont_);
  displayForm->addRow(playerFontBold_);
  displayForm->addRow("Player Border", playerBorder_);
  displayForm->addRow(uniform_);
  displayForm->addRow(offensiveStats_);
  displayForm->addRow(defensiveStats_);
  displayForm->addRow(chalkboard_);
  displayForm->addRow(new QLabel("Fast    <Video Speed>  Slow", display));
  displayForm->addRow(videoSpeed_);
  auto* view = new QHBoxLayout;
  view->addWidget(vertical_);
  view->addWidget(horizontal_);
  displayForm->addRow(view);
  displayForm->addRow(teamColors_);
  displayForm->addRow(insetLineups_);
  displayForm->addRow(midfieldLogo_);
  displayForm->addRow("Top-To-Bottom Display Order", topToBottom_);
  displayForm->addRow("Left-To-Right Display Order", leftToRight_);
  left->addWidget(display);
  auto* opening = new QGroupBox("Opening Screen", this);
  auto* openingForm = new QFormLayout(opening);
  openingForm->addRow("Font Size", openingFont_);
  openingForm->addRow("Opening Menu Leader Sort", openingLeaders_);
  left->addWidget(opening);
  left->addStretch();

  auto* pbp = new QGroupBox("Play-By-Play", this);
  auto* pbpForm = new QFormLayout(pbp);
  pbpForm->addRow(shortPbp_);
  pbpForm->addRow(pbpFontBold_);
  pbpForm->addRow("PBP Font Size", pbpFontSize_);
  auto* colours = new QHBoxLayout;
  auto* back = new QPushButton("Background Color", pbp);
  back->setObjectName("Command4");
  auto* fore = new QPushButton("Foreground Color", pbp);
  fore->setObjectName("Command3");
  colours->addWidget(back);
  colours->addWidget(fore);
  pbpForm->addRow(colours);
  pbpForm->addRow(pbpSample_);
  pbpForm->addRow(new QLabel("< PBP Speed >", pbp));
  auto* speed = new QHBoxLayout;
  speed->addWidget(new QLabel("Fast", pbp));
  speed->addWidget(pbpSpeed_, 1);
  speed->addWidget(new QLabel("Slow ", pbp));
  pbpForm->addRow(speed);
  pbpForm->addRow(new QLabel("< PBP Pause between Plays >", pbp));
  pbpForm->addRow(pbpPause_);
  pbpForm->addRow("Current Play Display Location", pbpLocation_);
  pbpForm->addRow(sound_);
  pbpForm->addRow(whistle_);
  pbpForm->addRow(fightSongs_);
  auto* music = new QHBoxLayout;
  music->addWidget(pregame_);
  music->addWidget(pregameList_, 1);
  pbpForm->addRow(music);
  pbpForm->addRow(penaltyPause_);
  middle->addWidget(pbp);
  connect(back, &QPushButton::clicked, this, [this] { ChooseColour(true); });
  connect(fore, &QPushButton::clicked, this, [this] { ChooseColour(false); });

  auto* calls = new QGroupBox("Play Calling", this);
  auto* callsForm = new QFormLayout(calls);
  callsForm->addRow(playClock_);
  callsForm->addRow(playClockFrame_);
  callsForm->addRow("Display Offensive Play Box", offensePlayBox_);
  callsForm->addRow("Select Offensive Play", selectOffensive_);
  callsForm->addRow("Select Defensive Play", selectDefensive_);
  callsForm->addRow("Offensive Player Play Call List", expandedList_);
  callsForm->addRow("Mouse Over Stats", mouseOver_);
  middle->addWidget(calls);
  middle->addStretch();

  auto* reports = new QGroupBox("Box Score Type", this);
  auto* reportsLayout = new QHBoxLayout(reports);
  reportsLayout->addWidget(traditional_);
  reportsLayout->addWidget(sideBySide_);
  reportsLayout->addWidget(expanded_);
  right->addWidget(reports);
  auto* style = new QGroupBox("Report Style", this);
  (new QHBoxLayout(style))->addWidget(reportStyle_);
  right->addWidget(style);
  auto* compSpeed = new QGroupBox("Comp v Comp Speed", this);
  auto* compSpeedLayout = new QHBoxLayout(compSpeed);
  compSpeedLayout->addWidget(instant_);
  compSpeedLayout->addWidget(regular_);
  right->addWidget(compSpeed);
  auto* coaches = new QHBoxLayout;
  coaches->addWidget(visitorFrame_);
  coaches->addWidget(homeFrame_);
  right->addLayout(coaches);
  auto* computer = new QGroupBox("Computer Coach", this);
  auto* computerLayout = new QHBoxLayout(computer);
  computerLayout->addWidget(bothDefenses_);
  computerLayout->addWidget(bothOffenses_);
  right->addWidget(computer);
  auto* zoomRow = new QFormLayout;
  zoomRow->addRow("Zoom", zoom_);
  right->addLayout(zoomRow);
  right->addWidget(gameTypeFrame_);
  auto* at = new QHBoxLayout;
  at->addWidget(new QLabel("At:", this));
  at->addWidget(parkLabel_, 1);
  right->addLayout(at);
  right->addWidget(parks_);
  auto* weather = new QGroupBox("Weather Conditions", this);
  auto* weatherForm = new QFormLayout(weather);
  weatherForm->addRow("Month", months_);
  weatherForm->addRow("Temperature", temperature_);
  weatherForm->addRow("Wind", wind_);
  weatherForm->addRow("Precipitation", precipitation_);
  right->addWidget(weather);
  right->addWidget(spread_);
  right->addWidget(homefield_);
  right->addWidget(tossFrame_);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ticker_);
  buttons->addStretch();
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command2");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &GAMESETUP::Ok);
  connect(cancel, &QPushButton::clicked, this, &GAMESETUP::Cancel);
}

void GAMESETUP::BuildPreferences() {
  SetupRecord& ps = session_.setup.ProgramSetup;
  shortPbp_ = Check(this, "ShortPBPCheck", "Short Play-By-play");
  playClock_ = Check(this, "PlayClockCheck", "Use Play Clock");
  playClockFrame_ = new QGroupBox("Play Clock", this);
  playClockFrame_->setObjectName("PlayClockFrame");
  offenseClock_ = new QComboBox(playClockFrame_);
  offenseClock_->setObjectName("OffenseList");
  defenseClock_ = new QComboBox(playClockFrame_);
  defenseClock_->setObjectName("DefenseList");
  auto* clockForm = new QFormLayout(playClockFrame_);
  clockForm->addRow("Offense", offenseClock_);
  clockForm->addRow("Defense", defenseClock_);
  StoreIndex(offenseClock_, this, ps.OffensePlayClockIndex);
  StoreIndex(defenseClock_, this, ps.DefensePlayClockIndex);

  offensiveStats_ = Check(this, "OffensiveStatsCheck", "Offensive Stats On Field");
  defensiveStats_ = Check(this, "DefensiveStatsCheck", "Defensive Stats On Field");
  playerFont_ = new QComboBox(this);
  playerFont_->setObjectName("FontList");
  StoreIndex(playerFont_, this, ps.PlayerFontSizeIndex);
  playerFontBold_ = Check(this, "PlayerFontBoldCheck", "Player Font Bold");
  playerBorder_ = new QComboBox(this);
  playerBorder_->setObjectName("PlayerLabelBorderList");
  StoreIndex(playerBorder_, this, ps.PlayerMarkerShape);
  chalkboard_ = Check(this, "ChalkboardCheck", "Show Video Chalkboard");
  pbpSample_ = new QLabel("The ball is snapped...", this);
  pbpSample_->setObjectName("PbpLabel");
  pbpSample_->setMinimumHeight(24);
  uniform_ = Check(this, "UniformCheck", "Display Uniform Numbers");
  videoSpeed_ = Scroll(this, "VideoScroll", 100);
  connect(videoSpeed_, &QScrollBar::valueChanged, this,
          [&ps](int value) { ps.VideoSpeed = static_cast<uint8_t>(value); });
  vertical_ = Option(this, "DisplayOption0", "Vertical");
  horizontal_ = Option(this, "DisplayOption1", "Horizontal");
  connect(vertical_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.FieldView = 0;
  });
  connect(horizontal_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.FieldView = 1;
  });
  pbpFontBold_ = Check(this, "PBPfontBoldCheck", "PBP Font Bold");
  pbpFontSize_ = new QComboBox(this);
  pbpFontSize_->setObjectName("PBPFontList");
  StoreIndex(pbpFontSize_, this, ps.PbpFontSize);
  sound_ = Check(this, "SoundCheck", "Play-By-Play Sound Effects");
  fightSongs_ = Check(this, "TouchdownFightSongCheck", "Touchdown Fight Songs");
  whistle_ = Check(this, "WhistleCheck", "Whistle Sound Effect");
  openingFont_ = new QComboBox(this);
  openingFont_->setObjectName("OpeningFontCheck");
  StoreIndex(openingFont_, this, ps.NewsFontSizeIndex);
  openingLeaders_ = new QComboBox(this);
  openingLeaders_->setObjectName("OpeningLeadersList");
  StoreIndex(openingLeaders_, this, ps.NewsLeaderSort);
  pbpPause_ = Scroll(this, "HScroll2", 10);
  connect(pbpPause_, &QScrollBar::valueChanged, this,
          [&ps](int value) { ps.PbpPause = static_cast<uint8_t>(value); });
  pbpSpeed_ = Scroll(this, "HScroll1", 10);
  connect(pbpSpeed_, &QScrollBar::valueChanged, this,
          [&ps](int value) { ps.PbpSpeedSetting = static_cast<uint8_t>(value); });
  teamColors_ = Check(this, "TeamColorCheck", "Display In Team Colors");
  penaltyPause_ = Check(this, "DelayReveailingPenaltiesCheck", "Penalty Display Pause");
  topToBottom_ = new QComboBox(this);
  topToBottom_->setObjectName("TopToBottomOrderList");
  StoreIndex(topToBottom_, this, ps.TopToBottomOrder);
  leftToRight_ = new QComboBox(this);
  leftToRight_->setObjectName("LeftToRightOrderList");
  StoreIndex(leftToRight_, this, ps.LeftToRightOrder);
  insetLineups_ = Check(this, "DisplayInsetLineupsCheck", "Display Inset Lineups");
  midfieldLogo_ = Check(this, "DisplayMidfieldLogoCheck", "Display Midfield Logo");
  instant_ = Option(this, "InstantOption", "Instant");
  regular_ = Option(this, "RegularOption", "Regular");
  connect(instant_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.ComputerGameSpeed = FixedText("INSTANT", 10);
  });
  connect(regular_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.ComputerGameSpeed = FixedText("REGULAR", 10);
  });
  auto* speedGroup = new QButtonGroup(this);
  speedGroup->addButton(instant_);
  speedGroup->addButton(regular_);
  traditional_ = Option(this, "TraditionOption", "Traditional");
  sideBySide_ = Option(this, "SideBySideOption", "Side By Side");
  expanded_ = Option(this, "ExpandedOption", "Expanded");
  pbpLocation_ = new QComboBox(this);
  pbpLocation_->setObjectName("PbpDisplayLocation");
  StoreIndex(pbpLocation_, this, ps.PbpDisplayLocation);
  reportStyle_ = Combo(this, "ReportStyleList", {"Traditional", "Document", "Html"});
  StoreIndex(reportStyle_, this, ps.ReportStyle);
  mouseOver_ = Combo(this, "MouseOverList", {"Real", "Replay", "Game"});
  StoreIndex(mouseOver_, this, ps.MouseOverStats);
  pregame_ = Check(this, "PregameCheck", "Pregame Music");
  pregameList_ = new QComboBox(this);
  pregameList_->setObjectName("PreGameList");
  connect(pregame_, &QCheckBox::toggled, pregameList_, &QWidget::setEnabled);
  connect(pregameList_, &QComboBox::currentTextChanged, this, [&ps](const QString& text) {
    if (!text.isEmpty()) ps.PregameMusicFile = FixedText(RecordBytes(text), 50);
  });
  offensePlayBox_ = Combo(this, "DisplayOffensePlayBox", {"Click Play or Player", "Mouse Over Play or Player"});
  selectOffensive_ = Combo(this, "SelectOffensivePlayList", {"Single-Click", "Double-Click"});
  selectDefensive_ = Combo(this, "SelectDefensivePlayList", {"Single-Click", "Double-Click"});
  expandedList_ = Combo(this, "ExpandedList", {"Basic Play List", "Expanded Play List"});
}

void GAMESETUP::BuildGameChoices() {
  Game& g = session_.game;
  visitorFrame_ = new QGroupBox("Visiting Coach", this);
  visitorFrame_->setObjectName("Frame1");
  homeFrame_ = new QGroupBox("Home Coach", this);
  homeFrame_->setObjectName("Frame2");
  visitorHuman_ = Option(visitorFrame_, "VISITORHUMAN", "Human");
  visitorComputer_ = Option(visitorFrame_, "VISITORCOMPUTER", "Computer");
  homeHuman_ = Option(homeFrame_, "HOMEHUMAN", "Human");
  homeComputer_ = Option(homeFrame_, "HOMECOMPUTER", "Computer");
  auto* visitorLayout = new QVBoxLayout(visitorFrame_);
  visitorLayout->addWidget(visitorHuman_);
  visitorLayout->addWidget(visitorComputer_);
  auto* homeLayout = new QVBoxLayout(homeFrame_);
  homeLayout->addWidget(homeHuman_);
  homeLayout->addWidget(homeComputer_);
  bothDefenses_ = Check(this, "BOTHDEFENSECheck", "Both Defenses");
  bothOffenses_ = Check(this, "BOTHOFFENSECheck", "Both Offenses");
  zoom_ = new QComboBox(this);
  zoom_->setObjectName("ZOOMCombo");
  gameTypeFrame_ = new QGroupBox("Game Type", this);
  gameTypeFrame_->setObjectName("Frame5");
  leagueOption_ = Option(gameTypeFrame_, "LEAGUEOPTION", "League");
  exhibitionOption_ = Option(gameTypeFrame_, "EXHIBITIONOPTION", "Exhibition");
  auto* typeLayout = new QHBoxLayout(gameTypeFrame_);
  typeLayout->addWidget(leagueOption_);
  typeLayout->addWidget(exhibitionOption_);
  connect(leagueOption_, &QRadioButton::clicked, this, [&g] { g.GameType = "L"; });
  connect(exhibitionOption_, &QRadioButton::clicked, this, [&g] { g.GameType = "E"; });

  parks_ = new QListWidget(this);
  parks_->setObjectName("List1");
  parks_->setToolTip("Double click to choose stadium");
  parks_->setMaximumHeight(90);
  parkLabel_ = new QLabel(this);
  parkLabel_->setObjectName("Label1");
  months_ = new QComboBox(this);
  months_->setObjectName("MonthList");
  for (const char* month : kMonthNames) months_->addItem(month);
  months_->setCurrentIndex(-1);
  temperature_ = new QLineEdit(this);
  temperature_->setObjectName("TempText");
  temperature_->setMaxLength(3);
  wind_ = new QComboBox(this);
  wind_->setObjectName("WindList");
  for (const char* wind : kWindEntries) wind_->addItem(wind);
  precipitation_ = new QComboBox(this);
  precipitation_->setObjectName("PrecipList");
  for (const char* kind : kPrecipitationEntries) precipitation_->addItem(kind);

  // The weather controls run the core's handling, then show what it left.
  connect(months_, &QComboBox::currentIndexChanged, this, [this](int month) {
    if (showingWeather_ || month < 0) return;
    ChooseMonth(session_, board_, month);
    ShowWeather();
  });
  connect(parks_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showingWeather_ || row < 0) return;
    ChoosePark(session_, board_, row + 1);
    ShowWeather();
  });
  connect(temperature_, &QLineEdit::textEdited, this, [this](const QString& text) {
    TypeTemperature(session_.game, board_, text.toStdString());
    if (board_.TemperatureText != text.toStdString()) ShowWeather();
  });
  connect(wind_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (showingWeather_ || entry < 0) return;
    ChooseWind(session_.game, board_, entry);
  });
  connect(precipitation_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (showingWeather_ || entry < 0) return;
    ChoosePrecipitation(session_.game, board_, entry);
    ShowWeather();
  });

  spread_ = new QLabel(this);
  spread_->setObjectName("SPREADLABEL");
  homefield_ = new QLabel(this);
  homefield_->setObjectName("HOMEFIELDLABEL");
  tossFrame_ = new QGroupBox(this);
  tossFrame_->setObjectName("Frame7");
  tossLabel_ = new QLabel("The winner receives the opening kickoff.", tossFrame_);
  (new QVBoxLayout(tossFrame_))->addWidget(tossLabel_);
  ticker_ = new QPushButton("Ten Minute Ticker", this);
  ticker_->setObjectName("TickerCommand");
  connect(ticker_, &QPushButton::clicked, this, [this] { LoadTicker(session_); });
}

void GAMESETUP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void GAMESETUP::ShowWeather() {
  showingWeather_ = true;
  months_->setCurrentIndex(board_.Month);
  temperature_->setText(QString::fromStdString(board_.TemperatureText));
  wind_->setCurrentIndex(board_.Wind);
  precipitation_->setCurrentIndex(board_.Precipitation);
  if (!board_.ParkLabel.empty()) parkLabel_->setText(RecordText(board_.ParkLabel));
  if (!board_.HomefieldLabel.empty()) homefield_->setText(QString::fromStdString(board_.HomefieldLabel));
  showingWeather_ = false;
}

void GAMESETUP::ShowSample() {
  const SetupRecord& ps = session_.setup.ProgramSetup;
  pbpSample_->setStyleSheet(QString("QLabel { color: %1; background-color: %2; }")
                                .arg(StoredColour(ps.PbpForeColor).name(), StoredColour(ps.PbpBackColor).name()));
}

void GAMESETUP::ChooseColour(bool background) {
  SetupRecord& ps = session_.setup.ProgramSetup;
  int32_t& stored = background ? ps.PbpBackColor : ps.PbpForeColor;
  const QColor chosen = QColorDialog::getColor(StoredColour(stored), this,
                                               background ? "Background Color" : "Foreground Color");
  if (!chosen.isValid()) return;
  stored = StoredColourValue(chosen);
  ShowSample();
}

void GAMESETUP::Activate() {
  ReloadSetup(session_);
  SetupRecord& ps = session_.setup.ProgramSetup;
  Game& g = session_.game;
  const bool inProgress = g.GameInProgress == "Y";
  const bool underway = g.GameUnderway == "Y";
  const bool internet = g.NetHost == "Y" || g.NetClient == "Y";
  const bool client = g.NetClient == "Y";

  // Pregame music: "None" and the sound folder's wave files.
  {
    const QSignalBlocker block(pregameList_);
    pregameList_->clear();
    pregameList_->addItem("None");
    const QDir sounds(QString::fromStdString((session_.setup.ProgramFolder / kSoundFolderName).string()));
    for (const QString& file : sounds.entryList({"*.wav*"}, QDir::Files, QDir::Name)) pregameList_->addItem(file);
    pregameList_->setCurrentIndex(pregameList_->findText(RecordText(Trim(ps.PregameMusicFile))));
  }
  pregameList_->setEnabled(ps.PregameMusic == 1);
  ShowCheck(pregame_, ps.PregameMusic);

  months_->setEnabled(true);
  months_->setCurrentIndex(SetupWindowMonth(g, session_.slots));
  for (QWidget* w : std::initializer_list<QWidget*>{precipitation_, wind_, temperature_}) w->setEnabled(true);
  if (underway)
    for (QWidget* w : std::initializer_list<QWidget*>{months_, precipitation_, wind_, temperature_})
      w->setEnabled(false);
  parks_->setEnabled(inProgress && !underway);

  const auto fill = [](QComboBox* combo, const QStringList& entries) {
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
  };
  QStringList sizes;
  for (int size = 1; size <= 20; ++size) sizes << QString::number(size);
  fill(openingFont_, sizes);
  Select(openingFont_, ps.NewsFontSizeIndex);
  Select(reportStyle_, ps.ReportStyle);
  Select(expandedList_, ps.ExpandedPlayList);
  fill(pbpLocation_, {"Play-By-Play Box", "Over Play Calls", "Both Locations"});
  Select(pbpLocation_, ps.PbpDisplayLocation);
  Select(mouseOver_, ps.MouseOverStats);
  fill(topToBottom_, {"Scoreboard/Field/Stats", "Scoreboard/Stats/Field", "Field/Scoreboard/Stats",
                      "Stats/Scoreboard/Field", "Stats/Field/Scoreboard", "Field/Stats/Scoreboard"});
  Select(topToBottom_, ps.TopToBottomOrder);
  fill(leftToRight_, {"Stats/Plays/PBP", "PBP/Plays/Stats", "Plays/PBP/Stats", "Plays/Stats/PBP",
                      "PBP/Stats/Plays", "Stats/PBP/Plays"});
  Select(leftToRight_, ps.LeftToRightOrder);
  fill(playerBorder_, {"Square", "Rounded"});
  Select(playerBorder_, ps.PlayerMarkerShape);
  fill(openingLeaders_, {"Yards/Play", "Yards/Game", "Points/Game"});
  Select(openingLeaders_, ps.NewsLeaderSort);
  fill(pbpFontSize_, {"Very Small", "Small", "Average", "Large", "Very Large"});
  Select(pbpFontSize_, ps.PbpFontSize);
  ShowCheck(pbpFontBold_, ps.PbpFontBold);

  if (ps.FieldView != 1) ps.FieldView = 0;
  (ps.FieldView == 1 ? horizontal_ : vertical_)->setChecked(true);
  Select(offensePlayBox_, ps.OffensePlayBoxMode);
  Select(selectOffensive_, ps.OffensePlaySelect);
  Select(selectDefensive_, ps.DefensePlaySelect);
  if (ps.VerticalFieldPicture > 1) ps.VerticalFieldPicture = 1;
  ShowCheck(sound_, ps.PbpSoundEffects);
  ShowCheck(whistle_, ps.WhistleSound);
  ShowCheck(insetLineups_, ps.ShowInsetLineups);

  visitorFrame_->setEnabled(inProgress && !internet);
  homeFrame_->setEnabled(inProgress && !internet);
  ShowSample();
  ticker_->setEnabled(Trim(session_.league.LeagueRules.TenMinuteTicker) == "Y" && underway && g.LeagueGame == "Y");

  fill(playerFont_, sizes);
  Select(playerFont_, ps.PlayerFontSizeIndex);
  g.SetupWindowOpen = 1;
  playClockFrame_->setEnabled(!client);
  ShowCheck(teamColors_, ps.PbpTeamColors);
  ShowCheck(penaltyPause_, ps.PenaltyDisplayPause);
  ShowCheck(fightSongs_, ps.TouchdownFightSongs);
  ShowCheck(shortPbp_, ps.ShortPlayByPlay);
  ShowCheck(chalkboard_, ps.ShowVideoChalkboard);
  ShowCheck(uniform_, ps.ShowUniformNumbers);
  ShowCheck(midfieldLogo_, ps.ShowMidfieldLogo);
  if (!client) {
    if (ps.UsePlayClock > 1) ps.UsePlayClock = 0;
    ShowCheck(playClock_, ps.UsePlayClock);
    if (ps.OffensePlayClockIndex < 0 || ps.OffensePlayClockIndex >= kPlayClockEntries)
      ps.OffensePlayClockIndex = kDefaultOffenseClock;
    if (ps.DefensePlayClockIndex < 0 || ps.DefensePlayClockIndex >= kPlayClockEntries)
      ps.DefensePlayClockIndex = kDefaultDefenseClock;
  }
  ShowCheck(offensiveStats_, ps.OffenseStatsOnField);
  ShowCheck(defensiveStats_, ps.DefenseStatsOnField);
  if (ps.PlayerFontBold > 1) ps.PlayerFontBold = 1;
  ShowCheck(playerFontBold_, ps.PlayerFontBold);
  QStringList clocks;
  for (int i = 0; i < kPlayClockEntries; ++i) clocks << QString("%1 seconds").arg(5 + i);
  fill(offenseClock_, clocks);
  fill(defenseClock_, clocks);
  Select(offenseClock_, ps.OffensePlayClockIndex);
  Select(defenseClock_, ps.DefensePlayClockIndex);

  TeamRecord& home = session_.slots.SlotTeams[2];
  if (home.HomePark < 1) home.HomePark = 1;
  spread_->setText(RecordText(PointSpreadText(g, session_.slots)));
  homefield_->setText(QString::fromStdString(HomefieldText(session_.league.LeagueRules, session_.league, g.GamePark)));
  zoom_->setEnabled(g.NetHostSide < 1);

  if (!internet && (!underway || g.TossWinner == 0)) {
    if (g.TossWinner != 1 && g.TossWinner != 2) {
      // The game's dice were seeded when it started.
      g.TossWinner = RollDice(session_, 2);
      g.TossLoser = 3 - g.TossWinner;
      g.OffenseSide = g.TossWinner;
      g.DefenseSide = g.TossLoser;
      g.OpeningKicker = g.TossLoser;
      g.OpeningReceiver = g.TossWinner;
    }
    tossFrame_->setTitle(
        RecordText(std::string(RTrim(session_.slots.SlotTeams[static_cast<size_t>(g.TossWinner)].City)) +
                   " won the toss"));
  }
  g.QuickPlayMode = "N";
  fill(zoom_, {});
  for (const char* entry : kZoomEntries) zoom_->addItem(entry);
  zoom_->setCurrentIndex(ZoomEntryOf(g.ZoomThreshold));
  if (g.GameType == "L") leagueOption_->setChecked(true);
  if (g.GameType == "E") exhibitionOption_->setChecked(true);
  const std::string box(Trim(ps.BoxScoreStyle));
  if (box == "EXPANDED2") {
    expanded_->setChecked(true);
  } else if (box == "TRADITIONA") {
    traditional_->setChecked(true);
  } else {
    ps.BoxScoreStyle = FixedText("SIDEBYSIDE", 10);
    sideBySide_->setChecked(true);
  }
  const ParkRecord park = g.GamePark >= 0 && static_cast<size_t>(g.GamePark) < session_.league.Parks.size()
                              ? session_.league.Parks[static_cast<size_t>(g.GamePark)]
                              : ParkRecord{};
  if (park.ParkSurface == 1) g.GameWind = "Dome";
  if (ps.VideoSpeed > 100) ps.VideoSpeed = 10;
  pbpSpeed_->setValue(ps.PbpSpeedSetting);
  pbpPause_->setValue(ps.PbpPause);
  videoSpeed_->setValue(ps.VideoSpeed);

  const auto coachCaptions = [this, &g, &ps] {
    const auto caption = [this](int slot) {
      const TeamRecord& team = session_.slots.SlotTeams[static_cast<size_t>(slot)];
      return RecordText(std::to_string(team.SeasonYear) + " " + std::string(Trim(team.City)));
    };
    visitorFrame_->setTitle(caption(1));
    homeFrame_->setTitle(caption(2));
    (g.SideController[1] == "C" ? visitorComputer_ : visitorHuman_)->setChecked(true);
    (g.SideController[2] == "C" ? homeComputer_ : homeHuman_)->setChecked(true);
    (Trim(ps.ComputerGameSpeed) == "REGULAR" ? regular_ : instant_)->setChecked(true);
  };
  coachCaptions();
  gameTypeFrame_->setEnabled(false);
  if (!underway) {
    {
      const QSignalBlocker block(parks_);
      parks_->clear();
      for (int n = 1; n <= session_.league.ParkCount; ++n)
        parks_->addItem(RecordText(RTrim(session_.league.Parks[static_cast<size_t>(n)].ParkName)));
      parks_->setCurrentRow(-1);
    }
    g.GameParkNumber = home.HomePark;
    if (g.GameParkNumber >= 1 && g.GameParkNumber <= session_.league.ParkCount)
      parks_->setCurrentRow(g.GameParkNumber - 1);
    g.WeatherEdited = 1;
    coachCaptions();
  }
  if (inProgress && g.GamePark >= 1 && static_cast<size_t>(g.GamePark) < session_.league.Parks.size())
    parkLabel_->setText(RecordText(" " + std::string(RTrim(session_.league.Parks[static_cast<size_t>(g.GamePark)].ParkName)) + " "));
  bothDefenses_->setChecked(g.ComputerBothDefenses == "Y");
  bothOffenses_->setChecked(g.ComputerBothOffenses == "Y");
  tossFrame_->setVisible(!underway);
  ShowWeather();
}

void GAMESETUP::StoreChecks() {
  SetupRecord& ps = session_.setup.ProgramSetup;
  ps.BoxScoreStyle = FixedText(traditional_->isChecked() ? "TRADITIONA" : expanded_->isChecked() ? "EXPANDED2" : "SIDEBYSIDE", 10);
  ps.ExpandedPlayList = static_cast<uint8_t>(std::max(expandedList_->currentIndex(), 0));
  ps.OffensePlaySelect = static_cast<uint8_t>(std::max(selectOffensive_->currentIndex(), 0));
  ps.OffensePlayBoxMode = static_cast<uint8_t>(std::max(offensePlayBox_->currentIndex(), 0));
  ps.DefensePlaySelect = static_cast<uint8_t>(std::max(selectDefensive_->currentIndex(), 0));
  ps.PregameMusic = Checked(pregame_);
  ps.TouchdownFightSongs = Checked(fightSongs_);
  ps.ShowMidfieldLogo = Checked(midfieldLogo_);
  ps.ShowInsetLineups = Checked(insetLineups_);
  ps.PbpTeamColors = Checked(teamColors_);
  ps.VerticalFieldPicture = 0;
  ps.PenaltyDisplayPause = Checked(penaltyPause_);
  ps.PbpFontBold = Checked(pbpFontBold_);
  ps.ShowVideoChalkboard = Checked(chalkboard_);
  ps.ShowUniformNumbers = Checked(uniform_);
  ps.PbpSoundEffects = Checked(sound_);
  ps.WhistleSound = Checked(whistle_);
  if (session_.game.NetClient != "Y") {
    ps.ShortPlayByPlay = Checked(shortPbp_);
    ps.UsePlayClock = Checked(playClock_);
    ps.OffensePlayClockIndex = static_cast<int16_t>(std::max(offenseClock_->currentIndex(), 0));
    ps.DefensePlayClockIndex = static_cast<int16_t>(std::max(defenseClock_->currentIndex(), 0));
  }
}

void GAMESETUP::Ok() {
  Game& g = session_.game;
  SetupRecord& ps = session_.setup.ProgramSetup;
  g.WeatherLocked = 1;
  parks_->setEnabled(false);
  StoreChecks();
  const auto save = [this] {
    try {
      SaveSetup(session_.setup);
    } catch (const std::exception&) {
      // The settings stay in memory; a file that cannot be written is not reported.
    }
  };
  save();
  if (g.GameInProgress != "Y") {
    done(QDialog::Accepted);
    return;
  }
  ps.OffenseStatsOnField = Checked(offensiveStats_);
  ps.DefenseStatsOnField = Checked(defensiveStats_);
  ps.PlayerFontBold = Checked(playerFontBold_);
  GameChoices choices;
  choices.VisitorComputer = visitorComputer_->isChecked();
  choices.HomeComputer = homeComputer_->isChecked();
  choices.BothDefenses = bothDefenses_->isChecked();
  choices.BothOffenses = bothOffenses_->isChecked();
  choices.ZoomEntry = std::max(zoom_->currentIndex(), 0);
  const bool startOfGame = ApplyGameChoices(session_, choices);
  ps.PbpSpeedSetting = static_cast<uint8_t>(pbpSpeed_->value());
  save();
  g.SetupWindowOpen = 0;
  if (startOfGame) {
    if (g.ScenarioGame == "Y") OpenScenario(session_, this);
    TossAndShow(session_);
  }
  done(QDialog::Accepted);
}

void GAMESETUP::Cancel() {
  Game& g = session_.game;
  if (g.GameInProgress == "Y" && g.GameUnderway != "Y") {
    Ok();
    return;
  }
  if (g.GameInProgress == "Y") g.SetupWindowOpen = 0;
  done(QDialog::Rejected);
}

// Escape presses Ok, the window's cancel button.
void GAMESETUP::reject() { Ok(); }

void GAMESETUP::closeEvent(QCloseEvent* event) {
  if (session_.game.GameUnderway != "Y") {
    event->ignore();
    return;
  }
  event->ignore();  // Ok hides the window itself
  Ok();
}

void OpenGameSetup(Session& session, QWidget* owner) {
  auto* window = owner->findChild<GAMESETUP*>("GAMESETUP", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new GAMESETUP(session, owner);
  window->exec();
}

}  // namespace huddle
