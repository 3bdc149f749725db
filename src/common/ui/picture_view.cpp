#include "common/ui/picture_view.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "common/regular_file.h"

namespace huddle {

bool ShowPicture(QLabel* label, const std::optional<std::filesystem::path>& file) {
  label->clear();
  // Only a regular file is read: a link or a pipe in a shared folder is left alone.
  if (!file || EntryKindOf(*file) != EntryKind::kRegular) return false;
  QImageReader reader(QString::fromStdString(file->string()));
  const QImage image = reader.read();
  if (image.isNull()) return false;
  QPixmap picture = QPixmap::fromImage(image);
  const QSize room = label->size();
  if (room.width() > 0 && room.height() > 0 &&
      (picture.width() > room.width() || picture.height() > room.height()))
    picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  label->setPixmap(picture);
  return true;
}

}  // namespace huddle
