/*
 * Writes the closing lines of a play: who made the tackle and where, how the carrier left the
 * field, and what the play gained or scored. Three tellers derive the end spot from the yards to
 * the goal and the yards gained, and each is built for one call and run once. They share the game
 * record, so a tackle told here can rename the tackler, and the result routine settles the
 * touchdown, fumble and leap flags. Dice are rolled outside the text lambdas, so a quiet game that
 * makes no text still rolls alike.
 */
#include <cstdlib>
#include <string>

#include "common/fixed_text.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

// Clamps a negative number to 0 before the cast, which would otherwise turn -1 into a huge index.
size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// What the three closing routines share: the end spot and its yard line.
class EndTeller : public Telling {
 public:
  using Telling::Telling;

 protected:
  int32_t G() const { return g_.YardsGained; }
  // The end spot counted from the defence's goal, and its yard line.
  int32_t EndSpot() const { return g_.YardsToGoal - G(); }
  // Folds the distance from the defence's goal into a yard line of 0 to 50. With 70 yards to the
  // goal and a gain of 12 the end spot is 58, told as the 42. An end spot above 100 lies behind
  // the offence's own goal line and gives a negative number, so the tackle tells that case in
  // words.
  int32_t YardLineNumber() const {
    const int32_t e = EndSpot();
    return e <= 50 ? e : 100 - e;
  }
  bool RunOrPass() const { return g_.PlayKind == 1 || g_.PlayKind == 2; }
  const std::string& T() const { return g_.TacklerName; }
};

class TackleTeller : EndTeller {
 public:
  using EndTeller::EndTeller;

  void Run() {
    // Leaves plays without a tackle untold: no defender recorded, a score, a two-point try that
    // gained its 2 yards, a kneel-down, an onside kick, or a carrier who went out of bounds, whose
    // ending has its own routine.
    if (g_.PlayCall == "KICKONSIDE" || g_.PlayDefender == 0 || g_.Touchdown == "Y" || G() >= g_.YardsToGoal ||
        (g_.TryCall == "TRYTWO" && G() >= 2) || g_.PlayCall == "QBKNEEL" || g_.OutOfBounds == "Y") {
      return;
    }
    const int32_t e = EndSpot();
    t_.Spot(e);
    if (t_.Count() > 1) t_.SpotAt(t_.Count() - 1, e);
    // The spot, "in the end zone" or "at the <yard line>": only its size decides whether it gets a
    // line of its own, so it is measured by its parts and made only for a reader.
    const bool spotSaid = !(g_.PlayKind == 2 && G() == g_.PassDepth);
    // The spot is left out for a pass whose gain equals its depth, meaning no run after the catch.
    // Otherwise its size is the lead plus the digits: "at the " and 42 make 7 + 2 = 9.
    const int32_t yardLine = YardLineNumber();
    const std::string_view lead = e > 100 ? "in the end zone" : "at the ";
    const size_t spotSize = lead.size() + (e > 100 ? 0 : NumSize(yardLine));
    auto spot = [&] { return e > 100 ? std::string(lead) : std::string(lead) + Num(yardLine); };

    const bool fumble = IsOneOf(g_.FumbleOutcome, {"Y", "O", "D"});
    const int32_t r = Roll(50);
    // A fumble makes the tackle a hard hit 30 times in 50, any other play once in 50. A loss adds
    // a chance of one in ten, and a run longer than a rolled 11 to 30 yards cancels the hit. Each
    // roll is made before its test, so the number of rolls here does not depend on the gain.
    bool hit = fumble ? r <= 30 : r == 1;
    const bool lossHit = OneIn(10);
    if (G() < 0 && lossHit) hit = true;
    const int32_t longRun = Roll(20) + 10;
    if (g_.PlayKind == 1 && G() > longRun) hit = false;

    // Opens the line that the tackle wording then replaces; without it the wording would overwrite
    // the last line told before.
    AddBlank();
    if (g_.Touchdown != "Y") t_.Sound(1);
    if (hit) {
      Hit();
    } else {
      // The order matters: the wording records which line holds the tackle, and the long-gain
      // ending may write over that line.
      TackleWording();
      Finally();
    }
    if (!RunOrPass()) return;
    if (spotSaid) {
      // With a spot of 9 characters, a tackle line of up to 19 takes it on its end and one of 20
      // gives it a line of its own. The joining space is not in the sum, so a joined line can
      // reach 29.
      if (t_.LastTrimmedSize() + spotSize > 28) {
        AddLine(spot);
      } else {
        ReplaceLine([&] { return std::string(RTrim(t_.Last())) + " " + spot(); });
      }
    }
    const bool exclaim = OneIn(3);
    if (hit && g_.FumbleOutcome == "Y" && exclaim) t_.Append("!");
    // Gaining all but 10 of a long distance brings the ball back to where a first-and-ten began:
    // with 17 to go, a gain of 7 does it.
    if (g_.YardsToGo >= 15 && G() == g_.YardsToGo - 10)
      AddLine([] { return "near the original line of scrimage"; });
  }

