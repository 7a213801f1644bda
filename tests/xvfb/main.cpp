#include <gtest/gtest.h>

#include <QApplication>

// The test's own QApplication: on the same display as the real program, for
// the reference window and the screenshots.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
