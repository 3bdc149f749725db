/*
 * Decides after a play whether somebody is hurt or tired and announces it. Run passes a random
 * gate and then goes to Injury or Fatigue, depending on FatigueCheck. Injury draws a victim, lets
 * thin positions off, sizes the absence and announces it; Fatigue runs three checks in which a
 * later one overrides an earlier one. Both leave the chosen man in InjurySide, InjuredPlayer,
 * TeamSlot and PlayerCursor, or zero the player when nobody leaves. Nobody is taken out of a
 * lineup here: that falls to ReplaceInjuredPlayer, which reads those fields.
 */
#include "engine/injury_check.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/engine_tallies.h"
#include "engine/injuries.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

// Redraws of one attempt (a quarterback who did not carry, a candidate who already missed more
// than he owes) are bounded so that a roster of such players cannot hold the play up.
constexpr int kMaxRedraws = 1000;
// Longer narrations take no more injury or fatigue lines.
constexpr int32_t kNarrationLimit = 15;

// The missed games of a player: L in the league season, R in his real season.
struct Shortfall {
  // Fractions are needed because GamesOut rescales R to the length of the league season.
  double L = 0;
  double R = 0;
};

// Holds references alone, so all results live in the session and an instance serves a single
// check.
class InjuryCheck {
 public:
  explicit InjuryCheck(Session& s) : s_(s), g_(s.game), slots_(s.slots) {}

  void Run() {
    const int32_t entry = Roll(10);
    // Until team 1 nears the end of its real schedule every play passes the gate; later, and in
    // playoffs, only a roll of 9 or 10 does. With 16 real games, 14 played still counts as early
    // and 15 does not.
    const bool earlySeason = slots_.GamesPlayed[1] + 1 < slots_.RealSeasonGames[1] && g_.PlayoffGame != "Y";
    if (entry <= 8 && !earlySeason) return;

    // From here on the traces of an earlier victim are gone, even if the narration turns out too
    // long. A return at the gate above leaves them in place.
    g_.PlayerCursor = 0;
    g_.PlayerSidelined = "N";
    g_.InjuredPlayer = 0;
    if (g_.PbpLineCount > kNarrationLimit) return;
    AddBlankNarrationLine(g_);

    if (g_.FatigueCheck == 1) {
      Fatigue();
    } else {
      Injury();
    }
  }

 private:
  int32_t Roll(int32_t n) { return RollDice(*s_.dice, n); }

  PlayerRecord& Player(int side, int p) { return slots_.SlotPlayers[Side(side)][Entry(p)]; }
  StatLine& Line(int set, int side, int p) {
    return slots_.SlotStats[static_cast<size_t>(set)][Side(side)][Entry(p)];
  }
  // Side and Entry keep odd numbers inside the tables. Entry 0 stands for nobody, so an empty slot
  // can be looked up without a special case.
  static size_t Side(int side) { return static_cast<size_t>(std::clamp(side, 0, 2)); }
  static size_t Entry(int p) { return static_cast<size_t>(std::clamp(p, 0, kRosterPlayers + 1)); }

  // The player in a slot of the side's called formation: offensive while it has the ball.
  int SlotPlayer(int side, int slot) {
    const Lineups& l = slots_.lineups;
    if (side == g_.OffenseSide) {
      return l.OffenseLineup[Side(side)][static_cast<size_t>(
          std::clamp(g_.OffenseFormation, 1, kOffenseFormations))][static_cast<size_t>(slot)];
    }
    return l.DefenseLineup[Side(side)][static_cast<size_t>(
        std::clamp(g_.DefenseFormation, 1, kDefenseFormations))][static_cast<size_t>(slot)];
  }

