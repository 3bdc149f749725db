// The kicks told in lines: the punt from the formation to the return, the field-goal try with the
// run-back of a missed long kick, the kickoff's run-back, and the sideline scare a long return
// now and then gets. The blocked kick's rusher and a missed kick run back are facts the kick
// resolvers read afterwards (KickRusher, KickBlockerName, the blocker's KicksBlocked,
// MissedKickReturned, MissedKickReturnYards, MissedFieldGoalCatchSpot, Touchdown).

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/kick_plays.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

constexpr uint8_t kTackleSound = 1;
constexpr uint8_t kLongBlockSound = 2;
constexpr uint8_t kBlockSound = 3;
constexpr uint8_t kKickSound = 5;
constexpr uint8_t kCheerSound = 6;

// The rusher draw of a blocked kick is repeated for a weak defender; after this many draws the
// last one drawn blocked it.
constexpr int32_t kMaxRusherDraws = 100;

// The yards from the nearer goal line, as the lines write them: with a leading blank (" 35").
std::string SpotText(int32_t yards) {
  // The blank lets a line be joined directly: "at the" and " 35" make "at the 35".
  return " " + Num(yards);
}

// What the kick routines share: the sides and the blocked kick's rusher.
class KickTelling : public Telling {
 public:
  using Telling::Telling;

 protected:
  int32_t Off() const { return g_.OffenseSide; }
  int32_t Def() const { return g_.DefenseSide; }
  // Side 2 is the home side. The cheer sound is tied to this test, so a score by side 1 is told
  // without it.
  bool HomeIs(int32_t side) const { return side == 2; }
  const TeamRecord* Team(int32_t side) const {
    return side == 1 || side == 2 ? &s_.slots.SlotTeams[Idx(side)] : nullptr;
  }
  int32_t SeasonYear(int32_t side) const {
    const TeamRecord* team = Team(side);
    // Year 0 stands for no team, which makes tests such as "after 2001" come out false.
    return team == nullptr ? 0 : team->SeasonYear;
  }
  const StatLine* RealLine(int32_t side, int32_t player) const {
    // Gives null for an unknown side or player, so callers must test it. The pointer leads into
    // the session's own slots and is not to be freed.
    if ((side != 1 && side != 2) || player < 1 || player > kRosterPlayers) return nullptr;
    return &s_.slots.SlotStats[kRealStats][Idx(side)][Idx(player)];
  }
  // A line that says a phrase alone, where no step measures it (nor words the phrase in a quiet
  // game).
  void AddPhrase(int32_t slot) {
    AddLine([&] { return Phrase(slot); });
  }
  void ReplacePhrase(int32_t slot) {
    ReplaceLine([&] { return Phrase(slot); });
  }
  int32_t DefenseRating(int32_t player) const {
    // An unknown defender rates 0, which lies under every 1..10 draw, so DrawKickRusher treats him
    // as a weak one.
    if ((Def() != 1 && Def() != 2) || player < 1 || player > kRosterPlayers) return 0;
    return s_.slots.SlotRatings[Idx(Def())][Idx(player)].TotalDefense;
  }

  // The defender who blocked the kick: one of the first seven slots of the defence's formation,
  // drawn again while a weak one is drawn (4 in 5, his rating under a 1..10 draw). He is
  // KickRusher, his play-by-play name KickBlockerName, and the block is counted for him.
  std::string DrawKickRusher() {
    int32_t rusher = 0;
    for (int32_t draw = 0; draw < kMaxRusherDraws; ++draw) {
      rusher = t_.DefenseInSlot(Roll(7));
      const int32_t again = Roll(5);
      const int32_t bar = Roll(10);
      // A rating of 3 is redrawn when the first draw is under 5 and the second is 4 or more, 56
      // times in 100. A rating of 10 or more is kept at once.
      if (!(again < 5 && DefenseRating(rusher) < bar)) break;
    }
    g_.KickRusher = rusher;
    g_.KickBlockerName = t_.PlayByPlayName(Def(), rusher);
    // The block is added to the statistics here, so this method must run once for a blocked kick;
    // a second call would draw another man and count a second block.
    CreditBlockedKick(s_.slots, Def(), rusher);
    return g_.KickBlockerName;
  }
};

// ---- Punt ------------------------------------------------------------------------------------

class PuntTeller : KickTelling {
 public:
  using KickTelling::KickTelling;

  void Run() {
    const int32_t d = g_.YardsToGoal - g_.KickDistance;
    // Turns yards to the goal into a yard line. From 65 out a 40-yard kick lands at 25; from 80
    // out a 25-yard kick gives 55, which is written as 45.
    d_ = SpotText(d > 50 ? std::abs(d - 100) : d);

    const int32_t weak = Roll(300);
    // Settled once for the whole punt, because Return opens with the poor signal and RunBack
    // closes with the complaint about it, and the two must agree.
    weakSignal_ = g_.YardsGained < 0 && weak == 1;
    // These arrays belong to the game state and outlast the play, so old values are wiped before
    // the first line is told.
    g_.LineBallSpot.fill(0);
    g_.LineBallInAir.fill(0);

    bool toSignal = false;
    if (g_.PlayCall == "PUNTQUICK") {
      QuickKick();
    } else {
      toSignal = Formation();
      if (!toSignal) BeforeTheSnap();
    }
    // Short play-by-play skips the snap, the rush and the flight, but the signal and the ending
    // are still told. A quick kick goes through TheKick in either mode.
    if (!toSignal) TheKick();
    Signal();
    Ending();
  }

 private:
  bool Outcome(const char* code) const { return g_.PuntOutcome == code; }
  bool Blocked() const { return Outcome("BK"); }
  bool Safety() const { return g_.Safety == "Y"; }
  int32_t Returner() const {
    return Def() == 1 || Def() == 2 ? s_.slots.lineups.PuntReturner[Idx(Def())] : 0;
  }
  const StatLine& ReturnerReal() const {
    const StatLine* line = RealLine(Def(), Returner());
    // Falls back to a zero line held by the teller itself, so the reference stays good as long as
    // the teller lives.
    return line == nullptr ? empty_ : *line;
  }

