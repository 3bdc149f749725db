#include "game/offense_options.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "model/lineups.h"

namespace huddle {

namespace {

constexpr int kWideOptions = 2;
constexpr int kLastOptionSlot = 5;  // backs, receivers and tight ends stand in slots 1..5

const std::array<const char*, 9> kOptionTexts = {
    " 01-Motion",     " 02-Play Action", " 03-QB Rollout", " 04-Shotgun",        " 05-RunCounter",
    " 06-Strong L/R", " 07-No Scramble", " 08-Head OB",    " 09-Stay In Bounds",
};

constexpr std::array<const char*, 5> kCalls = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
constexpr std::array<const char*, 6> kDepths = {"NORMAL", "SHORT", "DEEP", "NORMAL", "TIGHT", "LOOSE"};
constexpr std::array<const char*, 5> kSlants = {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};

constexpr int kStandardFormation = 0;
constexpr int kIFormation = 1;
constexpr int kTripsLeft = 2;
constexpr int kTripsRight = 3;

size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

const char* YesNo(bool on) {
  return on ? "Y" : "N";
}

int Formation(const Game& g) {
  return std::clamp(g.OffenseFormation, 0, kOffenseFormations);
}

int Backs(const Game& g, const Tables& t) {
  return t.FormationBacks[At(Formation(g))];
}

// The first slot of the tight ends: after the backs and the receivers.
int FirstEndSlot(const Game& g, const Tables& t) {
  return Backs(g, t) + t.FormationReceivers[At(Formation(g))] + 1;
}

std::string SlotPosition(const Game& g, const Tables& t, int slot) {
  return std::string(Trim(t.OffenseSlotPositions[At(slot)][At(Formation(g))]));
}

int32_t OffensePlayer(const Session& s, int slot) {
  const Game& g = s.game;
  if (g.OffenseSide < 1 || g.OffenseSide > 2) return 0;
  return s.slots.lineups.OffenseLineup[At(g.OffenseSide)][At(Formation(g))][At(slot)];
}

std::string LastName(const Session& s, int32_t player) {
  return std::string(Trim(s.slots.SlotLastNames[At(s.game.OffenseSide)][At(player)]));
}

// A "Y"/"N" option switched by its code: anything but "Y" becomes "Y".
bool Switch(ShortText& flag) {
  flag = flag == "Y" ? "N" : "Y";
  return flag == "Y";
}

}  // namespace

OffenseOptionsView FillOffensePlayOptions(Session& s) {
  Game& g = s.game;
  const Tables& t = s.tables;
  OffenseOptionsView view;
  view.OptionList.assign(kOptionTexts.begin(), kOptionTexts.end());
  g.SplitWideBackFlag.fill(0);
  g.SplitWideBackPlayer.fill(0);
  g.SplitWideBackSlot.fill(0);
  g.SplitWideTightEndFlag.fill(0);
  g.SplitWideTightEndPlayer.fill(0);
  g.SplitWideTightEndSlot.fill(0);
  int backs = 0;
  for (int slot = 1; slot <= 2 && backs < kWideOptions; ++slot) {
    if (SlotPosition(g, t, slot) != "RB") continue;
    ++backs;
    g.SplitWideBackPlayer[At(backs)] = OffensePlayer(s, slot);
    g.SplitWideBackSlot[At(backs)] = slot;
    view.BackWideCaptions[At(backs)] = LastName(s, OffensePlayer(s, slot)) + "-wide";
  }
  int ends = 0;
  for (int slot = FirstEndSlot(g, t); slot <= kLastOptionSlot && ends < kWideOptions; ++slot) {
    if (SlotPosition(g, t, slot) != "TE") continue;
    ++ends;
    g.SplitWideTightEndPlayer[At(ends)] = OffensePlayer(s, slot);
    g.SplitWideTightEndSlot[At(ends)] = slot;
    view.EndWideCaptions[At(ends)] = LastName(s, OffensePlayer(s, slot)) + "-wide";
  }
  auto blockLine = [&](int slot) {
    const int32_t p = OffensePlayer(s, slot);
    const int rating = s.slots.SlotRatings[At(g.OffenseSide)][At(p)].PassBlock;
    return SlotPosition(g, t, slot) + " " + LastName(s, p) + " " + std::to_string(rating);
  };
  for (int slot = 1; slot <= std::min(Backs(g, t), kLastOptionSlot); ++slot)
    view.BackPassBlock.push_back(blockLine(slot));
  if (t.FormationTightEnds[At(Formation(g))] > 0)
    for (int slot = FirstEndSlot(g, t); slot <= kLastOptionSlot; ++slot)
      view.EndPassBlock.push_back(blockLine(slot));
  return view;
}

OptionEffects TogglePlayOption(Game& g, int code) {
  OptionEffects e;
  switch (code) {
    case 1:
      e.Boxes.push_back({OptionBox::Motion, g.MotionOption == "N"});
      g.MotionOption = g.MotionOption == "N" ? "Y" : "N";
      break;
    case 2:
      e.Boxes.push_back({OptionBox::PlayAction, Switch(g.PlayActionOption)});
      if (g.PlayActionOption == "Y") g.CounterOption = "N";
      break;
    case 3:
      e.Boxes.push_back({OptionBox::Rollout, Switch(g.RolloutOption)});
      if (g.RolloutOption == "Y") g.CounterOption = "N";
      break;
    case 4:
      e.Boxes.push_back({OptionBox::Shotgun, Switch(g.ShotgunOption)});
      if (g.SpecialFormation == kIFormation) {
        g.SpecialFormation = kStandardFormation;
        e.SpecialFormationShown = kStandardFormation;
      }
      e.RedrawOffense = true;
      break;
    case 5:
      e.Boxes.push_back({OptionBox::Counter, Switch(g.CounterOption)});
      if (g.CounterOption == "Y") g.PlayActionOption = "N";
      break;
    case 6:
      return SwitchStrongSide(g);
    case 7:
      e.Boxes.push_back({OptionBox::NoScramble, Switch(g.QbMustPass)});
      break;
    case 8:
      e.Boxes.push_back({OptionBox::HeadOb, Switch(g.HeadOutOfBounds)});
      if (g.HeadOutOfBounds == "Y") g.StayInBoundsOption = "N";
      break;
    case 9:
      if (Switch(g.StayInBoundsOption) && g.HeadOutOfBounds == "Y") {
        g.HeadOutOfBounds = "N";
        e.Boxes.push_back({OptionBox::HeadOb, false});
      }
      break;
    default:
      e.RefreshPlayBox = false;
      break;
  }
  return e;
}

OptionEffects CheckOption(Game& g, OptionBox box, bool checked) {
  OptionEffects e;
  switch (box) {
    case OptionBox::Motion:
      g.MotionOption = YesNo(checked);
      break;
    case OptionBox::PlayAction:
      g.PlayActionOption = YesNo(checked);
      if (checked) {
        g.CounterOption = "N";
        e.Boxes.push_back({OptionBox::Counter, false});
      }
      break;
    case OptionBox::Counter:
      g.CounterOption = YesNo(checked);
      if (checked) {
        g.PlayActionOption = "N";
        e.Boxes.push_back({OptionBox::PlayAction, false});
      }
      break;
    case OptionBox::Rollout:
      g.RolloutOption = YesNo(checked);
      if (!checked) {
        g.CounterOption = "N";
        e.Boxes.push_back({OptionBox::Counter, false});
      }
      break;
    case OptionBox::Shotgun:
      g.ShotgunOption = YesNo(checked);
      if (checked && g.SpecialFormation == kIFormation) {
        g.SpecialFormation = kStandardFormation;
        e.SpecialFormationShown = kStandardFormation;
      }
      e.RedrawOffense = true;
      break;
    case OptionBox::NoScramble:
      g.QbMustPass = YesNo(checked);
      break;
    case OptionBox::HeadOb:
      g.HeadOutOfBounds = YesNo(checked);
      if (checked) g.StayInBoundsOption = "N";
      break;
  }
  return e;
}

void CheckAudible(Game& g, bool checked) {
  g.AudibleState = checked ? 1 : 0;
}

OptionEffects SwitchStrongSide(Game& g) {
  g.StrongSide = g.StrongSide == "L" ? "R" : "L";
  OptionEffects e;
  e.RedrawOffense = true;
  e.RebuildBox = true;
  return e;
}

OptionEffects SetSplitWide(Game& g, const Tables& t, bool back, int n, bool checked) {
  OptionEffects e;
  if (n < 1 || n > kWideOptions) return e;
  (back ? g.SplitWideBackFlag : g.SplitWideTightEndFlag)[At(n)] = checked ? 1 : 0;
  if (back && checked && g.SpecialFormation != kStandardFormation) {
    g.SpecialFormation = kStandardFormation;
    e.SpecialFormationShown = kStandardFormation;
  }
  // A player split wide does not stay in to block: his entry of the pass-block list is let go.
  const int entry = n - 1;
  const int slot = back ? entry + 1 : entry + FirstEndSlot(g, t);
  if (slot >= 1 && slot <= kLastOptionSlot) g.PassBlockFlags[At(slot)] = 0;
  (back ? e.BackBlockEntriesDeselected : e.EndBlockEntriesDeselected).push_back(entry);
  e.RedrawOffense = true;
  e.RebuildBox = true;
  return e;
}

OptionEffects SetPassBlock(Game& g, const Tables& t, bool backs, int entry, bool selected) {
  OptionEffects e;
  const int slot = backs ? entry + 1 : entry + FirstEndSlot(g, t);
  if (entry < 0 || slot < 1 || slot > kLastOptionSlot) return e;
  if (backs && slot <= 2)
    for (int n = 1; n <= kWideOptions; ++n) {
      if (g.SplitWideBackFlag[At(n)] != 1 || g.SplitWideBackSlot[At(n)] != slot) continue;
      // Unchecking his box runs the split-wide rule, which lets his entry go again.
      e = SetSplitWide(g, t, true, n, false);
      e.BackWideBoxes.push_back({n, false});
      if (n - 1 == entry) selected = false;
    }
  g.PassBlockFlags[At(slot)] = selected ? 1 : 0;
  e.RebuildBox = true;
  return e;
}

OptionEffects ChooseSpecialFormation(Game& g, const Tables& t, int entry) {
  OptionEffects e;
  e.HidePlayBox = true;
  e.RefreshPlayBox = false;
  g.SpecialFormation = entry;
  const int f = Formation(g);
  const int backsIn = Backs(g, t) - g.SplitWideBackFlag[1] - g.SplitWideBackFlag[2];
  std::string refusal;
  if (entry == kIFormation && backsIn != 2) refusal = "You must have two RB's for this choice!";
  if ((entry == kTripsLeft || entry == kTripsRight) && t.FormationReceivers[At(f)] != 3)
    refusal = "You must have three WR's for this choice!";
  if (!refusal.empty()) {
    // The list goes back to the standard formation, which runs this rule again.
    e = ChooseSpecialFormation(g, t, kStandardFormation);
    e.Refusal = refusal;
    e.SpecialFormationShown = kStandardFormation;
    return e;
  }
  const bool oneEnd = t.FormationTightEnds[At(f)] == 1;
  if (entry == kTripsLeft && oneEnd && g.StrongSide == "L") g.StrongSide = "R";
  if (entry == kTripsRight && oneEnd && g.StrongSide == "R") g.StrongSide = "L";
  if (entry == kIFormation) {
    g.ShotgunOption = "N";
    e.Boxes.push_back({OptionBox::Shotgun, false});
  }
  e.RedrawOffense = true;
  e.RebuildBox = true;
  return e;
}

void SetOpponentFormation(Game& g, int entry) {
  g.DefenseFormation = entry + 1;
}

void SetOpponentCall(Game& g, int entry) {
  if (entry >= 0 && At(entry) < kCalls.size()) g.DefenseCall = kCalls[At(entry)];
}

void SetOpponentCoverage(Game& g, int entry) {
  if (entry < 0 || At(entry) >= kDepths.size()) return;
  g.CoverageType = entry <= 2 ? "ZONE" : "MAN";
  g.CoverageDepth = kDepths[At(entry)];
}

void SetOpponentLinePlay(Game& g, int entry) {
  if (entry >= 0 && At(entry) < kSlants.size()) g.DefenseLineSlant = kSlants[At(entry)];
}

void SetOpponentBlitz(Session& s, int entry) {
  Game& g = s.game;
  g.BlitzFlag.fill(0);
  g.BlitzerCount = 0;
  if (entry <= 0) return;
  const int df = std::clamp(g.DefenseFormation, 0, kDefenseFormations);
  const int slot = s.tables.FormationLinemen[At(df)] + entry;
  if (slot > kFormationSlots || g.DefenseSide < 1 || g.DefenseSide > 2) return;
  g.BlitzerCount = 1;
  const int32_t player = s.slots.lineups.DefenseLineup[At(g.DefenseSide)][At(df)][At(slot)];
  if (At(player) < g.BlitzFlag.size()) g.BlitzFlag[At(player)] = 1;
}

}  // namespace huddle
