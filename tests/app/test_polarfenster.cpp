// The polar window Polarfenster driven offscreen: both modes, the file browser, page changes, the checks
// of the settings page, the listing, building an airfoil in and marking a station as strak.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <random>

#include "Fensterhilfe.h"
#include "Naca2412.h"
#include "app/Polarfenster.h"
#include "basis/Interaktion.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
using namespace skavio::app;
namespace fs = std::filesystem;

namespace {

const fs::path Naca2412 = fs::path(SKAVIO_TEST_DATA) / "airfoil_naca2412_61.dat";

// A wing (the default one, rows at -0,5, 0 and 0,5) and the window over it, in a scratch airfoil folder.
class Profilpolarenfenster : public ::testing::Test {
 protected:
  Fluegelzustand z;
  SkriptInteraktion ui;
  int neuberechnungen = 0;
  fs::path ordner;
  std::unique_ptr<Polarfenster> f;

  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_polar_" + std::to_string(r()));
    fs::create_directories(ordner);
    fs::copy_file(Naca2412, ordner / "naca2412.dat");
    std::ofstream(ordner / "kaputt.dat") << "KAPUTT\n0.5 abc\n";
    NeuerFluegel(z, ui);
    z.profilVerzeichnis = ordner;
    ui.gezeigt.clear();
    f = std::make_unique<Polarfenster>(z, ui, [this] { ++neuberechnungen; });
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  void TearDown() override {
    f.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  std::vector<int> meldungen() {
    auto n = ui.nummern();
    ui.gezeigt.clear();
    return n;
  }
  // Small settings that compute fast: one Reynolds number, three angles.
  void schnelleEinstellungen() {
    for (int r = 0; r < 5; ++r) f->reZahlenTabelle->item(r, 0)->setText(r == 0 ? "200000" : "");
    f->ersterWinkelFeld->setText("0");
    f->letzterWinkelFeld->setText("2");
    f->schrittweiteFeld->setText("1");
    f->klappenLaengeFeld->setText("0");
    f->klappenAusschlagFeld->setText("0");
  }
  QStringList zeilen(QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
  }
};

void Bewege(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

bool HatSchwarz(const QImage& b) {
  for (int y = 2; y < b.height() - 2; ++y)
    for (int x = 2; x < b.width() - 2; ++x)
      if (b.pixel(x, y) == qRgb(0, 0, 0)) return true;
  return false;
}

}  // namespace

TEST_F(Profilpolarenfenster, KnickstellenModusZeigtDasProfilDerKnickstelle) {
  z.balkenPosition = 0.5f;
  z.fluegelliste.setzeZelle(FL::Profil, 3, "rand.dat");
  f->Vorbereiten(5);
  EXPECT_TRUE(f->knickProfilWahl->isChecked());
  EXPECT_TRUE(f->einbauenKnopf->isEnabled());
  EXPECT_TRUE(f->knickProfilFlaeche->isEnabled());
  const QStringList l = zeilen(f->knickProfilListe);
  ASSERT_EQ(l.size(), 13);
  EXPECT_EQ(l[0], "rand.dat");
  EXPECT_EQ(l[2], "Anzahl Koordinaten = 61");
  EXPECT_TRUE(l[3].startsWith("d = "));
  EXPECT_TRUE(l[12].startsWith("Ca_e = "));
  f->knickProfilFlaeche->repaint();
  EXPECT_TRUE(HatSchwarz(f->knickProfilFlaeche->bild));
  // with the Knickstelle airfoil the other pages open
  f->seitenReiter->setCurrentIndex(Polarfenster::Einstellungen);
  EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::Einstellungen);
  EXPECT_TRUE(meldungen().empty());

  f->Vorbereiten(0);
  EXPECT_TRUE(f->neuesProfilWahl->isChecked());
  EXPECT_FALSE(f->einbauenKnopf->isEnabled());
  EXPECT_FALSE(f->strakEinbauenKnopf->isEnabled());
  EXPECT_EQ(f->knickProfilListe->count(), 0);
  EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::Profilauswahl);
}

