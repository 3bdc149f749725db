#include "game/between_play.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>

#include "coach/coach_context.h"
#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "common/short_text.h"
#include "engine/engine_tallies.h"
#include "engine/field_goal_play.h"
#include "engine/game_clock.h"
#include "engine/game_end.h"
#include "engine/kickoff_play.h"
#include "engine/penalty_state.h"
#include "engine/play_state.h"
#include "engine/punt_play.h"
#include "engine/scrimmage_play.h"
#include "engine/try_play.h"
#include "game/kicking_choices.h"
#include "game/play_clock.h"
#include "league/pictures.h"
#include "model/game.h"

namespace huddle {
namespace {

// A quarterback photo under this many bytes is damaged; one over the other is shown.
constexpr uintmax_t kDamagedPhotoBytes = 20;
constexpr uintmax_t kShownPhotoBytes = 50;

size_t At(int32_t side) {
  return side == 1 || side == 2 ? static_cast<size_t>(side) : 0;
}

// The phase is compared as the game's own short text: against a literal that is a length byte and a
// few bytes, where a view's compare calls a byte compare each time (the driver asks once a call).
bool IsOffensePhase(const ShortText& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}
bool IsDefensePhase(const ShortText& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

// The speed as the program's setup spells it: the text padded to its field, asked twice a call.
constexpr std::string_view kInstantSpeedField = "INSTANT   ";

// Any other spelling of the speed, trimmed first: seldom met, so kept out of the callers.
[[gnu::noinline]] bool TrimmedInstantSpeed(const std::string& speed) {
  return Trim(speed) == "INSTANT";
}

// Whether the setup's computer-game speed is "INSTANT" once trimmed. The padded spelling every
// setup writes is compared at once, in the caller (one compare of a known length); any other
// spelling is trimmed.
inline bool InstantSpeed(const std::string& speed) {
  if (speed.size() == kInstantSpeedField.size() &&
      std::memcmp(speed.data(), kInstantSpeedField.data(), kInstantSpeedField.size()) == 0) {
    return true;
  }
  return TrimmedInstantSpeed(speed);
}

// The offence's plays, by their keyboard codes.
constexpr std::array<const char*, 36> kScrimmagePlays{
    " 11 Dive",       " 12 Draw",     " 13 Trap-L",    " 14 Trap-R",     " 15 Off Tkle-L", " 16 Off Tkle-R",
    " 21 Sweep-L",    " 22 Sweep-R",  " 23 Pitch-L",   " 24 Pitch-R",    " 25 QB Bootleg", " 31 S-Cross",
    " 32 S-Slant",    " 33 S-Hitch",  " 34 S-Out",     " 35 S-Flat",     " 36 Screen",     " 41 M-Cross",
    " 42 M-Slant",    " 43 M-Hitch",  " 44 M-Out",     " 45 M-Straight", " 46 Med Seam",   " 47 Med Isolate",
    " 48 CornerFade", " 51 L-Cross",  " 52 L-Slant",   " 53 L-Hitch",    " 54 L-Out",      " 55 L-Straight",
    " 61 Bomb Post",  " 62 Bomb Fly", " 70 EndAround", " 71 Reverse",    " 88 Punt",       " 99 Field Goal"};

class Driver {
 public:
  Driver(Session& s, const PlayEngine& engine) : s_(s), g_(s.game), hooks_(*s.hooks), engine_(engine) {}

  int Run() {
    if (g_.DriverRunning == "Y") return 0;
    g_.DriverRunning = "Y";
    // The snap memos' run (see EngineTallies::QuietRun).
    s_.tallies.QuietRun = hooks_.LetsTeamsChange() ? 0 : ++s_.tallies.QuietRuns;
    s_.tallies.QuietRunHooks = &hooks_;
    s_.tallies.QuietRunCodes = &fillCodes_;
    struct Leave {
      Game& g;
      EngineTallies& tallies;
      ~Leave() {
        g.DriverRunning = "N";
        tallies.QuietRun = 0;
        tallies.QuietRunHooks = nullptr;
        tallies.QuietRunCodes = nullptr;
      }
    } leave{g_, s_.tallies};

    Entry();
    if (g_.NetClient != "Y") Housekeeping();
    int dispatched = 0;
    for (;;) {
      hooks_.OnBetweenPlays(s_);
      if (engine_.MaxDispatches > 0 && dispatched >= engine_.MaxDispatches) break;
      ++dispatched;
      if (!Dispatch()) break;
      Housekeeping();
    }
    return dispatched;
  }

 private:
  const RulesRecord& Rules() const { return s_.league.LeagueRules; }
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  bool Computer(int32_t side) const { return g_.SideController[At(side)] == "C"; }
  // The coach's context, told the quiet run the call belongs to (its refills trust what the run
  // cannot change). It is made once a run and kept for the later calls: it names the session's
  // parts, which stay where they are, and the dice, the hooks and the quiet run, which a step may
  // replace; a call after any of those changed makes it anew.
  const CoachContext& CoachContextOfRun() {
    const uint64_t quietRun = s_.tallies.QuietRunFor(s_.hooks);
    if (!coachContext_ || &coachContext_->dice != s_.dice.get() || &coachContext_->hooks != s_.hooks ||
        coachContext_->quietRun != quietRun) {
      coachContext_.emplace(SessionCoachContext(s_));
      coachContext_->quietRun = quietRun;
      coachContext_->codesMemo = &fillCodes_;
    }
#ifndef NDEBUG
    const CoachContext fresh = SessionCoachContext(s_);
    const CoachContext& kept = *coachContext_;
    assert(&kept.game == &fresh.game && &kept.slots == &fresh.slots && &kept.tables == &fresh.tables &&
           &kept.league == &fresh.league && &kept.situation == &fresh.situation &&
           &kept.dice == &fresh.dice && &kept.hooks == &fresh.hooks &&
           kept.refill.RatingsOnly == fresh.refill.RatingsOnly && kept.quietRun == quietRun &&
           "the kept coach context differs from the session's");
#endif
    return *coachContext_;
  }
  bool ComputerGameAtInstantSpeed() const {
    return Computer(1) && Computer(2) && InstantSpeed(s_.setup.ProgramSetup.ComputerGameSpeed);
  }
  // The display routines draw nothing in quick play.
  void Draw(bool offense, bool defense, bool scoreboard) {
    if (Quick()) return;
    if (offense) hooks_.RedrawOffense();
    if (defense) hooks_.RedrawDefense();
    if (scoreboard) hooks_.RedrawScoreboard();
  }
  static void NewFirstDownAfterFourth(Game& g) {
    if (g.Down != 5) return;
    g.Down = 1;
    g.YardsToGo = 10;
  }
  // Runs an engine step; false when the engine has none (the loop stops and the game waits).
  bool Run(const PlayEngine::Step& step) {
    if (!step) return false;
    step(s_);
    return true;
  }

  void Entry() {
    NewFirstDownAfterFourth(g_);
    if (g_.NetClient != "Y" && g_.NetHost != "Y") hooks_.DisableChatMenu();
    if (IsOneOf(g_.PlayPhase, {"PUNTRETURN", "FIELDGOALRETURN", "KICKRETURN"})) Draw(true, true, false);
    hooks_.ShowTurnLight(g_.NetClientSide + g_.NetHostSide != 0);
    hooks_.MoveCallListAway();
    if (Trim(g_.PlayPhase).empty() && g_.GameOver != "Y") g_.PlayPhase = "OFFENSE";
    if (g_.DefenseFormation < 1 || g_.DefenseFormation > 15) g_.DefenseFormation = 1;
    if (g_.OffenseFormation < 1 || g_.OffenseFormation > 12) g_.OffenseFormation = 1;
    if (g_.SpecialFormation != 0) Draw(true, false, false);
    if (g_.NetClient != "Y") g_.QuickPlayMode = ComputerGameAtInstantSpeed() ? "Y" : "N";
  }

  void Housekeeping() {
    NewFirstDownAfterFourth(g_);
    if (g_.PlayPhase == "KICKOFF" || g_.PlayPhase == "KICKRETURN") {
      g_.Down = 1;
      g_.YardsToGo = 10;
    }
    if (g_.DefenseSide == 1 || g_.DefenseSide == 2) g_.OffenseSide = 3 - g_.DefenseSide;
    if (g_.FieldRedrawNeeded == "Y") Draw(true, true, true);
    g_.FieldRedrawNeeded = "N";
    if (g_.GameUnderway != "Y") Draw(true, true, true);
    g_.GameClock = RegulationSecondsLeft(g_.Quarter, g_.QuarterClock, Rules().QuarterMinutes);
    const std::optional<int32_t> zoom = ZoomThresholdSeconds(g_.ZoomThreshold);
    if (zoom && *zoom >= g_.GameClock) {
      // The clock normally ends a zoom after the play that reaches it; here the user takes both
      // sides.
      g_.SideController[1] = "H";
      g_.SideController[2] = "H";
      g_.CurrentPbpSpeed = g_.PbpSpeed;
      g_.QuickPlayMode = "N";
      g_.ZoomThreshold = "N";
      Draw(true, true, true);
    }
    if (ComputerGameAtInstantSpeed()) g_.QuickPlayMode = "Y";
    if (g_.GameOver == "Y" && g_.GameDoneProcessed != "Y") EndGame();
    g_.GameUnderway = "Y";
  }

  void EndGame() {
    g_.PlayPhase.clear();
    Draw(false, false, true);
    Run(engine_.FinishGame);
    g_.QuickPlayMode = "N";
    try {
      hooks_.HideGameWindow();
    } catch (const std::exception&) {
      // The game is over either way.
    }
  }

  // One call: false when the driver returns.
  bool Dispatch() {
    // After the game end nothing is called (and the quick-play mode stays off).
    if (g_.PlayPhase.empty()) return false;
    Prepare();
    // Only read until the branch is chosen; each branch then changes the phase itself. A phase is
    // one of the texts below at most, so they are told apart by length first (most calls are an
    // offence's or a defence's, which the chain of compares reached last).
    const ShortText& phase = g_.PlayPhase;
    switch (phase.size()) {
      case 4:
        if (phase == "PUNT") return Punt();
        break;
      case 7:
        if (phase == "OFFENSE") return Offense();
        if (phase == "DEFENSE") return Defense();
        if (phase == "KICKOFF") return Kickoff();
        break;
      case 9:
        if (phase == "FIELDGOAL") return FieldGoal();
        break;
      case 10:
        if (phase == "PUNTRETURN") return PuntReturn();
        if (phase == "EXTRAPOINT") return ExtraPoint();
        if (phase == "KICKRETURN") return KickReturn();
        break;
      case 15:
        if (phase == "FIELDGOALRETURN") return FieldGoalReturn();
        break;
      case 17:
        if (phase == "EXTRAPOINTOFFENSE") return Offense();
        if (phase == "EXTRAPOINTDEFENSE") return Defense();
        break;
      default:
        break;
    }
    return OpenBox();
  }

  void Prepare() {
    if (!Quick()) {
      const PaceCaption pace = PaceCaptionOf(g_.OffensePace[At(g_.OffenseSide)]);
      hooks_.ShowPaceLabel(pace.Text, pace.Color);
    }
    hooks_.StartPlayClock();
    if (g_.NetHost == "Y") hooks_.SendPlaybox();
    if (g_.NetHost == "Y" || g_.NetClient == "Y") hooks_.SetInternetTurn();
    if (ComputerGameAtInstantSpeed()) g_.QuickPlayMode = "Y";
    if (Quick()) return;
    CallControls controls;
    controls.OptionsEnabled = g_.AudibleState != 2;
    controls.PlatoonListsEnabled = g_.HurryUpLock != "Y" && g_.AudibleState != 2;
    if (IsOffensePhase(g_.PlayPhase)) controls.OffensePlatoonEntry = g_.OffenseFormation - 1;
    if (IsDefensePhase(g_.PlayPhase)) {
      controls.DefenseFrameShown = true;
      controls.DefensePlatoonEntry = g_.DefenseFormation - 1;
    }
    hooks_.SetCallControls(controls);
    g_.CallList.clear();
  }

  // The human branch: the call list of the phase and the call box; the driver returns.
  bool Human() {
    const CallListEntries entries = HumanCallList(g_, Rules());
    g_.CallList = entries.Lines;
    if (entries.Columns > 0) g_.CallListColumns = entries.Columns;
    return OpenBox();
  }
  bool OpenBox() {
    if (!Quick()) hooks_.OpenCallBox(g_);
    return false;
  }

  bool FieldGoal() {
    if (!Computer(g_.OffenseSide)) return Human();
    g_.PlayCall = "FIELDGOAL";
    g_.PlayPhase = "FIELDGOALRETURN";
    return true;
  }

  bool FieldGoalReturn() {
    if (!Quick()) {
      g_.PlayKind = 4;
      Draw(true, true, false);
    }
    if (!Computer(g_.DefenseSide)) return Human();
    g_.FieldGoalDefense = "BLOCK";
    if (!Run(engine_.RunFieldGoalPlay)) return false;
    if (!Quick()) hooks_.OpenCallBox(g_);
    return true;
  }

  bool Punt() {
    if (!Computer(g_.OffenseSide)) {
      Human();
      g_.Safety = "N";
      return false;
    }
    ChoosePuntKind(g_, *s_.dice);
    g_.PlayPhase = "PUNTRETURN";
    return true;
  }

  bool PuntReturn() {
    g_.PuntWatchFakes = "N";
    g_.HurryUpLock = "N";
    if (!Computer(g_.DefenseSide)) return Human();
    ChoosePuntReturn(g_, *s_.dice);
    g_.PuntWatchFakes = "N";
    return Run(engine_.RunPuntPlay);
  }

  bool ExtraPoint() {
    g_.YardsToGoal = 2;
    Draw(true, true, true);
    if (!Computer(g_.OffenseSide)) return Human();
    if (ChooseTry(g_, Rules(), *s_.dice) == 2) {
      g_.TryCall = "TRYTWO";
      g_.PlayPhase = "EXTRAPOINTOFFENSE";
      return true;
    }
    g_.TryCall = "TRYONE";
    if (!Run(engine_.RunTryPlay)) return false;
    // The try has handed the ball over; the kickoff is set up before the next call.
    g_.Down = 1;
    g_.YardsToGo = 10;
    g_.YardsToGoal = 100 - Rules().KickoffLine;
    ResetPlayState(g_);
    ApplyPhaseAfterTry(g_, Rules());
    return true;
  }

  bool Kickoff() {
    g_.Down = 1;
    g_.YardsToGo = 10;
    Draw(true, true, true);
    if (!Computer(g_.DefenseSide)) return Human();
    ChooseKickoff(g_, s_.slots, *s_.dice);
    g_.PlayPhase = "KICKRETURN";
    return true;
  }

  bool KickReturn() {
    if (!Computer(g_.OffenseSide)) return Human();
    return Run(engine_.RunKickoffPlay);
  }

  bool Offense() {
    if (!Quick()) hooks_.ShowPlayOptionList();
    hooks_.ShowQuarterbackPhoto(Quick() || s_.setup.ProgramSetup.FieldView != 0 ? std::nullopt
                                                                                : QuarterbackPhoto());
    g_.PlayCall.clear();
    g_.CounterOption = "N";
    g_.RolloutOption = "N";
    g_.ShotgunOption = "N";
    g_.QbOptionPlay = "N";
    g_.PlayActionOption = "N";
    g_.StayInBoundsOption = "N";
    if (g_.DrivePlays == 0) {
      g_.HeadOutOfBounds = "N";
      g_.QbMustPass = "N";
    }
    if (!Computer(g_.OffenseSide) && g_.ComputerBothOffenses != "Y") return Human();
    CoachOffenseCall(CoachContextOfRun());
    if (!Quick() && (g_.FieldRedrawNeeded == "Y" || g_.ShotgunOption == "Y")) hooks_.RedrawOffense();
    if (g_.PlayCall == "PUNTQUICK") {
      g_.PlayPhase = "DEFENSE";
    } else if (g_.PlayCall == "PT") {
      ChooseCoachPuntKind(g_, s_.slots, *s_.dice);
      g_.PlayPhase = "PUNTRETURN";
    } else if (g_.PlayCall == "FG" || g_.PlayCall == "FIELDGOAL") {
      g_.PlayCall = "FIELDGOAL";
      g_.PlayPhase = "FIELDGOALRETURN";
    } else {
      g_.PlayPhase = g_.PlayPhase == "EXTRAPOINTOFFENSE" ? "EXTRAPOINTDEFENSE" : "DEFENSE";
    }
    return true;
  }

  std::optional<std::filesystem::path> QuarterbackPhoto() const {
    const size_t off = At(g_.OffenseSide);
    const auto formation = static_cast<size_t>(g_.OffenseFormation);  // 1..12 since the entry
    const int32_t qb = PlayerEntry(s_.slots.lineups.OffenseLineup[off][formation][kQuarterbackSlot]);
    return ChoosePicture(s_.setup.ProgramFolder / "PlayerPhotos",
                         s_.slots.SlotRatings[off][static_cast<size_t>(qb)].PhotoFile, kDamagedPhotoBytes,
                         kShownPhotoBytes);
  }

  bool Defense() {
    g_.SavedPassBlockFlags = g_.PassBlockFlags;
    g_.SavedSplitWideBackFlags = g_.SplitWideBackFlag;
    g_.SavedSplitWideTightEndFlags = g_.SplitWideTightEndFlag;
    g_.DefenseStyle = "NORMAL";
    g_.CoverageDepth = "NORMAL";
    g_.PassSpread = "NORMAL";
    g_.BlitzerCount = 0;
    g_.BlitzListMarks.fill(0);
    g_.BlitzFlag.fill(0);
    if (!Computer(g_.DefenseSide) && g_.ComputerBothDefenses != "Y") {
      // The defence's list keeps the columns it had.
      g_.CallList = HumanCallList(g_, Rules()).Lines;
      return OpenBox();
    }
    CoachDefenseCall(CoachContextOfRun());
    if (!Quick() && g_.FieldRedrawNeeded == "Y") Draw(true, true, true);
    bool resolved = true;
    if (g_.TryCall != "TRYTWO") {
      if (g_.NetClient == "Y") {
        hooks_.SendDefenseCall(g_);
        return false;
      }
      if (g_.PlayCall == "PUNTQUICK") {
        resolved = Run(engine_.RunPuntPlay);
      } else if (g_.AudibleState == 1) {
        g_.PlayPhase = g_.PlayPhase == "EXTRAPOINTDEFENSE" ? "EXTRAPOINTOFFENSE" : "OFFENSE";
        g_.AudibleState = 2;
      } else {
        resolved = Run(engine_.RunScrimmagePlay);
      }
    } else {
      resolved = Run(engine_.RunTryPlay);
      if (resolved) ApplyPhaseAfterTry(g_, Rules());
    }
    g_.FieldRedrawNeeded = "N";
    return resolved;
  }

  Session& s_;
  Game& g_;
  GameHooks& hooks_;
  const PlayEngine& engine_;
  std::optional<CoachContext> coachContext_;  // see CoachContextOfRun
  // The refills' classified codes, kept while the run is quiet (FillCodesMemo): the driver makes
  // one run, and the memo follows the run number besides.
  FillCodesMemo fillCodes_;
};

}  // namespace

PlayEngine RealPlayEngine() {
  PlayEngine engine;
  engine.RunScrimmagePlay = [](Session& s) { RunScrimmagePlay(s); };
  engine.RunKickoffPlay = [](Session& s) { RunKickoffPlay(s); };
  engine.RunPuntPlay = [](Session& s) { RunPuntPlay(s); };
  engine.RunFieldGoalPlay = [](Session& s) { RunFieldGoalPlay(s); };
  engine.RunTryPlay = [](Session& s) { RunTryPlay(s); };
  engine.FinishGame = [](Session& s) { FinishGame(s); };
  return engine;
}

int PrepareNextPlay(Session& session, const PlayEngine& engine) {
  return Driver(session, engine).Run();
}

CallListEntries HumanCallList(const Game& g, const RulesRecord& rules) {
  const ShortText& phase = g.PlayPhase;
  const bool afterSafety = g.Safety == "Y";
  if (IsOffensePhase(phase)) return {{kScrimmagePlays.begin(), kScrimmagePlays.end()}, 4};
  if (IsDefensePhase(phase))
    return {{" 1 Basic Defense", " 2 Run", " 3 Pass", " 4 Prevent", " 5 Goal Line"}, 0};
  if (phase == "EXTRAPOINT") {
    const bool forcedTwo = g.Quarter > 4 && (rules.LeagueKind == "C" || rules.HighSchoolRules == 1) &&
                           g.OvertimePossessions[At(g.OffenseSide)] > 2;
    if (forcedTwo) return {{" 2 Try For Two"}, 1};
    if (rules.TwoPointConversions == 1) return {{" 1 Kick Extra Point", " 2 Try For Two"}, 1};
    return {{" 1 Kick Extra Point"}, 1};
  }
  if (phase == "KICKOFF") return {{" 1 Kick Deep", " 2 Kick Angle", " 3 Kick Squib", " 4 Kick Onside"}, 1};
  if (phase == "KICKRETURN") return {{" 1 Return", " 2 Watch Onside"}, 1};
  if (phase == "PUNT") {
    CallListEntries list{{" 1 Punt Deep", " 2 Sideline Punt", " 3 Pooch Punt"}, 1};
    if (!afterSafety) {
      for (const char* line : {" 4 Fake - Punter Run", " 5 Fake - Punter Pass", " 6 Return To Offense"})
        list.Lines.push_back(line);
    }
    return list;
  }
  if (phase == "PUNTRETURN") {
    CallListEntries list{{" 1 Punt Return"}, 1};
    if (!afterSafety) {
      for (const char* line : {" 2 Punt Block", " 3 Let Punt Roll", " 4 Fair Catch", " 5 Watch Fake Punt"})
        list.Lines.push_back(line);
    }
    return list;
  }
  if (phase == "FIELDGOAL") {
    return {{" 1 Kick Field Goal", " 2 Fake - Holder Run", " 3 Fake - Kicker Run", " 4 Fake - Holder Pass",
             " 5 Return To Offense"},
            1};
  }
  if (phase == "FIELDGOALRETURN") return {{" 1 Block Kick", " 2 Watch Fakes"}, 1};
  return {{}, 0};
}

std::vector<std::string> SpecialFormationEntries() {
  return {" Standard Formation", " I-Formation", " Trips Left", " Trips Right", " Single Wing"};
}

}  // namespace huddle
