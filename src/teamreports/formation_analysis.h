#pragma once

// Formation analyses: for each formation of every listed team, the sums of its eleven players'
// ratings, the passer rating of its quarterback and their real-life rushing and receiving figures
// (offence), or their defensive ratings, interceptions and sacks (defence), with the names of
// its stars. One row per team, ranked by the column the user picks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace huddle {

struct Session;
struct TeamSlots;

enum class AnalysisSide { Offense, Defense };

// A column of the analysis grid: width in twips and heading; column 0 is the city, the last the stars.
struct AnalysisColumn {
  int Width = 0;
  const char* Heading = "";
  bool Real = false;  // written "##0.0"; else a whole number
};
const std::vector<AnalysisColumn>& AnalysisColumns(AnalysisSide side);
int AnalysisFormations(AnalysisSide side);  // 12 or 15

// One formation of one team: the figures of columns 1 .. last-1 and the star text. Sums are wide:
// a formation of heavy interceptors shows its whole count.
struct FormationFigures {
  std::vector<double> Values;
  std::string Stars;
};

// The figures of formation `formation` of the team loaded in `slot` (its forward lineups).
FormationFigures OffenseFormationFigures(const TeamSlots& slots, int slot, int formation);
FormationFigures DefenseFormationFigures(const TeamSlots& slots, int slot, int formation);

struct AnalysisTeam {
  int Location = 0;
  std::string City;                          // as the city list keeps it
  std::vector<FormationFigures> Formations;  // 1..12 or 1..15 (0 unused)
};

// The state of one showing of an analysis window: the listed teams in row order (the order of
// one ranking is where the next starts), the formation shown and the column ranked by.
struct FormationAnalysis {
  AnalysisSide Side = AnalysisSide::Offense;
  std::vector<AnalysisTeam> Teams;
  int Formation = 1;
};

// Adds the team loaded in slot 1 as the next row.
void AddAnalysisTeam(FormationAnalysis& analysis, const TeamSlots& slots, int location,
                     const std::string& city);

// Recomputes everything: every location selected in the session's report scope whose city is not
// blank is loaded into slot 1 in turn, its lineups rebuilt, and added. `progress(done, total)` is
// called before each load and may return false to stop early. Leaves the last team in slot 1 and
// the formation at 1.
void ComputeFormationAnalysis(Session& session, FormationAnalysis& analysis,
                              const std::function<bool(int, int)>& progress = {});

// Ranks the rows by `column` of the shown formation, largest first, by the exchange of every later
// row whose figure is greater into each position in turn (not stable). The city and star
// columns leave the order as it is.
void RankAnalysis(FormationAnalysis& analysis, int column);

// The grid of the shown formation in row order: row 0 the headings, then one row per team.
std::vector<std::vector<std::string>> AnalysisGrid(const FormationAnalysis& analysis);

}  // namespace huddle
