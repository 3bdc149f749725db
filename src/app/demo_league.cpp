#include "app/demo_league.h"

#include <QDir>
#include <QFile>
#include <QString>

// Resources of a static library are registered explicitly, once, outside any namespace.
static void RegisterDemoLeagueResources() { Q_INIT_RESOURCE(demo_league); }

namespace huddle {

bool InstallDemoLeague(const std::filesystem::path& destination) {
  RegisterDemoLeagueResources();
  QDir source(":/demo-league");
  const QStringList files = source.entryList(QDir::Files, QDir::Name);
  if (files.isEmpty()) return false;
  std::filesystem::create_directories(destination);
  const QString target = QString::fromStdString(destination.string());
  for (const QString& name : files) {
    const QString to = target + "/" + name;
    QFile::remove(to);
    if (!QFile::copy(source.filePath(name), to)) return false;
    // Copies of resources are read-only; league files are rewritten in place.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return true;
}

}  // namespace huddle
