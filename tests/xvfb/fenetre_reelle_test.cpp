#include <gtest/gtest.h>

#include <QDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "capture.h"
#include "reperes.h"
#include "sorvelle_reel.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: the sanitizer build runs several times slower.
constexpr auto delai_fenetre = 60s;
constexpr auto delai_peinture = 60s;
constexpr auto delai_million = 600s;
constexpr auto pause_sondage = 20ms;

// Like pairs, counted by the model alone over many seeds: fresh nests give
// 0 to 18 (mean 5.2, sd 2.2, 1,000,000 seeds); after 1,000,000 time steps,
// 36 to 88 (mean 61.4, sd 8.2, 1,700 seeds). 25 lies nine deviations above
// the fresh mean and four below the sorted one.
constexpr int seuil_paires = 25;

std::string sauve(const QImage& image, const std::string& quoi) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const QString nom = QString::fromStdString(std::string(test->name()) + "-" + quoi + ".png");
  const QString chemin = QDir::current().absoluteFilePath(nom);
  return image.save(chemin) ? chemin.toStdString() : "nowhere (saving " + chemin.toStdString() + " failed)";
}

class FenetreReelle : public testing::Test {
 protected:
  static void SetUpTestSuite() { reperes = std::make_unique<Reperes>(lit_reperes()); }
  static void TearDownTestSuite() { reperes.reset(); }

  // A running program showing its fresh nest, in a window of the reference
  // window's size.
  void SetUp() override {
    ASSERT_TRUE(sorvelle.demarre(delai_fenetre));
    const QImage premiere = sorvelle.capture();
    ASSERT_EQ(premiere.size(), reperes->fenetre)
        << "the real window and the reference one differ; screenshot in " << sauve(premiere, "taille");
    ASSERT_TRUE(attend("readable nest", delai_peinture, [](const Grille& g) { return grille_coherente(g); }));
    nid_frais = grille;
  }

  // After a failure, the program is killed instead.
  void TearDown() override {
    if (!HasFailure()) {
      EXPECT_TRUE(sorvelle.ferme(delai_fenetre));
    }
  }

  // Takes screenshots until one satisfies the condition; the last one and
  // its grid stay in image and grille.
  testing::AssertionResult attend_image(
      const std::string& quoi, std::chrono::seconds delai,
      const std::function<testing::AssertionResult(const QImage&)>& condition) {
    const auto fin = Clock::now() + delai;
    testing::AssertionResult etat = testing::AssertionFailure() << "no screenshot taken";
    for (;;) {
      image = sorvelle.capture();
      grille = lit_grille(image, *reperes);
      etat = condition(image);
      if (etat) return etat;
      if (!sorvelle.tourne_encore(pause_sondage)) {
        return testing::AssertionFailure() << "Sorvelle ended (its output is above) while waiting for "
                                           << quoi << "; last screenshot in " << sauve(image, "fin");
      }
      if (Clock::now() > fin) break;
    }
    return testing::AssertionFailure()
           << "no " << quoi << " within " << delai.count() << " s: " << etat.message()
           << "; last screenshot in " << sauve(image, "delai");
  }

  testing::AssertionResult attend(const std::string& quoi, std::chrono::seconds delai,
                                  const std::function<testing::AssertionResult(const Grille&)>& condition) {
    return attend_image(quoi, delai, [this, &condition](const QImage&) { return condition(grille); });
  }

  static std::unique_ptr<Reperes> reperes;
  SorvelleReel sorvelle;
  QImage image;
  Grille grille;
  Grille nid_frais;
};

std::unique_ptr<Reperes> FenetreReelle::reperes;

TEST_F(FenetreReelle, FreshNestShowsTheObjectsAndUnloadedAnts) {
  EXPECT_EQ(fonds(nid_frais, Teinte::bleu), n_b);
  EXPECT_EQ(fonds(nid_frais, Teinte::rouge), n_r);
  EXPECT_EQ(bords(nid_frais, Teinte::vert), n_f);
  EXPECT_EQ(bords(nid_frais, Teinte::blanc), TVueNid::nformes - n_f);
  if (HasFailure()) ADD_FAILURE() << "screenshot in " << sauve(image, "nid");
}

TEST_F(FenetreReelle, OneTimeStepMovesTheAnts) {
  ASSERT_TRUE(sorvelle.clique(reperes->menuUnTemps));
  ASSERT_TRUE(attend("changed nest", delai_peinture, [this](const Grille& g) {
    if (!grille_coherente(g)) return grille_coherente(g);
    if (g.formes == nid_frais.formes) return testing::AssertionFailure() << "the nest is as it was";
    return testing::AssertionSuccess();
  }));
  EXPECT_TRUE(un_temps_apres(nid_frais, grille)) << "screenshot in " << sauve(image, "nid");
}

// The legend can only show once the million steps are over, since a click
// given meanwhile waits in the queue; till then the grid shows how far they
// have gone.
TEST_F(FenetreReelle, AMillionTimeStepsShowTheirProgressAndGatherLikeObjects) {
  ASSERT_LT(paires_semblables(nid_frais), seuil_paires);
  ASSERT_TRUE(sorvelle.clique(reperes->menuUnMillion));
  ASSERT_TRUE(sorvelle.clique(reperes->ongletSymboles));
  int etats_vus = 0;
  auto precedent = nid_frais.formes;
  ASSERT_TRUE(attend_image("legend", delai_million, [&](const QImage& i) {
    if (grille.defaut.empty() && grille.formes != precedent) {
      ++etats_vus;
      precedent = grille.formes;
    }
    return legende_visible(i, *reperes);
  }));
  EXPECT_GE(etats_vus, 2) << "the grid showed no steps while they ran";

  ASSERT_TRUE(sorvelle.clique(reperes->ongletNid));
  ASSERT_TRUE(attend("readable nest", delai_peinture, [](const Grille& g) { return grille_coherente(g); }));
  EXPECT_GE(paires_semblables(grille), seuil_paires)
      << "fresh nest: " << paires_semblables(nid_frais) << "; screenshot in " << sauve(image, "nid");
}

}  // namespace