// The browser lists the *.dat files of the airfoil folder; choosing one fills list and picture.
TEST_F(Profilpolarenfenster, DateiWaehlenFuelltListeUndBild) {
  f->Vorbereiten(0);
  QListView* liste = f->dateiListe;
  auto* modell = static_cast<QFileSystemModel*>(liste->model());
  const QString pfad = QString::fromStdString((ordner / "naca2412.dat").string());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return modell->index(pfad).isValid() && modell->rowCount(liste->rootIndex()) == 2; }, 5000));
  liste->setCurrentIndex(modell->index(pfad));
  const QStringList l = zeilen(f->neuesProfilListe);
  ASSERT_EQ(l.size(), 13);
  EXPECT_EQ(l[0], "NACA 2412");
  EXPECT_EQ(l[2], "Anzahl Koordinaten = 61");
  EXPECT_EQ(f->gewaehlteDatei, "naca2412.dat");
  f->neuesProfilFlaeche->repaint();
  EXPECT_TRUE(HatSchwarz(f->neuesProfilFlaeche->bild));

  // a file that cannot be read: its message, and the chosen airfoil stays
  liste->setCurrentIndex(modell->index(QString::fromStdString((ordner / "kaputt.dat").string())));
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  EXPECT_NE(ui.gezeigt[0].text.find("kaputt.dat"), std::string::npos);
  EXPECT_EQ(zeilen(f->neuesProfilListe), l);
  EXPECT_EQ(f->gewaehlteDatei, "naca2412.dat");
}

TEST_F(Profilpolarenfenster, OhneProfilKeinSeitenwechsel) {
  f->Vorbereiten(0);
  for (int seite : {Polarfenster::Einstellungen, Polarfenster::CdCa, Polarfenster::Listing}) {
    f->seitenReiter->setCurrentIndex(seite);
    EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::Profilauswahl);
    EXPECT_EQ(meldungen(), std::vector<int>{42});
  }
}

// Each refused setting: its message, the page "Einstellungen" and the focus in the control.
TEST_F(Profilpolarenfenster, EinstellungenPruefungMitFokus) {
  struct Fall {
    const char* feld;  // control to change
    const char* text;
    int meldung;
    const char* fokus;
  } faelle[] = {
      {"Edit4", "101", 34, "Edit4"},  {"Edit5", "90", 35, "Edit5"},  {"Re0", "500", 43, "Stringgrid1"},
      {"Re", "", 40, "Stringgrid1"},  {"Edit1", "-99", 37, "Edit1"}, {"Edit2", "-98", 38, "Edit2"},
      {"Edit3", "0,05", 39, "Edit3"}, {"Edit3", "0.5", 41, "Edit3"},
  };
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  QApplication::setActiveWindow(f.get());
  for (const Fall& fall : faelle) {
    f->Vorbereiten(0);
    schnelleEinstellungen();
    const std::string feld = fall.feld;
    if (feld == "Re0") {
      f->reZahlenTabelle->item(0, 0)->setText(fall.text);
    } else if (feld == "Re") {
      f->reZahlenTabelle->item(0, 0)->setText("");
    } else {
      f->findChild<QLineEdit*>(fall.feld)->setText(fall.text);
      if (fall.meldung == 41) f->ersterWinkelFeld->setText("-89"), f->letzterWinkelFeld->setText("89");
    }
    f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
    EXPECT_EQ(meldungen(), std::vector<int>{fall.meldung}) << fall.feld << " " << fall.text;
    EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::Einstellungen) << fall.feld;
    QWidget* fokus = f->findChild<QWidget*>(fall.fokus);
    EXPECT_TRUE(fokus->hasFocus()) << fall.fokus;
    EXPECT_FALSE(f->polaren.ErgebnisGueltig);
  }
}

