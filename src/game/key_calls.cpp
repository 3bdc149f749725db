/*
 * Turns one keystroke into a finished call, a command for the window, or one more character of a
 * code still being typed. Each key gets its own KeyReader, so what must last from key to key
 * (phase, KeyCodeCount, KeyedCode) lives in Game. Letters are handled in Read; digits go on to
 * Code, which picks the rules by play phase. Offence codes take two keys, defence calls one or
 * two, special-teams and extra-point calls one. Whatever path is taken, the answer is gathered in
 * one KeyResult.
 */
#include "game/key_calls.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "common/session.h"
#include "game/play_call.h"

namespace huddle {

namespace {

constexpr int kPlayCodesPerFamily = 8;
constexpr int kClockStopped = 999;
// The defensive calls of the keys "1".."5".
constexpr const char* kDefenseCalls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};

bool IsDigit(char key) {
  return key >= '0' && key <= '9';
}

// A negative value becomes 0, so the cast cannot turn it into a huge index.
size_t At(int value) {
  return static_cast<size_t>(std::max(value, 0));
}

// The highest option of each special-teams phase a digit may choose.
int SpecialTeamsLast(const std::string& phase) {
  if (phase == "KICKOFF") return 4;
  if (phase == "KICKRETURN") return 2;
  if (phase == "PUNT" || phase == "FIELDGOAL") return 5;
  if (phase == "PUNTRETURN" || phase == "FIELDGOALRETURN") return 4;
  // For any other phase 0 makes Code drop the digit.
  return 0;
}

// Whether the awaited call's list offers option `n` (its lines read " n Text").
bool ListOffers(const Game& g, int n) {
  // The blank after the number keeps option 1 from matching a line that begins with 10.
  const std::string head = std::to_string(n) + " ";
  return std::any_of(g.CallList.begin(), g.CallList.end(),
                     [&](const std::string& line) { return std::string(Trim(line)).rfind(head, 0) == 0; });
}

// Lives for one key: it holds references to the caller's window state and engine, which must
// outlast the call.
class KeyReader {
 public:
  KeyReader(Session& s, const KeyWindowState& window, const PlayEngine& engine)
      : s_(s), g_(s.game), window_(window), engine_(engine) {}

