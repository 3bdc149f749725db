#pragma once

// The game preferences window (`GAMESETUP`, "Huddle Game Preferences"): the display, sound,
// play-by-play, report and play-calling preferences of the settings record, and before a game the
// coaches, computer options, zoom, park and weather. Lists, scroll bars and options store their
// setting at once, check boxes at Ok. Ok at the start of a game also sets the game up, shows the
// scenario window in a scenario game and tosses the coin.

#include <QDialog>

#include "game/game_setup.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace huddle {

struct Session;

class GAMESETUP : public QDialog {
  Q_OBJECT

 public:
  GAMESETUP(Session& session, QWidget* parent = nullptr);

  // The activation (each showing runs it): every control from the reloaded settings and the game.
  void Activate();
  // Ok (also Escape), Cancel.
  void Ok();
  void Cancel();

  const WeatherBoard& board() const { return board_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildPreferences();
  void BuildGameChoices();
  void ShowWeather();
  void ShowSample();
  void ChooseColour(bool background);
  void StoreChecks();

  Session& session_;
  WeatherBoard board_;
  bool showingWeather_ = false;

  QCheckBox* shortPbp_ = nullptr;
  QCheckBox* playClock_ = nullptr;
  QGroupBox* playClockFrame_ = nullptr;
  QComboBox* offenseClock_ = nullptr;
  QComboBox* defenseClock_ = nullptr;
  QCheckBox* offensiveStats_ = nullptr;
  QCheckBox* defensiveStats_ = nullptr;
  QComboBox* playerFont_ = nullptr;
  QCheckBox* playerFontBold_ = nullptr;
  QComboBox* playerBorder_ = nullptr;
  QCheckBox* chalkboard_ = nullptr;
  QLabel* pbpSample_ = nullptr;
  QCheckBox* uniform_ = nullptr;
  QScrollBar* videoSpeed_ = nullptr;
  QRadioButton* vertical_ = nullptr;
  QRadioButton* horizontal_ = nullptr;
  QCheckBox* pbpFontBold_ = nullptr;
  QComboBox* pbpFontSize_ = nullptr;
  QCheckBox* sound_ = nullptr;
  QCheckBox* fightSongs_ = nullptr;
  QCheckBox* whistle_ = nullptr;
  QComboBox* openingFont_ = nullptr;
  QComboBox* openingLeaders_ = nullptr;
  QScrollBar* pbpPause_ = nullptr;
  QScrollBar* pbpSpeed_ = nullptr;
  QCheckBox* teamColors_ = nullptr;
  QCheckBox* penaltyPause_ = nullptr;
  QComboBox* topToBottom_ = nullptr;
  QComboBox* leftToRight_ = nullptr;
  QCheckBox* insetLineups_ = nullptr;
  QCheckBox* midfieldLogo_ = nullptr;
  QRadioButton* instant_ = nullptr;
  QRadioButton* regular_ = nullptr;
  QRadioButton* traditional_ = nullptr;
  QRadioButton* sideBySide_ = nullptr;
  QRadioButton* expanded_ = nullptr;
  QComboBox* pbpLocation_ = nullptr;
  QComboBox* reportStyle_ = nullptr;
  QComboBox* mouseOver_ = nullptr;
  QCheckBox* pregame_ = nullptr;
  QComboBox* pregameList_ = nullptr;
  QComboBox* offensePlayBox_ = nullptr;
  QComboBox* selectOffensive_ = nullptr;
  QComboBox* selectDefensive_ = nullptr;
  QComboBox* expandedList_ = nullptr;

  QGroupBox* visitorFrame_ = nullptr;
  QGroupBox* homeFrame_ = nullptr;
  QRadioButton* visitorHuman_ = nullptr;
  QRadioButton* visitorComputer_ = nullptr;
  QRadioButton* homeHuman_ = nullptr;
  QRadioButton* homeComputer_ = nullptr;
  QCheckBox* bothDefenses_ = nullptr;
  QCheckBox* bothOffenses_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QGroupBox* gameTypeFrame_ = nullptr;
  QRadioButton* leagueOption_ = nullptr;
  QRadioButton* exhibitionOption_ = nullptr;
  QListWidget* parks_ = nullptr;
  QLabel* parkLabel_ = nullptr;
  QComboBox* months_ = nullptr;
  QLineEdit* temperature_ = nullptr;
  QComboBox* wind_ = nullptr;
  QComboBox* precipitation_ = nullptr;
  QLabel* spread_ = nullptr;
  QLabel* homefield_ = nullptr;
  QGroupBox* tossFrame_ = nullptr;
  QLabel* tossLabel_ = nullptr;
  QPushButton* ticker_ = nullptr;
};

// Shows the preferences window modally, made once as a child of `owner` and kept.
void OpenGameSetup(Session& session, QWidget* owner);

}  // namespace huddle
