// Editing operations on the wing tables. Expected numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Tabellenhilfe.h"
#include "Zahltexte.h"
#include "basis/Zahltext.h"
#include "wing/Bearbeitung.h"
#include "wing/NeuerFluegel.h"
#include "wing/Standardprofil.h"

using namespace skavio;

namespace {

// The tests build on this wing: stations at -0.5, 0 and 0.5 in rows 1 to 3, chord 0.2, the flat
// plate throughout, two flap fields without flaps, symmetric editing on and marked as saved.
Fluegelzustand Standard() {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  return z;
}

// Default wing with stations at ±0,25 (five stations, four empty flap fields).
Fluegelzustand FuenfStationen() {
  // Symmetric editing is on, so one call at 0.25 also adds -0.25. Rows 1 to 5 then run from the
  // left tip to the right tip, with the centre in row 3.
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  z.balkenPosition = 0.25f;
  KnickstelleSetzen(z, ui);
  // Setting the stations cleared the mark; it is put back so that a test can tell whether its own
  // operation changed the wing.
  z.gespeichert = true;
  return z;
}

using skavio::test::ErwarteNahe;
using skavio::test::Spalte;
using skavio::test::W;

// The flap table as (y-L, y-R) pairs plus the numbering.
void ErwarteKlappenfelder(const Zelltabelle& kl, const std::vector<std::pair<float, float>>& felder) {
  // Row 0 is not a field, so the count is one less than the rows. A mismatch ends this helper
  // before felder is indexed past its end.
  ASSERT_EQ(kl.zeilenzahl() - 1, static_cast<int>(felder.size()));
  for (int k = 1; k < kl.zeilenzahl(); ++k) {
    // Fields must be numbered from 1 without gaps, also after an insertion or deletion has shifted
    // them.
    EXPECT_EQ(kl.zelle(KL::Nr, k), std::to_string(k));
    EXPECT_NEAR(W(kl, KL::YL, k), felder[k - 1].first, 1e-6f) << "field " << k;
    EXPECT_NEAR(W(kl, KL::YR, k), felder[k - 1].second, 1e-6f) << "field " << k;
  }
}

// Sets up a flap field through the operations: flap at the middle of the field, depths, group, deflection.
void Klappe(Fluegelzustand& z, float mitte, const std::string& tl, const std::string& tr,
            const std::string& gruppe, const std::string& beta) {
  SkriptInteraktion ui;
  bool sym = z.symmetrisch;
  // Symmetric editing is switched off so that only the field under mitte changes, and the caller's
  // setting is restored afterwards. This lets a test give the two halves different flaps.
  z.symmetrisch = false;
  z.balkenPosition = mitte;
  KlappeSetzen(z, ui);
  KlappenTiefeLinksSetzen(z, ui, tl);
  KlappenTiefeRechtsSetzen(z, ui, tr);
  // The group has to come before the deflection: joining a group takes over the deflection its
  // flaps already have, which would overwrite a value set earlier.
  KlappenGruppeSetzen(z, ui, gruppe);
  KlappenAusschlagSetzen(z, ui, beta);
  z.symmetrisch = sym;
  // An empty message list shows that no value was refused, so a mistyped set-up fails here and not
  // in a later check.
  ASSERT_TRUE(ui.gezeigt.empty());
}

}  // namespace

// ---------------------------------------------------------------- setting a kink station

TEST(KnickstelleSetzen, SymmetrischAufDemStandardfluegel) {
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  z.balkenPosition = 0.25f;
  EXPECT_TRUE(KnickstelleSetzbar(z));
  EXPECT_EQ(KnickstelleSetzen(z, ui), Folge::Rechnen);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_FALSE(z.gespeichert);

  const Zelltabelle& fl = z.fluegelliste;
  ASSERT_EQ(z.knickAnzahl(), 5);
  // The mirror station at -0.25 comes from the same call, and the rows stay sorted by y.
  ErwarteNahe(Spalte(fl, FL::Y), {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f});
  // Rows 2 and 4 are the new stations. Both neighbours of each are alike, so interpolation has to
  // return their values unchanged.
  for (int r : {2, 4}) {
    EXPECT_EQ(fl.zelle(FL::X, r), "0");
    EXPECT_EQ(fl.zelle(FL::Z, r), "0");
    EXPECT_EQ(fl.zelle(FL::Tiefe, r), "0,2");
    EXPECT_EQ(fl.zelle(FL::Winkel, r), "0");
    EXPECT_EQ(fl.zelle(FL::Ruecklage, r), "75");
    // Between two equal airfoils the section is taken over with its name, coefficients and points;
    // a blend would be named "strak" instead.
    for (int c = FL::Profil; c < FL::Spalten; ++c) EXPECT_EQ(fl.zelle(c, r), fl.zelle(c, 1)) << c;
  }
  EXPECT_EQ(fl.zelle(FL::Profil, 2), "ebene_platte.dat");
  ErwarteKlappenfelder(z.klappenliste, {{-0.5f, -0.25f}, {-0.25f, 0.0f}, {0.0f, 0.25f}, {0.25f, 0.5f}});
  // Splitting an empty field must give two empty fields.
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(HatKlappe(z, k)) << k;
  EXPECT_EQ(z.balkenPosition, 0.25f);
}

TEST(KnickstelleSetzen, AsymmetrischNurAufDerEinenSeite) {
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  z.symmetrisch = false;
  // With symmetric editing off there is no partner at +0.1, so four stations and three fields are
  // expected.
  z.balkenPosition = -0.1f;
  KnickstelleSetzen(z, ui);
  ErwarteNahe(Spalte(z.fluegelliste, FL::Y), {-0.5f, -0.1f, 0.0f, 0.5f});
  ErwarteKlappenfelder(z.klappenliste, {{-0.5f, -0.1f}, {-0.1f, 0.0f}, {0.0f, 0.5f}});
}

TEST(KnickstelleSetzen, NichtAnEinerKnickstelleDerMitteOderDerSpitze) {
  // A second station at the same y would make a flap field of zero width, so existing stations are
  // refused, the centre and both tips included.
  for (float b : {0.0f, 0.5f, -0.5f}) {
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    z.balkenPosition = b;
    const Fluegelzustand vorher = z;
    EXPECT_FALSE(KnickstelleSetzbar(z)) << b;
    // KnickstelleSetzen must refuse by itself, even if the caller has not asked KnickstelleSetzbar
    // first. The refusal shows no change in the table or in the saved mark.
    EXPECT_EQ(KnickstelleSetzen(z, ui), Folge::Nichts) << b;
    EXPECT_EQ(z.fluegelliste, vorher.fluegelliste);
    EXPECT_TRUE(z.gespeichert);
  }
}

