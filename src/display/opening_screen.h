#pragma once

// The pregame opening screen: for each side its city, coach, record, scoring and yardage averages,
// its leaders and its injury report, and the logo and the pregame music the window shows with them.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Session;

// The smallest logo file that is shown; a shorter one is damaged and deleted.
inline constexpr uintmax_t kOpeningLogoBytes = 50;

struct OpeningScreen {
  // The two columns by slot (1 visitor, 2 home): line n is TodaysLabel(n), n from 0 for the visitor
  // and from 100 for the home team. Windows-1252 texts.
  std::array<std::vector<std::string>, 3> lines;
  // The logo of each side, or nothing for the placeholder.
  std::array<std::optional<std::filesystem::path>, 3> logo;
  // The pregame music, a plain name in the sounds folder; empty when none is to play.
  std::string music;
};

// Whether the game window shows the opening screen now: not yet shown in this game, at the first
// snap of quarter 1 with the full quarter clock, not in quick play, not a resumed game.
bool OpeningScreenDue(const Session& session);

// One side's column (slot 1 visitor, 2 home). Leaves StatSet at the statistics set it used for the
// leaders: the league season, or the real-life season in an exhibition or before the side's first
// game.
std::vector<std::string> OpeningTeamLines(Session& session, int slot);

// The whole screen: both columns, the logos of the logo folder (a logo shorter than 50 bytes is
// deleted; only a plain name of the folder counts) and the music when the setting asks for it.
// Sets OpeningScreenShown.
OpeningScreen BuildOpeningScreen(Session& session, const std::filesystem::path& logoFolder);

}  // namespace huddle
