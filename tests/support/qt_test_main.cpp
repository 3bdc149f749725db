#include <gtest/gtest.h>

#include <QApplication>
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
  return RUN_ALL_TESTS();
}
