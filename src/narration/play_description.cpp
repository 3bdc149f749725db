#include "narration/play_description.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/session.h"
#include "model/default_phrases.h"
#include "model/film.h"
#include "narration/narration_show.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {
namespace {

size_t Idx(int32_t v) {
  return v < 0 ? 0 : static_cast<size_t>(v);
}

// True when a slot's wanted code without its edge blanks is "TE". The lead-in asks this of three
// slots every play, and the tables hold the codes unpadded: the code as it stands is compared as
// one number, and only a code longer than two bytes (a byte past the second) is trimmed.
// (The trimming, for a padded code, is out of line: the usual ask is then a compare or two.)
[[gnu::noinline]] bool PaddedTightEnd(SlotCode wanted) {
  return Trim(wanted.view()) == "TE";
}
bool WantsTightEnd(SlotCode wanted) {
  constexpr uint32_t kTightEnd = SlotCode("TE").Key();
  const uint32_t key = wanted.Key();
  return key == kTightEnd || (key > 0xFFFF && PaddedTightEnd(wanted));
}

std::string DownWord(int32_t down) {
  switch (down) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return "4th";
  }
}

// The description builder: names, phrases, lead-in, the play's own lines and the closing.
class Builder : Telling {
 public:
  using Telling::Telling;

  void Run() {
    Names();
    DrawPhrases();
    if (g_.TryCall == "TRYONE" || g_.TryCall == "TRYTWO") {
      TellTry(t_);
    } else {
      if (LeadInApplies()) LeadIn();
      Dispatch();
      if (ClosingApplies()) Closing();
    }
    WrongPlayComplaint();
  }

 private:
  int32_t Off() const { return g_.OffenseSide; }
  int32_t Def() const { return g_.DefenseSide; }
  const TeamRecord& OffenseTeam() const { return s_.slots.SlotTeams[Idx(Off() == 2 ? 2 : 1)]; }
  int32_t Role(const PerSide<int32_t>& role) const { return Off() == 1 || Off() == 2 ? role[Idx(Off())] : 0; }

  // ---- Names and strings ----

  void Names() {
    BackBlitzing();

    // The names are assigned from views into the slots: each play writes into the strings the
    // game already holds instead of making a string per name. A game nobody reads sets only the
    // names a size or the engine reads; the rest are words of lines nobody reads. The offence's
    // side is checked once and its arrays found once (a name written may move none of them).
    const int32_t off = Off();
    if (off == 1 || off == 2) {
      OffenceNames(static_cast<size_t>(off));
    } else {
      for (std::string* name : {&g_.PunterName, &g_.PasserName, &g_.KickerName, &g_.QuarterbackName,
                                &g_.BallCarrierName}) {
        name->clear();
      }
      SetName(g_.CurrentOffensePosition, CarrierPlace());
    }
    // The blocker's slot is drawn in every game; only a reader's lines name him.
    const int32_t blockerRoll = Roll(5);
    const int32_t blockerPick = Roll(7) + 3;
    if (!t_.quiet) LineNames(BlockerSlot(blockerRoll, blockerPick));
    g_.ScoreMargin = g_.Score[Idx(Off() == 2 ? 2 : 1)] - g_.Score[Idx(Def() == 2 ? 2 : 1)];
  }

  // Whether a safety or a corner blitzes: a player of slots 4..11 marked to blitz, by his
  // defensive code. Most plays mark nobody, so the slots are first asked together, without a
  // branch a slot, whether any of them is marked: when the eight slots' players (a byte each) are
  // all 75 or under, their marks are read unchecked and joined (player 0's mark too, which only
  // sends the look to the slots one by one); a player out of range sends it there at once.
  void BackBlitzing() {
    bool safety = false;
    bool corner = false;
    if (const FormationSlots* defence = t_.DefenseSlots()) {
      const std::array<int32_t, 76>& flags = g_.BlitzFlag;
      static_assert(kRosterPlayers + 1 == 76 && kFormationSlots == 11);
      uint64_t players = 0;
      std::memcpy(&players, defence->data() + 4, sizeof players);
      constexpr uint64_t kLow = 0x7f7f7f7f7f7f7f7fULL;
      constexpr uint64_t kPast75 = 0x3434343434343434ULL;  // 0x80 - 76 in each byte
      constexpr uint64_t kHigh = 0x8080808080808080ULL;
      const bool outOfRange = (((players & kLow) + kPast75) | players) & kHigh;
      int32_t marked = outOfRange ? 1 : 0;
      if (!outOfRange) {
        for (size_t slot = 4; slot <= 11; ++slot) marked |= flags[(*defence)[slot]];
      }
      for (size_t slot = 4; slot <= 11 && marked != 0; ++slot) {
        const size_t p = (*defence)[slot];
        if (p < 1 || p > static_cast<size_t>(kRosterPlayers) || flags[p] != 1) continue;
        const std::string_view position = TrimmedCode(t_.Player(Def(), static_cast<int32_t>(p))->DefensePosition);
        if (position == "S") safety = true;
        if (position == "CB") corner = true;
      }
    }
    g_.SafetyBlitzing = safety ? "Y" : "N";
    g_.CornerBlitzing = corner ? "Y" : "N";
  }

