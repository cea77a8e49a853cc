#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/Textdatei.h"
#include "graphics/Bildexport.h"

namespace fs = std::filesystem;
using namespace skavio;

// The file reads back pixel for pixel; a folder that does not exist gives DateiFehler and no file.
TEST(Bildexport, PngLiestSichZurueck) {
  const fs::path ordner = fs::temp_directory_path() / "skavio_test_bildexport";
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  QImage bild(37, 21, QImage::Format_RGB32);
  bild.fill(Qt::white);
  bild.setPixel(3, 4, qRgb(10, 200, 30));
  const fs::path datei = ordner / "grafik.png";
  grafik::SpeicherePng(bild, datei);
  QImage gelesen(QString::fromStdString(datei.string()));
  EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), bild);

  EXPECT_THROW(grafik::SpeicherePng(bild, ordner / "fehlt" / "x.png"), DateiFehler);
  EXPECT_FALSE(fs::exists(ordner / "fehlt"));
  fs::remove_all(ordner);
}