  // Step 2: the quarterback kicks from the shotgun; he stands for the punter from here on.
  void QuickKick() {
    const std::string q = t_.PlayByPlayName(Off(), t_.OffenseInSlot(6));
    g_.QuarterbackName = q;
    Add(q + " from the shotgun");
    Add(Roll(10) <= 2 ? "it's a punt" : "he's punting");
    g_.SnapperName = t_.PlayByPlayName(Off(), t_.OffenseInSlot(9));
    g_.PunterName = q;
  }

  // Step 3; true when short play-by-play goes straight on to the returner's signal.
  // Nothing after measures the punt's lines (its size picks the formation line's form, measured by
  // its parts): they are made only for a reader, their draws taken first.
  bool Formation() {
    const std::string_view phrase = Trim(PhraseText(102));
    // The name, a blank and the phrase must stay within 30 characters: 12 and 17 make 30 and fit,
    // while 12 and 18 make 31 and give the shorter "to punt".
    const bool fits = p_.size() + 1 + phrase.size() < 31;
    AddLine([&] { return fits ? p_ + " " + std::string(phrase) : p_ + " to punt"; });
    if (!t_.ShortPlayByPlay()) return false;
    // Takes the place of the formation line just added, so short play-by-play shows one line for
    // the kick.
    ReplaceLine([&] { return p_ + " kicks"; });
    return true;
  }

  // Steps 4 to 7.
  void BeforeTheSnap() {
    if (OneIn(3)) TellWind(t_);
    // More than 90 yards to go means the ball is inside the punting side's own 10, which puts the
    // punter near or behind his goal line.
    if (g_.YardsToGoal > 90) {
      const int32_t r = Roll(10);
      Add(r <= 3 ? "standing in the end zone" : r <= 5 ? "in his own end zone" : "from his own end zone");
      if (g_.YardsToGoal > 95) {
        // Inside the 5 the end-zone line is reworded and not followed by another, hence Replace.
        Replace(Roll(10) <= 3 ? "at the back of the end zone" : "from the back of the end zone");
      }
    }
    // A safety leaves out the snap line here and the bad snap, rush, kick and tip in TheKick; the
    // story picks up again at the flight.
    if (Safety()) return;
    // The draw stands outside the callable on purpose. Moved inside, it would be skipped when the
    // line is not made, and every later draw would shift.
    const int32_t r = Roll(10);
    AddLine([&] {
      return r <= 3   ? s_name_ + " with the snap"
             : r == 4 ? s_name_ + " snaps it"
                      : "the snap from " + s_name_;
    });
  }

  // Steps 8 to 14.
  void TheKick() {
    bool rushed = false;
    if (!Safety()) {
      BadSnap();
      rushed = Rush();
    }
    if (Blocked()) {
      if (Roll(10) >= 4) Hurry();
    } else if (!Safety()) {
      if (rushed) {
        Hurry();
        const int32_t r = Roll(10);
        Add(r <= 2   ? "he got it off"
            : r <= 4 ? "he gets it away"
            : r == 5 ? "just gets it off!"
            : r <= 7 ? "he just got it off!"
                     : "he got the kick off");
      } else {
        const int32_t r = Roll(10);
        AddLine([&] {
          return r == 1   ? std::string("the kick")
                 : r <= 3 ? "the kick from " + p_
                 : r == 4 ? p_ + " boots it"
                 : r == 5 ? p_ + " punts it"
                 : r == 6 ? p_ + " kicks it"
                 : r == 7 ? p_ + " kicks"
                          : std::string("here's the kick");
        });
      }
    }
    bool tipped = false;
    if (!Safety()) {
      // Marks the ball 40 percent of the way along: from 65 with a 45-yard kick that is 65 - 18 =
      // 47. Flight later marks the landing at 20.
      t_.Spot(RoundHalfEven(g_.YardsToGoal - 0.4 * g_.KickDistance));
      t_.InAir();
      t_.Sound(kKickSound);
      // The result goes on to Flight, so that a short kick that was tipped is not also called a
      // terrible one.
      tipped = Tip();
    }
    Flight(tipped);
    if (!Blocked()) HangTimeAndDirection();
  }

  void BadSnap() {
    bool told = false;
    if (Outcome("F") || Blocked()) {
      const int32_t r = Roll(5);
      // A fumble that loses more than 15 yards is sure to be told as a bad snap. Other fumbles and
      // blocks get it one time in five, and any other punt one time in thirty.
      told = r == 1 || (Outcome("F") && g_.YardsGained < -15);
    } else {
      told = OneIn(30);
    }
    if (!told) return;
    const int32_t r = Roll(10);
    Add(r <= 3 ? "low snap!" : r <= 6 ? "bad snap!" : "high snap!");
    if (g_.YardsGained < -15) AddLine([&] { return "it's over the head of " + p_ + "!"; });
    const bool recovered = OneIn(3);
    // A fumble or a loss of 15 or more rules out the recovery line, so it cannot follow a ball
    // told as going over his head.
    if (recovered && !Outcome("F") && g_.YardsGained >= -14) {
      const int32_t w = Roll(10);
      AddLine([&] { return w <= 2 ? p_ + " has got it" : w == 3 ? p_ + " came up with it" : p_ + " has it"; });
    }
  }

  bool Rush() {
    // Later tests overwrite earlier ones, so their order ranks them: a fumble sets 70, a short
    // kick from deep raises it to 90, a called block to 99 and a real block to 100. At 100 no draw
    // can exceed the chance, so the rush is certain.
    int32_t chance = 2;
    if (Outcome("F")) chance = 70;
    if (!Outcome("OB") && g_.YardsToGoal > 50 && g_.KickDistance < 30) chance = 90;
    if (g_.PuntReturnCall == "BLOCK") chance = 99;
    if (Blocked()) chance = 100;
    if (Roll(100) > chance) return false;
    const int32_t r = Roll(10);
    Add(r == 1   ? "here comes the rush"
        : r <= 3 ? "big rush"
        : r <= 6 ? "they're coming after it"
                 : "heavy rush");
    return true;
  }