  // The names of the offence on side `off` (1 or 2).
  void OffenceNames(size_t off) {
    const Lineups& roles = s_.slots.lineups;
    const SlotPlayerArray<std::string>& last = s_.slots.SlotLastNames[off];
    const SlotPlayerArray<PlayerRecord>& players = s_.slots.SlotPlayers[off];
    const auto lastName = [&](int32_t p) {
      return p >= 1 && p <= kRosterPlayers ? RTrim(last[static_cast<size_t>(p)]) : std::string_view();
    };
    const auto shortName = [&](int32_t p) {
      return p >= 1 && p <= kRosterPlayers ? RTrim(players[static_cast<size_t>(p)].ShortName) : std::string_view();
    };
    // A formation out of range has nobody in its slots.
    const int32_t number = g_.OffenseFormation;
    const bool formation = number >= 1 && number <= kOffenseFormations;
    const FormationSlots& slots = roles.OffenseLineup[off][formation ? static_cast<size_t>(number) : 0];
    const int32_t punter = roles.Punter[off];
    const int32_t carrier = g_.BallCarrier;
    SetName(g_.PunterName, lastName(punter));
    SetName(g_.PasserName, g_.PlayCall == "FAKEPASS" ? shortName(punter) : lastName(g_.Passer));
    SetName(g_.KickerName, lastName(roles.FieldGoalKicker[off]));
    SetName(g_.QuarterbackName, g_.SpecialFormation == 4 ? shortName(formation ? slots[1] : 0)
                                                         : lastName(formation ? slots[6] : 0));
    SetName(g_.BallCarrierName, lastName(carrier));
    SetName(g_.CurrentOffensePosition, CarrierPlace());
  }

  // The names only lines say (a line that says one is never measured): the coach, the holder,
  // the snapper, the first slot's player, the blocking back and the blocker in slot `blocker`.
  void LineNames(int32_t blocker) {
    const TeamRecord& team = OffenseTeam();
    const std::string_view coach = RTrim(team.CoachName);
    if (coach.empty()) {
      g_.OffenseCoachName = "the ";
      g_.OffenseCoachName += RTrim(team.Nickname);
      g_.OffenseCoachName += " coach";
    } else {
      SetName(g_.OffenseCoachName, coach);
    }
    const Lineups& roles = s_.slots.lineups;
    const int32_t holder = Role(roles.Holder);
    if (holder >= 1 && holder <= kRosterPlayers && (Off() == 1 || Off() == 2)) {
      SetName(g_.HolderName, s_.slots.SlotLastNames[Idx(Off())][Idx(holder)]);
    } else {
      g_.HolderName.clear();
    }
    SetName(g_.SnapperName, Trim(t_.LastNameText(Off(), Role(roles.LongSnapper))));
    SetName(g_.FirstSlotName, t_.LastNameText(Off(), t_.OffenseInSlot(1)));
    const int32_t slot4 = t_.OffenseInSlot(4);
    SetName(g_.BlockingBackName, slot4 != 0 && slot4 == g_.BallCarrier
                                     ? t_.RecordShortNameText(Off(), t_.OffenseInSlot(5))
                                     : t_.LastNameText(Off(), slot4));
    SetName(g_.BlockerName, t_.LastNameText(Off(), t_.OffenseInSlot(blocker)));
  }

  int32_t CarrierSlot() const {
    const FormationSlots* offence = t_.OffenseSlots();
    if (g_.BallCarrier == 0 || offence == nullptr) return 0;
    for (int32_t slot = 1; slot <= 11; ++slot) {
      if ((*offence)[static_cast<size_t>(slot)] == g_.BallCarrier) return slot;
    }
    return 0;
  }

