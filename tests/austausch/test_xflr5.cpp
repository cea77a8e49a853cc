// XFLR5 plane files: export, import, the round trip, and what the import refuses or leaves out.
#include <gtest/gtest.h>

#include <fstream>

#include "Testfluegel.h"
#include "austausch/Xflr5.h"
#include "wing/Fluegeldatei.h"
#include "wing/Standardprofil.h"

using namespace skavio;
using namespace skavio::test;
namespace fs = std::filesystem;

namespace {

class Xflr5 : public Austauschordner {
 protected:
  // Binary mode keeps the line ends as given, so the text reaches the import byte for byte. The
  // stream is a temporary and is closed before the path is returned.
  fs::path schreibe(const std::string& name, const std::string& inhalt) {
    std::ofstream(ordner / name, std::ios::binary) << inhalt;
    return ordner / name;
  }
};

// A plane file as XFLR5 writes it, with the sections given.
std::string Flugzeug(const std::string& schnitte, const std::string& weitere = "",
                     const std::string& typ = "MAINWING") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE explane>\n<explane version=\"1.0\">\n"
         "    <Units>\n        <length_unit_to_meter>1</length_unit_to_meter>\n"
         "        <mass_unit_to_kg>1</mass_unit_to_kg>\n    </Units>\n"
         "    <Plane>\n        <Name>Test</Name>\n" +
         weitere + "        <wing>\n            <Name>Main Wing</Name>\n            <Type>" + typ +
         "</Type>\n            <Symetric>true</Symetric>\n            <Sections>\n" + schnitte +
         "            </Sections>\n        </wing>\n    </Plane>\n</explane>\n";
}

// Gives exactly one line per section, which keeps the line numbers predictable. Numbers are passed
// as text with a decimal point, unlike the comma in the wing tables, so that a case can also
// insert something that is not a number.
std::string Schnitt(const std::string& y, const std::string& chord, const std::string& x = "0",
                    const std::string& profil = "NACA 2412", const std::string& twist = "0") {
  return "<Section><y_position>" + y + "</y_position><Chord>" + chord + "</Chord><xOffset>" + x +
         "</xOffset><Dihedral>0</Dihedral><Twist>" + twist + "</Twist><Left_Side_FoilName>" + profil +
         "</Left_Side_FoilName><Right_Side_FoilName>" + profil + "</Right_Side_FoilName></Section>\n";
}

}  // namespace