TEST(KnickstelleSetzen, ZwischenVerschiedenenProfilenWirdStrak) {
  // right tip: the flat plate at twice its thickness; the new station at 0,2 lies 40 % of the
  // way from the centre, so its ordinates are 1,4 times those of the plate (to 4 decimals), and
  // as a symmetric section it has zero-lift angle 0 and moment 0
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  Zelltabelle& fl = z.fluegelliste;
  const auto& platte = Standardprofil();
  fl.setzeZelle(FL::Profil, 3, "dick.dat");
  // Only the name and the points of the right tip are changed. Row 3 is the tip here, but becomes
  // the new station after the call, when the tip moves on to row 4.
  for (int k = 0; k < FL::Punkte; ++k) fl.setzeZelle(FL::ErsterPunkt + k, 3, GleitText(2.0f * platte[k].y));
  z.symmetrisch = false;
  z.balkenPosition = 0.2f;
  KnickstelleSetzen(z, ui);
  // The name "strak" marks a section that was blended from two different airfoils.
  EXPECT_EQ(fl.zelle(FL::Profil, 3), "strak");
  for (int k = 0; k < FL::Punkte; ++k)
    EXPECT_NEAR(W(fl, FL::ErsterPunkt + k, 3), 1.4f * platte[k].y, 5.1e-5f) << k;
  // These coefficients belong to the blended points, which are stored rounded, so the zeros are
  // only expected within 1e-3.
  EXPECT_NEAR(W(fl, FL::Alpha0, 3), 0.0f, 1e-3f);
  EXPECT_NEAR(W(fl, FL::Cm0, 3), 0.0f, 1e-3f);
  // a tip never becomes "strak"
  EXPECT_EQ(fl.zelle(FL::Profil, 4), "dick.dat");
  EXPECT_EQ(fl.zelle(FL::Profil, 1), "ebene_platte.dat");
  EXPECT_TRUE(ui.gezeigt.empty());
}

TEST(KnickstelleSetzen, InterpoliertUndHaeltDieScharnierlinieGerade) {
  // Right panel tapered and swept: centre x 0, t 0,2; right tip x 0,1, t 0,1, twist -2, pivot 50.
  // Flap on the right panel with depths 20 % (centre) and 30 % (tip), group 3, deflection 5.
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  Zelltabelle& fl = z.fluegelliste;
  fl.setzeZelle(FL::X, 3, "0,1");
  fl.setzeZelle(FL::Tiefe, 3, "0,1");
  fl.setzeZelle(FL::Winkel, 3, "-2");
  fl.setzeZelle(FL::Ruecklage, 3, "50");
  // The bar at 0.25 lies in field 2, which reaches from 0 to 0.5. The flap must exist before the
  // split, since its hinge line is what the split has to keep.
  Klappe(z, 0.25f, "20", "30", "3", "5");
  z.symmetrisch = false;
  z.balkenPosition = 0.2f;  // lambda = 0,4
  KnickstelleSetzen(z, ui);

  // x = 0,4·0,1 = 0,04; trailing edge 0,2 on both ends, so t = 0,2 − 0,04 = 0,16
  EXPECT_NEAR(W(fl, FL::X, 3), 0.04f, 1e-6f);
  EXPECT_NEAR(W(fl, FL::Tiefe, 3), 0.16f, 1e-6f);
  // Twist and pivot are interpolated linearly: 0.4 x -2 = -0.8 and 75 + 0.4 x (50 - 75) = 65.
  EXPECT_NEAR(W(fl, FL::Winkel, 3), -0.8f, 1e-6f);
  EXPECT_NEAR(W(fl, FL::Ruecklage, 3), 65.0f, 1e-5f);
  // hinge: centre 0,2·0,8 = 0,16, tip 0,1 + 0,1·0,7 = 0,17, at the split 0,16 + 0,4·0,01 = 0,164;
  // depth there (0,2 − 0,164) / 0,16 = 22,5 %
  const Zelltabelle& kl = z.klappenliste;
  ErwarteKlappenfelder(kl, {{-0.5f, 0.0f}, {0.0f, 0.2f}, {0.2f, 0.5f}});
  EXPECT_EQ(kl.zelle(KL::TL, 2), "20");
  // The two fields meet at the new station, so the right depth of the inner one and the left depth
  // of the outer one must agree. Interpolating the percentages would give 20 + 0.4 x 10 = 24 and
  // put a kink in the hinge line.
  EXPECT_NEAR(W(kl, KL::TR, 2), 22.5f, 1e-4f);
  EXPECT_NEAR(W(kl, KL::TL, 3), 22.5f, 1e-4f);
  EXPECT_EQ(kl.zelle(KL::TR, 3), "30");
  // Both parts of the split flap keep its group and deflection, so they still move together.
  for (int k : {2, 3}) {
    EXPECT_EQ(kl.zelle(KL::Gruppe, k), "3");
    EXPECT_EQ(kl.zelle(KL::Beta, k), "5");
  }
  // the hinge point of the new station lies on the old straight hinge line
  const float x = W(fl, FL::X, 3), t = W(fl, FL::Tiefe, 3);
  // Recomputed from the stored cells: 0.04 + 0.16 x 77.5 / 100 = 0.164.
  EXPECT_NEAR(x + t * (100.0f - W(kl, KL::TR, 2)) / 100.0f, 0.164f, 1e-6f);
}

// ---------------------------------------------------------------- deleting a kink station

TEST(KnickstelleLoeschen, FuegtDieKlappenSpiegelbildlichZusammen) {
  // Fields 1..4 between −0,5, −0,25, 0, 0,25, 0,5. Inner fields group 1, outer fields group 2.
  struct Fall {
    // Chooses what the merged field inherits: 0 takes group and deflection from the inner field, 1
    // from the outer field, and 2 leaves it without a flap.
    int bedingung;
    std::string gruppe, beta;  // of both merged fields
  };
  for (const Fall& f : {Fall{0, "1", "1"}, Fall{1, "2", "2"}, Fall{2, "0", "0"}}) {
    Fluegelzustand z = FuenfStationen();
    // Inner and outer fields differ in depth, group and deflection, so each merged cell shows
    // which field it came from.
    Klappe(z, -0.375f, "30", "30", "2", "2");
    Klappe(z, -0.125f, "20", "20", "1", "1");
    Klappe(z, 0.125f, "20", "20", "1", "1");
    Klappe(z, 0.375f, "30", "30", "2", "2");
    SkriptInteraktion ui;
    z.loeschBedingung = f.bedingung;
    // Symmetric editing is on, so deleting at 0.25 also removes -0.25 and four fields become two.
    z.balkenPosition = 0.25f;
    ASSERT_TRUE(KnickstelleLoeschbar(z));
    EXPECT_EQ(KnickstelleLoeschen(z, ui), Folge::Rechnen);
    ErwarteNahe(Spalte(z.fluegelliste, FL::Y), {-0.5f, 0.0f, 0.5f});
    const Zelltabelle& kl = z.klappenliste;
    ErwarteKlappenfelder(kl, {{-0.5f, 0.0f}, {0.0f, 0.5f}});
    const bool leer = f.bedingung == 2;
    // depths: outer end from the outer field, inner end from the inner field
    EXPECT_EQ(kl.zelle(KL::TL, 1), leer ? "0" : "30") << f.bedingung;
    EXPECT_EQ(kl.zelle(KL::TR, 1), leer ? "0" : "20") << f.bedingung;
    EXPECT_EQ(kl.zelle(KL::TL, 2), leer ? "0" : "20") << f.bedingung;
    EXPECT_EQ(kl.zelle(KL::TR, 2), leer ? "0" : "30") << f.bedingung;
    for (int k : {1, 2}) {
      EXPECT_EQ(kl.zelle(KL::Gruppe, k), f.gruppe) << f.bedingung;
      EXPECT_EQ(kl.zelle(KL::Beta, k), f.beta) << f.bedingung;
    }
    EXPECT_FALSE(z.gespeichert);
    EXPECT_EQ(z.balkenPosition, 0.0f);  // next station towards the centre
  }
}