  std::string_view CarrierPlace() const {
    const int32_t slot = CarrierSlot();
    if (slot == 6) return "QB";
    const PlayerRecord* carrier = t_.Player(Off(), g_.BallCarrier);
    // By his offensive code as one number (no player: no code).
    switch (carrier == nullptr ? PaddedCode("") : StoredCodeKey(carrier->OffensePosition)) {
      case PaddedCode("RB"):
      case PaddedCode("QB"):
      case PaddedCode("QB-WR"):
      case PaddedCode("QB-RB"):
        return "RB";
      case PaddedCode("RB-WR"):
        return slot >= 3 && slot <= 5 ? "WR" : "RB";
      case PaddedCode("TE"):
        return "TE";
      case PaddedCode("WR"):
        return "WR";
      case PaddedCode("TE-WR"):
        return slot == 5 ? "TE" : "WR";
      default:
        return slot == 5 ? "TE" : "RB";
    }
  }

  // The slot of the blocker the run's lines name, from the two draws made for it (1..5, 4..10).
  int32_t BlockerSlot(int32_t roll, int32_t pick) const {
    int32_t slot = 6 + roll;
    if (pick == 9) slot = 9;
    if (pick == 8 || pick == 10) {
      if (g_.RunDirection == "L") slot = 8;
      if (g_.RunDirection == "R") slot = 10;
    }
    if (IsAnyOf(g_.PlayCall, "TRAP", "OFFTACKLE", "PITCH", "SWEEP")) slot = g_.RunDirection == "L" ? 7 : 11;
    return slot;
  }

  void DrawPhrases() { DrawPlayPhrases(s_); }

  // ---- Lead-in ----

  bool LeadInApplies() const {
    // (The phase compared as a short text against each literal: a compare of its size and a word
    // or two, where a view's compare calls memcmp on every play.)
    return !IsAnyOf(g_.PlayPhase, "FIELDGOAL", "FIELDGOALRETURN", "PUNTRETURN", "KICKOFF", "KICKRETURN") &&
           g_.PlayKind < 5 && g_.PlayCall != "FUMBLEPUNT" && g_.CallAtSnap.rfind("FAKE", 0) != 0;
  }

  void LeadIn() {
    // The engine says these two phrases in its own lines (the text only).
    if (!t_.quiet) {
      g_.SticksPhrase = Phrase(157);
      g_.FirstDownPhrase = Phrase(160);
    }
    if (t_.ShortPlayByPlay()) return;
    CoachConfidence();
    DownAndDistance();
    TimeLeft();
    EligibleLinemen();
    HardCount();
    Formation();
    SplitBacks();
    if (g_.HurryUp == "Y") {
      const bool city = OneIn(10);
      AddLine([&] { return city ? t_.City(Off()) + " in a hurry up" : Phrase(34); });
    }
    Shotgun();
    if (g_.MotionOption == "Y") AddLine([&] { return Phrase(37); });
    if (g_.AudibleCalled == "Y" && g_.WrongAudible != "Y")
      AddLine([&] { return g_.QuarterbackName + " " + Phrase(38); });
    Defence();
    Signals();
    const bool weather = OneIn(3);
    if (weather && g_.DrivePlays == 0) TellWeather(t_);
    DriveSummary();
    if (g_.PlayKind == 1 || g_.PlayKind == 2) {
      ClockUse();
      Blitz();
      BlitzPickUp();
      BadSnapScare();
    }
  }

  void CoachConfidence() {
    const bool drawn = OneIn(5);
    if (!(g_.ScoreMargin > 17 && g_.Quarter == 4 && g_.QuarterClock >= 150 && g_.QuarterClock <= 200 &&
          drawn)) {
      return;
    }
    const int32_t r = Roll(10);
    AddLine([&] {
      const std::string coach(RTrim(OffenseTeam().CoachName));
      return coach + (r == 1 ? " call this one 'W'" : r == 2 ? " is feeling good" : " is  in control");
    });
  }

  void DownAndDistance() {
    const int32_t inches = g_.YardsToGo == 0 ? Roll(10) : 0;
    auto d = [&] {
      std::string down = DownWord(g_.Down);
      if (g_.YardsToGo == 0) {
        down += inches == 1 ? " and less than a foot" : inches == 2 ? " and a foot" : " and inches";
      } else if (g_.YardsToGo == g_.YardsToGoal) {
        down += " and goal";
      } else {
        down += " and " + Num(g_.YardsToGo);
      }
      return down;
    };
    auto line = [&] { return Num(g_.YardsToGoal > 50 ? 100 - g_.YardsToGoal : g_.YardsToGoal); };
    switch (Roll(10)) {
      case 1:
        AddLine([&] { return d() + " at the " + line(); });
        break;
      case 2:
        AddLine([&] { return "from the " + line(); });
        AddLine(d);
        break;
      case 3:
        AddLine(d);
        AddLine([&] { return "from the " + line(); });
        break;
      case 4:
        AddLine(d);
        AddLine([&] { return "at the " + line(); });
        break;
      case 5:
        AddLine(d);
        break;
      default:
        AddLine([&] { return d() + " from the " + line(); });
    }
  }