 private:
  // The tackle's line, "<a><b>" (or "<a><b><c>"): its size decides how the spot is told after it
  // (and after a kick return, how its yard line is told), so a quiet game keeps its sizes.
  void ReplaceTackle(std::string_view a, std::string_view b, std::string_view c = {}) {
    ReplaceSizedLine(SizeOf({a, b, c}), [&] { return std::string(a).append(b).append(c); });
  }

  void TackleWording() {
    // Remembers the current line as the tackle's, so that a long-gain ending can find it again
    // even after further lines were added.
    tackleLine_ = t_.Count();
    // Once in 300 the carrier goes down by phrase 4 first and the tackler comes on a second line.
    // The remembered line then moves to that second one, which keeps phrase 4 from being
    // overwritten.
    if (OneIn(300)) {
      t_.Replace(Phrase(4));
      const bool touches = OneIn(10);
      if (touches) {
        AddSizedLine(SizeOf({T(), " touches him down"}), [&] { return T() + " touches him down"; });
      } else {
        AddSizedLine(SizeOf({T(), " ", PhraseText(184)}), [&] { return T() + " " + Phrase(184); });
      }
      tackleLine_ = t_.Count();
      return;
    }
    const int32_t r = Roll(30);
    if (r <= 3 || r == 14) {
      ReplaceTackle("tackled by ", T());
    } else if (r == 4) {
      ReplaceTackle(T(), " brings him down");
    } else if (r == 5 || r == 15) {
      ReplaceTackle(T(), " with the tackle");
    } else if (r == 6 || r == 13) {
      ReplaceTackle(PhraseText(1), " ", T());
    } else if (r == 7) {
      ReplaceTackle("spun down by ", T());
    } else if (r == 8) {
      ReplaceTackle("whipped down by ", T());
    } else if (r == 9) {
      ReplaceTackle(T(), " spins him down");
    } else if (r == 10) {
      ReplaceTackle(T(), " pancakes him");
    } else if (r == 11) {
      ReplaceTackle("tripped up by ", T());
    } else if (r == 12) {
      ReplaceTackle(T(), " pulls him down");
    } else if (r == 16) {
      ReplaceTackle(T(), " tackles him");
    } else if (r == 17) {
      ReplaceTackle("brought down by ", T());
    } else if (r == 18) {
      ReplaceTackle(T(), " on the stop");
    } else if (r == 19) {
      ReplaceTackle(T(), " with the stop");
    } else {
      // Reached by rolls 20 to 30, so 11 times in 30. This roll is made before the body-part
      // chance and used only when that fails: two in three give "tackled by", the rest phrase 5.
      const bool tackled = Roll(3) <= 2;
      if (OneIn(50)) {
        const std::string part = BodyPart(Roll(10));
        if (Roll(10) <= 9) {
          // Unlike the sized wordings, this one builds its text in a quiet game too. It takes two
          // lines, and the remembered tackle line stays the first of them.
          t_.Replace(T() + " tackles him");
          Add("by the " + part);
        } else {
          t_.Replace(T() + " grabs him by the " + part);
          const int32_t w = Roll(10);
          Add(w == 1   ? "and yanks him down"
              : w == 2 ? "and wrestles him down"
              : w == 3 ? "and makes the tackle"
              : w == 4 ? "and makes the stop"
                       : "and pulls him down");
        }
        return;
      }
      if (tackled) {
        ReplaceTackle("tackled by ", T());
      } else {
        ReplaceTackle(T(), " ", PhraseText(5));
      }
    }
  }

