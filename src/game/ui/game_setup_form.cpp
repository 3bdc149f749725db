/*
 * Builds the controls once, fills them from the settings and the game when the window is shown,
 * and writes the choices back into the session. Activate sets the controls from a view; their
 * signals then store fields or run the weather handling, which leaves its result in board_ for
 * ShowWeather to display. Setting a control by code can fire the same signals as a user's choice,
 * so signal blockers and the showingWeather_ flag decide which changes count. Ok gathers what has
 * no handler of its own, saves, and in a game passes the coach choices on. Escape leads to Ok, and
 * so do Cancel and the close button in some game states.
 */
#include "game/ui/game_setup_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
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
#include "common/ui/input_rules.h"
#include "common/ui/qt_text.h"
#include "engine/game_situation.h"
#include "game/preferences_view.h"
#include "game/ui/coin_toss.h"
#include "game/ui/scenario_form.h"
#include "league/parks.h"
#include "league/program_settings.h"
#include "league/ui/setup_reload.h"
#include "model/game.h"
#include "season/main_menu.h"

namespace huddle {
namespace {

// Qt selects entry 0 when the first entry is added to an empty list. A caller that stores changes
// must therefore connect its handler after this returns, or merely building the list would
// overwrite the setting with 0.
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

// Check boxes are kept in the record as bytes, 1 for checked and 0 for unchecked.
uint8_t Checked(const QCheckBox* check) { return check->isChecked() ? 1 : 0; }

// Fills a list with the view's entries (no handling runs), then selects its entry (the entry's
// handling runs when the selection changes).
void Show(QComboBox* combo, const ListView& view) {
  {
    // Clearing and refilling change the current index several times. With signals on, those
    // passing values would reach the StoreIndex handlers and overwrite the setting. The blocker
    // ends with this block, so the selection after it is heard.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& entry : view.Entries) combo->addItem(QString::fromStdString(entry));
    // Adding entries has already selected entry 0. Going back to -1 makes the selection below a
    // real change even when it is entry 0, so the list's handler runs.
    combo->setCurrentIndex(-1);
  }
  // An entry number past the end leaves the list without a selection: with 3 entries, 2 is
  // selected but 5 becomes -1. The index is then already -1, no signal is sent, and the stored
  // setting keeps its value.
  combo->setCurrentIndex(view.Selected < combo->count() ? view.Selected : -1);
  // A list keeps the smallest width it worked out before its entries came (the width of a few
  // letters); it is given the room of its longest entry, so the window's columns cannot cut it.
  if (combo->sizeAdjustPolicy() == QComboBox::AdjustToContents) combo->setMinimumWidth(combo->sizeHint().width());
}

// Stores a list's entry into a byte setting as it changes.
template <class Field>
void StoreIndex(QComboBox* combo, QObject* owner, Field& field) {
  // The handler keeps a reference to the field itself, so the session must outlive the window.
  // Giving the owner as context ends the connection when the owner is destroyed.
  QObject::connect(combo, &QComboBox::currentIndexChanged, owner, [&field](int index) {
    // An index of -1 means no selection and is not stored; cast to an unsigned byte it would
    // become 255.
    if (index >= 0) field = static_cast<std::remove_reference_t<Field>>(index);
  });
}

}  // namespace

// Makes the controls and lays them out but gives them no values from the settings; Activate does
// that when the window is shown. The session is held by reference and must outlive the window.
GAMESETUP::GAMESETUP(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  // OpenGameSetup finds the existing window by this name, so the two must stay the same.
  setObjectName("GAMESETUP");
  setWindowTitle("Huddle Game Preferences");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);
  // Both build methods must run before the layout code below, which places the controls through
  // the member pointers they set. The controls start as children of the window, and Qt moves them
  // into the group box whose layout takes them.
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
  // Radio buttons exclude each other among the children of one parent. Once this row is in the
  // display group, the two directions form their own set, apart from the other options in the
  // window.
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
  // The two colour buttons are local because nothing sets them later; the group box owns them.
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
  // One method serves both buttons, and its argument picks the colour: true for the background,
  // false for the text.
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
  // Sharing this group box makes the three report types exclusive, so checking one in Activate
  // clears the others and StoreChecks can infer the third from the first two.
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
  // Enter presses Ok as the default button. Escape does not go through a button but through
  // reject, which also runs Ok.
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &GAMESETUP::Ok);
  connect(cancel, &QPushButton::clicked, this, &GAMESETUP::Cancel);
}