  void TimeLeft() {
    const int32_t clock = g_.QuarterClock;
    bool shown = false;
    switch (g_.Quarter) {
      case 1: {
        const bool a = OneIn(10);
        const int32_t b = Roll(500);
        shown = a && clock < b;
        break;
      }
      case 2: {
        const bool a = OneIn(8);
        const int32_t b = Roll(600);
        const bool c = OneIn(7);
        const int32_t d = Roll(240);
        shown = (a && clock < b) || (c && clock < d);
        break;
      }
      case 3: {
        const bool a = OneIn(7);
        const int32_t b = Roll(700);
        shown = a && clock < b;
        break;
      }
      case 4: {
        const bool a = OneIn(7);
        const int32_t b = Roll(800);
        const bool c = OneIn(3);
        const int32_t d = Roll(300);
        shown = (a && clock < b) || (c && clock < d);
        break;
      }
      default:
        break;
    }
    if (!shown || g_.QuickPlayMode == "Y") return;
    const int32_t r = Roll(10);
    const bool game = g_.Quarter == 4 && OneIn(2);
    AddLine([&] {
      const std::string text = ClockLabelText(clock);
      if (game) return text + " left in the game";
      return text +
             (r == 1   ? " to go in the "
              : r <= 4 ? " left in the "
                       : " in the ") +
             DownWord(g_.Quarter);
    });
  }

  // Slots 3..5 of the formation that want a tight end are asked who stands there. Most plays have
  // none that does, so the ask of the player is out of line: the look at the three codes saves
  // no registers.
  void EligibleLinemen() {
    if (OffenseTeam().SeasonYear <= 1959) return;
    const size_t formation =
        Idx(g_.OffenseFormation >= 1 && g_.OffenseFormation <= 12 ? g_.OffenseFormation : 1);
    for (int32_t slot = 3; slot <= 5; ++slot) {
      if (WantsTightEnd(s_.tables.OffenseSlotPositions[Idx(slot)][formation])) TellEligible(slot);
    }
  }

  // The player in offensive slot `slot`, told as eligible when he is a lineman.
  [[gnu::noinline]] void TellEligible(int32_t slot) {
    const int32_t p = t_.OffenseInSlot(slot);
    const PlayerRecord* player = t_.Player(Off(), p);
    if (player == nullptr || !EligibleLineman(*player)) return;
    const int32_t r = Roll(10);
    AddLine([&] {
      return t_.LastName(Off(), p) + (r <= 2   ? " is eligible"
                                      : r <= 4 ? " is an eligible receiver"
                                               : " is reporting as eligible");
    });
  }

  // Whether a player in a tight end's slot is a lineman told as eligible: by his offensive code
  // (a receiver's, the usual tight end, never is; a lineman's always is), else by his defensive
  // one, read only then. The codes are sorted as numbers (StoredCodeKey).
  static bool EligibleLineman(const PlayerRecord& player) {
    switch (StoredCodeKey(player.OffensePosition)) {
      case PaddedCode("TE"):
      case PaddedCode("WR"):
      case PaddedCode("TE-WR"):
      case PaddedCode("RB"):
      case PaddedCode("RB-WR"):
        return false;
      case PaddedCode("T"):
      case PaddedCode("G"):
      case PaddedCode("C"):
      case PaddedCode("OL"):
      case PaddedCode("C-T"):
      case PaddedCode("C-G"):
        return true;
      default:
        break;
    }
    switch (StoredCodeKey(player.DefensePosition)) {
      case PaddedCode("DL"):
      case PaddedCode("DE"):
      case PaddedCode("DT"):
      case PaddedCode("OLB"):
      case PaddedCode("LB"):
      case PaddedCode("ILB"):
      case PaddedCode("DE-LB"):
        return true;
      default:
        return false;
    }
  }

  void HardCount() {
    const bool kick = !g_.PuntOutcome.empty() || !Trim(g_.FieldGoalOutcome).empty();
    if (kick || g_.Down != 4 || g_.YardsToGo < 2 || g_.YardsToGo > 5 || g_.YardsToGoal < 11 ||
        g_.YardsToGoal > 49 || g_.GameClock <= 120) {
      return;
    }
    AddLine([&] {
      const std::string line = g_.QuarterbackName + " trying to draw them offside";
      return line.size() > 30 ? "trying to draw them offside" : line;
    });
  }

