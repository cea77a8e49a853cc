/*
 * Encodes a picture completely in memory and only then hands the bytes to SchreibeDatei, so a
 * failed encoding throws before the target file is touched.
 */
#include "graphics/Bildexport.h"

#include <QBuffer>
#include <string_view>

#include "basis/Textdatei.h"

namespace skavio::grafik {

std::string BildDaten(const QImage& bild, const char* format) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  const bool jpeg = std::string_view(format) == "JPEG";
  // -1 leaves the quality to Qt's default for the format.
  if (!bild.save(&puffer, format, jpeg ? 90 : -1))
    throw DateiFehler(std::string("Das Bild kann nicht als ") + format + " kodiert werden.");
  // The length is passed explicitly because encoded pictures can contain zero bytes.
  return std::string(daten.constData(), static_cast<size_t>(daten.size()));
}

std::string PngDaten(const QImage& bild) {
  return BildDaten(bild, "PNG");
}

void SpeichereBild(const QImage& bild, const std::filesystem::path& datei, const char* format) {
  SchreibeDatei(datei, BildDaten(bild, format));
}

void SpeicherePng(const QImage& bild, const std::filesystem::path& datei) {
  SchreibeDatei(datei, PngDaten(bild));
}

}  // namespace skavio::grafik
