#include "common/ui/browser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace huddle {

bool OpenInBrowser(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The desktop's own opener reports only on its standard error when it finds no browser; asked
  // directly, its exit code says so.
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return false;
  // Owned by the application: an opener that waits on its browser may outlive this call.
  auto* process = new QProcess(QCoreApplication::instance());
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->setProgram(opener);
  process->setArguments({url.toString()});
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted(3000)) {
    process->deleteLater();
    return false;
  }
  // Still running after the wait: it has handed the page to a browser that has not returned.
  if (!process->waitForFinished(3000)) return true;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
#else
  return QDesktopServices::openUrl(url);
#endif
}

}  // namespace huddle
