#pragma once

// Reading the program settings back from "FbSetup", as the windows do after a report or a tool
// window that may have changed them.

#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <optional>

#include "common/session.h"
#include "league/program_settings.h"

namespace huddle {

// LoadSetup on the session's program folder, with the primary screen's size for the remembered
// window positions.
inline void ReloadSetup(Session& session) {
  std::optional<ScreenTwips> screen;
  if (QScreen* s = QGuiApplication::primaryScreen())
    screen = ScreenTwipsFromPixels(s->size().width(), s->size().height());
  const std::filesystem::path programFolder = session.setup.ProgramFolder;
  LoadSetup(session.setup, session.tables, programFolder, screen);
}

}  // namespace huddle
