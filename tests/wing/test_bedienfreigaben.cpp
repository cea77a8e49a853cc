// Which controls the main window offers, decided without a window.
#include <gtest/gtest.h>

#include <vector>

#include "wing/Balkenstelle.h"
#include "wing/Bearbeitung.h"
#include "wing/Bedienfreigaben.h"
#include "wing/NeuerFluegel.h"

using namespace skavio;
using E = Bedienelement;
using S = Schalter;

namespace {

// Default wing: stations at y = -0,5, 0, 0,5 with chord 0,2; flap fields -0,5..0 and 0..0,5.
Fluegelzustand Standard() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  SpannweiteAusTabelle(z);
  return z;
}

Bedienlage Gerechnet() {
  Bedienlage l;
  l.gerechnet = true;
  return l;
}

TEST(Bedienfreigaben, OhneFluegelNurDieWirbelzahl) {
  Fluegelzustand z;
  const Bedienfreigaben f = BedienfreigabenBestimmen(z, Gerechnet());
  for (int e = 0; e < static_cast<int>(E::Anzahl); ++e)
    EXPECT_EQ(f[static_cast<E>(e)], static_cast<E>(e) == E::Wirbelzahl) << e;
  for (int nr = 0; nr < SchalterAnzahl; ++nr) EXPECT_FALSE(f.schalter[static_cast<size_t>(nr)]) << nr;
}

TEST(Bedienfreigaben, BefehleErstNachDerErstenRechnung) {
  Fluegelzustand z = Standard();
  const std::vector<E> nachRechnung = {E::FluegelSpeichern, E::Fluegelliste, E::BalkenSchritte,
                                       E::Auslegung,        E::NichtRechnen, E::BerechneteWerte,
                                       E::KlappenfeldWahl,  E::Eingabemodus};
  const Bedienfreigaben vorher = BedienfreigabenBestimmen(z, Bedienlage{});
  const Bedienfreigaben nachher = BedienfreigabenBestimmen(z, Gerechnet());
  for (E e : nachRechnung) {
    EXPECT_FALSE(vorher[e]) << static_cast<int>(e);
    EXPECT_TRUE(nachher[e]) << static_cast<int>(e);
  }
  // the wing's own values are open as soon as it exists
  for (E e : {E::Balkenposition, E::Spannweite, E::Masse, E::Flughoehe, E::Wirbelzahl})
    EXPECT_TRUE(vorher[e]);
  EXPECT_FALSE(vorher[S::Grundriss]);
  EXPECT_TRUE(nachher[S::Grundriss]);
  EXPECT_FALSE(nachher[S::Feinrechnung]);
  EXPECT_FALSE(nachher[E::KlappenNummer]);  // shown, never typed into
}

TEST(Bedienfreigaben, SchalterDerLageSperrenIhreKnoepfe) {
  Fluegelzustand z = Standard();
  Bedienlage l = Gerechnet();
  l.nichtRechnen = true;
  l.widerstandAutomatisch = true;
  const Bedienfreigaben f = BedienfreigabenBestimmen(z, l);
  EXPECT_FALSE(f[E::BerechneteWerte]);
  EXPECT_FALSE(f[E::WiderstandManuell]);
  EXPECT_TRUE(f[E::WiderstandAutomatisch]);
  EXPECT_TRUE(f[E::NichtRechnen]);  // it can be switched off again
}

