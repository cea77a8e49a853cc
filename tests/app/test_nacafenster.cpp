// "NACA-Profil erzeugen": preview, values, saving into the airfoil directory, refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>

#include "Fensterhilfe.h"
#include "airfoil/Airfoils.h"
#include "airfoil/Naca.h"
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

// The designation and the point count with the texts users get wrong: the code, confirmed with Enter,
// is refused in the window's value line and nothing can be saved; the spin box, left with Tab, keeps a
// count in range (Enter there is the dialog's "Speichern").
TEST_F(NacaFensterTest, SchlechteEingabenInDenFeldern) {
  const std::vector<QString> texte = skavio::app::test::SchlechteZahltexte();
  for (const QString& text : texte) {
    const std::string name = text.left(20).toStdString();
    w->NacaCode->setText(QStringLiteral("2412"));
    w->NacaCode->clear();
    QTest::keyClicks(w->NacaCode, text);
    QTest::keyClick(w->NacaCode, Qt::Key_Return);
    EXPECT_FALSE(w->gueltig()) << name;
    EXPECT_FALSE(w->NacaSpeichern->isEnabled()) << name;
    const QString meldung = w->NacaWerte->text();
    EXPECT_TRUE(meldung.contains(QStringLiteral("kann nicht erzeugt werden"))) << name;
    EXPECT_LT(meldung.size(), 400) << name;  // a long input is not echoed whole
    w->NacaSpeichern->click();
    EXPECT_TRUE(w->Speichern().empty()) << name;
  }
  EXPECT_TRUE(ui.gezeigt.empty()) << ui.gezeigt[0].text;
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 0);

  w->NacaCode->setText(QStringLiteral("2412"));
  for (const QString& text : texte) {
    const std::string name = text.left(20).toStdString();
    w->NacaPunkte->setValue(81);
    w->NacaPunkte->setFocus();
    QTest::keyClick(w->NacaPunkte, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->NacaPunkte, text);  // what is no digit the box does not take
    QTest::keyClick(w->NacaPunkte, Qt::Key_Tab);
    const int n = w->NacaPunkte->value();
    EXPECT_GE(n, NacaMinPunkte) << name;
    EXPECT_LE(n, NacaMaxPunkte) << name;
    EXPECT_TRUE(w->gueltig()) << name;
    EXPECT_EQ(w->profil().Count(), n % 2 == 0 ? n + 1 : n) << name;
  }
  EXPECT_TRUE(ui.gezeigt.empty()) << ui.gezeigt[0].text;
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 0);
}
