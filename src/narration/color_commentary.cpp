/*
 * Adds spoken remarks to a run or pass once its figures pass a milestone, such as 100 yards, a
 * tenth catch or a second sack. The run starts with a limit on the lines already told, then looks
 * at failed trick plays, then goes by play kind to the rushing or passing remarks. Those read a
 * player's game and season lines from the session and add the present play to them, so the numbers
 * spoken include it. Random draws thin out the remarks, and most of the text is built in callables
 * handed to the teller.
 */
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

// Keeps a negative value from wrapping to a huge index by turning it into 0. There is no upper
// check, so callers test the range first, as Line does.
size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// Remarks on trick plays and milestones after a run or pass, before its statistics are counted
// (the "this game" figures do not hold the play yet).
class Commentary : Telling {
 public:
  using Telling::Telling;

  void Run() {
    // The limit is tested once, at the start, so a play that has 15 lines can still end with more
    // than 15 after its remarks.
    if (g_.PbpLineCount > 15) return;
    TrickPlays();
    if (g_.PlayKind == 1) {
      Rushing();
    } else if (g_.PlayKind == 2) {
      Passing();
    }
  }

 private:
  int32_t G() const { return g_.YardsGained; }
  bool Touchdown() const { return g_.Touchdown == "Y"; }
  const StatLine& Line(int set, int32_t side, int32_t player) const {
    // Sides are 1 and 2 and players start at 1. Anything else gets the shared zero line, so
    // callers can read figures without a null test. The set index is not checked here.
    if ((side != 1 && side != 2) || player < 1 || player > kRosterPlayers) return Empty();
    return s_.slots.SlotStats[static_cast<size_t>(set)][Idx(side)][Idx(player)];
  }
  const StatLine& Season(int32_t side, int32_t player) const { return Line(kSeasonStats, side, player); }
  const StatLine& Today(int32_t side, int32_t player) const { return Line(kGameStats, side, player); }
  // True just on the play that reaches the mark: 95 to 103 crosses 100, while 100 to 107 does not,
  // so a mark is told once.
  static bool Crosses(int32_t before, int32_t after, int32_t mark) { return before < mark && after >= mark; }
  static std::string Ordinal(int32_t n) {
    switch (n) {
      case 2:
        return "2nd";
      case 3:
        return "3rd";
      default:
        return Num(n) + "th";
    }
  }

  void TrickPlays() {
    if (!IsAnyOf(g_.PlayCall, "DIRECTSNAP", "TRICKPASS", "FLEAFLKR", "HOOK&LAD", "REVERSEFLEAFLKR",
                 "PASSTOQB", "RBPASS", "TEPASS", "WRPASS", "REVERSE", "ENDAROUND", "DOUBLEREV",
                 "FAKEREVERSE")) {
      return;
    }
    if (Touchdown() || G() >= g_.YardsToGo) return;
    const int32_t little = Roll(2);
    // The limit becomes 2 or 3. One trick used is too few for a remark, two are enough on the
    // lower draw, three to five always are, and from six on the test below stays silent.
    const int32_t used = Roll(2) + 1;
    const int32_t tricks =
        g_.OffenseSide == 1 || g_.OffenseSide == 2 ? g_.TrickPlaysUsed[Idx(g_.OffenseSide)] : 0;
    const bool failed = G() <= little || (g_.PlayKind == 2 && g_.PassResult != "C");
    if (!(failed && tricks >= used && tricks < 6)) return;
    const int32_t r = Roll(10);
    Add(r == 1   ? "tricks aren't working anymore"
        : r == 2 ? "gadgets aren't working anymore"
        : r <= 4 ? "tricks are not fooling anyone"
        : r <= 6 ? "gadgets are not fooling anyone"
                 : "no fooling them anymore");
  }

