/*
 * Reads squares from a screenshot: the top-left pixel is taken as the outline colour and the
 * centre as the fill, then every pixel of the square is checked against those two. lit_grille
 * reads each nest shape this way and stops at the first one that does not read. The checks built
 * on a Grille count fills and outlines, count like-coloured neighbour pairs, and test whether one
 * grid can follow another by a single step. They index shapes 1 to nformes in rows of n_col.
 * legende_visible reads the twelve legend symbols the same way and compares each with a fixed
 * table. Each failure comes back as a gtest assertion result naming the first fault.
 */
#include "capture.h"

#include <optional>
#include <sstream>

namespace {

// Matches the 6-pixel border that DessineCase draws. With another width, premier_ecart would
// expect border colour where fill is painted, or the reverse.
constexpr int largeur_bord = 6;

// Formats the low 24 bits as #rrggbb with zero padding and drops the alpha byte, so 0xff0000ff
// gives #0000ff.
std::string hex(QRgb rgb) {
  std::ostringstream os;
  os << '#' << std::hex;
  os.width(6);
  os.fill('0');
  os << (rgb & 0xffffffu);
  return os.str();
}

// Maps an exact RGB value, alpha ignored, to one of the four colours; any other value, black
// included, gives nullopt.
std::optional<Teinte> teinte(QRgb rgb) {
  switch (rgb & 0xffffffu) {
    case 0xffffffu:
      return Teinte::blanc;
    case 0x0000ffu:
      return Teinte::bleu;
    case 0xff0000u:
      return Teinte::rouge;
    case 0x00ff00u:
      return Teinte::vert;
    default:
      return std::nullopt;
  }
}

// Describes a rectangle for messages: a 40-pixel square at (10, 20) gives "40x40 at (10, 20)".
std::string ou(const QRect& r) {
  std::ostringstream os;
  os << r.width() << 'x' << r.height() << " at (" << r.x() << ", " << r.y() << ')';
  return os.str();
}

// The first pixel of the square that differs from its part's colour.
std::string premier_ecart(const QImage& image, const QRect& carre, QRgb bord, QRgb fond) {
  // dedans is the square less the border on every side: a 40x40 square at (0, 0) gives 28x28 at
  // (6, 6), so pixels 0 to 5 and 34 to 39 along each axis count as border.
  const QRect dedans = carre.adjusted(largeur_bord, largeur_bord, -largeur_bord, -largeur_bord);
  // Scans top to bottom, left to right, so the pixel reported is the first in reading order; an
  // empty string means every pixel matched.
  for (int y = carre.top(); y <= carre.bottom(); ++y) {
    for (int x = carre.left(); x <= carre.right(); ++x) {
      const bool interieur = dedans.contains(x, y);
      const QRgb attendu = interieur ? fond : bord;
      // Alpha is masked off so that only RGB is compared with the sampled colours, which lit_carre
      // masked the same way.
      const QRgb vu = image.pixel(x, y) & 0xffffffu;
      if (vu != attendu) {
        std::ostringstream os;
        os << "pixel (" << x << ", " << y << ") is " << hex(vu) << " but the rest of the "
           << (interieur ? "inside" : "border") << " starts " << hex(attendu);
        return os.str();
      }
    }
  }
  return {};
}

// An outline that is not white marks a shape an ant stands on, whatever the outline colour.
bool porte_fourmi(const Grille& grille, int k) { return grille.formes[k].bord != Teinte::blanc; }

// Shape k itself and the shapes beside, above and below it.
bool fourmi_sur_ou_pres(const Grille& grille, int k) {
  // False only in the first column: k = n_col + 1 starts the second row, (k - 1) % n_col is 0, and
  // so it has no left neighbour.
  const bool gauche = (k - 1) % n_col != 0;
  // False only in the last column, where k is a multiple of n_col.
  const bool droite = k % n_col != 0;
  // The first n_col shapes have no shape above them.
  const bool haut = k > n_col;
  // The last n_col shapes have no shape below them.
  const bool bas = k <= TVueNid::nformes - n_col;
  // Short-circuit evaluation reads a neighbour only once its flag shows it lies in the grid, so no
  // index falls outside 1..nformes.
  return porte_fourmi(grille, k) || (gauche && porte_fourmi(grille, k - 1)) ||
         (droite && porte_fourmi(grille, k + 1)) || (haut && porte_fourmi(grille, k - n_col)) ||
         (bas && porte_fourmi(grille, k + n_col));
}

}  // namespace

std::ostream& operator<<(std::ostream& os, Teinte t) {
  // Indexed by the enum's value, so the names must stay in the order blanc, bleu, rouge, vert.
  static constexpr const char* noms[] = {"white", "blue", "red", "lime"};
  return os << noms[static_cast<int>(t)];
}

std::ostream& operator<<(std::ostream& os, const Carre& c) {
  return os << c.fond << " fill, " << c.bord << " outline";
}

// Returns early when the square leaves the image, so no pixel outside it is read. Only a square
// uniform in both parts is then mapped to Teinte values.
LectureCarre lit_carre(const QImage& image, const QRect& carre) {
  LectureCarre lecture;
  if (!image.rect().contains(carre)) {
    lecture.defaut = "the square " + ou(carre) + " is not all inside the screenshot";
    return lecture;
  }
  // These two samples set what the whole square must match. A uniform square in a colour outside
  // the four still passes premier_ecart and is rejected at the teinte step.
  const QRgb bord = image.pixel(carre.topLeft()) & 0xffffffu;
  const QRgb fond = image.pixel(carre.center()) & 0xffffffu;
  lecture.defaut = premier_ecart(image, carre, bord, fond);
  if (!lecture.defaut.empty()) return lecture;
  const auto b = teinte(bord);
  const auto f = teinte(fond);
  if (!b || !f) {
    lecture.defaut =
        "border " + hex(bord) + " and inside " + hex(fond) + ": not both white, blue, red or lime";
    return lecture;
  }
  // Carre takes the fill first, then the outline.
  lecture.carre = {*f, *b};
  return lecture;
}

