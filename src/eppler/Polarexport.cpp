#include "eppler/Polarexport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "basis/Textdatei.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace {

bool Vollstaendig(const polartype& p, int i, int j) {
  for (float v : {p.winkel[j], p.ca[i][j], p.cw[i][j], p.cm[i][j], p.UT[i][j], p.LT[i][j]})
    if (!std::isfinite(v)) return false;
  return true;
}

std::string Format(const char* format, auto... werte) {
  char puffer[160];
  std::snprintf(puffer, sizeof puffer, format, werte...);
  return puffer;
}

}  // namespace

std::vector<std::string> XfoilPolarZeilen(const polartype& p, int re, Oberflaeche oberflaeche) {
  const float ncrit = Art(oberflaeche).ncrit;
  std::vector<std::string> z{
      "  ",
      Format("       %-13s Version %s", "Skavio", SKAVIO_VERSION),
      "  ",
      Format(" Calculated polar for: %-48s", p.name.c_str()),
      "  ",
      " 1 1 Reynolds number fixed          Mach number fixed         ",
      "  ",
      " xtrf =   1.000 (top)        1.000 (bottom)  ",
      Format(" Mach = %7.3f     Re = %9.3f e 6     Ncrit = %7.3f %6.3f", 0.0, p.re[re] / 1.0e6, ncrit, ncrit),
      "  ",
      "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr",
      "  ------ -------- --------- --------- -------- -------- --------",
  };
  for (int j = 0; j < p.winkelAnzahl; ++j) {
    // a point past the stall the analysis can follow is left out, as XFoil leaves out one it
    // cannot converge
    if (!Vollstaendig(p, re, j) || p.abriss[re][j] == 1) continue;
    // XFoil's column widths; the blank before each column keeps a value too wide for its column
    // from running into the one before it.
    z.push_back(Format("%8.3f %8.4f %9.5f %9.5f %8.4f %8.4f %8.4f", p.winkel[j], p.ca[re][j], p.cw[re][j],
                       0.0, p.cm[re][j], 1.0f - p.UT[re][j], 1.0f - p.LT[re][j]));
  }
  return z;
}

std::vector<std::filesystem::path> XfoilPolarenSpeichern(const polartype& p, Oberflaeche oberflaeche,
                                                         const std::string& praefix) {
  std::vector<std::filesystem::path> dateien;
  for (int i = 0; i < p.reAnzahl; ++i) {
    std::string name = praefix + "_Re" + std::to_string(static_cast<long long>(std::trunc(p.re[i])));
    // two Reynolds numbers with the same whole part must not share (and overwrite) one file
    if (std::find(dateien.begin(), dateien.end(), name + ".pol") != dateien.end())
      name += "_" + std::to_string(i + 1);
    const std::filesystem::path datei = name + ".pol";
    SchreibeZeilen(datei, XfoilPolarZeilen(p, i, oberflaeche));
    dateien.push_back(datei);
  }
  return dateien;
}

std::vector<std::string> PolarCsvZeilen(const polartype& p) {
  std::vector<std::string> z{"Re;Alfa;Ca;Cw;Cm;Xtr oben;Xtr unten;Blase oben;Blase unten;Abriss"};
  for (int i = 0; i < p.reAnzahl; ++i)
    for (int j = 0; j < p.winkelAnzahl; ++j) {
      if (!Vollstaendig(p, i, j)) continue;
      z.push_back(GleitText(std::trunc(p.re[i])) + ";" + GleitText(p.winkel[j]) + ";" +
                  GleitText(p.ca[i][j]) + ";" + GleitText(p.cw[i][j]) + ";" + GleitText(p.cm[i][j]) + ";" +
                  GleitText(1.0f - p.UT[i][j]) + ";" + GleitText(1.0f - p.LT[i][j]) + ";" +
                  std::to_string(p.blaseOben[i][j]) + ";" + std::to_string(p.blaseUnten[i][j]) + ";" +
                  std::to_string(p.abriss[i][j]));
    }
  return z;
}

}  // namespace skavio
