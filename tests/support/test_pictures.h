#pragma once

// Pictures for window tests: real JPEG and BMP files written with QImageWriter, and a small GIF
// made byte by byte (Qt reads GIF but does not write it).

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <string>

namespace huddle::test {

// A `width` x `height` picture of `colour` with a white diagonal band and `text`, in `format`
// ("JPEG", "BMP"). True when written.
inline bool WritePicture(const std::filesystem::path& file, const char* format, const QColor& colour,
                         const QString& text = {}, int width = 160, int height = 120) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::white, 12));
  painter.drawLine(0, height, width, 0);
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setPixelSize(height / 5);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  painter.end();
  QImageWriter writer(QString::fromStdString(file.string()), format);
  return writer.write(image);
}

// A 1 x 1 red GIF carrying a comment, over 50 bytes: long enough to count as a picture.
inline void WriteGif(const std::filesystem::path& file) {
  std::string bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\xff\xff\xff", 19);
  const std::string comment = "a test picture, long enough for the checks";
  bytes += "\x21\xfe";
  bytes += static_cast<char>(comment.size());
  bytes += comment;
  bytes += std::string("\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 17);
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace huddle::test
