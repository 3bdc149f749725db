#include "engine/play_settlement.h"

#include <optional>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/challenge.h"
#include "engine/engine_tallies.h"
#include "engine/game_clock.h"
#include "engine/game_situation.h"
#include "engine/injuries.h"
#include "engine/participants.h"
#include "engine/play_log_text.h"
#include "engine/play_stats.h"
#include "model/film.h"
#include "model/game.h"

namespace huddle {
namespace {

// Inside the last two minutes of the second quarter, the fourth quarter and overtime the booth
// reviews a challengeable ruling; inside the last 29 seconds and in overtime nothing is reviewed.
constexpr int32_t kBoothReviewSeconds = 120;
constexpr int32_t kLastChallengeSeconds = 30;

size_t SideIndex(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

const TeamRecord& TeamOf(const Session& s, int32_t side) {
  return s.slots.SlotTeams[SideIndex(side)];
}

bool Challengeable(const Game& g) {
  return !g.ChallengeKind.empty();
}

// The play's statistics (when its result stands) and the new down and distance.
void CountPlay(Session& s) {
  if (s.game.PlayStands == "Y") UpdatePlayStats(s);
  UpdateDownAndDistance(s);
}

void SettleUnchallenged(Session& s) {
  CountPlay(s);
  s.game.ChallengeKind.clear();
}

// The computer coach of the challenging side decides; the later of its rules wins. Returns true
// when it does not challenge. Both draws are made whenever the decision is taken.
bool ComputerDeclines(Session& s) {
  const Game& g = s.game;
  const bool offence = g.ChallengingSide == g.OffenseSide;
  std::optional<bool> challenge;
  const int32_t doubt = s.dice->RollDice(15);
  if (g.ChallengeChance < doubt + 10) challenge = false;
  if (offence && g.FumbleOutcome == "D" && (g.YardsGained >= g.YardsToGo || g.Down < 4)) challenge = true;
  if (offence && g.PassResult == "I") challenge = true;
  const int32_t spotDoubt = s.dice->RollDice(20);
  if (g.ChallengeKind == "FIRSTDOWN-BALL-SPOT" && g.Down < 3 && g.ChallengeChance < spotDoubt + 70) {
    challenge = false;
  }
  if (offence && g.FumbleOutcome == "N" && g.Touchdown != "Y" && g.ChallengeKind == kCatchNotTrapped &&
      g.PassDepth < g.YardsToGo && g.Down > 2) {
    challenge = false;
  }
  return challenge == false;
}

// Two computer coaches: one draw against the chance decides, without any window.
void DrawChallengeOutcome(Session& s, ChallengeRuling& ruling) {
  Game& g = s.game;
  if (g.ChallengeKind == kPossibleInterception) NamePossibleInterceptor(s);
  if (s.dice->RollDice(100) <= g.ChallengeChance) {
    ruling.ChallengeWin(s);
  } else {
    ruling.ChallengeLose(s);
  }
}

// A further play-log line (and film entry) for the challenge, without call and formation columns.
void AddChallengeLine(Session& s, const std::string& result, const std::string& narration) {
  Game& g = s.game;
  RecordFilmPlay(s);
  PlayLogLine& line = LogLine(g, g.PlayLogCount);
  line.OffenseCallText.clear();
  line.DefenseCallText.clear();
  line.OffenseCode.clear();
  line.DefenseCode.clear();
  line.Description = FixedText(result, kPlayTextWidth);
  AddNarrationLine(g, narration);
}

void RecordChallenge(Session& s) {
  Game& g = s.game;
  if (!Challengeable(g)) return;
  ++s.tallies.ChallengeTally;
  const TeamRecord& challenger = TeamOf(s, g.ChallengingSide);
  const std::string city(Trim(challenger.City));
  const std::string abbreviation(Trim(challenger.Abbreviation));
  if (g.ChallengeResult == "WON") {
    const std::string& offence = TeamOf(s, g.OffenseSide).Abbreviation;
    if (g.BoothReview == "Y") {
      AddChallengeLine(s, offence + " Booth Reverses Call", "Replay Booth Reverses Call");
    } else {
      AddChallengeLine(s, offence + " " + abbreviation + " Wins Challenge", city + " Wins Challenge");
    }
  } else if (g.ChallengeResult == "LOST" && g.BoothReview != "Y") {
    AddChallengeLine(s, challenger.Abbreviation + " " + abbreviation + " Loses Challenge",
                     city + " Loses Challenge");
  }
}

}  // namespace

void SettleScrimmagePlay(Session& s) {
  Game& g = s.game;
  if (s.league.LeagueRules.ChallengesPerTeam > 0) ClassifyChallenge(g, s.league.LeagueRules, *s.dice);
  SettleClassifiedPlay(s);
}

void SettleClassifiedPlay(Session& s) {
  Game& g = s.game;
  // A result left from an earlier challenge must not be read as this play's.
  g.ChallengeResult.clear();

  g.BoothReview = "N";
  if (Challengeable(g) && g.QuarterClock <= kBoothReviewSeconds && (g.Quarter == 2 || g.Quarter > 3)) {
    g.BoothReview = "Y";
  }
  if (g.QuarterClock < kLastChallengeSeconds || g.Quarter > 4) {
    g.ChallengeKind.clear();
    g.BoothReview = "N";
  }

  if (!Challengeable(g)) CountPlay(s);

  g.ClockWindowShown = 0;
  RunOffClock(s);

  if (Challengeable(g) && g.ClockWindowShown == 1) SettleUnchallenged(s);

  if (Challengeable(g) && g.SideController[SideIndex(g.ChallengingSide)] == "C" && ComputerDeclines(s)) {
    SettleUnchallenged(s);
  }

  if (Challengeable(g)) {
    if (s.challengeRuling == nullptr) {
      SettleUnchallenged(s);
    } else {
      if (g.SideController[1] == "C" && g.SideController[2] == "C") {
        DrawChallengeOutcome(s, *s.challengeRuling);
      } else {
        s.hooks->ShowReplayChallenge(s);
        s.hooks->RefreshPicture1();
      }
      CountPlay(s);
    }
  }

  RecordChallenge(s);
}

void NamePossibleInterceptor(Session& s) {
  Game& g = s.game;
  PickInterceptor(s);
  const int32_t interceptor = g.Interceptor;
  g.BallDefenderName =
      interceptor >= 1 && interceptor <= kRosterPlayers
          ? std::string(RTrim(s.slots.SlotLastNames[SideIndex(g.DefenseSide)][static_cast<size_t>(interceptor)]))
          : std::string();
}

void SubstituteSidelinedPlayer(Session& s) {
  Game& g = s.game;
  if (g.PlayerSidelined != "Y" || g.InjuredPlayer <= 0) return;
  g.TeamSlot = g.InjurySide;
  g.PlayerCursor = g.InjuredPlayer;
  ReplaceInjuredPlayer(s);
  if (g.QuickPlayMode != "Y") {
    s.hooks->RedrawOffense();
    s.hooks->RedrawDefense();
    s.hooks->RedrawScoreboard();
    s.hooks->RepaintGameWindow();
  }
  g.PlayerSidelined = "N";
  g.PlayerCursor = 0;
  g.InjuredPlayer = 0;
  g.InjurySide = 0;
}

}  // namespace huddle
