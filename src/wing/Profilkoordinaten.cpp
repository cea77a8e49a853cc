/*
 * Turns rows of the wing table into airfoils and writes them as coordinate files.
 * ProfileZumSpeichern first builds the whole list in memory, named and scaled, and
 * ProfilkoordinatenSpeichern then works through it. For each airfoil the DAT file has to be
 * written before the DXF file, because the DXF branch rescales the same points in place.
 */
#include "wing/Profilkoordinaten.h"

#include "basis/Zahltext.h"

namespace skavio {

namespace fs = std::filesystem;

namespace {

float Massstab(ProfilMassstab m, float tiefe) {
  switch (m) {
    case ProfilMassstab::Einheit1:
      return 1.0f;
    case ProfilMassstab::Einheit100:
      return 100.0f;
    case ProfilMassstab::Profiltiefe:
      break;
  }
  return tiefe;
}

// "delta" for the wing file ".../delta.flg".
std::string Basisname(const std::string& fluegelDatei) {
  return fs::path(fluegelDatei).stem().string();
}

// The scale is part of the name, so the same station saved with chord 1 and with chord 100 gives
// two different files.
ProfilZumSpeichern Neues(const ProfilkoordinatenAuftrag& auftrag, const std::string& basis,
                         const std::string& yText, float massstab) {
  ProfilZumSpeichern p;
  std::string name = basis + "_Y=" + yText + "_T=" + GleitText(massstab);
  p.pfad = auftrag.ordner / name;
  p.profil.Name = name;
  return p;
}

}  // namespace

std::vector<ProfilZumSpeichern> ProfileZumSpeichern(const Fluegelzustand& z,
                                                    const ProfilkoordinatenAuftrag& auftrag) {
  const Zelltabelle& fl = z.fluegelliste;
  const int zeilen = fl.zeilenzahl();
  const std::string basis = Basisname(z.fluegelDatei);
  std::vector<ProfilZumSpeichern> profile;

  if (auftrag.auswahl == ProfilAuswahl::AnBalken) {
    // the last pair of kink stations with y(i) <= bar < y(i+1)
    const float b = z.balkenPosition;
    int i = -1;
    // The strict upper comparison shuts out the right tip and also guarantees y(i+1) > y(i), so
    // the division for w below cannot be by zero. With y = -0.5, 0, 0.5 and the bar at 0.25, i
    // becomes 2 and w becomes 0.5.
    for (int k = 1; k <= zeilen - 2; ++k)
      if (fl.zahl(FL::Y, k) <= b && b < fl.zahl(FL::Y, k + 1)) i = k;
    if (i < 0) return profile;

    const float y0 = fl.zahl(FL::Y, i);
    const float w = (b - y0) / (fl.zahl(FL::Y, i + 1) - y0);
    const float t0 = fl.zahl(FL::Tiefe, i);
    // The chord is interpolated even when a unit scale is chosen, so the chord cells of both
    // stations must be numbers in any case.
    const float massstab = Massstab(auftrag.massstab, t0 + w * (fl.zahl(FL::Tiefe, i + 1) - t0));
    ProfilZumSpeichern p = Neues(auftrag, basis, KommaText(b), massstab);
    for (int k = 0; k < FL::Punkte; ++k) {
      const int s = FL::ErsterPunkt + k;
      const float yk = fl.zahl(s, i) + w * (fl.zahl(s, i + 1) - fl.zahl(s, i));
      // The x of a point comes from header row 0, which is common to all stations; only y needs
      // interpolating.
      p.profil.Add({static_cast<double>(fl.zahl(s, 0)) * massstab, static_cast<double>(yk) * massstab});
    }
    profile.push_back(std::move(p));
    return profile;
  }

  for (int i = 1; i <= zeilen - 1; ++i) {
    fl.zahl(FL::Y, i);  // the cell text becomes part of a file name: it has to be a number
    // As above, the chord cell is read for the unit scales too and must hold a number.
    const float massstab = Massstab(auftrag.massstab, fl.zahl(FL::Tiefe, i));
    ProfilZumSpeichern p = Neues(auftrag, basis, fl.zelle(FL::Y, i), massstab);
    for (int k = 0; k < FL::Punkte; ++k) {
      const int s = FL::ErsterPunkt + k;
      p.profil.Add(
          {static_cast<double>(fl.zahl(s, 0)) * massstab, static_cast<double>(fl.zahl(s, i)) * massstab});
    }
    profile.push_back(std::move(p));
  }
  return profile;
}

std::vector<fs::path> ProfilkoordinatenSpeichern(const Fluegelzustand& z,
                                                 const ProfilkoordinatenAuftrag& auftrag, Interaktion& ui) {
  std::vector<ProfilZumSpeichern> profile = ProfileZumSpeichern(z, auftrag);
  std::vector<fs::path> geschrieben;
  for (ProfilZumSpeichern& p : profile) {
    if (!auftrag.alsDat && !auftrag.alsDxf) {
      ui.meldung(45);
      continue;
    }
    if (auftrag.alsDat) {
      // The extension is appended as text because the name may contain dots itself, and replacing
      // an extension would cut the name at the last of them.
      fs::path datei = p.pfad.string() + ".DAT";
      p.profil.SaveAsDat(datei);
      geschrieben.push_back(datei);
    }
    if (auftrag.alsDxf) {
      // the DXF writer multiplies by 100: metres become millimetres, unit chords stay as they are
      const bool inMillimeter = auftrag.massstab == ProfilMassstab::Profiltiefe;
      // For a chord of 0.2 m the point x = 0.2 becomes 2, which the writer turns into 200 mm. With
      // chord 100 the point x = 100 becomes 1 and is written as 100 again.
      for (int k = 0; k < p.profil.Count(); ++k) {
        TCoord* c = p.profil.Coord(k);
        c->X = inMillimeter ? c->X * 10 : c->X / 100;
        c->Y = inMillimeter ? c->Y * 10 : c->Y / 100;
      }
      fs::path datei = p.pfad.string() + ".DXF";
      p.profil.SaveAsDxf(datei);
      geschrieben.push_back(datei);
    }
  }
  return geschrieben;
}

}  // namespace skavio
