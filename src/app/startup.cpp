#include "app/startup.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "common/session.h"
#include "league/parks.h"
#include "league/phrase_file.h"
#include "league/program_settings.h"

namespace huddle {

void StartProgram(Session& session, const std::filesystem::path& programFolder) {
  std::optional<ScreenTwips> screen;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    screen = ScreenTwipsFromPixels(s->size().width(), s->size().height());
  }
  LoadSetup(session.setup, session.tables, programFolder, screen);
  LoadParks(session.setup, session.league);
  LoadPlayPhrases(session.setup, session.league);
}

}  // namespace huddle
