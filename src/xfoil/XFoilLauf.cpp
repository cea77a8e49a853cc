/*
 * Drives XFoil as a child process through one or more rounds and feeds its viscous results back
 * into the wing calculation. starte prepares the airfoils and launches a round; the caller then
 * polls takt until the state is no longer Laeuft. takt watches the files in the round's folder,
 * and auswerten reads the polars and either finishes or hands over to naechsteRunde, which
 * corrects the wing and launches again. Failures go through fehler, which stops the processes,
 * removes the folder and restores the wing, so callers just pass its result on.
 */
#include "xfoil/XFoilLauf.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "analysis/Fluegelberechnung.h"
#include "analysis/Neuberechnung.h"
#include "analysis/WertAnStelle.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"

namespace skavio {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr auto FertigFrist = std::chrono::seconds(3);       // XFoil quits right after "fertig"
constexpr std::uintmax_t MaxAusgabe = 64u * 1024u * 1024u;  // a runaway XFoil fills its log

std::string Polardatei(int i) {
  return "M" + std::to_string(i) + ".pol";
}

// A fresh folder of its own for one run, below the scratch folder.
fs::path NeuerLaufordner(const fs::path& basis) {
  // An error here is not looked at because mkdtemp then fails as well and yields the empty path.
  // mkdtemp writes the unique name over the X characters, hence the mutable string.
  std::error_code ec;
  fs::create_directories(basis, ec);
  std::string muster = (basis / "xfoil-XXXXXX").string();
  if (!::mkdtemp(muster.data())) return {};
  return muster;
}

// Reads the display number Xvfb writes to the pipe; empty on failure within the wait.
std::string LiesAnzeige(int fd, int wartezeitMs) {
  std::string text;
  const auto ende = Uhr::now() + std::chrono::milliseconds(wartezeitMs);
  // The number can arrive in pieces, so text is collected until a newline shows that it is
  // complete.
  while (Uhr::now() < ende) {
    pollfd p{fd, POLLIN, 0};
    const int rest =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count());
    // The deadline may pass between the loop test and this call. A negative timeout would make
    // poll wait without limit, so at least 1 ms is passed.
    if (::poll(&p, 1, std::max(rest, 1)) <= 0) break;
    char c[32];
    const ssize_t n = ::read(fd, c, sizeof c);
    if (n <= 0) break;
    text.append(c, static_cast<size_t>(n));
    if (text.find('\n') != std::string::npos) break;
  }
  const size_t e = text.find('\n');
  // Digits without a newline may be cut short and are refused. "12" followed by a newline becomes
  // ":12", the form DISPLAY expects.
  if (e == std::string::npos || e == 0) return {};
  text.resize(e);
  for (char ch : text)
    if (ch < '0' || ch > '9') return {};
  return ":" + text;
}

}  // namespace

// Least squares in double, for lift and moment over the angle. Points (0, 0.2) and (2, 0.4) give
// slope 0.1 and intercept 0.2, so zero lift lies at -0.2 / 0.1 = -2; the moment line is then read
// at that angle. The outputs are written just before returning true, so on false the caller's
// values stay.
bool ViskoseNullwerte(const std::vector<XFoilPolarpunkt>& polare, float& alpha0, float& cm0) {
  const double n = static_cast<double>(polare.size());
  if (polare.size() < 2) return false;
  double sa = 0, sc = 0, sm = 0, saa = 0, sac = 0, sam = 0;
  for (const XFoilPolarpunkt& p : polare) {
    sa += p.alpha, sc += p.ca, sm += p.cm;
    saa += double(p.alpha) * p.alpha, sac += double(p.alpha) * p.ca, sam += double(p.alpha) * p.cm;
  }
  const double nenner = n * saa - sa * sa;
  // The denominator is zero when all points share one angle, where no line is defined.
  if (!(std::fabs(nenner) > 0)) return false;
  const double steigung = (n * sac - sa * sc) / nenner;
  if (!(steigung > 0)) return false;
  const double a0 = (sc - steigung * sa) / n;
  const double mSteigung = (n * sam - sa * sm) / nenner;
  const double m0 = (sm - mSteigung * sa) / n;
  // A polar far outside any airfoil's range can put the zero-lift angle beyond what a float holds.
  const float a = static_cast<float>(-a0 / steigung);
  const float m = static_cast<float>(m0 + mSteigung * (-a0 / steigung));
  if (!std::isfinite(a) || !std::isfinite(m)) return false;
  alpha0 = a;
  cm0 = m;
  return true;
}

// The processes end first because they work inside the folder that is removed next. Nothing is
// copied to aufbewahren on this path.
XFoilRechnung::~XFoilRechnung() {
  xfoil_.beende();
  bildschirm_.beende();
  if (!ordner_.empty()) {
    std::error_code ec;
    fs::remove_all(ordner_, ec);
  }
}

