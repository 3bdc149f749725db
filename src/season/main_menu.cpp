/*
 * Carries out the main window's work on a Session that the caller owns: preparing folders, the
 * steps of an activation, the state a game launcher leaves, and the export check. SetNews repeats
 * the test of MainMenuActivationRuns, while FinishMainMenuActivation makes no such test and leaves
 * that decision to its caller. Launchers and news meet in NewsNeedsRebuild: an exhibition or
 * unscheduled league game sets it, and a later SetNews rebuilds the panels and clears it.
 */
#include "season/main_menu.h"

#include <chrono>
#include <exception>
#include <system_error>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "engine/score_records.h"
#include "league/league_load.h"
#include "model/team_record.h"
#include "netplay/address_book.h"
#include "season/news.h"

namespace huddle {

namespace {

namespace fs = std::filesystem;

bool IsLogoPicture(const fs::path& file) {
  const std::string name = UpperCase(file.filename().string());
  for (const char* ending : {".JPG", ".BMP", ".GIF"})
    if (name.find(ending) != std::string::npos) return true;
  return false;
}

// Each reload is wrapped on its own, so one that throws does not keep the next from running. Only
// exceptions derived from std::exception are caught.
template <class Step>
void IgnoringErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Copies just two members from a fresh TeamSlots, so whatever else the slots hold stays as it was.
void EmptyPlayersAndStats(TeamSlots& slots) {
  const TeamSlots empty;
  slots.SlotPlayers = empty.SlotPlayers;
  slots.SlotStats = empty.SlotStats;
}

}  // namespace

void PrepareProgramFolders(const fs::path& programFolder) {
  if (programFolder.empty()) return;  // no program folder yet: nothing to make
  std::error_code ec;
  for (const char* name : {kPhotoFolderName, kLogoFolderName, kStadiumFolderName, kSoundFolderName})
    fs::create_directory(programFolder / name, ec);
  const fs::path logos = programFolder / kLogoFolderName;
  fs::directory_iterator it(logos, ec);
  // The error-code forms do not throw. A logo folder that cannot be opened, or an error while
  // stepping on, ends the loop.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path file = it->path();
    if (!IsLogoPicture(file) || EntryKindOf(file) != EntryKind::kRegular) continue;
    // Kept apart from `ec`, which the loop tests: one picture that cannot be measured or removed
    // must not stop the scan.
    std::error_code sizeError;
    const uintmax_t bytes = fs::file_size(file, sizeError);
    if (!sizeError && bytes < kSmallestLogoBytes) fs::remove(file, sizeError);
  }
}

bool MainMenuActivationRuns(const Session& session) {
  const Game& g = session.game;
  return g.QuickPlayMode != "Y" && g.GameInProgress != "Y" && g.NetClient != "Y";
}

void SetNews(Session& session) {
  const Game& g = session.game;
  if (g.QuickPlayMode == "Y" || g.GameInProgress == "Y" || g.NetClient == "Y") return;
  if (session.NewsNeedsRebuild != "Y") return;
  RebuildNews(session);
  // Cleared only after RebuildNews returns, so an exception that leaves it keeps the request for
  // the next activation.
  session.NewsNeedsRebuild = "N";
}

void FinishMainMenuActivation(Session& session, std::optional<ScreenTwips> screen, uint64_t seed,
                              const std::function<void()>& installPackages) {
  session.AutoplayContinue = "N";
  IgnoringErrors([&] { ReloadAddressBook(session.setup, session.league); });
  // Must come before the package check below, which reads its marker from the reloaded settings.
  IgnoringErrors([&] { LoadSetup(session.setup, session.tables, session.setup.ProgramFolder, screen); });
  IgnoringErrors([&] { LoadRules(session); });
  session.dice->Reseed(seed);

  SetupRecord& ps = session.setup.ProgramSetup;
  if (ps.StadiumPackageOffered == kPackageOfferedMarker) return;
  ps.StadiumPackageOffered = kPackageOfferedMarker;
  // Saved before asking, so the offer comes once whatever the answer.
  IgnoringErrors([&] { SaveSetup(session.setup); });
  const char* question = "Would you like to install stadium graphics and sound effects at this time?";
  if (session.messages->AskYesNo(question, question, false) && installPackages) installPackages();
}

// The system clock counts in UTC, so midnight is UTC midnight, not local. At 00:01:40 the result
// is 100 + 1 = 101; the range is 1 to 86400, so the seed is never 0.
uint64_t SecondsSinceMidnightSeed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto midnight = floor<days>(now);
  return static_cast<uint64_t>(duration_cast<seconds>(now - midnight).count()) + 1;
}

// Each launcher writes only part of the state, and a field it skips keeps its value. Playoffs
// leave the controllers, QuickPlayMode and AutoplayContinue as they were; GameInProgress changes
// only for an exhibition ("N") and playoffs ("Y").
void ApplyLauncherPreset(Session& session, GameLauncher launcher) {
  Game& g = session.game;
  const bool exhibition = launcher == GameLauncher::Exhibition;
  const bool scenario = launcher == GameLauncher::Scenario;
  const bool league = launcher == GameLauncher::UnscheduledLeague;
  const bool playoffs = launcher == GameLauncher::Playoffs;

  if (scenario || league) session.SavedLeagueFolder = session.setup.LeagueFolder;
  if (exhibition || league) session.NewsNeedsRebuild = "Y";
  if (!playoffs) session.AutoplayContinue = "N";
  EmptyPlayersAndStats(session.slots);
  if (!playoffs) {
    g.SideController[1] = "H";
    g.SideController[2] = "H";
  }
  if (exhibition) g.GameInProgress = "N";
  if (playoffs) g.GameInProgress = "Y";
  if (!league) g.SavingCheckpoint = "N";
  g.LeagueGame = "N";
  g.ScreenMode = "GAME";
  g.GameType = league ? "L" : "E";
  g.ScenarioGame = scenario ? "Y" : "N";
  if (!playoffs) g.QuickPlayMode = "N";
  g.QuickGame = "N";
  g.PlayoffGame = playoffs ? "Y" : "N";
  if (scenario) g.TossWinner = 0;
  if (scenario || league) g.GameTeams = {};
  if (scenario) session.dice->Reseed(SecondsSinceMidnightSeed());
}

bool LeagueHasGamesToExport(const fs::path& leagueFolder) {
  try {
    // One complete 40-byte record is enough: 39 bytes give false, 40 give true. An exception while
    // finding or measuring the file counts as no games.
    return RegularFileLength(ResolveFile(leagueFolder, kScoresFileName)) >= 40;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace huddle