  // Rolls 7 to 10 share the default, so the ankle comes up four times in ten.
  static std::string BodyPart(int32_t r) {
    switch (r) {
      case 1:
        return "shoulder pads";
      case 2:
        return "neck";
      case 3:
        return "arm";
      case 4:
        return "leg";
      case 5:
        return "belt";
      case 6:
        return "foot";
      default:
        return "ankle";
    }
  }

  // A long gain ends with the defender finally getting there.
  void Finally() {
    bool finally = false;
    const int32_t e = EndSpot();
    if (g_.PlayKind == 1) {
      // A run needs a gain above a rolled 21 to 40 and an end spot inside the 30. From 60 yards
      // out, a gain of 35 ends at 25 and qualifies if the roll gave 34 or less.
      const int32_t reach = Roll(20) + 20;
      finally = G() > reach && e < 30;
    } else if (g_.PlayKind == 2) {
      finally = G() >= PassReach() && e < 30;
    } else if (g_.PlayKind == 3) {
      // Both rolls are made before either is tested, so a short return uses as many dice as a long
      // one. A punt is measured by its return yards, a kickoff further below by the yards gained.
      const bool drawn = OneIn(10);
      const int32_t reach = Roll(20) + 20;
      finally = drawn && g_.ReturnYards > reach;
      // The punting team is the offence side here, while on a kickoff the kicking team is the
      // defence side; hence the different sides passed for the two kinds.
      if (finally) Chaser(g_.OffenseSide, s_.slots.lineups.Punter);
    } else if (g_.PlayKind == 5) {
      const bool drawn = OneIn(10);
      const int32_t reach = Roll(30) + 30;
      finally = drawn && G() > reach;
      if (finally) Chaser(g_.DefenseSide, s_.slots.lineups.KickoffKicker);
    }
    if (!finally) return;
    const int32_t r = Roll(10);
    // Must be read after the kicker or punter was put in as tackler, because the view looks into
    // the tackler's name in the game record.
    const std::string_view tackler = T();
    std::string_view a = r <= 3   ? tackler
                         : r == 4 ? "finally brought down by "
                         : r == 5 ? "finally pulled down by "
                         : r == 6 ? "finally dragged down by "
                                  : "finally tackled by ";
    // Rolls 1 to 3 put the name first and the verb here; the others put the verb first and the
    // name here. Roll 2 gives the name and " finally pulls him down", roll 5 "finally pulled down
    // by " and the name.
    std::string_view b = r == 1   ? " finally drags him down"
                         : r == 2 ? " finally pulls him down"
                         : r == 3 ? " finally brings him down"
                                  : tackler;
    std::string_view c;
    // Half of the long kick returns name the tackler by his job instead, and only this form uses
    // the third part.
    if ((g_.PlayKind == 3 || g_.PlayKind == 5) && OneIn(2)) {
      a = g_.PlayKind == 3 ? "the punter " : "the kicker ";
      b = tackler;
      c = " drags him down";
    }
    // The tackle's line is written over where it stands (it may be the current line).
    if (tackleLine_ >= 1 && static_cast<size_t>(tackleLine_) < g_.PbpLines.size()) {
      std::string& line = g_.PbpLines[static_cast<size_t>(tackleLine_)];
      // A quiet game empties the text, and records a new size only if the tackle's line is still
      // the current one, since the spot is fitted by the current line's size.
      if (t_.quiet) {
        line.clear();
        if (tackleLine_ == t_.Count()) t_.KeepSize(SizeOf({a, b, c}));
      } else {
        line.assign(a).append(b).append(c);
      }
    }
  }

