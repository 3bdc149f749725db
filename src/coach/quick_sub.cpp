/*
 * Finds who may replace the player in one formation slot, writes the exchange into the lineup
 * tables, and builds the text of the list rows and the player panel. A QuickSubSlot taken from the
 * game state is handed to the other functions; it names the side, the formation and the slot they
 * work on. Candidates come from matching roster positions with the position the tables want in
 * that slot, then dropping players who cannot come in. The exchange must keep two tables in step:
 * the lineup, which leads from slot to player, and the platoon slots, which lead from player to
 * slot. No state is kept between calls, so a new QuickSubSlot is needed once the ball or the
 * formation changes.
 */
#include "coach/quick_sub.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/report_text.h"
#include "league/player_value.h"

namespace huddle {
namespace {

// A code shorter than two characters comes back whole.
std::string First2(std::string_view code) {
  return std::string(code.substr(0, std::min<size_t>(2, code.size())));
}

// The size test comes first because size() - 2 would wrap round for a one-letter code and make
// substr throw. "ILB" gives "LB", "C" gives "C".
std::string Last2(std::string_view code) {
  return std::string(code.size() <= 2 ? code : code.substr(code.size() - 2));
}

// The slot is the first index and the formation the second. Neither is checked here, so callers go
// through ValidSlot first. The padding is trimmed off so that the result can be compared with a
// player's code.
std::string WantedPosition(const Tables& tables, const QuickSubSlot& at, int formation) {
  const auto s = static_cast<size_t>(at.Slot);
  const auto f = static_cast<size_t>(formation);
  return std::string(
      Trim(at.Offense ? tables.OffenseSlotPositions[s][f] : tables.DefenseSlotPositions[s][f]));
}

// The highest formation depends on whether the side has the ball, so Offense must be set correctly
// before the number can be judged. Slots, sides and formations count from 1; an index of 0 is
// refused.
bool ValidSlot(const QuickSubSlot& at) {
  const int formations = at.Offense ? kOffenseFormations : kDefenseFormations;
  return at.ChosenTeam >= 1 && at.ChosenTeam <= kTeamSlots && at.Formation >= 1 &&
         at.Formation <= formations && at.Slot >= 1 && at.Slot <= kFormationSlots;
}

// Returns a reference into the lineups, not a copy, so a later exchange in the same formation
// shows through it.
const FormationSlots& FormationOf(const TeamSlots& slots, const QuickSubSlot& at, int formation) {
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const auto f = static_cast<size_t>(formation);
  return at.Offense ? slots.lineups.OffenseLineup[side][f] : slots.lineups.DefenseLineup[side][f];
}

// Ratings above 10 only a damaged file holds are shown as "10+".
std::string Rating(int value) {
  // The limit itself still prints as a number: 10 gives "10", 11 gives "10+".
  return value > 10 ? "10+" : std::to_string(value);
}

// A number as the panel prints it: a blank for the sign of a positive value.
std::string Signed(int value) {
  // Zero gets the blank too, so " 0" and "-3" take the same width.
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// Compares whole codes, so the code must come without trailing blanks, as QuickSubPosition returns
// it.
bool IsLineCode(std::string_view code) {
  for (const char* line : {"C", "T", "G", "C-G", "C-T", "OL", "G-T"})
    if (code == line) return true;
  return false;
}

// A count of zero gives 0.0 instead of a division by zero. The cast comes before the division, so
// 7 yards on 2 attempts average 3.5 and not 3.
std::string Average(int total, int count) {
  return FormatNumber(count == 0 ? 0.0 : static_cast<double>(total) / count, "#0.0");
}

// Attempts, yards and touchdowns, then yards per attempt: 10 carries for 45 yards and 1 touchdown
// read "10-45-1" and 4.5.
std::string RushingLine(const StatLine& line) {
  return "  Rushing: " + std::to_string(line.RushAttempts) + "-" + std::to_string(line.RushYards) + "-" +
         std::to_string(line.RushTouchdowns) + "    " + Average(line.RushYards, line.RushAttempts);
}

std::string ReceivingLine(const StatLine& line) {
  return "  Receiving: " + std::to_string(line.Receptions) + "-" + std::to_string(line.ReceivingYards) + "-" +
         std::to_string(line.ReceivingTouchdowns) + "    " + Average(line.ReceivingYards, line.Receptions);
}

}  // namespace

// The side that has the ball decides Offense, and Offense in turn decides which of the game's two
// formations is taken.
QuickSubSlot QuickSubSlotOf(const Game& game, int chosenTeam, int slot) {
  QuickSubSlot at;
  at.ChosenTeam = chosenTeam;
  at.Offense = chosenTeam == game.OffenseSide;
  at.Formation = at.Offense ? game.OffenseFormation : game.DefenseFormation;
  at.Slot = slot;
  // The test guards the array index. A side out of range keeps GameTeam at 0, and ValidSlot later
  // refuses the slot.
  if (chosenTeam >= 1 && chosenTeam <= kTeamSlots)
    at.GameTeam = game.GameTeams[static_cast<size_t>(chosenTeam)];
  return at;
}

// Combined codes fit through their ends: "ILB" fits a wanted "LB" by its last two characters. A
// wanted "S" is met only by the code "S" itself or, on defense, by the "DB" rule, since two
// characters cannot equal one.
bool QuickSubFits(bool offense, std::string_view wanted, std::string_view code) {
  if (code == wanted || Last2(code) == wanted || First2(code) == wanted) return true;
  // These general codes work in one direction: "HB" fits a wanted "RB", but "RB" does not fit a
  // wanted "HB".
  if (offense) return code == "HB" && (wanted == "RB" || wanted == "TE");
  return (code == "LB" && (wanted == "ILB" || wanted == "OLB")) ||
         (code == "DB" && (wanted == "CB" || wanted == "S")) ||
         (code == "DL" && (wanted == "DE" || wanted == "DT"));
}

// Neither index is checked; the caller must pass a valid side and roster number.
std::string QuickSubPosition(const TeamSlots& slots, int side, int player, bool offense) {
  const PlayerRecord& record = slots.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(player)];
  return std::string(RTrim(offense ? record.OffensePosition : record.DefensePosition));
}

std::vector<int> QuickSubCandidates(const Tables& tables, const TeamSlots& slots, const QuickSubSlot& at) {
  std::vector<int> candidates;
  // An invalid slot gives an empty list, and the unchecked table lookups below are not reached.
  if (!ValidSlot(at)) return candidates;
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const std::string wanted = WantedPosition(tables, at, at.Formation);
  const FormationSlots& field = FormationOf(slots, at, at.Formation);
  for (int p = 1; p <= kRosterPlayers; ++p) {
    const auto pi = static_cast<size_t>(p);
    const PlayerRecord& player = slots.SlotPlayers[side][pi];
    if (!QuickSubFits(at.Offense, wanted, QuickSubPosition(slots, at.ChosenTeam, p, at.Offense))) continue;
    bool elsewhere = false;
    // The slot being filled is left out of the search, so its present player stays in the list
    // while players standing elsewhere in the formation drop out.
    for (int s = 1; s <= kFormationSlots; ++s)
      if (s != at.Slot && field[static_cast<size_t>(s)] == p) elsewhere = true;
    // One of these conditions is enough to drop a player. GameTeam must have been filled in, or
    // the team comparison would reject the side's own players.
    if (elsewhere || slots.lineups.Sidelined[side][pi] == 1 || player.Inactive == 99 ||
        player.Team != at.GameTeam || player.Injury != 0)
      continue;
    candidates.push_back(p);
  }
  return candidates;
}

// The replaced player's position, not the candidate's, decides whether blocking ratings appear, so
// the rows of one list have the same columns.
std::string QuickSubRow(const TeamSlots& slots, const QuickSubSlot& at, int candidate, int replaced) {
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const auto pi = static_cast<size_t>(candidate);
  const PlayerRatings& ratings = slots.SlotRatings[side][pi];
  std::string row =
      QuickSubPosition(slots, at.ChosenTeam, candidate, at.Offense) + "  " + slots.SlotLastNames[side][pi];
  if (at.Offense) {
    if (IsLineCode(QuickSubPosition(slots, at.ChosenTeam, replaced, true)))
      row += " " + Rating(ratings.RunBlock) + "/" + Rating(ratings.PassBlock);
  } else {
    // Ratings 4, 2 and 5 with a total of 3 add "  4/2/5     3"; the fifth blank before the total
    // stands where a minus sign would go.
    row += "  " + std::to_string(ratings.RunDefense) + "/" + std::to_string(ratings.PassRush) + "/" +
           std::to_string(ratings.PassDefense) + "    " +
           (ratings.TotalDefense > 10 ? std::string("10+") : Signed(ratings.TotalDefense));
  }
  // Both endings are two characters long, so the mark does not change the row's width.
  return row + (candidate == replaced ? " *" : "  ");
}

// Bad input changes nothing. Fit, injury and the player's other slots in the current formation are
// not tested here, so the player should come from QuickSubCandidates.
void QuickSubstitute(const Tables& tables, TeamSlots& slots, const QuickSubSlot& at, int player,
                     bool global) {
  if (!ValidSlot(at) || player < 1 || player > kRosterPlayers) return;
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const auto s = static_cast<size_t>(at.Slot);
  auto exchange = [&](int formation) {
    const auto f = static_cast<size_t>(formation);
    FormationSlots& field =
        at.Offense ? slots.lineups.OffenseLineup[side][f] : slots.lineups.DefenseLineup[side][f];
    PlayerFormationSlots& planned =
        at.Offense ? slots.lineups.OffensePlatoonSlot[side][f] : slots.lineups.DefensePlatoonSlot[side][f];
    // The leaving player is read from field[s], so his entry must be cleared before the slot is
    // overwritten. With 12 in slot 4 and 30 coming in, planned[12] becomes 0, planned[30] becomes
    // 4 and field[4] becomes 30. If the player already holds the slot, his entry is cleared and
    // set again.
    planned[field[s]] = 0;
    planned[static_cast<size_t>(player)] = static_cast<uint8_t>(at.Slot);
    field[s] = static_cast<uint8_t>(player);
  };
  exchange(at.Formation);
  if (!global) return;
  const std::string wanted = WantedPosition(tables, at, at.Formation);
  const int formations = at.Offense ? kOffenseFormations : kDefenseFormations;
  for (int f = 1; f <= formations; ++f) {
    if (WantedPosition(tables, at, f) != wanted) continue;
    const FormationSlots& field = FormationOf(slots, at, f);
    // Skips formations where the player already stands, which would otherwise list him twice; the
    // formation exchanged above is skipped this way too. The search starts at entry 1 because
    // slots count from 1.
    if (std::find(field.begin() + 1, field.end(), player) != field.end()) continue;
    exchange(f);
  }
}

// A player outside the roster gives an empty panel. The side is used as an index without a check,
// so it must be valid.
std::vector<PanelLine> QuickSubPanel(const TeamSlots& slots, const QuickSubSlot& at, int player) {
  std::vector<PanelLine> lines;
  if (player < 1 || player > kRosterPlayers) return lines;
  const auto side = static_cast<size_t>(at.ChosenTeam);
  const auto pi = static_cast<size_t>(player);
  const PlayerRecord& record = slots.SlotPlayers[side][pi];
  const PlayerRatings& ratings = slots.SlotRatings[side][pi];
  const StatLine& real = slots.SlotStats[kRealStats][side][pi];
  const StatLine& today = slots.SlotStats[kGameStats][side][pi];
  auto line = [&lines](std::string text, bool bold = false) { lines.push_back({std::move(text), bold}); };
  const std::string separator(40, '-');
  if (at.Offense) {
    // The running style needs at least one real-life carry, and a letter other than these three
    // adds no line.
    if (real.RushAttempts >= 1) {
      if (record.RushingStyle == "I") line("  Inside Runner");
      if (record.RushingStyle == "O") line("  Outside Runner");
      if (record.RushingStyle == "B") line("  Balanced Runner");
    }
    line("  Short:" + Signed(record.ShortYardage) + "    Breakaway:" + Signed(record.Breakaway));
    line("");
    line("  Run Block: " + Rating(ratings.RunBlock) + "  Pass Block: " + Rating(ratings.PassBlock));
    line("");
    line(RushingLine(real));
    line(ReceivingLine(real));
    // Attempts stand before completions: 18 completed out of 30 read "30-18".
    line("  Passing: " + std::to_string(real.PassAttempts) + "-" + std::to_string(real.Completions) + "  " +
         std::to_string(real.PassTouchdowns) + " Td " + std::to_string(real.PassInterceptions) + " Int");
    line(" ");
    line("             (" + FormatNumber(ComputePasserRating(real), "##0.0") + ")");
    line(" ");
    line(separator);
    line("       Today", true);
    line(RushingLine(today));
    line(ReceivingLine(today));
    line("  Passing: " + std::to_string(today.PassAttempts) + "-" + std::to_string(today.Completions) + "-" +
         std::to_string(today.PassYards) + "  " + std::to_string(today.PassTouchdowns) + " Td " +
         std::to_string(today.PassInterceptions) + " Int");
  } else {
    line(" Overall Defense: " + Rating(ratings.TotalDefense), true);
    line("   Run Defense: " + Rating(ratings.RunDefense));
    line("   Pass Rush: " + Rating(ratings.PassRush));
    line("   Pass Defense: " + Rating(ratings.PassDefense));
    line(separator);
    line("     Today", true);
    line("   Tackles: " + std::to_string(today.Tackles));
    line("   Sacks: " + std::to_string(today.Sacks));
    line("   Interceptions: " + std::to_string(today.Interceptions));
    line("   Stuffs: " + std::to_string(today.Stuffs));
    line("   Deflections: " + std::to_string(today.PassesDefended));
  }
  return lines;
}

}  // namespace huddle