  void Hurry() {
    AddPhrase(181);
    // Replaces the phrase just added, so there is one hurry line whichever wording wins.
    if (OneIn(3)) ReplaceLine([&] { return p_ + " better hurry"; });
  }

  // Step 12; true when the punt was tipped.
  bool Tip() {
    const bool drawn = OneIn(4);
    // The bar runs from 16 to 30 yards, so a kick of 30 or more is not told as tipped. Both draws
    // are taken even when the outcome rules a tip out.
    const int32_t shortOf = Roll(15) + 15;
    const bool tipped = drawn && !IsOneOf(g_.PuntOutcome, {"BK", "F", "OB"}) && g_.YardsToGoal > 50 &&
                        g_.KickDistance < shortOf;
    if (tipped) {
      const int32_t r = Roll(10);
      Add(r <= 2 ? "someone tipped it!" : r <= 4 ? "it's tipped!" : "someone got a hand on it!");
    }
    if (g_.PlayCall == "PUNTPOOCH") Add(Roll(10) <= 2 ? "it's a pooch punt" : "pooch punt");
    return tipped;
  }

  // Step 13.
  void Flight(bool tipped) {
    if (!Blocked()) {
      const int32_t pause = Roll(7) + 35;
      // Adds a pause for a kick longer than a bar of 36 to 42 yards, unless more than 8 lines have
      // been told.
      if (g_.KickDistance > pause && t_.Count() <= 8) Add("..");
      const int32_t booming = Roll(15) + 49;
      if (g_.KickDistance >= booming) {
        const int32_t r = Roll(10);
        AddLine([&] { return r == 1 ? std::string("booming kick") : r == 2 ? std::string("he got all of that one") : Phrase(25); });
        t_.InAir();
        Add("..");
        const int32_t huge = Roll(10) + 70;
        // Reached just for a booming kick, and the bar is 71 to 80 yards, so 81 or more is certain
        // to amaze.
        if (g_.KickDistance > huge) {
          const int32_t w = Roll(4);
          Add(w == 1 ? "holy cow!" : w == 2 ? "oh my goodness!" : "wow!");
          t_.InAir();
          Add("..");
        }
      } else {
        const int32_t shortOf = Roll(10) + 20;
        const int32_t deepEnough = Roll(10) + 30;
        // The second bar, 31 to 40, asks for room to kick: from 30 yards out a short punt is not
        // mocked, from 41 or more it may be. Pooch and sideline calls are short by design and are
        // left out.
        if (g_.KickDistance < shortOf && !tipped && deepEnough < g_.YardsToGoal &&
            !IsAnyOf(g_.PlayCall, "PUNTPOOCH", "PUNTSIDELINE")) {
          const int32_t r = Roll(10);
          AddLine([&] {
            return r <= 2   ? std::string("terrible kick")
                   : r == 3 ? std::string("lousy kick")
                   : r == 4 ? std::string("awful kick")
                            : Phrase(24);
          });
          t_.InAir();
        }
      }
    }
    t_.Spot(g_.YardsToGoal - g_.KickDistance);
    t_.InAir();
  }

  // Step 14.
  void HangTimeAndDirection() {
    bool told = false;
    if (Outcome("FC")) {
      told = Roll(10) <= 9;
    } else {
      const int32_t a = Roll(10);
      const int32_t b = Roll(2);
      const int32_t c = Roll(5);
      const int32_t d = Roll(2);
      // Favours short returns. With no return either coin alone will do, three times in four; a
      // return of 6 needs a first draw of 7 or more and its coin.
      told = (g_.ReturnYards < a && b == 1) || (g_.ReturnYards < c && d == 1);
    }
    const int32_t shortOf = Roll(10) + 30;
    // Comes last so that it can cancel the draw: a pooch, a kick under a bar of 31 to 40 yards, or
    // more than 9 lines told leaves no hang-time remark.
    if (g_.PlayCall == "PUNTPOOCH" || g_.KickDistance < shortOf || t_.Count() > 9) told = false;
    if (told) {
      const int32_t r = Roll(10);
      AddLine([&] {
        return r <= 2   ? std::string("good hang time")
               : r == 3 ? std::string("high kick")
               : r == 4 ? std::string("way up there")
                        : Phrase(103);
      });
      t_.InAir();
      if (t_.Count() <= 8) Add("..");
    }
    if (g_.PlayCall == "PUNTSIDELINE" && ReturnerReal().PuntReturnTouchdowns > 0 && t_.Count() <= 12) {
      const bool away = Roll(10) <= 3;
      AddLine([&] { return away ? "kicking away from " + r_ : "trying to kick away from " + r_; });
    }
    Direction();
  }

  void Direction() {
    bool corner = false;
    bool sideline = false;
    if (Outcome("TB")) {
      const int32_t a = Roll(10);
      const int32_t b = Roll(10);
      // A kick over 40 yards gets two chances at the corner and fails just when both draws are 9
      // or 10, one time in 25. Between 31 and 40 there is one chance, 8 in 10.
      corner = (g_.KickDistance > 30 && a < 9) || (g_.KickDistance > 40 && b < 9);
    } else if (Outcome("OB")) {
      const int32_t d = g_.YardsToGoal - g_.KickDistance;
      const int32_t landing = d > 50 ? std::abs(d - 100) : d;
      // The nearer the goal line the ball goes out, the likelier the corner: out at the 3, draws
      // of 4 to 15 pass, and at the 15 or beyond none does.
      if (landing < Roll(15)) {
        if (Roll(3) <= 2) {
          corner = true;
        } else {
          sideline = Roll(2) == 1;
        }
      } else {
        sideline = Roll(3) <= 2;
      }
    }
    if (sideline) Add(Roll(10) <= 2 ? "toward the sideline" : "heading for the sideline");
    if (corner) {
      const int32_t r = Roll(10);
      AddLine([&] {
        return r <= 2 ? std::string("heading for the corner") : r <= 4 ? std::string("toward the corner") : Phrase(26);
      });
    }
  }

