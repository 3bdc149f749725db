#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <cstdio>
#include <cstring>

// Listing the tests (as test discovery does) must not need a display, so the QApplication is
// created only when tests actually run.
int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
  }
  testing::InitGoogleTest(&argc, argv);
  if (listing) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Huddle");
  // Whether a text fits its control depends on the font: the window tests measure with the sans
  // font the install script provides, at the size a desktop without a theme uses, whatever the
  // machine's own settings.
  const QFont font("DejaVu Sans", 9);
  if (QFontInfo(font).family() != "DejaVu Sans") {
    std::fprintf(stderr, "The window tests need the font DejaVu Sans (scripts/install-deps.sh installs it).\n");
    return 1;
  }
  QApplication::setFont(font);
  return RUN_ALL_TESTS();
}
