// The real Sorvelle program, started on the test's display, and its main
// window: found with xdotool, clicked with xdotool, grabbed through the
// test's own screen, closed as a window manager would close it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QWindow>
#include <chrono>

class SorvelleReel {
 public:
  SorvelleReel() = default;
  SorvelleReel(const SorvelleReel&) = delete;
  SorvelleReel& operator=(const SorvelleReel&) = delete;
  // Kills the program if it still runs.
  ~SorvelleReel();

  // Starts the program and waits until its window is mapped.
  testing::AssertionResult demarre(std::chrono::milliseconds delai);

  QImage capture() const;

  // Presses and releases the left button at this point of the window.
  testing::AssertionResult clique(QPoint point) const;

  // Waits that long, or less if the program ends; false once it has ended.
  bool tourne_encore(std::chrono::milliseconds pause);

  // Asks the window to close and expects the program to end with status 0.
  testing::AssertionResult ferme(std::chrono::milliseconds delai);

 private:
  QProcess processus;
  WId fenetre = 0;
};
