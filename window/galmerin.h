// The main window: its clock, its notebook of five pages and its four menu
// commands, built from the form description galmerin.ui.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "ui_galmerin.h"

// Time steps run since start-up or the last reset.
extern std::int64_t heure;

// Plain decimal text: digits, a leading '-' when negative, nothing else.
QString Int64ToString(std::int64_t T);

class TForm1 : public QMainWindow, public Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  void NouveauNid();
  void AfficheNid();

 public slots:
  void FormCreate();
  void MenuReinitialiseClick();
  void MenuUnTempsClick();
  void MenuMilleTempsClick();
  void Menu1MillionClick();

 private:
  void completeLaDescription();
  void afficheHorloge();
};
