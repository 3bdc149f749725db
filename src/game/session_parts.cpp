// The Session's parts that belong to the subsystems above the model. The game room is the highest
// core room, the only one that may include every part's header, so the Session is built here.

#include "boxscore/box_file.h"
#include "coach/coach_situation.h"
#include "common/session.h"
#include "engine/box_file_writer.h"
#include "engine/engine_tallies.h"
#include "engine/play_narrator.h"
#include "engine/play_settlement.h"
#include "game/replay_challenge.h"
#include "narration/play_description.h"
#include "season/news_panels.h"
#include "season/report_state.h"
#include "stats/leaders/report_scope.h"
#include "teamreports/team_report_choices.h"

namespace huddle {

struct SessionParts {
  EngineTallies tallies;
  CoachSituation coachSituation;
  ReportState reports;
  ReportScope reportScope;
  TeamReportChoices teamReports;
  LeagueBoxFileWriter leagueBoxFileWriter;
  NewsPanels news;
  StandInNarrator standInNarrator;
  PlayByPlayNarrator playByPlay;
  ReplayChallengeRuling replayChallenge;
};

Session::Session(uint64_t seed)
    : parts_(std::make_unique<SessionParts>()),
      tallies(parts_->tallies),
      coachSituation(parts_->coachSituation),
      dice(std::make_unique<RandomDice>(seed)),
      showDice(std::make_unique<RandomDice>(seed ^ kShowSeedMix)),
      reports(parts_->reports),
      reportScope(parts_->reportScope),
      teamReports(parts_->teamReports),
      leagueBoxFileWriter(parts_->leagueBoxFileWriter),
      boxFileWriter(&leagueBoxFileWriter),
      news(parts_->news),
      standInNarrator(parts_->standInNarrator),
      playByPlay(parts_->playByPlay),
      narrator(&playByPlay),
      replayChallenge(parts_->replayChallenge),
      challengeRuling(&replayChallenge) {}

Session::~Session() = default;

}  // namespace huddle