  void Rushing() {
    const int32_t off = g_.OffenseSide;
    const StatLine& today = Today(off, g_.BallCarrier);
    const StatLine& season = Season(off, g_.BallCarrier);
    const int32_t y = today.RushYards;
    // The higher mark is tested first, so a run from 95 to 205 yards gets the 200-yard line and
    // not both.
    if (Crosses(y, y + G(), 200)) {
      AddLine([&] { return Num(y + G()) + " yards for him today!"; });
    } else if (Crosses(y, y + G(), 100)) {
      AddLine([&] { return Num(y + G()) + " yards for him today"; });
    }
    const int32_t a = today.RushAttempts + 1;
    const int32_t y2 = y + G();
    // The three draws are taken before the test and not inside it, so the random sequence moves on
    // equally whatever the figures are.
    const bool busy = OneIn(4);
    const bool good = OneIn(4);
    const bool great = OneIn(4);
    // Carries 30, 35 and 40 need no draw. Carry 12 with 104 yards speaks on the second draw, and a
    // play without a gain stays silent.
    if (G() >= 1 && ((a > 25 && busy) || a == 30 || a == 35 || a == 40 || (y2 > 100 && a > 10 && good) ||
                     (y2 > 150 && great))) {
      AddLine([&] { return Num(a) + " rushes, " + Num(y2) + " yards for " + g_.BallCarrierName; });
    }
    // The stored season figure is added to today's, so 960 before this game, 30 today and a gain
    // of 12 go from 990 to 1002 and cross 1000.
    const int32_t before = season.RushYards + today.RushYards;
    if (Crosses(before, before + G(), 2000)) {
      AddLine([&] { return Num(before + G()) + " yards on the season for him!"; });
    } else if (Crosses(before, before + G(), 1000)) {
      AddLine([&] { return Num(before + G()) + " yards on the season for him"; });
    }
    const int32_t scores = season.RushTouchdowns + today.RushTouchdowns;
    // The bar is 6 to 10 earlier scores. With 5 there is no remark, and with 10 or more it is
    // certain.
    const int32_t reach = Roll(5) + 5;
    if (Touchdown() && scores >= reach)
      AddLine([&] { return "rushing TD number " + Num(scores + 1) + " for him"; });
  }

  void Passing() {
    const int32_t off = g_.OffenseSide;
    const int32_t def = g_.DefenseSide;
    const bool complete = g_.PassResult == "C";
    const StatLine& caught = Today(off, g_.BallCarrier);
    const StatLine& caughtSeason = Season(off, g_.BallCarrier);
    if (complete) {
      const int32_t r = caught.Receptions + 1;
      const int32_t yards = caught.ReceivingYards + G();
      const bool drawn = OneIn(3);
      // The tenth catch and any catch that leaves him at 100 yards or more are told without luck;
      // from the eleventh on, a one-in-three draw is enough.
      if (yards > 99 || (r >= 11 && drawn) || r == 10) {
        AddLine([&] { return Num(r) + " catches, " + Num(yards) + " yards for him"; });
      }
      const int32_t before = caughtSeason.ReceivingYards + caught.ReceivingYards;
      if (Crosses(before, before + G(), 2000)) {
        AddLine([&] { return Num(before + G()) + " receiving yards for " + g_.BallCarrierName + "!"; });
      } else if (Crosses(before, before + G(), 1000)) {
        AddLine([&] { return Num(before + G()) + " receiving yards for " + g_.BallCarrierName; });
      }
    }
    const StatLine& thrown = Today(off, g_.Passer);
    const StatLine& thrownSeason = Season(off, g_.Passer);
    const int32_t c = thrown.Completions + 1;
    const int32_t t = thrown.PassAttempts + 1;
    // The rate is also left in the game state, not just used here. The attempt count includes this
    // throw, so the first pass of a game divides by 1 and not by 0.
    g_.RateResult = static_cast<double>(c) / t;
    const double rate = g_.RateResult;
    if (complete && G() > 3 && !Touchdown() && thrown.PassAttempts > 10) {
      const bool a = OneIn(3);
      const bool b = OneIn(2);
      const bool d = OneIn(2);
      // A passer at 21 of 28 has a rate of 0.75 and is mentioned when the second draw comes up.
      if ((rate > 0.6 && t > 40 && a) || (rate > 0.7 && b) || (rate > 0.8 && t > 15 && d) ||
          (G() > 30 && rate > 0.5 && t > 25)) {
        AddLine([&] { return g_.PasserName + " is now " + Num(c) + " of " + Num(t); });
        AddLine([&] { return "for " + Num(thrown.PassYards + G()) + " yards"; });
      }
    }
    if (Touchdown()) {
      const int32_t passes = thrownSeason.PassTouchdowns + thrown.PassTouchdowns;
      if (passes > 19) AddLine([&] { return "TD pass number " + Num(passes + 1) + " for " + g_.PasserName; });
      const int32_t catches = caughtSeason.ReceivingTouchdowns + caught.ReceivingTouchdowns;
      const int32_t reach = Roll(5) + 5;
      if (catches + 1 >= reach)
        AddLine([&] { return "TD catch number " + Num(catches + 1) + " for " + g_.BallCarrierName; });
    }
    if (g_.PassResult == "K") Sack(def);
    if (g_.PassResult == "I" || g_.PassResult == "X") BadDay(thrown, t, rate);
    if (g_.PassResult == "I") Interception(def, thrown, thrownSeason);
  }