  // Steps 15 to 17.
  void Signal() {
    if (Outcome("FC")) {
      const int32_t r = Roll(5);
      AddLine([&] {
        return r == 1   ? r_ + " calls for a fair catch"
               : r == 2 ? r_ + " waves his hand"
               : r == 3 ? std::string("fair catch signaled for")
                        : r_ + " signals for a fair catch";
      });
      t_.InAir();
      // Turns one fair catch in ten into a ball left to roll. It must happen before the next test,
      // which tells the roll, and before Ending, which then skips the catch.
      if (OneIn(10)) g_.PuntReturnCall = "LETROLL";
    }
    if (g_.PuntReturnCall == "LETROLL" && !Blocked()) {
      const int32_t r = Roll(10);
      AddLine([&] {
        const TeamRecord* team = Team(Def());
        const std::string city = team == nullptr ? std::string() : std::string(Trim(team->City.substr(0, 15)));
        return r <= 2 ? city + " will let it roll" : r <= 4 ? r_ + " will let it roll" : "they'll let it roll";
      });
    }
    if (g_.PuntBouncedBack == "Y") Add("it bounces backwards!");
  }

  // Step 18.
  void Ending() {
    if (Outcome("F")) {
      Add("fumble!");
    } else if (Blocked()) {
      const std::string name = DrawKickRusher();
      const bool its = Roll(10) <= 6;
      AddLine([&] { return its ? "it's blocked by " + name + "!" : "blocked by " + name + "!"; });
      t_.Sound(kKickSound);
    } else if (Outcome("TB")) {
      Add("touchback");
      // Spots count yards to the goal line, so a negative one lies 1 to 7 yards inside the end
      // zone.
      t_.Spot(-Roll(7));
      t_.InAir();
    } else if (Outcome("OB")) {
      const int32_t r = Roll(3);
      AddLine([&] {
        return (r == 1   ? "it rolls out of bounds at the"
                : r == 2 ? "it's out at the"
                         : "out of bounds at the") +
               d_;
      });
      t_.InAir();
    } else if (Outcome("RD")) {
      const int32_t r = Roll(3);
      AddLine([&] {
        return (r == 1 ? "it rolls dead at the" : r == 2 ? "it's dead at the" : "rolls dead at the") + d_;
      });
      t_.InAir();
    } else if (Outcome("FC") && g_.PuntReturnCall != "LETROLL") {
      FairCatch();
    } else if (Outcome("RET")) {
      Return();
    }
  }

  void FairCatch() {
    const bool and_ = Roll(5) == 1;
    AddLine([&] { return (and_ ? "and he catches it at the" : "he makes the catch at the") + d_; });
    t_.InAir();
    const StatLine& real = ReturnerReal();
    const int32_t muff = Roll(20);
    const int32_t sure = Roll(10);
    // A returner with no fumbles and at least 10 punt returns is steady whatever the draw, so he
    // does not drop the ball.
    const bool steady = real.Fumbles == 0 && real.PuntReturns >= sure;
    if (!(muff == 1 && g_.PuntBouncedBack != "Y") || steady) return;
    const int32_t r = Roll(10);
    // Rewrites the catch just told, so the drop stands in its place. The punt's outcome is left as
    // it was; just the words change.
    ReplaceLine([&] { return r <= 2 ? "he dropped it!" : r <= 7 ? r_ + " dropped it!" : "he bobbled it!"; });
    AddLine([&] { return "but he covered it up at the" + d_; });
    const int32_t fumbles = Roll(2) + 2;
    const int32_t returns = Roll(10);
    // The bars are 3 or 4 fumbles and 1 to 10 returns. A man with no punt returns on record misses
    // even the lowest one, so the remark is sure for him.
    if (!(real.Fumbles <= fumbles && real.PuntReturns >= returns)) Add("a little unsure back there");
  }

  // Steps 19 to 22: the return.
  void Return() {
    t_.Sound(OneIn(5) ? kBlockSound : kLongBlockSound);
    // Opens an empty line that the next Replace fills. Without it, the first Replace would wipe
    // out the last line told before the return.
    AddBlank();
    if (weakSignal_) {
      const int32_t r = Roll(5);
      Replace(r == 1   ? r_ + " calls for a fair catch"
              : r == 2 ? r_ + " waves his hand in the air"
              : r == 3 ? "fair catch signaled for by " + r_
                       : r_ + " signals for a fair catch");
      Add("pretty weak signal!");
      // A fresh empty line again, or the catch wording below would overwrite the "pretty weak
      // signal!" line.
      AddBlank();
    }
    t_.Spot(g_.YardsToGoal - g_.KickDistance);
    const int32_t r = Roll(10);
    if (r == 1 || r == 6) {
      ReplaceLine([&] { return r_ + " at the" + d_; });
    } else if (r == 2 || r == 7) {
      ReplaceLine([&] { return r_ + " from the" + d_; });
    } else if (r <= 4) {
      ReplaceLine([&] { return "from the" + d_; });
      AddLine([&] { return "it's " + r_; });
    } else if (r == 5) {
      ReplaceLine([&] { return r_ + " has it at the" + d_; });
    } else {
      ReplaceLine([&] { return r_ + " catches it at the" + d_; });
    }
    const bool touchdown = g_.Touchdown == "Y";
    // Short play-by-play drops the run-back but keeps the tackle and the yardage line.
    if (!t_.ShortPlayByPlay()) RunBack(touchdown);
    if (!touchdown) {
      t_.Sound(kTackleSound);
      TellTackle(t_);
      YardageLine();
    } else {
      Add("Touchdown!");
      if (HomeIs(Def())) t_.Sound(kCheerSound);
    }
  }

