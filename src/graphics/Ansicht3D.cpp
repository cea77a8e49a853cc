/*
 * Keeps the viewpoint as plain numbers that mouse input changes; the model sees a change only once
 * AnsichtUebernehmen has copied them over.
 */
#include "graphics/Ansicht3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skavio::grafik {

namespace {
// Past 359 the angle starts again at 0, below 0 at 359 (the drag comes in small steps).
float Winkel360(float w) {
  if (w > 359.0f) return 0.0f;
  if (w < 0.0f) return 359.0f;
  return w;
}
}  // namespace

void Szene3D::AnsichtUebernehmen() {
  modell3D.Position = {ansicht.verschiebungX, ansicht.verschiebungY, ansicht.abstandZ};
  modell3D.Drehung = {ansicht.drehungX, ansicht.drehungY, ansicht.drehungZ};
}

void Drehen(Ansicht3D& a, int dx, int dy) {
  a.drehungX = Winkel360(a.drehungX + static_cast<float>(dy));
  a.drehungY = Winkel360(a.drehungY + static_cast<float>(dx));
}

void Verschieben(Ansicht3D& a, int dx, int dy) {
  a.verschiebungX += static_cast<float>(dx) / 100.0f;
  a.verschiebungY -= static_cast<float>(dy) / 100.0f;
}

void Verschieben(Ansicht3D& a, int dx, int dy, int bildhoehe, double oeffnungswinkel) {
  const double halb = oeffnungswinkel / 2.0 * std::numbers::pi / 180.0;
  // At distance 10, an opening angle of 90 degrees and a height of 1000 pixels, one pixel is worth
  // 2 * 10 * 1 / 1000 = 0.02. The max keeps a height of 0 from dividing by zero.
  const double proPixel =
      2.0 * std::fabs(static_cast<double>(a.abstandZ)) * std::tan(halb) / std::max(bildhoehe, 1);
  a.verschiebungX += static_cast<float>(dx * proPixel);
  a.verschiebungY -= static_cast<float>(dy * proPixel);
}

void Zoomen(Ansicht3D& a, int delta) {
  a.abstandZ += static_cast<float>(delta) / 500.0f;
}

float StartAbstand(float spannweite) {
  // Negative because the wing lies on the negative z side of the viewer: a span of 4 gives -6, and
  // Zoomen comes nearer by adding to it.
  return -1.5f * spannweite;
}

std::filesystem::path VorgeschlagenerBildname(const std::string& fluegelDatei, const std::string& endung,
                                              const std::filesystem::path& programmVerzeichnis) {
  // "Delta.flg" gives "Delta"; a name of four characters or fewer would leave no stem and becomes
  // "noname".
  const std::string stamm =
      fluegelDatei.size() > 4 ? fluegelDatei.substr(0, fluegelDatei.size() - 4) : "noname";
  std::filesystem::path p = stamm + endung;
  if (p.is_relative() && !programmVerzeichnis.empty()) p = programmVerzeichnis / p;
  return p;
}

}  // namespace skavio::grafik