  Shortfall Missed(int side, int p) {
    const TeamRecord& team = slots_.SlotTeams[Side(side)];
    int32_t& played = slots_.GamesPlayed[Side(side)];
    // Refreshes GamesPlayed from the team's record as a side effect, and the gate in Run reads
    // that value for team 1. With 6 played and 4 to his name L is 2; 16 real games and 13 to his
    // name make R 3.
    played = team.Won + team.Lost + team.Tied;
    Shortfall m;
    m.L = std::max(played - Line(kSeasonStats, side, p).Games, 0);
    m.R = std::max(slots_.RealSeasonGames[Side(side)] - Line(kRealStats, side, p).Games, 0);
    return m;
  }

  std::string LastName(int side, int p) {
    return std::string(RTrim(slots_.SlotLastNames[Side(side)][Entry(p)]));
  }
  std::string Abbreviation(int side) { return std::string(Trim(slots_.SlotTeams[Side(side)].Abbreviation)); }
  std::string NameText(int side, int p) { return LastName(side, p) + " (" + Abbreviation(side) + ")"; }
  std::string InjuryText(int side, int p) {
    return std::string(Trim(InjuryName(s_.tables, Player(side, p).InjuryKind)));
  }
  size_t InjuryListLength() const { return Trim(g_.GameInjuryList).size(); }

  // Nobody leaves on this play.
  void NobodyHurt() {
    g_.PlayerSidelined = "N";
    g_.InjuryGames = 0;
    g_.InjurySide = 0;
    g_.InjuredPlayer = 0;
    g_.PlayerCursor = 0;
  }

  // Writes the same man twice: the first pair describes the injury, the second is what
  // ReplaceInjuredPlayer works from.
  void Choose(int side, int p) {
    g_.InjurySide = side;
    g_.InjuredPlayer = p;
    g_.TeamSlot = side;
    g_.PlayerCursor = p;
  }

  // The player goes to the sideline for now; his formation slots are kept so he can come back.
  void Sideline(int side, int p) {
    Lineups& l = slots_.lineups;
    l.Sidelined[Side(side)][Entry(p)] = 1;
    for (size_t f = 1; f <= kOffenseFormations; ++f) {
      g_.SavedOffenseSlot[Side(side)][f][Entry(p)] = l.OffensePlatoonSlot[Side(side)][f][Entry(p)];
    }
    for (size_t f = 1; f <= kDefenseFormations; ++f) {
      g_.SavedDefenseSlot[Side(side)][f][Entry(p)] = l.DefensePlatoonSlot[Side(side)][f][Entry(p)];
    }
  }

  // ---- Injury: the victim ------------------------------------------------------------------