TEST(KnickstelleLoeschen, BalkenRuecktZurMitteHin) {
  struct Fall {
    std::vector<float> stationen;
    float balken, danach;
  };
  for (const Fall& f : {Fall{{0.1f, 0.25f}, 0.25f, 0.1f}, Fall{{-0.1f, -0.25f}, -0.25f, -0.1f},
                        Fall{{0.1f, 0.25f}, 0.1f, 0.0f}}) {
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    // Each call then adds just one station: three plus two makes five, and four remain after the
    // deletion.
    z.symmetrisch = false;
    for (float y : f.stationen) {
      z.balkenPosition = y;
      KnickstelleSetzen(z, ui);
    }
    z.balkenPosition = f.balken;
    KnickstelleLoeschen(z, ui);
    EXPECT_EQ(z.knickAnzahl(), 4);
    // The bar takes the neighbouring station on the centre side: 0.25 goes to 0.1, and 0.1 goes to
    // 0 because no station lies between.
    EXPECT_EQ(z.balkenPosition, f.danach) << f.balken;
    EXPECT_EQ(z.klappenAnzahl(), 3);
  }
}

TEST(KnickstelleLoeschen, NichtDieMitteUndNichtDieSpitzen) {
  // The centre and the tips are stations that must stay; 0.3 is no station at all, so there is
  // nothing to delete.
  for (float b : {0.0f, 0.5f, -0.5f, 0.3f}) {
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    z.balkenPosition = b;
    EXPECT_FALSE(KnickstelleLoeschbar(z)) << b;
    EXPECT_EQ(KnickstelleLoeschen(z, ui), Folge::Nichts);
    EXPECT_EQ(z.knickAnzahl(), 5);
  }
}

// ---------------------------------------------------------------- span

