#pragma once

// For tests of what the settings file names as the active league.

#include <filesystem>
#include <optional>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/program_settings.h"

namespace huddle::test {

// Reads the settings of the session's program folder, makes `league` the league folder in memory
// and in the settings file.
inline void StartWithLeagueInSettings(Session& session, const std::filesystem::path& league) {
  LoadSetup(session.setup, session.tables, session.setup.ProgramFolder, std::nullopt);
  session.setup.LeagueFolder = league;
  session.setup.ProgramSetup.LeagueFolderPath = FixedText(league.string(), 250);
  session.setup.ProgramSetup.LeagueFolderState = 2;
  SaveSetup(session.setup);
}

// The league folder the settings file in `programFolder` names, as the next start reads it.
inline std::filesystem::path LeagueInSettings(const std::filesystem::path& programFolder) {
  Session fresh;
  LoadSetup(fresh.setup, fresh.tables, programFolder, std::nullopt);
  return fresh.setup.LeagueFolder;
}

}  // namespace huddle::test