bool XFoilRechnung::starte(const Markierungsliste& liste, const XFoilOptionen& optionen) {
  // Refused calls return before any member changes, so a running calculation is not disturbed.
  if (zustand_ == XFoilZustand::Laeuft || liste.empty() || !z_.fluegelVorhanden || !e_.berechnet)
    return false;
  o_ = optionen;
  if (o_.arbeitsordner.empty()) o_.arbeitsordner = fs::temp_directory_path();
  liste_ = liste;
  runden_.clear();
  konvergiert_ = false;
  zustand_ = XFoilZustand::Bereit;
  // Saved before the first change to the correction; zuruecksetzen puts this copy back on failure
  // or abort.
  vorher_ = z_.viskoseKorrektur;

  auto profile = ErzeugeMarkierungsprofile(z_.fluegelliste, z_.profilVerzeichnis, liste_, ui_);
  if (!profile) {
    zustand_ = XFoilZustand::Fehler;
    ui_.fortschrittEnde();
    return false;
  }
  profile_ = std::move(*profile);
  if (FindeProgramm(o_.programm).empty()) {
    ui_.hinweis("XFoil ist nicht installiert: das Programm \"" + o_.programm +
                "\" wurde nicht gefunden.\rInstallieren Sie das Paket xfoil (apt-get install xfoil).");
    zustand_ = XFoilZustand::Fehler;
    ui_.fortschrittEnde();
    return false;
  }
  // Without this, a repeated iteration would begin from the result of the previous one. The
  // recalculation also refreshes e_, from which starteRunde takes the angle of attack and the
  // marker data.
  if (o_.iteration && vorher_.giltFuer(z_.fluegelliste, z_.klappenliste)) {
    // the iteration starts from the airfoil values of the table
    z_.viskoseKorrektur = ViskoseKorrektur();
    Neuberechnen(z_, e_, {}, ui_);
  }
  return starteRunde();
}

// Serves the first round and each later one. The airfoils in profile_ are reused, while the marker
// data are computed anew from the current e_. On false, fehler has already set the state and
// informed the user.
bool XFoilRechnung::starteRunde() {
  XFoilRunde r;
  const int n = static_cast<int>(liste_.size());
  r.anstellwinkel = e_.anstellwinkel;
  r.daten = BerechneMarkierungsdaten(z_, liste_, SichereAusgangswerte(e_));
  ui_.fortschritt(TextBefehle, 1, n);
  r.befehle = ErzeugeXFoilBefehle(r.daten, o_.parameter);
  runden_.push_back(std::move(r));

  ordner_ = NeuerLaufordner(o_.arbeitsordner);
  if (ordner_.empty()) {
    fehler(0, "Der Arbeitsordner für XFoil kann nicht angelegt werden:\r" + o_.arbeitsordner.string());
    return false;
  }
  try {
    for (int i = 1; i <= n; ++i)
      SchreibeZeilen(ordner_ / ("M" + std::to_string(i) + ".dat"), profile_[static_cast<size_t>(i - 1)]);
    SchreibeZeilen(ordner_ / "xfin.txt", runden_.back().befehle);
  } catch (const DateiFehler& f) {
    fehler(0, f.what());
    return false;
  }
  if (!starteProzess(ordner_)) return false;
  zustand_ = XFoilZustand::Laeuft;
  start_ = Uhr::now();
  // A round that ended with "fertig" leaves this set; kept, it would start the grace period of the
  // new XFoil at once.
  fertigDa_ = false;
  fortschritt_ = 0;
  ui_.fortschritt(TextXFoil, 0, n);
  return true;
}

