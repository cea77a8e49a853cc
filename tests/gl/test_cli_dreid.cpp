// skavio-cli 3d with OpenGL, run as the user runs it: the file formats, the picture size, and what the
// view options do to the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <cmath>
#include <filesystem>

#include "CliLauf.h"

namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

struct CliDreiD : skavio::test::CliOrdner {
  std::string fluegel;
  void SetUp() override {
    CliOrdner::SetUp();
    fluegel = (ordner / "neu.flg").string();
    ASSERT_EQ(Starte("new " + fluegel).code, 0);
  }
  QImage Bild(const fs::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
  }
  // Rows and columns that are not white (blue wing on white).
  QRect Umriss(const QImage& b) {
    QRect r;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (qRed(b.pixel(x, y)) < 200) r |= QRect(x, y, 1, 1);
    return r;
  }
};

TEST_F(CliDreiD, FormateUndGroesse) {
  struct Fall {
    std::string name;
    QByteArray format;
  } faelle[] = {{"bild.png", "png"}, {"bild.JPG", "jpeg"}, {"bild.jpeg", "jpeg"}, {"bild.bmp", "bmp"}};
  for (const auto& f : faelle) {
    const fs::path p = ordner / f.name;
    const Ablauf a = Starte("3d " + fluegel + " " + p.string() + " --size 320x240");
    ASSERT_EQ(a.code, 0) << a.fehler;
    QImageReader leser(QString::fromStdString(p.string()));
    EXPECT_EQ(leser.format(), f.format) << f.name;  // the content, not just the name
    const QImage b = Bild(p);
    ASSERT_EQ(b.size(), QSize(320, 240)) << f.name;
    // white background in the corners (JPEG within its loss), the grey wing in the middle
    EXPECT_GT(qGreen(b.pixel(0, 0)), 245) << f.name;
    EXPECT_GT(qGreen(b.pixel(319, 239)), 245) << f.name;
  }
}

// Seen from above, a flat wing shrinks in proportion to its distance, and a shift moves it by the same
// metres on the picture: at distance 3 m and 30 degrees opening, 400 rows cover 1.608 m.
TEST_F(CliDreiD, AbstandUndVerschiebung) {
  const std::string oben = " --rotation 90,0,0 --wing-colour 0,0,200 --size 500x400";
  const fs::path nah = ordner / "nah.png", fern = ordner / "fern.png", rechts = ordner / "rechts.png";
  ASSERT_EQ(Starte("3d " + fluegel + " " + nah.string() + oben + " --distance 3").code, 0);
  ASSERT_EQ(Starte("3d " + fluegel + " " + fern.string() + oben + " --distance 6").code, 0);
  ASSERT_EQ(Starte("3d " + fluegel + " " + rechts.string() + oben + " --distance 3 --shift 0.2,0").code, 0);
  const QRect n = Umriss(Bild(nah)), f = Umriss(Bild(fern)), r = Umriss(Bild(rechts));
  ASSERT_GT(n.height(), 100);
  EXPECT_NEAR(static_cast<double>(f.height()) / n.height(), 0.5, 0.02);
  EXPECT_NEAR(static_cast<double>(f.width()) / n.width(), 0.5, 0.03);
  const double proMeter = 400.0 / (2 * 3.0 * std::tan(15.0 / 57.29578));
  EXPECT_NEAR(r.center().x() - n.center().x(), 0.2 * proMeter, 2.0);
  EXPECT_NEAR(r.center().y(), n.center().y(), 1.0);
}

// Wire frame and background colour from the options. On black the hidden-line fill keeps only the
// grey of the highlight (red = blue), so the yellow pixels (red well above blue) are the wing's faces
// or, in the wire frame, its edges.
TEST_F(CliDreiD, GitterUndHintergrund) {
  const fs::path voll = ordner / "voll.png", gitter = ordner / "gitter.png";
  const std::string optionen = " --rotation 90,0,0 --background 0,0,0 --wing-colour 255,255,0";
  ASSERT_EQ(Starte("3d " + fluegel + " " + voll.string() + optionen).code, 0);
  ASSERT_EQ(Starte("3d " + fluegel + " " + gitter.string() + optionen + " --wireframe").code, 0);
  const QImage v = Bild(voll), g = Bild(gitter);
  ASSERT_EQ(v.size(), QSize(1000, 700));
  EXPECT_EQ(v.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(g.pixel(999, 699), qRgb(0, 0, 0));
  auto gelb = [](QRgb p) { return qRed(p) - qBlue(p) > 60; };
  int gelbVoll = 0, gelbGitter = 0;
  for (int y = 0; y < v.height(); ++y)
    for (int x = 0; x < v.width(); ++x) {
      gelbVoll += gelb(v.pixel(x, y));
      gelbGitter += gelb(g.pixel(x, y));
    }
  EXPECT_GT(gelbVoll, 5000);
  EXPECT_GT(gelbGitter, 500);
  EXPECT_LT(gelbGitter, gelbVoll * 0.8);
}

}  // namespace
