// Charts as PNG files.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace skavio::grafik {

// The picture encoded as PNG.
std::string PngDaten(const QImage& bild);

// Writes the picture as a PNG file in one go (temporary file renamed over the target), so a failure
// leaves any old file intact. Throws DateiFehler.
void SpeicherePng(const QImage& bild, const std::filesystem::path& datei);

}  // namespace skavio::grafik
