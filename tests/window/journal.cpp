/*
 * The constructor watches the nest view and the clock field through an event filter and the
 * clock's textChanged signal, appending to entrees as events occur; casesPeintes and horloges then
 * pick the cell numbers or the clock texts out of that one ordered list.
 */
#include "journal.h"

#include <QPaintEvent>

Journal::Journal(TForm1& form) : form(form) {
  form.VueNid->installEventFilter(this);
  form.MemoHorloge->installEventFilter(this);
  connect(form.MemoHorloge, &QPlainTextEdit::textChanged, this,
          [this] { entrees.push_back("horloge " + this->form.MemoHorloge->toPlainText().toStdString()); });
}

bool Journal::eventFilter(QObject* objet, QEvent* event) {
  // Only paint events are recorded, and returning false lets every event reach its widget.
  if (event->type() != QEvent::Paint) return false;
  // Only the nest view and the clock have this filter, so any other object here is the clock.
  if (objet != form.VueNid) {
    entrees.push_back("peint horloge");
    return false;
  }
  const QRect zone = static_cast<QPaintEvent*>(event)->rect();
  // A paint of the nest view is logged as each shape its rectangle touches, in increasing shape
  // number.
  for (int k = 1; k <= TVueNid::nformes; ++k) {
    if (zone.intersects(TVueNid::shapeRect(k))) entrees.push_back("case " + std::to_string(k));
  }
  return false;
}

std::vector<int> Journal::casesPeintes() const {
  std::vector<int> cases;
  for (const auto& e : entrees) {
    if (e.starts_with("case ")) cases.push_back(std::stoi(e.substr(5)));
  }
  return cases;
}

std::vector<std::string> Journal::horloges() const {
  std::vector<std::string> textes;
  for (const auto& e : entrees) {
    if (e.starts_with("horloge ")) textes.push_back(e.substr(8));
  }
  return textes;
}