  // Whether the side's roster holds an available player of the position code with more than
  // `least` of the chosen real-season figure (the victim counts too).
  template <class Figure>
  bool Covered(int side, std::string_view code, int least, Figure figure) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& r = Player(side, p);
      // Sidelined, injured and inactive players cannot cover, so depth shrinks as a game goes on.
      if (slots_.lineups.Sidelined[Side(side)][Entry(p)] != 0 || r.Injury != 0 || r.Inactive == 99) continue;
      if (Trim(r.OffensePosition) != code) continue;
      if (figure(Line(kRealStats, side, p)) > least) return true;
    }
    return false;
  }

  // Spares the victim when no available player at his position, himself included, has a real
  // record above the bar. With 20 rushes as the bar for backs, one man at 21 is enough to let the
  // injury stand, while exactly 20 is not. Defenders are not protected.
  bool DepthProtects(int side, int victim) {
    if (side != g_.OffenseSide) return false;
    const std::string_view code = Trim(Player(side, victim).OffensePosition);
    if (SlotPlayer(side, kQuarterbackSlot) == victim &&
        !Covered(side, "QB", 20, [](const StatLine& l) { return l.PassAttempts; })) {
      return true;
    }
    if (code == "RB" && !Covered(side, "RB", 20, [](const StatLine& l) { return l.RushAttempts; }))
      return true;
    if (code == "WR" && !Covered(side, "WR", 10, [](const StatLine& l) { return l.Receptions; })) return true;
    return false;
  }

  // The candidate of one attempt when its side has the ball: the carrier or the quarterback may
  // take the slot player's place. Returns false when the attempt must draw again.
  bool OffenseCandidate(int side, int slot, int& candidate) {
    const int carrier = g_.BallCarrier;
    // On play kind 1 a quarterback drawn by his slot counts only if he was the carrier.
    if (g_.PlayKind == 1 && slot == kQuarterbackSlot && candidate != carrier) return false;
    const int carrierDurability = Player(side, carrier).Durability;
    const int32_t carrierChance = Roll(10);
    const int32_t carrierLimit = Roll(4);
    // The limit of 1 to 4 makes sturdier men rarer: 10% at durability 1, 7.5% at 2, 5% at 3 and
    // 2.5% at 4. Durability 5 cannot pass, so the next line gives it one chance in a thousand.
    if (carrierChance == 1 && carrierLimit >= carrierDurability) candidate = carrier;
    if (Roll(1000) == 1 && carrierDurability == 5) candidate = carrier;

    // These draws come after the carrier's, so a quarterback picked here replaces him.
    const int quarterback = SlotPlayer(side, kQuarterbackSlot);
    const int qbDurability = Player(side, quarterback).Durability;
    if (g_.PassResult == "K") {
      const int32_t chance = Roll(5);
      const int32_t limit = Roll(4);
      if (chance == 1 && limit >= qbDurability) candidate = quarterback;
    }
    if (g_.PlayKind == 2) {
      const int32_t chance = Roll(15);
      const int32_t limit = Roll(4);
      if (chance == 1 && limit >= qbDurability) candidate = quarterback;
      if (Roll(10000) == 1 && qbDurability == 5) candidate = quarterback;
    }
    return true;
  }

  // Draws the victim; the side of the last candidate is left in `side`.
  int Victim(int& side) {
    int candidate = 0;
    int slot = 0;
    int attempts = 0;
    int redraws = 0;
    // Counts undecided attempts alone. Redraws jump back without raising it and have their own
    // limit.
    while (attempts < 5) {
      side = Roll(2);
      slot = Roll(11);
      candidate = SlotPlayer(side, slot);
      g_.InjurySide = side;
      const int32_t direct = Roll(3);
      // With victims at random, two draws in three are taken as they come, without weighing games
      // missed.
      if (g_.InjuryVictimAtRandom == 1 && direct < 3) return candidate;

      // Measured before OffenseCandidate can swap in the carrier or the quarterback, so the games
      // of the man in the slot decide the first return below.
      const Shortfall drawn = Missed(side, candidate);
      // The redraw count rises only when the attempt has to be repeated. Once the budget is used
      // up, the evaluation goes on with the candidate at hand instead of looping.
      if (side == g_.OffenseSide && !OffenseCandidate(side, slot, candidate) && ++redraws < kMaxRedraws)
        continue;
      if (drawn.L < drawn.R) return candidate;
      const Shortfall current = Missed(side, candidate);
      // He has already missed more than he did in real life, so nine times in ten another man is
      // drawn, on the same budget as above.
      if (current.L > current.R) {
        if (Roll(10) < 10 && ++redraws < kMaxRedraws) continue;
      }
      // An undecided attempt.
      const int durability = Player(side, candidate).Durability;
      const int32_t chance = Roll(5);
      const int32_t limit = Roll(4);
      const int32_t rare = Roll(10000);
      // Mostly reached with L equal to R. Durability 1 then passes 20% of the time and durability
      // 4 passes 5%; durability 5 has one chance in ten thousand.
      if (current.L < current.R || (chance == 1 && limit >= durability) || (rare == 1 && durability == 5)) {
        return candidate;
      }
      ++attempts;
    }
    // After five undecided attempts the last candidate is taken anyway; Injury can still let him
    // off.
    return candidate;
  }

  // ---- Injury: the games out -----------------------------------------------------------------

  int32_t GamesOut(int side, int victim, Shortfall m) {
    const PlayerRecord& r = Player(side, victim);
    const int durability = r.Durability;
    double out = 0;
    switch (durability) {
      case 1:
        out = 6 + Roll(5);
        break;
      case 2:
        out = 5 + Roll(4);
        break;
      case 3:
        out = 3 + Roll(3);
        break;
      case 4:
        out = 1 + Roll(2);
        break;
      default:
        break;
    }
    const int32_t seasonGames = s_.league.LeagueRules.SeasonGames;
    const int32_t realGames = slots_.RealSeasonGames[Side(side)];
    // Converts both figures to the league's season length. With 8 league games against 16 real
    // ones, a length of 9 becomes 4.5 and rounds to the even 4, and an R of 6 becomes 3.
    if (seasonGames > 4 && realGames > 4) {
      const double ratio = static_cast<double>(seasonGames) / realGames;
      out = RoundHalfEven(out * ratio);
      m.R *= ratio;
    }

    const double owed = m.R - m.L;
    // Never more than he still owes: with R 5 and L 2 a draw of 9 is cut to 3.
    out = std::min(out, owed);
    if (out + m.L < m.R && Roll(10) < 10) {
      // Drawn in a statement of its own so that it comes before the second draw. Together they
      // shift the debt by -1, 0 or 1.
      const int32_t more = Roll(2);
      out = owed + more - Roll(2);
    }
    out = std::max(out, 0.0);
    if (InjuryListLength() > 70) out = 0;

    // A first absence lasts at least two games, this one and the next, even when just one is owed.
    if (m.R >= 1 && m.L == 0) out = std::max(out, 2.0);
    if (durability == 5 || m.R == 0) out = 0;
    // Nothing is owed any more, so the length falls to 0 but for two rare exceptions. Both chances
    // are drawn whether or not R allows them.
    if (m.L >= m.R) {
      out = 0;
      const int32_t one = Roll(20);
      if (m.R >= 1 && one == 1) out = 1;
      const int32_t two = Roll(100);
      if (m.R >= 2 && two == 1) out = Roll(2);
    }

    // Busy passers are usually kept from long absences: above a bar of 301 to 500 real attempts,
    // nine in ten lengths become 0.
    const int32_t passerLimit = Roll(200) + 300;
    const int32_t usually = Roll(10);
    if (Line(kRealStats, side, victim).PassAttempts > passerLimit && usually < 10) out = 0;
    if (g_.InjuryVictimAtRandom == 1) out = 0;
    // The scaled debt can be fractional: 2.5 games become 2.
    return RoundHalfEven(out);
  }

  void Injury() {
    int side = 0;
    const int victim = Victim(side);
    if (victim == 0) {
      NobodyHurt();
      return;
    }
    const Shortfall m = Missed(side, victim);
    // Asked before anything is announced or tallied, so a protected victim leaves no trace but the
    // draws made.
    if (DepthProtects(side, victim)) {
      NobodyHurt();
      return;
    }

    g_.PlayerSidelined = "Y";
    int32_t out = GamesOut(side, victim, m);
    const PlayerRecord& r = Player(side, victim);
    const int32_t leave = Roll(3);
    // Two thirds of the victims who owe no games are let go entirely. NobodyHurt takes back the
    // "Y" set above.
    if (m.L >= m.R && r.Durability < 5 && leave < 3) {
      NobodyHurt();
      return;
    }
    const bool firstHalf = g_.Quarter <= 2;
    // Applied after GamesOut, whose two-game minimum can lift a length it had zeroed for a long
    // list. In the first half the limit is tighter.
    if ((InjuryListLength() > 40 && firstHalf) || InjuryListLength() > 70) out = 0;
    // Kickers and punters are at most shaken up.
    if (IsOneOf(Trim(r.SpecialPosition), {"P", "K", "K-P"})) out = 0;

    ++s_.tallies.InjuryTally;
    s_.tallies.InjuryGamesOutTally += out;
    if (out > 0) ++s_.tallies.GameEndingInjuryTally;

    Announce(side, victim, out);
  }

  // ---- Injury: the announcement -------------------------------------------------------------

  void Announce(int side, int victim, int32_t out) {
    g_.InjurySide = side;
    g_.InjuredPlayer = victim;
    g_.InjuryGames = out;
    // Needs the side, player and length set just above, and must come before InjuryText, which
    // reads the kind it stores.
    ChooseInjuryKind(g_, slots_, *s_.dice);
    const std::string name = NameText(side, victim);
    const std::string injury = InjuryText(side, victim);

    std::string length;
    if (out > 0) {
      g_.InjuryOnPlay = "N";
      // The length includes this game: 1 reads "Out this game." and 3 reads "Out this game plus 2
      // game(s)".
      const std::string further = out == 1 ? "" : " plus " + std::to_string(out - 1) + " game(s)";
      length = out == 1 ? "Out this game." : "Out this game" + further;
      g_.InjuryNote = name + " out this game" + further + "-" + injury + ".";
    } else {
      const int32_t say = Roll(10);
      length = say <= 2   ? "he'll return"
               : say <= 4 ? "he'll be back"
               : say == 5 ? "he should return"
                          : "just shaken up";
      g_.InjuryNote = name;
      g_.InjuryOnPlay = "Y";
      g_.ClockStops = "N";
      // Only a man who may come back is marked and has his slots saved; one who is out for the
      // game is not.
      Sideline(side, victim);
    }

    static constexpr std::string_view kDown[] = {"someone is down",
                                                 "injured player on the field",
                                                 "injury on the field",
                                                 "injury timeout",
                                                 "injury down on the field",
                                                 "we have an injured player",
                                                 "someone is getting up slowly"};
    const int32_t pick = Roll(10);
    std::string first = pick <= 7 ? std::string(kDown[pick - 1]) : "there's an injury on the field";
    // The longer the list of the injured, the likelier this wording: the bar lies between 31 and
    // 50 characters. It is read before this injury is added.
    if (static_cast<int32_t>(InjuryListLength()) > Roll(20) + 30) {
      first = Roll(10) <= 3 ? "yet another injury on the field" : "another injury on the field";
    }
    AddNarrationLine(g_, first);
    AddNarrationLine(g_, "It's " + name + "-" + injury);
    // The bar is 3 to 5 games, so shorter absences never get this line.
    if (out >= Roll(3) + 2) AddNarrationLine(g_, "this looks bad");
    AddNarrationLine(g_, length);
    AddBlankNarrationLine(g_);

    // The clock stops for a man who is out, unless both teams are from seasons before 1971. For a
    // shaken player it runs on.
    g_.ClockStops = "Y";
    if (g_.InjuryOnPlay == "Y" ||
        (slots_.SlotTeams[1].SeasonYear < 1971 && slots_.SlotTeams[2].SeasonYear < 1971)) {
      g_.ClockStops = "N";
    }

    if (out > 0) {
      if (!g_.GameInjuryList.empty()) g_.GameInjuryList += ", ";
      g_.GameInjuryList += LastName(side, victim) + "(" + Abbreviation(side) + "-" + std::to_string(out - 1) +
                           ")" + "-" + injury;
      Line(kGameStats, side, victim).GameInjury = static_cast<uint8_t>(std::clamp(out, 0, 255));
    }
    Choose(side, victim);
  }

  // ---- Fatigue ---------------------------------------------------------------------------------

  int Age(int side, int p) { return Player(side, p).Age; }
  int Durability(int side, int p) { return Player(side, p).Durability; }

  // A tired offensive lineman; `chosen` is left alone unless the check fires.
  void LinemanCheck(int& side, int& chosen) {
    const int32_t quarterLimit = Roll(2) + 2;
    const int32_t chance = Roll(20);
    if (!(g_.Quarter >= quarterLimit && chance == 1)) return;
    const int off = g_.OffenseSide;
    side = off;
    chosen = SlotPlayer(off, 6 + Roll(5));
    const int32_t rest = Roll(10);
    // A man of durability 5 is let off nine times in ten, but the older lineman drawn below can
    // still take the empty place.
    if (rest < 10 && Durability(off, chosen) == 5) chosen = 0;
    const int32_t lateQuarter = Roll(2) + 2;
    const int older = SlotPlayer(off, 6 + Roll(5));
    const int32_t age = Roll(10) + 30;
    if (g_.Quarter >= lateQuarter && Age(off, older) >= age) chosen = older;
  }

  // A tired defender.
  void DefenderCheck(int& side, int& chosen) {
    const int off = g_.OffenseSide;
    const int def = g_.DefenseSide;
    const int cover = g_.CoverageDefender[Entry(g_.BallCarrier)];
    const bool pass = g_.PlayKind == 2;
    const double ownTime = slots_.SlotTeamMisc[Side(off)].PossessionSeconds[kGameElement];
    const double otherTime = slots_.SlotTeamMisc[Side(def)].PossessionSeconds[kGameElement];

    // Six separate reasons follow, and one is enough. Their numbers are drawn up front, so the
    // count of draws does not depend on the situation in the game.
    const int32_t a1 = Roll(3) + 2, a2 = Roll(2), a3 = Roll(4);
    const bool longDrive = g_.DrivePlays >= a1 && a2 == 1 && g_.Quarter >= a3;
    const int32_t b1 = Roll(20) + 80, b2 = Roll(4);
    const bool hot = g_.DrivePlays > 2 && g_.GameTemperature > b1 && g_.Quarter >= b2;
    const int32_t c1 = Roll(4), c2 = Roll(10);
    const bool chance = g_.Quarter >= c1 && c2 == 1;
    const int32_t d1 = Roll(4), d2 = Roll(3) + 3;
    const bool heldBall = g_.Quarter >= d1 && g_.DrivePlays > d2 && ownTime > 1.25 * otherTime;
    const int32_t e1 = Roll(4), e2 = Roll(3), e3 = Roll(20) + 10;
    const bool bigGain = g_.Quarter >= e1 && e2 == 1 && g_.YardsGained > e3;
    const int32_t f1 = Roll(2) + 2, f2 = Roll(7) + 27;
    // A long pass against an ageing cover man: his age must exceed a bar between 28 and 34.
    const bool beaten = pass && g_.YardsGained > 30 && g_.Quarter >= f1 && Age(def, cover) > f2;
    if (!(longDrive || hot || chance || heldBall || bigGain || beaten)) return;

    // From here the defense replaces any lineman found earlier, even if the defender is then let
    // off with 0.
    side = def;
    // Slots 1 to 4 tire most. One time in five the range widens to 7, and a long pass opens it to
    // all eleven.
    int32_t slot = Roll(4);
    if (Roll(5) == 1) slot = Roll(7);
    const int32_t gain = Roll(20) + 10;
    if (pass && g_.YardsGained > gain) slot = Roll(11);
    chosen = SlotPlayer(def, slot);
    const int32_t late = Roll(2) + 2;
    const int32_t older = Roll(7) + 27;
    if (pass && g_.YardsGained > 20 && g_.Quarter >= late && Age(def, cover) > older) chosen = cover;
    const int32_t rest = Roll(10);
    if (rest < 9 && Durability(def, chosen) == 5) chosen = 0;
    const int other = SlotPlayer(def, Roll(7));
    const int32_t lateQuarter = Roll(2) + 2;
    const int32_t age = Roll(10) + 30;
    if (g_.Quarter >= lateQuarter && Age(def, other) >= age) chosen = other;
  }

  // A tired ball carrier.
  void CarrierCheck(int& side, int& chosen) {
    const int off = g_.OffenseSide;
    const int carrier = g_.BallCarrier;
    const PlayerRecord& r = Player(off, carrier);
    const std::string_view code = Trim(r.OffensePosition);
    const StatLine& game = Line(kGameStats, off, carrier);
    bool fires = false;
    if (g_.PlayKind == 1) {
      if (IsOneOf(code, {"RB", "HB"}) && g_.Quarter >= 1 && g_.Quarter <= 3) {
        // Carries by quarter, plus 1 to 3 drawn: in the second quarter a back tires at 8 to 10.
        // The quarter test above keeps the index inside the table.
        static constexpr int32_t kCarries[] = {0, 3, 7, 12};
        if (game.RushAttempts >= kCarries[g_.Quarter] + Roll(3)) fires = true;
      }
      if (g_.YardsGained > 30 && carrier != SlotPlayer(off, kQuarterbackSlot)) fires = true;
    }
    if (g_.PlayKind == 2) {
      if (IsOneOf(code, {"WR", "TE", "TE-WR"}) && game.Receptions > 1) {
        const StatLine& real = Line(kRealStats, off, carrier);
        const double catches = game.Receptions;
        // His real catches per quarter; the added game avoids a division by zero. With 80 catches
        // in 15 games q is 1.25.
        const double q = static_cast<double>(real.Receptions) / (real.Games + 1) / 4;
        const bool doubled = g_.DoubledReceivers[1] == carrier || g_.DoubledReceivers[2] == carrier;
        const int32_t quarter = Roll(3);
        const int32_t many = Roll(2) + 3;
        // Compares his pace with one and a half times q. At q 1.25 in the second quarter, 3
        // catches over 1.5 quarters give 2, above 1.875, and he tires; 2 catches do not. A doubled
        // receiver needs only to beat q, but with more than 4 or 5 catches.
        if (catches / (g_.Quarter - 0.5) > 1.5 * q ||
            (doubled && g_.Quarter >= quarter && catches > many && q < catches / g_.Quarter)) {
          fires = true;
        }
      }
      if (g_.PassDepth > 35) fires = true;
    }
    if (g_.PlayCall == "BOMB") fires = true;
    if (!fires) return;
    side = off;
    chosen = carrier;
  }

  void Fatigue() {
    g_.PlayerSidelined = "N";
    g_.PlayerCursor = 0;
    int side = 0;
    int chosen = 0;
    // The three share side and chosen, so their order is their priority: carrier over defender
    // over lineman.
    LinemanCheck(side, chosen);
    DefenderCheck(side, chosen);
    CarrierCheck(side, chosen);
    if (chosen == 0) {
      NobodyHurt();
      return;
    }

    Choose(side, chosen);
    // Zero games lets ReplaceInjuredPlayer remove him without recording an injury.
    g_.InjuryGames = 0;
    const std::string name = NameText(side, chosen);
    const int32_t tired = Roll(10);
    AddNarrationLine(g_, name + (tired <= 4   ? " is tired"
                                 : tired <= 6 ? " looks fatigued"
                                 : tired <= 8 ? " needs a breather"
                                              : " looks tired"));
    const int32_t sit = Roll(10);
    AddNarrationLine(g_, sit == 1   ? "he'll sit a few plays"
                         : sit == 2 ? "he'll need to sit awhile"
                         : sit <= 4 ? "he'll rest a few plays"
                         : sit <= 6 ? "he'll sit awhile"
                                    : "he'll need to sit a few plays");
    g_.InjuryOnPlay = "Y";
    g_.ClockStops = "N";
    // ReturnShakenPlayers brings nobody back while HurryUp is "Y", so this also opens the way for
    // his return.
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    Sideline(side, chosen);
    // He really sits out, so on his return all saved slots are given back.
    slots_.lineups.PlayAnyway[Side(side)][Entry(chosen)] = 0;
    g_.InjuryNote = name + " is resting a few plays.";
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
};

}  // namespace

void CheckInjuriesAndFatigue(Session& session) {
  InjuryCheck(session).Run();
}

}  // namespace huddle
