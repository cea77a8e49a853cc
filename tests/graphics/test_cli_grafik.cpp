// skavio-cli chart, run as the user runs it.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "CliLauf.h"
#include "Testfluegel.h"
#include "graphics/Geschwindigkeitspolarendiagramm.h"

namespace fs = std::filesystem;
using namespace skavio::test;

namespace {

using skavio::test::Ablauf;

struct CliGrafik : skavio::test::CliOrdner {
  void SetUp() override {
    CliOrdner::SetUp();
    ASSERT_EQ(Starte("new " + (ordner / "neu.flg").string()).code, 0);
  }
  QImage Bild(const fs::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
  }
};

}  // namespace

// Default size 1000x500: the default wing's leading edge on row 156 and trailing edge on row 344 from
// column 30 to 970, the bar at 0 in the middle, nothing else unless asked for.
TEST_F(CliGrafik, StandardfluegelInDerVorgabegroesse) {
  const fs::path png = ordner / "grafik.png";
  const Ablauf a = Starte("chart " + (ordner / "neu.flg").string() + " " + png.string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_EQ(a.fehler, "");
  const QImage b = Bild(png);
  ASSERT_EQ(b.size(), QSize(1000, 500));
  for (int x = 30; x <= 970; ++x) {
    if (x == 500) continue;
    ASSERT_TRUE(IstSchwarz(b, x, 156)) << x;
    ASSERT_TRUE(IstSchwarz(b, x, 344)) << x;
  }
  EXPECT_TRUE(IstFarbe(b, 500, 100, 0x808080));  // bar
  EXPECT_TRUE(IstWeiss(b, 250, 100));            // no curve
  EXPECT_TRUE(IstWeiss(b, 250, 480));            // no zero line
}

// --show adds the curves: gamma of the loaded and calculated wing peaks on the top margin in the middle
// and runs to its zero line on the bottom margin at the tips; --size sets the picture size.
TEST_F(CliGrafik, KurvenUndGroesse) {
  const fs::path png = ordner / "kurven.png";
  const Ablauf a = Starte("chart " + (ordner / "neu.flg").string() + " " + png.string() +
                          " --size 600x300 --show planform,gamma,stations");
  ASSERT_EQ(a.code, 0) << a.fehler;
  const QImage b = Bild(png);
  ASSERT_EQ(b.size(), QSize(600, 300));
  // 540 px per metre, centre column 300; the zero line on row 280, the top of gamma on row 20
  int rot = 0;
  for (int x = 290; x <= 310; ++x) rot += IstFarbe(b, x, 20, 0xFF0000);
  EXPECT_GT(rot, 0);
  for (int x = 290; x <= 310; ++x) EXPECT_FALSE(IstFarbe(b, x, 19, 0xFF0000)) << x;
  int nulllinie = 0;
  for (int x = 1; x < 29; ++x) nulllinie += IstFarbe(b, x, 280, 0xFF0000);
  EXPECT_GT(nulllinie, 5);
  // station lines: red dotted columns somewhere between the tips
  int rotSpalten = 0;
  for (int x = 31; x < 570; ++x)
    rotSpalten +=
        IstFarbe(b, x, 99, 0xFF0000) || IstFarbe(b, x, 100, 0xFF0000) || IstFarbe(b, x, 101, 0xFF0000);
  EXPECT_GE(rotSpalten, 20);
}

// Bad input: a message and exit code 1, and no picture; a missing argument is a usage error (2).
TEST_F(CliGrafik, FehlerMeldungen) {
  const std::string fluegel = (ordner / "neu.flg").string();
  const fs::path png = ordner / "nie.png";
  struct Fall {
    std::string argumente;
    int code;
    std::string meldung;
  } faelle[] = {
      {"chart " + fluegel + " " + png.string() + " --show planform,foo", 1, "Unbekannte Anzeige \"foo\""},
      {"chart " + fluegel + " " + png.string() + " --size 1000", 1, "Ungültige Bildgröße"},
      {"chart " + fluegel + " " + png.string() + " --size 50x500", 1, "zwischen 100 und 10000"},
      {"chart " + fluegel + " " + png.string() + " --size 20000x500", 1, "zwischen 100 und 10000"},
      {"chart " + (ordner / "fehlt.flg").string() + " " + png.string(), 1, "fehlt.flg"},
      {"chart " + fluegel + " " + (ordner / "kein_ordner" / "x.png").string(), 1, "x.png"},
      {"chart " + fluegel, 2, ""},
  };
  for (const auto& f : faelle) {
    const Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, f.code) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << a.fehler;
    EXPECT_FALSE(fs::exists(png)) << f.argumente;
  }
}

// speedpolar --png: the picture has the asked size, and its top strip names what it shows (as the
// window's saved picture): text in the strip's middle, the chart's white margin just under it.
TEST_F(CliGrafik, GeschwindigkeitspolareMitTitel) {
  const fs::path png = ordner / "polare.png";
  const Ablauf a = Starte("speedpolar " + std::string(SKAVIO_BIN_DIR) +
                          "/Beispiele/Nurfluegel.flg --speed 8:16:4 --size 640x480 --png " + png.string());
  ASSERT_EQ(a.code, 0) << a.fehler;
  const QImage b = Bild(png);
  ASSERT_EQ(b.size(), QSize(640, 480));
  const int streifen = skavio::grafik::Geschwindigkeitspolarendiagramm::TitelHoehe();
  int schwarz = 0;
  for (int y = 0; y < streifen; ++y)
    for (int x = 0; x < 640; ++x) schwarz += IstSchwarz(b, x, y);
  EXPECT_GT(schwarz, 100);                                            // a line of bold 15 px letters
  for (int x = 0; x < 640; ++x) ASSERT_TRUE(IstWeiss(b, x, 0)) << x;  // the strip's own margin
}
