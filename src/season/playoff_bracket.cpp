/*
 * Keeps a two-bracket playoff in a PlayoffRecord and starts its games. Seeds 1 to 8 belong to the
 * first bracket and the next eight to the second; SetPairings turns them into home and road teams
 * per game, and 0 marks an empty place throughout. DisplayGames makes the button texts and may
 * exchange sides on the way. To play a game, PlayoffGameRefusal must first return an empty text,
 * then PreparePlayoffGame fills the session, and PlayPreparedPlayoffGame runs the game or opens
 * its window.
 */
#include "season/playoff_bracket.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/game_start.h"
#include "game/computer_game.h"
#include "game/game_setup.h"
#include "league/small_files.h"

namespace huddle {

namespace {

constexpr int kBracketSize = 8;
constexpr size_t kCityWidth = 12;

size_t At(int i) {
  return static_cast<size_t>(i);
}

// One game of a pairing: the bracket-1 game number and the seed positions (1..8 within the
// bracket; 0 none) of its home and road teams.
struct Pairing {
  int game;
  int home;
  int road;
};

// The pairings of bracket 1 by the number of its teams (game 0 ends a row); bracket 2 plays the
// same in its own games.
constexpr std::array<std::array<Pairing, 4>, kBracketSize + 1> kPairings = {{
    {},
    {{{15, 1, 0}}},
    {{{13, 1, 2}}},
    {{{13, 1, 0}, {9, 2, 3}}},
    {{{9, 1, 4}, {10, 2, 3}}},
    {{{9, 1, 0}, {2, 4, 5}, {10, 2, 3}}},
    {{{9, 1, 0}, {2, 3, 6}, {10, 2, 0}, {3, 4, 5}}},
    {{{9, 1, 0}, {2, 2, 7}, {3, 4, 5}, {4, 3, 6}}},
    {{{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}}},
}};

// Bracket 2's game for a bracket-1 game (the championship is shared).
int SecondBracketGame(int game) {
  // Each round of the second bracket is numbered right after the first bracket's, so the offset is
  // the number of first-bracket games in that round: 4, 2, then 1. Game 15 falls to the default
  // and stays the same for both.
  switch (game) {
    case 1:
    case 2:
    case 3:
    case 4:
      return game + 4;
    case 9:
    case 10:
      return game + 2;
    case 13:
      return 14;
    default:
      return game;
  }
}

std::string Cut(const std::string& city) {
  return city.substr(0, std::min(city.size(), kCityWidth));
}

// Entries 1..n; element 0 is the spare byte stored before the values.
template <size_t N>
void ClearFromOne(std::array<uint8_t, N>& values) {
  std::fill(values.begin() + 1, values.end(), uint8_t{0});
}

// An empty place (0) or a number outside the locations gives an empty name instead of reading past
// the list.
std::string CityOf(const CityNameList& cities, int team) {
  return team >= 1 && team <= kTeamLocations ? cities[At(team)] : std::string();
}

}  // namespace

std::vector<int> PlayoffTeamList(const CityNameList& cities) {
  std::vector<int> teams;
  for (int n = 1; n <= kTeamLocations; ++n)
    if (!cities[At(n)].empty()) teams.push_back(n);
  // The exchange sort: each place takes, in turn, any later entry whose name compares lower.
  for (size_t p = 0; p < teams.size(); ++p) {
    for (size_t q = p + 1; q < teams.size(); ++q)
      if (cities[At(teams[q])] < cities[At(teams[p])]) std::swap(teams[p], teams[q]);
  }
  return teams;
}

// Makes each bracket fill from its top seed down without gaps, which SetPairings relies on. Seeds
// 1 and 9 are open at once; seed 10 opens when 9 is filled. The range test comes first because it
// guards the index.
bool SeedChoiceAllowed(const PlayoffRecord& bracket, int seed) {
  if (seed == 1 || seed == kBracketSize + 1) return true;
  return seed > 1 && seed <= kPlayoffSeeds && bracket.PlayoffSeeds[At(seed - 1)] != 0;
}

// Returns the text of the refusal, or an empty text when the pairings are set. Every check comes
// before the first write, so a refused bracket stays unchanged.
std::string SetPairings(PlayoffRecord& b) {
  for (int game = 1; game <= kPlayoffGames; ++game)
    if (b.PlayoffWinner[At(game)] != 0) return "The playoffs have already started!";
  if (b.PlayoffSeeds[1] == 0 || b.PlayoffSeeds[kBracketSize + 1] == 0)
    return "Both brackets must have at least one team!";
  std::set<int> seen;
  for (int seed = 1; seed <= kPlayoffSeeds; ++seed) {
    const int team = b.PlayoffSeeds[At(seed)];
    // Empty seeds are all 0 and must not count as repeats of one another.
    if (team != 0 && !seen.insert(team).second) return "A team may only be seeded once!";
  }

  ClearFromOne(b.PlayoffHome);
  ClearFromOne(b.PlayoffVisitor);
  for (int bracket = 0; bracket < 2; ++bracket) {
    const int first = bracket * kBracketSize;  // seed s of the bracket is position first + s
    // Only the number of teams picks the table row, so the seeds must fill the bracket from its
    // first position without a gap.
    const auto count = std::count_if(b.PlayoffSeeds.begin() + 1 + first, b.PlayoffSeeds.begin() + 1 + first + kBracketSize,
                                     [](uint8_t team) { return team != 0; });
    // Six teams in the first bracket give 3 against 6 in game 2 and 4 against 5 in game 3, while
    // seeds 1 and 2 wait in games 9 and 10 for opponents. The second bracket gets the same pattern
    // in games 6, 7, 11 and 12.
    for (const Pairing& p : kPairings[static_cast<size_t>(count)]) {
      if (p.game == 0) break;
      const int game = bracket == 0 ? p.game : SecondBracketGame(p.game);
      const uint8_t home = p.home != 0 ? b.PlayoffSeeds[At(first + p.home)] : uint8_t{0};
      const uint8_t road = p.road != 0 ? b.PlayoffSeeds[At(first + p.road)] : uint8_t{0};
      if (game == kChampionshipGame && bracket == 1) {
        // The second bracket's champion plays the championship on the road.
        b.PlayoffVisitor[At(game)] = home;
        // Skips the writes below, which would replace the home team that the first bracket may
        // have put there. This is reached only when the second bracket has a single team.
        continue;
      }
      b.PlayoffHome[At(game)] = home;
      b.PlayoffVisitor[At(game)] = road;
    }
  }
  return "";
}

// Clearing the winners also lifts the refusal of SetPairings, so a new bracket can be seeded
// afterwards.
void ClearPlayoffs(PlayoffRecord& b) {
  ClearFromOne(b.PlayoffSeeds);
  for (auto* values : {&b.PlayoffHome, &b.PlayoffVisitor, &b.PlayoffWinner, &b.PlayoffVisitorScore,
                       &b.PlayoffHomeScore}) {
    ClearFromOne(*values);
  }
}

int SeedPositionOf(const PlayoffRecord& b, int team) {
  // Without this test, team 0 would match the first empty seed.
  if (team == 0) return 0;
  for (int seed = 1; seed <= kPlayoffSeeds; ++seed)
    if (b.PlayoffSeeds[At(seed)] == team) return seed;
  return 0;
}

// The scores decide, not the winner, so a game stored as 0-0 counts as not played. The bytes are
// added as int, so the sum cannot wrap to 0.
bool PlayoffGamePlayed(const PlayoffRecord& b, int game) {
  return b.PlayoffVisitorScore[At(game)] + b.PlayoffHomeScore[At(game)] != 0;
}

// Changes the bracket as well as describing it: in games 9 to 14 the better seed becomes the home
// team. If seed 4 stands at home against seed 1, they change places; a second call then finds 1
// before 4 and leaves them.
std::array<PlayoffButton, kPlayoffGames + 1> DisplayGames(PlayoffRecord& b, const CityNameList& cities) {
  for (int game = 9; game <= 14; ++game) {
    const size_t g = At(game);
    if (b.PlayoffHome[g] == 0 || b.PlayoffVisitor[g] == 0) continue;
    const int home = SeedPositionOf(b, b.PlayoffHome[g]);
    const int road = SeedPositionOf(b, b.PlayoffVisitor[g]);
    if (home != 0 && road != 0 && road < home) std::swap(b.PlayoffHome[g], b.PlayoffVisitor[g]);
  }

  std::array<PlayoffButton, kPlayoffGames + 1> buttons{};
  for (int game = 1; game <= kPlayoffGames; ++game) {
    const size_t g = At(game);
    PlayoffButton& button = buttons[g];
    const int home = b.PlayoffHome[g];
    const int road = b.PlayoffVisitor[g];
    if (home == 0 && road == 0) {
      button.Caption = "No Game";
      continue;
    }
    // One team is enough to enable the button; PlayoffGameRefusal then explains why the game
    // cannot start.
    button.Enabled = true;
    const std::string homeCity = Cut(CityOf(cities, home));
    const std::string roadCity = Cut(CityOf(cities, road));
    // Scores stand after each city, road team first, as in "Road 17 Home 24". Blanks at the end of
    // the names are dropped here but kept in the "@" form.
    if (PlayoffGamePlayed(b, game)) {
      button.Caption = std::string(RTrim(roadCity)) + " " + std::to_string(b.PlayoffVisitorScore[g]) + " " +
                       std::string(RTrim(homeCity)) + " " + std::to_string(b.PlayoffHomeScore[g]);
    } else if (home != 0 && road != 0) {
      button.Caption = roadCity + " @ " + homeCity;
    } else {
      button.Caption = home != 0 ? homeCity : roadCity;
    }
  }
  return buttons;
}

std::string PlayoffGameRefusal(const PlayoffRecord& b, int game) {
  // Tested first, because the lines below use `game` as an index.
  if (game < 1 || game > kPlayoffGames) return "Only one team is listed for this game!";
  if (b.PlayoffHome[At(game)] == 0 || b.PlayoffVisitor[At(game)] == 0) return "Only one team is listed for this game!";
  if (PlayoffGamePlayed(b, game)) return "This game has been played!";
  return "";
}

// Uses `game` as an index and loads both teams without checking either, so call it only after
// PlayoffGameRefusal has returned an empty text.
void PreparePlayoffGame(Session& session, int game) {
  Game& g = session.game;
  const PlayoffRecord& b = session.league.PlayoffBracket;
  g.QuickPlayMode = "N";
  g.SideController[1] = "H";
  g.SideController[2] = "H";
  g.GameDoneProcessed = "N";
  g.QuickGame = "N";
  g.GameOver = "N";
  g.GameUnderway = "N";
  InitializeGame(session, std::nullopt);
  g.PlayoffGameNumber = game;
  g.PlayoffGame = "Y";
  g.GameInProgress = "Y";
  g.GameType = "L";
  g.OffensePace = {};
  g.QuarterScores = {};
  g.Score = {};
  InitializeGame(session, std::nullopt);
  // Set after the second InitializeGame, so these values hold whatever that call leaves behind.
  g.ScreenMode = "GAME";
  g.GameDoneProcessed = "N";

  // Slot 1 is the road team and slot 2 the home team; the stadium below and the computer game's
  // options depend on this order.
  g.GameTeams[1] = b.PlayoffVisitor[At(game)];
  g.GameTeams[2] = b.PlayoffHome[At(game)];
  LoadGameTeams(session, g.GameTeams[1], g.GameTeams[2]);
  // The line belongs to these two teams, not to whichever game the slots held before.
  ComputePointSpread(g, session.slots);
  g.TeamSlot = 1;
  g.LineupUnit = "O";
  // Needs the home team already loaded into slot 2. A HomePark of 0 becomes stadium 1.
  g.GameParkNumber = std::max<int32_t>(session.slots.SlotTeams[2].HomePark, 1);
  g.GamePark = g.GameParkNumber;
}

// True only when a computer game was played to its end here. False also covers a game that goes on
// in its own window, so it does not mean that nothing was started.
bool PlayPreparedPlayoffGame(Session& session, int game, const PlayoffGameWindows& windows) {
  Game& g = session.game;
  g.GameUnderway = "N";
  // Comes before `computerOnly` is worked out, because PreparePlayoffGame has set both sides to
  // "H" and this window receives the session in which they can be changed.
  if (windows.ShowGamePreferences) windows.ShowGamePreferences(session);
  const bool computerOnly = g.SideController[1] == "C" && g.SideController[2] == "C" &&
                            Trim(session.setup.ProgramSetup.ComputerGameSpeed) == "INSTANT";
  bool played = false;
  if (computerOnly) {
    ComputerGameOptions options;
    options.Visitor = g.GameTeams[1];
    options.Home = g.GameTeams[2];
    options.GameType = "L";
    options.PlayoffGameNumber = game;
    // The game's own seed from the session's generator (clock-seeded in the program).
    options.Seed = static_cast<uint64_t>(session.dice->Uniform() * 4294967296.0) + 1;
    played = PlayComputerGame(session, options).Ended;
  } else if (windows.ShowGameWindow) {
    // The game window is modeless: the game goes on there, and its end closes it.
    windows.ShowGameWindow(session);
    // Returns with GameInProgress still "Y", since the game is only beginning.
    return false;
  }
  // Reached after a computer game, whether it ended or not, and also when there is no game window
  // to open.
  g.GameInProgress = "N";
  return played;
}

}  // namespace huddle
