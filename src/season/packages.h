#pragma once
// The stadium pictures and sound effects that come as two zip archives in the program folder,
// extracted into the folders where the game display and the narration find them.

#include <functional>
#include <string>
#include <vector>

namespace huddle {

struct Session;

inline constexpr const char* kStadiumPackageName = "FootballStadiumPackage.zip";
inline constexpr const char* kSoundPackageName = "FootballSoundPackage.zip";

// Extracts the stadium package into the program's "Stadiums" folder, then runs UnzipSounds. The
// folders are made when missing. A package that is not there is passed over; one that cannot be read
// or holds an entry that fails gives "Unable to install <name>!", one with an unsafe entry name is
// refused whole ("The archive <name> contains unsafe file names!"). `extractionDone` runs once both
// extractions are over, before any message (the window ends its busy pointer there).
void UnzipStadiumsAndSounds(Session& session, const std::function<void()>& extractionDone = {});

// Extracts the sound package into the program's "Sounds" folder, runs `extractionDone`, then shows
// each failure of the two packages (`failures`: the stadium package's, if any) or, when there was
// none, "Installation complete!".
void UnzipSounds(Session& session, std::vector<std::string> failures,
                 const std::function<void()>& extractionDone);

}  // namespace huddle
