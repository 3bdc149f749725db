#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/dice.h"
#include "common/messages.h"
#include "league/league.h"
#include "league/setup.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// The parts of the Session that belong to the subsystems above the model. The Session owns one of
// each; they are built in game/session_parts.cpp, the one file that knows them all, so a file that
// never touches a part does not compile its header (include the part's own header to use it).
struct CoachSituation;
struct EngineTallies;
struct NewsPanels;
struct ReportScope;
struct ReportState;
struct TeamReportChoices;
class BoxFileWriter;
class ChallengeRuling;
class LeagueBoxFileWriter;
class PlayByPlayNarrator;
class PlayNarrator;
class ReplayChallengeRuling;
class StandInNarrator;
struct SessionParts;

// Everything one running program (or one test, or one parallel simulation) knows. There is no
// program-wide state: routines take the parts of a Session they read and write.
struct Session {
  explicit Session(uint64_t seed = 1);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  // Holds the upper subsystems' parts named by the references below; declared first, so that it is
  // built before them.
  std::unique_ptr<SessionParts> parts_;

 public:
  Setup setup;
  Tables tables;
  League league;
  TeamSlots slots;
  Game game;
  // The engine's calibration counters since the program started; no game resets them.
  EngineTallies& tallies;
  // The computer coach's view of the game; the lineup autofill reads and sets it.
  CoachSituation& coachSituation;
  std::unique_ptr<Dice> dice;
  // Draws that only shape what is seen or heard (which tackle sound, whether the crowd cheers a
  // long gain): apart from `dice`, so that showing a play never changes the game's later draws.
  static constexpr uint64_t kShowSeedMix = 0x5eed5a11d5ULL;
  std::unique_ptr<Dice> showDice;
  // The report on its way to the viewer, the printer, a file or the mail.
  ReportState& reports;
  // The divisions and teams league-wide reports cover.
  ReportScope& reportScope;
  // The team reports window's statistics set, scope and ticked sections.
  TeamReportChoices& teamReports;

  // Where the engine shows and asks things; the game window points this at itself.
  QuietHooks quietHooks;
  GameHooks* hooks = &quietHooks;
  // Message boxes, Yes/No questions and beeps; the program points this at its Qt message boxes.
  QuietMessages quietMessages;
  Messages* messages = &quietMessages;

  // Where a finished league game's box file goes: the box-file writer of the league folder,
  // unless a test or tool points it elsewhere (nullptr: no box file is written).
  LeagueBoxFileWriter& leagueBoxFileWriter;
  BoxFileWriter* boxFileWriter;
  // "Y" while a developer tool plays games en masse: game films are not written.
  std::string MassAutoplayRunning = "N";
  // "Y" while the automatic-play timer is to start the next scheduled game; the week reports stop
  // the chain.
  std::string AutoplayContinue = "N";
  // "Y" while Pause holds the chain, or another game launcher keeps a hidden autoplay window from
  // starting a game of its own.
  std::string AutoplayPaused = "N";
  // The main window's news panels.
  NewsPanels& news;
  // "Y" makes the main window rebuild its news panels at its next activation; windows that change
  // league data set it.
  std::string NewsNeedsRebuild = "Y";
  // "Y" right after a game ended, until the main window has taken note.
  std::string GameJustFinished = "N";
  // "Y" while the main window's hidden developer buttons are shown.
  std::string DeveloperToolsShown = "N";
  // The league folder as a league or scenario game launcher found it.
  std::filesystem::path SavedLeagueFolder;
  // The narration of every resolved play: the play told in lines. The stand-in (no lines) stays
  // for callers that want the play's facts without its telling.
  StandInNarrator& standInNarrator;
  PlayByPlayNarrator& playByPlay;
  PlayNarrator* narrator;
  // 1 once a pass was told as underthrown; it stays set while the program runs (every later near
  // catch of an incompletion is then told as an errant throw), so no game start clears it.
  int32_t UnderthrownSaid = 0;
  // The overturn of a challenged ruling and the charge of a lost challenge; the replay window and
  // games between computer coaches both go through it. None: a challengeable ruling is settled as
  // not challenged.
  ReplayChallengeRuling& replayChallenge;
  ChallengeRuling* challengeRuling;
};

}  // namespace huddle
