/*
 * Tests the nest view: how its 736 shapes map to screen squares and to nest cells, the colour code
 * and the pixels drawn, which shapes a display repaints, and how a hidden nest page catches up
 * when shown again. couleurAttendueFond and the loop in PaintsOnlyTheCellsThatChangedInSweepOrder
 * work out from the nest itself the colours each shape should show, and Journal records what
 * actually gets painted.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "code_couleur.h"
#include "galmerin.h"
#include "hasard.h"
#include "impression_qt.h"
#include "journal.h"
#include "nid_test_outils.h"
#include "simul.h"

namespace {

class VueNid : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
  }

  // Shape k shows column c = (k - 1) % 32 + 1 and nest row 24 - r, where r = (k - 1) / 32 + 1, so
  // screen row 1 shows nest row 23. Example k = 400: c = 16, r = 13, nest row 11. Blue and red
  // objects give their own colour; anything else gives white.
  static TColor couleurAttendueFond(int k) {
    const int c = (k - 1) % 32 + 1, r = (k - 1) / 32 + 1;
    const t_etat e = nid[c][24 - r].e;
    return e == bleu ? clBlue : e == rouge ? clRed : clWhite;
  }

  TForm1 form;
};

TEST_F(VueNid, ShapesStandInRowsFromTheTopLeftAndShowTheNestUpsideUp) {
  const struct {
    int k, colonne, ligne;
    QRect carre;
    int x, y;  // the nest cell shown
  } cases[] = {
      {1, 1, 1, {40, 10, 32, 32}, 1, 23},        {32, 32, 1, {1032, 10, 32, 32}, 32, 23},
      {33, 1, 2, {40, 42, 32, 32}, 1, 22},       {705, 1, 23, {40, 714, 32, 32}, 1, 1},
      {736, 32, 23, {1032, 714, 32, 32}, 32, 1}, {400, 16, 13, {520, 394, 32, 32}, 16, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    // Squares are 32 pixels wide, starting at (40, 10): shape 32 is at x = 40 + 31 * 32 = 1032,
    // and screen row 23 is at y = 10 + 22 * 32 = 714.
    EXPECT_EQ(TVueNid::shapeRect(c.k), c.carre);
    EXPECT_EQ(TVueNid::shapeAt(c.colonne, c.ligne), c.k);

    nid_vide();
    // A single blue object must turn exactly its own shape blue and leave all others white.
    nid[c.x][c.y].e = bleu;
    form.AfficheNid();
    for (int k = 1; k <= TVueNid::nformes; ++k) {
      // ASSERT stops at the first wrong shape rather than reporting all 736.
      ASSERT_EQ(form.VueNid->brushColor(k), k == c.k ? clBlue : clWhite) << "shape " << k;
    }
  }
  EXPECT_EQ(TVueNid::shapeRect(2).left(), TVueNid::shapeRect(1).right() + 1) << "cells touch";
  EXPECT_EQ(TVueNid::shapeRect(33).top(), TVueNid::shapeRect(1).bottom() + 1);
  // 1032 + 31 = 1063 and 714 + 31 = 745, the last pixel of the view's 1064x746 area.
  EXPECT_EQ(TVueNid::shapeRect(736).bottomRight(), QPoint(1063, 745));
}

TEST_F(VueNid, ColoursFollowTheCodeAndPaintASquareInsideItsBorder) {
  poseEtatsCase();
  form.AfficheNid();
  const QImage image = form.VueNid->grab().toImage();
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i + 1);
    const int k = formeEtatCase(i);
    EXPECT_EQ(form.VueNid->brushColor(k), etatsCase[i].brush);
    EXPECT_EQ(form.VueNid->penColor(k), etatsCase[i].pen);

    const QPoint coin = TVueNid::shapeRect(k).topLeft();
    const QRgb pen = colorTable[etatsCase[i].pen], brush = colorTable[etatsCase[i].brush];
    for (const int d : {0, 5, 26, 31}) {
      // Along the middle row and column, offsets 0 and 5 and offsets 26 and 31 are in the pen
      // colour; masking off alpha compares RGB alone against colorTable.
      EXPECT_EQ(image.pixel(coin + QPoint(d, 16)) & 0xffffff, pen) << "border at " << d;
      EXPECT_EQ(image.pixel(coin + QPoint(16, d)) & 0xffffff, pen) << "border at " << d;
    }
    // Points 6, 16 and 25 on the diagonal lie inside the border, in the brush colour.
    for (const int d : {6, 16, 25}) EXPECT_EQ(image.pixel(coin + QPoint(d, d)) & 0xffffff, brush);
  }
}

TEST_F(VueNid, PaintsOnlyTheCellsThatChangedInSweepOrder) {
  // Seed 3 gives a fixed nest; processEvents delivers its first paint before recording starts.
  SetRandSeed(3);
  form.NouveauNid();
  form.AfficheNid();
  QCoreApplication::processEvents();

  Journal journal(form);
  form.AfficheNid();
  EXPECT_TRUE(journal.casesPeintes().empty()) << "an unchanged nest paints nothing";

  for (int pas = 0; pas < 20; ++pas) {
    un_temps();
    std::vector<int> changees;
    for (int k = 1; k <= TVueNid::nformes; ++k) {
      const int c = (k - 1) % 32 + 1, r = (k - 1) / 32 + 1;
      const t_case& cellule = nid[c][24 - r];
      // The border shows the ant: white with none, then the ant's load, blue or red, and lime when
      // it carries nothing.
      const TColor pen = cellule.f == 0                 ? clWhite
                         : fourmi[cellule.f].e == bleu  ? clBlue
                         : fourmi[cellule.f].e == rouge ? clRed
                                                        : clLime;
      // A shape changed when its stored colours differ from those the nest now calls for.
      if (form.VueNid->brushColor(k) != couleurAttendueFond(k) || form.VueNid->penColor(k) != pen) {
        changees.push_back(k);
      }
    }
    journal.entrees.clear();
    form.AfficheNid();
    EXPECT_FALSE(changees.empty());
    // The journal must list exactly the changed shapes, in increasing number; a paint touching an
    // unchanged shape would add an entry.
    EXPECT_EQ(journal.casesPeintes(), changees) << "time step " << pas;
  }
}

// A new nest without a display keeps the view's geometry, paints nothing, and leaves every stored
// colour as it was.
TEST_F(VueNid, ANewNestLaysOutNothingNewAndLeavesTheColoursToTheDisplay) {
  const QRect geometrie = form.VueNid->geometry();
  std::vector<std::pair<TColor, TColor>> avant;
  for (int k = 1; k <= TVueNid::nformes; ++k)
    avant.emplace_back(form.VueNid->brushColor(k), form.VueNid->penColor(k));

  Journal journal(form);
  form.NouveauNid();
  QCoreApplication::processEvents();

  EXPECT_EQ(form.VueNid->geometry(), geometrie);
  EXPECT_TRUE(journal.casesPeintes().empty());
  for (int k = 1; k <= TVueNid::nformes; ++k) {
    EXPECT_EQ(std::pair(form.VueNid->brushColor(k), form.VueNid->penColor(k)), avant[k - 1]);
  }
}

TEST_F(VueNid, AHiddenPageStoresTheColoursAndShowsThemWhenBroughtToTheFront) {
  // With page 1 in front, displaying the twelve states must paint nothing yet.
  form.Notebook1->setCurrentIndex(1);
  QCoreApplication::processEvents();
  Journal journal(form);
  poseEtatsCase();
  form.AfficheNid();
  EXPECT_TRUE(journal.casesPeintes().empty());

  form.Notebook1->setCurrentIndex(0);
  QCoreApplication::processEvents();
  const QImage image = form.VueNid->grab().toImage();
  for (int i = 0; i < 12; ++i) {
    // Once the nest page is back in front, each state's square centre shows its brush colour.
    const QPoint milieu = TVueNid::shapeRect(formeEtatCase(i)).center();
    EXPECT_EQ(image.pixel(milieu) & 0xffffff, colorTable[etatsCase[i].brush]);
  }
  journal.entrees.clear();
  form.AfficheNid();
  EXPECT_TRUE(journal.casesPeintes().empty()) << "the ordinary paint cleared the marks";
}

}  // namespace
