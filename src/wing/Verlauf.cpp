#include "wing/Verlauf.h"

#include <bit>
#include <cstdint>

namespace skavio {

namespace {

bool Gleich(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

Fluegelstand Fluegelstand::Aus(const Fluegelzustand& z) {
  Fluegelstand s;
  s.fluegelliste = z.fluegelliste;
  s.klappenliste = z.klappenliste;
  s.balkenPosition = z.balkenPosition;
  s.vorigeBalkenPosition = z.vorigeBalkenPosition;
  s.flaecheErhalten = z.flaecheErhalten;
  s.Wirbelzahl = z.Wirbelzahl;
  s.anstellwinkel = z.anstellwinkel;
  s.masse = z.masse;
  s.flughoehe = z.flughoehe;
  s.CA = z.CA;
  s.SM = z.SM;
  s.XD = z.XD;
  s.v_einsatz = z.v_einsatz;
  s.spannweite = z.spannweite;
  s.halbspannweite = z.halbspannweite;
  s.ziel = z.ziel;
  s.trimModus = z.trimModus;
  s.spannBedingung = z.spannBedingung;
  s.loeschBedingung = z.loeschBedingung;
  s.oberflaeche = z.oberflaeche;
  s.gammaVorgabe = z.gammaVorgabe;
  return s;
}

void Fluegelstand::Anwenden(Fluegelzustand& z) const {
  z.fluegelliste = fluegelliste;
  z.klappenliste = klappenliste;
  z.balkenPosition = balkenPosition;
  z.vorigeBalkenPosition = vorigeBalkenPosition;
  z.flaecheErhalten = flaecheErhalten;
  z.Wirbelzahl = Wirbelzahl;
  z.anstellwinkel = anstellwinkel;
  z.masse = masse;
  z.flughoehe = flughoehe;
  z.CA = CA;
  z.SM = SM;
  z.XD = XD;
  z.v_einsatz = v_einsatz;
  z.spannweite = spannweite;
  z.halbspannweite = halbspannweite;
  z.ziel = ziel;
  z.trimModus = trimModus;
  z.spannBedingung = spannBedingung;
  z.loeschBedingung = loeschBedingung;
  z.oberflaeche = oberflaeche;
  z.gammaVorgabe = gammaVorgabe;
}

bool Fluegelstand::GleicherInhalt(const Fluegelstand& b) const {
  return fluegelliste == b.fluegelliste && klappenliste == b.klappenliste &&
         flaecheErhalten == b.flaecheErhalten && Wirbelzahl == b.Wirbelzahl &&
         Gleich(anstellwinkel, b.anstellwinkel) && Gleich(masse, b.masse) && Gleich(flughoehe, b.flughoehe) &&
         Gleich(CA, b.CA) && Gleich(SM, b.SM) && Gleich(XD, b.XD) && Gleich(v_einsatz, b.v_einsatz) &&
         ziel == b.ziel && trimModus == b.trimModus && spannBedingung == b.spannBedingung &&
         loeschBedingung == b.loeschBedingung && oberflaeche == b.oberflaeche &&
         gammaVorgabe == b.gammaVorgabe;
}

void Verlauf::Beginnen(const Fluegelzustand& z) {
  staende_.clear();
  staende_.push_back(Fluegelstand::Aus(z));
  aktuell_ = 0;
  gespeichert_ = z.gespeichert ? 0 : kKeiner;
}

bool Verlauf::Merken(const Fluegelzustand& z) {
  if (staende_.empty()) {
    Beginnen(z);
    return false;
  }
  Fluegelstand neu = Fluegelstand::Aus(z);
  Fluegelstand& jetzt = staende_[aktuell_];
  if (neu.GleicherInhalt(jetzt)) {
    jetzt.balkenPosition = neu.balkenPosition;
    jetzt.vorigeBalkenPosition = neu.vorigeBalkenPosition;
    return false;
  }
  staende_.erase(staende_.begin() + static_cast<std::ptrdiff_t>(aktuell_) + 1, staende_.end());
  if (gespeichert_ != kKeiner && gespeichert_ > aktuell_) gespeichert_ = kKeiner;
  staende_.push_back(std::move(neu));
  ++aktuell_;
  while (staende_.size() > grenze_ + 1) {
    staende_.pop_front();
    --aktuell_;
    gespeichert_ = gespeichert_ == 0 || gespeichert_ == kKeiner ? kKeiner : gespeichert_ - 1;
  }
  return true;
}

void Verlauf::Angleichen(const Fluegelzustand& z) {
  if (staende_.empty()) return Beginnen(z);
  staende_[aktuell_] = Fluegelstand::Aus(z);
}

void Verlauf::AlsGespeichertMerken(const Fluegelzustand& z) {
  Merken(z);
  gespeichert_ = aktuell_;
}

void Verlauf::Zeigen(Fluegelzustand& z) const {
  staende_[aktuell_].Anwenden(z);
  z.gespeichert = aktuell_ == gespeichert_;
}

bool Verlauf::Rueckgaengig(Fluegelzustand& z) {
  if (!KannRueckgaengig()) return false;
  --aktuell_;
  Zeigen(z);
  return true;
}

bool Verlauf::Wiederholen(Fluegelzustand& z) {
  if (!KannWiederholen()) return false;
  ++aktuell_;
  Zeigen(z);
  return true;
}

}  // namespace skavio