  void RunBack(bool touchdown) {
    const int32_t n = g_.ReturnYards;
    const int32_t r = Roll(10);
    // No step measures the return's lines: each is made only for a reader, its draws taken first.
    AddLine([&] {
      return r <= 2 ? Phrase(105) : r <= 4 ? std::string("nowhere to go") : r <= 6 ? std::string("no room to run") : Phrase(105);
    });
    // Each longer stage rewrites the same line, so the last bar reached decides what is read. A
    // return of 15 passes all three, at most 4, 10 and 15, and ends with the daylight wording.
    if (n >= Roll(3) + 1) {
      const int32_t w = Roll(10);
      ReplacePhrase(w <= 3 || n < 7 ? 11 : 9);
    }
    if (n >= Roll(5) + 5) {
      const int32_t w = Roll(10);
      Replace(w <= 2 ? "he has running room" : w <= 4 ? "he has an opening" : "he has some running room");
    }
    if (n >= Roll(3) + 12) {
      const int32_t w = Roll(10);
      ReplaceLine([&] { return w <= 2 ? std::string("lots of daylight") : w <= 4 ? std::string("big opening") : Phrase(10); });
    }
    const int32_t clear = Roll(7) + 17;
    const bool drawn = OneIn(5);
    if (n >= clear && drawn) Add("in the clear");
    const int32_t far = Roll(15) + 30;
    if (touchdown || g_.YardsGained > far) {
      AddBlank();
      // Adding yards moves the ball back up the field, against the punt. From 65 with a 45-yard
      // kick and a draw of 3 the spot is 65 + 3 - 45 + 20 = 43.
      t_.Spot(g_.YardsToGoal + Roll(5) - g_.KickDistance + 20);
      const bool phrase = Roll(2) == 1;
      ReplaceLine([&] { return phrase ? Phrase(12) : r_ + " " + Phrase(120); });
    }
    // The scare ends with the returner stepping out, so a fumble or a real touchdown must not get
    // it. OneIn stands first, so its draw is taken in those cases too.
    if (OneIn(300) && g_.FumbleOutcome == "N" && !touchdown) TellSidelineReturn(t_);
    if (weakSignal_) Add("they never gave him the fair catch");
    if (touchdown) AddPhrase(Roll(2) == 1 ? 41 : 13);
    // The sum is the yards still left to the far goal line: a 45-yard kick from 65 returned 75
    // leaves 45 - 65 - 75 + 100 = 5, under 10, so the yard lines are counted off.
    if ((touchdown && n > 40) || (n > 30 && g_.KickDistance - g_.YardsToGoal - n + 100 < 10)) {
      Add("30");
      Add("20");
      Add("10");
    }
  }

  void YardageLine() {
    const int32_t n = g_.ReturnYards;
    const bool lossForm = n < 0 && OneIn(10);
    // The wording draw is taken for a gain alone, so gains and losses use up different numbers of
    // draws.
    const int32_t r = n > 0 ? Roll(10) : 0;
    const int32_t big = Roll(10) + 15;
    AddLine([&] {
      std::string line;
      if (n < 0) {
        line = lossForm ? Num(-n) + " yard loss on the return" : "loss of " + Num(-n) + " on the return";
      } else if (n > 0) {
        line = r <= 3   ? Num(n) + " yard return"
               : r <= 5 ? "return of " + Num(n) + " yards"
                        : "return of " + Num(n);
        if (n == 1) line = "return of 1";
      } else {
        line = "nothing on the return";
      }
      // A loss of 2 or more gets the mark, and so does a gain over a bar of 16 to 25 yards; 26 is
      // certain to.
      if (n < -1 || n > big) line += "!";
      return line;
    });
  }

  // The punter, the snapper and the returner as the game names them (the quick kick names the
  // quarterback and his snapper there), read in place.
  const std::string& p_ = g_.PunterName;
  const std::string& s_name_ = g_.SnapperName;
  const std::string& r_ = g_.ReturnerName;
  // The landing spot with its leading blank, set by Run before any step reads it and not changed
  // afterwards.
  std::string d_;
  bool weakSignal_ = false;
  StatLine empty_{};
};

// ---- Field goal ------------------------------------------------------------------------------

class FieldGoalTeller : KickTelling {
 public:
  using KickTelling::KickTelling;

  void Run() {
    // Before the fourth quarter the clock is set to 999, so the "under 30" test for a game winner
    // cannot be met. From the fourth on, the quarter's own clock counts.
    g_.GameClock = g_.Quarter < 4 ? 999 : g_.QuarterClock;
    // No step measures a field goal's lines: each is made only for a reader, its draws taken first.
    AddLine([&] { return Num(g_.FieldGoalDistance) + " " + Phrase(106) + " " + g_.KickerName; });
    if (!t_.ShortPlayByPlay()) BeforeTheKick();
    // A false result stops here, before the cheer and the run-back.
    if (!Result()) return;
    if (Outcome("G") && HomeIs(Off())) t_.Sound(kCheerSound);
    MissReturned();
  }

 private:
  bool Outcome(const char* code) const { return g_.FieldGoalOutcome == code; }
  int32_t Distance() const { return g_.FieldGoalDistance; }
  bool Modern() const { return SeasonYear(Off()) > 2001; }
  const PlayerRecord* RoleRecord(const PerSide<int32_t>& role) const {
    return Off() == 1 || Off() == 2 ? t_.Player(Off(), role[Idx(Off())]) : nullptr;
  }
  bool SnapperLacksFlag() const {
    const PlayerRecord* snapper = RoleRecord(s_.slots.lineups.LongSnapper);
    // A missing snapper counts as one without the flag, so both cases lead to the same lines; the
    // holder below is treated alike.
    return snapper == nullptr || snapper->LongSnapperFlag == 0;
  }
  bool HolderLacksFlag() const {
    const PlayerRecord* holder = RoleRecord(s_.slots.lineups.Holder);
    return holder == nullptr || holder->HolderFlag == 0;
  }
  const std::string& S() const { return g_.SnapperName; }
  // The current line says a phrase, and a new line follows with the text `next()` gives.
  template <class Make>
  void ThenLine(int32_t slot, Make&& next) {
    ReplaceLine([&] { return Phrase(slot); });
    AddLine(next);
  }

