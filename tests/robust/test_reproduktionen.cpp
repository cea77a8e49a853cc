// Inputs that once crashed skavio-cli, hung it, destroyed an input or left a file that could not be
// loaded again. Each now ends with exit code 0, or 1 and a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliLauf.h"
#include "wing/Fluegeldatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

using skavio::test::Ablauf;

const fs::path Daten = SKAVIO_TEST_DATA;
const fs::path Fluegel = Daten / "edit_fluegel.flg";
const fs::path Profil = Daten / "eppler_naca2412.dat";

struct Reproduktion : skavio::test::CliOrdner {
  // A copy in the test folder, so that a command that wrongly writes it harms nothing.
  fs::path Kopie(const fs::path& quelle, const std::string& name) {
    const fs::path ziel = ordner / name;
    fs::copy_file(quelle, ziel);
    fs::permissions(ziel, fs::perms::owner_write, fs::perm_options::add);
    return ziel;
  }
  static bool Laedt(const fs::path& datei) {
    Fluegelzustand z;
    SkriptInteraktion ui;
    return FluegelLaden(datei, z, ui, [] {});
  }
  // The wing of edit_fluegel.flg with some cells replaced, saved under `name`.
  fs::path Abgewandelt(const std::string& name,
                       const std::vector<std::tuple<bool, int, int, std::string>>& zellen) {
    Fluegelzustand z;
    SkriptInteraktion ui;
    EXPECT_TRUE(FluegelLaden(Fluegel, z, ui, [] {}));
    for (const auto& [klappe, c, r, text] : zellen)
      (klappe ? z.klappenliste : z.fluegelliste).setzeZelle(c, r, text);
    SchreibeFluegeldatei(ordner / name, z);
    return ordner / name;
  }
};

// The flap insertion indexed before the contour when the lower hinge points lay ahead of the upper
// ones; such a contour is now refused, an ordinary airfoil still takes its flap.
TEST_F(Reproduktion, KlappeAnUeberlappenderKonturWirdAbgelehnt) {
  const fs::path kontur = Daten / "repro_polar_klappe_ueberlappt.dat";
  Ablauf a = Starte("polar " + kontur.string() + " --no-smooth --re 200000 --alpha -45:88:10 --flap 25,20");
  EXPECT_EQ(a.code, 1) << a.fehler;
  EXPECT_NE(a.fehler.find("Klappe"), std::string::npos) << a.fehler;

  a = Starte("polar " + Profil.string() + " --re 200000 --alpha 0:4:2 --flap 25,20");
  EXPECT_EQ(a.code, 0) << a.fehler;
  EXPECT_FALSE(a.aus.empty());
}

// Ordinates near the single-precision limit were blended to "inf", which no reader takes back.
TEST_F(Reproduktion, RiesigeWerteWerdenBeimLesenAbgelehnt) {
  Ablauf a = Starte("edit " + (Daten / "repro_strak_riesig.flg").string() + " " +
                    (ordner / "aus.flg").string() + " --do bar=0");
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("außerhalb"), std::string::npos) << a.fehler;
  EXPECT_FALSE(fs::exists(ordner / "aus.flg"));

  // at the largest accepted magnitude the strak blend stays finite and the saved wing loads again
  const fs::path grenze = Abgewandelt("grenze.flg", {{false, FL::ErsterPunkt, 1, "1e9"},
                                                     {false, FL::ErsterPunkt, 3, "-1e9"},
                                                     {false, FL::Profil, 2, "strak"}});
  ASSERT_TRUE(Laedt(grenze));
  a = Starte("edit " + grenze.string() + " " + (ordner / "aus.flg").string() + " --do bar=0");
  EXPECT_EQ(a.code, 0) << a.fehler;
  EXPECT_TRUE(Laedt(ordner / "aus.flg"));
}

// A flap group of 2147483647 reached a float-to-int cast in the chart.
TEST_F(Reproduktion, GruppennummernAusserhalb0Bis99WerdenAbgelehnt) {
  Ablauf a =
      Starte("chart " + (Daten / "repro_gruppe_riesig.flg").string() + " " + (ordner / "b.png").string());
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("Gruppennummer"), std::string::npos) << a.fehler;
  EXPECT_FALSE(fs::exists(ordner / "b.png"));
  struct Fall {
    const char* gruppe;
    bool laedt;
  };
  for (const Fall& f : {Fall{"0", true}, Fall{"99", true}, Fall{"100", false}, Fall{"-1", false},
                        Fall{"2147483648", false}}) {
    const fs::path datei = Abgewandelt("g.flg", {{true, KL::Gruppe, 1, f.gruppe}});
    EXPECT_EQ(Laedt(datei), f.laedt) << f.gruppe;
    fs::remove(datei);
  }
}

