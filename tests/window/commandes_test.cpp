/*
 * Drives the main window's menu commands by triggering their actions, then checks the clock, the
 * nest and the notebook page against what a Journal recorded. Each test builds its Journal only
 * after its own setup, so it holds just the paints and clock texts of the command under test.
 * deroulement folds each run of painted cells into one "nid", so the sequences do not depend on
 * how many cells changed. A last test checks Int64ToString on its own.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <limits>

#include "galmerin.h"
#include "hasard.h"
#include "impression_qt.h"
#include "journal.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

class Commandes : public testing::Test {
 protected:
  // Showing the window and waiting until it is exposed lets paint events happen, and processEvents
  // handles pending start-up events before a test starts recording.
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }

  TForm1 form;
};

// The journal with each run of painted cells told as one showing, "nid".
std::vector<std::string> deroulement(const Journal& journal) {
  std::vector<std::string> suite;
  for (const auto& e : journal.entrees) {
    // Example: {"case 3", "case 7", "horloge 1", "case 2"} becomes {"nid", "horloge 1", "nid"}.
    const std::string entree = e.starts_with("case ") ? "nid" : e;
    // A "nid" is added only when the previous entry is not already "nid"; every other entry is
    // always kept.
    if (entree != "nid" || suite.empty() || suite.back() != "nid") suite.push_back(entree);
  }
  return suite;
}

TEST_F(Commandes, StartUpShowsTheNestTheClockAtZeroAndTheParameters) {
  EXPECT_EQ(form.Notebook1->currentWidget(), form.PageNid);
  EXPECT_EQ(form.MemoHorloge->toPlainText(), "0");
  EXPECT_EQ(heure, 0);
  EXPECT_EQ(form.LabelHorloge->text(), "Horloge");
  const std::pair<QLineEdit*, const char*> parametres[] = {
      {form.LE_n_col, "32"}, {form.LE_n_ln, "23"},  {form.LE_n_b, "30"},       {form.LE_n_r, "34"},
      {form.LE_n_f, "12"},   {form.LE_n_mem, "45"}, {form.LE_k_p, " 0.10000"}, {form.LE_k_m, " 0.10000"},
  };
  for (const auto& [edit, texte] : parametres)
    EXPECT_EQ(edit->text(), texte) << edit->objectName().toStdString();
}

TEST_F(Commandes, UnTempsShowsTheNestThenCountsOne) {
  Journal journal(form);
  for (int i = 0; i < 3; ++i) form.MenuUnTemps->trigger();
  EXPECT_EQ(journal.horloges(), (std::vector<std::string>{"1", "2", "3"}));
  // In each step the nest is shown before the clock's new text.
  EXPECT_EQ(deroulement(journal),
            (std::vector<std::string>{"nid", "horloge 1", "nid", "horloge 2", "nid", "horloge 3"}));
}

TEST_F(Commandes, MilleTempsCountsAndShowsTenBatchesFromWhereTheClockStands) {
  // One step first, so the batches count from 1 and not from 0.
  form.MenuUnTemps->trigger();
  Journal journal(form);
  form.MenuMilleTemps->trigger();

  std::vector<std::string> attendu;
  // Ten batches of 100 steps (101, 201, ..., 1001), each with its clock text before its nest
  // showing, the opposite of the single step's order.
  for (int t = 101; t <= 1001; t += 100) {
    attendu.push_back("horloge " + std::to_string(t));
    attendu.push_back("nid");
  }
  EXPECT_EQ(deroulement(journal), attendu);
  EXPECT_EQ(heure, 1001);
}

TEST_F(Commandes, UnMillionRepaintsTheClockAtOnceBeforeEachShowing) {
  form.Notebook1->setCurrentWidget(form.PageExplications);
  Journal journal(form);
  form.Menu1Million->trigger();

  EXPECT_EQ(form.Notebook1->currentWidget(), form.PageNid);
  EXPECT_EQ(form.MemoHorloge->toPlainText(), "1000000");
  const auto suite = deroulement(journal);
  // The first clock paint also paints the nest page, which came to the front.
  ASSERT_GE(suite.size(), 3u);
  // The clock is shown every 10000 steps, so there are 100 showings.
  EXPECT_EQ(suite[0], "horloge 10000");
  const auto deuxieme = std::find(suite.begin(), suite.end(), "horloge 20000");
  // The paint of the clock may come anywhere between the first and the second clock text.
  EXPECT_NE(std::find(suite.begin(), deuxieme, "peint horloge"), deuxieme);
  std::vector<std::string> attendu;
  // From 20000 on, each showing is exactly a clock text, a clock paint and a nest showing: 99
  // triples.
  for (int t = 20000; t <= 1000000; t += 10000) {
    attendu.push_back("horloge " + std::to_string(t));
    attendu.push_back("peint horloge");
    attendu.push_back("nid");
  }
  EXPECT_EQ(std::vector<std::string>(deuxieme, suite.end()), attendu);
}

TEST_F(Commandes, ReinitialiseDrawsTheNextNestOfTheStreamAndZeroesTheClock) {
  // Seed 77, a fresh nest on screen and three steps, so that the reset starts from a known point
  // in the random stream.
  SetRandSeed(77);
  form.NouveauNid();
  form.AfficheNid();
  for (int i = 0; i < 3; ++i) form.MenuUnTemps->trigger();
  const QString parametre = form.LE_k_p->text();

  Journal journal(form);
  form.MenuReinitialise->trigger();
  const auto suite = deroulement(journal);
  EXPECT_EQ(suite, (std::vector<std::string>{"nid", "horloge 0"}));
  EXPECT_EQ(heure, 0);
  EXPECT_EQ(form.LE_k_p->text(), parametre);
  const auto montre = photo_du_nid();

  // The same draws by hand: a nest, three time steps, then a second nest
  // from where the stream stood, with no reseeding.
  SetRandSeed(77);
  initialise_nid();
  const auto depart = photo_du_nid();
  for (int i = 0; i < 3; ++i) un_temps();
  initialise_nid();
  EXPECT_EQ(montre, photo_du_nid());
  EXPECT_NE(montre, depart) << "a reset is no replay of the start-up nest";
}

// Each command is run from each of the five pages; currentChanged fires once when the page was not
// already 0 and never when it was, so the command switches pages directly.
TEST_F(Commandes, EveryCommandBringsTheNestPageToTheFront) {
  const std::pair<const char*, QAction*> commandes[] = {
      {"Réinitialise", form.MenuReinitialise},
      {"Un temps", form.MenuUnTemps},
      {"1'000 temps", form.MenuMilleTemps},
  };
  for (const auto& [nom, commande] : commandes) {
    for (int page = 0; page < 5; ++page) {
      SCOPED_TRACE(std::string(nom) + " from page " + std::to_string(page));
      form.Notebook1->setCurrentIndex(page);
      QSignalSpy changements(form.Notebook1, &QTabWidget::currentChanged);
      commande->trigger();
      EXPECT_EQ(form.Notebook1->currentIndex(), 0);
      EXPECT_EQ(changements.count(), page == 0 ? 0 : 1);
    }
  }
}

TEST(Int64ToString, PlainDecimalTextOfSixtyFourBits) {
  // Zero, a negative, values past 31 and 32 bits, and both 64-bit limits.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {-1, "-1"},
      {std::int64_t{1} << 31, "2147483648"},
      {std::int64_t{1} << 32, "4294967296"},
      {1000000, "1000000"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
  };
  for (const auto& [t, texte] : cases) EXPECT_EQ(Int64ToString(t), texte);
}

}  // namespace