bool XFoilRechnung::starteProzess(const fs::path& ordner) {
  std::string anzeige;
  const fs::path xvfb = FindeProgramm("Xvfb");
  if (!xvfb.empty()) {
    // a display of its own for XFoil's plot window, so it runs on a machine without a screen and
    // never opens windows on the user's one
    int rohr[2];
    // Close-on-exec keeps both pipe ends out of the started programs, apart from the one handed
    // over on purpose.
    if (::pipe2(rohr, O_CLOEXEC) != 0) return fehler(0, "Xvfb kann nicht gestartet werden."), false;
    // Moves the write end to number 10 or higher, clear of descriptor 3, under which the child
    // receives it.
    const int schreiben = ::fcntl(rohr[1], F_DUPFD_CLOEXEC, 10);
    ::close(rohr[1]);
    Prozessauftrag b;
    b.argumente = {xvfb.string(), "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "800x600x24"};
    b.ordner = ordner;
    b.ausgabe = ordner / "xvfb.txt";
    b.zusatzAusgabe = schreiben;
    std::string grund;
    const bool gestartet = bildschirm_.starte(b, grund);
    ::close(schreiben);
    // Our copy of the write end is closed by now, so if Xvfb dies the read sees end of file
    // instead of waiting out the 15 seconds.
    if (gestartet) anzeige = LiesAnzeige(rohr[0], 15000);
    ::close(rohr[0]);
    if (anzeige.empty()) {
      fehler(0, "Der virtuelle Bildschirm für XFoil (Xvfb) konnte nicht gestartet werden.");
      return false;
    }
  } else if (const char* d = std::getenv("DISPLAY"); d && *d) {
    anzeige = d;
  } else {
    fehler(0,
           "XFoil braucht einen Bildschirm, und Xvfb ist nicht installiert.\r"
           "Installieren Sie das Paket xvfb (apt-get install xvfb).");
    return false;
  }

  Prozessauftrag a;
  a.argumente = {FindeProgramm(o_.programm).string()};
  a.ordner = ordner;
  a.eingabe = ordner / "xfin.txt";
  a.ausgabe = ordner / "xfout.txt";
  a.umgebung = {"DISPLAY=" + anzeige};
  std::string grund;
  if (!xfoil_.starte(a, grund)) {
    fehler(0, "XFoil konnte nicht gestartet werden: " + grund);
    return false;
  }
  return true;
}

// One polling step that does not wait for XFoil. Outside Laeuft it returns the state unchanged, so
// further calls after the end do no harm.
XFoilZustand XFoilRechnung::takt() {
  if (zustand_ != XFoilZustand::Laeuft) return zustand_;
  const int n = static_cast<int>(liste_.size());
  std::error_code ec;
  int anzahl = 0;
  for (int i = 1; i <= n; ++i)
    if (fs::exists(ordner_ / Polardatei(i), ec)) ++anzahl;
  fortschritt_ = anzahl;
  ui_.fortschritt(TextXFoil, anzahl, n);

  // asked before looking for "fertig": an XFoil that writes it and quits between the two looks
  // must not count as one that quit without it
  const bool laeuft = xfoil_.laeuft();
  const bool fertig = fs::exists(ordner_ / "fertig", ec);
  // Notes the first sighting, from which FertigFrist is counted.
  if (fertig && !fertigDa_) fertigDa_ = true, fertigGesehen_ = Uhr::now();
  if (!laeuft) {
    bildschirm_.beende();
    return fertig ? auswerten() : fehler(27);
  }
  // "fertig" is opened after the last polar has been closed, so the results are complete even if
  // XFoil lingers and has to be ended.
  if (fertigDa_ && Uhr::now() - fertigGesehen_ > FertigFrist) {
    xfoil_.beende();
    bildschirm_.beende();
    return auswerten();
  }
  // While the log does not exist yet, ec is set and the size test is skipped.
  const auto groesse = fs::file_size(ordner_ / "xfout.txt", ec);
  if (!ec && groesse > MaxAusgabe) return fehler(27);
  if (Uhr::now() - start_ > std::chrono::seconds(o_.zeitlimit))
    return fehler(0, "XFoil hat das Zeitlimit von " + std::to_string(o_.zeitlimit) +
                         " s überschritten und wurde beendet.\rDas Zeitlimit lässt sich unter "
                         "\"Grundeinstellungen XFoil\" ändern.");
  return zustand_;
}

XFoilZustand XFoilRechnung::auswerten() {
  const int n = static_cast<int>(liste_.size());
  ui_.fortschritt(TextAuswertung, 0, n);
  XFoilRunde& r = runden_.back();
  r.ergebnisse.assign(static_cast<size_t>(n), {});
  // NaN marks a marker without viscous values; naechsteRunde tests for it.
  r.alpha0Viskos.assign(static_cast<size_t>(n), std::numeric_limits<float>::quiet_NaN());
  r.cm0Viskos = r.alpha0Viskos;
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    std::vector<XFoilPolarpunkt> polare;
    try {
      if (!LiesPolare(LeseZeilen(ordner_ / Polardatei(i)), polare)) return fehler(27);
    } catch (const DateiFehler&) {
      return fehler(27);
    }
    Markierungsergebnis& m = r.ergebnisse[k];
    Auswerten(r.daten[k].alphaM, polare, i, m);
    // Taken now because naechsteRunde recalculates e_, after which the lifting line values of this
    // round are gone.
    m.alpha0 = WertAnStelle(r.daten[k].y, e_.alpha0, e_.Wirbelzahl, e_.halbspannweite);
    m.cm0 = WertAnStelle(r.daten[k].y, e_.cm0, e_.Wirbelzahl, e_.halbspannweite);
    if (m.originalAlfa) r.statuszeilen.push_back("Orginal Alfa vorhanden " + std::to_string(i));
    r.statuszeilen.push_back(m.statusZeile);
    // The result can be ignored: on false the NaN set above remains.
    if (m.status == Markierungsstatus::Moeglich) ViskoseNullwerte(polare, r.alpha0Viskos[k], r.cm0Viskos[k]);
  }
  ordnerAufraeumen();
  if (!o_.iteration) {
    zustand_ = XFoilZustand::Fertig;
    ui_.fortschrittEnde();
    return zustand_;
  }
  return naechsteRunde();
}

