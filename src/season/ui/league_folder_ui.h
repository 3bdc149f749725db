#pragma once

// What the league folder windows share: the screen size the settings are read with, and the
// progress window of a copy that runs file by file or team by team.

#include <QString>
#include <optional>

#include "common/ui/busy_cursor.h"
#include "common/ui/work_progress.h"
#include "league/program_settings.h"
#include "season/league_folders.h"

class QWidget;

namespace huddle {

struct Session;

// The primary screen's size in twips; nothing when there is no screen.
std::optional<ScreenTwips> CurrentScreenTwips();

// "Device unavailable!" when the folder a folder list moved to cannot be read.
void CheckFolderReadable(Session& session, const QString& folder);

// The busy pointer of a core routine's BusyPointer, held in `cursor` while it is on.
BusyPointer BusyPointerIn(std::optional<BusyCursor>& cursor);

// A window-modal progress window without a Cancel button, made at the first step of the work
// (after the checks and questions before it, which show the normal pointer), and the busy pointer
// from that step on until the object goes; Progress() moves the bar and lets the window repaint.
class FolderWorkProgress {
 public:
  FolderWorkProgress(QWidget* owner, const QString& title, const QString& text);
  ~FolderWorkProgress();
  FolderWorkProgress(const FolderWorkProgress&) = delete;
  FolderWorkProgress& operator=(const FolderWorkProgress&) = delete;

  FolderProgress Progress();

 private:
  std::optional<BusyCursor> busy_;
  WorkProgress work_;
};

}  // namespace huddle
