/*
 * Connects the league folder routines to the Qt screen, busy pointer and progress window through
 * small values and callbacks.
 */
#include "season/ui/league_folder_ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "common/session.h"
#include "common/ui/folder_list.h"

namespace huddle {

std::optional<ScreenTwips> CurrentScreenTwips() {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    return ScreenTwipsFromPixels(screen->size().width(), screen->size().height());
  return std::nullopt;
}

void CheckFolderReadable(Session& session, const QString& folder) {
  if (!FolderList::CanList(folder.toStdString()))
    session.messages->Show("Device unavailable!", "Device unavailable!");
}

// The callback keeps a reference, so `cursor` must outlive it; emptying the optional ends the busy
// pointer.
BusyPointer BusyPointerIn(std::optional<BusyCursor>& cursor) {
  return [&cursor](bool on) {
    if (on)
      cursor.emplace();
    else
      cursor.reset();
  };
}

FolderWorkProgress::FolderWorkProgress(QWidget* owner, const QString& title, const QString& text)
    : work_(owner, "FolderProgress", title, text) {}

FolderWorkProgress::~FolderWorkProgress() = default;

FolderProgress FolderWorkProgress::Progress() {
  return [this](int done, int total) {
    // Only the first step makes the busy cursor; later steps reuse it. The callback holds `this`,
    // so it must not outlive the object.
    if (!busy_) busy_.emplace();
    work_.Step(done, total);
  };
}

}  // namespace huddle