// Every setting with the texts users get wrong, confirmed by turning to a chart page: one message, the
// results of the last run and the wing stay. "-0" is a flap, a deflection and an angle the window takes.
TEST_F(Profilpolarenfenster, SchlechteEingabenInJederEinstellung) {
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  QApplication::setActiveWindow(f.get());
  schnelleEinstellungen();
  f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
  ASSERT_TRUE(f->polaren.ErgebnisGueltig);
  ASSERT_TRUE(meldungen().empty());
  const Zelltabelle fl = z.fluegelliste, kl = z.klappenliste;
  const QString rezelle = "Re-Zelle";
  std::vector<QString> felder = {"Edit4", "Edit5", "Edit1", "Edit2", "Edit3", rezelle};
  for (const QString& feld : felder)
    for (const QString& text : skavio::app::test::SchlechteZahltexte()) {
      const std::string name = feld.toStdString() + " '" + text.left(20).toStdString() + "'";
      f->seitenReiter->setCurrentIndex(Polarfenster::Einstellungen);
      schnelleEinstellungen();
      const polartype vorher = f->polaren.PolarErgebnis();
      if (feld == rezelle) {
        f->reZahlenTabelle->item(0, 0)->setText(text);  // the only Reynolds number
      } else {
        auto* e = f->findChild<QLineEdit*>(feld);
        e->clear();
        QTest::keyClicks(e, text);
      }
      ui.gezeigt.clear();
      f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
      const std::vector<SkriptInteraktion::Eintrag> m = ui.gezeigt;
      if (text == "-0" && m.empty()) {  // taken as 0
        EXPECT_TRUE(f->polaren.ErgebnisGueltig) << name;
        EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::CdCa) << name;
        continue;
      }
      ASSERT_EQ(m.size(), 1u) << name;
      if (feld == rezelle) {  // a text that is no number is skipped: no Reynolds number is left
        const bool zahlGemeint = text != "" && text != "abc" && text != "nan" && text != "inf" &&
                                 text != "12abc" && text != "0x10" && text != "5 m";
        EXPECT_EQ(m[0].nummer, zahlGemeint ? 43 : 40) << name;
      }
      EXPECT_LT(m[0].text.size(), 400u) << name;
      EXPECT_FALSE(f->polaren.ErgebnisGueltig) << name;
      EXPECT_EQ(f->seitenReiter->currentIndex(), Polarfenster::Einstellungen) << name;
      const polartype& nachher = f->polaren.PolarErgebnis();
      EXPECT_EQ(nachher.winkelAnzahl, vorher.winkelAnzahl) << name;
      EXPECT_EQ(nachher.reAnzahl, vorher.reAnzahl) << name;
      EXPECT_EQ(nachher.ca, vorher.ca) << name;
      EXPECT_EQ(nachher.cw, vorher.cw) << name;
      EXPECT_EQ(z.fluegelliste, fl) << name;
      EXPECT_EQ(z.klappenliste, kl) << name;
      EXPECT_EQ(neuberechnungen, 0) << name;
    }
  // a Reynolds number meant as one but unreadable is not dropped silently beside a good one
  for (const QString text : {"1e40", "-1e40", "1,2,3", "1e"}) {
    f->seitenReiter->setCurrentIndex(Polarfenster::Einstellungen);
    schnelleEinstellungen();
    f->reZahlenTabelle->item(2, 0)->setText(text);
    ui.gezeigt.clear();
    f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
    EXPECT_EQ(meldungen(), std::vector<int>{43}) << text.toStdString();
  }
}

TEST_F(Profilpolarenfenster, ListingUndDiagramm) {
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  schnelleEinstellungen();
  f->seitenReiter->setCurrentIndex(Polarfenster::Listing);
  EXPECT_TRUE(meldungen().empty());
  ASSERT_TRUE(f->polaren.ErgebnisGueltig);
  const QString text = f->listingFeld->toPlainText();
  EXPECT_TRUE(text.startsWith("NACA 2412\n"));
  EXPECT_TRUE(text.contains("Klappentiefe = 0 %"));
  EXPECT_TRUE(text.contains("Alfa = 2°"));
  EXPECT_EQ(f->polaren.PolarErgebnis().winkelAnzahl, 3);

  // the Cd-Ca page draws the polar and reads the mouse position into the status bar
  f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
  Malflaeche* box = f->PaintBox[1];
  box->repaint();
  const QPoint p = f->polargrafik(grafik::EpplerDiagramm::CdCa).Pixel(0.01, 0.5);
  Bewege(box, p);
  EXPECT_TRUE(f->StatusPanel[0]->text().startsWith("Cd =  0.0"));
  EXPECT_TRUE(f->StatusPanel[1]->text().startsWith("Ca =  0.4") ||
              f->StatusPanel[1]->text().startsWith("Ca =  0.5"));
  // the cross appears with kreuzHaken and goes with it
  f->kreuzHaken->setChecked(true);
  const QImage ohne = box->bild;
  Bewege(box, p + QPoint(3, 3));
  EXPECT_TRUE(f->polargrafik(grafik::EpplerDiagramm::CdCa).polarKreuzSichtbar);
  EXPECT_NE(box->bild, ohne);
  f->kreuzHaken->setChecked(false);
  Bewege(box, p);
  EXPECT_FALSE(f->polargrafik(grafik::EpplerDiagramm::CdCa).polarKreuzSichtbar);
  EXPECT_EQ(box->bild, ohne);
}

