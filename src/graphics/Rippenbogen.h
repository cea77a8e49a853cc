// Rib templates at 1:1 on A4 or A3 pages as PDF: the ribs one below the other, a page at a time; a rib
// larger than a page is spread over several pages that are cut at their crop marks and butted. Every
// page carries crop marks at the corners of its drawing area and a 100 mm check scale.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <vector>

#include "werkstatt/Rippen.h"

namespace skavio::grafik {

enum class Blattformat { A4, A3 };

inline constexpr double BlattRand = 10;        // mm from the paper edge to the drawing area
inline constexpr double Pruefmassleiste = 20;  // mm strip under the drawing area for the check scale
inline constexpr double Pruefmass = 100;       // mm

// The PDF file's bytes and its page count.
struct Rippenbogen {
  QByteArray pdf;
  int seiten = 0;
};
Rippenbogen RippenbogenErzeugen(const std::vector<werkstatt::Rippe>& rippen, Blattformat format);

// Writes it in one go (DateiFehler on failure); returns the page count.
int RippenbogenPdf(const std::vector<werkstatt::Rippe>& rippen, Blattformat format,
                   const std::filesystem::path& datei);

}  // namespace skavio::grafik