  // The smallest gain that counts as long for the pass called: 31 for the short calls, 41 and 51
  // for the deeper ones, 36 for the rest.
  int32_t PassReach() const {
    if (IsAnyOf(g_.PlayCall, "SCREEN", "SHORT", "SECONDARY")) return 31;
    if (IsAnyOf(g_.PlayCall, "LONG", "FLEAFLKR")) return 41;
    if (IsAnyOf(g_.PlayCall, "BOMB", "HAILMARY")) return 51;
    return 36;
  }

  // The kicking side's kicker makes the stop.
  void Chaser(int32_t side, const PerSide<int32_t>& role) {
    // A side other than 1 or 2 gives player 0 without touching the role table. The defender and
    // the name are both overwritten, so later readers of the game record see the kicker as the
    // tackler.
    const int32_t kicker = side == 1 || side == 2 ? role[Idx(side)] : 0;
    g_.PlayDefender = kicker;
    g_.TacklerName = t_.LastName(side, kicker);
  }

  // Rolls 1 to 6 use fixed wordings, with 5 falling through to "hammered by"; 7 to 10 use phrase
  // 2.
  void Hit() {
    const int32_t r = Roll(10);
    if (r == 4) {
      ReplaceTackle(T(), " drills him");
    } else if (r <= 6) {
      ReplaceTackle(r == 1 || r == 6 ? "nailed by "
                    : r == 2         ? "decked by "
                    : r == 3         ? "drilled by "
                                     : "hammered by ",
                    T());
    } else {
      ReplaceTackle(PhraseText(2), " ", T());
    }
  }

  // Index of the line holding the tackle. 0 means none was set, and the long-gain ending then
  // writes nothing.
  int32_t tackleLine_ = 0;
};

class PlayEndTeller : EndTeller {
 public:
  using EndTeller::EndTeller;

  void Run() {
    // Scores and safeties are left to the result routine, and kicks get no out-of-bounds ending
    // here.
    if (g_.Touchdown == "Y" || g_.Safety == "Y" || !RunOrPass()) return;
    // The lines are made only for a reader: the one line whose size picks how the spot is told
    // (its own line, or on the end of the push out's) keeps its sizes in a quiet game.
    const int32_t yardLine = YardLineNumber();
    auto n = [&] { return Num(yardLine); };
    auto pushedOut = [&](std::string_view a, std::string_view b) {
      AddSizedLine(SizeOf({a, b}), [&] { return std::string(a).append(b); });
    };
    switch (Roll(10)) {
      case 1:
        // This wording gives the yard line and the tackler itself, so it returns before the spot
        // could be told twice.
        AddLine([&] { return std::string(RTrim(Phrase(151))); });
        AddLine([&] { return "at the " + n(); });
        AddLine([&] { return T() + " gets the tackle"; });
        return;
      case 2:
        pushedOut("knocked out by ", T());
        break;
      case 3:
      case 6:
        pushedOut(T(), " knocks him out");
        break;
      case 4:
      case 5:
        pushedOut("shoved out by ", T());
        break;
      case 7:
        pushedOut(T(), " pushed him out");
        break;
      case 8:
        pushedOut(T(), " hits him out");
        break;
      default:
        pushedOut("pushed out by ", T());
    }
    // Decides between a carrier forced out and one who went out on his own. With the flag set, two
    // times in ten still keep the push-out wording.
    const bool spotted = Roll(10) <= 2;
    if (g_.HeadOutOfBounds != "Y" || spotted) {
      const int32_t r = Roll(10);
      const std::string_view word = r == 2   ? " near the "
                                    : r == 3 ? " at about the "
                                    : r == 4 ? " around the "
                                             : " at the ";
      const size_t numberSize = NumSize(yardLine);
      // " at the " and a two-digit number make 10 characters, so a push-out line of 21 takes the
      // spot and one of 22 does not. On its own line the spot drops its leading space.
      if (t_.LastSize() + word.size() + numberSize >= 32) {
        AddLine([&] { return std::string(word.substr(1)) + n(); });
      } else {
        // The number ends the text, so the text keeps its whole size when trimmed.
        const size_t size = word.size() + numberSize;
        AppendText({size, size}, [&] { return std::string(word) + n(); });
      }
      return;
    }
    // The carrier left by himself, so the push-out line just written is replaced and the tackler
    // is not named.
    const int32_t r = Roll(10);
    ReplaceLine([&] {
      return r == 1   ? std::string("he stepped out of bounds")
             : r <= 4 ? "steps out at the " + n()
             : r == 5 ? "dives out at the " + n()
                      : "stepped out at the " + n();
    });
  }
};