// The file browser opens expanded at the airfoil folder (or at the folder shown last), with room
// for the file names, and says which folder it shows.
TEST_F(Profilpolarenfenster, DateibrowserOeffnetAmOrdner) {
  fs::create_directories(ordner / "unter");
  std::ofstream(ordner / "unter" / "naca2412_61.dat") << "X\n";
  for (const auto& [start, erwartet] :
       {std::pair{fs::path{}, ordner}, std::pair{ordner / "unter", ordner / "unter"},
        std::pair{ordner / "gibtsnicht", ordner}}) {
    f->Vorbereiten(0, start);
    EXPECT_TRUE(fs::equivalent(f->gezeigterOrdner(), erwartet)) << start;
    const QModelIndex aktuell = f->ordnerBaum->currentIndex();
    ASSERT_TRUE(aktuell.isValid());
    for (QModelIndex i = aktuell.parent(); i.isValid(); i = i.parent())
      EXPECT_TRUE(f->ordnerBaum->isExpanded(i));
  }
  const QFontMetrics fm = f->dateiListe->fontMetrics();
  const int name = fm.horizontalAdvance(QStringLiteral("naca2412_61.dat"));
  EXPECT_GE(f->dateiListe->viewport()->width(), name + f->dateiListe->iconSize().width());
}

// Each chart reads the mouse with its own scale, also after another chart was drawn since: the
// pixel of Cd = 0.02 / Ca = 0 on the Cd-Ca chart and of Alpha = 5 on the Alfa-Ca chart read back as
// those values after the UT/LT-Ca page.
TEST_F(Profilpolarenfenster, AblesungJeDiagramm) {
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  schnelleEinstellungen();
  using grafik::EpplerDiagramm;
  const auto zeige = [&](Polarfenster::Seite seite, int nummer) {
    f->seitenReiter->setCurrentIndex(seite);
    f->PaintBox[nummer]->repaint();
  };
  zeige(Polarfenster::CdCa, 1);
  ASSERT_TRUE(f->polaren.ErgebnisGueltig);
  const QPoint cd = f->polargrafik(EpplerDiagramm::CdCa).Pixel(0.02, 0.0);
  zeige(Polarfenster::AlfaCa, 2);
  const QPoint alfa = f->polargrafik(EpplerDiagramm::AlfaCa).Pixel(5.0, 0.0);
  zeige(Polarfenster::UtLtCa, 4);

  f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
  Bewege(f->PaintBox[1], cd);
  EXPECT_NEAR(f->StatusPanel[0]->text().mid(4).toDouble(), 0.02, 0.001);
  EXPECT_NEAR(f->StatusPanel[1]->text().mid(4).toDouble(), 0.0, 0.02);
  f->seitenReiter->setCurrentIndex(Polarfenster::AlfaCa);
  Bewege(f->PaintBox[2], alfa);
  EXPECT_NEAR(f->StatusPanel[0]->text().mid(7).toDouble(), 5.0, 0.2);
}

// "Diagramm als Bild speichern": the chart of the shown page, at its size, as a PNG file; only on the
// chart pages.
TEST_F(Profilpolarenfenster, DiagrammAlsPng) {
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  schnelleEinstellungen();
  EXPECT_FALSE(f->DiagrammSpeichern->isEnabled());
  f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
  f->PaintBox[1]->repaint();
  ASSERT_TRUE(f->DiagrammSpeichern->isEnabled());
  ui.dateien = {ordner / "cdca"};
  f->DiagrammSpeichern->trigger();
  QImage bild;
  ASSERT_TRUE(bild.load(QString::fromStdString((ordner / "cdca.png").string())));
  EXPECT_EQ(bild.size(), f->PaintBox[1]->size());
  EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32),
            f->PaintBox[1]->bild.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(meldungen().empty());
  f->seitenReiter->setCurrentIndex(Polarfenster::Listing);
  EXPECT_FALSE(f->DiagrammSpeichern->isEnabled());
}