  void Formation() {
    const size_t f = Idx(g_.OffenseFormation >= 1 && g_.OffenseFormation <= 15 ? g_.OffenseFormation : 0);
    const int32_t backs = s_.tables.FormationBacks[f];
    const int32_t receivers = s_.tables.FormationReceivers[f];
    if (g_.SpecialFormation == 1 && backs == 2) {
      const bool from = Roll(10) <= 2;
      AddLine([&] { return from ? "from the I" : "I formation"; });
    } else if (g_.SpecialFormation == 2 && receivers == 3) {
      AddLine([] { return "trips left"; });
    } else if (g_.SpecialFormation == 3 && receivers == 3) {
      AddLine([] { return "trips right"; });
    } else if (g_.SpecialFormation == 4) {
      AddLine([] { return "single wing formation"; });
    }
  }

  void SplitBacks() {
    for (size_t option = 1; option <= 2; ++option) {
      if (g_.SplitWideBackFlag[option] != 1) continue;
      const int32_t r = Roll(10);
      AddLine([&] {
        return t_.RecordShortName(Off(), g_.SplitWideBackPlayer[option]) + (r <= 3   ? " split outside"
                                                                            : r <= 5 ? " split out wide"
                                                                            : r == 6 ? " lines up outside"
                                                                                     : " in the slot");
      });
    }
  }

  void Shotgun() {
    if (g_.ShotgunOption != "Y") return;
    switch (Roll(10)) {
      case 1:
        AddLine([] { return "shotgun"; });
        break;
      case 2:
        AddLine([] { return "shotgun formation"; });
        break;
      case 3:
        AddLine([&] { return g_.QuarterbackName + " from the shotgun"; });
        break;
      case 4:
        AddLine([&] { return g_.QuarterbackName + " in a shotgun formation"; });
        break;
      default:
        AddLine([&] { return Phrase(36); });
    }
  }

  void Defence() {
    if (g_.DefenseCall == "PREVENT") {
      if (Roll(10) >= 6) AddLine([] { return "prevent defense"; });
    } else if (g_.DefenseCall == "GOALLINE") {
      const bool stacked = Roll(10) <= 3;
      AddLine([&] { return stacked ? "stacked line" : "goal line defense"; });
      const int32_t reach = 40 + Roll(30);
      if (reach < g_.YardsToGoal) {
        const int32_t r = Roll(10);
        AddLine([&] {
          return r <= 3 ? "very risky defense" : r == 4 ? "gutsy defense here" : "pretty risky defense here!";
        });
      }
    }
  }

  void Signals() {
    if (!OneIn(20)) return;
    // The line's length picks its form: measured by its parts, made only for a reader.
    if (g_.QuarterbackName.size() + 1 + PhraseText(39).size() <= 33) {
      AddLine([&] { return g_.QuarterbackName + " " + Phrase(39); });
      return;
    }
    const bool calling = Roll(10) <= 3;
    AddLine([&] { return g_.QuarterbackName + (calling ? " calling signals" : " at the line"); });
  }

  void DriveSummary() {
    const bool third = OneIn(3);
    const int32_t plays = Roll(5) + 5;
    if (!(g_.DriveYards >= 40 && third && plays < g_.DrivePlays)) return;
    const bool shortForm = Roll(10) <= 3;
    AddLine([&] {
      return shortForm ? Num(g_.DrivePlays) + " play " + Num(g_.DriveYards) + " yard drive"
                       : "current drive: " + Num(g_.DrivePlays) + " plays, " + Num(g_.DriveYards) + " yards";
    });
    const bool used = Roll(10) <= 3;
    AddLine([&] {
      const int32_t seconds = g_.DriveSeconds % 60;
      const std::string time = Num(g_.DriveSeconds / 60) + ":" + (seconds < 10 ? "0" : "") + Num(seconds);
      return used ? "they've used " + time + " on the clock" : time + " off the clock";
    });
  }

  void ClockUse() {
    const int32_t limit = 350 + Roll(200);
    const bool drawn = OneIn(3);
    if (g_.DriveSeconds > limit && drawn) AddLine([&] { return Phrase(129); });
  }