class ResultTeller : EndTeller {
 public:
  using EndTeller::EndTeller;

  void Run() {
    if (g_.Touchdown != "Y" && t_.VerticalView()) t_.Sound(8);
    // A gain that reaches the goal line is a touchdown whatever was flagged before, and it cancels
    // a fumble, so the fumble test below cannot silence the score.
    if (G() >= g_.YardsToGoal) {
      g_.Touchdown = "Y";
      g_.FumbleOutcome = "N";
    }
    const bool touchdown = g_.Touchdown == "Y";
    g_.NoFumbleReturn = "N";
    if (RunOrPass() && !touchdown) {
      const int32_t a = Roll(10);
      const int32_t b = Roll(30);
      const int32_t c = Roll(10);
      const int32_t d = Roll(3);
      const int32_t yards = std::abs(G());
      // Short plays are likelier to rule out a fumble return. At 2 yards the second test alone
      // passes 9/10 x 2/3, or 60 % of the time; from 4 yards on only the first can pass, and above
      // 30 neither can.
      if ((a < 3 && b >= yards) || (c < 10 && d >= yards)) g_.NoFumbleReturn = "Y";
    }
    // A fumble that may still be returned gets no result line here, since the play is not over at
    // the carrier's gain.
    if (g_.FumbleOutcome != "N" && g_.NoFumbleReturn == "N") return;
    if (touchdown) {
      Touchdown();
    } else {
      g_.Touchdown = "N";
      Result();
    }
  }

 private:
  std::string Gain() const { return Num(G()); }

  void Result() {
    const int32_t G = this->G();
    if (G < 0) {
      const bool yardLoss = Roll(10) == 1;
      AddLine([&] {
        const std::string yards = Num(-G);
        return yardLoss ? yards + " yard loss" : "Loss of " + yards;
      });
      if (G < -2 && g_.DefenseSide == 2) t_.Sound(6);
      // A run must lose at least 2 yards and a pass at least 10 to earn the exclamation mark.
      if ((g_.PlayKind == 1 && G < -1) || (g_.PlayKind == 2 && G < -9)) t_.Append("!");
      if (g_.Safety == "Y") Add(Phrase(185));
      return;
    }
    if (G == 0) {
      // The later tests win: no distance to go replaces this line, and a kneel-down replaces
      // either with a plain "no gain".
      std::string line = Roll(10) <= 2 ? Phrase(162) : "no gain";
      if (g_.YardsToGo == 0)
        line = Roll(10) <= 2 ? "didn't get much on that one" : "doesn't look like he got much";
      if (g_.PlayCall == "QBKNEEL") line = "no gain";
      Add(line);
      return;
    }
    // Rolls how far past the line to gain, 4 to 6 yards, a first down is still worth announcing.
    // With 10 to go and a roll of 5, a gain of 13 is told as a first down, while one of 25 tells
    // only its yards.
    const int32_t past = Roll(3) + 3;
    if (G <= g_.YardsToGo || G > g_.YardsToGo + past) {
      const int32_t r = Roll(20);
      AddLine([&] {
        return r == 1   ? Gain() + " yard gain"
               : r == 2 ? OneYard(Phrase(163) + " " + Gain())
               : r <= 4 ? OneYard(Gain() + " yards")
               : r == 5 ? "gain of " + Gain() + " on the play"
                        : "gain of " + Gain();
      });
    } else {
      if (!t_.ShortPlayByPlay() && g_.FumbleOutcome != "Y") {
        const bool phrase = OneIn(10);
        AddLine([&] { return phrase ? Phrase(153) : std::string("first down"); });
        if (t_.Count() >= 12) AddBlank();
      }
      const int32_t r = Roll(20);
      AddLine([&] {
        return r == 1   ? Gain() + " yard gain"
               : r == 2 ? OneYard(Phrase(163) + " " + Gain())
               : r <= 4 ? OneYard(Gain() + " yards")
                        : "gain of " + Gain();
      });
    }
    // Half the time, a gain above a rolled 21 to 70 yards ends with an exclamation mark.
    const bool drawn = OneIn(2);
    const int32_t reach = Roll(50) + 20;
    if (drawn && G > reach) t_.Append("!");
    Crowd();
  }

