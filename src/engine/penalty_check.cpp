/*
 * Resolves a flagged play: draws a possible offender from each position group, hands over to the
 * routine for the foul's class, then books the foul if it was enforced. Everything passes through
 * the shared Game, so PenaltyKind, the sides, the formations and the play kind must be set before
 * CheckPenalty runs. The candidates are drawn before the dispatch, and the booking comes after it
 * because it reads PenaltyEnforced and PenalizedPlayer. SetPenaltyRevealLine is a separate step
 * that picks the narration line on which the flag appears.
 */
#include "engine/penalty_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/fouls.h"
#include "engine/kick_fouls.h"
#include "model/game_hooks.h"
#include "model/team_slots.h"

namespace huddle {

namespace {

// Every "draw until one qualifies" below gives up after this many tries (a lineup of empty slots,
// or a roster where nobody passes the tests, would otherwise never end it); the foul then goes to
// the team.
constexpr int kCandidateTries = 1000;
// A draw from the whole roster can fail on team, injury, position or rating, so it gets ten times
// the tries of a lineup draw.
constexpr int kRosterTries = 10000;
constexpr size_t kFilmLineWidth = 40;
const std::string kTeam = "Team";
// Offensive slot against defensive slot; defensive slot 0 stands for slot 2 or 3 at random.
constexpr std::array<std::array<int32_t, 2>, 5> kPairings{{{11, 1}, {10, 3}, {8, 2}, {7, 4}, {8, 0}}};

// Side 2 maps to 2 and anything else to 1, so an unset side still indexes a team's data.
size_t SideIndex(int32_t side) {
  return side == 2 ? 2 : 1;
}

const PlayerRatings& Ratings(const PenaltyContext& c, int32_t side, int32_t player) {
  return c.slots.SlotRatings[SideIndex(side)][static_cast<size_t>(PlayerEntry(player))];
}

// A number outside BlitzFlag counts as not blitzing, so callers may pass a player number without
// checking it.
bool Blitzes(const Game& g, int32_t player) {
  return player >= 0 && static_cast<size_t>(player) < g.BlitzFlag.size() &&
         g.BlitzFlag[static_cast<size_t>(player)] == 1;
}

// A candidate's name, or "Team" when no player could be drawn. Names are written into the game's
// own strings (a penalty writes eight of them), never through a temporary.
void SetCandidateName(std::string& name, const PenaltyContext& c, int32_t side, int32_t player) {
  name.assign(player == 0 ? std::string_view(kTeam) : LastNameText(c.slots, side, player));
}

void SetLastName(std::string& name, const PenaltyContext& c, int32_t side, int32_t player) {
  name.assign(LastNameText(c.slots, side, player));
}

// A last name as stored, with its trailing blanks.
const std::string& StoredName(const PenaltyContext& c, int32_t side, int32_t player) {
  return c.slots.SlotLastNames[SideIndex(side)][static_cast<size_t>(PlayerEntry(player))];
}

// Each round may set the lineman up to three ways, and the later one wins: a plain draw from slots
// 7 to 11, the match-ups, then the OFFPRE draw. An empty slot gives 0, which keeps the loop going.
void DrawOffensiveLineman(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const int32_t off = g.OffenseSide;
  const int32_t def = g.DefenseSide;
  g.FoulLineman = 0;
  for (int tries = 0; tries < kCandidateTries && g.FoulLineman == 0; ++tries) {
    const int32_t player = OffenseSlotPlayer(c, 6 + dice.RollDice(5));
    const int32_t anyone = dice.RollDice(10);
    const int32_t weak = dice.RollDice(7) + 3;
    // A roll of 9 or 10 charges the drawn man whatever his rating. Otherwise RunBlock must lie
    // below a limit of 4 to 10, so a man rated 6 is charged on limits 7 to 10, four times in
    // seven.
    if (anyone > 8 || Ratings(c, off, player).RunBlock < weak) g.FoulLineman = player;
    if (Chance(dice, 1, 2)) {
      // Match-ups at the line: a lineman beaten by his man is the one who grabs.
      for (int m = 0; m < 5; ++m) {
        const auto& pairing = kPairings[static_cast<size_t>(dice.RollDice(5) - 1)];
        const int32_t defenseSlot = pairing[1] == 0 ? dice.RollDice(2) + 1 : pairing[1];
        const int32_t lineman = OffenseSlotPlayer(c, pairing[0]);
        const PlayerRatings& defender = Ratings(c, def, DefenseSlotPlayer(c, defenseSlot));
        // With RunBlock 5 against RunDefense 4 and PassRush 4, rolls of 1 and 2 charge the lineman
        // (7 < 8), while 3 does not (8 < 8 fails). The last beaten lineman of the five draws
        // stands.
        if (dice.RollDice(4) + Ratings(c, off, lineman).RunBlock < defender.RunDefense + defender.PassRush) {
          g.FoulLineman = lineman;
        }
      }
    }
    const bool early = Chance(dice, 1, 2);
    // For a foul before the snap, half the rounds drop the choice made so far for a fresh draw
    // without a rating test, since blocking skill plays no part in it.
    if (g.PenaltyKind == "OFFPRE" && early) g.FoulLineman = OffenseSlotPlayer(c, 6 + dice.RollDice(5));
  }
  SetCandidateName(g.FoulLinemanName, c, off, g.FoulLineman);
}

// On a kickoff the receiving side's blocker comes from its whole roster: a weak blocker among the
// linemen, or a weak front defender.
void DrawKickoffBlocker(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const size_t side = SideIndex(g.OffenseSide);
  int32_t found = 0;
  for (int tries = 0; tries < kRosterTries && found == 0; ++tries) {
    const int32_t p = dice.RollDice(kRosterPlayers);
    const auto index = static_cast<size_t>(p);
    const PlayerRecord& player = c.slots.SlotPlayers[side][index];
    if (player.Team != g.GameTeams[side] || player.Injury != 0 ||
        c.slots.lineups.Sidelined[side][index] != 0 || player.Inactive == 99) {
      continue;
    }
    const PlayerRatings& ratings = c.slots.SlotRatings[side][index];
    bool candidate = false;
    // These three rolls are made before the position is looked at, so the dice used do not depend
    // on it. RunBlock 4 or less qualifies outright, 5 needs a limit of 5 and the one-in-three roll
    // (one in six together), and anything higher passes only on the rare roll.
    const int32_t blockLimit = dice.RollDice(2) + 3;
    const bool third = Chance(dice, 1, 3);
    const bool rare = Chance(dice, 1, 1000);
    if (IsOneOf(Trim(player.OffensePosition), {"G", "T", "C", "C-G", "C-G-T", "C-T", "G-T", "OL"}) &&
        (ratings.RunBlock <= 4 || (ratings.RunBlock <= blockLimit && third) || rare)) {
      candidate = true;
    }
    const bool defender = Chance(dice, 1, 3);
    // The limit is 3 or 4, so a defender rated 4 qualifies one time in six and one rated 3 or less
    // one time in three.
    const int32_t defenseLimit = dice.RollDice(2) + 2;
    if (defender && IsOneOf(Trim(player.DefensePosition), {"DE", "DT", "DL", "LB", "OLB", "ILB"}) &&
        ratings.TotalDefense <= defenseLimit) {
      candidate = true;
    }
    if (candidate) found = p;
  }
  // Overwrites the lineman already drawn from the lineup, even with 0, in which case the foul goes
  // to the team.
  g.FoulLineman = found;
  SetCandidateName(g.FoulLinemanName, c, g.OffenseSide, found);
}

// Draws defensive slots until one is not rejected.
template <class Slot, class Rejected>
int32_t DrawDefender(PenaltyContext& c, Slot slot, Rejected rejected) {
  for (int tries = 0; tries < kCandidateTries; ++tries) {
    const int32_t player = DefenseSlotPlayer(c, slot());
    // The rejection test counts only half the time, so a player it would always reject can still
    // be drawn. Its own dice are rolled only when this first roll succeeds.
    if (Chance(c.dice, 1, 2) && rejected(player)) continue;
    if (player != 0) return player;
  }
  return 0;
}

void DrawCandidates(PenaltyContext& c) {
  Game& g = c.game;
  Dice& dice = c.dice;
  const int32_t off = g.OffenseSide;
  const int32_t def = g.DefenseSide;

  DrawOffensiveLineman(c);
  if (g.PlayKind == 5) DrawKickoffBlocker(c);
  SetLastName(g.QuarterbackName, c, off, OffenseSlotPlayer(c, g.SpecialFormation == 4 ? 1 : 6));

  // More sacks make a charge likelier: with 5 sacks the test rejects on rolls 6 to 15, two times
  // in three, which the half chance in DrawDefender cuts to one in three. With 15 or more he is
  // never rejected.
  g.FoulDefLineman = DrawDefender(
      c, [&] { return dice.RollDice(4); },
      [&](int32_t p) {
        return c.slots.SlotStats[kRealStats][SideIndex(def)][static_cast<size_t>(PlayerEntry(p))].Sacks <
               dice.RollDice(15);
      });
  SetCandidateName(g.FoulDefLinemanName, c, def, g.FoulDefLineman);
  // Here a high rating protects: TotalDefense 7 is rejected on rolls 1 to 7, so 35 per cent of the
  // time after the halving.
  g.FoulLinebacker = DrawDefender(
      c, [&] { return 3 + dice.RollDice(4); },
      [&](int32_t p) { return Ratings(c, def, p).TotalDefense >= dice.RollDice(10); });
  SetCandidateName(g.FoulLinebackerName, c, def, g.FoulLinebacker);
  // The formation decides how far down the slots the backs begin: 7 for formation 3, 6 for 4, 5
  // for 5 and 8 otherwise, always ending at 11.
  g.FoulDefBack = DrawDefender(
      c,
      [&] {
        switch (g.DefenseFormation) {
          case 3:
            return 6 + dice.RollDice(5);
          case 4:
            return 5 + dice.RollDice(6);
          case 5:
            return 4 + dice.RollDice(7);
          default:
            return 7 + dice.RollDice(4);
        }
      },
      [&](int32_t p) { return Ratings(c, def, p).PassDefense >= dice.RollDice(10); });
  SetCandidateName(g.FoulDefBackName, c, def, g.FoulDefBack);

  // The cover man; a blitzing one is replaced by the deep defenders.
  g.FoulCoverMan = c.play.BallCarrierCoverage;
  SetLastName(g.CoverDefenderName, c, def, g.FoulCoverMan);
  if (Blitzes(g, g.FoulCoverMan)) {
    const int32_t safety = DefenseSlotPlayer(c, 11);
    const int32_t other = DefenseSlotPlayer(c, 10);
    g.FoulCoverMan = safety;
    // Slot 10 is taken only when slot 11 blitzes and slot 10 does not; if both blitz, slot 11
    // stays.
    if (Blitzes(g, safety) && !Blitzes(g, other)) g.FoulCoverMan = other;
    SetLastName(g.CoverDefenderName, c, def, g.FoulCoverMan);
  }
  // Without a cover man, the linebacker drawn above takes the part, so this must follow his draw.
  if (g.FoulCoverMan == 0) {
    g.FoulCoverMan = g.FoulLinebacker;
    g.CoverDefenderName = g.FoulLinebackerName;
  }

  g.FoulBack = 0;
  // Any filled slot from 1 to 5 will do; only empty ones are drawn again.
  for (int tries = 0; tries < kCandidateTries && g.FoulBack == 0; ++tries) {
    g.FoulBack = OffenseSlotPlayer(c, dice.RollDice(5));
  }
  g.FoulBackName.assign(g.FoulBack == 0 ? kTeam : StoredName(c, off, g.FoulBack));

  SetLastName(g.FoulTacklerName, c, def, g.PlayDefender);
  if (g.FoulTacklerName.empty()) {
    // A nameless tackler is filled in by the length of the gain. No gain or a loss always picks
    // the lineman, a gain of 2 does so on rolls 3 to 5, gains of 5 to 9 go to the linebacker and
    // 10 or more to the back.
    if (g.YardsGained < dice.RollDice(5)) {
      g.FoulTacklerName = g.FoulDefLinemanName;
    } else if (g.YardsGained > 9) {
      g.FoulTacklerName = g.FoulDefBackName;
    } else {
      g.FoulTacklerName = g.FoulLinebackerName;
    }
  }

  if (g.OffsettingPenalties == "Y") {
    // Offsetting fouls blank these names, but the player numbers and FoulTacklerName keep their
    // values.
    for (std::string* name :
         {&g.FoulBackName, &g.FoulLinebackerName, &g.CoverDefenderName, &g.FoulDefLinemanName,
          &g.FoulLinemanName, &g.FoulDefBackName, &g.QuarterbackName}) {
      name->clear();
    }
  }
}

// The side that chooses is always the opponent of the penalized one. Any kind not matched by name
// is handled as a defensive foul.
void Dispatch(PenaltyContext& c) {
  Game& g = c.game;
  const ShortText& kind = g.PenaltyKind;
  auto sides = [&](int32_t choice, int32_t penalized) {
    g.PenaltyChoiceSide = choice;
    g.PenalizedSide = penalized;
  };
  if (kind == "OFF") {
    sides(g.DefenseSide, g.OffenseSide);
    OffensivePenalty(c);
  } else if (kind == "DEFPRE") {
    sides(g.OffenseSide, g.DefenseSide);
    EncroachmentPenalty(c);
  } else if (kind == "OFFPRE") {
    sides(g.DefenseSide, g.OffenseSide);
    PreSnapOffensePenalty(c);
  } else if (kind == "KICKOB") {
    sides(g.OffenseSide, g.DefenseSide);
    KickOutOfBoundsPenalty(c);
  } else if (kind == "CLIP") {
    // The receiving team fouled: on a punt that is the defence, on a kickoff the side with the ball.
    if (g.PlayKind == 3) {
      sides(g.OffenseSide, g.DefenseSide);
    } else {
      sides(g.DefenseSide, g.OffenseSide);
    }
    PuntReturnBlockPenalty(c);
  } else if (kind == "KICK") {
    // The one class for which the two sides are not set here.
    KickoffPenalty(c);
  } else {
    sides(g.OffenseSide, g.DefenseSide);
    DefensivePenalty(c);
  }
}

void BookEnforcedFoul(PenaltyContext& c) {
  Game& g = c.game;
  g.Touchdown = "N";
  // A foul on the team (player 0) has no statistics line, yet the touchdown above is still taken
  // off.
  if (g.PenalizedPlayer > 0 && g.PenalizedPlayer < kSlotPlayerEntries) {
    const size_t side = SideIndex(g.PenalizedSide);
    const auto player = static_cast<size_t>(g.PenalizedPlayer);
    const int32_t yards = std::abs(g.PenaltyYards);
    for (PassAnalysisLine* line :
         {&c.slots.SlotPassAnalysis[side][player], &c.slots.SlotGamePassAnalysis[side][player]}) {
      line->PlayerPenalties = static_cast<uint8_t>(line->PlayerPenalties + 1);
      line->PlayerPenaltyYards = static_cast<int16_t>(line->PlayerPenaltyYards + yards);
    }
    // Assigned rather than added, so a second foul in the same game does not count another game.
    c.slots.SlotStats[kGameStats][side][player].Games = 1;
  }
}

// The enforced foul closes the play's film entry, after its narration lines.
void FilmPenaltyLine(PenaltyContext& c) {
  Game& g = c.game;
  const auto entry = static_cast<size_t>(std::clamp(g.FilmPlayCount, 0, kFilmCapacity));
  FilmPlay& film = g.GameFilm[entry];
  const int32_t line = std::clamp(c.play.PbpLineCount + 1, 1, 20);
  film.LineCount = static_cast<uint8_t>(line);
  // FixedText(text + " " + yards, 40), written into the film's own line.
  std::string& text = film.Lines[static_cast<size_t>(line - 1)];
  text.assign(g.PenaltyText);
  text += ' ';
  text += std::to_string(std::abs(g.PenaltyYards));
  // Cuts a long text or pads a short one, so the film line is exactly 40 characters.
  text.resize(kFilmLineWidth, ' ');
  film.Quarter = static_cast<uint8_t>(g.Quarter);
  film.VisitorScore = static_cast<uint8_t>(g.Score[1]);
  film.HomeScore = static_cast<uint8_t>(g.Score[2]);
}

}  // namespace

void CheckPenalty(PenaltyContext& c) {
  Game& g = c.game;
  g.DecisionCode.clear();
  g.ClockStops = "Y";
  for (ShortText* flag :
       {&g.HurryUpLock, &g.HurryUp, &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAddedToPlay,
        &g.PenaltyAutoAccept, &g.PenaltyAutoDecline, &g.PenaltyEnforced}) {
    *flag = "N";
  }
  g.PenaltyText.clear();
  // Ten yards and, below, the team as offender are the starting values the foul routine works
  // from.
  g.PenaltyYards = 10;

  DrawCandidates(c);
  g.PenaltyPlayerName = kTeam;
  g.PenaltyName = g.PenaltyKind;
  Dispatch(c);

  // Cleared again because the foul routine ran in between and shares the same Game.
  g.HurryUp = "N";
  g.HurryUpLock = "N";
  const bool enforced = g.PenaltyEnforced == "Y";
  if (enforced) BookEnforcedFoul(c);
  if (g.QuickPlayMode != "Y") c.hooks.RedrawScoreboard();
  if (enforced) FilmPenaltyLine(c);
}

void CheckPenalty(Session& s) {
  // The context refers to the session's own objects, but the play inputs are a copy taken now.
  PenaltyContext context{
      s.game, s.slots, s.tables, s.league.LeagueRules, *s.dice, *s.hooks, SessionPenaltyInputs(s)};
  CheckPenalty(context);
}

void SetPenaltyRevealLine(Game& g, Dice& dice, int32_t pbpLineCount) {
  if (g.FlagRevealLine == 0) {
    int32_t line = pbpLineCount - dice.RollDice(5);
    if (line <= 2) line = dice.RollDice(3) + 1;
    if (line <= 0) line = 1;
    g.FlagRevealLine = line;
  }
  // These fouls come after the whistle: the flag is shown with the last line.
  if (IsOneOf(Trim(g.PenaltyName),
              {"Offsetting Penalties", "Def Grasping Facemask", "Def Unsportsmanlike", "Defense Roughness",
               "Def Twisting Facemask", "Defense Spearing", "Defense Roughing The Passer"})) {
    g.FlagRevealLine = pbpLineCount;
  }
  // Comes last so that it overrides both choices above. The 0 also lets the next call draw a new
  // line.
  if (g.PenaltyOnPlay == "N" || !g.TryCall.empty()) g.FlagRevealLine = 0;
}

void SetPenaltyRevealLine(Session& s) {
  SetPenaltyRevealLine(s.game, *s.dice, s.game.PbpLineCount);
}

}  // namespace huddle