  // The first two blitzers' last names (views into the slots; empty where there are fewer).
  std::array<std::string_view, 2> Blitzers() const {
    std::array<std::string_view, 2> names{};
    size_t found = 0;
    const FormationSlots* defence = t_.DefenseSlots();
    for (int32_t slot = 4; slot <= 11 && found < names.size() && defence != nullptr; ++slot) {
      const int32_t p = (*defence)[static_cast<size_t>(slot)];
      if (p >= 1 && p <= kRosterPlayers && g_.BlitzFlag[Idx(p)] == 1)
        names[found++] = t_.LastNameText(Def(), p);
    }
    return names;
  }

  void Blitz() {
    const int32_t n = g_.BlitzerCount;
    if (n <= 0) return;
    if (n == 1) {
      AddLine([&] {
        if (g_.CornerBlitzing == "Y") return std::string("corner blitz!");
        if (g_.SafetyBlitzing == "Y") return std::string("safety blitz!");
        return std::string(Blitzers()[0]) + " blitzing";
      });
    } else if (n == 2) {
      // The two names' length decides between one line and two: measured by the names, the lines
      // made only for a reader.
      const std::array<std::string_view, 2> names = Blitzers();
      auto both = [&] { return std::string(names[0]) + " and " + std::string(names[1]); };
      if (names[0].size() + 5 + names[1].size() > 21) {
        AddLine(both);
        AddLine([] { return "blitzing"; });
      } else {
        AddLine([&] { return both() + " blitzing"; });
      }
    } else if (n <= 4) {
      const int32_t r = Roll(10);
      AddLine([&] {
        const std::string count = Num(n);
        return r <= 2   ? "here comes the blitz"
               : r == 3 ? "here they come"
               : r == 4 ? count + " on the blitz"
               : r <= 7 ? "blitzing " + count
                        : "they're blitzing " + count;
      });
    } else {
      const int32_t r = Roll(10);
      AddLine([&] {
        const std::string count = Num(n);
        return r == 1   ? "All out BLITZ!"
               : r == 2 ? "here comes the blitz"
               : r == 3 ? "here they come!"
               : r == 4 ? "they're blitzing the farm!"
               : r == 5 ? count + " on the blitz!"
               : r <= 7 ? "blitzing " + count + "!"
                        : "they're blitzing " + count + "!";
      });
    }
  }

  // The offence's best blocking back among slots 1..5 (a running back other than the carrier).
  int32_t BestBlockingBack() const {
    int32_t best = 0;
    int32_t bestSum = 0;
    for (int32_t slot = 1; slot <= 5; ++slot) {
      const int32_t p = t_.OffenseInSlot(slot);
      const PlayerRecord* player = t_.Player(Off(), p);
      if (player == nullptr || p == g_.BallCarrier || TrimmedCode(player->OffensePosition) != "RB") continue;
      const int32_t sum = player->BasePassBlock + player->BaseRunBlock;
      if (sum > bestSum) {
        best = p;
        bestSum = sum;
      }
    }
    return best;
  }

  void BlitzPickUp() {
    if (g_.PlayKind != 2 || g_.BlitzerCount <= 0) return;
    bool shown = false;
    if (g_.PassResult == "C") shown = Roll(10) < 10;
    if (g_.PassResult == "X") shown = Roll(10) <= 2;
    if (!shown) return;
    const bool named = Roll(3) <= 2;
    const int32_t r = Roll(10);
    AddLine([&] {
      // The back is looked up only for the line that names him.
      const int32_t back = named ? BestBlockingBack() : 0;
      const std::string b = back != 0 ? t_.RecordShortName(Off(), back) : t_.City(Off());
      return r <= 2   ? "picked up by " + b
             : r <= 4 ? b + " picks him up"
             : r == 5 ? b + " got him"
             : r <= 7 ? "blocked by " + b
                      : b + " picks it up";
    });
    if (g_.BlitzerCount < 2) return;
    const int32_t w = Roll(10);
    ReplaceLine([&] {
      const std::string city = t_.City(Off());
      std::string line = w == 1   ? "they pick it up well"
                         : w <= 3 ? "well blocked"
                         : w <= 5 ? "well blocked by " + city
                         : w <= 7 ? city + " blocks it well"
                                  : "they pick it up";
      if (g_.BlitzerCount >= 5) line += "!";
      return line;
    });
  }

  void BadSnapScare() {
    if (g_.PlayCall == "BADSNAP") return;
    if (!OneIn(g_.BadSnapOdds)) return;
    AddLine([&] { return g_.ShotgunOption == "Y" ? Phrase(147) : std::string("bad snap"); });
    AddLine([&] { return Phrase(161); });
  }