// chart, table and static with the wing file as output overwrote the wing; airfoil --save-dat the
// coordinates. Also through a symbolic link or a second hard link.
TEST_F(Reproduktion, AusgabeAufDieEingabeWirdAbgelehnt) {
  const fs::path w = Kopie(Fluegel, "w.flg"), p = Kopie(Profil, "p.dat");
  fs::create_symlink(w, ordner / "link.png");
  fs::create_hard_link(p, ordner / "hart.dat");
  const std::string wingVorher = Lies(w), profilVorher = Lies(p);
  const std::string W = w.string(), P = p.string();
  for (const std::string& befehl :
       {"chart " + W + " " + W, "chart " + W + " " + (ordner / "link.png").string(), "table " + W + " " + W,
        "static " + W + " " + W, "airfoil " + P + " --save-dat " + P, "airfoil " + P + " --save-dxf " + P,
        "airfoil " + P + " --save-dat " + (ordner / "hart.dat").string(), "3d " + W + " " + W,
        "speedpolar " + W + " --ca 0,2:0,4:0,1 --csv " + W,
        "speedpolar " + W + " --ca 0,2:0,4:0,1 --png " + W}) {
    Ablauf a = Starte(befehl);
    EXPECT_EQ(a.code, 1) << befehl;
    EXPECT_NE(a.fehler.find("Eingabedatei"), std::string::npos) << befehl << ": " << a.fehler;
    EXPECT_EQ(Lies(w), wingVorher) << befehl;
    EXPECT_EQ(Lies(p), profilVorher) << befehl;
  }
  EXPECT_TRUE(fs::is_symlink(ordner / "link.png"));
}

// A 501 m chord on a 0,6 m span kept the sweep function's integration busy for 16 s. A chord beyond a
// hundred times the span is refused when the file is read; at exactly a hundred times the wing is
// computed, its trailing edge swept 89,86 degrees (99,8 m back over 0,25 m), without a failed
// integration.
TEST_F(Reproduktion, TiefeUeberHundertfacherSpannweiteWirdAbgelehnt) {
  Ablauf a = Starte("report " + (Daten / "repro_tiefe_riesig.flg").string());
  EXPECT_EQ(a.code, 1);
  EXPECT_NE(a.fehler.find("Die Flügeltiefe 501 m ist größer als das Hundertfache der Spannweite (1,9 m)."),
            std::string::npos)
      << a.fehler;

  const fs::path steil =
      Abgewandelt("steil.flg", {{false, FL::Tiefe, 1, "100"}, {false, FL::Tiefe, 5, "100"}});
  a = Starte("report " + steil.string() + " --json --stations 63");
  ASSERT_EQ(a.code, 0) << a.fehler;
  EXPECT_EQ(a.fehler.find("Kovergenzproblem"), std::string::npos) << a.fehler;
  const auto j = nlohmann::json::parse(a.aus);
  // a wing of about 25 m^2 on 1 m span: a lift slope far below the 2 pi of a long wing, but a slope
  EXPECT_GT(j["dCA"].get<double>(), 0.0);
  EXPECT_LT(j["dCA"].get<double>(), 2.0 * 3.14159);
}

// Devices and pipes were read for ever; large files are refused before they are read.
TEST_F(Reproduktion, NurGewoehnlicheDateienBegrenzterGroesseWerdenGelesen) {
  ASSERT_EQ(mkfifo((ordner / "rohr").c_str(), 0600), 0);
  {
    std::ofstream gross(ordner / "gross.dat");
    gross << "riesig\n";
    for (int i = 0; i < 200000; ++i) gross << "0.5 0.01\n";  // 1.8 MB
  }
  struct Fall {
    std::string befehl, meldung;
  };
  const std::string R = (ordner / "rohr").string();
  for (const Fall& f :
       {Fall{"report /dev/zero", "keine gewöhnliche Datei"},
        Fall{"airfoil /dev/zero", "keine gewöhnliche Datei"},
        Fall{"polar /dev/zero --re 200000 --alpha 0:1:1", "keine gewöhnliche Datei"},
        Fall{"report " + R, "keine gewöhnliche Datei"}, Fall{"airfoil " + R, "keine gewöhnliche"},
        Fall{"airfoil " + (ordner / "gross.dat").string(), "größer als"},
        Fall{"report " + ordner.string(), "Ordner"}}) {
    Ablauf a = Starte(f.befehl);
    EXPECT_EQ(a.code, 1) << f.befehl;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.befehl << ": " << a.fehler;
  }
}

// The message about a file that is not a wing shows printable text only.
TEST_F(Reproduktion, MeldungZeigtKeineRohenBytes) {
  std::ofstream(ordner / "binaer.flg", std::ios::binary)
      << "[Tragflaechengeometrie]\r\nAnzahl Knickstellen=\x01\x02\x1b[31m\x7f\r\n";
  std::ofstream(ordner / "binaer.dat", std::ios::binary) << "name\n0.5 \x1b[2J\x07\n";
  for (const std::string& befehl :
       {"report " + (ordner / "binaer.flg").string(), "airfoil " + (ordner / "binaer.dat").string()}) {
    Ablauf a = Starte(befehl);
    EXPECT_EQ(a.code, 1) << befehl;
    EXPECT_FALSE(a.fehler.empty());
    for (char c : a.fehler)
      EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << befehl << ": " << a.fehler;
  }
}

// Values no wing can have gave "inf" in the report; a negative speed was flown as a positive one.
TEST_F(Reproduktion, FlugwerteAusserhalbJedesFlugzeugsWerdenAbgelehnt) {
  struct Fall {
    std::string argumente, meldung;
  };
  const std::string W = Fluegel.string();
  for (const Fall& f : {Fall{"report " + W + " --mass 1e38", "Bereichsüberschreitung"},
                        Fall{"report " + W + " --xd 1e38", "Bereichsüberschreitung"},
                        Fall{"report " + W + " --speed -5", "größer 0"},
                        Fall{"polar " + Profil.string() + " --re 1e38 --alpha 0:1:1", "Re-Zahlen"}}) {
    Ablauf a = Starte(f.argumente);
    EXPECT_EQ(a.code, 1) << f.argumente;
    EXPECT_NE(a.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << a.fehler;
    EXPECT_EQ(a.aus.find("inf"), std::string::npos) << f.argumente;
  }
}

}  // namespace
