/*
 * Composes the pregame screen: a column of text lines for each team, its logo and the music to
 * play. OpeningScreenDue decides whether the screen is wanted; BuildOpeningScreen then calls
 * OpeningTeamLines for the visitor and the home side and marks the screen as shown, which makes
 * OpeningScreenDue false from then on. OpeningTeamLines writes the record, averages, leaders and
 * injuries, and picks the statistics set that AddLeaders and Leader read. That choice stays behind
 * in the game's StatSet.
 */
#include "display/opening_screen.h"

#include <cstdint>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/report_text.h"
#include "common/session.h"
#include "league/pictures.h"
#include "league/vocabulary.h"

namespace huddle {

namespace {

// A whole number with the blank of its sign: 5 is " 5", -5 is "-5".
std::string Signed(long long n) {
  // The blank also separates a figure from the name before it, so the callers add none: "Smith"
  // and 20 give "Smith 20".
  return (n >= 0 ? " " : "") + std::to_string(n);
}

std::string Plain(long long n) {
  return std::to_string(n);
}

std::string Tenths(double value, const char* pattern) {
  return FormatNumber(value, pattern);
}

// The first player of the side's team with the strictly greatest value above 0; 0 when none.
template <class Value>
int Leader(const Session& s, int slot, int set, Value value) {
  // Team membership is tested for each entry because the slot's roster can hold players whose Team
  // is another one. Starting best at 0 with a strict comparison means that a tie keeps the lower
  // player number, and that a category in which nobody is above 0 returns 0, which callers test as
  // "no leader".
  const auto& players = s.slots.SlotPlayers[static_cast<size_t>(slot)];
  const auto& stats = s.slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(slot)];
  const int32_t team = s.game.GameTeams[slot];
  int leader = 0;
  long long best = 0;
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (players[static_cast<size_t>(p)].Team != team) continue;
    const long long v = value(stats[static_cast<size_t>(p)]);
    if (v > best) {
      best = v;
      leader = p;
    }
  }
  return leader;
}

double Average(long long total, long long count) {
  // A leader in yards may have a count of 0, so the division is guarded and such an average prints
  // as zero.
  return count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count);
}

