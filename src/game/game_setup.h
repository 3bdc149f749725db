#pragma once

// The start of a game without its windows: the betting line, the weather of the game's park and
// month with the preferences window's weather controls as data, the zoom choices, the game
// choices the preferences' Ok applies (coaches, zoom, the start-of-game set-up), and the set-up of
// a game between two computer coaches that is played straight through.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace huddle {

struct Session;
struct Game;
struct TeamSlots;
struct RulesRecord;
struct League;

// ---- Point spread -----------------------------------------------------------------------------

// The betting line from the season power points per game of the teams in slots 1 and 2, the
// home side given three points: PointSpread (halves to even) and SpreadFavorite (1 visitor, 2
// home, 0 even). A team without games gives an even line.
void ComputePointSpread(Game& game, const TeamSlots& slots);

// "Line:" + the favourite's city + " by" + the points with their sign place ("Line:Lakeport by 3"),
// or "Line:Even".
std::string PointSpreadText(const Game& game, const TeamSlots& slots);

// ---- Months -----------------------------------------------------------------------------------

// Month list entries 0 "January" .. 11 "December"; kNoMonth when none is chosen.
inline constexpr int kNoMonth = -1;
inline constexpr int kJanuary = 0;
inline constexpr int kSeptember = 8;
inline constexpr int kOctober = 9;
inline constexpr int kNovember = 10;
inline constexpr int kDecember = 11;
inline constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The quick game's month by the home team's games played: 0..3 September, 4..7 October, 8..11
// November, 12 or more December.
int QuickGameMonth(int gamesPlayed);
// The park temperature column of a month: 1 August (May to August), 2 September .. 5 December,
// 6 January (January to April, and no month).
int WeatherMonthColumn(int month);

// ---- Weather ----------------------------------------------------------------------------------

inline constexpr std::array<const char*, 9> kWindEntries = {"Calm",  "0-5",   "0-10",  "5-15", "10-20",
                                                            "15-25", "20-30", "30-40", "40+"};
inline constexpr std::array<const char*, 7> kPrecipitationEntries = {
    "None", "Light Rain", "Rain", "Heavy Rain", "Light Snow", "Snow", "Heavy Snow"};
// Temperatures a user may type.
inline constexpr int kLowestTemperature = -30;
inline constexpr int kHighestTemperature = 100;

// The weather controls of the preferences window as data: the window shows them, the quick set-up
// keeps its own. Choosing an entry from code runs the same handling as a user's choice.
struct WeatherBoard {
  int Month = kNoMonth;  // month list entry
  int Wind = 0;          // wind list entry 0..8
  int Precipitation = 0; // precipitation list entry 0..6
  std::string TemperatureText;
  std::string ParkLabel;       // " <park name> " once a park is chosen
  std::string HomefieldLabel;  // "Homefield Advantage:ON(3)" or "Homefield Advantage:OFF"
  bool Generating = false;     // SetWeather runs (a list choice made by it starts no second run)
};

// Generates the game's weather for the park Game::GamePark and the board's month, unless the
// weather is chosen (WeatherChosen 1), locked (WeatherLocked 1) or the game is under way. The park
// becomes 1 when its number is below 1 or the program's "FBPARKS" holds fewer than two records.
// The lists then show the generated weather ("Dome" shows as "Calm" and "None"): the generated
// values stand.
void SetWeather(Session& session, WeatherBoard& board);

// The lists show the weather the game in progress already has (a window opened during the game
// generates none).
void ShowGameWeather(const Game& game, WeatherBoard& board);

// The controls' handling, as a user's choice runs it.
void ChooseMonth(Session& session, WeatherBoard& board, int month);
// parkNumber 1..: the park list's entry + 1.
void ChoosePark(Session& session, WeatherBoard& board, int parkNumber);
// A typed temperature is taken when its value lies in -30..100 (rounded); otherwise the box shows
// the game's temperature again. Either way the weather counts as chosen.
bool TypeTemperature(Game& game, WeatherBoard& board, std::string_view text);
void ChooseWind(Game& game, WeatherBoard& board, int entry);
// Snow above 35 degrees brings the temperature down to 35, rain below 28 up to 28.
void ChoosePrecipitation(Game& game, WeatherBoard& board, int entry);

// "Homefield Advantage:ON(<park's advantage>)", ":ON(<rules' level>)" when the rules fix one, or
// "Homefield Advantage:OFF".
std::string HomefieldText(const RulesRecord& rules, const League& league, int parkNumber);

// ---- Zoom -------------------------------------------------------------------------------------

// The game clock (seconds left in regulation) down to which zoom entry i plays both sides by the
// computer: fixed seconds whatever the quarter length ("N": no zoom).
inline constexpr std::array<const char*, 7> kZoomGameClock = {"N", "2700", "1920", "1800", "900", "360", "120"};

// ---- The preferences' Ok for a game ---------------------------------------------------------

struct GameChoices {
  bool VisitorComputer = false;
  bool HomeComputer = false;
  bool BothDefenses = false;
  bool BothOffenses = false;
  int ZoomEntry = 0;
};

// The game part of Ok while a game is in progress, after the settings are stored: the scenario
// flag of a league game, the computer options, the zoom (an entry marks the game under way, so
// no start-of-game set-up and no toss follow), the controllers, the start-of-game set-up, a zoom
// in effect handing both sides to the computer, and quick play for two computer coaches at
// "INSTANT". Returns true when the game starts now: the scenario window (in a scenario game) and
// the coin toss are due.
bool ApplyGameChoices(Session& session, const GameChoices& choices);

// The start-of-game set-up of Ok: formations, score, clock, kickoff from the rules' spot, three
// timeouts, this game's counters, for an autoplay quick game the toss by RollDice(2), and the
// kickoff phase.
void StartOfGameSetup(Session& session);

// The coin toss at the start of the game, and its announcement (the coin-toss window for a human
// winner). A toss the preferences already drew and showed stands.
void TossAndShow(Session& session);

// ---- Quick game -------------------------------------------------------------------------------

// The set-up of a game between two computer coaches played straight through, once both teams are
// in their slots and the game's park is in Game::GamePark: the game reset (the dice are not
// seeded again), the month by the home team's games and that month's weather, the kickoff, and
// for a quick game the toss by RollDice(2). readLeagueFiles false: the league records are not
// read again.
void QuickGameSetup(Session& session, bool readLeagueFiles = true);

}  // namespace huddle