  // Step 3: holder, wind, the situation, the snap and the kick in the air.
  void BeforeTheKick() {
    if (OneIn(3) || (Modern() && HolderLacksFlag())) AddLine([&] { return g_.HolderName + " to hold"; });
    TellWind(t_);
    // A field goal's three points give the lead when the score is level or the side is 1 or 2
    // behind. At 3 behind they would just tie, so the remark is left out.
    if (g_.ScoreMargin <= 0 && g_.ScoreMargin >= -2) {
      AddLine([&] { return Phrase(107); });
      if (g_.GameClock < 30 || (g_.Quarter > 4 && s_.league.RulesText.RulesTextLeagueKind != "C"))
        Replace("he'll try for a game winner");
    }
    if (OneIn(2)) {
      if (Distance() < Roll(20) + 10) {
        AddLine([&] { return Phrase(108); });
      } else if (Distance() > Roll(3) + 48) {
        AddLine([&] { return Phrase(109); });
      }
    }
    // The draw is kept apart from the outcome test, so it is taken for any outcome. A good snap
    // then comes up two times in three.
    const bool snapDrawn = Roll(3) < 3;
    const bool goodSnap = IsOneOf(g_.FieldGoalOutcome, {"G", "M", "K", "BK"}) && snapDrawn;
    if (goodSnap) {
      AddLine([&] { return Phrase(110); });
      // The three wordings share one line: each further draw that succeeds rewrites it.
      if (OneIn(2)) {
        ReplaceLine([&] { return "clean snap from " + S(); });
        if (OneIn(3)) ReplaceLine([&] { return "good snap from " + S(); });
      }
    }
    const bool snapLine = OneIn(3);
    if ((Modern() && SnapperLacksFlag()) || (snapLine && !goodSnap)) {
      const bool with = Roll(10) <= 3;
      AddLine([&] { return with ? S() + " with the snap" : "the snap from " + S(); });
    }
    // Must follow the good-snap lines, since it is told whether one was announced; the same snap
    // would otherwise be called good and bad.
    BadSnap(goodSnap);
    t_.Sound(kKickSound);
    bool low = false;
    if (IsOneOf(g_.FieldGoalOutcome, {"G", "M", "K"})) {
      AddLine([&] { return Phrase(112); });
      low = OneIn(30);
      if (low) Add(Roll(10) <= 2 ? "it's low" : "low kick");
    }
    if (low || Outcome("BK")) return;
    // Longer kicks hang longer. At 50 yards the first two pauses are certain, and the third needs
    // a draw of 9 or less out of 15.
    if (Distance() > 30) Add("..");
    if (Distance() > Roll(15) + 30) Add("..");
    if (Distance() > Roll(15) + 40) Add("..");
  }

  void BadSnap(bool goodSnap) {
    bool bad = OneIn(30);
    if (Modern()) {
      bad = OneIn(2);
      const int32_t r = Roll(20);
      if (SnapperLacksFlag() && r == 1) bad = true;
    }
    if (IsOneOf(g_.FieldGoalOutcome, {"M", "K", "BK"}) && OneIn(7)) bad = true;
    // Has the last word over the draws above, which are still taken, so a snap already called good
    // cannot turn bad.
    if (goodSnap) bad = false;
    if (!bad) return;
    AddLine([&] { return Phrase(111); });
    if (Modern() && SnapperLacksFlag()) ReplaceLine([&] { return "bad snap from " + S() + "!"; });
    AddLine([&] { return Phrase(182); });
  }

  // Step 4; false when the routine ends with the result (a miss not drawn for the chalkboard).
  bool Result() {
    if (Outcome("M")) return Miss();
    if (Outcome("G")) {
      Good();
    } else if (Outcome("BK")) {
      // Naming the blocker also credits him with the block in the statistics, so this has to
      // happen even when the line itself is not made.
      const std::string name = DrawKickRusher();
      const int32_t r = Roll(10);
      AddLine([&] {
        return r <= 2 || r == 5 || r == 6 ? "it's blocked by " + name + "!"
               : r <= 4                   ? "the kick is blocked by " + name + "!"
                                          : "blocked by " + name + "!";
      });
    }
    return true;
  }

  bool Miss() {
    const SetupRecord& setup = s_.setup.ProgramSetup;
    if (setup.ShowVideoChalkboard != 0 && setup.FieldView == 1) {
      Add("no good");
      // Ends the routine through Run, so a miss told this way is not looked at for a run-back.
      return false;
    }
    AddBlank();
    if (Distance() < Roll(20) + 45) {
      const int32_t r = Roll(100);
      if (r <= 66) {
        ReplacePhrase(113);
      } else if (r <= 70) {
        // This wording needs a kick longer than a bar of 46 to 55 yards; a shorter one falls back
        // to the usual phrase.
        if (Distance() > Roll(10) + 45) {
          ThenLine(114, [&] { return Phrase(117); });
        } else {
          ReplacePhrase(113);
        }
      } else if (r <= 90) {
        ThenLine(115, [&] { return Phrase(116); });
      } else {
        ReplacePhrase(180);
      }
    } else {
      const int32_t r = Roll(10);
      if (r <= 7) {
        ThenLine(115, [&] { return Phrase(116); });
      } else if (r <= 9) {
        ThenLine(114, [&] { return Phrase(117); });
      } else {
        ReplacePhrase(180);
      }
    }
    // A miss from 20 yards or less is sure to get a further line, one from 30 or more gets none.
    // One time in ten that line is about the coach.
    if (Distance() < Roll(10) + 20) {
      const bool plain = Roll(10) <= 9;
      AddLine([&] { return plain ? Phrase(118) : g_.OffenseCoachName + " " + Phrase(137); });
    }
    return true;
  }

