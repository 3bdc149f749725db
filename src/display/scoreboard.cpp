/*
 * Turns the state of a running game into the texts and flags that the game window shows around the
 * field. RefreshScoreboard does the work: it fills one ScoreboardView from the session, and the
 * small helpers each compose one piece of text. It also writes to the game, since default sides,
 * emptied dome texts, WindSign and YardLineNumber are settled on the way. The order inside it
 * matters: sides must be set before anything is indexed by them, and the weather line must exist
 * before the caption that carries it.
 */
#include "display/scoreboard.h"

#include <cctype>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/session.h"
#include "model/game.h"

namespace huddle {
namespace {

// Compares without regard to case. The casts to unsigned char are needed because toupper is
// undefined for negative char values, which letters outside ASCII can give.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A team without a game gets no record at all, and ties appear only when there are some: 9 won and
// 7 lost gives " (9-7) ", one tie more " (9-7-1) ".
std::string RecordText(const TeamRecord& team) {
  if (team.Won + team.Lost + team.Tied == 0) return "";
  std::string text = " (" + std::to_string(team.Won) + "-" + std::to_string(team.Lost);
  if (team.Tied != 0) text += "-" + std::to_string(team.Tied);
  return text + ") ";
}

// The wind is with the offence in the quarters the toss loser's end of the field faces it; in
// overtime the line always reads "into".
std::string WindSignOf(const Game& g) {
  // Quarters 1 and 4 share one sign and 2 and 3 the opposite one. With the toss winner on offence
  // the four quarters read "-", "+", "+", "-".
  const bool tossWinnerOnOffense = g.OffenseSide == g.TossWinner;
  if (g.Quarter == 1 || g.Quarter == 4) return tossWinnerOnOffense ? "-" : "+";
  if (g.Quarter == 2 || g.Quarter == 3) return tossWinnerOnOffense ? "+" : "-";
  return "-";
}

// Changes the game as well as composing the line: dome texts are emptied first, so that the tests
// below meet an empty wind and the sky part stays blank. WindSign is stored even when there is no
// wind to report.
std::string WeatherLine(Game& g) {
  if (Trim(g.GameWind) == "Dome") g.GameWind.clear();
  if (Trim(g.GamePrecipitation) == "Dome") g.GamePrecipitation.clear();
  const std::string sky = SameLetters(Trim(g.GamePrecipitation), "NONE") ? "Clear" : g.GamePrecipitation;
  g.WindSign = WindSignOf(g);
  std::string line = std::to_string(g.GameTemperature) + "\u00B0 " + sky;
  const std::string_view wind = Trim(g.GameWind);
  // A dome's wind text is empty: no wind, as calm.
  if (wind.empty() || wind == "Calm") return line + "   No Wind";
  line += g.WindSign == "+" ? "   Offense with the wind: " : "   Offense into the wind: ";
  return line + std::string(wind) + "mph";
}

// A passer's line is completions, attempts and yards, so 12 of 20 for 245 yards gives "12/20/245
// yds"; a runner's 8 carries for 35 yards give "8/35 yds". Any other position is treated as a
// receiver. The position is compared exactly and must come in trimmed.
std::string OffenseStatsCaption(std::string_view position, const StatLine& line) {
  auto pair = [](int32_t count, int32_t yards) { return std::to_string(count) + "/" + std::to_string(yards) + " yds"; };
  if (position == "QB") {
    if (line.PassAttempts <= 0) return "";
    return std::to_string(line.Completions) + "/" + pair(line.PassAttempts, line.PassYards);
  }
  if (position == "RB" || position == "RB-WR" || position == "QB-RB" || position == "FB")
    return line.RushAttempts > 0 ? pair(line.RushAttempts, line.RushYards) : "";
  return line.Receptions != 0 ? pair(line.Receptions, line.ReceivingYards) : "";
}

std::string DownText(const Game& g) {
  static constexpr std::array<const char*, 5> kDowns{"", "1st", "2nd", "3rd", "4th"};
  // Guards the table lookup below and leaves the text empty outside downs 1 to 4.
  if (g.Down < 1 || g.Down > 4) return "";
  // "goal" is tested before "inches": with 8 yards to go and 6 to the goal line the text is "3rd
  // and goal ", and it is still "goal" when both distances are 0.
  std::string distance = g.YardsToGo >= g.YardsToGoal ? "goal"
                         : g.YardsToGo == 0           ? "inches"
                                                      : std::to_string(g.YardsToGo);
  return std::string(kDowns[static_cast<size_t>(g.Down)]) + " and " + distance + " ";
}

std::string BallSideText(const Session& s) {
  const Game& g = s.game;
  // Midfield belongs to neither side, so the 50 is shown without a team.
  if (g.YardsToGoal == 50) return "";
  const bool ownHalf = g.YardsToGoal > 50;
  // More than 50 yards to the goal means the offence is still in its own half: at 70 the ball lies
  // on the offence's 30.
  const int32_t side = ownHalf ? g.OffenseSide : g.DefenseSide;
  const std::string abbreviation(RTrim(s.slots.SlotTeams.at(static_cast<size_t>(side)).Abbreviation));
  if (!Trim(abbreviation).empty()) return abbreviation;
  return ownHalf ? "Off" : "Def";
}

}  // namespace

std::string GameClockText(int32_t seconds) {
  // A negative time is shown as 0:00. There is no hour part, so 3600 seconds read "60:00".
  if (seconds < 0) seconds = 0;
  const int32_t rest = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

InsetFieldMarks InsetMarks(double top, double height, int32_t yardsToGoal, int32_t yardsToGo) {
  InsetFieldMarks marks;
  marks.BallTop = top + (yardsToGoal + 10) * height / 120 + 15;
  marks.FirstDownTop = marks.BallTop - yardsToGo * height / 120;
  return marks;
}

std::string DefenseStatsCaption(int32_t tackles, int32_t sacks, int32_t interceptions) {
  std::string text;
  if (tackles != 0) text += std::to_string(tackles) + "-tk";
  if (sacks != 0) text += " " + std::to_string(sacks) + "-sk";
  if (interceptions != 0) text += " " + std::to_string(interceptions) + "-Int";
  // Sacks and interceptions bring their own leading blank; trimming removes it when no tackles
  // come before them, so two sacks alone give "2-sk".
  return std::string(Trim(text));
}

ScoreboardView RefreshScoreboard(Session& s, bool resuming) {
  Game& g = s.game;
  const SetupRecord& setup = s.setup.ProgramSetup;
  ScoreboardView view;
  if (g.GameInProgress != "Y") return view;
  view.InGame = true;
  // Index 0 of the per-side arrays is unused, so sides and formations get defaults before the
  // lookups below use them.
  if (g.OffenseSide == 0) {
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.DefenseFormation = 1;
    g.OffenseFormation = 1;
  }
  // Asked for only at the untouched start of the game: first quarter, full clock (900 seconds for
  // 15-minute quarters), not shown before and not in quick play.
  view.OpenOpeningScreen = g.OpeningScreenShown == 0 && g.Quarter == 1 &&
                           g.QuarterClock == s.league.LeagueRules.QuarterMinutes * 60 && g.QuickPlayMode != "Y";
  for (size_t slot = 1; slot <= 2; ++slot) view.TeamMenuCity[slot] = std::string(Trim(s.slots.SlotTeams[slot].City));
  if (g.NetHost == "Y") s.hooks->SendScoreboard(g);
  view.InsetLineups = setup.ShowInsetLineups != 0;
  view.LoadLogos = g.Down == 1 || resuming;
  view.HorizontalView = setup.FieldView == 1;
  view.MidfieldLogo = view.HorizontalView && setup.ShowMidfieldLogo != 0;

  view.WeatherLine = WeatherLine(g);
  const bool league = g.GameType == "L";
  std::string title;
  for (size_t slot = 1; slot <= 2; ++slot) {
    const TeamRecord& team = s.slots.SlotTeams[slot];
    if (slot == 2) title += " vs ";
    title += std::to_string(team.SeasonYear) + " " + std::string(Trim(team.City)) + (league ? RecordText(team) : "");
  }
  const auto& parks = s.league.Parks;
  // An index outside the park list leaves the pointer null. The test for negatives must come
  // before the cast, which would turn them into huge values.
  const ParkRecord* park =
      g.GamePark >= 0 && static_cast<size_t>(g.GamePark) < parks.size() ? &parks[static_cast<size_t>(g.GamePark)] : nullptr;
  const std::string parkName = park != nullptr ? std::string(RTrim(park->ParkName)) : "";
  if (park != nullptr && Trim(park->ParkCity).size() > 3) title += "    " + parkName;
  // Depends on the park's name alone, while the line above also wants a city of more than three
  // letters. A named park with a short city therefore adds the weather but not its name.
  view.Caption = Trim(parkName).empty() ? title : title + std::string(8, ' ') + view.WeatherLine;

  for (size_t side = 1; side <= 2; ++side) {
    view.TimeoutCaption[side] = "To: " + std::to_string(g.TimeoutsLeft[side]);
    std::string tip = "Click to call timeout:  " + std::to_string(g.TimeoutsLeft[side]) + " timeouts left";
    if (s.league.LeagueRules.ChallengesPerTeam != 0) tip += ",  " + std::to_string(g.ChallengesLeft[side]) + " challenges";
    view.TimeoutTip[side] = tip + "  ";
  }
  if (g.DrivePlays > 0) {
    view.Drive = "Drive: " + std::to_string(g.DrivePlays) + "-" + std::to_string(g.DriveYards) + "   " +
                 GameClockText(g.DriveSeconds);
  }
  view.VisitorLabel = std::string(Trim(s.slots.SlotTeams[1].Nickname)) + " " + std::to_string(g.Score[1]);
  view.HomeLabel = " " + std::string(Trim(s.slots.SlotTeams[2].Nickname)) + " " + std::to_string(g.Score[2]);
  view.Clock = GameClockText(g.QuarterClock);
  view.Quarter = std::to_string(g.Quarter);
  // Counts from the nearer goal line, so 70 yards to the goal become 30 and 27 stay 27. BallOn
  // below reads the stored number.
  g.YardLineNumber = g.YardsToGoal > 50 ? 100 - g.YardsToGoal : g.YardsToGoal;
  view.Down = DownText(g);
  // The end of the fourth quarter moves the count on to a fifth that a game decided in regulation
  // never plays: its board stays on the final whistle.
  if (g.GameOver == "Y" && g.OvertimeStarted != "Y" && g.Quarter > 4) {
    view.Quarter = "4";
    view.Clock = GameClockText(0);
    view.Down.clear();
  }
  view.BallOn = "Ball On: " + BallSideText(s) + " " + std::to_string(g.YardLineNumber);
  view.BallOnRed = g.YardsToGoal <= 20;

  const bool offenseCaptions = setup.OffenseStatsOnField != 0 && !view.HorizontalView;
  const bool defenseCaptions = setup.DefenseStatsOnField != 0 && !view.HorizontalView && g.PlayKind <= 2;
  const size_t offense = static_cast<size_t>(g.OffenseSide);
  const size_t defense = static_cast<size_t>(g.DefenseSide);
  const auto& lineups = s.slots.lineups;
  const auto& stats = s.slots.SlotStats[kGameStats];
  for (size_t slot = 1; slot <= 6 && offenseCaptions; ++slot) {
    const size_t player = lineups.OffenseLineup[offense][static_cast<size_t>(g.OffenseFormation)][slot];
    // A lineup entry that is no roster number leaves this slot's caption empty, which hides it.
    if (player < 1 || player > kRosterPlayers) continue;
    // Slot 6 is captioned as the quarterback whatever position its player is listed under.
    const std::string position = slot == 6 ? "QB" : std::string(Trim(s.slots.SlotPlayers[offense][player].OffensePosition));
    view.OffenseStats[slot] = OffenseStatsCaption(position, stats[offense][player]);
  }
  for (size_t slot = 1; slot <= 11 && defenseCaptions; ++slot) {
    const size_t player = lineups.DefenseLineup[defense][static_cast<size_t>(g.DefenseFormation)][slot];
    if (player < 1 || player > kRosterPlayers) continue;
    const StatLine& line = stats[defense][player];
    view.DefenseStats[slot] = DefenseStatsCaption(line.Tackles, line.Sacks, line.Interceptions);
  }
  view.InsetField = !view.HorizontalView;
  view.InsetYardsToGoal = g.YardsToGoal;
  view.InsetYardsToGo = g.YardsToGo;
  return view;
}

}  // namespace huddle
