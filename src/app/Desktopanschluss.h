// What the main window offers beyond its own panels, as a desktop program is expected to:
// undo and redo of every confirmed wing edit ("Bearbeiten"), the recently opened wings ("Datei"),
// a wing file given on the command line or dropped on the window, the NACA generator ("Zubehör"),
// the program's own help window when the desktop cannot show a page, and on an installed program
// the user's own copies of the shipped airfoils and example wings.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <vector>

#include "wing/Verlauf.h"

class QAction;
class QMenu;
class QUrl;

namespace skavio::app {

class Hilfefenster;
class NacaFenster;
class TForm1;

class Desktopanschluss : public QObject {
  Q_OBJECT
 public:
  explicit Desktopanschluss(TForm1& fenster);
  ~Desktopanschluss() override;

  // Opens the wing file as "Flügel laden" does, asking first about unsaved changes.
  bool DateiOeffnen(const std::filesystem::path& datei);

  void Rueckgaengig();
  void Wiederholen();
  const Verlauf& verlauf() const { return verlauf_; }
  const std::vector<std::filesystem::path>& zuletzt() const { return zuletzt_; }

  QAction* Rueckgaengig1 = nullptr;
  QAction* Wiederholen1 = nullptr;
  QMenu* Zuletzt1 = nullptr;
  QAction* NacaProfil1 = nullptr;

  // Created on first use.
  Hilfefenster* hilfefenster();
  NacaFenster* nacaFenster();
  // The airfoil directory the NACA generator saves into.
  std::filesystem::path profilOrdner() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void menuesErgaenzen();
  void nachNeuberechnung();
  void neueGeschichte();
  void gespeichert();
  void zuletztMerken(const std::filesystem::path& datei);
  void zuletztMenueAufbauen();
  void knoepfeAngleichen();
  bool hilfeOeffnen(const QUrl& url);
  void benutzerordnerEinrichten();

  TForm1& f_;
  Verlauf verlauf_;
  bool stellt_ = false;  // an undo or redo is being shown: no new step
  long neuberechnungen_ = 0;
  std::vector<std::filesystem::path> zuletzt_;
  QPointer<Hilfefenster> hilfe_;
  QPointer<NacaFenster> naca_;
};

}  // namespace skavio::app
