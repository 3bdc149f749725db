/*
 * Cleans one player's loaded statistics, depth ranks and games in place, and derives the name
 * forms from the stored full names. Impossible figures are cleared to zero rather than pulled back
 * to a limit, mostly together with the figures that belong to them. The order matters: groups are
 * cleared before games are judged, so that a figure already thrown out cannot count as proof of
 * play. Name splitting is independent of this and works on a whole slot at once.
 */
#include "league/player_repair.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/fixed_text.h"

namespace huddle {

namespace {

// Sorted, so that a lookup is a binary search; a few names come in two spellings.
constexpr std::array<std::string_view, 138> kCommonSurnames = {
    "Adams",     "Alexander",  "Allen",     "Anderson",   "Andrews",    "Bailey",  "Baker",   "Barber",
    "Bell",      "Bennett",    "Bradley",   "Bryant",     "Campbell",   "Carter",  "Clark",   "Coleman",
    "Collins",   "Cook",       "Cooper",    "Coy",        "Curry",      "Davis",   "Edwards", "Evans",
    "Ferguson",  "Fisher",     "Foster",    "Glenn",      "Gordon",     "Graham",  "Grant",   "Gray",
    "Green",     "Griffin",    "Hall",      "Hamilton",   "Hansen",     "Hanson",  "Harper",  "Harris",
    "Harrison",  "Hart",       "Hawkins",   "Hendersen",  "Henderson",  "Hill",    "Jackson", "James",
    "Jefferson", "Jenkins",    "Jennings",  "Johnson",    "Jones",      "Jordan",  "Joseph",  "Kelly",
    "Kennedy",   "Lee",        "Lewis",     "Manning",    "Marshall",   "Martin",  "Mathis",  "McNeal",
    "McNeil",    "Miller",     "Mitchell",  "Montgomery", "Moore",      "Morgan",  "Morris",  "Morton",
    "Myers",     "Neal",       "Newman",    "Olson",      "Owens",      "Palmer",  "Parker",  "Pearson",
    "Perry",     "Petersen",   "Peterson",  "Phillip",    "Pittman",    "Polk",    "Pollard", "Pope",
    "Porter",    "Ramsey",     "Ratliff",   "Reed",       "Reid",       "Rhodes",  "Rice",    "Richardson",
    "Robertson", "Robinson",   "Rogers",    "Rolle",      "Ross",       "Russell", "Sanders", "Sapp",
    "Schobel",   "Scott",      "Shelton",   "Simmons",    "Sims",       "Smith",   "Strong",  "Tayler",
    "Taylor",    "Terry",      "Thomas",    "Thompson",   "Tucker",     "Wade",    "Walker",  "Wallace",
    "Walter",    "Ward",       "Warner",    "Warren",     "Washington", "Watson",  "Webb",    "Wesley",
    "White",     "Wilkins",    "Wilkinson", "Williams",   "Wilson",     "Woods",   "Wright",  "Wynn",
    "Young",     "Youngblood",
};

// A value over the limit is taken as garbage, so it becomes 0 and not the limit: with a limit of
// 10, 10 stays and 11 turns into 0.
void ZeroAbove(uint8_t& value, int limit) {
  if (value > limit) value = 0;
}

// One statistics line's groups, each tested as the values stand when it is reached and cleared
// whole when any test holds.
void RepairStatGroups(StatLine& s) {
  if (s.RushAttempts > 1000 || s.RushYards > 4000 || s.RushTouchdowns > 99 || s.RushFirstDowns > 199) {
    s.RushLong = 0;
    s.RushTouchdowns = 0;
    s.RushFirstDowns = 0;
    s.RushYards = 0;
    s.RushAttempts = 0;
    s.Runs10Plus = 0;
  }
  // Touchdowns are also checked against receptions, since each receiving touchdown is taken to
  // need a catch: 3 touchdowns on 2 receptions clear the group.
  if (s.ReceivingYards > 3000 || s.ReceivingTouchdowns > 99 || s.ReceivingFirstDowns > 199 ||
      s.Receptions < s.ReceivingTouchdowns) {
    s.ReceivingLong = 0;
    s.ReceivingTouchdowns = 0;
    s.ReceivingFirstDowns = 0;
    s.ReceivingYards = 0;
    s.Receptions = 0;
    s.Receptions25Plus = 0;
    s.Drops = 0;
  }
  // More completions than attempts is impossible even when each figure is within its own limit, so
  // 200 completions on 150 attempts clear the whole group.
  if (s.PassAttempts > 2000 || s.Completions > 1000 || s.PassTouchdowns > 199 || s.PassInterceptions > 199 ||
      s.PassYards > 9999 || s.PassAttempts < s.Completions) {
    s.PassLong = 0;
    s.PassTouchdowns = 0;
    s.PassYards = 0;
    s.Passes25Plus = 0;
    s.Completions = 0;
    s.PassInterceptions = 0;
    s.TimesSacked = 0;
    s.PassAttempts = 0;
    s.BadPasses = 0;
  }
  if (s.KickReturnYards > 4000 || s.KickReturnTouchdowns > 29) {
    s.KickReturns = 0;
    s.KickReturnTouchdowns = 0;
    s.KickReturnLong = 0;
    s.KickReturnYards = 0;
  }
  if (s.PuntReturns > 255 || s.PuntReturnYards > 4000 || s.PuntReturnTouchdowns > 29) {
    s.PuntReturns = 0;
    s.PuntReturnTouchdowns = 0;
    s.PuntReturnLong = 0;
    s.PuntReturnYards = 0;
    s.FairCatches = 0;
  }
  if (s.InterceptionYards > 4000 || s.InterceptionTouchdowns > 10) {
    s.Interceptions = 0;
    s.InterceptionTouchdowns = 0;
    s.InterceptionLong = 0;
    s.InterceptionYards = 0;
  }
  // Decided before the single limits below change its inputs. With 120 passes defended, the next
  // step zeroes that figure, yet the remembered result still clears tackles, sacks and the rest.
  // With 70, only the passes defended are lost.
  const bool badDefense = s.Fumbles > 99 || s.FumblesRecovered > 19 || s.FumbleTouchdowns > 9 ||
                          s.Sacks > 99 || s.Hurries > 99 || s.Stuffs > 99 || s.PassesDefended > 99;
  // A few figures are limited on their own, whatever the group's test said.
  ZeroAbove(s.PassesDefended, 60);
  ZeroAbove(s.Stuffs, 40);
  ZeroAbove(s.Hurries, 40);
  // Attempts from 751 to 1000 pass the first rushing test and are caught here.
  if (s.RushAttempts > 750) {
    s.RushAttempts = 0;
    s.RushYards = 0;
    s.RushTouchdowns = 0;
  }
  if (badDefense) {
    s.Tackles = 0;
    s.Fumbles = 0;
    s.FumblesRecovered = 0;
    s.FumbleTouchdowns = 0;
    s.Sacks = 0;
    s.Hurries = 0;
    s.Stuffs = 0;
    s.PassesDefended = 0;
    s.ForcedFumbles = 0;
  }
  // Punting and place kicking form one group: a punt long of 120 clears the field goals and extra
  // points as well.
  if (s.PuntYards > 8000 || s.PuntLong > 99 || s.PuntsBlocked > 30 || s.FieldGoalsMade50Plus > 30) {
    s.PuntTouchbacks = 0;
    s.PuntsBlocked = 0;
    s.Punts = 0;
    s.PuntYards = 0;
    s.PuntReturnsAllowed = 0;
    s.PuntReturnYardsAllowed = 0;
    s.PuntLong = 0;
    s.PuntsInside20 = 0;
    s.ExtraPointAttempts = 0;
    s.ExtraPointsMade = 0;
    s.FieldGoalAttempts = 0;
    s.FieldGoalsMade = 0;
    s.FieldGoalLong = 0;
    s.FieldGoalsMade40Plus = 0;
    s.FieldGoalAttempts40Plus = 0;
    s.FieldGoalsMade50Plus = 0;
    s.FieldGoalAttempts50Plus = 0;
    s.TwoPointsScored = 0;
  }
}

}  // namespace

// Works on references into the slot's arrays, so every repair takes effect at once. The real-life
// season is kept as years since 1850, which makes 1998 the value 148. The team's SeasonYear and
// RealSeasonGames must be set for the slot before the call, because missing or excessive figures
// are replaced from them.
void RepairPlayerRecords(TeamSlots& slots, int slot, int player) {
  auto p = static_cast<size_t>(player);
  auto& real = slots.SlotStats[kRealStats][slot][p];
  auto& season = slots.SlotStats[kSeasonStats][slot][p];
  auto& depth = slots.SlotDepthCharts[slot][p];
  const auto& record = slots.SlotPlayers[slot][p];
  const int seasonYear = slots.SlotTeams[slot].SeasonYear;

  ZeroAbove(depth.QuarterbackDepth, 10);
  ZeroAbove(depth.RunningBackDepth, 10);
  ZeroAbove(depth.BlockingBackDepth, 10);
  ZeroAbove(depth.WideReceiverDepth, 10);
  ZeroAbove(depth.TightEndDepth, 10);

  // A season before 1921 is no season of this game's: take the team's.
  if (real.BaseYear <= 70) real.BaseYear = static_cast<uint8_t>(seasonYear - 1850);

  // Forced fumbles have no part in the defensive group's test, so they get their own limit here;
  // the group still clears them when another of its figures is bad.
  ZeroAbove(real.ForcedFumbles, 30);
  ZeroAbove(season.ForcedFumbles, 30);

  RepairStatGroups(real);
  RepairStatGroups(season);

  // Runs after the group repairs, so only figures that survived them count. A player with 12
  // tackles and no games gets 1 game, which also gives per-game averages a divisor.
  if (real.Games == 0 &&
      (real.RushAttempts > 0 || real.Receptions > 0 || real.PassAttempts > 0 || real.Tackles > 0 ||
       real.Interceptions > 0 || real.KickReturns > 0 || real.PuntReturns > 0)) {
    real.Games = 1;
  }

  // Games beyond any plausible season are estimated from Durability: in a season of 16 games, 5
  // gives 16, 4 gives 15, 3 gives 13, 2 gives 11 and 1 gives 9. For any other durability the
  // stored number stays.
  if (real.Games >= 21) {
    const int games = slots.RealSeasonGames[slot];
    switch (record.Durability) {
      case 5:
        real.Games = static_cast<uint8_t>(games);
        break;
      case 4:
        real.Games = static_cast<uint8_t>(games - 1);
        break;
      case 3:
        real.Games = static_cast<uint8_t>(games - 3);
        break;
      case 2:
        real.Games = static_cast<uint8_t>(games - 5);
        break;
      case 1:
        real.Games = static_cast<uint8_t>(games - 7);
        break;
      default:
        break;
    }
  }
}

bool IsCommonSurname(std::string_view lastName) {
  // The match is exact, including case and blanks, so "SMITH" or "Smith " is not found. A name
  // added to the table must go in at its sorted place, or the search may miss it and its
  // neighbours.
  return std::binary_search(kCommonSurnames.begin(), kCommonSurnames.end(), lastName);
}

// The text before the first comma is the last name and the text after it the first name. From
// "Smith, John" come "Smith", " John" with its leading blank, and the short name "J.Smith"; from
// "Polamar, John" the short name is plain "Polamar".
void SplitPlayerNames(TeamSlots& slots, int slot) {
  for (size_t p = 1; p <= kRosterPlayers; ++p) {
    std::string first;
    std::string last;
    bool afterComma = false;
    for (char c : Trim(slots.SlotPlayers[slot][p].FullName)) {
      // Commas themselves are dropped, later ones too. A name without one goes whole into the last
      // name and leaves the first name empty.
      if (c == ',') {
        afterComma = true;
      } else {
        (afterComma ? first : last) += c;
      }
    }
    std::string shortName = last;
    if (IsCommonSurname(last)) {
      // Trimmed because the blank after the comma is still at the front of the first name and
      // would otherwise be taken as the initial.
      std::string_view initial = Trim(first).substr(0, 1);
      shortName = std::string(initial) + "." + last;
    }
    // Moved only now, since the short name above is built from both strings and a move leaves them
    // unspecified.
    slots.SlotFirstNames[slot][p] = std::move(first);
    slots.SlotLastNames[slot][p] = std::move(last);
    slots.SlotShortNames[slot][p] = std::move(shortName);
  }
}

}  // namespace huddle
