// Records, in order, what the window paints and writes while it works: the
// cells that the nest view paints, the clock's texts and the paints of the
// clock's frame, which only a repaint of the whole clock field paints.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "galmerin.h"

class Journal : public QObject {
 public:
  explicit Journal(TForm1& form);

  // "case k" for a painted cell, "horloge T" for a clock text, "peint
  // horloge" for a paint of the clock.
  std::vector<std::string> entrees;

  std::vector<int> casesPeintes() const;
  std::vector<std::string> horloges() const;

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  TForm1& form;
};