  void Good() {
    AddBlank();
    if (Distance() < Roll(15) + 30) {
      const int32_t r = Roll(100);
      if (r == 51) {
        ThenLine(99, [&] { return Phrase(143) + "!"; });
      } else {
        if (r <= 40) {
          // The empty text opens a line for the phrase set after these branches. Without it, that
          // Replace would wipe out the phrase just told.
          ThenLine(114, [] { return std::string(); });
        } else if (r <= 50) {
          ThenLine(115, [] { return std::string(); });
        }
        ReplacePhrase(143);
      }
    } else {
      const int32_t r = Roll(100);
      if (r <= 40) {
        ThenLine(114, [&] { return Phrase(143); });
      } else if (r <= 80) {
        ThenLine(115, [&] { return Phrase(143); });
      } else if (r <= 82) {
        ThenLine(99, [&] { return Phrase(143) + "!"; });
      } else if (r == 83) {
        ReplacePhrase(143);
        // One time in a hundred the good kick is told as a disputed one. The recorded outcome
        // stays good.
        if (OneIn(100)) {
          Replace("it's wide left");
          Add("but they said it's good!");
          Add("the refs blew that one!");
        }
      } else {
        ReplacePhrase(143);
      }
    }
    const int32_t longKick = Roll(5) + 50;
    const int32_t veryLong = Roll(10) + 55;
    const int32_t either = Roll(2);
    // Rewrites the last line for a long kick. At 50 yards or less it does not apply, at 53 it
    // needs a low first bar and the coin, and at 65 or more it is certain.
    if (Distance() >= longKick && (Distance() >= veryLong || either == 1)) ReplacePhrase(119);
  }

  // Step 6: a long miss the defence's first kick returner fields in the end zone and runs back.
  void MissReturned() {
    const bool goalLinePosts = s_.league.LeagueRules.GoalpostLocation == "GOALLINE";
    const int32_t beyond = Roll(10) + 40;
    const int32_t first = Roll(3);
    const int32_t longEnough = Roll(5) + 50;
    const int32_t second = Roll(3);
    // Distance and a one-in-three draw open the way, and with goal-line posts there is a second,
    // easier way with a bar of 41 to 50. A 56-yard miss with other posts is returned one time in
    // fifteen after the next draw.
    const bool eligible =
        (goalLinePosts && Distance() > beyond && first == 1) || (Distance() >= longEnough && second == 1);
    if (!eligible || !Outcome("M") || !OneIn(5)) return;

    g_.MissedKickReturned = 1;
    const int32_t returner = Def() == 1 || Def() == 2 ? s_.slots.lineups.KickReturners[Idx(Def())][1] : 0;
    const std::string r = t_.PlayByPlayName(Def(), returner);
    // Counted from the goal the returner runs toward, so 101 to 109 means 1 to 9 yards deep in his
    // own end zone.
    g_.MissedFieldGoalCatchSpot = 100 + Roll(9);
    // Gives 12 to 30 yards, and the extra draw can bring it to 50 at most. "big return!" below
    // asks for more than 50, so it goes with the touchdown, whose length is 101 to 109.
    g_.MissedKickReturnYards = Roll(10) + Roll(10) + 10;
    if (OneIn(3)) g_.MissedKickReturnYards += Roll(20);
    const int32_t breakaway = Roll(5);
    const int32_t longest = Roll(20) + 30;
    const StatLine* real = RealLine(Def(), returner);
    if (breakaway == 1 && real != nullptr && real->KickReturnLong > longest) {
      g_.Touchdown = "Y";
      // The length is set to the whole way from the catch to the far goal line, so it agrees with
      // the touchdown.
      g_.MissedKickReturnYards = g_.MissedFieldGoalCatchSpot;
    }
    const int32_t yards = g_.MissedKickReturnYards;
    Add(r + " will try and return it!");
    if (yards < Roll(10) + 10) {
      Add("not much running room");
    } else {
      Add(yards > Roll(20) + 20 ? "has room to run" : "has some running room");
    }
    if (yards > 50) Add("big return!");
    if (g_.Touchdown == "Y") {
      Add("he'll score!");
      Add("Touchdown!");
      return;
    }
    int32_t spot = g_.MissedFieldGoalCatchSpot - yards;
    // Folds the spot back to a yard line: a catch at 105 and 28 yards leave 77, told as the 23.
    if (spot > 50) spot = 100 - spot;
    Add("he's tackled at the " + Num(spot));
  }
};

// ---- Kickoff return --------------------------------------------------------------------------

class KickoffReturnTeller : KickTelling {
 public:
  using KickTelling::KickTelling;

  void Run() {
    if (g_.OnsideRecovered == "Y") return;
    r_ = g_.YardsGained;
    // Yards left to the goal where the return ends, needed by both steps below. Starting 95 away,
    // a 25-yard return leaves 70, which Finish writes as the 30.
    e_ = g_.YardsToGoal - r_;
    if (g_.PlayCall != "KICKONSIDE" && !t_.ShortPlayByPlay()) RunBack();
    Finish();
  }

 private:
  bool Scored() const { return g_.Touchdown == "Y"; }

  // Step 2.
  void RunBack() {
    // The three bars are 7 to 12, 18 to 24 and 26 to 35, each drawn when its test is reached. A
    // return of 25 matches none of them and gets no line here, but still goes on to CountUp.
    if (r_ < Roll(6) + 6) {
      if (!Scored()) t_.Sound(kTackleSound);
      const int32_t r = Roll(10);
      AddLine([&] { return r <= 2 ? Phrase(105) : r <= 4 ? std::string("not going anywhere") : Phrase(9); });
      if (OneIn(100)) {
        Replace("got room to run");
        Add("slipped and fell!");
      }
    } else if (r_ < Roll(7) + 17) {
      AddPhrase(9);
    } else if (r_ > Roll(10) + 25) {
      AddBlank();
      if (OneIn(50)) {
        ReplacePhrase(Roll(10) <= 3 ? 9 : 105);
        AddPhrase(17);
        // Opens a new line so that the wording below does not overwrite the phrase just told.
        AddBlank();
      }
      const int32_t r = Roll(10);
      ReplaceLine([&] {
        return r <= 2   ? std::string("he has a wedge in front")
               : r == 3 ? Phrase(22)
               : r <= 5 ? std::string("with a lane")
                        : Phrase(10);
      });
    }
    if (r_ > 20) CountUp();
  }