  // ---- The play's own lines ----

  // The narration of each kind of play. An incomplete or intercepted pass, a punt and a kickoff
  // end on the whistle in the vertical view unless they scored.
  void Dispatch() {
    switch (g_.PlayKind) {
      case 1:
        TellRun(t_);
        break;
      case 2:
        TellPass(t_);
        if (Whistle() && (g_.PassResult == "X" || g_.PassResult == "I")) t_.Sound(8);
        break;
      case 3:
        TellPunt(t_);
        if (Whistle()) t_.Sound(8);
        break;
      case 4:
        TellFieldGoal(t_);
        break;
      case 5:
        TellKickoffReturn(t_);
        if (Whistle()) t_.Sound(8);
        break;
      default:
        break;
    }
  }

  bool Whistle() const { return g_.Touchdown != "Y" && t_.VerticalView(); }

  // ---- Closing ----

  bool ClosingApplies() const {
    return (g_.PlayKind == 1 || g_.PlayKind == 2) && g_.PassResult != "X" && g_.PassResult != "I" &&
           g_.PlayPhase != "KICKOFF" && g_.PlayPhase != "KICKRETURN";
  }

  void Closing() {
    if (g_.Touchdown == "Y" || g_.YardsGained >= g_.YardsToGoal) g_.OutOfBounds = "N";
    if (g_.OutOfBounds == "Y") TellPlayEnd(t_);
    if (g_.PitchFumbled != "Y") TellPlayResult(t_);
    g_.PhantomFumble = OneIn(2500) ? "Y" : "N";
    if (g_.OutOfBounds == "Y" || g_.Touchdown == "Y" || g_.FumbleOutcome != "N") g_.PhantomFumble = "N";
    if (g_.PhantomFumble == "Y") PhantomFumble();
  }

  void PhantomFumble() {
    const int32_t defender = t_.DefenseInSlot(3 + Roll(8));
    Add("fumble!");
    Add("recovered by " + t_.RecordShortName(Def(), defender) + "(" +
        std::string(RTrim(s_.slots.SlotTeams[Idx(Def() == 2 ? 2 : 1)].Abbreviation)) + ")");
    const int32_t r = Roll(10);
    Add(r == 1 ? "he'll score!" : r == 2 ? "return of 5" : "no return");
    Add("wait a minute");
    Add(Roll(10) <= 3 ? "the whistle blew!" : "the refs didn't see it!");
    Add("no fumble!");
  }

  void WrongPlayComplaint() {
    if (g_.WrongAudible != "Y" || g_.YardsGained > 4) return;
    AddLine([&] { return g_.OffenseCoachName + " is not pleased"; });
    AddLine([&] { return g_.QuarterbackName + " called the wrong play"; });
  }
};

}  // namespace
}  // namespace narration

namespace {

// A variant's chance, in thousandths: 40% the first; 40% one of 2..5; 15% one of 5..10; 4% one
// of 11..15; 1% one of 16..20 (each group's variants alike). One draw of 1..1000 picks it with
// exactly these chances, so 5 (from two groups) has 100 + 25.
constexpr std::array<int32_t, kPhraseVariants + 1> kVariantUpTo = {
    0, 400, 500, 600, 700, 825, 850, 875, 900, 925, 950, 958, 966, 974, 982, 990, 992, 994, 996, 998, 1000};

// The variant of every draw 1..1000, looked up instead of searched 200 times a play (made by the
// compiler: a table read, with no guard of a first use).
constexpr std::array<uint8_t, 1001> kVariantOfDraw = [] {
  std::array<uint8_t, 1001> table{};
  for (int32_t r = 1; r <= 1000; ++r) {
    int32_t variant = 1;
    while (variant < kPhraseVariants && r > kVariantUpTo[static_cast<size_t>(variant)]) ++variant;
    table[static_cast<size_t>(r)] = static_cast<uint8_t>(variant);
  }
  return table;
}();

// A draw 1..n made from the play's seed and a slot alone (splitmix64 of the pair, its top 53 bits
// as a real in [0, 1)), so that a slot's variant does not depend on which slots were worded before.
int32_t SeededDraw(uint64_t seed, int32_t slot, int32_t n) {
  uint64_t z = seed + static_cast<uint64_t>(slot + 1) * 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  const auto v = static_cast<int32_t>(static_cast<double>(z >> 11) * 0x1.0p-53 * n + 1);
  return v > n ? n : v;
}

// The wet field's slip draws from the seed as slot 0 does.
constexpr int32_t kSlipDrawSlot = 0;
// The slots the engine reads from DrawnPhrases itself: the fumble's lines and "it's just short".
constexpr std::array<int32_t, 4> kEngineSlots = {11, 12, 13, 159};

// The built-in phrases as a play's slot holds them, padded (or cut) to a stored phrase's length:
// made once, so that wording a slot with one is a copy of its 30 bytes. (Inlined: a game nobody
// reads looks up some 170, and past the first the look-up is a test and a load.)
[[gnu::always_inline]] inline const std::array<std::string, kPhraseSlots + 1>& PaddedBuiltInPhrases() {
  static const std::array<std::string, kPhraseSlots + 1> phrases = [] {
    std::array<std::string, kPhraseSlots + 1> padded;
    for (int32_t slot = 1; slot <= kPhraseSlots; ++slot) {
      const std::string_view builtIn = BuiltInPhrase(slot).substr(0, kPhraseLength);
      std::string& text = padded[static_cast<size_t>(slot)];
      text.append(builtIn).append(kPhraseLength - builtIn.size(), ' ');
    }
    return padded;
  }();
  return phrases;
}

}  // namespace

