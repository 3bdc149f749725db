// Replays historical seasons with computer coaches and writes the engine's correction factors:
//   replay_seasons <seasons folder> <program folder>
// The seasons folder holds one league folder per replayed year ("1976", "2006"); the six
// "Formula ...txt" files go to the program folder, whose settings name the last season replayed
// as the active league afterwards. Every season folder is changed: its statistics are reset and
// its games played.
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/fixed_text.h"
#include "common/session.h"
#include "game/scheduled_game.h"
#include "league/program_settings.h"
#include "season/calibration.h"

namespace fs = std::filesystem;
using namespace huddle;

namespace {

// Tells each finished season and ends with the message of the run.
class ToolMessages : public QuietMessages {
 protected:
  void DoShow(const std::string& text, const std::string&, MessageIcon) override {
    std::cout << text << "\n";
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: replay_seasons <seasons folder> <program folder>\n";
    return 2;
  }
  const fs::path seasons = argv[1];
  const fs::path program = argv[2];
  if (!fs::is_directory(seasons) || !fs::is_directory(program)) {
    std::cerr << "replay_seasons: both folders must exist\n";
    return 2;
  }
  try {
    Session session(static_cast<uint64_t>(std::time(nullptr)));
    ToolMessages messages;
    session.messages = &messages;
    LoadSetup(session.setup, session.tables, program, std::nullopt);
    // Computer coaches at full speed: every game is played without a window.
    session.setup.ProgramSetup.ComputerGameSpeed = FixedText("INSTANT", 10);
    SeasonCalibration run(seasons);
    AutoplayState state;
    run.Start(session);
    int year = 0;
    while (run.Advance(session, state, PlayScheduledGame) == SeasonCalibration::Step::Working) {
      const CalibrationProgress p = run.Progress();
      if (p.Year != year) std::cout << "Season " << p.Year << ": " << p.Games << " games\n";
      year = p.Year;
    }
  } catch (const std::exception& error) {
    std::cerr << "replay_seasons: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
