#pragma once

#include <QUrl>

namespace huddle {

// Opens `url` with the desktop's web browser. False when no browser could be started: no opener
// on the path, or the opener gave up (it finds no browser). An opener still running after a short
// wait has started one.
bool OpenInBrowser(const QUrl& url);

}  // namespace huddle