XFoilZustand XFoilRechnung::naechsteRunde() {
  XFoilRunde& r = runden_.back();
  ViskoseKorrektur k;
  for (size_t i = 0; i < r.daten.size(); ++i) {
    // The correction needs a value at each marker, so a single unusable one ends the iteration.
    if (r.ergebnisse[i].status != Markierungsstatus::Moeglich || std::isnan(r.alpha0Viskos[i]))
      return fehler(31);
    k.y.push_back(r.daten[i].y);
    // With a viscous zero-lift angle of -2 and delta 1.5 the table gets -3.5.
    k.alpha0.push_back(r.alpha0Viskos[i] - r.daten[i].delta);  // back to the wing's own angle
    k.cm0.push_back(r.cm0Viskos[i]);
  }
  // The correction carries the wing and flap lists it was made for.
  k.fluegelliste = z_.fluegelliste;
  k.klappenliste = z_.klappenliste;
  z_.viskoseKorrektur = std::move(k);
  try {
    Neuberechnen(z_, e_, {}, ui_);
  } catch (const KonvertierungsFehler& f) {
    return fehler(0, f.what());
  }
  r.anstellwinkelNeu = e_.anstellwinkel;
  // The tolerance is relative to the angle before the correction: at 4 degrees and naeherung 5 it
  // is 0.2, so 4.15 ends the iteration and 4.3 starts another round. An old angle of exactly 0
  // allows no change at all.
  if (std::fabs(r.anstellwinkelNeu - r.anstellwinkel) <= o_.naeherung / 100.0f * std::fabs(r.anstellwinkel)) {
    konvergiert_ = true;
    zustand_ = XFoilZustand::Fertig;
    ui_.fortschrittEnde();
    return zustand_;
  }
  if (static_cast<int>(runden_.size()) >= MaxRunden) return fehler(31);
  // starteRunde appends to runden_, which can move its elements, so r must not be used after this
  // call. If it fails, zustand_ already holds Fehler and is returned below.
  starteRunde();
  return zustand_;
}

// The processes stop before their files are copied and removed. A positive meldung selects a
// numbered message and text is then ignored; with 0 the text is shown. The state is set before the
// wing is restored, and returned for the caller to pass on.
XFoilZustand XFoilRechnung::fehler(int meldung, const std::string& text) {
  xfoil_.beende();
  bildschirm_.beende();
  ordnerAufraeumen();
  zustand_ = XFoilZustand::Fehler;
  if (meldung > 0)
    ui_.meldung(meldung);
  else if (!text.empty())
    ui_.hinweis(text);
  zuruecksetzen();
  ui_.fortschrittEnde();
  return zustand_;
}

void XFoilRechnung::abbrechen() {
  if (zustand_ != XFoilZustand::Laeuft) return;
  xfoil_.beende();
  bildschirm_.beende();
  ordnerAufraeumen();
  zustand_ = XFoilZustand::Abgebrochen;
  zuruecksetzen();
  ui_.fortschrittEnde();
}

// Without iteration the correction was not touched. A conversion error during the recalculation is
// swallowed because the run has already ended as failed or aborted; the old correction is back in
// place by then.
void XFoilRechnung::zuruecksetzen() {
  if (!o_.iteration) return;
  z_.viskoseKorrektur = vorher_;
  try {
    Neuberechnen(z_, e_, {}, ui_);
  } catch (const KonvertierungsFehler&) {
  }
}

// Runs after each round, and equal names overwrite, so aufbewahren ends up with the latest files.
// Copying is best effort and does not stop the removal. Clearing ordner_ makes a second call do
// nothing.
void XFoilRechnung::ordnerAufraeumen() {
  if (ordner_.empty()) return;
  std::error_code ec;
  if (!o_.aufbewahren.empty()) {
    fs::create_directories(o_.aufbewahren, ec);
    for (const auto& d : fs::directory_iterator(ordner_, ec))
      fs::copy_file(d.path(), o_.aufbewahren / d.path().filename(), fs::copy_options::overwrite_existing, ec);
  }
  fs::remove_all(ordner_, ec);
  ordner_.clear();
}

// Needs a successful starte first; otherwise takt returns the resting state and the loop ends at
// once.
XFoilZustand XFoilRechnen(XFoilRechnung& r) {
  while (r.takt() == XFoilZustand::Laeuft) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return r.zustand();
}

}  // namespace skavio
