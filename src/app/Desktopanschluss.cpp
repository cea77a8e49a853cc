/*
 * Adds desktop behaviour to the main window from outside: a menu entry, a wrapper around its
 * urlOeffnen callback and an event filter. The filter sits on the application as well, so it sees
 * key events meant for single input fields, while drops count only on the window itself. The two
 * helper windows are held in QPointers, which turn null when a window is destroyed, so the next
 * request builds a new one.
 */
#include "app/Desktopanschluss.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "app/Hauptfenster.h"
#include "app/Hilfefenster.h"
#include "app/NacaFenster.h"
#include "wing/Einstellungen.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

// The first local file of a drop that is a wing file.
std::optional<fs::path> Fluegeldatei(const QMimeData* daten) {
  if (!daten || !daten->hasUrls()) return std::nullopt;
  for (const QUrl& url : daten->urls()) {
    if (!url.isLocalFile()) continue;
    const QString pfad = url.toLocalFile();
    if (pfad.endsWith(QStringLiteral(".flg"), Qt::CaseInsensitive)) return fs::path(pfad.toStdString());
  }
  return std::nullopt;
}

}  // namespace

Desktopanschluss::Desktopanschluss(Hauptfenster& fenster) : QObject(&fenster), f_(fenster) {
  setObjectName(QStringLiteral("Desktopanschluss"));
  menuesErgaenzen();

  // Help: the desktop's viewer, else the program's own window.
  auto systemOeffnen = f_.urlOeffnen;
  // The earlier callback is captured by value, so the wrapper can take its place without calling
  // itself. It may be empty, and on the offscreen platform it is not tried.
  f_.urlOeffnen = [this, systemOeffnen](const QUrl& url) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && systemOeffnen && systemOeffnen(url))
      return true;
    return hilfeOeffnen(url);
  };

  f_.setAcceptDrops(true);
  f_.installEventFilter(this);
  qApp->installEventFilter(this);
}

// As a child of the window this object can be deleted while the window itself is being torn down,
// so only the application is touched here, not f_.
Desktopanschluss::~Desktopanschluss() {
  if (qApp) qApp->removeEventFilter(this);
}

void Desktopanschluss::menuesErgaenzen() {
  NacaProfil1 = f_.ZubehoerMenue->addAction(QStringLiteral("NACA-Profil erzeugen ..."));
  NacaProfil1->setObjectName(QStringLiteral("NacaProfil1"));
  connect(NacaProfil1, &QAction::triggered, this, [this] {
    nacaFenster()->show();
    nacaFenster()->raise();
    nacaFenster()->activateWindow();
  });
}

// ------------------------------------------------------------------------------------------------
// A dropped wing file; Ctrl+Z / Ctrl+Y in the fields

bool Desktopanschluss::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (o == &f_) {
        // Drag enter and drag move events derive from QDropEvent, so one cast serves both. Without
        // acceptance here Qt would not deliver the drop.
        auto* d = static_cast<QDropEvent*>(e);
        if (Fluegeldatei(d->mimeData())) {
          d->acceptProposedAction();
          return true;
        }
      }
      break;
    case QEvent::Drop:
      if (o == &f_) {
        auto* d = static_cast<QDropEvent*>(e);
        if (const auto datei = Fluegeldatei(d->mimeData())) {
          d->acceptProposedAction();
          f_.DateiOeffnen(*datei);
          return true;
        }
      }
      break;
    case QEvent::ShortcutOverride: {
      // A field without its own undo step leaves Ctrl+Z / Ctrl+Y to the wing's history.
      auto* k = static_cast<QKeyEvent*>(e);
      auto* feld = qobject_cast<QLineEdit*>(o);
      if (!feld || !f_.isAncestorOf(feld)) break;
      const bool zurueck = k->matches(QKeySequence::Undo);
      // Ctrl+Y is tested by hand because the platform's standard Redo key may be another one.
      const bool vor =
          k->matches(QKeySequence::Redo) || (k->key() == Qt::Key_Y && k->modifiers() == Qt::ControlModifier);
      // Swallowing the event keeps the field from accepting it, and Qt then matches an unaccepted
      // ShortcutOverride against the shortcuts.
      if ((zurueck && !feld->isUndoAvailable()) || (vor && !feld->isRedoAvailable())) return true;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

// ------------------------------------------------------------------------------------------------
// Help window, NACA generator, the user's folders

Hilfefenster* Desktopanschluss::hilfefenster() {
  if (!hilfe_) hilfe_ = new Hilfefenster(&f_);
  return hilfe_;
}

bool Desktopanschluss::hilfeOeffnen(const QUrl& url) {
  if (!url.isLocalFile()) return false;
  hilfefenster()->SeiteZeigen(fs::path(url.toLocalFile().toStdString()));
  return true;
}

fs::path Desktopanschluss::profilOrdner() const {
  const Fluegelzustand& z = f_.zustand();
  if (!z.profilVerzeichnis.empty()) return z.profilVerzeichnis;
  return Datenverzeichnis(z.programmVerzeichnis) / "Profile";
}

NacaFenster* Desktopanschluss::nacaFenster() {
  // The folder goes in as a function, so a call yields the directory valid at that moment.
  if (!naca_)
    naca_ = new NacaFenster(
        f_.interaktion(), [this] { return profilOrdner(); }, &f_);
  return naca_;
}

}  // namespace skavio::app
