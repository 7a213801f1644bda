/*
 * Tests the notebook's other pages: the legend symbols against real nest cells, the fixed texts of
 * the memos, which memo scrolls, and that commands leave those texts alone. The legend test reuses
 * code_couleur.h to lay the twelve cell states out on one nest row, then compares each symbol with
 * the shape that shows the same state.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "code_couleur.h"
#include "galmerin.h"
#include "impression_qt.h"

namespace {

class Pages : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Finds legend symbol i (1..12) by name.
  TSymbole* symbole(int i) { return form.findChild<TSymbole*>(QString("Symb%1").arg(i)); }

  TForm1 form;
};

TEST_F(Pages, LegendSymbolsLookExactlyLikeTheCellsTheyName) {
  poseEtatsCase();
  form.AfficheNid();
  // One grab of the whole nest view, from which each shape's square is cut out below.
  const QImage nid = form.VueNid->grab().toImage();
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const int k = formeEtatCase(i - 1);
    EXPECT_EQ(symbole(i)->brushColor(), form.VueNid->brushColor(k));
    EXPECT_EQ(symbole(i)->penColor(), form.VueNid->penColor(k));
    // The symbol must match its nest shape pixel for pixel, border included.
    EXPECT_EQ(symbole(i)->grab().toImage(), nid.copy(TVueNid::shapeRect(k)));
  }
}

TEST_F(Pages, MemosShowTheirFixedTexts) {
  EXPECT_EQ(form.MemoSymboles->toPlainText().split('\n'),
            QStringList(
                {"Dans le nid cohabitent divers éléments: des oeufs, des cocons ou nymphes, et des larves à "
                 "divers stades de développement, soit 4 à 6 catégories.",
                 "Or les fourmis trient ces éléments par sortes. Il s'agit là d'une tâche complexe qui "
                 "semble relever d'une intelligence collective.",
                 "Comment expliquer ce comportement collectif par un comportement individuel local ?", "",
                 "Pour la modélisation, nous ne considérons que deux sortes d'objets représentés par des "
                 "carrés bleus ou rouges."}));

  // Only the first line of the A propos text is checked.
  EXPECT_EQ(form.MemoAPropos->toPlainText().split('\n').front(),
            "A propos de l'application \"Sorvelle (Sorvelle.exe)\"");

  const QStringList explications = form.MemoExplications->toPlainText().split('\n');
  // The line count may vary only between 110 and 130.
  EXPECT_GE(explications.size(), 110);
  EXPECT_LE(explications.size(), 130);
  const QStringList rubriques = {
      "INTELLIGENCE COLLECTIVE",
      "DEFIS ET PERSPECTIVES",
      "LE COMPORTEMENT D'UNE FOURMI",
      "Probabilité qu’une fourmi non chargée se saisisse d’un objet rencontré    p= (0.1 / "
      "(0.1 + k)) ^2 ",
      "Probabilité qu’une fourmi chargée dépose sa charge    p= (k / (0.1 + k))^2          ",
      "LA REPRESENTATION INTERNE DES DONNEES",
      "Une case du nid",
      "Le nid",
      "Une fourmi",
      "La colonie de fourmis"};
  // Each search starts at the line where the previous heading was found, so the headings must come
  // in this order; a missing heading gives -1, fails, and leaves depuis unchanged, so the headings
  // after it are still checked.
  qsizetype depuis = 0;
  for (const QString& rubrique : rubriques) {
    const qsizetype ligne = explications.indexOf(rubrique, depuis);
    EXPECT_GE(ligne, depuis) << rubrique.toStdString();
    depuis = std::max(ligne, depuis);
  }
}

TEST_F(Pages, OnlyTheExplanationsScroll) {
  form.Notebook1->setCurrentWidget(form.PageExplications);
  // Handling events after the page switch shows and lays out the memo before its scroll bars are
  // read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.MemoExplications->verticalScrollBar()->isVisible());
  EXPECT_GT(form.MemoExplications->verticalScrollBar()->maximum(), 0) << "the text is longer than the memo";
  EXPECT_FALSE(form.MemoExplications->horizontalScrollBar()->isVisible());
  // The other memos may never show a scroll bar, whatever their text.
  for (auto* memo : {form.MemoSymboles, form.MemoAPropos, form.MemoHorloge}) {
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
}

TEST_F(Pages, CommandsLeaveThePagesAsTheyWere) {
  const QString symboles = form.MemoSymboles->toPlainText();
  const QString explications = form.MemoExplications->toPlainText();
  const QString apropos = form.MemoAPropos->toPlainText();
  // One step and then a reset must leave all three texts unchanged.
  form.MenuUnTemps->trigger();
  form.MenuReinitialise->trigger();
  EXPECT_EQ(form.MemoSymboles->toPlainText(), symboles);
  EXPECT_EQ(form.MemoExplications->toPlainText(), explications);
  EXPECT_EQ(form.MemoAPropos->toPlainText(), apropos);
}

}  // namespace
