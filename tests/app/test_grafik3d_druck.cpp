// Druckvorschaufenster "3D-Grafik / Vorschau und Druck" without OpenGL: the page layout worked out by hand,
// and printing into a PDF file when there is no printer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/Grafik_3D_Vorschau_Druck.h"

namespace skavio::app {
namespace {

void ErwarteRechteck(const QRectF& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x(), x, 1e-9);
  EXPECT_NEAR(r.y(), y, 1e-9);
  EXPECT_NEAR(r.width(), w, 1e-9);
  EXPECT_NEAR(r.height(), h, 1e-9);
}

// Portrait sheet 2000 x 3000 with a printable area of 1800 x 2800 at (100, 100); picture 1000 x 700.
TEST(Drucklayout, HochformatEingepasstUndZentriert) {
  const auto l = BerechneDrucklayout({2000, 3000}, {100, 100, 1800, 2800}, {1000, 700}, true, true);
  EXPECT_DOUBLE_EQ(l.s, 1.8);  // printable width / picture width
  // 1800 x 1260, centred: (2800 - 1260) / 2 = 770 free above
  ErwarteRechteck(l.bildAufSeite, 0, 770, 1800, 1260);
  // the long side (3000) fills 480 preview pixels: k = 0.16, the sheet 320 x 480 centred in 500 x 500
  EXPECT_DOUBLE_EQ(l.k, 0.16);
  ErwarteRechteck(l.blatt, 90, 10, 320, 480);
  ErwarteRechteck(l.druckbereich, 16, 16, 288, 448);
  ErwarteRechteck(l.bildInVorschau, 0, 123.2, 288, 201.6);
}

// Landscape: fitted to the printable height, as long as the width fits too; a picture too wide for
// that is fitted to the width so that nothing is cut off.
TEST(Drucklayout, QuerformatUndZuBreitesBild) {
  const auto l = BerechneDrucklayout({3000, 2000}, {100, 100, 2800, 1800}, {1000, 700}, true, true);
  EXPECT_NEAR(l.s, 1800.0 / 700.0, 1e-12);
  EXPECT_NEAR(l.bildAufSeite.x(), (2800 - 1000 * l.s) / 2, 1e-9);
  EXPECT_NEAR(l.bildAufSeite.y(), 0, 1e-9);
  ErwarteRechteck(l.blatt, 10, 90, 480, 320);

  const auto breit = BerechneDrucklayout({3000, 2000}, {100, 100, 2800, 1800}, {1000, 200}, true, false);
  EXPECT_DOUBLE_EQ(breit.s, 2.8);
  ErwarteRechteck(breit.bildAufSeite, 0, 0, 2800, 560);
}

// Neither fitted nor centred: the picture at its own size in the top left corner.
TEST(Drucklayout, OhneEinpassenUndZentrieren) {
  const auto l = BerechneDrucklayout({2000, 3000}, {100, 100, 1800, 2800}, {1000, 700}, false, false);
  EXPECT_DOUBLE_EQ(l.s, 1.0);
  ErwarteRechteck(l.bildAufSeite, 0, 0, 1000, 700);
  const auto z = BerechneDrucklayout({2000, 3000}, {100, 100, 1800, 2800}, {1000, 700}, false, true);
  ErwarteRechteck(z.bildAufSeite, 400, 1050, 1000, 700);
}

struct Druckfenster : ::testing::Test {
  std::filesystem::path ordner;
  SkriptInteraktion ui;
  Fluegelzustand z;
  QImage bild{400, 300, QImage::Format_RGB32};

  void SetUp() override {
    ordner =
        std::filesystem::temp_directory_path() / ("skavio_druck_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(ordner);
    bild.fill(qRgb(200, 0, 0));
    z.fluegelDatei = (ordner / "Flieger.flg").string();
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }
};

// The check boxes re-run the layout; the preview sits on the sheet of the printer's page.
TEST_F(Druckfenster, VorschauFolgtDenKaestchen) {
  Druckvorschaufenster f(bild, z, ui);
  EXPECT_EQ(f.windowTitle(), "3D-Grafik / Vorschau und Druck");
  EXPECT_TRUE(f.einpassenHaken->isChecked());
  EXPECT_TRUE(f.zentrierenHaken->isChecked());
  EXPECT_NEAR(std::max(f.layout().blatt.width(), f.layout().blatt.height()), 480.0, 1e-6);
  EXPECT_EQ(f.blattFlaeche->geometry(), f.layout().blatt.toRect());
  const double s = f.layout().s;
  EXPECT_GT(s, 1.0);  // fitted to the page at printer resolution
  f.einpassenHaken->setChecked(false);
  EXPECT_DOUBLE_EQ(f.layout().s, 1.0);
  f.zentrierenHaken->setChecked(false);
  EXPECT_EQ(f.layout().bildAufSeite.topLeft(), QPointF(0, 0));
  EXPECT_LT(f.layout().blatt.width(), 500.0 + 1e-9);
}

// Extent of the coloured pixels in a grab of the printable area (its background is white, its frame
// grey).
QRect Bildausdehnung(const QImage& g) {
  QRect r;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      const QRgb p = g.pixel(x, y);
      if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) r = r.united(QRect(x, y, 1, 1));
    }
  return r;
}

