// The main window's painting, shown and exposed on a real display: run under
// Xvfb (xvfb-run -a -s "-screen 0 1400x1100x24" bench/fenetre_bench).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstring>

#include "galmerin.h"
#include "hasard.h"
#include "simul.h"

namespace {

constexpr std::uint32_t graine = 12345;

// Counts the paint events that reach the nest view, one per repainted cell.
class CompteurPeintures : public QObject {
 public:
  long long n = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    n += event->type() == QEvent::Paint;
    return false;
  }
};

struct FenetreMontree {
  TForm1 form;
  CompteurPeintures peintures;

  FenetreMontree() {
    form.VueNid->installEventFilter(&peintures);
    form.show();
    QElapsedTimer attente;
    attente.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && attente.elapsed() < 10000) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
  }
};

FenetreMontree* fenetre = nullptr;

// A fresh nest from a fixed seed, on screen, and no paint pending.
void nid_neuf_affiche() {
  SetRandSeed(graine);
  fenetre->form.MenuReinitialiseClick();
  QApplication::processEvents();
}

void compte_peintures(benchmark::State& state, long long peintures) {
  state.counters["peintures"] =
      benchmark::Counter(static_cast<double>(peintures), benchmark::Counter::kAvgIterations);
}

void BM_AfficheNid_inchange(benchmark::State& state) {
  nid_neuf_affiche();
  const long long avant = fenetre->peintures.n;
  for (auto _ : state) fenetre->form.AfficheNid();
  compte_peintures(state, fenetre->peintures.n - avant);
}
BENCHMARK(BM_AfficheNid_inchange)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every cell's object turns from blue to red or back before each sweep, so
// that all 736 cells repaint; the fresh nest comes back at the end.
void BM_AfficheNid_tout_change(benchmark::State& state) {
  nid_neuf_affiche();
  t_case sauve[n_col + 1][n_ln + 1];
  std::memcpy(sauve, nid, sizeof nid);
  t_etat sorte = bleu;
  auto remplit = [&sorte] {
    for (int x = 1; x <= n_col; ++x) {
      for (int y = 1; y <= n_ln; ++y) nid[x][y].e = sorte;
    }
  };
  remplit();
  fenetre->form.AfficheNid();
  const long long avant = fenetre->peintures.n;
  for (auto _ : state) {
    sorte = sorte == bleu ? rouge : bleu;
    remplit();
    fenetre->form.AfficheNid();
  }
  compte_peintures(state, fenetre->peintures.n - avant);
  std::memcpy(nid, sauve, sizeof nid);
  fenetre->form.AfficheNid();
}
BENCHMARK(BM_AfficheNid_tout_change)->Unit(benchmark::kMillisecond)->UseRealTime();

double secondes_depuis(std::chrono::steady_clock::time_point debut) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// The command from click to return, from a fresh nest. Untimed, the same
// million steps run alone first: the model's share; the rest is painting.
void BM_Menu1Million(benchmark::State& state) {
  double modele = 0;
  double commande = 0;
  long long peintures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetRandSeed(graine);
    initialise_nid();
    const auto debut_modele = std::chrono::steady_clock::now();
    for (int t = 0; t < 1'000'000; ++t) un_temps();
    modele += secondes_depuis(debut_modele);
    nid_neuf_affiche();
    const long long avant = fenetre->peintures.n;
    state.ResumeTiming();

    const auto debut = std::chrono::steady_clock::now();
    fenetre->form.Menu1MillionClick();
    commande += secondes_depuis(debut);
    peintures += fenetre->peintures.n - avant;
  }
  compte_peintures(state, peintures);
  state.counters["modele_ms"] = benchmark::Counter(1000 * modele, benchmark::Counter::kAvgIterations);
  state.counters["peinture_ms"] =
      benchmark::Counter(1000 * (commande - modele), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Menu1Million)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FenetreMontree montree;
  fenetre = &montree;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fenetre = nullptr;
  return 0;
}