  void CountUp() {
    // One step for each ten yards past the 15, five at most: a return ending 60 from the goal
    // gives 2, so "the 25" and "the 30" are called. With none to call the loop does not run.
    const int32_t steps = std::min(VbInt((85 - e_) / 10.0), 5);
    if (g_.YardsToGoal > 80 && t_.Count() <= 10) {
      Add("at the 20");
      t_.Spot(80);
    }
    // The yard lines are counted just for a return that starts inside the returner's own 15.
    if (g_.YardsToGoal <= 85) return;
    for (int32_t step = 0, yard = 25; step < steps; ++step, yard += 5) {
      AddLine([&] { return "the " + Num(yard); });
      const int32_t enough = Roll(3) + 2;
      const bool drawn = OneIn(2);
      // The bar is 3 to 5 steps, so a return with one or two keeps the plain yard lines.
      if (steps >= enough && drawn) {
        const int32_t r = Roll(5);
        const char* prefix = r == 1   ? "past the "
                             : r == 2 ? "he gets a block at the "
                             : r == 3 ? "he cuts back at the "
                             : r == 4 ? "he sheds a tackler at the "
                                      : "";
        ReplaceLine([&] { return prefix + Num(yard); });
        t_.Spot(100 - yard);
      }
    }
  }

  // Steps 3 to 9.
  void Finish() {
    if (r_ >= g_.YardsToGoal) {
      AddBlank();
      const int32_t r = Roll(5);
      if (r == 1) {
        Replace(Phrase(12));
        // Keeps the phrase just told: the Replace after these branches writes into this new line.
        AddBlank();
      } else if (r == 2) {
        Replace("they're not gonna get him");
        AddBlank();
      }
      Replace(Phrase(13));
      t_.Spot(Roll(15) + 20);
    } else if (r_ > 49) {
      Replace(Phrase(12));
      Add(Phrase(3) + " " + g_.TacklerName);
      t_.Spot(Roll(15) + 30);
    } else {
      if (OneIn(500) && g_.FumbleOutcome == "N") {
        Replace("down the sideline");
        Add(Phrase(12));
        if (OneIn(4)) {
          Add("he's gone");
          Add("Touchdown!");
          if (HomeIs(Off())) t_.Sound(kCheerSound);
        }
        Add("wait a minute");
        Add("they're saying he stepped out");
      }
      if (!Scored()) t_.Sound(kTackleSound);
      TellTackle(t_);
    }
    const bool dotsDrawn = Roll(3) < 3;
    const int32_t deep = Roll(20) + 10;
    if (dotsDrawn && e_ < deep) {
      // The number of pauses, 1 to 3, is drawn once when the loop starts and then counted down.
      for (int32_t n = Roll(3); n > 0; --n) {
        Add("...");
        t_.Spot(20);
      }
    }
    if (Scored()) {
      Add("Touchdown!");
      if (HomeIs(Off())) t_.Sound(kCheerSound);
      return;
    }
    if (g_.Touchdown != "N") return;
    t_.Sound(kTackleSound);
    const std::string at = SpotText(e_ < 50 ? e_ : 100 - e_);
    // Lines stay short: up to 24 characters the spot is appended, so 24 and " at the 30" make 34;
    // a longer line gets the spot on a line of its own.
    if (t_.LastSize() > 24) {
      AddLine([&] { return "at the" + at; });
    } else {
      t_.Append(" at the" + at);
    }
    Praise();
    const int32_t near = Roll(20);
    // Ties the saving tackle to how close he got: 3 yards out passes for draws of 4 to 20, while
    // 20 yards out or more cannot pass.
    if (e_ < near && r_ > 30) {
      const int32_t r = Roll(5);
      const std::string& t = g_.TacklerName;
      AddLine([&] {
        return r == 1   ? "Touchdown saving tackle by " + t
               : r == 2 ? t + " just got him!"
               : r == 3 ? "what hustle by " + t
                        : t + " saved a touchdown!";
      });
    }
    const int32_t r = Roll(3);
    AddLine([&] {
      if (r_ == 0) return std::string("no return");
      if (r_ == 1) return std::string("return of 1");
      return r == 1   ? Num(r_) + " yard return"
             : r == 2 ? "return of " + Num(r_) + " yards"
                      : "return of " + Num(r_);
    });
  }

  void Praise() {
    // The bar is 36 to 55 yards, so a return of 56 or more always gets past it. Even then the
    // third kind says nothing.
    if (r_ <= Roll(20) + 35) return;
    const int32_t kind = Roll(3);
    if (kind == 1) {
      const int32_t r = Roll(5);
      Add(r == 1 ? "great runback" : r == 2 ? "great return" : "nice return!");
    } else if (kind == 2) {
      Add(OneIn(5) ? "that sets up good field position!" : "great field position!");
    }
  }

  int32_t r_ = 0;
  int32_t e_ = 0;
};

}  // namespace

void TellPunt(Teller& t) {
  // The teller object lasts for this call, so the landing spot and the weak signal kept in it
  // cannot reach the next punt.
  PuntTeller(t).Run();
}

void TellFieldGoal(Teller& t) {
  FieldGoalTeller(t).Run();
}

void TellKickoffReturn(Teller& t) {
  KickoffReturnTeller(t).Run();
}

// The scare of a long return: down the sideline, maybe a touchdown, then the spot where he stepped
// out. The return itself is not changed.
void TellSidelineReturn(Teller& t) {
  // Takes the place of the current line, so the text told just before it is lost.
  t.Replace("down the sideline");
  t.Add(t.Phrase(12));
  if (t.OneIn(4)) {
    t.Add("he's gone");
    t.Add("Touchdown!");
  }
  t.Add("..");
  t.Add("wait a minute");
  t.Add("they're saying he stepped out");
}

}  // namespace narration

// Run it once for a punt, after its outcome, distance and return are set. It does more than talk:
// it may change PuntReturnCall to LETROLL, and it counts a blocked kick.
void DescribePunt(Session& s) {
  narration::Tell(s, narration::TellPunt);
}

// Read the missed-kick return fields and Touchdown after this call, since the run-back of a long
// miss is decided inside it. A second call would draw anew and could count a second block.
void DescribeFieldGoal(Session& s) {
  narration::Tell(s, narration::TellFieldGoal);
}

void DescribeKickoffReturn(Session& s) {
  narration::Tell(s, narration::TellKickoffReturn);
}

void DescribeSidelineReturn(Session& s) {
  narration::Tell(s, narration::TellSidelineReturn);
}

}  // namespace huddle