// Rushing, receiving and passing each add a line even without a leader, then a blank one, so these
// three keep their places. The categories after them add a line only when there is a leader, so
// later line positions vary.
void AddLeaders(const Session& s, int slot, int set, std::vector<std::string>& out) {
  const auto& stats = s.slots.SlotStats[static_cast<size_t>(set)][static_cast<size_t>(slot)];
  const auto& last = s.slots.SlotLastNames[static_cast<size_t>(slot)];
  auto name = [&](int p) { return std::string(RTrim(last[static_cast<size_t>(p)])); };
  auto line = [&](int p) -> const StatLine& { return stats[static_cast<size_t>(p)]; };

  const int rusher = Leader(s, slot, set, [](const StatLine& l) { return l.RushYards; });
  std::string text;
  if (rusher != 0) {
    const StatLine& l = line(rusher);
    // Signed puts a blank before each figure: 20 carries for 100 yards and 1 touchdown by Smith
    // give "Rushing: Smith 20/ 100  5.0   1 Td".
    text = "Rushing: " + name(rusher) + Signed(l.RushAttempts) + "/" + Signed(l.RushYards) + "  " +
           Tenths(Average(l.RushYards, l.RushAttempts), "#0.0") + "  " + Signed(l.RushTouchdowns) + " Td";
  }
  out.push_back(text);
  const int receiver = Leader(s, slot, set, [](const StatLine& l) { return l.ReceivingYards; });
  // The string is reused, so without clearing it a team with no receiver would repeat the rushing
  // line.
  text.clear();
  if (receiver != 0) {
    const StatLine& l = line(receiver);
    text = "Receiving: " + name(receiver) + Signed(l.Receptions) + "/" + Signed(l.ReceivingYards) + "  " +
           Tenths(Average(l.ReceivingYards, l.Receptions), "#0.0") + "  " + Signed(l.ReceivingTouchdowns) +
           " Td";
  }
  out.push_back(text);
  const int passer = Leader(s, slot, set, [](const StatLine& l) { return l.PassYards; });
  text.clear();
  if (passer != 0) {
    const StatLine& l = line(passer);
    text = "Passing: " + name(passer) + Signed(l.PassAttempts) + "/" + Signed(l.Completions) + "/" +
           Signed(l.PassYards) + " Yds  " + Signed(l.PassTouchdowns) + " Td" + Signed(l.PassInterceptions) +
           " Int";
  }
  out.push_back(text);
  if (const int p = Leader(s, slot, set, [](const StatLine& l) { return l.Tackles; }))
    out.push_back("Tackles: " + name(p) + Signed(line(p).Tackles));
  if (const int p = Leader(s, slot, set, [](const StatLine& l) { return l.Sacks; }))
    out.push_back("Sacks: " + name(p) + Signed(line(p).Sacks));
  if (const int p = Leader(s, slot, set, [](const StatLine& l) { return l.Interceptions; })) {
    const StatLine& l = line(p);
    out.push_back("Interceptions: " + name(p) + Signed(l.Interceptions) + "/" + Signed(l.InterceptionYards) +
                  "  " + Signed(l.InterceptionTouchdowns) + " Td");
  }
  if (const int p = Leader(s, slot, set, [](const StatLine& l) { return l.PuntReturnYards; })) {
    const StatLine& l = line(p);
    out.push_back("Punt Returns: " + name(p) + Signed(l.PuntReturns) + "/" + Signed(l.PuntReturnYards) +
                  "  " + Tenths(Average(l.PuntReturnYards, l.PuntReturns), "##0.0") + " " +
                  Signed(l.PuntReturnTouchdowns) + " Td");
  }
  if (const int p = Leader(s, slot, set, [](const StatLine& l) { return l.KickReturnYards; })) {
    const StatLine& l = line(p);
    out.push_back("Kick Returns: " + name(p) + Signed(l.KickReturns) + "/" + Signed(l.KickReturnYards) +
                  "  " + Tenths(Average(l.KickReturnYards, l.KickReturns), "##0.0") + " " +
                  Signed(l.KickReturnTouchdowns) + " Td");
  }
}

}  // namespace

// The clock is compared in seconds: with 15-minute quarters only 900 counts as full, so once the
// clock has moved the screen is no longer due.
bool OpeningScreenDue(const Session& s) {
  const Game& g = s.game;
  return g.OpeningScreenShown == 0 && g.ResumingGame != "Y" && g.Quarter == 1 &&
         g.QuarterClock == s.league.LeagueRules.QuarterMinutes * 60 && g.QuickPlayMode != "Y";
}

