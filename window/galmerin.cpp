#include "galmerin.h"

#include <QFile>
#include <QFontDatabase>

#include "hasard.h"
#include "simul.h"

std::int64_t heure = 0;

QString Int64ToString(std::int64_t T) { return QString::number(T); }

namespace {

// The largest size at which every label of the form shows whole.
constexpr int taillePolice = 10;

QFont policeFixe() {
  QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  police.setPixelSize(taillePolice);
  return police;
}

// The long texts are compiled in as resources.
QString texteRessource(const QString& nom) {
  QFile fichier(nom);
  return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

// Fixed point with 5 decimals, right-aligned in 8 characters, always with a
// decimal point: QString::number ignores the locale.
QString texteReel(double valeur) { return QString::number(valeur, 'f', 5).rightJustified(8, u' '); }

QString texteEntier(std::int32_t valeur) { return QString::fromStdString(LongIntStr(valeur)); }

// Brings to the front the first page whose caption is exactly the given one.
void SetActivePage(QTabWidget& notebook, const QString& caption) {
  for (int i = 0; i < notebook.count(); ++i) {
    if (notebook.tabText(i) == caption) {
      notebook.setCurrentIndex(i);
      return;
    }
  }
}

// Writing the text that a memo already holds changes nothing.
void SetText(QPlainTextEdit& memo, const QString& texte) {
  if (memo.toPlainText() != texte) memo.setPlainText(texte);
}

TColor couleurObjet(t_etat e) { return e == bleu ? clBlue : e == rouge ? clRed : clWhite; }

TColor couleurCharge(t_etat e) { return e == bleu ? clBlue : e == rouge ? clRed : clLime; }

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setupUi(this);
  setFont(policeFixe());
  completeLaDescription();
  resize(1163, 840 + MainMenu1->sizeHint().height());
  move(38, 67);
  FormCreate();
}

// What the form description cannot hold: the clock's button-face background,
// tab stops every eight characters, and the long texts.
void TForm1::completeLaDescription() {
  QPalette palette = MemoHorloge->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  MemoHorloge->setPalette(palette);
  for (QPlainTextEdit* memo : {MemoExplications, MemoAPropos}) {
    memo->setTabStopDistance(8 * memo->fontMetrics().horizontalAdvance(u' '));
  }
  MemoExplications->setPlainText(texteRessource(":/textes/explications.txt"));
  MemoAPropos->setPlainText(texteRessource(":/textes/apropos.txt"));
}

void TForm1::NouveauNid() {
  initialise_nid();
  VueNid->setGeometry(TVueNid::grille);
}

// Top row first, left to right; each cell is painted at once if it changed.
void TForm1::AfficheNid() {
  for (int r = 1; r <= n_ln; ++r) {
    for (int c = 1; c <= n_col; ++c) {
      const int k = TVueNid::shapeAt(c, r);
      const t_case& cellule = nid[c][n_ln + 1 - r];
      VueNid->setBrushColor(k, couleurObjet(cellule.e));
      const t_nf f = cellule.f;
      VueNid->setPenColor(k, f == 0 ? clWhite : couleurCharge(fourmi[f].e));
      VueNid->Update(k);
    }
  }
}

void TForm1::afficheHorloge() { SetText(*MemoHorloge, Int64ToString(heure)); }

void TForm1::FormCreate() {
  SetActivePage(*Notebook1, "Nid");
  Randomize();
  NouveauNid();
  AfficheNid();
  heure = 0;
  afficheHorloge();
  LE_n_col->setText(texteEntier(n_col));
  LE_n_ln->setText(texteEntier(n_ln));
  LE_n_b->setText(texteEntier(n_b));
  LE_n_r->setText(texteEntier(n_r));
  LE_n_f->setText(texteEntier(n_f));
  LE_n_mem->setText(texteEntier(n_mem));
  LE_k_p->setText(texteReel(k_p));
  LE_k_m->setText(texteReel(k_m));
}

void TForm1::MenuReinitialiseClick() {
  SetActivePage(*Notebook1, "Nid");
  NouveauNid();
  AfficheNid();
  heure = 0;
  afficheHorloge();
}

void TForm1::MenuUnTempsClick() {
  SetActivePage(*Notebook1, "Nid");
  un_temps();
  AfficheNid();
  heure += 1;
  afficheHorloge();
}

void TForm1::MenuMilleTempsClick() {
  SetActivePage(*Notebook1, "Nid");
  for (int T1 = 1; T1 <= 10; ++T1) {
    for (int T2 = 1; T2 <= 100; ++T2) un_temps();
    heure += 100;
    afficheHorloge();
    AfficheNid();
  }
}

void TForm1::Menu1MillionClick() {
  SetActivePage(*Notebook1, "Nid");
  for (int T1 = 1; T1 <= 100; ++T1) {
    for (int T2 = 1; T2 <= 10000; ++T2) un_temps();
    heure += 10000;
    afficheHorloge();
    MemoHorloge->repaint();
    AfficheNid();
  }
}