  // Swaps the whole line at a gain of 1, which avoids "1 yards".
  std::string OneYard(std::string line) const { return G() == 1 ? "one yard gain" : line; }

  // The home crowd cheers a long gain of its side.
  void Crowd() {
    // The gain must beat both a rolled 21 to 30 yards and the distance to go.
    const int32_t reach = Roll(10) + 20;
    if (!(g_.OffenseSide == 2 && g_.FumbleOutcome != "D" && G() > reach && G() > g_.YardsToGo)) return;
    const int32_t line = t_.Count();
    // The longer the gain, the earlier the cheer: over 50 yards it starts three lines back, over
    // 30 one line back. The line checks keep the target above 0.
    if (G() > 50 && line > 3) {
      t_.SoundAt(line - 3, 7);
    } else if (G() > 30 && line > 1) {
      t_.SoundAt(line - 1, 7);
    } else {
      t_.SoundAt(line, 6);
    }
  }

  void Touchdown() {
    const bool post = OneIn(100);
    if (RTrim(s_.league.LeagueRules.GoalpostLocation) == "GOALLINE" && post) Add("he ran into the goalpost!");
    const int32_t r = Roll(10);
    Add(r <= 2 ? Phrase(152) : r == 3 ? "Touchdown " + t_.City(g_.OffenseSide) + "!" : "Touchdown!");
    t_.Spot(0);
    if (g_.OffenseSide == 2) {
      Crowd();
      Leap();
    }
    // A two-point try ends on this text in place of the current line, because the same scoring
    // path just announced a touchdown.
    if (g_.TryCall == "TRYTWO") t_.Replace("that's two!");
    g_.Touchdown = "Y";
    g_.HurryUp = "N";
  }

  // A home scorer of a later season may leap into the stands.
  void Leap() {
    const TeamRecord& team = s_.slots.SlotTeams[2];
    const int32_t season = team.SeasonYear;
    g_.LeapIntoStands = 0;
    // All the rolls are made whatever the team or season, so the dice used do not depend on them.
    const bool a = OneIn(4);
    const int32_t b = Roll(20);
    const bool c = OneIn(5);
    // From 1994 on this team leaps one time in five outright, or one in four if the gain beats a
    // rolled 1 to 20.
    if (RTrim(team.City) == "Green Bay" && season > 1993 && ((a && G() > b) || c)) g_.LeapIntoStands = 1;
    // The first season for every other team is rolled anew as 2004 to 2007, so 2005 qualifies half
    // the time and 2007 always. The leap then needs one in ten with a gain above a rolled 51 to
    // 99, or one in a hundred at any length.
    const int32_t from = 2003 + Roll(4);
    const bool d = OneIn(10);
    const int32_t e = 50 + Roll(49);
    const bool f = OneIn(100);
    if (season >= from && ((d && G() > e) || f)) g_.LeapIntoStands = 1;
    if (g_.LeapIntoStands == 1) Add("and he leaps into the stands!");
  }
};

}  // namespace

// Each call builds a new teller, so no remembered tackle line carries over from an earlier play.
void TellTackle(Teller& t) {
  TackleTeller(t).Run();
}
void TellPlayEnd(Teller& t) {
  PlayEndTeller(t).Run();
}
void TellPlayResult(Teller& t) {
  ResultTeller(t).Run();
}

}  // namespace narration

void DescribeTackle(Session& session) {
  narration::Tell(session, narration::TellTackle);
}
void DescribePlayEnd(Session& session) {
  narration::Tell(session, narration::TellPlayEnd);
}
void DescribePlayResult(Session& session) {
  narration::Tell(session, narration::TellPlayResult);
}

}  // namespace huddle