TEST(Spannweite, SkalierungsBedingungen) {
  // Wing with tapered, swept outer panels: centre x 0, t 0,2; tips x 0,1, t 0,1. Span 1 -> 2, k = 2.
  struct Fall {
    // Index into SpannBedingungen, which decides what is kept while the span changes.
    int bedingung;
    // Keeps the wing area: with k = 2 the chords are divided by 2, so span times chord stays the
    // same.
    bool flaeche;
    // Re-centring subtracts the centre's x from all rows, so the centre ends at 0 and only the tip
    // value needs a column.
    float xSpitze, tSpitze, tMitte;  // after re-centring
  };
  const Fall faelle[] = {
      {5, false, 0.2f, 0.2f, 0.4f},  // Varia: y, x, t doubled
      {4, false, 0.1f, 0.1f, 0.2f},  // X-Koordinaten & Tiefe erhalten: only y
      {1, false, 0.2f, 0.1f, 0.2f},  // Nasenwinkel erhalten: x doubled
      {1, true, 0.2f, 0.05f, 0.1f},  //   with area kept t halved
      {4, true, 0.1f, 0.1f, 0.2f},   // area kept has no effect here
      // t/4 Winkel: tip (0,1 + 0,025)·2 − 0,025 = 0,225, centre 0,05·2 − 0,05 = 0,05 -> 0,175
      {2, false, 0.175f, 0.1f, 0.2f},
      // with area: tip 0,125·2 − 0,0125 = 0,2375, centre 0,1 − 0,025 = 0,075 -> 0,1625
      {2, true, 0.1625f, 0.05f, 0.1f},
      // Endwinkel: tip 0,2·2 − 0,1 = 0,3, centre 0,4 − 0,2 = 0,2 -> 0,1
      {3, false, 0.1f, 0.1f, 0.2f},
      // with area: tip 0,4 − 0,05 = 0,35, centre 0,4 − 0,1 = 0,3 -> 0,05
      {3, true, 0.05f, 0.05f, 0.1f},
  };
  for (const Fall& f : faelle) {
    Fluegelzustand z = Standard();
    // Rows 1 and 3 are the tips, and both get the same values so that the wing stays symmetric.
    for (int r : {1, 3}) {
      z.fluegelliste.setzeZelle(FL::X, r, "0,1");
      z.fluegelliste.setzeZelle(FL::Tiefe, r, "0,1");
    }
    z.spannBedingung = f.bedingung;
    z.flaecheErhalten = f.flaeche;
    // The bar starts on the old tip so that its return to the centre can be seen below.
    z.balkenPosition = 0.5f;
    SkriptInteraktion ui;
    // The text is the whole span: 2 puts the tips at -1 and 1.
    EXPECT_EQ(SpannweiteAendern(z, ui, "2"), Folge::Rechnen);
    EXPECT_TRUE(ui.gezeigt.empty());
    const Zelltabelle& fl = z.fluegelliste;
    std::string name = SpannBedingungen[f.bedingung] + std::string(f.flaeche ? " +F" : "");
    ErwarteNahe(Spalte(fl, FL::Y), {-1.0f, 0.0f, 1.0f});
    ErwarteNahe(Spalte(fl, FL::X), {f.xSpitze, 0.0f, f.xSpitze}, 1e-6f);
    ErwarteNahe(Spalte(fl, FL::Tiefe), {f.tSpitze, f.tMitte, f.tSpitze});
    // The field edges are stored apart from the stations, so they must be scaled along with them.
    ErwarteKlappenfelder(z.klappenliste, {{-1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(z.balkenPosition, 0.0f) << name;
    EXPECT_FALSE(z.gespeichert) << name;
  }
}

// Outside the span's range its own message (1: below 100 m, 2: above the lower limit) comes, also for
// numbers beyond the general input limit; the wing stays.
TEST(Spannweite, EigenerBereichAuchBeiRiesigenZahlen) {
  for (const auto& [text, meldung] :
       {std::pair{"150", 1}, std::pair{"2000000", 1}, std::pair{"-2000000", 2}, std::pair{"0,001", 2}}) {
    Fluegelzustand z = Standard();
    const Zelltabelle vorher = z.fluegelliste;
    SkriptInteraktion ui;
    SpannweiteAendern(z, ui, text);
    // Just one message is allowed: a value like 2000000 must get the span's own message and not
    // the general one for numbers in addition.
    EXPECT_EQ(ui.nummern(), std::vector<int>{meldung}) << text;
    EXPECT_EQ(z.fluegelliste, vorher) << text;
  }
}

TEST(Spannweite, AbschneidenSetztNeueSpitzen) {
  Fluegelzustand z = Standard();
  // The right tip gets a different name, coefficient and points, so leftovers of the removed tip
  // would show in the new one.
  z.fluegelliste.setzeZelle(FL::Profil, 3, "anderes.dat");  // right tip: another airfoil
  z.fluegelliste.setzeZelle(FL::Alpha0, 3, "-3");
  for (int c = FL::ErsterPunkt; c < FL::Spalten; ++c) z.fluegelliste.setzeZelle(c, 3, "0,05");
  // Condition 0 does not stretch the wing: a smaller span cuts it off, a larger one adds a piece
  // at each end.
  z.spannBedingung = 0;
  z.symmetrisch = false;  // the cut sets both new tips in either mode
  SkriptInteraktion ui;
  EXPECT_EQ(SpannweiteAendern(z, ui, "0,6"), Folge::Rechnen);
  const Zelltabelle& fl = z.fluegelliste;
  ErwarteNahe(Spalte(fl, FL::Y), {-0.3f, 0.0f, 0.3f});
  // The cut at 0.3 keeps the local chord, which is 0.2 along the whole wing.
  ErwarteNahe(Spalte(fl, FL::Tiefe), {0.2f, 0.2f, 0.2f});
  const auto& platte = Standardprofil();
  for (int r : {1, 3}) {
    EXPECT_EQ(fl.zelle(FL::Profil, r), "ebene_platte.dat");
    EXPECT_EQ(fl.zelle(FL::Alpha0, r), "0");
    EXPECT_EQ(fl.zelle(FL::Cm0, r), "0");
    // Exact equality is meant here: the points must be those of the plate itself, not a blend with
    // the removed tip.
    for (int k = 0; k < FL::Punkte; ++k) EXPECT_EQ(W(fl, FL::ErsterPunkt + k, r), platte[k].y) << k;
  }
  ErwarteKlappenfelder(z.klappenliste, {{-0.3f, 0.0f}, {0.0f, 0.3f}});
  EXPECT_EQ(z.balkenPosition, 0.0f);
}

TEST(Spannweite, AnsetzenKopiertDieAltenSpitzen) {
  Fluegelzustand z = Standard();
  // The right tip differs from the left one, so the copies show that each side is extended from
  // its own tip.
  z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,15");
  z.fluegelliste.setzeZelle(FL::X, 3, "0,02");
  z.spannBedingung = 0;
  SkriptInteraktion ui;
  // A point is accepted as the decimal separator as well as a comma.
  SpannweiteAendern(z, ui, "1.6");
  const Zelltabelle& fl = z.fluegelliste;
  ErwarteNahe(Spalte(fl, FL::Y), {-0.8f, -0.5f, 0.0f, 0.5f, 0.8f});
  // The old tips are now rows 2 and 4. Column 0 holds y, the one value in which the new tips must
  // differ, so the comparison starts at 1.
  for (int c = 1; c < FL::Spalten; ++c) {
    EXPECT_EQ(fl.zelle(c, 5), fl.zelle(c, 4)) << c;
    EXPECT_EQ(fl.zelle(c, 1), fl.zelle(c, 2)) << c;
  }
  ErwarteKlappenfelder(z.klappenliste, {{-0.8f, -0.5f}, {-0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.8f}});
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(HatKlappe(z, k));
}

TEST(Spannweite, GrenzenZeigenMeldungUndSetzenDenBalkenZurueck) {
  struct Fall {
    const char* text;
    int meldung;
  };
  // The accepted span runs from 0.01 to 100: values above it give message 1, values below it,
  // negative ones included, message 2.
  for (const Fall& f : {Fall{"150", 1}, Fall{"0,005", 2}, Fall{"100,5", 1}, Fall{"-1", 2}}) {
    Fluegelzustand z = FuenfStationen();
    z.balkenPosition = 0.25f;
    SkriptInteraktion ui;
    // A refused span still returns Rechnen, moves the bar to the centre and clears the saved mark;
    // the stations stay where they were.
    EXPECT_EQ(SpannweiteAendern(z, ui, f.text), Folge::Rechnen);
    EXPECT_EQ(ui.nummern(), std::vector<int>{f.meldung}) << f.text;
    EXPECT_EQ(z.balkenPosition, 0.0f);
    EXPECT_FALSE(z.gespeichert);
    ErwarteNahe(Spalte(z.fluegelliste, FL::Y), {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f});
  }
  // keeping x and chord, 0,4 m of span would leave a 50 m chord beyond a hundred times the span
  {
    Fluegelzustand z = Standard();
    z.fluegelliste.setzeZelle(FL::Tiefe, 2, "50");
    // Condition 4 keeps the chords, so a smaller span makes the chord relatively larger: a hundred
    // times 0.4 is 40, less than the 50 at the centre.
    z.spannBedingung = 4;
    const Fluegelzustand vorher = z;
    SkriptInteraktion ui;
    // Unlike a span outside its limits, this refusal returns Nichts.
    EXPECT_EQ(SpannweiteAendern(z, ui, "0,4"), Folge::Nichts);
    ASSERT_EQ(ui.gezeigt.size(), 1u);
    EXPECT_NE(ui.gezeigt[0].text.find("Flügeltiefe 50 m"), std::string::npos) << ui.gezeigt[0].text;
    EXPECT_EQ(z.fluegelliste, vorher.fluegelliste);
    EXPECT_EQ(SpannweiteAendern(z, ui, "0,5"), Folge::Rechnen);  // exactly a hundred times: a wing
    EXPECT_EQ(ui.gezeigt.size(), 1u);
  }
  // the limits themselves are accepted
  for (const char* text : {"100", "0,01"}) {
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    SpannweiteAendern(z, ui, text);
    EXPECT_TRUE(ui.gezeigt.empty()) << text;
    // Halbspannweite is one side only, so it is doubled before it is compared with the text.
    EXPECT_NEAR(Halbspannweite(z) * 2.0f, KommaZahl(text), 1e-6f);
  }
}

// ---------------------------------------------------------------- marker bar

TEST(Balken, KnopfSpruengeUndMillimeter) {
  Fluegelzustand z = FuenfStationen();
  struct Fall {
    float von;
    // The buttons take no text and show no messages, so a plain function pointer on the wing is
    // enough.
    Folge (*knopf)(Fluegelzustand&);
    float nach;
  };
  // Plus and minus move by 0.001 but do not step over the centre or past a tip: -0.0005 would
  // reach 0.0005 and stops at 0. The jumps go to the next station and stay put at the tips.
  const Fall faelle[] = {
      {0.3f, BalkenKnickLinks, 0.25f}, {0.25f, BalkenKnickLinks, 0.0f},  {-0.5f, BalkenKnickLinks, -0.5f},
      {0.3f, BalkenKnickRechts, 0.5f}, {0.0f, BalkenKnickRechts, 0.25f}, {0.5f, BalkenKnickRechts, 0.5f},
      {-0.0005f, BalkenPlus, 0.0f},    {0.0005f, BalkenMinus, 0.0f},     {0.4995f, BalkenPlus, 0.5f},
      {0.5f, BalkenPlus, 0.5f},        {-0.5f, BalkenMinus, -0.5f},      {0.25f, BalkenPlus, 0.251f},
  };
  // One wing serves all rows, because the bar is set anew each time and nothing else changes.
  for (const Fall& f : faelle) {
    z.balkenPosition = f.von;
    EXPECT_EQ(f.knopf(z), Folge::Balken);
    EXPECT_FLOAT_EQ(z.balkenPosition, f.nach) << f.von;
  }
  EXPECT_TRUE(z.gespeichert);  // moving the bar changes nothing of the wing
}

TEST(Balken, EingabeWirdAufDieSpannweiteBegrenzt) {
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  struct Fall {
    const char* text;
    float nach;
  };
  // Values beyond a tip are pulled back to it without a message: 0.7 becomes 0.5 and -3 becomes
  // -0.5.
  for (const Fall& f : {Fall{"0,3", 0.3f}, Fall{"0.7", 0.5f}, Fall{"-3", -0.5f}}) {
    z.balkenPosition = 0.1f;
    EXPECT_EQ(BalkenSetzen(z, ui, f.text), Folge::Zeichnen);
    EXPECT_EQ(z.balkenPosition, f.nach) << f.text;
    // The position before the input is kept in vorigeBalkenPosition.
    EXPECT_EQ(z.vorigeBalkenPosition, 0.1f);
  }
}

TEST(Balken, KlappenfeldSpruenge) {
  Fluegelzustand z = FuenfStationen();  // fields [-0,5 -0,25] [-0,25 0] [0 0,25] [0,25 0,5]
  struct Fall {
    float von;
    bool rechts;
    float nach;
  };
  // A tip counts as a boundary too: from -0.5 the jump to the right ends in the middle of the
  // first field, at -0.375.
  const Fall faelle[] = {
      {0.0f, true, 0.125f},      // on a boundary: middle of the field to its right
      {0.125f, true, 0.375f},    // inside: middle of the next field
      {0.375f, true, 0.375f},    // inside the last field: stays
      {0.125f, false, -0.125f},  // inside: middle of the previous field
      {0.0f, false, -0.125f},    // on a boundary: middle of the field to its left
      {-0.375f, false, -0.375f}, {-0.5f, true, -0.375f},
  };
  for (const Fall& f : faelle) {
    z.balkenPosition = f.von;
    if (f.rechts)
      KlappenfeldRechts(z);
    else
      KlappenfeldLinks(z);
    // Targets are middles of fields, for example (0.25 + 0.5) / 2 = 0.375.
    EXPECT_FLOAT_EQ(z.balkenPosition, f.nach) << f.von << (f.rechts ? " >" : " <");
  }
}

// ---------------------------------------------------------------- station values

TEST(Stationswerte, TiefeHaeltDenBezugspunktUndZentriert) {
  {
    // station 0,25 alone: x = 0 + (0,2 − 0,3)·0,25 = −0,025; the centre stays at 0
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    // Without symmetric editing only row 4, the station at 0.25, may change.
    z.symmetrisch = false;
    z.balkenPosition = 0.25f;
    // The reference is passed as a variable because TiefeSetzen can write a corrected text back
    // into it, as the last case shows.
    std::string bezug = "25";
    EXPECT_EQ(TiefeSetzen(z, ui, "0,3", bezug), Folge::Rechnen);
    ErwarteNahe(Spalte(z.fluegelliste, FL::X), {0.0f, 0.0f, 0.0f, -0.025f, 0.0f});
    ErwarteNahe(Spalte(z.fluegelliste, FL::Tiefe), {0.2f, 0.2f, 0.2f, 0.3f, 0.2f});
    EXPECT_FALSE(z.gespeichert);
  }
  {
    // at the centre: the centre moves forward by 0,025, re-centring moves every other row back
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    z.balkenPosition = 0.0f;
    std::string bezug = "25";
    TiefeSetzen(z, ui, "0,3", bezug);
    // The centre moves to (0.2 - 0.3) x 0.25 = -0.025. Subtracting that from all rows puts it back
    // at 0 and the others at +0.025, which leaves the shape of the wing the same.
    ErwarteNahe(Spalte(z.fluegelliste, FL::X), {0.025f, 0.025f, 0.0f, 0.025f, 0.025f});
    // The cell is stored as text with a decimal comma.
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 1), "0,025");
  }
  {
    // symmetric, a reference outside 0..100 counts as 0 and the box shows "0"
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    z.balkenPosition = -0.25f;
    std::string bezug = "150";
    TiefeSetzen(z, ui, "0,1", bezug);
    EXPECT_EQ(bezug, "0");
    // With reference 0 the leading edge is held, so no x changes although the chord is halved at
    // both stations.
    ErwarteNahe(Spalte(z.fluegelliste, FL::X), {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ErwarteNahe(Spalte(z.fluegelliste, FL::Tiefe), {0.2f, 0.1f, 0.2f, 0.1f, 0.2f});
    EXPECT_TRUE(ui.gezeigt.empty());
  }
}

TEST(Stationswerte, GrenzenUndMeldungen) {
  struct Fall {
    const char* name;
    float balken;
    // The signature is shared by the setters that take only a text; TiefeSetzen needs the extra
    // reference and is tested separately below.
    Folge (*op)(Fluegelzustand&, Interaktion&, const std::string&);
    const char* text;
    int meldung;  // 0: accepted
    int spalte;
  };
  // Values just outside a limit are paired with the limit itself: twist is accepted from -89 to
  // 89, the pivot from 0 to 100. x at the centre is refused whatever the limits, since the centre
  // defines x = 0.
  const Fall faelle[] = {
      {"x Mitte", 0.0f, XSetzen, "0,1", 14, FL::X},
      {"x", 0.25f, XSetzen, "0,1", 0, FL::X},
      {"Verwindung 90", 0.25f, VerwindungSetzen, "90", 4, FL::Winkel},
      {"Verwindung -89,5", 0.25f, VerwindungSetzen, "-89,5", 4, FL::Winkel},
      {"Verwindung 89", 0.25f, VerwindungSetzen, "89", 0, FL::Winkel},
      {"Verwindung -89", 0.25f, VerwindungSetzen, "-89", 0, FL::Winkel},
      {"Ruecklage 101", 0.25f, RuecklageSetzen, "101", 8, FL::Ruecklage},
      {"Ruecklage -1", 0.25f, RuecklageSetzen, "-1", 8, FL::Ruecklage},
      {"Ruecklage 0", 0.25f, RuecklageSetzen, "0", 0, FL::Ruecklage},
      {"Ruecklage 100", 0.25f, RuecklageSetzen, "100", 0, FL::Ruecklage},
  };
  for (const Fall& f : faelle) {
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    z.balkenPosition = f.balken;
    const Fluegelzustand vorher = z;
    // Here a refused value returns Rechnen too, so the result alone does not tell whether the
    // value was taken; the messages and the table do.
    EXPECT_EQ(f.op(z, ui, f.text), Folge::Rechnen) << f.name;
    if (f.meldung) {
      EXPECT_EQ(ui.nummern(), std::vector<int>{f.meldung}) << f.name;
      EXPECT_EQ(z.fluegelliste, vorher.fluegelliste) << f.name;
      EXPECT_TRUE(z.gespeichert) << f.name;
    } else {
      EXPECT_TRUE(ui.gezeigt.empty()) << f.name;
      // the station and its mirror take the value, nothing else changes
      EXPECT_EQ(W(z.fluegelliste, f.spalte, 4), KommaZahl(f.text)) << f.name;
      EXPECT_EQ(W(z.fluegelliste, f.spalte, 2), KommaZahl(f.text)) << f.name;
      EXPECT_EQ(z.fluegelliste.zelle(f.spalte, 3), vorher.fluegelliste.zelle(f.spalte, 3)) << f.name;
      EXPECT_FALSE(z.gespeichert) << f.name;
    }
  }
  // chord below 1 mm
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  z.balkenPosition = 0.25f;
  std::string bezug = "0";
  // A chord of 0.0009 m is just under the limit of 1 mm, while 0.001 is accepted below.
  EXPECT_EQ(TiefeSetzen(z, ui, "0,0009", bezug), Folge::Rechnen);
  EXPECT_EQ(ui.nummern(), std::vector<int>{2});
  EXPECT_EQ(z.fluegelliste.zelle(FL::Tiefe, 4), "0,2");
  EXPECT_EQ(TiefeSetzen(z, ui, "0,001", bezug), Folge::Rechnen);
  // Messages add up over the calls, so a count that is still 1 means the second chord was accepted
  // quietly.
  EXPECT_EQ(ui.nummern().size(), 1u);
  // a chord beyond a hundred times the span (1 m): refused with a message, nothing changed
  const Fluegelzustand vorDerTiefe = z;
  EXPECT_EQ(TiefeSetzen(z, ui, "100,5", bezug), Folge::Nichts);
  ASSERT_EQ(ui.gezeigt.size(), 2u);
  EXPECT_NE(ui.gezeigt[1].text.find("Hundertfache der Spannweite (1 m)"), std::string::npos);
  EXPECT_EQ(z.fluegelliste, vorDerTiefe.fluegelliste);
  EXPECT_EQ(TiefeSetzen(z, ui, "100", bezug), Folge::Rechnen);  // the limit itself
  EXPECT_EQ(ui.gezeigt.size(), 2u);
  EXPECT_EQ(z.fluegelliste.zelle(FL::Tiefe, 4), "100");
  // Takes back the chord of 100 before the references are tried; the messages in ui stay.
  z = vorDerTiefe;
  // references
  EXPECT_EQ(TiefenBezugSetzen(z, ui, "101"), Folge::Rechnen);
  EXPECT_EQ(PfeilBezugSetzen(z, ui, "-1"), Folge::Zeichnen);
  EXPECT_EQ(PfeilBezugSetzen(z, ui, "50"), Folge::Zeichnen);
  // The list covers all calls since the chord of 0.0009: message 2, then 8 for each reference
  // outside 0 to 100. The message about the hundredfold span has no number and does not appear,
  // and the reference 50 adds nothing.
  EXPECT_EQ(ui.nummern(), (std::vector<int>{2, 8, 8}));
}

TEST(Stationswerte, PfeilungVerschiebtDenAeusserenFluegelteil) {
  // right sweep 30° at the centre: right tip x = 0,5·tan 30° = 0,288675 -> "0,2887"
  {
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    // Sweep acts on the panels outside the bar, so at the centre the whole half wing is moved.
    z.balkenPosition = 0.0f;
    EXPECT_EQ(PfeilRechtsSetzen(z, ui, "30", "0"), Folge::Rechnen);
    // x is stored rounded to four decimals.
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 3), "0,2887");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 2), "0");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 1), "0,2887");  // symmetric: the left half too
  }
  {
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    // Now each sweep may move only its own side, so the left and right values can be set one after
    // the other and checked apart.
    z.symmetrisch = false;
    PfeilRechtsSetzen(z, ui, "30", "0");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 3), "0,2887");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 1), "0");
    // left sweep −10°: left tip x = 0,5·tan(−10°) = −0,088163 -> "-0,0882"
    PfeilLinksSetzen(z, ui, "-10", "0");
    // A negative sweep moves the tip forward, to negative x.
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 1), "-0,0882");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 3), "0,2887");
  }
  {
    // reference 100 %, sweep 0° on a tapered panel: the trailing edge becomes straight,
    // tip x = 0,2 − 0,1 = 0,1
    Fluegelzustand z = Standard();
    SkriptInteraktion ui;
    z.symmetrisch = false;
    z.fluegelliste.setzeZelle(FL::Tiefe, 3, "0,1");
    PfeilRechtsSetzen(z, ui, "0", "100");
    EXPECT_EQ(z.fluegelliste.zelle(FL::X, 3), "0,1");
  }
  {
    // a station left of the centre moves the centre: re-centring brings it back to 0
    Fluegelzustand z = FuenfStationen();
    SkriptInteraktion ui;
    z.symmetrisch = false;
    z.balkenPosition = -0.25f;
    PfeilRechtsSetzen(z, ui, "45", "0");  // rows right of −0,25 move by 0,25·tan 45° = 0,25
    // Rows 3 to 5 move to 0.25, the centre among them. Re-centring then subtracts 0.25 from all
    // rows, so the left part ends at -0.25 and the right part at 0.
    ErwarteNahe(Spalte(z.fluegelliste, FL::X), {-0.25f, -0.25f, 0.0f, 0.0f, 0.0f});
    // The sweep has the same kind of limit as the twist: 89.5 gives message 4.
    EXPECT_EQ(PfeilRechtsSetzen(z, ui, "89,5", "0"), Folge::Rechnen);
    EXPECT_EQ(ui.nummern(), std::vector<int>{4});
  }
}

