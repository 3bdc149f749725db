#pragma once

// The play analysis board: any two teams of the league, a situation set by hand (field position,
// down, distance, weather, the offence's options and the whole defensive call) and one offensive
// player; the board lists the runs and passes it offers for that player's position, each with the
// play formulas' expected figures in estimate mode. It writes its situation into the session's
// game state, as a real game would, and loads its teams into team slots 1 (offence) and 2
// (defence); it never writes a league file.
//
// The state of every control lives here (`BoardSettings`), so the whole board can be driven
// without a window: each handler below is what a click on its control does, including the clicks
// that setting another control raises. A selection set to the entry already selected runs
// nothing, as a user re-picking the same entry would not.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play_log_text.h"

namespace huddle {

struct Session;
class Dice;

inline constexpr int kBoardBlitzBoxes = 8;
inline constexpr int kBoardWideBoxes = 2;
inline constexpr int kBoardOffenseListSlots = 6;  // ball carriers, keys and doubles: slots 1..6
inline constexpr int kBoardLowestTemperature = -20;
inline constexpr int kBoardHighestTemperature = 110;
inline constexpr int kBoardYardsToGoalEntries = 80;
inline constexpr int kBoardToGoEntries = 16;  // "0".."14", "15+"
inline constexpr int kBoardTeamLocations = 192;

// The fixed entries of the board's lists, in list order.
inline constexpr std::array<const char*, 7> kBoardPrecipitation = {
    "Clear", "Light Rain", "Rain", "Heavy Rain", "Light Snow", "Snow", "Heavy Snow"};
inline constexpr std::array<const char*, 17> kBoardWinds = {
    "Calm",  "+ 0-5",  "+ 0-10", "+ 5-15",  "+ 10-20", "+ 15-25", "+ 20-30", "+ 30-40", "+ 40+",
    "- 0-5", "- 0-10", "- 5-15", "- 10-20", "- 15-25", "- 20-30", "- 30-40", "- 40+"};
inline constexpr std::array<const char*, 4> kBoardDowns = {"1st", "2nd", "3rd", "4th"};
inline constexpr std::array<const char*, 5> kBoardSpecialFormations = {
    " Standard Formation", " I-Formation", " Trips Left", " Trips Right", " Single Wing"};
inline constexpr std::array<const char*, 5> kBoardDefenseCalls = {"Basic", "Run", "Pass", "Prevent",
                                                                  "Goal Line"};
inline constexpr std::array<const char*, 6> kBoardCoverages = {"01 Zone", "02 Short Zone", "03 Deep Zone",
                                                               "04 Man",  "05 Tight Man",  "06 Loose Man"};
inline constexpr std::array<const char*, 3> kBoardPassSpreads = {"Normal", "Outside", "Inside"};
inline constexpr std::array<const char*, 5> kBoardLineSlants = {"Normal", "Inside", "Outside", "Slant Left",
                                                                "Slant Right"};
inline constexpr std::array<const char*, 3> kBoardStyles = {"Normal", "Aggressive", "Conservative"};

inline constexpr const char* kBoardRunHeader = " Runs      Gain  1st   Ave  Long        ";
inline constexpr const char* kBoardPassHeader = " Passes    Comp   Ave  Int    Td     Att Sack  Run Dump";

// What the window's controls hold. A list's selection is its position from 0, -1 for none; a
// check box's state is true when checked. Arrays of boxes are indexed 1..n (element 0 unused).
struct BoardSettings {
  // Offence.
  std::vector<std::string> TeamNames;  // both team lists: city names in sorted order
  int TeamListOffense = -1;
  int OplatList = -1;
  std::vector<std::string> OPlist;  // player lines of slots 1..6
  int OPlistIndex = -1;
  std::vector<std::string> RunList;
  std::vector<std::string> PassList;
  int GameTempList = -1;  // position p is p - 20 degrees
  int PrecipList = -1;
  int WindList = -1;
  int YardsToGoalList = -1;  // position p is p + 1 yards
  int DownList = -1;
  int ToGoList = -1;
  bool MotionCheck = false;
  bool PlayActionCheck = false;
  bool RolloutCheck = false;
  bool ShotgunCheck = false;
  bool CounterCheck = false;
  bool HeadOBCheck = false;
  bool NoDumpOffCheck = false;
  bool HomeTeamCheck = false;
  std::array<bool, kBoardWideBoxes + 1> RbWideCheck{};
  std::array<bool, kBoardWideBoxes + 1> RbWideVisible{};
  std::array<std::string, kBoardWideBoxes + 1> RbWideCaption{};
  std::array<bool, kBoardWideBoxes + 1> TeWideCheck{};
  std::array<bool, kBoardWideBoxes + 1> TeWideVisible{};
  std::array<std::string, kBoardWideBoxes + 1> TeWideCaption{};
  std::string StrongCaption = "Strong L/R";
  int SpecialFormationsList = -1;

