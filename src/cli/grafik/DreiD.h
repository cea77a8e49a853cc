// Drawing part of "3d": the wing as the 3D window shows it, rendered off screen into a picture file.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "wing/Fluegelzustand.h"

namespace skavio::cli {

struct DreiDAuftrag {
  std::filesystem::path bild;
  std::string format;  // "PNG", "BMP", "JPEG"
  int breite = 1000, hoehe = 700;
  // Unset: as the 3D window starts (turned 20, 20, 0 degrees, not shifted, 1.5 spans away).
  std::optional<std::array<float, 3>> drehung;
  std::optional<std::array<float, 2>> verschiebung;
  std::optional<float> abstand;  // from the viewer, positive
  bool gitter = false;
  std::optional<std::array<int, 3>> fluegelFarbe, hintergrund;  // 0..255 each
};

// Builds the model from the loaded wing, renders it and writes the picture. Throws Fehler when no
// OpenGL can be had, DateiFehler when the file cannot be written.
void DreiDZeichnen(const Fluegelzustand& z, const DreiDAuftrag& auftrag);

}  // namespace skavio::cli
