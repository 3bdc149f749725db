/*
 * Prints the players of each team by position group, one document per team. Every team is loaded
 * in turn into the same slot, and its lines are built from the roster and the real statistics
 * before the next load replaces them.
 */
#include "season/starter_list.h"

#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "league/team_load.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace {

// Counted from 1: text is padded to 31 characters so that the games figure, with its leading
// blank, begins at 32.
constexpr size_t kGamesColumn = 32;

enum class Field { Offense, Defense };

// One scan of the roster: the players whose field, trimmed, is one of `codes`.
struct Scan {
  Field field;
  std::initializer_list<std::string_view> codes;
};

// The groups in print order, and the blank lines after each.
struct Group {
  std::initializer_list<Scan> scans;
  int blankLines;
};

// Codes within one scan mix in roster order, while separate scans follow each other: all "C" come
// before any "G", but "DL" and "DT" interleave. Positions not named here are not printed.
const Group kGroups[] = {
    {{{Field::Offense, {"RB"}}}, 1},
    {{{Field::Offense, {"TE"}}}, 1},
    {{{Field::Offense, {"C"}}, {Field::Offense, {"G"}}, {Field::Offense, {"T"}}}, 2},
    {{{Field::Defense, {"DL", "DT"}}, {Field::Defense, {"DE"}}}, 1},
    {{{Field::Defense, {"LB", "OLB"}}, {Field::Defense, {"ILB"}}}, 1},
    {{{Field::Defense, {"DB", "CB"}}, {Field::Defense, {"S"}}}, 0},
};

// A number written by itself: a blank for its sign, the figure, a blank.
std::string Number(int value) {
  return " " + std::to_string(value) + " ";
}

}  // namespace

std::vector<PrintedLine> StarterListOfTeam(const TeamSlots& slots, int slot) {
  std::vector<PrintedLine> lines;
  auto add = [&lines](std::string text) { lines.push_back({std::move(text), PrintStyle{}}); };
  add(FixedText(slots.SlotTeams[static_cast<size_t>(slot)].City, 15));
  add("");
  const auto& players = slots.SlotPlayers[static_cast<size_t>(slot)];
  const auto& real = slots.SlotStats[kRealStats][static_cast<size_t>(slot)];
  for (const Group& group : kGroups) {
    for (const Scan& scan : group.scans) {
      // Roster places start at 1, and the same index selects the player's statistics. A player
      // whose offense and defense fields both match is listed in both groups.
      for (size_t p = 1; p <= kRosterPlayers; ++p) {
        const PlayerRecord& player = players[p];
        const std::string& field =
            scan.field == Field::Offense ? player.OffensePosition : player.DefensePosition;
        if (!IsOneOf(Trim(field), scan.codes)) continue;
        std::string text =
            FixedText(player.FullName, 20) + " " + FixedText(field, 5) + Number(player.GamesStarted);
        // A 20-character name, a blank, a 5-character position and " 16 " make 30 characters, so
        // one blank is added. Longer text is left uncut.
        if (text.size() < kGamesColumn - 1) text.resize(kGamesColumn - 1, ' ');
        add(text + Number(real[p].Games));
      }
    }
    for (int b = 0; b < group.blankLines; ++b) add("");
  }
  return lines;
}

std::vector<std::vector<PrintedLine>> StarterListDocuments(Session& session) {
  std::vector<std::vector<PrintedLine>> documents;
  for (int team : ScheduleTeamsByLocation(session.league)) {
    // Overwrites slot 1 each time, so the list must be taken before the next pass.
    LoadTeam(session, {.CurrentTeam = team, .TeamSlot = 1, .RawTeamLoad = true});
    documents.push_back(StarterListOfTeam(session.slots, 1));
  }
  return documents;
}

}  // namespace huddle