TEST(Stationswerte, ProfilAufDieSpiegelstelle) {
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  Zelltabelle& fl = z.fluegelliste;
  // Name, coefficients and one further cell are changed in row 4 alone, so a copy to the mirror in
  // row 2 can be recognised.
  fl.setzeZelle(FL::Profil, 4, "mh45.dat");
  fl.setzeZelle(FL::Alpha0, 4, "-1,2");
  fl.setzeZelle(FL::Cm0, 4, "0,01");
  fl.setzeZelle(30, 4, "0,04");
  z.balkenPosition = 0.25f;
  z.symmetrisch = false;
  // With symmetric editing off nothing is copied, but the call still returns Rechnen and clears
  // the saved mark.
  EXPECT_EQ(ProfilSpiegeln(z, ui), Folge::Rechnen);
  EXPECT_EQ(fl.zelle(FL::Profil, 2), "ebene_platte.dat");
  EXPECT_FALSE(z.gespeichert);

  z.symmetrisch = true;
  ProfilSpiegeln(z, ui);
  // Only the columns from FL::Profil on are copied. Position, chord and angles stand before them
  // and stay as they are at the mirror.
  for (int c = FL::Profil; c < FL::Spalten; ++c) EXPECT_EQ(fl.zelle(c, 2), fl.zelle(c, 4)) << c;
  EXPECT_EQ(fl.zelle(FL::X, 2), "0");
  EXPECT_TRUE(ui.gezeigt.empty());
}

