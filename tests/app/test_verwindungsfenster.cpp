// "Verwindung entwerfen": the design of the current wing in the dialog, taking it over as one undo
// step with a recompute, and the refusals that leave the wing as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Fensterhilfe.h"
#include "app/Desktopanschluss.h"
#include "app/Verwindungsfenster.h"
#include "basis/Zahltext.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app::test {
namespace {

Verwindungsfenster* Oeffnen(Fenster& w) {
  w.f->VerwindungEntwerfen1->trigger();
  return w.f->findChild<Verwindungsfenster*>();
}

std::string Hinweise(Fenster& w) {
  std::string t;
  for (const auto& e : w.ui.gezeigt) t += e.text + "\n";
  w.ui.gezeigt.clear();
  return t;
}

}  // namespace

TEST(Verwindungsfenster, EntwurfUebernehmenIstEinSchritt) {
  Fenster w;
  Desktopanschluss d(*w.f);
  w.neuerFluegel();
  ASSERT_TRUE(w.f->VerwindungEntwerfen1->isEnabled());
  Verwindungsfenster* v = Oeffnen(w);
  ASSERT_TRUE(v != nullptr && v->isVisible());
  EXPECT_EQ(v->EditExponent->text(), QStringLiteral("1"));  // from the preset dialog
  EXPECT_EQ(v->ComboBezug->currentIndex(), 1);
  EXPECT_EQ(v->EditBezug->text(), QStringLiteral("0"));  // the default wing is untwisted
  EXPECT_FALSE(v->ButtonUebernehmen->isEnabled());

  // the default wing: an unswept rectangle of flat plates, elliptic loading at SM 0
  v->EditCA->setText(QStringLiteral("0,5"));
  v->EditSM->setText(QStringLiteral("0"));
  v->ButtonBerechnen->click();
  ASSERT_EQ(Hinweise(w), "");
  ASSERT_TRUE(v->ButtonUebernehmen->isEnabled());
  const Verwindungsentwurf r = v->entwurf();
  ASSERT_EQ(r.verwindung.size(), 4u);
  EXPECT_LT(r.verwindung[1], r.verwindung[2]);  // washout at the tips
  EXPECT_EQ(r.verwindung[1], r.verwindung[3]);
  ASSERT_EQ(v->Tabelle->rowCount(), 3);
  EXPECT_EQ(v->Tabelle->item(1, 2)->text().toStdString(), KommaText(RundeAufStellen(r.verwindung[2], 2)));
  EXPECT_TRUE(v->Ergebnis->text().contains(QStringLiteral("e = "))) << v->Ergebnis->text().toStdString();

  // the chart: the designed circulation in red at mid span, the twist in blue at the tip kink
  const QImage bild = v->Diagramm->bild();
  const auto& dia = v->Diagramm->diagramm();
  const int mitte = (r.N + 1) / 2;
  const QPoint g = dia.GammaPunkt(0.0f, r.gamma[mitte]).toPoint();
  const QColor rot = bild.pixelColor(g);
  EXPECT_GT(rot.red(), 150);
  EXPECT_LT(rot.green(), 120);
  const QPoint k = dia.WinkelPunkt(r.knickY[3] - 0.002f, r.verwindung[3]).toPoint();
  EXPECT_GT(bild.pixelColor(k).blue(), 150);
  EXPECT_LT(bild.pixelColor(k).red(), 120);

  const Zelltabelle vorher = w.z().fluegelliste;
  v->ButtonUebernehmen->click();
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Winkel, 1), GleitText(r.verwindung[1]));
  EXPECT_EQ(w.z().fluegelliste.zelle(FL::Winkel, 2), GleitText(r.verwindung[2]));
  EXPECT_FALSE(w.z().gespeichert);
  EXPECT_FALSE(v->ButtonUebernehmen->isEnabled());
  // the main window shows the design state
  EXPECT_NEAR(w.f->ergebnis().CA, 0.5f, 2e-3f);
  EXPECT_NEAR(w.f->ergebnis().guete, 1.0f / r.e, 1e-4f);

  ASSERT_TRUE(w.f->Rueckgaengig1->isEnabled());
  w.f->Rueckgaengig1->trigger();
  EXPECT_EQ(w.z().fluegelliste, vorher);
  EXPECT_TRUE(w.z().gespeichert);
}