  void Sack(int32_t def) {
    const StatLine& today = Today(def, g_.Tackler);
    const StatLine& season = Season(def, g_.Tackler);
    const int32_t n = today.Sacks + 1;
    if (n >= 2 && n <= 7) AddLine([&] { return "his " + Ordinal(n) + " sack today" + (n >= 4 ? "!" : ""); });
    const int32_t total = season.Sacks + today.Sacks + 1;
    // The bar is 6 to 15, so a seventh sack of the season may be told and a sixteenth is sure to
    // be.
    const int32_t reach = Roll(10) + 5;
    if (total > reach) {
      const bool onTheYear = OneIn(3);
      AddLine([&] {
        return onTheYear ? Num(total) + " sacks on the year" : "sack number " + Num(total) + " on the year";
      });
    }
  }

  void BadDay(const StatLine& thrown, int32_t t, double rate) {
    const int32_t p = thrown.PassInterceptions + 1;
    const bool picked = g_.PassResult == "I";
    // Testing fixed attempt counts keeps the remark from coming back after every bad throw.
    const bool checked = t == 20 || t == 26 || t == 33 || t == 39 || t == 45 || t == 52 || t == 57;
    if (!checked) return;
    if ((rate < 0.3 && t > 20) || (p > 1 && t > 10 && rate < 0.3 && picked) || (p > 2 && rate < 0.5)) {
      AddLine([&] { return g_.PasserName + " is having a terrible day!"; });
      if (p > 2) AddLine([&] { return "he's thrown " + Num(p) + " picks today"; });
    }
  }

  void Interception(int32_t def, const StatLine& thrown, const StatLine& thrownSeason) {
    const StatLine& today = Today(def, g_.Interceptor);
    const StatLine& season = Season(def, g_.Interceptor);
    const std::string_view name = t_.LastNameText(def, g_.Interceptor);
    const int32_t n = today.Interceptions + 1;
    if (n >= 2 && n <= 7) AddLine([&] { return Ordinal(n) + " pick today for " + std::string(name) + "!"; });
    const int32_t total = season.Interceptions + today.Interceptions + 1;
    const int32_t reach = Roll(4);
    if (total > reach) AddLine([&] { return "Int number " + Num(total) + " for " + std::string(name); });
    // Both lines must be free of interceptions, and the season line alone must hold more than 100
    // attempts; today's throws do not help to reach that.
    if (thrownSeason.PassInterceptions + thrown.PassInterceptions == 0 && thrownSeason.PassAttempts > 100) {
      AddLine([&] { return "the first int for " + g_.PasserName + "!"; });
    }
  }

  // The figures of nobody (no side or player): one zero line, made once, not one per play.
  static const StatLine& Empty() {
    static const StatLine kEmpty{};
    return kEmpty;
  }
};

}  // namespace

void TellColorCommentary(Teller& t) {
  Commentary(t).Run();
}

}  // namespace narration

// Call it before the play is added to the statistics. With a stored 95 yards, a gain of 8 crosses
// 100; with 103 already stored, the same gain runs from 103 to 111 and the milestone is missed.
void ColorCommentary(Session& session) {
  narration::Tell(session, narration::TellColorCommentary);
}

}  // namespace huddle