// Creates the controls for the settings record and connects those that store at once. The handlers
// write straight into the session's record in memory; the file is written in Ok. Controls without
// a storing handler here are read in StoreChecks or Ok.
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
  // The list is still empty when it is connected, so nothing is stored until Show selects an
  // entry. That first selection writes the view's own entry number back to the field, so the
  // view's numbering must match the stored one.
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
  // The maximum of 100 keeps the value within the byte it is stored in. Activate's setValue also
  // goes through this handler, and Qt limits a value outside the range to its nearest end.
  videoSpeed_ = Scroll(this, "VideoScroll", 100);
  connect(videoSpeed_, &QScrollBar::valueChanged, this,
          [&ps](int value) { ps.VideoSpeed = static_cast<uint8_t>(value); });
  vertical_ = Option(this, "DisplayOption0", "Vertical");
  horizontal_ = Option(this, "DisplayOption1", "Horizontal");
  // The toggled signal comes from the button switched off as well as from the one switched on.
  // Testing for on lets just the newly chosen direction write: vertical stores 0 and horizontal
  // stores 1.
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
  // The pause and speed bars run from 0 to 10, with the low end labelled as fast for the speed.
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
  // The speed is kept as text rather than as a number. As with the field direction, the button
  // being switched off must not write, or it could replace the new choice.
  connect(instant_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.ComputerGameSpeed = FixedText("INSTANT", 10);
  });
  connect(regular_, &QRadioButton::toggled, this, [&ps](bool on) {
    if (on) ps.ComputerGameSpeed = FixedText("REGULAR", 10);
  });
  // The group keeps this pair exclusive whatever parent the buttons have.
  auto* speedGroup = new QButtonGroup(this);
  speedGroup->addButton(instant_);
  speedGroup->addButton(regular_);
  // These three options have no handler: the box score style is worked out from them in
  // StoreChecks, so a change here reaches the record at Ok.
  traditional_ = Option(this, "TraditionOption", "Traditional");
  sideBySide_ = Option(this, "SideBySideOption", "Side By Side");
  expanded_ = Option(this, "ExpandedOption", "Expanded");
  pbpLocation_ = new QComboBox(this);
  pbpLocation_->setObjectName("PbpDisplayLocation");
  StoreIndex(pbpLocation_, this, ps.PbpDisplayLocation);
  // The entries are in place before the connection is made, so the automatic selection of entry 0
  // is not stored over the saved report style. Activate later replaces these entries with the
  // view's.
  reportStyle_ = Combo(this, "ReportStyleList", {"Traditional", "Document", "Html"});
  StoreIndex(reportStyle_, this, ps.ReportStyle);
  mouseOver_ = Combo(this, "MouseOverList", {"Real", "Replay", "Game"});
  StoreIndex(mouseOver_, this, ps.MouseOverStats);
  pregame_ = Check(this, "PregameCheck", "Pregame Music");
  pregameList_ = new QComboBox(this);
  pregameList_->setObjectName("PreGameList");
  // The music list follows the check box. This link also runs when Activate changes the box by
  // code, not just on a click.
  connect(pregame_, &QCheckBox::toggled, pregameList_, &QWidget::setEnabled);
  // The file name itself is stored, not its place in the list, so the list's order can change
  // without changing the choice. Empty text, which an unselected list gives, leaves the stored
  // name alone.
  connect(pregameList_, &QComboBox::currentTextChanged, this, [&ps](const QString& text) {
    if (!text.isEmpty()) ps.PregameMusicFile = FixedText(RecordBytes(text), 50);
  });
  // These four lists are not connected to a field. StoreChecks reads their index at Ok, so
  // choosing an entry changes nothing in the record before then.
  offensePlayBox_ = Combo(this, "DisplayOffensePlayBox", {"Click Play or Player", "Mouse Over Play or Player"});
  selectOffensive_ = Combo(this, "SelectOffensivePlayList", {"Single-Click", "Double-Click"});
  selectDefensive_ = Combo(this, "SelectDefensivePlayList", {"Single-Click", "Double-Click"});
  expandedList_ = Combo(this, "ExpandedList", {"Basic Play List", "Expanded Play List"});
  // Each list is as wide as its longest entry, however late its entries arrive.
  for (QComboBox* combo : findChildren<QComboBox*>()) combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// Creates the controls that concern the coming or running game rather than the general