TEST(Verwindungsfenster, AbgelehnteEingabenLassenDenFluegel) {
  Fenster w;
  w.neuerFluegel();
  Verwindungsfenster* v = Oeffnen(w);
  ASSERT_TRUE(v != nullptr);
  const Zelltabelle vorher = w.z().fluegelliste;
  struct Fall {
    QLineEdit* feld;
    QString text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {v->EditExponent, QStringLiteral("0"), "Exponent"},
      {v->EditExponent, QStringLiteral("abc"), "Zirkulationsvorgabe"},
      {v->EditCA, QStringLiteral("-0,2"), "CA"},
      {v->EditMin, QStringLiteral("20"), "Grenzen"},
      {v->EditBezug, QStringLiteral("30"), "Bezugswert"},
      {v->EditSM, QStringLiteral("50"), "nicht erreichbar"},  // no sweep, no airfoil moment
  };
  for (const Fall& f : faelle) {
    v->FelderVomFluegel();
    v->EditSM->setText(QStringLiteral("0"));
    f.feld->setText(f.text);
    v->ButtonBerechnen->click();
    const std::string t = Hinweise(w);
    EXPECT_NE(t.find(f.meldung), std::string::npos) << f.text.toStdString() << ": " << t;
    EXPECT_FALSE(v->ButtonUebernehmen->isEnabled()) << f.text.toStdString();
    EXPECT_EQ(w.z().fluegelliste, vorher);
  }

  // a design whose wing changed meanwhile is not taken over
  v->FelderVomFluegel();
  v->EditSM->setText(QStringLiteral("0"));
  v->ButtonBerechnen->click();
  ASSERT_TRUE(v->ButtonUebernehmen->isEnabled());
  w.z().fluegelliste.setzeZelle(FL::Tiefe, 2, "0,25");
  const Zelltabelle geaendert = w.z().fluegelliste;
  v->ButtonUebernehmen->click();
  EXPECT_NE(Hinweise(w).find("neu berechnen"), std::string::npos);
  EXPECT_EQ(w.z().fluegelliste, geaendert);
}

TEST(Verwindungsfenster, GlockeAmPfeilfluegel) {
  Fenster w;
  w.z().profilVerzeichnis = std::string(SKAVIO_BIN_DIR) + "/Profile";
  ASSERT_TRUE(FluegelLaden(std::string(SKAVIO_BIN_DIR) + "/Beispiele/Pfeilnurfluegel.flg", w.z(), w.ui,
                           [&] { w.f->Neuberechnung(true); }));
  w.f->resize(1100, 700);
  Verwindungsfenster* v = Oeffnen(w);
  ASSERT_TRUE(v != nullptr);
  v->EditCA->setText(QStringLiteral("0,4"));
  v->EditExponent->setText(QStringLiteral("3"));
  v->EditSM->setText(QStringLiteral("15"));
  v->ButtonBerechnen->click();
  ASSERT_EQ(Hinweise(w), "");
  const Verwindungsentwurf& r = v->entwurf();
  EXPECT_NEAR(r.SM, 15.0f, 0.01f);
  EXPECT_LT(r.verwindung[5], r.verwindung[3]);  // washout
  EXPECT_LT(r.e, 0.9f);                         // towards the bell

  // SKAVIO_BILDSCHIRMFOTO_VERWINDUNG=<file>: the dialog as a picture for the README
  if (const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO_VERWINDUNG"); !foto.isEmpty()) {
    v->resize(980, 560);
    QTest::qWait(200);
    EXPECT_TRUE(v->grab().save(QString::fromLocal8Bit(foto)));
  }
}

}  // namespace skavio::app::test
