#pragma once

// A punt or a field-goal attempt on the scrimmage fixture's two sides: side 1 ("AAA") kicks from
// its own 40 against side 2 ("BBB"). Side 1's punter is player 40 ("Boot"), its place kicker 41
// ("Leg"), its holder the quarterback (6) and its long snapper the centre (9); side 2's punt and
// first kick returner is player 42 ("Dash"). All of them have real seasons. A narrator records
// the play as it is built and shown and stands in for the narration's kick facts (the blocker's
// name, a missed field goal run back).

#include <cstdint>
#include <string>
#include <vector>

#include "common/session.h"
#include "engine/play_narrator.h"
#include "model/game.h"
#include "scrimmage_fixture.h"

namespace huddle::test {

inline constexpr int kPunter = 40;
inline constexpr int kPlaceKicker = 41;
inline constexpr int kReturner = 42;
inline constexpr int kHolder = 6;
inline constexpr int kSnapper = 9;

struct KickMoment {
  std::string playCall, puntOutcome, fieldGoalOutcome, fumble, touchdown, safety, flag;
  int32_t playKind = 0, kickDistance = 0, returnYards = 0, yardsGained = 0, ballCarrier = 0;
  int32_t yardsToGoal = 0;
  std::vector<std::string> lines;
};

class KickNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& s) override {
    ++built;
    built_ = Moment(s.game);
    inner.BuildPlayDescription(s);
    Game& g = s.game;
    g.KickBlockerName = blocker;
    if (g.PlayKind == 4 && g.FieldGoalOutcome == "M" && missReturnYards >= 0) {
      g.MissedKickReturned = 1;
      g.MissedKickReturnYards = missReturnYards;
      g.MissedFieldGoalCatchSpot = missCatchSpot;
      if (missReturnScores) g.Touchdown = "Y";
    }
  }
  void ColorCommentary(Session& s) override { inner.ColorCommentary(s); }
  void ShowPlayByPlay(Session& s) override {
    ++shown;
    shown_ = Moment(s.game);
    inner.ShowPlayByPlay(s);
  }

  const KickMoment& AtBuild() const { return built_; }
  const KickMoment& AtShow() const { return shown_; }

  StandInNarrator inner;
  int built = 0, shown = 0;
  std::string blocker = "Wall";
  int32_t missReturnYards = -1;  // below 0: a missed kick is not run back
  int32_t missCatchSpot = 0;
  bool missReturnScores = false;

 private:
  static KickMoment Moment(const Game& g) {
    KickMoment m;
    m.playCall = g.PlayCall;
    m.puntOutcome = g.PuntOutcome;
    m.fieldGoalOutcome = g.FieldGoalOutcome;
    m.fumble = g.FumbleOutcome;
    m.touchdown = g.Touchdown;
    m.safety = g.Safety;
    m.flag = g.PenaltyOnPlay;
    m.playKind = g.PlayKind;
    m.kickDistance = g.KickDistance;
    m.returnYards = g.ReturnYards;
    m.yardsGained = g.YardsGained;
    m.ballCarrier = g.BallCarrier;
    m.yardsToGoal = g.YardsToGoal;
    for (int32_t line = 1; line <= g.PbpLineCount && static_cast<size_t>(line) < g.PbpLines.size(); ++line)
      m.lines.push_back(g.PbpLines[static_cast<size_t>(line)]);
    return m;
  }
  KickMoment built_, shown_;
};

struct KickFixture : PlayFixture {
  KickFixture() {
    session->narrator = &kickNarrator;
    Tables& tables = session->tables;
    for (int year : {2006, 2007}) {
      for (int league : {1, 2}) {
        tables.EraKickReturnAverage(league, year) = 22;
        tables.EraPuntReturnAverage(league, year) = 9;
        tables.EraPuntAverage(league, year) = 42;
        tables.EraFieldGoalRate(league, year) = 0.8;
      }
    }
    Game& g = game();
    g.DefenseEraKickReturnAverage = 22;
    g.DefenseEraPuntReturnAverage = 9;
    g.DefenseEraPuntAverage = 42;
    g.DefenseEraFieldGoalRate = 0.8;
    g.YardsToGoal = 60;
    g.Down = 4;
    g.YardsToGo = 8;
    g.PlayPhase = "PUNTRETURN";
    g.PlayCall = "PUNTDEEP";
    g.PuntReturnCall = "RETURN";
    g.FieldGoalDefense = "BLOCK";
    g.QuickPlayMode = "Y";
    g.TossWinner = 1;
    g.OpeningKicker = 1;
    g.OpeningReceiver = 2;
    g.SideController = {"", "C", "H"};
    rules().GoalpostLocation = "ENDLINE";
    rules().MissedFieldGoalLine = "LINE+7";
    rules().InjuriesOn = 1;

    TeamSlots& t = slots();
    for (size_t side = 1; side <= 2; ++side) {
      t.lineups.Punter[side] = kPunter;
      t.lineups.FieldGoalKicker[side] = kPlaceKicker;
      t.lineups.PuntReturner[side] = kReturner;
      t.lineups.KickReturners[side] = {0, kReturner, 0, 0};
      t.lineups.Holder[side] = kHolder;
      t.lineups.LongSnapper[side] = kSnapper;
      t.SlotTeams[side].Won = 5;
      t.SlotTeams[side].Lost = 3;
      t.SlotLastNames[side][kPunter] = "Boot      ";
      t.SlotLastNames[side][kPlaceKicker] = "Leg       ";
      t.SlotLastNames[side][kReturner] = "Dash      ";
      t.SlotShortNames[side][kPunter] = "B. Boot";
      StatLine& punter = Real(static_cast<int>(side), kPunter);
      punter.Games = 16;
      punter.Punts = 80;
      punter.PuntYards = 3440;
      punter.PuntsBlocked = 0;
      punter.PuntReturnsAllowed = 40;
      punter.PuntReturnYardsAllowed = 380;
      StatLine& kicker = Real(static_cast<int>(side), kPlaceKicker);
      kicker.Games = 16;
      kicker.FieldGoalAttempts = 30;
      kicker.FieldGoalsMade = 25;
      kicker.FieldGoalLong = 54;
      StatLine& returner = Real(static_cast<int>(side), kReturner);
      returner.Games = 16;
      returner.PuntReturns = 35;
      returner.PuntReturnYards = 320;
      returner.PuntReturnLong = 60;
      returner.FairCatches = 15;
      returner.KickReturns = 30;
      returner.KickReturnYards = 700;
      returner.KickReturnLong = 70;
      returner.Fumbles = 2;
      for (int p : {kPunter, kPlaceKicker, kReturner})
        t.SlotPlayers[side][static_cast<size_t>(p)].Durability = 4;
    }
  }

  // The play's result text in the play log.
  std::string LogResult() { return game().PlayLog[static_cast<size_t>(game().PlayLogCount)].Description; }
  StatLine& ThisGame(int side, int player) {
    return session->slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
  }
  // Messages sent to the peer that begin with `type`.
  int SentOfType(const std::string& type) const {
    int n = 0;
    for (const std::string& m : playHooks.sent) n += m.rfind(type, 0) == 0 ? 1 : 0;
    return n;
  }

  KickNarrator kickNarrator;
};

}  // namespace huddle::test
