/*
 * Decides whether a saved game can be resumed and, if not, says why. The file is read into a
 * throwaway session, the two clubs are taken from the save or from the playoff bracket, and the
 * situation then goes through a list of range and consistency checks. Faults travel as text: an
 * empty string means passed, and the first non-empty one becomes the answer.
 */
#include "game/checkpoint_checks.h"

#include <exception>
#include <memory>

#include "boxscore/box_file.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "league/small_files.h"

namespace huddle {

namespace {

// What a checkpoint can hold as its phase: every phase of a call (the 15-character field cuts the
// two try phases) and the blank phase, which the game window takes as the offence's call.
bool IsKnownPhase(const std::string& phase) {
  // Trailing blanks are cut first, so a phase padded with spaces matches its plain name and an
  // all-blank one matches "".
  return IsOneOf(std::string(RTrim(phase)),
                 {"", "OFFENSE", "DEFENSE", "EXTRAPOINT", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE",
                  "EXTRAPOINTOFFEN", "EXTRAPOINTDEFEN", "KICKOFF", "KICKRETURN", "PUNT", "PUNTRETURN",
                  "FIELDGOAL", "FIELDGOALRETURN"});
}

// Both ends are allowed: a down of 5 passes 1..5, while 6 gives "down 6 outside 1..5".
std::string Outside(const char* what, int64_t value, int64_t first, int64_t last) {
  if (value >= first && value <= last) return {};
  return std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(first) + ".." +
         std::to_string(last);
}

std::string TeamFault(const char* what, int32_t team, const CityNameList& cities) {
  // The range test has to come first, because the number is then used as an index into the city
  // list.
  if (std::string fault = Outside(what, team, 1, kTeamLocations); !fault.empty()) return fault;
  if (cities[static_cast<size_t>(team)].empty()) return std::string(what) + " " + std::to_string(team) + ": no club";
  return {};
}

}  // namespace

// All the entries are evaluated before the loop looks at the first one, so each must cope with bad
// values by itself and cannot rely on an earlier entry having passed. Their order decides which
// fault is reported when there are several.
std::string CheckpointFault(const Game& g, const CityNameList& cities, int32_t visitor, int32_t home) {
  for (const std::string& fault : {
           TeamFault("visitor", visitor, cities),
           TeamFault("home team", home, cities),
           visitor == home ? std::string("the same club on both sides") : std::string(),
           Outside("offence side", g.OffenseSide, 1, 2),
           Outside("defence side", g.DefenseSide, 1, 2),
           g.OffenseSide == g.DefenseSide ? std::string("one side on offence and defence") : std::string(),
           Outside("quarter", g.Quarter, 1, kLastCheckpointQuarter),
           Outside("quarter clock", g.QuarterClock, 0, kLongestQuarterSeconds),
           IsKnownPhase(g.PlayPhase) ? std::string() : "phase \"" + g.PlayPhase + "\" unknown",
           // 5 stands between a failed fourth down (or a kick) and the hand-over.
           Outside("down", g.Down, 1, 5),
           Outside("distance", g.YardsToGo, 0, kFieldYards),
           Outside("ball spot", g.YardsToGoal, 0, kFieldYards),
           Outside("offence formation", g.OffenseFormation, 1, kOffenseFormations),
           Outside("defence formation", g.DefenseFormation, 1, kDefenseFormations),
           Outside("toss winner", g.TossWinner, 0, 2),
           Outside("opening kicker", g.OpeningKicker, 0, 2),
           Outside("opening receiver", g.OpeningReceiver, 0, 2),
       }) {
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string CheckpointFileFault(const Session& session, const std::filesystem::path& file) {
  // The scratch session is large: on the heap, and only the folders of the real one.
  auto scratch = std::make_unique<Session>();
  // The setup carries the league folder; everything loaded below lands in the scratch session.
  scratch->setup = session.setup;
  try {
    LoadCityNames(scratch->setup.LeagueFolder, scratch->league, false);
    ReadBoxFile(*scratch, file, true);
    const Game& g = scratch->game;
    int32_t visitor = g.GameTeams[1];
    int32_t home = g.GameTeams[2];
    if (g.PlayoffGame == "Y") {
      // Checked before the bracket is read, since the number indexes its arrays.
      if (std::string fault = Outside("playoff game", g.PlayoffGameNumber, 1, kPlayoffGames); !fault.empty())
        return fault;
      LoadPlayoffs(scratch->setup, scratch->league);
      const PlayoffRecord& bracket = scratch->league.PlayoffBracket;
      visitor = bracket.PlayoffVisitor[static_cast<size_t>(g.PlayoffGameNumber)];
      home = bracket.PlayoffHome[static_cast<size_t>(g.PlayoffGameNumber)];
    }
    return CheckpointFault(g, scratch->league.CityNames, visitor, home);
  } catch (const std::exception& e) {
    // A loader that throws is reported like any other fault, with the exception's text as the
    // reason.
    return e.what();
  }
}

}  // namespace huddle