// ---------------------------------------------------------------- flaps

TEST(Klappen, SetzenUndLoeschenSymmetrisch) {
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  z.balkenPosition = 0.125f;
  EXPECT_EQ(AktuellesKlappenfeld(z), 3);
  // Fields are mirrored by number: with four of them, field 3 belongs to field 5 - 3 = 2.
  EXPECT_EQ(Spiegelklappenfeld(z, 3), 2);
  EXPECT_EQ(KlappeSetzen(z, ui), Folge::Rechnen);
  const Zelltabelle& kl = z.klappenliste;
  for (int k : {2, 3})
    EXPECT_EQ(kl.zeile(k), (std::vector<std::string>{std::to_string(k), k == 2 ? "-0,25" : "0", "25",
                                                     k == 2 ? "0" : "0,25", "25", "0", "0"}));
  EXPECT_FALSE(HatKlappe(z, 1));
  EXPECT_FALSE(z.gespeichert);
  // A second call must not reset the depths of an existing flap, so it does nothing.
  EXPECT_EQ(KlappeSetzen(z, ui), Folge::Nichts);  // already a flap

  // Gives the flap a deflection first, so that deleting has something to clear.
  KlappenAusschlagSetzen(z, ui, "7");
  EXPECT_EQ(KlappeLoeschen(z, ui), Folge::Rechnen);
  for (int k : {2, 3})
    for (int c : {KL::TL, KL::TR, KL::Gruppe, KL::Beta}) EXPECT_EQ(kl.zelle(c, k), "0");
  EXPECT_EQ(KlappeLoeschen(z, ui), Folge::Nichts);  // no flap left
}