// Stops at the first shape that fails, leaving later entries default-initialised, so callers must
// check defaut before using formes.
Grille lit_grille(const QImage& image, const Reperes& reperes) {
  Grille grille;
  for (int k = 1; k <= TVueNid::nformes; ++k) {
    const LectureCarre lecture = lit_carre(image, reperes.formes[k]);
    if (!lecture.defaut.empty()) {
      grille.defaut = "shape " + std::to_string(k) + ", " + ou(reperes.formes[k]) + ": " + lecture.defaut;
      return grille;
    }
    grille.formes[k] = lecture.carre;
  }
  return grille;
}

// Counts shapes whose fill equals t; each bool comparison adds 0 or 1. bords does the same for
// outlines.
int fonds(const Grille& grille, Teinte t) {
  int n = 0;
  for (int k = 1; k <= TVueNid::nformes; ++k) n += grille.formes[k].fond == t;
  return n;
}

int bords(const Grille& grille, Teinte t) {
  int n = 0;
  for (int k = 1; k <= TVueNid::nformes; ++k) n += grille.formes[k].bord == t;
  return n;
}

testing::AssertionResult grille_coherente(const Grille& grille) {
  if (!grille.defaut.empty())
    return testing::AssertionFailure() << "the grid does not read: " << grille.defaut;
  // Every outline that is not white is an ant, so the ant count is nformes minus the white
  // outlines.
  const int fourmis = TVueNid::nformes - bords(grille, Teinte::blanc);
  // An object is counted whether it shows as a fill or as an outline, and the two are summed
  // against n_b and n_r.
  const int bleus = fonds(grille, Teinte::bleu) + bords(grille, Teinte::bleu);
  const int rouges = fonds(grille, Teinte::rouge) + bords(grille, Teinte::rouge);
  // Any lime fill fails, whatever the other counts are.
  if (fonds(grille, Teinte::vert) != 0 || fourmis != n_f || bleus != n_b || rouges != n_r) {
    return testing::AssertionFailure() << fonds(grille, Teinte::vert) << " lime fills, " << fourmis
                                       << " ants, " << bleus << " blue and " << rouges << " red objects";
  }
  return testing::AssertionSuccess();
}

// Each pair is counted once, from its left or upper shape, by looking only right and down; white
// fills never pair.
int paires_semblables(const Grille& grille) {
  auto semblables = [&grille](int k, int l) {
    const Teinte t = grille.formes[k].fond;
    return t != Teinte::blanc && grille.formes[l].fond == t;
  };
  int n = 0;
  for (int k = 1; k <= TVueNid::nformes; ++k) {
    // derniere_colonne stops the rightward look from wrapping onto the first shape of the next
    // row; derniere_ligne stops the downward look from leaving the grid.
    const bool derniere_colonne = k % n_col == 0;
    const bool derniere_ligne = k > TVueNid::nformes - n_col;
    n += !derniere_colonne && semblables(k, k + 1);
    n += !derniere_ligne && semblables(k, k + n_col);
  }
  return n;
}

// Returns at the first shape that breaks either rule: a fill may change only where an ant stands
// afterwards, and each ant afterwards must have had an ant on its shape or a side, upper or lower
// neighbour before.
testing::AssertionResult un_temps_apres(const Grille& avant, const Grille& apres) {
  for (int k = 1; k <= TVueNid::nformes; ++k) {
    if (apres.formes[k].fond != avant.formes[k].fond && !porte_fourmi(apres, k)) {
      return testing::AssertionFailure() << "shape " << k << "'s fill changed with no ant on it";
    }
    // Ants are not matched one to one here, so one ant before can account for two ants after.
    if (porte_fourmi(apres, k) && !fourmi_sur_ou_pres(avant, k)) {
      return testing::AssertionFailure()
             << "the ant on shape " << k << " stood on none of its neighbours before";
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult legende_visible(const QImage& image, const Reperes& reperes) {
  using enum Teinte;
  // Entry 0 is a placeholder so that index i matches Symb i. Each entry is {fill, outline}: Symb5
  // must show a blue fill in a lime outline.
  static constexpr Carre attendus[nsymboles + 1] = {{},
                                                    {blanc, blanc},
                                                    {bleu, blanc},
                                                    {rouge, blanc},
                                                    {blanc, vert},
                                                    {bleu, vert},
                                                    {rouge, vert},
                                                    {blanc, bleu},
                                                    {blanc, rouge},
                                                    {bleu, rouge},
                                                    {rouge, bleu},
                                                    {bleu, bleu},
                                                    {rouge, rouge}};
  // Stops at the first symbol that fails to read or differs from its entry.
  for (int i = 1; i <= nsymboles; ++i) {
    const LectureCarre lecture = lit_carre(image, reperes.symboles[i]);
    if (!lecture.defaut.empty()) return testing::AssertionFailure() << "Symb" << i << ": " << lecture.defaut;
    if (lecture.carre != attendus[i]) {
      return testing::AssertionFailure()
             << "Symb" << i << " shows " << lecture.carre << ", not " << attendus[i];
    }
  }
  return testing::AssertionSuccess();
}