// preferences. The coach, computer and zoom controls are read in Ok; the game type and the weather
// act at once.
void GAMESETUP::BuildGameChoices() {
  Game& g = session_.game;
  visitorFrame_ = new QGroupBox("Visiting Coach", this);
  visitorFrame_->setObjectName("Frame1");
  homeFrame_ = new QGroupBox("Home Coach", this);
  homeFrame_->setObjectName("Frame2");
  // Each coach's pair has its own frame as parent, so choosing for the visitors leaves the home
  // choice alone. Disabling a frame also disables the options in it.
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
  // The clicked signal answers a user's click and not setChecked, so Activate can show the game
  // type without writing it to the game.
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
  // Starting without a month makes the first month set in Activate a change, even when it is entry
  // 0, so ChooseMonth runs for it.
  months_->setCurrentIndex(-1);
  temperature_ = new QLineEdit(this);
  temperature_->setObjectName("TempText");
  TakeNumber(temperature_, kLowestTemperature, kHighestTemperature);
  wind_ = new QComboBox(this);
  wind_->setObjectName("WindList");
  for (const char* wind : kWindEntries) wind_->addItem(wind);
  precipitation_ = new QComboBox(this);
  precipitation_->setObjectName("PrecipList");
  for (const char* kind : kPrecipitationEntries) precipitation_->addItem(kind);

  // The weather controls run the core's handling, then show what it left.
  connect(months_, &QComboBox::currentIndexChanged, this, [this](int month) {
    // ShowWeather sets this list from board_. Without the flag, that would run ChooseMonth again
    // in the middle of the display and could replace the weather being shown.
    if (showingWeather_ || month < 0) return;
    ChooseMonth(session_, board_, month);
    ShowWeather();
  });
  connect(parks_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showingWeather_ || row < 0) return;
    // Rows count from 0 and the number passed on counts from 1: the first row, 0, is park 1.
    ChoosePark(session_, board_, row + 1);
    ShowWeather();
  });
  // Typing sends textEdited but setText does not, so this handler needs no test of
  // showingWeather_.
  connect(temperature_, &QLineEdit::textEdited, this, [this](const QString& text) {
    TypeTemperature(session_.game, board_, text.toStdString());
    // The field is rewritten just when the core left a text different from the typed one. Setting
    // it after each key would move the cursor to the end while the user is editing in the middle.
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
  // The ticker takes the session at the time of the click, so it works on the game as it then
  // stands.
  connect(ticker_, &QPushButton::clicked, this, [this] { LoadTicker(session_); });
}

// Refreshes the window each time the program shows it. Spontaneous show events come from the
// window system, for example when a minimised window is restored; running Activate for those would
// reload the settings over choices not yet saved.
void GAMESETUP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    Activate();
    // The lists are filled by the activation: the window makes room for their entries before it
    // is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
  }
}

// Copies board_ into the weather controls without letting their handlers treat it as a user's
// choice. Both the control handlers and Activate end here, so what the core adjusted becomes
// visible.
void GAMESETUP::ShowWeather() {
  // The flag must be set before the first control changes and cleared after the last. Left on, it
  // would make the month, park, wind and precipitation handlers ignore the user.
  showingWeather_ = true;
  months_->setCurrentIndex(board_.Month);
  temperature_->setText(QString::fromStdString(board_.TemperatureText));
  wind_->setCurrentIndex(board_.Wind);
  precipitation_->setCurrentIndex(board_.Precipitation);
  // An empty label means there is nothing new to show, and the earlier text stays.
  if (!board_.ParkLabel.empty()) parkLabel_->setText(RecordText(board_.ParkLabel));
  if (!board_.HomefieldLabel.empty()) homefield_->setText(QString::fromStdString(board_.HomefieldLabel));
  showingWeather_ = false;
}

// Shows the play-by-play colours from the record on the sample line. The style takes the text
// colour first and the background second; pure red text, for example, gives "color: #ff0000".
void GAMESETUP::ShowSample() {
  const SetupRecord& ps = session_.setup.ProgramSetup;
  pbpSample_->setStyleSheet(QString("QLabel { color: %1; background-color: %2; }")
                                .arg(StoredColour(ps.PbpForeColor).name(), StoredColour(ps.PbpBackColor).name()));
}