  KeyResult Read(char key) {
    // These refusals come before any change, so a half-typed code survives a key that arrives
    // while the window is busy.
    if (!window_.CallListShown || window_.Busy || g_.ShowingPlay == 1 || g_.PbpLinesShowing == 1 ||
        g_.RefereeWindowOpen == 1)
      return result_;
    const bool networked = g_.NetClient == "Y" || g_.NetHost == "Y";
    // Runs before PlayInputEnabled is read, so a change the hook makes to that flag already counts
    // for this key.
    if (networked) s_.hooks->SetInternetTurn();
    if (g_.PlayInputEnabled == "N") return result_;
    const ShortText& phase = g_.PlayPhase;
    switch (key) {
      case 'P':
      case '*':
        if (IsOneOf(phase, {"OFFENSE", "DEFENSE", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"})) Code(key);
        return result_;
      case 'T':
      case '+':
        Timeout(key);
        return result_;
      case 'R':
        return Command(KeyCommand::ShowInjuryButtons);
      case 'G':
        return Command(KeyCommand::ShowGameSetup);
      case 'B':
        return Command(KeyCommand::ShowBoxScore);
      case 'M':
        return Command(KeyCommand::ShowMatchUps);
      case 'S':
        return Command(KeyCommand::ShowPlayByPlay);
      case 'C':
        if (g_.AudibleState == 2) {
          s_.messages->Beep();
        } else {
          ComputerCall(s_, engine_);
          result_.Called = true;
        }
        return result_;
      case 27:
        // Escape backs out of the punt choice. After a safety the phase stays PUNT, but the next
        // play is still prepared.
        if (phase == "PUNT") {
          if (g_.Safety != "Y") g_.PlayPhase = "OFFENSE";
          PrepareNextPlay(s_, engine_);
        }
        return result_;
      default:
        break;
    }
    if (!IsDigit(key)) return result_;
    // The digit does double duty here: '3' sets DefenseCall to PASS, then still passes through
    // Code as an ordinary keystroke.
    if (window_.DefenseFrameShown && key >= '1' && key <= '5') {
      g_.DefenseCall = kDefenseCalls[At(key - '1')];
    }
    Code(key);
    return result_;
  }

 private:
  KeyResult Command(KeyCommand command) {
    result_.Command = command;
    return result_;
  }

  // The option must be set before ProcessPlayCall runs, and the typed code is cleared after it so
  // that the next key starts afresh.
  void Call(int option) {
    g_.CallOption = option;
    ProcessPlayCall(s_, engine_);
    g_.KeyCodeCount = 0;
    g_.KeyedCode.clear();
    result_.Called = true;
  }

  void Drop() {
    g_.KeyCodeCount = 0;
    g_.KeyedCode.clear();
  }

  void Timeout(char key) {
    const ShortText& phase = g_.PlayPhase;
    // Side 0 means nobody here may call the time-out. In a network game each computer can call one
    // only for its own side.
    int side = phase == "OFFENSE" ? g_.OffenseSide : phase == "DEFENSE" ? g_.DefenseSide : 0;
    if (g_.NetHost == "Y" && side != g_.NetHostSide) side = 0;
    if (g_.NetClient == "Y" && side != g_.NetClientSide) side = 0;
    if (side < 1 || side > 2) return;
    const std::string city(Trim(s_.slots.SlotTeams[At(side)].City));
    if (g_.TimeoutsLeft[At(side)] <= 0) {
      s_.messages->Show("No timeouts remaining for " + city, "No timeouts remaining!");
      return;
    }
    if (!s_.messages->AskYesNo(city + " call timeout?", "Timeout?", false)) {
      Code(key);  // the key goes on as a keystroke, where it is dropped
      return;
    }
    --g_.TimeoutsLeft[At(side)];
    g_.TimeoutJustCalled[At(side)] = 1;
    g_.HurryUp = "N";
    g_.HurryUpLock = "N";
    s_.hooks->RedrawScoreboard();
    g_.PlayClockSeconds = kClockStopped;
    // A time-out called by the defence also returns to the OFFENSE phase, set before the next play
    // is prepared.
    g_.PlayPhase = "OFFENSE";
    PrepareNextPlay(s_, engine_);
    result_.Called = true;
  }

  void Code(char key) {
    // Counted before the dispatch, so the handlers see 1 for the first key of a code.
    ++g_.KeyCodeCount;
    const ShortText& phase = g_.PlayPhase;
    if (phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE") return OffenseCode(key);
    if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") return DefenseCode(key);
    if (!IsDigit(key)) return Drop();
    const int digit = key - '0';
    if (phase == "EXTRAPOINT") {
      // Without the two-point rule every digit means the kick.
      const int option = s_.league.LeagueRules.TwoPointConversions != 1 ? 1 : digit;
      if (option < 1 || option > 2) return Drop();
      return Call(option);
    }
    const int last = SpecialTeamsLast(phase);
    if (last == 0) return Drop();
    // Only an option the call's list offers: after a safety the lists hold fewer.
    if (digit < 1 || digit > last || !ListOffers(g_, digit)) return Drop();
    Call(digit);
  }

  // The first key is stored and the second completes the pair. Anything but two digits is then
  // discarded, so a stored 'P' or '*' uses up the key after it.
  void OffenseCode(char key) {
    if (g_.KeyCodeCount == 1) {
      if (IsDigit(key) || key == '*' || key == 'P')
        g_.KeyedCode = std::string(1, key);
      else
        Drop();
      return;
    }
    if (g_.KeyCodeCount > 2) return;
    g_.KeyedCode += key;
    g_.CallOption = 999;
    // Copied first because Drop clears KeyedCode.
    const std::string code = g_.KeyedCode;
    Drop();
    if (code.size() != 2 || !IsDigit(code[0]) || !IsDigit(code[1])) return;
    const int tens = code[0] - '0';
    const int units = code[1] - '0';
    if (tens == 0) {
      result_.Command = KeyCommand::ToggledOption;
      result_.Options = TogglePlayOption(g_, units);
      return;
    }
    // The tens digit picks one of six families and the units digit a play within it: 34 gives (3 -
    // 1) * 8 + 4 - 1 = label 19, and 68 gives the last, 47.
    if (tens >= 1 && tens <= 6 && units >= 1 && units <= kPlayCodesPerFamily) {
      result_.Command = KeyCommand::OpenPlayLabel;
      result_.Label = (tens - 1) * kPlayCodesPerFamily + units - 1;
      return;
    }
    if (code == "88") {
      g_.PlayListMode = "PLAY";
      result_.Command = KeyCommand::OpenPuntBox;
      return;
    }
    // Tested against OFFENSE alone, so this code does nothing on an extra-point try.
    if (code == "99" && window_.FieldGoalEnabled && g_.PlayPhase == "OFFENSE") {
      g_.PlayPhase = "FIELDGOAL";
      result_.Command = KeyCommand::ShowFieldGoal;
    }
  }

  // Digits 1 to 7 are calls at once; 0, 8 and 9 wait for a second key.
  void DefenseCode(char key) {
    if (g_.KeyCodeCount == 1) {
      if (key >= '1' && key <= '7') return Call(key - '0');
      if (key == '0' || key == '8' || key == '9' || key == 'P' || key == '*')
        g_.KeyedCode = std::string(1, key);
      else
        Drop();
      return;
    }
    if (g_.KeyCodeCount > 2) return;
    const std::string code = g_.KeyedCode + key;
    Drop();
    if (code.size() != 2 || !IsDigit(code[0]) || !IsDigit(code[1])) return;
    const int value = (code[0] - '0') * 10 + (code[1] - '0');
    // Leaves 00 to 09 and 91 to 99: 05 becomes option 5, while 90 is ignored.
    if (value > 9 && value < 91) return;
    g_.CallOption = value;
    result_.Command = KeyCommand::ToggleDefenseOption;
    result_.Label = value;
  }

  Session& s_;
  Game& g_;
  const KeyWindowState& window_;
  const PlayEngine& engine_;
  KeyResult result_;
};

}  // namespace

KeyResult KeyPress(Session& session, char key, const KeyWindowState& window, const PlayEngine& engine) {
  return KeyReader(session, window, engine).Read(key);
}

}  // namespace huddle
