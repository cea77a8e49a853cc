// "NACA-Profil erzeugen": preview, values, saving into the airfoil directory, refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <random>

#include "airfoil/Airfoils.h"
#include "app/NacaFenster.h"
#include "basis/Interaktion.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

struct NacaFensterTest : ::testing::Test {
  fs::path ordner;
  SkriptInteraktion ui;
  std::unique_ptr<app::NacaFenster> w;
  void SetUp() override {
    std::random_device r;
    ordner = fs::temp_directory_path() / ("skavio_naca_" + std::to_string(r()));
    fs::create_directories(ordner);
    w = std::make_unique<app::NacaFenster>(ui, [this] { return ordner; });
    w->show();
  }
  void TearDown() override {
    w.reset();
    fs::remove_all(ordner);
  }
};

}  // namespace

TEST_F(NacaFensterTest, VorschauWerteUndSpeichern) {
  w->NacaCode->setText(QStringLiteral("23112"));
  w->NacaPunkte->setValue(81);
  EXPECT_TRUE(w->gueltig());
  EXPECT_TRUE(w->NacaSpeichern->isEnabled());
  EXPECT_EQ(w->NacaDatei->text(), QStringLiteral("naca23112.dat"));
  EXPECT_FALSE(w->NacaVorschau->pixmap().isNull());
  const QString werte = w->NacaWerte->text();
  EXPECT_TRUE(werte.contains(QStringLiteral("NACA 23112"))) << werte.toStdString();
  EXPECT_TRUE(werte.contains(QStringLiteral("Dicke ")) && werte.contains(QStringLiteral("Wölbung ")))
      << werte.toStdString();
  EXPECT_TRUE(werte.contains(QStringLiteral("81 Punkte"))) << werte.toStdString();

  // SKAVIO_BILDSCHIRMFOTO_NACA=<file>: the dialog as a picture for the README
  if (const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO_NACA"); !foto.isEmpty()) {
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(foto)));
  }

  w->NacaSpeichern->click();
  const fs::path datei = ordner / "naca23112.dat";
  TAirfoil a;
  ASSERT_TRUE(a.LoadFromDat(datei));
  EXPECT_EQ(a.Name, "NACA 23112");
  EXPECT_EQ(a.Count(), 81);
  EXPECT_TRUE(w->NacaOrdner->text().contains(QString::fromStdString(datei.string())));

  // Saving again asks first; No keeps the file, Yes replaces it.
  w->NacaHinterkante->setChecked(true);
  ui.antworten = {KnopfNein};
  w->NacaSpeichern->click();
  ASSERT_EQ(ui.gezeigt.size(), 1u);
  a.LoadFromDat(datei);
  EXPECT_NE(a.Coord(0)->Y, a.Coord(80)->Y);  // still the open edge
  ui.antworten = {KnopfJa};
  w->NacaSpeichern->click();
  a.LoadFromDat(datei);
  EXPECT_EQ(a.Coord(0)->Y, a.Coord(80)->Y);
}

TEST_F(NacaFensterTest, FalscheEingabenAendernNichts) {
  w->NacaCode->setText(QStringLiteral("2x12"));
  EXPECT_FALSE(w->gueltig());
  EXPECT_FALSE(w->NacaSpeichern->isEnabled());
  EXPECT_TRUE(w->NacaWerte->text().contains(QStringLiteral("kann nicht erzeugt werden")));
  EXPECT_TRUE(w->Speichern().empty());

  // A name that leaves the airfoil directory is refused; the user's own name is kept otherwise.
  w->NacaCode->setText(QStringLiteral("0009"));
  for (const char* name : {"../naca0009.dat", "unter/naca0009.dat", ".versteckt"}) {
    w->NacaDatei->setText(QString::fromUtf8(name));
    EXPECT_TRUE(w->Speichern().empty()) << name;
  }
  EXPECT_EQ(ui.gezeigt.size(), 3u);
  w->NacaDatei->setText(QStringLiteral("mein_profil"));
  w->NacaCode->setText(QStringLiteral("0010"));
  EXPECT_EQ(w->NacaDatei->text(), QStringLiteral("mein_profil"));
  EXPECT_EQ(w->Speichern(), ordner / "mein_profil.dat");
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);

  // An airfoil directory that does not exist: message 26, nothing written.
  fs::remove_all(ordner);
  ui.gezeigt.clear();
  EXPECT_TRUE(w->Speichern().empty());
  EXPECT_EQ(ui.nummern(), std::vector<int>{26});
}