void GAMESETUP::ChooseColour(bool background) {
  SetupRecord& ps = session_.setup.ProgramSetup;
  // A reference to the chosen field lets the code below read the starting colour and store the new
  // one without asking again which of the two it is.
  int32_t& stored = background ? ps.PbpBackColor : ps.PbpForeColor;
  const QColor chosen = QColorDialog::getColor(StoredColour(stored), this,
                                               background ? "Background Color" : "Foreground Color");
  // Cancelling the colour dialog returns an invalid colour, and the stored one must then stay. A
  // valid choice goes into the record at once, without waiting for Ok.
  if (!chosen.isValid()) return;
  stored = StoredColourValue(chosen);
  ShowSample();
}

// Brings the window in line with the session. The order matters: the settings are reloaded before
// the view is made from them, and the weather is shown last, after the month and park handlers
// have run.
void GAMESETUP::Activate() {
  ReloadSetup(session_);
  const PreferencesView v = ActivatePreferences(session_);

  {
    // Filling the list would otherwise store each passing entry as the music file. The selection
    // is made inside the block too, so showing the list never changes the stored name, even when
    // that name is not found and nothing is selected.
    const QSignalBlocker block(pregameList_);
    pregameList_->clear();
    for (const std::string& entry : v.PregameEntries) pregameList_->addItem(RecordText(entry));
    pregameList_->setCurrentIndex(pregameList_->findText(RecordText(v.PregameText)));
  }
  pregameList_->setEnabled(v.PregameListEnabled);
  pregame_->setChecked(v.PregameChecked);

  // The month's own handling generates the weather when the month changes.
  months_->setEnabled(true);
  // Setting the month already selected sends no signal. A change from -1 to 8 runs ChooseMonth,
  // but a second activation that sets 8 on 8 leaves the weather as it was.
  months_->setCurrentIndex(v.MonthSelected);
  for (QWidget* w : std::initializer_list<QWidget*>{months_, precipitation_, wind_, temperature_})
    w->setEnabled(v.WeatherEnabled);
  parks_->setEnabled(v.StadiumListEnabled);

  // Show lets the selection signal through, so a list connected with StoreIndex writes its entry
  // number back to its field here.
  Show(openingFont_, v.OpeningFont);
  Show(reportStyle_, v.ReportStyle);
  Show(expandedList_, v.ExpandedList);
  Show(pbpLocation_, v.PbpDisplayLocation);
  Show(mouseOver_, v.MouseOver);
  Show(topToBottom_, v.TopToBottomOrder);
  Show(leftToRight_, v.LeftToRightOrder);
  Show(playerBorder_, v.PlayerLabelBorder);
  Show(openingLeaders_, v.OpeningLeaders);
  Show(pbpFontSize_, v.PbpFont);
  pbpFontBold_->setChecked(v.PbpFontBold);
  (v.Horizontal ? horizontal_ : vertical_)->setChecked(true);
  Show(offensePlayBox_, v.DisplayOffensePlayBox);
  Show(selectOffensive_, v.SelectOffensivePlay);
  Show(selectDefensive_, v.SelectDefensivePlay);
  sound_->setChecked(v.Sound);
  whistle_->setChecked(v.Whistle);
  insetLineups_->setChecked(v.InsetLineups);

  visitorFrame_->setEnabled(v.CoachFramesEnabled);
  homeFrame_->setEnabled(v.CoachFramesEnabled);
  ShowSample();
  ticker_->setEnabled(v.TickerEnabled);
  Show(playerFont_, v.PlayerFont);
  playClockFrame_->setEnabled(v.PlayClockFrameEnabled);
  teamColors_->setChecked(v.TeamColors);
  penaltyPause_->setChecked(v.DelayPenalties);
  fightSongs_->setChecked(v.TouchdownFightSongs);
  shortPbp_->setChecked(v.ShortPlayByPlay);
  chalkboard_->setChecked(v.Chalkboard);
  uniform_->setChecked(v.UniformNumbers);
  midfieldLogo_->setChecked(v.MidfieldLogo);
  playClock_->setChecked(v.UsePlayClock);
  offensiveStats_->setChecked(v.OffensiveStats);
  defensiveStats_->setChecked(v.DefensiveStats);
  playerFontBold_->setChecked(v.PlayerFontBold);
  Show(offenseClock_, v.OffenseClock);
  Show(defenseClock_, v.DefenseClock);
  // As with the weather labels, an empty text keeps what the label already shows.
  if (!v.SpreadLabel.empty()) spread_->setText(RecordText(v.SpreadLabel));
  spread_->setVisible(v.SpreadShown);
  homefield_->setText(RecordText(v.HomeFieldLabel));
  zoom_->setEnabled(v.ZoomEnabled);
  if (!v.TossCaption.empty()) tossFrame_->setTitle(RecordText(v.TossCaption));
  Show(zoom_, v.Zoom);
  // Neither option is checked when the view asks for neither, so a choice from an earlier showing
  // can remain.
  if (v.LeagueOption) leagueOption_->setChecked(true);
  if (v.ExhibitionOption) exhibitionOption_->setChecked(true);
  switch (v.BoxStyle) {
    case BoxStyleOption::Expanded:
      expanded_->setChecked(true);
      break;
    case BoxStyleOption::Traditional:
      traditional_->setChecked(true);
      break;
    case BoxStyleOption::SideBySide:
      sideBySide_->setChecked(true);
      break;
  }
  // These calls run the bars' handlers when the value changes, which stores the displayed value,
  // already limited to the bar's range, in the record.
  pbpSpeed_->setValue(v.PbpSpeed);
  pbpPause_->setValue(v.PbpPause);
  videoSpeed_->setValue(v.VideoSpeed);
  visitorFrame_->setTitle(RecordText(v.VisitorFrameCaption));
  homeFrame_->setTitle(RecordText(v.HomeFrameCaption));
  (v.VisitorComputer ? visitorComputer_ : visitorHuman_)->setChecked(true);
  (v.HomeComputer ? homeComputer_ : homeHuman_)->setChecked(true);
  (v.RegularSpeed ? regular_ : instant_)->setChecked(true);
  gameTypeFrame_->setEnabled(v.GameTypeFrameEnabled);
  // The parks are rebuilt just when the view brings a new list; otherwise the list and its
  // selected row stay as they are.
  if (v.StadiumsRefilled) {
    {
      const QSignalBlocker block(parks_);
      parks_->clear();
      for (const std::string& park : v.Stadiums.Entries) parks_->addItem(RecordText(park));
      // Ending the silent refill without a current row makes the selection below a change. If the
      // view selects row 0, the handler still runs and passes park 1 to ChoosePark.
      parks_->setCurrentRow(-1);
    }
    // The park list's own handling generates the weather of the home team's park.
    parks_->setCurrentRow(v.Stadiums.Selected);
  }
  if (!v.StadiumLabel.empty()) parkLabel_->setText(RecordText(v.StadiumLabel));
  bothDefenses_->setChecked(v.BothDefenses);
  bothOffenses_->setChecked(v.BothOffenses);
  tossFrame_->setVisible(v.TossFrameVisible);
  // For a running game whose weather is already chosen, the game's own weather goes on the board.
  // This must follow the month and park changes above, whose handlers also write to board_.
  if (session_.game.GameInProgress == "Y" && session_.game.WeatherChosen == 1) ShowGameWeather(session_.game, board_);
  ShowWeather();
}

