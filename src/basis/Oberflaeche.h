// The surface state of the wing ("Oberfläche"). One table holds for each state the code the Eppler
// analysis takes (also the value of --surface), the Ncrit of an XFoil polar file, the names the
// windows, the command line and the polar chart show, and the keys of the wing file.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace skavio {

// In list order: the value is the index of the surface combo boxes and radio buttons.
enum class Oberflaeche { Sauber, Verschmutzt, LeichteVereisung, StarkeVereisung };

struct Oberflaechenart {
  Oberflaeche art;
  int code;                     // Eppler surface code, the value of --surface
  float ncrit;                  // written into XFoil polar files
  const char* name;             // list entry of the windows
  const char* kurzname;         // in the help of --surface
  const char* titel;            // behind the airfoil name in the polar chart title
  const char* dateiSchluessel;  // key written into the wing file
  const char* dateiErkennung;   // beginning by which a wing-file line is recognised
};

inline constexpr std::array<Oberflaechenart, 4> Oberflaechenarten{{
    {Oberflaeche::Sauber, 0, 9.0f, "Sauberer Flügel", "sauber", "sauberer Flügel",
     "Radiobutton Sauberer Flügel", "Radiobutton Sauberer Fl"},
    {Oberflaeche::Verschmutzt, 5, 6.0f, "Verschmutzter Flügel", "verschmutzt", "verschutzter Flügel",
     "Radiobutton Verschutzter Flügel", "Radiobutton Verschutzter Fl"},
    {Oberflaeche::LeichteVereisung, 7, 4.0f, "Leichte Vereisung", "leichte Vereisung", "leichte Vereisung",
     "Radiobutton Leichte Vereisung", "Radiobutton Leichte Vereisung"},
    {Oberflaeche::StarkeVereisung, 9, 2.0f, "Starke Vereisung", "starke Vereisung", "starke Vereisung",
     "Radiobutton Starke Vereisung", "Radiobutton Starke Vereisung"},
}};

constexpr int OberflaechenIndex(Oberflaeche o) {
  return static_cast<int>(o);
}

constexpr const Oberflaechenart& Art(Oberflaeche o) {
  return Oberflaechenarten[static_cast<size_t>(OberflaechenIndex(o))];
}

// The state at a list index; none outside the list.
std::optional<Oberflaeche> OberflaecheAusIndex(int index);

// The state with an Eppler code; none for any other number.
std::optional<Oberflaeche> OberflaecheAusCode(int code);

// The code as the Eppler analysis reads it: the one way from the state into the analysis.
constexpr float EpplerOberflaechenCode(Oberflaeche o) {
  return static_cast<float>(Art(o).code);
}

// "0, 5, 7 oder 9"
std::string OberflaechenCodeListe();

// "0 sauber, 5 verschmutzt, 7 leichte Vereisung, 9 starke Vereisung"
std::string OberflaechenHilfe();

}  // namespace skavio
