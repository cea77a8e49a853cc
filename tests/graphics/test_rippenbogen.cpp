// Rib templates as PDF: rendered with poppler's pdftoppm at 254 dpi (10 pixels per mm), every page must
// carry a check scale exactly 100 mm long; a rib wider than the page is spread over several pages.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "../werkstatt/Werkstattfluegel.h"
#include "graphics/Rippenbogen.h"

namespace skavio::grafik {
namespace {

// Longest run of dark pixels in any row between the two rows given.
int LaengsterStrich(const QImage& bild, int von, int bis) {
  int laengster = 0;
  for (int y = std::max(0, von); y < std::min(bild.height(), bis); ++y) {
    int lauf = 0;
    for (int x = 0; x < bild.width(); ++x) {
      lauf = qGray(bild.pixel(x, y)) < 128 ? lauf + 1 : 0;
      laengster = std::max(laengster, lauf);
    }
  }
  return laengster;
}

TEST(Rippenbogen, JedeSeiteTraegtDasPruefmassVon100mm) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm fehlt";
  // a 600 mm root rib (three landscape A4 pages side by side) and a 200 mm tip rib (one more page)
  const auto fl = test::Fluegelliste({{-1, 0.2, 0.2, 0, 25, "eppler_naca0012_61.dat"},
                                      {0, 0, 0.6, 0, 25, "wing_naca2412_61.dat"},
                                      {1, 0.2, 0.2, 0, 25, "eppler_naca0012_61.dat"}});
  werkstatt::Rippenvorgaben v;
  v.helling = 3;
  const auto rippen = werkstatt::RippenErzeugen(fl, {0.0f, 1.0f}, v);

  std::random_device r;
  const auto ordner = std::filesystem::temp_directory_path() / ("skavio_pdf_" + std::to_string(r()));
  std::filesystem::create_directories(ordner);
  const int seiten = RippenbogenPdf(rippen, Blattformat::A4, ordner / "r.pdf");
  EXPECT_EQ(seiten, 4);
  const std::string befehl = "pdftoppm -r 254 -gray -png " + (ordner / "r.pdf").string() + " " +
                             (ordner / "s").string() + " 2>/dev/null";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  int gelesen = 0;
  for (const auto& e : std::filesystem::directory_iterator(ordner)) {
    if (e.path().extension() != ".png") continue;
    QImage bild(QString::fromStdString(e.path().string()));
    ASSERT_FALSE(bild.isNull());
    // landscape A4 at 10 pixels per mm
    EXPECT_NEAR(bild.width(), 2970, 1);
    EXPECT_NEAR(bild.height(), 2100, 1);
    // the strip under the drawing area: from 10 mm above the lower paper edge up by 20 mm
    EXPECT_NEAR(LaengsterStrich(bild, bild.height() - 300, bild.height() - 100), 1000, 2) << e.path();
    ++gelesen;
  }
  EXPECT_EQ(gelesen, seiten);
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace skavio::grafik