// Copies into the record the controls that do not store themselves. Ok runs it before its first
// save, so these choices reach the file with or without a game in progress.
void GAMESETUP::StoreChecks() {
  SetupRecord& ps = session_.setup.ProgramSetup;
  // The style is stored as text at most ten characters long, which is why the first name lacks its
  // last letter. With neither traditional nor expanded checked, side by side is stored.
  ps.BoxScoreStyle = FixedText(traditional_->isChecked() ? "TRADITIONA" : expanded_->isChecked() ? "EXPANDED2" : "SIDEBYSIDE", 10);
  // A list without a selection has index -1, which counts as entry 0 here: -1 is stored as 0, and
  // 1 as 1. Without the limit, the cast to a byte would turn -1 into 255.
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
  // On the joining computer of a network game these four settings are not taken from the window at
  // Ok.
  if (session_.game.NetClient != "Y") {
    ps.ShortPlayByPlay = Checked(shortPbp_);
    ps.UsePlayClock = Checked(playClock_);
    ps.OffensePlayClockIndex = static_cast<int16_t>(std::max(offenseClock_->currentIndex(), 0));
    ps.DefensePlayClockIndex = static_cast<int16_t>(std::max(defenseClock_->currentIndex(), 0));
  }
}

// Stores, saves and closes, and at the start of a game also leads on to the scenario window or the
// coin toss. Reached from the button, from Escape through reject, and from Cancel and closeEvent
// in some states.
void GAMESETUP::Ok() {
  Game& g = session_.game;
  SetupRecord& ps = session_.setup.ProgramSetup;
  g.WeatherLocked = 1;
  parks_->setEnabled(false);
  StoreChecks();
  // Saving is wrapped because it happens twice: once for the settings, and again in a game after
  // the values set below.
  const auto save = [this] {
    try {
      SaveSetup(session_.setup);
    } catch (const std::exception&) {
      // The settings stay in memory; a file that cannot be written is not reported.
    }
  };
  save();
  // Without a game in progress there are no coaches or zoom to apply, so the window closes here.
  if (g.GameInProgress != "Y") {
    done(QDialog::Accepted);
    return;
  }
  // These three check boxes are stored on the path with a game in progress, after the first save;
  // the second save below writes them to the file.
  ps.OffenseStatsOnField = Checked(offensiveStats_);
  ps.DefenseStatsOnField = Checked(defensiveStats_);
  ps.PlayerFontBold = Checked(playerFontBold_);
  GameChoices choices;
  choices.VisitorComputer = visitorComputer_->isChecked();
  choices.HomeComputer = homeComputer_->isChecked();
  choices.BothDefenses = bothDefenses_->isChecked();
  choices.BothOffenses = bothOffenses_->isChecked();
  // No zoom selection counts as entry 0, as in StoreChecks.
  choices.ZoomEntry = std::max(zoom_->currentIndex(), 0);
  // The result tells whether this Ok starts the game. When the window is opened again during play,
  // the choices are applied but neither the scenario nor the toss follows.
  const bool startOfGame = ApplyGameChoices(session_, choices);
  // The speed is read from its bar again after ApplyGameChoices, so the second save writes the
  // value the user sees.
  ps.PbpSpeedSetting = static_cast<uint8_t>(pbpSpeed_->value());
  save();
  g.SetupWindowOpen = 0;
  if (startOfGame) {
    // A scenario starts from the situation typed in its window, possession and kick included:
    // no toss hands the ball to someone else.
    if (g.ScenarioGame == "Y") {
      OpenScenario(session_, this);
    } else {
      // The toss belongs to the window behind this one when there is a parent, and to this window
      // otherwise.
      TossAndAsk(session_, parentWidget() != nullptr ? parentWidget() : this);
    }
  }
  // The window closes after the scenario or toss call has returned, so whoever waits on exec
  // continues with the game already set up.
  done(QDialog::Accepted);
}