  // Defence.
  int TeamListDefense = -1;
  int DplatList = -1;
  int DefenseList = -1;
  int CoverageList = -1;
  int PassspreadList = -1;
  bool SwapCBCheck = false;
  int DefLineList = -1;
  int StyleList = -1;
  std::array<bool, kBoardBlitzBoxes + 1> BlitzCheck{};
  std::array<bool, kBoardBlitzBoxes + 1> BlitzVisible{};
  std::array<std::string, kBoardBlitzBoxes + 1> BlitzCaption{};
  std::vector<std::string> CoverList;
  std::vector<std::string> KeyList;  // "None" and the player lines of slots 1..6
  int KeyListIndex = -1;
  bool KeyListEnabled = true;
  std::vector<std::string> DoubleList;  // "None" and the player lines of slots 1..6
  std::vector<bool> DoubleSelected;     // by entry of DoubleList
  bool DoubleListEnabled = true;
};

// The board: its controls and its own working values.
struct AnalysisBoard {
  BoardSettings controls;
  // Team location of each team-list entry, 1-based (entry n is list position n - 1).
  std::vector<int32_t> SortedTeamList{0};
  std::array<int32_t, kBoardBlitzBoxes + 1> BlitzCandidates{};
  int32_t FirstBlitzSlot = 0;
  int32_t PickedPlayerSlot = 0;
  double PlayerRushAverage = 0;
  // 1 skips the set-up on activation; the main window sets 0 before every opening.
  int32_t GameBoardReady = 0;
  bool FirstLoadDone = false;
};

// ---- The mapping of the situation controls --------------------------------------------------
struct BoardWind {
  int32_t WindSpeed = 0;
  std::string Sign = "+";
};
BoardWind WindOfPosition(int position);
int32_t YardsToGoalOfPosition(int position);
int32_t YardsToGoOfPosition(int position);
int32_t DownOfPosition(int position);
int32_t TemperatureOfPosition(int position);
// The dry field of a park's field byte 1..5 (0.05 .. 0.25); any other byte leaves `current`.
double FieldConditionOfParkByte(int fieldByte, double current);

struct BoardPrecipitation {
  double FieldCondition = 0;
  int32_t RainLevel = 0;
  int32_t SnowLevel = 0;
};
// The weather of a precipitation entry; heavy rain and heavy snow draw RollDice(3). Clear (and no
// selection) keeps `field`.
BoardPrecipitation PrecipitationOfPosition(int position, double field, Dice& dice);

// ---- Window life ---------------------------------------------------------------------------------
// Once per program run, when the window is first made: empties both team slots' players and
// statistics and sets the down and to-go lists.
void FirstLoadBoard(Session& session, AnalysisBoard& board);
// Every showing (unless GameBoardReady is 1): estimate mode, the default calls, the team lists
// from the league's cities and every list's first selection.
void ActivateBoard(Session& session, AnalysisBoard& board);
// "E&xit".
void ExitBoard(Session& session);

// ---- The recomputation and the lists it derives ------------------------------------------------
// The one recompute: the controls into the game state, then the estimate lists when both
// formations are chosen.
void DisplayGrid(Session& session, AnalysisBoard& board);
// The controls into the game state, in its fixed order. Returns false when it stopped early
// (weather against temperature, or a call the defensive formation does not allow); the later
// values then stay as the previous recompute left them.
bool SetupGridStuff(Session& session, AnalysisBoard& board);
void DisplayOPlist(Session& session, AnalysisBoard& board);
void SetGameboardBlitzList(Session& session, AnalysisBoard& board);
void ResetCover(Session& session, AnalysisBoard& board);
void BuildPlayerPASSLIST(Session& session, AnalysisBoard& board);

// ---- Handlers: what a click on each control does -----------------------------------------------
void ChooseOffenseTeam(Session& session, AnalysisBoard& board, int position);
void ChooseDefenseTeam(Session& session, AnalysisBoard& board, int position);
void SelectOffensePlatoon(Session& session, AnalysisBoard& board, int position);
void SelectBallCarrier(Session& session, AnalysisBoard& board, int position);
void SelectTemperature(Session& session, AnalysisBoard& board, int position);
void SelectPrecipitation(Session& session, AnalysisBoard& board, int position);
void SelectWind(Session& session, AnalysisBoard& board, int position);
void SelectYardsToGoal(Session& session, AnalysisBoard& board, int position);
void SelectDown(Session& session, AnalysisBoard& board, int position);
void SelectToGo(Session& session, AnalysisBoard& board, int position);
void SetMotion(Session& session, AnalysisBoard& board, bool checked);
void SetPlayAction(Session& session, AnalysisBoard& board, bool checked);
void SetRollout(Session& session, AnalysisBoard& board, bool checked);
void SetShotgun(Session& session, AnalysisBoard& board, bool checked);
void SetCounter(Session& session, AnalysisBoard& board, bool checked);
void SetHeadOutOfBounds(Session& session, AnalysisBoard& board, bool checked);
void SetQbMustPass(Session& session, AnalysisBoard& board, bool checked);
void SetOffenseAtHome(Session& session, AnalysisBoard& board, bool checked);
void SetBackWide(Session& session, AnalysisBoard& board, int n, bool checked);
void SetTightEndWide(Session& session, AnalysisBoard& board, int n, bool checked);
void ToggleStrongSide(Session& session, AnalysisBoard& board);
void SelectSpecialFormation(Session& session, AnalysisBoard& board, int position);
void SelectDefensePlatoon(Session& session, AnalysisBoard& board, int position);
void SelectDefenseCall(Session& session, AnalysisBoard& board, int position);
void SelectCoverage(Session& session, AnalysisBoard& board, int position);
void SelectPassSpread(Session& session, AnalysisBoard& board, int position);
void SetSwapCorners(Session& session, AnalysisBoard& board, bool checked);
void SelectLineSlant(Session& session, AnalysisBoard& board, int position);
void SelectStyle(Session& session, AnalysisBoard& board, int position);
// A click on blitz box n (1..8) that leaves it `checked`; the mark follows BlitzListMarks only.
void ClickBlitz(Session& session, AnalysisBoard& board, int n, bool checked);
void SelectKey(Session& session, AnalysisBoard& board, int position);
// A click on entry `position` of the doubles list that leaves it `selected`.
void ClickDouble(Session& session, AnalysisBoard& board, int position, bool selected);

}  // namespace huddle
