/*
 * Builds a TForm1 that is laid out but never put on screen, and reads from it where the menu
 * items, the tabs, the nest's shapes and the legend's symbols lie. Each position is mapped into
 * the form's own coordinates, so the test can click the real program's window and crop its
 * screenshots with them.
 */
#include "reperes.h"

#include <QApplication>
#include <QTabBar>

#include "galmerin.h"

namespace {

QPoint centre_menu(const TForm1& form, QAction* action) {
  return form.MainMenu1->mapTo(&form, form.MainMenu1->actionGeometry(action).center());
}

QPoint centre_onglet(const TForm1& form, QWidget* page) {
  const QTabBar* onglets = form.Notebook1->tabBar();
  return onglets->mapTo(&form, onglets->tabRect(form.Notebook1->indexOf(page)).center());
}

QRect dans_fenetre(const TForm1& form, const QWidget* parent, const QRect& rect) {
  return {parent->mapTo(&form, rect.topLeft()), rect.size()};
}

}  // namespace

Reperes lit_reperes() {
  TForm1 form;
  // With WA_DontShowOnScreen, show() and processEvents() give the form its geometry without
  // mapping a window.
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  QApplication::processEvents();

  Reperes r;
  r.fenetre = form.size();
  r.menuUnTemps = centre_menu(form, form.MenuUnTemps);
  r.menuUnMillion = centre_menu(form, form.Menu1Million);
  r.ongletNid = centre_onglet(form, form.PageNid);
  r.ongletSymboles = centre_onglet(form, form.PageSymboles);
  // shapeRect is in the nest page's coordinates, which dans_fenetre shifts into the window's.
  for (int k = 1; k <= TVueNid::nformes; ++k)
    r.formes[k] = dans_fenetre(form, form.PageNid, TVueNid::shapeRect(k));

  // A page is laid out once it has been brought to the front.
  form.Notebook1->setCurrentWidget(form.PageSymboles);
  QApplication::processEvents();
  const TSymbole* symboles[] = {form.Symb1, form.Symb2, form.Symb3, form.Symb4,  form.Symb5,  form.Symb6,
                                form.Symb7, form.Symb8, form.Symb9, form.Symb10, form.Symb11, form.Symb12};
  for (int i = 1; i <= nsymboles; ++i) {
    // The symbols array counts from 0 while r.symboles counts from 1, hence i - 1.
    r.symboles[i] = dans_fenetre(form, form.PageSymboles, symboles[i - 1]->geometry());
  }
  return r;
}