// Export, then import with the shipped airfoil folder: the same kink table and the same airfoils.
TEST_F(Xflr5, HinUndZurueckGibtDieselbeKnicktabelle) {
  Fluegelzustand z = Testfluegel();
  const Fluegelergebnis e = Berechnet(z);
  const auto dateien = Xflr5Exportieren(ordner / "pfeil.xml", z, e);
  EXPECT_EQ(dateien.size(), 3u);  // two airfoils and the plane
  std::vector<std::string> hinweise;
  // The import starts from a fresh Fluegelzustand, not from z, so the geometry compared below has
  // to come from the file and the airfoil folder.
  const Fluegelzustand neu =
      Xflr5Importieren(ordner / "pfeil.xml", Fluegelzustand{}, SKAVIO_AIRFOILS, hinweise);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(hinweise.empty()) << hinweise.front();

  ASSERT_EQ(neu.knickAnzahl(), 5);
  for (int r = 1; r <= 5; ++r) {
    // Compared as numbers, because the export and import may format a value differently from the
    // text typed into the table, e.g. 0,3 with more digits.
    for (int c : {FL::Y, FL::X, FL::Tiefe})
      EXPECT_NEAR(KommaZahl(neu.fluegelliste.zelle(c, r)), KommaZahl(z.fluegelliste.zelle(c, r)), 1e-6)
          << "Zeile " << r << " Spalte " << c;
    EXPECT_NEAR(KommaZahl(neu.fluegelliste.zelle(FL::Winkel, r)),
                KommaZahl(z.fluegelliste.zelle(FL::Winkel, r)), 1e-4);
    EXPECT_EQ(neu.fluegelliste.zelle(FL::Profil, r), z.fluegelliste.zelle(FL::Profil, r));
    // From Alpha0 to the last column the cells must agree as text: the import has to fill the
    // airfoil columns exactly as Testfluegel did from the same folder.
    for (int c = FL::Alpha0; c < FL::Spalten; ++c)
      EXPECT_EQ(neu.fluegelliste.zelle(c, r), z.fluegelliste.zelle(c, r)) << "Zeile " << r << " Spalte " << c;
  }
  // a new wing: empty flap fields between the stations, unsaved, named after the file
  ASSERT_EQ(neu.klappenAnzahl(), 4);
  // Field 2 runs from kink 2 to kink 3, so its right end is the root at 0. Field 4 had a left flap
  // depth of 25 in z; the 0 shows that the flap is not carried over.
  EXPECT_EQ(neu.klappenliste.zelle(KL::YR, 2), "0");
  EXPECT_EQ(neu.klappenliste.zelle(KL::TL, 4), "0");
  EXPECT_FALSE(neu.gespeichert);
  EXPECT_TRUE(neu.fluegelVorhanden);
  EXPECT_EQ(neu.fluegelDatei, "pfeil.flg");
  EXPECT_EQ(neu.masse, z.masse);  // the point mass at the cg

  // the XML itself: symmetric main wing, sections of the right half, foil names without ".dat"
  std::ifstream ein(ordner / "pfeil.xml");
  const std::string xml((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("<explane version=\"1.0\">"), std::string::npos);
  EXPECT_NE(xml.find("<Symetric>true</Symetric>"), std::string::npos);
  EXPECT_NE(xml.find("<Right_Side_FoilName>naca0012</Right_Side_FoilName>"), std::string::npos);
  // The first LF must directly follow a CR. Without any CR LF the right side wraps from npos to 0,
  // which does not match the position of an LF further on, so the check fails.
  EXPECT_EQ(xml.find("\n"), xml.find("\r\n") + 1);  // CR LF
}

// Foil names are found as file name, as file name + ".dat" or by the name line of a .dat file;
// what is not found becomes the flat plate, named in one note; a name that would leave the folder
// is never used as a path. Fins, bodies and dihedral are reported as ignored.
TEST_F(Xflr5, ProfilsucheUndUebergangenes) {
  const fs::path profile = ordner / "profile";
  fs::create_directories(profile);
  // Copied under another name, so that searching for the name line finds it where the file name
  // does not match.
  fs::copy_file(fs::path(SKAVIO_AIRFOILS) / "naca2412.dat", profile / "n2412.dat");
  fs::copy_file(fs::path(SKAVIO_AIRFOILS) / "naca0012.dat", profile / "naca0012.dat");
  // Lies one level above the airfoil folder, exactly where "../geheim" plus ".dat" would lead if
  // the foil name were joined to the path. It is a readable airfoil, so its use would show up as a
  // different name in the table.
  std::ofstream(ordner / "geheim.dat") << "Geheim\n1 0\n0.5 0.05\n0 0\n0.5 -0.05\n1 0\n";
  std::string name2412;
  // The name line is taken from the file itself, so the test does not depend on its wording; a
  // trailing CR would otherwise end up inside the XML name.
  std::getline(std::ifstream(profile / "n2412.dat"), name2412);
  if (!name2412.empty() && name2412.back() == '\r') name2412.pop_back();

  const std::string weitere =
      "        <Inertia><Point_Mass><Tag>Akku</Tag><Mass>0.4</Mass><coordinates>0.1, 0, 0</coordinates>"
      "</Point_Mass></Inertia>\n        <has_body>true</has_body>\n"
      "        <wing><Name>Seitenleitwerk</Name><Type>FIN</Type><Sections/></wing>\n";
  // Four sections of the right half give 2 * 4 - 1 = 7 kinks, as the root is shared. The foil
  // names cover, in order, the name line, the file name without ".dat", a path out of the folder
  // and an unknown name.
  const std::string xml =
      Flugzeug(Schnitt("0", "0.3", "0.05", name2412) + Schnitt("0.5", "0.2", "0.15", "naca0012") +
                   Schnitt("0.8", "0.15", "0.25", "../geheim") + Schnitt("1.0", "0.1", "0.35", "MH 45"),
               weitere);
  std::string mitVForm = xml;
  // rfind picks the tip section, and 22 is the length of the replaced element. One section with
  // dihedral is enough to call for the note.
  mitVForm.replace(mitVForm.rfind("<Dihedral>0</Dihedral>"), 22, "<Dihedral>5</Dihedral>");
  std::vector<std::string> hinweise;
  const Fluegelzustand neu =
      Xflr5Importieren(schreibe("a.xml", mitVForm), Fluegelzustand{}, profile, hinweise);
  ASSERT_EQ(neu.knickAnzahl(), 7);
  // Rows run from the left tip to the right tip, so the section order appears reversed first: rows
  // 1 and 7 are "MH 45", 2 and 6 "../geheim", 3 and 5 naca0012, and row 4 is the root.
  const char* namen[7] = {"ebene_platte.dat", "ebene_platte.dat", "naca0012.dat",    "n2412.dat",
                          "naca0012.dat",     "ebene_platte.dat", "ebene_platte.dat"};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(neu.fluegelliste.zelle(FL::Profil, r), namen[r - 1]) << r;
  // x relative to the root, which stands at 0
  EXPECT_EQ(neu.fluegelliste.zelle(FL::X, 4), "0");
  // The tip's offset 0.35 less the root's 0.05 gives 0.30.
  EXPECT_NEAR(KommaZahl(neu.fluegelliste.zelle(FL::X, 7)), 0.30f, 1e-6f);
  EXPECT_NEAR(KommaZahl(neu.fluegelliste.zelle(FL::Y, 1)), -1.0f, 0.0f);
  EXPECT_NEAR(neu.masse, 0.4f, 1e-7f);
  ASSERT_EQ(hinweise.size(), 2u);
  // Both unknown names share one note, in the order of rows 1 and 2. Each stands in two rows of
  // the table, but the pair is expected here without a repeat between.
  EXPECT_NE(hinweise[0].find("\"MH 45\", \"../geheim\""), std::string::npos) << hinweise[0];
  EXPECT_NE(hinweise[0].find("ebene Platte"), std::string::npos);
  for (const char* teil : {"Seitenleitwerk", "FIN", "Rumpf", "Dihedral"})
    EXPECT_NE(hinweise[1].find(teil), std::string::npos) << teil << ": " << hinweise[1];
}

TEST_F(Xflr5, SchlechteDateienAendernNichts) {
  const std::string gut = Schnitt("0", "0.3") + Schnitt("0.5", "0.2");
  struct Fall {
    const char* was;
    std::string inhalt;
    std::vector<std::string> erwartet;  // parts of the message
  };
  std::string ohneSchnitt = Flugzeug(gut);
  // Removes the whole chord element of the second section, 18 characters, so the file stays
  // well-formed and only the value is missing.
  ohneSchnitt.replace(ohneSchnitt.find("<Chord>0.2</Chord>"), 18, "");
  const Fall faelle[] = {
      {"kein Hauptflügel", Flugzeug(gut, "", "FIN"), {"Hauptflügel", "<Plane>", "Zeile 8"}},
      {"ungeordnete Schnitte",
       Flugzeug(gut + Schnitt("0.4", "0.1")),
       {"<Section> 3", "Zeile 17", "geordnet"}},
      {"negative Tiefe",
       Flugzeug(Schnitt("0", "0.3") + Schnitt("0.5", "-0.2")),
       {"<Section> 2", "<Chord>", "-0.2"}},
      {"Tiefe fehlt", ohneSchnitt, {"<Section> 2", "<Chord> fehlt"}},
      {"Tiefe über hundert Spannweiten",
       Flugzeug(Schnitt("0", "150") + Schnitt("0.5", "0.2")),
       {"<Section> 1", "Hundertfache der Spannweite"}},
      {"Wurzel nicht bei 0",
       Flugzeug(Schnitt("0.1", "0.3") + Schnitt("0.5", "0.2")),
       {"<Section> 1", "y_position 0"}},
      {"ein Schnitt", Flugzeug(Schnitt("0", "0.3")), {"zwei <Section>"}},
      {"Verwindung 90", Flugzeug(gut + Schnitt("0.7", "0.1", "0", "x", "90")), {"<Section> 3", "<Twist>"}},
      {"keine Zahl", Flugzeug(Schnitt("0", "0,3") + Schnitt("0.5", "0.2")), {"<Section> 1", "keine Zahl"}},
      {"kein XML", "<explane><Plane>", {"kein lesbares XML", "Zeile 1"}},
      {"anderes XML", "<?xml version=\"1.0\"?><svg/>", {"<explane>"}},
  };
  // Each case overwrites the same schlecht.xml, and the notes start empty each time, so a refused
  // import that had already added a note would be noticed.
  for (const Fall& f : faelle) {
    std::vector<std::string> hinweise;
    try {
      Xflr5Importieren(schreibe("schlecht.xml", f.inhalt), Fluegelzustand{}, SKAVIO_AIRFOILS, hinweise);
      ADD_FAILURE() << f.was;
    } catch (const AustauschFehler& fehler) {
      const std::string text = fehler.what();
      EXPECT_NE(text.find("schlecht.xml"), std::string::npos) << text;
      for (const std::string& teil : f.erwartet)
        EXPECT_NE(text.find(teil), std::string::npos) << f.was << ": " << text;
    }
    EXPECT_TRUE(hinweise.empty()) << f.was;
  }
  std::vector<std::string> hinweise;
  try {
    // Kept out of the table because schreibe would create the file.
    Xflr5Importieren(ordner / "fehlt.xml", Fluegelzustand{}, SKAVIO_AIRFOILS, hinweise);
    ADD_FAILURE() << "fehlende Datei";
  } catch (const AustauschFehler& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("nicht gefunden"), std::string::npos) << fehler.what();
  }
}

// XFLR5 shares the planform between the halves: a wing with halves of different shape is refused.
TEST_F(Xflr5, UngleicheHaelftenWerdenAbgelehnt) {
  Fluegelzustand z = Testfluegel();
  // Only the left tip changes, to 0,1 against 0,12 on the right. It is set before Berechnet so
  // that the result fits the table and the refusal is due to the unequal halves.
  z.fluegelliste.setzeZelle(FL::Tiefe, 1, "0,1");
  const Fluegelergebnis e = Berechnet(z);
  try {
    Xflr5Exportieren(ordner / "schief.xml", z, e);
    ADD_FAILURE();
  } catch (const AustauschFehler& f) {
    EXPECT_NE(std::string(f.what()).find("Knickstelle 1"), std::string::npos) << f.what();
  }
  // Zero entries also means that no airfoil files were written before the refusal.
  EXPECT_EQ(Dateizahl(), 0u);
}
