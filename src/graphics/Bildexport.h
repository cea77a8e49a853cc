// Charts and 3D pictures as PNG, BMP or JPEG files.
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

// The picture encoded in the given format ("PNG", "BMP", "JPEG"; JPEG at quality 90).
std::string BildDaten(const QImage& bild, const char* format);

// Like SpeicherePng, in the given format.
void SpeichereBild(const QImage& bild, const std::filesystem::path& datei, const char* format);

}  // namespace skavio::grafik
