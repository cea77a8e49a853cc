/*
 * Registers the two flap trim options and turns their text into a group number and a pair of
 * angles. Registration only stores text; the commands call the two converters later, and both
 * report unusable text as a Fehler that quotes it.
 */
#include "cli/Klappentrimmoptionen.h"

#include "analysis/Klappentrimm.h"
#include "basis/Zahltext.h"

namespace skavio::cli {

CLI::Option* KlappentrimmoptionenAnmelden(CLI::App* sub, Klappentrimmoptionen& o) {
  auto* gruppe = sub->add_option("--trim-group", o.gruppe,
                                 "Trimmung mit der Klappengruppe G (0..99) bei fester Schwerpunktlage --xd");
  sub->add_option("--beta-range", o.bereich,
                  "Ausschlagbereich der Trimmgruppe MIN,MAX in Grad, z. B. --beta-range=-15,10 (Vorgabe "
                  "-25,25; mit Dezimalkomma MIN:MAX)")
      ->needs(gruppe);
  return gruppe;
}

int TrimmGruppe(const std::string& text) {
  std::optional<int> g;
  try {
    // Text that is no whole number leaves g empty, and the check below reports it with the same
    // message as a number outside 0 to 99.
    g = GanzImBereich(static_cast<float>(GanzZahl(text)), 0, 99);
  } catch (const KonvertierungsFehler&) {
  }
  if (!g) throw Fehler("--trim-group: \"" + text + "\" ist keine Klappengruppe (ganze Zahl von 0 bis 99).");
  return *g;
}

std::pair<float, float> Ausschlagbereich(const std::optional<std::string>& text) {
  if (!text) return {-KlappentrimmBereich, KlappentrimmBereich};
  // A colon takes precedence, which frees the comma for decimals: "-12,5:10" gives -12.5 and 10,
  // "-15,10" gives -15 and 10.
  const char trenner = text->find(':') != std::string::npos ? ':' : ',';
  const size_t stelle = text->find(trenner);
  const std::string fehler = "--beta-range: \"" + *text +
                             "\" ist kein Ausschlagbereich; erwartet wird MIN,MAX in Grad, z. B. "
                             "--beta-range=-15,10 (mit Dezimalkomma -12,5:10).";
  // A second separator is ambiguous and refused, as in "-12,5,10".
  if (stelle == std::string::npos || text->find(trenner, stelle + 1) != std::string::npos)
    throw Fehler(fehler);
  try {
    return {EingabeZahl(text->substr(0, stelle)), EingabeZahl(text->substr(stelle + 1))};
  } catch (const KonvertierungsFehler&) {  // also a number too large to take
    throw Fehler(fehler);
  }
}

}  // namespace skavio::cli
