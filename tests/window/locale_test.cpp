// The parameter page under a French locale, whose decimal separator is a
// comma: the texts must keep their decimal point.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "galmerin.h"
#include "impression_qt.h"

namespace {

TEST(ParametresSousLocaleFrancaise, KeepTheirDecimalPoint) {
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the French locale did not take effect";
  TForm1 form;
  EXPECT_EQ(form.LE_k_p->text(), " 0.10000");
  EXPECT_EQ(form.LE_k_m->text(), " 0.10000");
  EXPECT_EQ(form.LE_n_col->text(), "32");
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);  // sets the C library's locale from the environment
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