// With SKAVIO_BILDSCHIRMFOTO_POLAR=<file> the window with the Cd-Ca chart of the NACA 2412 is saved as a
// picture (the README's screenshot).
TEST_F(Profilpolarenfenster, Bildschirmfoto) {
  const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO_POLAR");
  if (foto.isEmpty()) GTEST_SKIP() << "SKAVIO_BILDSCHIRMFOTO_POLAR nicht gesetzt";
  f->resize(1100, 720);
  f->Vorbereiten(0);
  f->dateiListeSelectItem(ordner / "naca2412.dat");
  for (int r = 0; r < 5; ++r)
    f->reZahlenTabelle->item(r, 0)->setText(r < 3 ? QString::number(100000 * (r + 1)) : "");
  f->ersterWinkelFeld->setText("-4");
  f->letzterWinkelFeld->setText("12");
  f->schrittweiteFeld->setText("1");
  f->seitenReiter->setCurrentIndex(Polarfenster::CdCa);
  f->cdMaxSchieber->setValue(4);  // cw up to 0.04
  ASSERT_TRUE(f->polaren.ErgebnisGueltig);
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(QString::fromLocal8Bit(foto)));
}

// Building in at 0,5: smoothed to 61 points, on a symmetric wing into both rows at ±0,5.
TEST_F(Profilpolarenfenster, ProfilEinbauenSymmetrisch) {
  for (bool symmetrisch : {true, false}) {
    NeuerFluegel(z, ui);
    z.symmetrisch = symmetrisch;
    z.balkenPosition = 0.5f;
    neuberechnungen = 0;
    f->Vorbereiten(5);
    f->dateiListeSelectItem(ordner / "naca2412.dat");
    f->einbauenKnopf->click();
    EXPECT_EQ(neuberechnungen, 1);
    EXPECT_FALSE(z.gespeichert);
    EXPECT_EQ(f->result(), QDialog::Accepted);

    TAirfoil datei;
    ASSERT_TRUE(datei.LoadFromDat(Naca2412));
    for (int zeile : {3, 1}) {  // y = 0,5 and y = -0,5
      const bool geschrieben = zeile == 3 || symmetrisch;
      EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, zeile) == "naca2412.dat", geschrieben) << zeile;
      if (!geschrieben) continue;
      // NACA 2412 smoothed into the 61-point form: thin-airfoil theory within what that form achieves
      namespace ref = skavio::test::naca2412;
      EXPECT_NEAR(z.fluegelliste.zahl(FL::Alpha0, zeile), ref::Alpha0Duenn, ref::TolAlpha0Geglaettet);
      EXPECT_NEAR(z.fluegelliste.zahl(FL::Cm0, zeile), ref::Cm0Duenn, ref::TolCm0Geglaettet);
      for (int k = 0; k < 61; ++k)
        EXPECT_NEAR(z.fluegelliste.zahl(FL::ErsterPunkt + k, zeile), datei.Coords()[k].Y, 2e-3) << k;
    }
    EXPECT_NE(z.fluegelliste.zelle(FL::Profil, 2), "naca2412.dat");
  }
}

TEST_F(Profilpolarenfenster, StrakAmFluegelendeMeldung10) {
  z.balkenPosition = 0.5f;
  f->Vorbereiten(5);
  const Zelltabelle vorher = z.fluegelliste;
  f->strakEinbauenKnopf->click();
  EXPECT_EQ(meldungen(), std::vector<int>{10});
  EXPECT_EQ(z.fluegelliste, vorher);
  EXPECT_EQ(neuberechnungen, 0);
  EXPECT_TRUE(z.gespeichert);

  z.balkenPosition = 0.0f;  // the middle station can be blended
  f->Vorbereiten(5);
  f->strakEinbauenKnopf->click();
  EXPECT_TRUE(meldungen().empty());
  EXPECT_EQ(z.fluegelliste.zelle(FL::Profil, 2), "strak");
  EXPECT_EQ(neuberechnungen, 1);
  EXPECT_FALSE(z.gespeichert);
}
