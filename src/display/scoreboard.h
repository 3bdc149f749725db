#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

struct Game;
struct Session;

// What the game window's scoreboard and its surroundings show of the game situation, composed by
// the core and applied by the window. Index 0 of the per-side arrays is unused.
struct ScoreboardView {
  bool InGame = false;  // false: nothing else here applies and the window leaves itself alone
  bool OpenOpeningScreen = false;
  std::array<std::string, 3> TeamMenuCity;  // the "Reports" menu's team items
  bool SendToPeer = false;
  bool InsetLineups = false;
  bool LoadLogos = false;  // on first down and on the first refresh of a resumed game
  bool HorizontalView = false;
  bool MidfieldLogo = false;

  std::string Caption;
  std::string WeatherLine;
  std::array<std::string, 3> TimeoutCaption;
  std::array<std::string, 3> TimeoutTip;
  std::string Drive;
  std::string VisitorLabel;
  std::string HomeLabel;
  std::string Clock;
  std::string Quarter;
  std::string Down;
  std::string BallOn;
  bool BallOnRed = false;  // inside the defence's 20
  // Statistics captions under the offensive markers (slots 1..6) and over the defensive ones
  // (1..11); empty: hidden.
  std::array<std::string, 7> OffenseStats;
  std::array<std::string, 12> DefenseStats;
  // The inset field of the vertical view: the ball and the first-down line in yards.
  bool InsetField = false;
  int32_t InsetYardsToGoal = 0;
  int32_t InsetYardsToGo = 0;
};

// A clock or drive time: whole minutes, ":" and two-digit seconds ("2:05", "0:07").
std::string GameClockText(int32_t seconds);

// Brings the view up to the game situation, with the few facts the refresh settles in the game:
// default sides and formations before any side is set, the dome's weather texts emptied,
// WindSign and YardLineNumber. `resuming` is the first refresh of a resumed game.
ScoreboardView RefreshScoreboard(Session& session, bool resuming = false);

// The small inset field of the vertical view, 120 yards from end line to end line over `height`
// (twips, from `top`): the ball's top (15 twips below its yard line) and the first-down line.
struct InsetFieldMarks {
  double BallTop = 0;
  double FirstDownTop = 0;
};
InsetFieldMarks InsetMarks(double top, double height, int32_t yardsToGoal, int32_t yardsToGo);

// The defensive statistics caption of a game line: "5-tk 1-sk" and the like.
std::string DefenseStatsCaption(int32_t tackles, int32_t sacks, int32_t interceptions);

}  // namespace huddle
