#pragma once

// What the user chose for the combined team report. Kept in the Session so that the choices last
// the program run, whichever window opens the team reports, and the web site reads them.

#include <array>

namespace huddle {

inline constexpr int kTeamReportSections = 11;

struct TeamReportChoices {
  int StatSet = 1;                                   // 1 "Real", 2 "Computer"
  bool AllTeams = false;                             // the combined report's scope
  std::array<bool, kTeamReportSections> Sections{};  // in kTeamReportSectionList order
};

}  // namespace huddle
