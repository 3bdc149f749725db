#pragma once

// League modelling: a new league in a new folder from the organisation of a base league (team
// locations, cities, team records, colours and extras, who plays where) and the player data of a
// second league. A base roster player found by name in the second league goes to his base team
// with the second league's records; every other second-league player becomes a free agent.

#include <string>
#include <string_view>

#include "season/league_folders.h"

namespace huddle {

struct Session;

// The three folder texts of the modelling window.
struct ModelFolders {
  std::string Original;  // the base league
  std::string Source;    // the league whose player data is used
  std::string New;       // the new league's folder
};

struct ModelResult {
  bool Done = false;    // the window hides
  std::string NewText;  // the new folder's text to show (with its final '/')
};

// Builds the new league. Refusals: an empty folder text ("You must specify ...", titled "Missing
// folder") and No to "<new> already exists, overwrite?" for a new folder that holds files; an
// existing empty folder is used as it is. The base league's teams are loaded and saved in place
// (repaired into the current layout) and the second league is loaded (which may convert it).
// Afterwards LeagueFolder and the city list in memory belong to the new league while the settings
// still name the league that was active: the main window's next activation returns to it.
//
// A step that fails stops the run with "Unable to model the league: <reason>", and the league
// that was active is loaded again.
ModelResult ModelLeague(Session& session, const ModelFolders& folders, const FolderProgress& progress = {});

}  // namespace huddle
