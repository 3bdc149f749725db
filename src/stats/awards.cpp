/*
 * Scores the coaches and players of the chosen teams and prints the best of them as ranked lists.
 * BuildAwards loads one team after another into slot 1, ScoreTeamForAwards turns that slot into
 * scores and inserts them, and PrintAwards lays out the finished lists. The lists gather
 * candidates across all the teams, while slot 1 is overwritten by the next load, so a team has to
 * be scored before the following one is loaded. Ties go to the candidate inserted first, which
 * makes location and roster order count.
 */
#include "stats/awards.h"

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "league/player_value.h"
#include "league/team_load.h"
#include "stats/leaders/report_scope.h"

namespace huddle {

namespace {

// The rows of kShapes must stand in the order of the Award enum: LabelOf and the AwardLists
// constructor go by row position and do not look at List.
struct ListShape {
  Award List;
  int Places;
  const char* Label;
};

// Every list with its places and the label its entries are printed under.
constexpr std::array<ListShape, kAwardLists> kShapes = {{
    {Award::QB, 3, " QB "},       {Award::RB, 6, " RB "},        {Award::WR, 6, " WR "},
    {Award::TE, 3, " TE "},       {Award::C, 3, "  C "},         {Award::G, 6, "  G "},
    {Award::T, 6, "  T "},        {Award::DT, 6, " DT "},        {Award::DE, 6, " DE "},
    {Award::ILB, 3, "ILB "},      {Award::OLB, 6, "OLB "},       {Award::CB, 6, " CB "},
    {Award::S, 6, "  S "},        {Award::K, 3, "  K "},         {Award::P, 3, "  P "},
    {Award::Returner, 3, "Ret "}, {Award::OffensiveMvp, 20, ""}, {Award::DefensiveMvp, 20, ""},
    {Award::Coach, 20, ""},
}};

const char* LabelOf(Award a) {
  return kShapes[static_cast<size_t>(a)].Label;
}

// The pass-attempt weight of a quarterback's rating.
double PasserWeight(int attempts) {
  // The bounds are inclusive and the weight jumps at them: a rating of 90 is worth 135 points at
  // 300 attempts (1.5) and 292.5 at 351 (3.25).
  if (attempts <= 50) return 0.1;
  if (attempts <= 100) return 0.25;
  if (attempts <= 200) return 0.75;
  if (attempts <= 300) return 1.5;
  if (attempts <= 350) return 2.75;
  return 3.25;
}

bool IsInteriorLineman(std::string_view position) {
  return position == "C" || position == "G" || position == "T";
}

using PositionLists = std::array<std::pair<std::string_view, Award>, 7>;

constexpr PositionLists kOffenseLists = {{{"QB", Award::QB},
                                          {"RB", Award::RB},
                                          {"WR", Award::WR},
                                          {"TE", Award::TE},
                                          {"C", Award::C},
                                          {"G", Award::G},
                                          {"T", Award::T}}};
// The defensive positions with a list (the last row stands for none).
constexpr PositionLists kDefenseLists = {{{"DT", Award::DT},
                                          {"DE", Award::DE},
                                          {"ILB", Award::ILB},
                                          {"OLB", Award::OLB},
                                          {"CB", Award::CB},
                                          {"S", Award::S},
                                          {"", Award::S}}};

// The list of a written position, if it has one (a blank position has none).
bool ListOf(const PositionLists& lists, std::string_view position, Award& list) {
  // Without this test a blank position would match the empty last row of kDefenseLists and be
  // listed as a safety.
  if (position.empty()) return false;
  for (const auto& [code, award] : lists)
    if (code == position) {
      list = award;
      return true;
    }
  return false;
}

// A two-position player stands at his first position, or at the second on a draw of 1.
std::string SettleTwoPositions(std::string position, Dice& dice,
                               const std::array<std::array<const char*, 3>, 3>& choices) {
  // A row holds the written code, the usual choice and the choice on a draw of 1: "C-G" becomes C
  // on a 1 and G otherwise. The dice are touched only on a match, so single positions use up no
  // draw.
  for (const auto& [code, first, second] : choices)
    if (position == code) return dice.RollDice(2) == 1 ? second : first;
  return position;
}

// One row of a position: three entries at columns 1, 25 and 50, then blanks to column 75.
void PutRow(ReportText& out, const AwardList& list, Award award, std::array<int, 3> places) {
  const std::array<int, 3> columns = {1, 25, 50};
  for (size_t k = 0; k < 3; ++k) out.Tab(columns[k]).Put(LabelOf(award)).Put(list.Text(places[k]));
  out.Tab(75).EndLine();
}

// With six places each team takes two neighbouring ranks: the first row prints 1, 3, 5 and the
// second 2, 4, 6, so ranks 1 and 2 stand together under the first team.
void PutPosition(ReportText& out, const AwardLists& lists, Award award) {
  const AwardList& list = lists[award];
  if (list.Places() == 3) {
    PutRow(out, list, award, {1, 2, 3});
  } else {
    PutRow(out, list, award, {1, 3, 5});
    PutRow(out, list, award, {2, 4, 6});
  }
}

void PutTeamsHeading(ReportText& out, const char* unit) {
  const std::string u = std::string(" ") + unit;
  out.Put(u + "-1st Team").Tab(25).Put(u + "-2nd Team").Tab(50).Put(u + "-3rd Team").EndLine();
}

}  // namespace

// Works upward from the last place, moving each lower entry down one and writing the candidate in
// its stead. Inserting 45 into 50, 40, 30 first gives 50, 40, 45 with 30 in the overflow place,
// then 50, 45, 40. The overflow place gives the shift at the last place somewhere to write. The
// strict comparison leaves an equal score above the newcomer.
void AwardList::Insert(int32_t score, const std::string& text) {
  for (int j = places_; j >= 1; --j) {
    const auto at = static_cast<size_t>(j);
    if (scores_[at] < score) {
      scores_[at + 1] = scores_[at];
      texts_[at + 1] = texts_[at];
      scores_[at] = score;
      texts_[at] = text;
    }
  }
}

AwardLists::AwardLists() {
  for (const ListShape& shape : kShapes) lists.emplace_back(shape.Places);
}

void ScoreTeamForAwards(const TeamSlots& slots, Dice& dice, AwardLists& lists) {
  constexpr int slot = 1;
  const TeamRecord& team = slots.SlotTeams[slot];
  const int won = team.Won;
  const int games = team.Won + team.Lost + team.Tied;
  const std::string abbreviation = team.Abbreviation;

  // Coach.
  {
    const int g = std::max(games, 1);
    const double p = (won + 0.5 * team.Tied) / g;
    int32_t score = RoundHalfEven(1000 + 1000 * p);
    // Rewards winning more than the point margin suggests. At 12-4 with 64 points more than the
    // opponents, p is 0.75 and the base 1750; the margin of 4 a game predicts 0.5 + 0.1 = 0.6, so
    // 100 * 0.15 adds 15 for 1765.
    score = RoundHalfEven(
        score + 100 * (p - (0.5 + static_cast<double>(team.OwnPoints - team.OppPoints) / g * 0.025)));
    lists[Award::Coach].Insert(score, std::string(RTrim(team.CoachName)) + " " + abbreviation);
  }

  for (int place = 1; place <= kRosterPlayers; ++place) {
    const auto p = static_cast<size_t>(place);
    const PlayerRecord& player = slots.SlotPlayers[slot][p];
    const StatLine& line = slots.SlotStats[kSeasonStats][slot][p];
    const PlayerRatings& ratings = slots.SlotRatings[slot][p];
    const int mvps = slots.SlotPassAnalysis[slot][p].MvpAwards;
    const std::string text = std::string(RTrim(player.ShortName)) + " " + abbreviation;

    // Offence.
    std::string position(RTrim(player.OffensePosition));
    int32_t score = 1000 + 10 * mvps;
    if (!position.empty()) {
      if (position == "QB")
        score = RoundHalfEven(score + ComputePasserRating(line) * PasserWeight(line.PassAttempts));
      if (!IsInteriorLineman(position)) {
        score = RoundHalfEven(score + line.ReceivingYards / 5.0 + 2 * line.ReceivingTouchdowns);
        if (position != "QB")
          score = RoundHalfEven(score + line.RushYards / 7.0 + 4 * line.RushTouchdowns);
        else
          score = RoundHalfEven(score + 0.15 * line.RushYards / 7.0 + line.RushTouchdowns);
        score -= line.Fumbles;
        if (position == "QB") score += 2 * won;
      } else {
        score += line.Games * (ratings.RunBlock + ratings.PassBlock);
      }
    }
    position =
        SettleTwoPositions(position, dice, {{{"G-T", "G", "T"}, {"C-T", "C", "T"}, {"C-G", "G", "C"}}});
    // Tested after the two-position draw, so that a settled "G-T" is covered too. A score of 0
    // keeps the player out of both lists below, because Insert takes nothing that is not above 0.
    if (IsInteriorLineman(position) && ratings.OffenseSlots[1] == 0) score = 0;
    if (!position.empty()) {
      Award list{};
      if (ListOf(kOffenseLists, position, list)) lists[list].Insert(score, text);
      // A written position without a list of its own still competes here.
      lists[Award::OffensiveMvp].Insert(score, text);
    }

    // Defence.
    position = RTrim(player.DefensePosition);
    score = 1000;
    if (!position.empty()) {
      // Replaces the starting 1000 instead of adding to it. The extra 1 lets the ratings count
      // even before a game has been played.
      score = (games + 1) * (player.BaseRunDefense + player.BasePassDefense + player.BasePassRush);
      score += 2 * line.Sacks;
      score = RoundHalfEven(score + line.Tackles / 5.0);
      score += 4 * line.Interceptions;
      score += 10 * (line.InterceptionTouchdowns + line.FumbleTouchdowns);
      score += 2 * won;
      score += 10 * mvps;
    }
    position =
        SettleTwoPositions(position, dice, {{{"DL", "DT", "DE"}, {"LB", "OLB", "ILB"}, {"DB", "CB", "S"}}});
    Award defenseList{};
    if (ListOf(kDefenseLists, position, defenseList)) lists[defenseList].Insert(score, text);
    if (!position.empty()) lists[Award::DefensiveMvp].Insert(score, text);

    // Special teams.
    position = RTrim(player.SpecialPosition);
    score = 1000;
    // Leaves the rest of this roster place, so scoring that does not depend on a special-teams
    // position has to stand above this line.
    if (position.empty()) continue;
    if (position == "K" || position == "K-P") {
      score += 10 * line.FieldGoalsMade + 3 * line.ExtraPointsMade;
      // The 2 added to the attempts avoids a zero divisor and holds down small samples: 1 of 1
      // earns 33 points, 20 of 25 earns 74.
      score = RoundHalfEven(score +
                            static_cast<double>(line.FieldGoalsMade) / (line.FieldGoalAttempts + 2) * 100);
      lists[Award::K].Insert(score, text);
    }
    if (position == "P" || position == "K-P") {
      score = RoundHalfEven(score + line.PuntYards / 10.0);
      // Ten points per yard of average, with one punt added to the divisor: 2840 yards on 70 punts
      // give 2840 / 71 = 40 and so 400 points.
      score = RoundHalfEven(score + static_cast<double>(line.PuntYards) / (line.Punts + 1) * 10);
      lists[Award::P].Insert(score, text);
    }
    if (position == "PR" || position == "RET" || position == "KR") {
      score += line.PuntReturnYards + line.KickReturnYards +
               10 * (line.PuntReturnTouchdowns + line.KickReturnTouchdowns);
      lists[Award::Returner].Insert(score, text);
    }
  }
}

std::vector<std::string> PrintAwards(const AwardLists& lists) {
  ReportText out;
  out.Put(" League Awards").EndLine().EndLine();
  PutTeamsHeading(out, "Offense");
  for (Award a : {Award::RB, Award::WR, Award::QB, Award::TE, Award::C, Award::G, Award::T})
    PutPosition(out, lists, a);
  out.EndLine();
  PutTeamsHeading(out, "Defense");
  for (Award a : {Award::DT, Award::DE, Award::ILB, Award::OLB, Award::CB, Award::S})
    PutPosition(out, lists, a);
  out.EndLine();
  PutTeamsHeading(out, "Special");
  for (Award a : {Award::K, Award::P, Award::Returner}) PutPosition(out, lists, a);
  out.EndLine();
  out.Put("  Offensive MVP").Tab(25).Put(" Defensive MVP").Tab(50).Put(" Coach of the Year").EndLine();
  for (int k = 1; k <= 20; ++k) {
    const std::string rank = RightAlign(std::to_string(k), 3) + " ";
    out.Put(rank + lists[Award::OffensiveMvp].Text(k));
    out.Tab(25).Put(rank + lists[Award::DefensiveMvp].Text(k));
    out.Tab(50);
    const std::string& coach = lists[Award::Coach].Text(k);
    // Unfilled coach places print nothing, while the two player columns show their rank number
    // even beside an empty place.
    if (!Trim(coach).empty()) out.Put(rank + coach);
    out.EndLine();
  }
  return out.Lines();
}

Report BuildAwards(Session& session, const std::function<void(int location)>& progress) {
  AwardLists lists;
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto at = static_cast<size_t>(location);
    if (session.reportScope.TeamSelected[at] != 1 || RTrim(session.league.CityNames[at]).empty()) continue;
    // An empty std::function throws when called, and the default argument is an empty one.
    if (progress) progress(location);
    TeamTransfer transfer;
    transfer.CurrentTeam = location;
    // Must match the slot that ScoreTeamForAwards reads.
    transfer.TeamSlot = 1;
    LoadTeam(session, transfer);
    ScoreTeamForAwards(session.slots, *session.dice, lists);
  }
  return Report{kAwardsReportKind, PrintAwards(lists)};
}

}  // namespace huddle