int32_t PhraseVariantOf(int32_t draw) {
  return kVariantOfDraw[static_cast<size_t>(std::clamp(draw, 1, 1000))];
}

namespace {

// The text slot `at` (1..200) says this play: its variant's text in the library, trimmed, or the
// built-in phrase padded where that is under 3 characters.
[[gnu::always_inline]] inline std::string_view WordingOf(const Session& s, size_t at) {
  const PlayWording& w = s.playByPlay.wording;
  int32_t source = static_cast<int32_t>(at);
  if (w.Slipped && (source == 16 || source == 18)) source = 121;
  if (w.Slipped && source == 4) source = 122;
  const size_t v = kVariantOfDraw[static_cast<size_t>(SeededDraw(w.Seed, source, 1000))];
  const auto& library = s.league.PlayPhrases;
  const std::string_view stored =
      v < library.size() ? std::string_view(library[v][static_cast<size_t>(source)]) : std::string_view();
  const std::string_view text = Trim(stored);
  // The built-in phrase, padded (or cut) to a stored phrase's length, where the library has none.
  if (text.size() < 3) return PaddedBuiltInPhrases()[static_cast<size_t>(source)];
  return text;
}

}  // namespace

const std::string& PlayPhrase(Session& s, int32_t slot) {
  Game& g = s.game;
  const auto at = static_cast<size_t>(std::clamp(slot, 1, kPhraseSlots));
  PlayWording& w = s.playByPlay.wording;
  std::string& drawn = g.DrawnPhrases[at];
  if (w.Worded.test(at)) return drawn;
  w.Worded.set(at);
  const std::string_view text = WordingOf(s, at);
  if (text.size() == drawn.size()) {
    // Copied over the slot's text in place: a padded phrase over a padded phrase, the usual case.
    std::memcpy(drawn.data(), text.data(), text.size());
  } else {
    // Emptied and filled: the bytes go into the room the slot's string has.
    drawn.clear();
    drawn.append(text);
  }
  return drawn;
}

std::string_view PlayPhraseText(const Session& s, int32_t slot) {
  const auto at = static_cast<size_t>(std::clamp(slot, 1, kPhraseSlots));
  if (s.playByPlay.wording.Worded.test(at)) return s.game.DrawnPhrases[at];
  return WordingOf(s, at);
}

void DrawPlayPhrases(Session& s) {
  Game& g = s.game;
  PlayWording& w = s.playByPlay.wording;
  // The seed: the top 53 bits of one uniform draw.
  w.Seed = static_cast<uint64_t>(s.dice->Uniform() * 0x1.0p53);
  w.Slipped = g.FieldCondition < 0 && SeededDraw(w.Seed, kSlipDrawSlot, 5) == 1;
  w.Worded.reset();
  // The engine says these slots in its own lines: nothing to word when nobody reads them (a line
  // of the narration that uses one words it then).
  if (!NarrationTextRead(s)) return;
  for (int32_t slot : kEngineSlots) PlayPhrase(s, slot);
}

void BuildPlayDescription(Session& s) {
  narration::Tell(s, [](narration::Teller& t) { narration::Builder(t).Run(); });
}

void PlayByPlayNarrator::BuildPlayDescription(Session& session) {
  huddle::BuildPlayDescription(session);
}

void PlayByPlayNarrator::ColorCommentary(Session& session) {
  huddle::ColorCommentary(session);
}

}  // namespace huddle