TEST(Bedienfreigaben, KnickstelleUndStationswerteAmBalken) {
  struct Fall {
    float y;
    bool station, setzen, loeschen, pfeilLinks, pfeilRechts;
  } faelle[] = {
      {0.0f, true, false, false, true, true},     // centre: kept, never set or deleted
      {0.25f, false, true, false, false, false},  // between stations: a new one can be set
      {0.5f, true, false, false, true, false},    // right tip: no neighbour to the right
      {-0.5f, true, false, false, false, true},   // left tip
  };
  for (const Fall& fall : faelle) {
    Fluegelzustand z = Standard();
    z.balkenPosition = fall.y;
    const Bedienfreigaben f = BedienfreigabenBestimmen(z, Gerechnet());
    EXPECT_EQ(f[E::Stationswerte], fall.station) << fall.y;
    EXPECT_EQ(f[E::KnickSetzen], fall.setzen) << fall.y;
    EXPECT_EQ(f[E::KnickLoeschen], fall.loeschen) << fall.y;
    EXPECT_EQ(f[E::PfeilLinks], fall.pfeilLinks) << fall.y;
    EXPECT_EQ(f[E::PfeilRechts], fall.pfeilRechts) << fall.y;
  }

  // an inner station can be deleted; its sweep towards both neighbours is known
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  z.balkenPosition = 0.25f;
  KnickstelleSetzen(z, ui);
  const Bedienfreigaben f = BedienfreigabenBestimmen(z, Gerechnet());
  EXPECT_TRUE(f[E::KnickLoeschen]);
  EXPECT_FALSE(f[E::KnickSetzen]);
  ASSERT_TRUE(f.balken.pfeilLinks && f.balken.pfeilRechts);
  EXPECT_EQ(*f.balken.pfeilLinks, 0.0f);  // straight wing
}

TEST(Bedienfreigaben, KlappeAmBalken) {
  Fluegelzustand z = Standard();
  z.balkenPosition = 0.25f;  // inside field 2 (0..0,5), which has no flap
  Bedienfreigaben f = BedienfreigabenBestimmen(z, Gerechnet());
  EXPECT_FALSE(f[E::Klappenwerte]);
  EXPECT_TRUE(f[E::KlappeSetzen]);

  z.klappenliste.setzeZelle(KL::TL, 2, "25");
  f = BedienfreigabenBestimmen(z, Gerechnet());
  EXPECT_TRUE(f[E::Klappenwerte]);
  EXPECT_FALSE(f[E::KlappeSetzen]);
  EXPECT_EQ(f.balken.klappenZeile, 2);
}

TEST(Bedienfreigaben, FlaecheErhaltenNurBeiSkalierendenBedingungen) {
  Fluegelzustand z = Standard();
  for (int b = 0; b < 6; ++b) {
    z.spannBedingung = b;
    EXPECT_EQ(BedienfreigabenBestimmen(z, Gerechnet())[E::FlaecheErhalten], b >= 1 && b <= 3) << b;
  }
}

TEST(Schalter, HoechstensEineWiderstandskurveUndEineAchse) {
  Anzeige an;
  SchalterSetzen(an, S::InduzierterWiderstand, true);
  SchalterSetzen(an, S::ReAchse, true);
  SchalterSetzen(an, S::Gesamtwiderstand, true);
  EXPECT_FALSE(an[S::InduzierterWiderstand]);
  EXPECT_TRUE(an[S::Gesamtwiderstand]);
  EXPECT_TRUE(an[S::ReAchse]);  // another group
  SchalterSetzen(an, S::CwAchse, true);
  EXPECT_FALSE(an[S::ReAchse]);
  SchalterSetzen(an, S::CwAchse, false);
  EXPECT_FALSE(an[S::CwAchse]);
  EXPECT_TRUE(an[S::Gesamtwiderstand]);  // releasing touches nothing else
}

TEST(Schalter, AchsenFolgenIhrenKurven) {
  Anzeige an;
  an[S::Profilwiderstand] = true;
  auto frei = SchalterRegeln(an, false);
  EXPECT_FALSE(frei[Nummer(S::CwAchse)]);  // profile drags not computed
  EXPECT_FALSE(frei[Nummer(S::Profilwiderstand)]);
  frei = SchalterRegeln(an, true);
  EXPECT_TRUE(frei[Nummer(S::CwAchse)]);
  EXPECT_FALSE(frei[Nummer(S::XC)]);  // marks only with the planform
  an[S::Grundriss] = true;
  EXPECT_TRUE(SchalterRegeln(an, true)[Nummer(S::XC)]);
}

}  // namespace