TEST(Klappen, TiefenGanzzahligUndGespiegelt) {
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  z.balkenPosition = 0.125f;
  KlappeSetzen(z, ui);
  const Zelltabelle& kl = z.klappenliste;
  // Decimals are cut off, not rounded: 25.7 becomes 25.
  EXPECT_EQ(KlappenTiefeLinksSetzen(z, ui, "25,7"), Folge::Rechnen);
  EXPECT_EQ(kl.zelle(KL::TL, 3), "25");
  EXPECT_EQ(KlappenTiefeLinksSetzen(z, ui, "30"), Folge::Rechnen);
  EXPECT_EQ(kl.zelle(KL::TL, 3), "30");
  // Mirroring swaps the ends: the left end of field 3 is at the centre, and so is the right end of
  // field 2.
  EXPECT_EQ(kl.zelle(KL::TR, 2), "30");  // the mirror's right end
  EXPECT_EQ(kl.zelle(KL::TL, 2), "25");
  // The range is checked after the decimals are cut, so 100.9 counts as 100 and passes, while 101
  // is refused below.
  EXPECT_EQ(KlappenTiefeRechtsSetzen(z, ui, "100,9"), Folge::Rechnen);
  EXPECT_EQ(kl.zelle(KL::TR, 3), "100");
  EXPECT_EQ(kl.zelle(KL::TL, 2), "100");
  EXPECT_TRUE(ui.gezeigt.empty());

  const Fluegelzustand vorher = z;
  for (const char* text : {"101", "-1"}) {
    EXPECT_EQ(KlappenTiefeLinksSetzen(z, ui, text), Folge::Nichts) << text;
    EXPECT_EQ(KlappenTiefeRechtsSetzen(z, ui, text), Folge::Nichts) << text;
  }
  // Two texts for two ends make four refusals, each with message 8 and without a change to the
  // flap table.
  EXPECT_EQ(ui.nummern(), (std::vector<int>{8, 8, 8, 8}));
  EXPECT_EQ(z.klappenliste, vorher.klappenliste);
}

TEST(Klappen, GruppeUebernimmtDenAusschlag) {
  Fluegelzustand z = FuenfStationen();
  // Symmetric editing would also set the mirror flaps; without it fields 1 and 3 are linked
  // through the group alone.
  z.symmetrisch = false;
  Klappe(z, -0.375f, "25", "25", "3", "5");
  SkriptInteraktion ui;
  z.balkenPosition = 0.125f;
  KlappeSetzen(z, ui);
  // The new flap had deflection 0. It takes over the 5 that field 1 already has, because a group
  // shares one deflection.
  EXPECT_EQ(KlappenGruppeSetzen(z, ui, "3"), Folge::Rechnen);
  const Zelltabelle& kl = z.klappenliste;
  EXPECT_EQ(kl.zelle(KL::Gruppe, 3), "3");
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "5");
  // a deflection typed for either flap of the group moves both
  KlappenAusschlagSetzen(z, ui, "10");
  EXPECT_EQ(kl.zelle(KL::Beta, 1), "10");
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "10");
  z.balkenPosition = -0.375f;
  // The bar now stands in field 1, which shows that the link works in both directions.
  KlappenAusschlagSetzen(z, ui, "-4,5");
  EXPECT_EQ(kl.zelle(KL::Beta, 1), "-4,5");
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "-4,5");
  EXPECT_TRUE(ui.gezeigt.empty());

  // group 0 is no group: the flap keeps its own deflection and moves alone
  z.balkenPosition = 0.125f;
  // The text 0.9 is cut to 0, and leaving a group does not reset the deflection.
  KlappenGruppeSetzen(z, ui, "0,9");
  EXPECT_EQ(kl.zelle(KL::Gruppe, 3), "0");
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "-4,5");
  KlappenAusschlagSetzen(z, ui, "2");
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "2");
  EXPECT_EQ(kl.zelle(KL::Beta, 1), "-4,5");
  // Field 2 also has group 0 in its row. It must stay at 0, which fails if flaps with group 0 are
  // moved together.
  EXPECT_EQ(kl.zelle(KL::Beta, 2), "0");

  // the colour dialog assigns a group the same way
  EXPECT_EQ(KlappenGruppeZuordnen(z, 3), Folge::Rechnen);
  // Back in group 3, the flap gives up its 2 for the -4.5 of field 1.
  EXPECT_EQ(kl.zelle(KL::Beta, 3), "-4,5");

  const Fluegelzustand vorher = z;
  // 100 and -1 lie outside the group numbers and give message 16; a deflection of 90 gives message
  // 4, like the other angles.
  EXPECT_EQ(KlappenGruppeSetzen(z, ui, "100"), Folge::Nichts);
  EXPECT_EQ(KlappenGruppeSetzen(z, ui, "-1"), Folge::Nichts);
  EXPECT_EQ(KlappenAusschlagSetzen(z, ui, "90"), Folge::Nichts);
  EXPECT_EQ(ui.nummern(), (std::vector<int>{16, 16, 4}));
  EXPECT_EQ(z.klappenliste, vorher.klappenliste);
}

TEST(Klappen, GruppeSymmetrisch) {
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  // The bar is in field 4, whose mirror is field 1, so one input has to reach both.
  z.balkenPosition = 0.375f;
  KlappeSetzen(z, ui);  // fields 4 and 1
  KlappenGruppeSetzen(z, ui, "12");
  KlappenAusschlagSetzen(z, ui, "3");
  const Zelltabelle& kl = z.klappenliste;
  for (int k : {1, 4}) {
    EXPECT_EQ(kl.zelle(KL::Gruppe, k), "12");
    EXPECT_EQ(kl.zelle(KL::Beta, k), "3");
  }
}

// ---------------------------------------------------------------- bad input