// Slot 1 shows the road record and slot 2 the home record. An exhibition leaves out the record,
// the averages and the injury report.
std::vector<std::string> OpeningTeamLines(Session& s, int slot) {
  const auto side = static_cast<size_t>(slot);
  const TeamRecord& team = s.slots.SlotTeams[side];
  const TeamMiscRecord& misc = s.slots.SlotTeamMisc[side];
  const bool exhibition = s.game.GameType == "E";
  std::vector<std::string> out;
  out.emplace_back(Trim(team.City));
  out.push_back("Coach: " + std::string(Trim(team.CoachName)));
  const long long w = team.Won;
  const long long l = team.Lost;
  const long long t = team.Tied;
  const long long games = w + l + t;
  if (!exhibition) {
    out.push_back("Record: " + Plain(w) + "-" + Plain(l) + (t != 0 ? "-" + Plain(t) : ""));
    if (slot == 1) {
      // No road record is stored, so it is the total less the home games: 5-3 overall with 3-1 at
      // home gives "Road: 2-2". Ties are added only when some were played away.
      out.push_back("Road: " + Plain(w - misc.HomeWins) + "-" + Plain(l - misc.HomeLosses) +
                    (misc.HomeTies < t ? "-" + Plain(t - misc.HomeTies) : ""));
    } else {
      out.push_back("Home: " + Plain(misc.HomeWins) + "-" + Plain(misc.HomeLosses) +
                    (misc.HomeTies != 0 ? "-" + Plain(misc.HomeTies) : ""));
    }
    // The per-game figures divide by games, so a team that has not played yet gets none of these
    // four lines.
    if (games != 0) {
      auto perGame = [games](long long total) {
        return FormatNumber(static_cast<double>(total) / games, "##0.0");
      };
      auto yards = [&](long long rush, long long pass, long long sacks) {
        // Nine blanks are the width of "Offense: " and "Defense: ", which lines the yards up under
        // the points. Sack yards come off both the total and the pass figure: 1000 rushing, 2100
        // passing and 100 sack yards in 10 games give 300.0, 100.0 and 200.0.
        return std::string(9, ' ') + perGame(rush + pass - sacks) + " yds/game, Rush: " + perGame(rush) +
               ", Pass: " + perGame(pass - sacks);
      };
      out.push_back("Offense: " + perGame(team.OwnPoints) + " Pts/game");
      out.push_back(yards(team.OwnRushYards, team.OwnPassYards, team.OwnSackYards));
      out.push_back("Defense: " + perGame(team.OppPoints) + " Pts/game");
      out.push_back(yards(team.OppRushYards, team.OppPassYards, team.OppSackYards));
    }
  }
  const int set = exhibition || games == 0 ? kRealStats : kSeasonStats;
  // Each call overwrites this, so after BuildOpeningScreen it holds the choice made for the home
  // side, which comes second.
  s.game.StatSet = set;
  out.emplace_back();
  out.emplace_back("Leaders");
  AddLeaders(s, slot, set, out);
  if (!exhibition) {
    out.emplace_back();
    out.emplace_back("Injury Report:");
    const auto& players = s.slots.SlotPlayers[side];
    // The heading above stays even when no player is listed. Players of another team in the slot's
    // entries are skipped, as in Leader.
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = players[static_cast<size_t>(p)];
      if (player.Team != s.game.GameTeams[slot] || player.Injury == 0) continue;
      std::string text = std::string(RTrim(s.slots.SlotFirstNames[side][static_cast<size_t>(p)])) + " " +
                         std::string(RTrim(s.slots.SlotLastNames[side][static_cast<size_t>(p)])) + "-" +
                         std::string(InjuryName(s.tables, player.InjuryKind)) + " ";
      // Blank positions are left out; each one printed brings its own trailing blank, so two
      // blanks stand before the bracket.
      for (const std::string* position :
           {&player.OffensePosition, &player.DefensePosition, &player.SpecialPosition})
        if (!Trim(*position).empty()) text += std::string(Trim(*position)) + " ";
      text += " (" + Plain(player.Injury) + ")";
      out.push_back(text);
    }
  }
  return out;
}

OpeningScreen BuildOpeningScreen(Session& s, const std::filesystem::path& logoFolder) {
  OpeningScreen screen;
  const SetupRecord& setup = s.setup.ProgramSetup;
  // The setting may carry a NUL and leftover characters after the name, so it is cut there before
  // trimming. Without a NUL, find returns npos and substr keeps the whole text.
  const std::string music(
      Trim(std::string_view(setup.PregameMusicFile).substr(0, setup.PregameMusicFile.find('\0'))));
  // A name that is not a plain file name is dropped, so music stays empty and the window has
  // nothing to play.
  if (setup.PregameMusic == 1 && IsPlainFileName(music)) screen.music = music;
  for (int slot = 1; slot <= 2; ++slot) {
    // The last argument is a size that must be exceeded, so passing one less lets a file of
    // exactly 50 bytes be shown while one of 49 is deleted.
    screen.logo[static_cast<size_t>(slot)] =
        ChoosePicture(logoFolder, s.slots.SlotTeamMisc[static_cast<size_t>(slot)].LogoPicture,
                      kOpeningLogoBytes, kOpeningLogoBytes - 1);
    screen.lines[static_cast<size_t>(slot)] = OpeningTeamLines(s, slot);
  }
  s.game.OpeningScreenShown = 1;
  return screen;
}

}  // namespace huddle
