// What the main window offers beyond its own panels, as a desktop program is expected to: a wing
// file dropped on the window, Ctrl+Z / Ctrl+Y left to the wing's history in fields without typing
// of their own, the NACA generator ("Zubehör"), and the program's own help window when the desktop
// cannot show a page.
#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

class QAction;
class QUrl;

namespace skavio::app {

class Hilfefenster;
class NacaFenster;
class Hauptfenster;

class Desktopanschluss : public QObject {
  Q_OBJECT
 public:
  explicit Desktopanschluss(Hauptfenster& fenster);
  ~Desktopanschluss() override;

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
  bool hilfeOeffnen(const QUrl& url);

  Hauptfenster& f_;
  QPointer<Hilfefenster> hilfe_;
  QPointer<NacaFenster> naca_;
};

}  // namespace skavio::app