TEST(Bearbeitung, UngueltigeEingabeAendertNichts) {
  using Op = Folge (*)(Fluegelzustand&, Interaktion&, const std::string&);
  struct Feld {
    const char* name;
    float balken;
    Op op;
  };
  // Static, because a lambda without captures can use it only then, and TiefeSetzen needs a
  // variable it can write to.
  static std::string bezug;
  const Feld felder[] = {
      {"Edit6", 0.25f, BalkenSetzen},
      {"Edit1", 0.25f, SpannweiteAendern},
      {"Edit10", 0.25f, XSetzen},
      {"Edit7", 0.25f,
       [](Fluegelzustand& z, Interaktion& ui, const std::string& t) {
         bezug = "25";
         return TiefeSetzen(z, ui, t, bezug);
       }},
      {"ComboBox3", 0.25f,
       [](Fluegelzustand& z, Interaktion& ui, const std::string& t) {
         // The bad text goes in as the reference beside a valid chord, so the refusal can only
         // come from the reference.
         bezug = t;
         std::string tiefe = "0,3";
         return TiefeSetzen(z, ui, tiefe, bezug);
       }},
      {"Edit13", 0.25f, VerwindungSetzen},
      {"ComboBox4", 0.25f, RuecklageSetzen},
      {"ComboBox5", 0.25f, PfeilBezugSetzen},
      {"Edit14", 0.25f,
       [](Fluegelzustand& z, Interaktion& ui, const std::string& t) {
         return PfeilRechtsSetzen(z, ui, t, "0");
       }},
      {"Edit9", 0.25f,
       [](Fluegelzustand& z, Interaktion& ui, const std::string& t) {
         return PfeilLinksSetzen(z, ui, t, "0");
       }},
      {"Edit14 Bezug", 0.25f,
       [](Fluegelzustand& z, Interaktion& ui, const std::string& t) {
         // The same idea for the sweep: 10 degrees is valid and the bad text is the reference.
         return PfeilRechtsSetzen(z, ui, "10", t);
       }},
      {"Edit28", 0.125f, KlappenTiefeLinksSetzen},
      {"Edit29", 0.125f, KlappenTiefeRechtsSetzen},
      {"Edit8", 0.125f, KlappenGruppeSetzen},
      {"Edit30", 0.125f, KlappenAusschlagSetzen},
  };
  // Each field meets each bad text on a fresh wing, so one failing pair cannot disturb the next.
  for (const Feld& f : felder) {
    for (const std::string& text : test::SchlechteZahltexte()) {
      if (text == "-0") continue;  // a number: depths, groups and angles take it as 0
      Fluegelzustand z = FuenfStationen();
      SkriptInteraktion ui;
      // The flap is set first with the bar in its field, because the flap inputs need one to act
      // on; then the bar goes to where the tested input works.
      z.balkenPosition = 0.125f;
      KlappeSetzen(z, ui);
      // Setting up the flap cleared the mark, and the check at the end needs it set.
      z.gespeichert = true;
      z.balkenPosition = f.balken;
      ui.gezeigt.clear();
      const Fluegelzustand vorher = z;
      EXPECT_EQ(f.op(z, ui, text), Folge::Nichts) << f.name << " '" << text << "'";
      // Just one message is expected, and its number 0 means it is not one of the numbered range
      // messages.
      ASSERT_EQ(ui.gezeigt.size(), 1u) << f.name << " '" << text << "'";
      EXPECT_EQ(ui.gezeigt[0].nummer, 0);
      EXPECT_EQ(z.fluegelliste, vorher.fluegelliste) << f.name << " '" << text << "'";
      EXPECT_EQ(z.klappenliste, vorher.klappenliste) << f.name << " '" << text << "'";
      // A refused text must not move the bar either, unlike a span outside its limits.
      EXPECT_EQ(z.balkenPosition, f.balken);
      EXPECT_TRUE(z.gespeichert);
    }
  }
}

TEST(Bearbeitung, KaputteZelleAendertNichts) {
  // a cell made unreadable in the lists window: the operation stops before writing anything
  Fluegelzustand z = FuenfStationen();
  SkriptInteraktion ui;
  // The broken cell is in the right tip, not at the edited station. The operation still meets it,
  // so it has to read the whole column before it writes the first cell.
  z.fluegelliste.setzeZelle(FL::X, 5, "x?");
  z.balkenPosition = 0.25f;
  const Fluegelzustand vorher = z;
  std::string bezug = "0";
  EXPECT_EQ(TiefeSetzen(z, ui, "0,3", bezug), Folge::Nichts);  // re-centring reads every x
  EXPECT_EQ(SpannweiteAendern(z, ui, "2"), Folge::Nichts);
  // One message for each of the two operations.
  EXPECT_EQ(ui.gezeigt.size(), 2u);
  EXPECT_EQ(z.fluegelliste, vorher.fluegelliste);
  EXPECT_EQ(z.balkenPosition, 0.25f);
  EXPECT_TRUE(z.gespeichert);
}

TEST(Bearbeitung, OhneFluegelGeschiehtNichts) {
  // Without NeuerFluegel the tables hold no stations. Each operation has to notice this and return
  // quietly, since there is no wing to show a message about.
  Fluegelzustand z;
  SkriptInteraktion ui;
  std::string bezug = "0";
  EXPECT_EQ(SpannweiteAendern(z, ui, "2"), Folge::Nichts);
  EXPECT_EQ(BalkenSetzen(z, ui, "0,1"), Folge::Nichts);
  EXPECT_EQ(BalkenPlus(z), Folge::Nichts);
  EXPECT_EQ(KnickstelleSetzen(z, ui), Folge::Nichts);
  EXPECT_EQ(TiefeSetzen(z, ui, "0,3", bezug), Folge::Nichts);
  EXPECT_EQ(KlappeSetzen(z, ui), Folge::Nichts);
  EXPECT_TRUE(ui.gezeigt.empty());
  EXPECT_TRUE(z.gespeichert);
}

TEST(Bearbeitung, SpannBedingungMarkiertAlsGeaendert) {
  Fluegelzustand z = Standard();
  // The choice only matters at the next change of span, so Felder is returned and nothing is
  // recalculated.
  EXPECT_EQ(SpannBedingungWaehlen(z, 2), Folge::Felder);
  EXPECT_EQ(z.spannBedingung, 2);
  EXPECT_FALSE(z.gespeichert);
  // The conditions run from 0 to 5, so 6 is refused and the earlier choice stays.
  EXPECT_EQ(SpannBedingungWaehlen(z, 6), Folge::Nichts);
  EXPECT_EQ(z.spannBedingung, 2);
}

TEST(Bearbeitung, ZirkulationsVorgabe) {
  Fluegelzustand z = Standard();
  SkriptInteraktion ui;
  EXPECT_EQ(GammaVorgabeSetzen(z, ui, "-1"), Folge::Nichts);
  // A negative exponent gives message 32 and leaves the default "1" in place.
  EXPECT_EQ(ui.nummern(), std::vector<int>{32});
  EXPECT_EQ(z.gammaVorgabe, "1");
  // The texts are compared as numbers: "1,0" equals the stored "1", so the wing still counts as
  // saved.
  EXPECT_EQ(GammaVorgabeSetzen(z, ui, "1,0"), Folge::Zeichnen);
  EXPECT_TRUE(z.gespeichert);  // same exponent
  // Zero is the smallest value allowed, and as a real change it clears the saved mark.
  EXPECT_EQ(GammaVorgabeSetzen(z, ui, "0"), Folge::Zeichnen);
  EXPECT_EQ(z.gammaVorgabe, "0");
  EXPECT_FALSE(z.gespeichert);
  EXPECT_EQ(GammaVorgabeSetzen(z, ui, "zwei"), Folge::Nichts);
  EXPECT_EQ(z.gammaVorgabe, "0");
  // The unreadable word adds the second message, after the one for -1.
  EXPECT_EQ(ui.gezeigt.size(), 2u);
}
