#include "app/startup.h"

#include <QGuiApplication>
#include <QScreen>
#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "app/demo_league.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "league/league_list.h"
#include "league/league_load.h"
#include "league/parks.h"
#include "league/phrase_file.h"
#include "league/program_settings.h"
#include "league/team_load.h"
#include "offseason/career_staging.h"
#include "season/autoplay.h"

namespace huddle {

namespace {

// The first start of the program (no settings file yet) plays the demo league it carries.
void MakeDemoLeagueActive(Session& session) {
  const std::filesystem::path demo = session.setup.ProgramFolder / kDemoLeagueFolderName;
  if (!InstallDemoLeague(demo)) return;
  session.setup.LeagueFolder = demo;
  session.setup.ProgramSetup.LeagueFolderPath = FixedText(demo.string(), 250);
  session.setup.ProgramSetup.LeagueFolderState = 2;
  SaveSetup(session.setup);
}

template <class Step>
void RunIgnoringErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// A roll-over that a crash interrupted is settled before the league is read; should that fail,
// the journal stays for the next start.
void FinishCareerToolsRun(Session& session) {
  std::string message;
  try {
    message = CareerRecoveryMessage(FinishInterruptedCareerRun(session.setup.ProgramFolder));
  } catch (const std::exception& e) {
    message = std::string("The last career tools run could not be finished: ") + e.what();
  }
  if (!message.empty()) session.messages->Show(message, "Huddle Career Tools", MessageIcon::Information);
}

}  // namespace

void StartProgram(Session& session, const std::filesystem::path& programFolder) {
  std::error_code ec;
  const bool firstStart = !std::filesystem::exists(ResolveFile(programFolder, "FbSetup"), ec);

  std::optional<ScreenTwips> screen;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    screen = ScreenTwipsFromPixels(s->size().width(), s->size().height());
  }
  LoadSetup(session.setup, session.tables, programFolder, screen);
  if (firstStart) MakeDemoLeagueActive(session);
  FinishCareerToolsRun(session);
  // A game whose results the program's death interrupted is finished before the league is read.
  if (const std::string message = FinishInterruptedGame(session.setup.LeagueFolder); !message.empty())
    session.messages->Show(message, "Huddle", MessageIcon::Information);

  // Each loader repairs what it can; one that fails leaves its defaults and the start goes on,
  // so that a damaged league folder never keeps the program from opening.
  const std::filesystem::path& league = session.setup.LeagueFolder;
  RunIgnoringErrors([&] { LoadLeague(session, {.CityNamesOnly = true}); });
  RunIgnoringErrors([&] { LoadDivisionNames(league, session.league); });
  RunIgnoringErrors([&] { LoadRules(session); });
  RunIgnoringErrors([&] { LoadParks(session.setup, session.league); });
  RunIgnoringErrors([&] { LoadPlayPhrases(session.setup, session.league); });
}

}  // namespace huddle