void GAMESETUP::Cancel() {
  Game& g = session_.game;
  // A game that is in progress but not yet underway still needs its setup, so Cancel is treated as
  // Ok and the game choices are applied.
  if (g.GameInProgress == "Y" && g.GameUnderway != "Y") {
    Ok();
    return;
  }
  // Clears the same mark that Ok clears, so the game does not go on counting this window as open.
  if (g.GameInProgress == "Y") g.SetupWindowOpen = 0;
  // Calls done directly, because reject is overridden to run Ok and would save the choices. Values
  // that lists and bars have already stored stay in the record in memory.
  done(QDialog::Rejected);
}

// Escape presses Ok, the window's cancel button.
void GAMESETUP::reject() { Ok(); }

// Until the game is underway, the close button does nothing, and the user must leave by a button
// or Escape. Once it is underway, closing means Ok.
void GAMESETUP::closeEvent(QCloseEvent* event) {
  if (session_.game.GameUnderway != "Y") {
    event->ignore();
    return;
  }
  event->ignore();  // Ok hides the window itself
  Ok();
}

// The owner must not be null. A window that already exists keeps the session it was made with, so
// later calls should pass the same one. The owner deletes the window along with itself.
void OpenGameSetup(Session& session, QWidget* owner) {
  auto* window = owner->findChild<GAMESETUP*>("GAMESETUP", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new GAMESETUP(session, owner);
  // Showing the window triggers its activation, so a kept window starts from current values. The
  // call returns when the window has closed.
  window->exec();
}

}  // namespace huddle
