#include "graphics/Bildexport.h"

#include <QBuffer>

#include "basis/Textdatei.h"

namespace skavio::grafik {

std::string PngDaten(const QImage& bild) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  if (!bild.save(&puffer, "PNG")) throw DateiFehler("Das Bild kann nicht als PNG kodiert werden.");
  return std::string(daten.constData(), static_cast<size_t>(daten.size()));
}

void SpeicherePng(const QImage& bild, const std::filesystem::path& datei) {
  SchreibeDatei(datei, PngDaten(bild));
}

}  // namespace skavio::grafik
