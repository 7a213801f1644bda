/*
 * Checks the main window's fixed layout against a written description: names, classes, parents,
 * geometry and label texts of every listed widget, child order, notebook pages, menu bar, window
 * placement, font and read-only fields. composants() builds the expected table, and
 * ComponentsHaveTheirNamesClassesPlacesAndTexts walks it; the other tests each check one aspect of
 * the shown window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "galmerin.h"
#include "impression_qt.h"

namespace {

// The expected facts about one named widget; classe is tested with inherits, so a subclass also
// passes.
struct Composant {
  QString nom, classe, parent;
  QRect geometrie;
  QString texte;  // a label's text, or empty
};

// Seven fixed widgets, then 12 symbol and label pairs for the legend, then 8 edit and label pairs
// for the parameters: 47 entries in all.
std::vector<Composant> composants() {
  std::vector<Composant> c = {
      {"LabelHorloge", "QLabel", "ZoneClient", {816, 8, 44, 16}, "Horloge"},
      {"Notebook1", "QTabWidget", "ZoneClient", {24, 40, 1112, 784}, ""},
      {"MemoHorloge", "QPlainTextEdit", "ZoneClient", {881, 4, 199, 28}, ""},
      {"VueNid", "TVueNid", "PageNid", {0, 0, 1064, 746}, ""},
      {"MemoSymboles", "QPlainTextEdit", "PageSymboles", {28, 18, 1064, 112}, ""},
      {"MemoExplications", "QPlainTextEdit", "PageExplications", {4, 8, 1096, 704}, ""},
      {"MemoAPropos", "QPlainTextEdit", "PageAPropos", {4, 2, 1096, 696}, ""},
  };
  // Position and width of each legend label, in legend order; each label's height of 17 is added
  // below.
  const struct {
    int left, top, width;
    const char* texte;
  } legendes[] = {
      {85, 153, 537, "Case vide"},
      {86, 193, 536, "Case contenant un objet bleu"},
      {84, 233, 545, "Case contenant un objet rouge"},
      {84, 266, 545, "Fourmi sur une case vide"},
      {84, 313, 545, "Fourmi sur une case contenant un objet bleu"},
      {84, 353, 545, "Fourmi sur une case contenant un objet rouge"},
      {84, 393, 537, "Fourmi portant un objet bleu sur une case vide"},
      {84, 426, 537, "Fourmi portant un objet rouge sur une case vide"},
      {84, 473, 545, "Fourmi portant un objet rouge sur une case contenant un objet bleu"},
      {84, 513, 544, "Fourmi portant un objet bleu sur une case contenant un objet rouge"},
      {84, 553, 545, "Fourmi portant un objet bleu sur une case contenant un objet bleu"},
      {84, 593, 538, "Fourmi portant un objet rouge sur une case contenant un objet rouge"},
  };
  for (int i = 1; i <= 12; ++i) {
    const auto& l = legendes[i - 1];
    // Symbols are 32x32 squares stacked every 40 pixels from y = 138, so Symb12 stands at y = 138
    // + 40 * 11 = 578.
    c.push_back({QString("Symb%1").arg(i), "TSymbole", "PageSymboles", {28, 138 + 40 * (i - 1), 32, 32}, ""});
    c.push_back({QString("StaticText%1").arg(i),
                 "QLabel",
                 "PageSymboles",
                 {l.left, l.top, l.width, 17},
                 QString::fromUtf8(l.texte)});
  }
  // Edit names paired with their label texts, in page order.
  const char* parametres[][2] = {
      {"LE_n_col", "n_col= nombre de colonnes"},
      {"LE_n_ln", "n_ln= nombre de lignes"},
      {"LE_n_b", "n_b= nombre d'objets bleus"},
      {"LE_n_r", "n_r= nombre d'objets rouges"},
      {"LE_n_f", "n_f= nombre de fourmis"},
      {"LE_n_mem", "n_mem= nombre de mémoires par fourmi"},
      {"LE_k_p",
       "k_p= paramètre définissant la probabilité qu'une fourmi non chargée se saisisse d'un objet "
       "rencontré"},
      {"LE_k_m", "k_m= paramètre définissant la probabilité qu'une fourmi chargée dépose sa charge"},
  };
  for (int t = 0; t < 8; ++t) {
    const QString nom = parametres[t][0];
    // Edits are spaced 48 pixels apart from y = 72: the last one (t = 7) is at y = 408.
    c.push_back({nom, "QLineEdit", "PageParametres", {676, 72 + 48 * t, 80, 23}, ""});
    // The label ends 3 pixels before its edit and is centred on it.
    c.push_back({nom + "_EditLabel",
                 "QLabel",
                 "PageParametres",
                 {0, 75 + 48 * t, 673, 16},
                 QString::fromUtf8(parametres[t][1])});
  }
  return c;
}

class Formulaire : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  TForm1 form;
};

TEST_F(Formulaire, ComponentsHaveTheirNamesClassesPlacesAndTexts) {
  for (const Composant& c : composants()) {
    SCOPED_TRACE(c.nom.toStdString());
    // ASSERT ends this test at the first widget that is missing, because the lines after it
    // dereference w.
    const auto* w = form.findChild<QWidget*>(c.nom);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->inherits(c.classe.toLatin1()));
    EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
    EXPECT_EQ(w->geometry(), c.geometrie);
    // Only labels carry a text in the table, so the cast to QLabel is reached only for them.
    if (!c.texte.isEmpty()) {
      EXPECT_EQ(qobject_cast<const QLabel*>(w)->text(), c.texte);
    }
  }
  for (int t = 0; t < 8; ++t) {
    // Each edit on the parameters page is matched with its label by name; the label must be
    // right-aligned, vertically centred and have that edit as buddy.
    const auto* edit = form.PageParametres->findChildren<QLineEdit*>()[t];
    const auto* label = form.findChild<QLabel*>(edit->objectName() + "_EditLabel");
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(label->buddy(), edit);
  }
}

TEST_F(Formulaire, ChildrenStandInTheOrderOfTheDescription) {
  QStringList client;
  // With FindDirectChildrenOnly the direct children come in the order of the parent's child list,
  // so this checks the order in which they were added.
  for (const auto* w : form.ZoneClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    client << w->objectName();
  }
  EXPECT_EQ(client, QStringList({"LabelHorloge", "Notebook1", "MemoHorloge"}));

  QStringList legende;
  for (const auto* w : form.PageSymboles->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    legende << w->objectName();
  }
  QStringList attendu;
  for (int i = 1; i <= 12; ++i) attendu << QString("Symb%1").arg(i);
  for (int i = 1; i <= 12; ++i) attendu << QString("StaticText%1").arg(i);
  // The memo comes after all 24 legend widgets.
  attendu << "MemoSymboles";
  EXPECT_EQ(legende, attendu);
}

TEST_F(Formulaire, NotebookHasFivePagesWithTabsOnTop) {
  const QStringList pages = {"PageNid", "PageSymboles", "PageExplications", "PageParametres", "PageAPropos"};
  const QStringList titres = {"Nid", "Symboles", "Explications", "Paramètres", "A propos"};
  ASSERT_EQ(form.Notebook1->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(form.Notebook1->widget(i)->objectName(), pages[i]);
    EXPECT_EQ(form.Notebook1->tabText(i), titres[i]);
  }
  EXPECT_EQ(form.Notebook1->tabPosition(), QTabWidget::North);
  const QRect grille = TVueNid::grille;
  // The nest grid's rectangle must fit inside the nest page.
  EXPECT_TRUE(form.PageNid->rect().contains(grille)) << "the grid fits in the nest page";
}

TEST_F(Formulaire, MenuBarHoldsFourPlainCommands) {
  const QStringList textes = {"Réinitialise", "Un temps", "1'000 temps", "1'000'000 temps"};
  const QStringList noms = {"MenuReinitialise", "MenuUnTemps", "MenuMilleTemps", "Menu1Million"};
  EXPECT_EQ(form.menuBar(), form.MainMenu1);
  // A non-native bar is a widget in the window, so its height decides where the client area starts
  // (see WindowIsPlacedSizedAndTitled).
  EXPECT_FALSE(form.MainMenu1->isNativeMenuBar());
  const auto actions = form.MainMenu1->actions();
  ASSERT_EQ(actions.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(actions[i]->objectName(), noms[i]);
    EXPECT_EQ(actions[i]->text(), textes[i]);
    // Each action is a plain command: no submenu and no shortcut.
    EXPECT_EQ(actions[i]->menu(), nullptr);
    EXPECT_TRUE(actions[i]->shortcut().isEmpty());
  }
}

TEST_F(Formulaire, WindowIsPlacedSizedAndTitled) {
  EXPECT_EQ(form.windowTitle(), "Sorvelle");
  EXPECT_EQ(form.pos(), QPoint(38, 67));
  EXPECT_EQ(form.centralWidget(), form.ZoneClient);
  EXPECT_EQ(form.ZoneClient->size(), QSize(1163, 840));
  // The client area's top equals the menu bar's height.
  EXPECT_EQ(form.ZoneClient->y(), form.MainMenu1->height()) << "the client area lies below the menu bar";
}

TEST_F(Formulaire, ResizingMovesNoControl) {
  const QRect notebook = form.Notebook1->geometry();
  const QRect horloge = form.MemoHorloge->geometry();
  // One size larger and one smaller than the client area; neither may move or resize the notebook
  // or the clock.
  for (const QSize taille : {QSize(1600, 1000), QSize(600, 400)}) {
    form.resize(taille);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Notebook1->geometry(), notebook);
    EXPECT_EQ(form.MemoHorloge->geometry(), horloge);
  }
}

TEST_F(Formulaire, FixedPitchFontShowsEveryLabelWhole) {
  EXPECT_TRUE(QFontInfo(form.font()).fixedPitch());
  for (const auto* label : form.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    // Every label must inherit the window's fixed-pitch font.
    EXPECT_EQ(label->font(), form.font()) << "no control sets a font of its own";
    const QFontMetrics mesure = label->fontMetrics();
    // The text must fit inside the label's contents rectangle in both width and height.
    EXPECT_LE(mesure.horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LE(mesure.height(), label->contentsRect().height());
  }
  for (const auto* edit : form.findChildren<QLineEdit*>()) {
    SCOPED_TRACE(edit->objectName().toStdString());
    // An edit's text must fit in its width with 8 pixels to spare.
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 8);
  }
}

TEST_F(Formulaire, TypingChangesNoTextField) {
  for (auto* edit : form.findChildren<QLineEdit*>()) {
    EXPECT_TRUE(edit->isReadOnly());
    const QString avant = edit->text();
    // Typing into each read-only edit and memo must leave its text exactly as it was.
    QTest::keyClicks(edit, "99");
    EXPECT_EQ(edit->text(), avant);
  }
  for (auto* memo : form.findChildren<QPlainTextEdit*>()) {
    EXPECT_TRUE(memo->isReadOnly());
    const QString avant = memo->toPlainText();
    QTest::keyClicks(memo, "99");
    EXPECT_EQ(memo->toPlainText(), avant);
  }
}

}  // namespace
