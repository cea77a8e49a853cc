// "Berechnete Werte" and the static export reached from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "Fensterhilfe.h"
#include "app/Werteausgabefenster.h"

using namespace skavio;
using namespace skavio::app;
using namespace skavio::app::test;

TEST(HauptfensterWerte, BerechneteWerteKnopfZeigtDenBerichtUndFolgtDerRechnung) {
  Fenster w;
  w.neuerFluegel();
  ASSERT_TRUE(w.f->berechneteWerteKnopf->isEnabled());
  QTest::mouseClick(w.f->berechneteWerteKnopf, Qt::LeftButton);
  auto* werte = w.f->findChild<Werteausgabefenster*>("TForm9");
  ASSERT_NE(werte, nullptr);
  EXPECT_TRUE(werte->isVisible());
  const QStringList vorher = werte->berichtszeilen();
  ASSERT_FALSE(vorher.isEmpty());

  // a new angle of attack changes CA, and the open report follows without another click
  QTest::mouseClick(w.f->eingabe().anstellwinkelFeld, Qt::LeftButton);
  Fenster::tippe(w.f->eingabe().anstellwinkelFeld, "3");
  EXPECT_NE(werte->berichtszeilen(), vorher);
}

TEST(HauptfensterWerte, StatikausgabeVerlangt31Wirbel) {
  Fenster w;
  w.neuerFluegel();
  w.f->eingabe().wirbelzahlAuswahl->setEditText("15");
  QTest::keyClick(w.f->eingabe().wirbelzahlAuswahl, Qt::Key_Return);
  w.meldungen();
  auto* aktion = w.f->findChild<QAction*>("AusgabeStatik1");
  ASSERT_NE(aktion, nullptr);
  ASSERT_TRUE(aktion->isEnabled());
  aktion->trigger();
  EXPECT_EQ(w.meldungen(), std::vector<int>{46});
}