// The preview shows the picture itself at the page's scale: on the printable area it is s·k times
// its own size (s picture to printer pixels, k printer to preview pixels, both worked out by hand in
// the layout tests above), centred or at the top left as the boxes say, and not mirrored (red left,
// blue right). Tolerance: a pixel for the rounding of the area and the smoothed edges, and one more
// where the picture reaches the area's one-pixel grey frame, which covers it.
TEST_F(Druckfenster, VorschauZeigtDasBildImMassstabDerSeite) {
  QImage zweifarbig(400, 300, QImage::Format_RGB32);
  zweifarbig.fill(qRgb(200, 0, 0));
  for (int y = 0; y < 300; ++y)
    for (int x = 200; x < 400; ++x) zweifarbig.setPixel(x, y, qRgb(0, 0, 200));
  Druckvorschaufenster f(zweifarbig, z, ui);
  f.show();
  auto pruefe = [&](bool zentriert) {
    const double m = f.layout().s * f.layout().k;  // preview pixels per picture pixel
    const QImage g = f.druckFlaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = Bildausdehnung(g);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_NEAR(r.width(), 400 * m, 2.5);
    EXPECT_NEAR(r.height(), 300 * m, 2.5);
    if (zentriert) {
      EXPECT_NEAR(r.left() + r.width() / 2.0, g.width() / 2.0, 1.5);
      EXPECT_NEAR(r.top() + r.height() / 2.0, g.height() / 2.0, 1.5);
    } else {
      EXPECT_LE(r.left(), 1);
      EXPECT_LE(r.top(), 1);
    }
    const int mitteY = r.top() + r.height() / 2;
    EXPECT_EQ(g.pixel(r.left() + r.width() / 4, mitteY), qRgb(200, 0, 0));
    EXPECT_EQ(g.pixel(r.left() + 3 * r.width() / 4, mitteY), qRgb(0, 0, 200));
  };
  pruefe(true);
  f.einpassenHaken->setChecked(false);  // at its own size: s = 1
  pruefe(true);
  f.zentrierenHaken->setChecked(false);
  pruefe(false);
}

// "Drucken" asks first; "Nein" prints nothing, "Ja" writes the page (here into a PDF file, since the
// test machine has no printer) with the picture on it.
TEST_F(Druckfenster, DruckenNurNachJa) {
  Druckvorschaufenster f(bild, z, ui);
  const auto pdf = ordner / "seite.pdf";
  f.drucker().setOutputFormat(QPrinter::PdfFormat);
  ui.antworten = {KnopfNein};
  ui.dateien = {pdf};
  f.Drucken->trigger();
  ASSERT_FALSE(ui.gezeigt.empty());
  EXPECT_EQ(ui.gezeigt.back().text, "Wirklich drucken?");
  EXPECT_FALSE(std::filesystem::exists(pdf));

  ui.antworten = {KnopfJa};
  f.Drucken->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream ein(pdf, std::ios::binary);
  std::stringstream inhalt;
  inhalt << ein.rdbuf();
  const std::string text = inhalt.str();
  EXPECT_EQ(text.substr(0, 5), "%PDF-");
  size_t seiten = 0;
  for (size_t p = text.find("/Type /Page\n"); p != std::string::npos; p = text.find("/Type /Page\n", p + 1))
    ++seiten;
  EXPECT_EQ(seiten, 1u);
  EXPECT_NE(text.find("/Subtype /Image"), std::string::npos);
}

// The printer set-up dialog changes the page; the layout follows.
TEST_F(Druckfenster, DruckerEinrichtenNeuesLayout) {
  Druckvorschaufenster f(bild, z, ui);
  f.druckerDialog = [](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  const QRectF vorher = f.layout().blatt;
  f.DruckerEinrichten->trigger();
  EXPECT_GT(f.layout().blatt.width(), f.layout().blatt.height());
  EXPECT_NE(f.layout().blatt, vorher);
}

}  // namespace
}  // namespace skavio::app
