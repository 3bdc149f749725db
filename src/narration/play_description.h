#pragma once

// The play told in lines: the description builder every play resolver reaches through the
// session's PlayNarrator, and the routines that tell runs, tackles and results, tries, weather
// and wind. Every line goes through the one append rule (narration_lines.h); a play that would
// need a 101st line ends its narration there with the lines written so far.

#include <cstdint>
#include <string_view>

#include "engine/play_narrator.h"

namespace huddle {

struct Session;

// Tells the play just resolved: the phrase draw, the names, the lead-in of a scrimmage play, the
// lines of the play's kind and the closing. Nothing at all (no line, no draw) while the session
// plays games en masse.
void BuildPlayDescription(Session& session);

// This play's wording of every phrase slot: one draw of 1..100 per slot picks the variant (40 %
// the first, then rarer ones), the library's text trimmed; a text under 3 characters falls back
// to the built-in phrase padded to 30. On a wet field, 1 time in 5, the fumble and drop slots
// (16, 18) say slot 121's text and slot 4 says slot 122's.
void DrawPlayPhrases(Session& session);

// The running play from the hand-off to the tackle.
void DescribeRun(Session& session);
// Who brought the ball carrier down, and where.
void DescribeTackle(Session& session);
// How the ball carrier went out of bounds, and where.
void DescribePlayEnd(Session& session);
// The gain, loss, first down, touchdown or safety of a run or completed pass.
void DescribePlayResult(Session& session);
// The passing play from the snap to the tackle: drop-back, pressure, time to throw, scramble
// (QBScrambled), the sack, the throw and the run after the catch. It decides the pass facts the
// statistics read: LadderReceiver, BadPassCalled, BallDefenderName and on a carom the result.
void DescribePass(Session& session);
void DescribeDropBack(Session& session);
void DescribeScramble(Session& session);
// The throw and its outcome (catch, incompletion, interception, carom).
void DescribeThrow(Session& session);
void DescribeRunAfterCatch(Session& session);
void DescribeInterceptionReturn(Session& session);
// The punt from the formation to the return. Decides the blocked punt's rusher (KickRusher,
// KickBlockerName, his KicksBlocked counts) and turns one fair catch in ten into a let-it-roll
// (PuntReturnCall "LETROLL"); a quick kick names the quarterback as punter (PunterName).
void DescribePunt(Session& session);
// The field-goal try: attempt, holder, snap, the kick and its result. Sets GameClock (999 before
// the fourth quarter, QuarterClock from it on), decides the blocked kick's rusher and whether a
// long miss is run back (MissedKickReturned, MissedKickReturnYards, MissedFieldGoalCatchSpot,
// Touchdown), which the field-goal resolver then counts.
void DescribeFieldGoal(Session& session);
// The run-back of a kickoff after the kick was told; nothing for an onside kick the kickers kept.
void DescribeKickoffReturn(Session& session);
// The sideline scare of a long punt return (the return itself stays as resolved).
void DescribeSidelineReturn(Session& session);
// The try after a touchdown; a two-point play ends with TryCall "2YES" or "2NO".
void DescribeTry(Session& session);
// Wind, rain, snow and one-sided-score remarks of a drive's first play.
void DescribeWeather(Session& session);
// The wind remark of a kick.
void DescribeWind(Session& session);

// Remarks after a run or pass, before its statistics: trick plays that stopped working,
// rushing, receiving and passing milestones, sack and interception counts, a passer's bad day.
// Nothing once more than 15 lines are written.
void ColorCommentary(Session& session);

// The wind speed a game's wind text stands for: the number it begins with ("5-15" 5, "40+" 40);
// 0 for "Calm", "Dome" and an empty text.
int32_t WindSpeedOf(std::string_view gameWind);

// The session's narration of every play: the builder and the colour commentary above, and the
// show (narration/narration_show.h), which the game window puts on screen through its hooks.
class PlayByPlayNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& session) override;
  void ColorCommentary(Session& session) override;
  void ShowPlayByPlay(Session& session) override;
};

}  // namespace huddle
