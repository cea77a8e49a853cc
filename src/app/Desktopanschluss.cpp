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
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>

#include "app/Eingabebereich.h"
#include "app/Hauptfenster.h"
#include "app/Hilfefenster.h"
#include "app/NacaFenster.h"
#include "app/Verzeichnisfenster.h"
#include "wing/Einstellungen.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {

namespace fs = std::filesystem;

namespace {

QMenu* Menue(QMenuBar* leiste, const QString& titel) {
  for (QAction* a : leiste->actions())
    if (a->menu() && a->text() == titel) return a->menu();
  return nullptr;
}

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

Desktopanschluss::Desktopanschluss(TForm1& fenster) : QObject(&fenster), f_(fenster) {
  setObjectName(QStringLiteral("Desktopanschluss"));
  menuesErgaenzen();
  f_.nachNeuberechnung = [this] { nachNeuberechnung(); };

  // The file commands, with what follows them here: a fresh history after New and Load, the saved
  // mark after Save, the recent list.
  auto umleiten = [this](QAction* a, void (TForm1::*befehl)(), auto danach) {
    QObject::disconnect(a, &QAction::triggered, &f_, nullptr);
    connect(a, &QAction::triggered, this, [this, befehl, danach] {
      const long vorher = neuberechnungen_;
      (f_.*befehl)();
      danach(neuberechnungen_ != vorher);
    });
  };
  umleiten(f_.Neu1, &TForm1::Neu1Click, [this](bool) {
    if (f_.zustand().gespeichert) neueGeschichte();
  });
  umleiten(f_.Fluegelladen1, &TForm1::Fluegelladen1Click, [this](bool geladen) {
    if (!geladen) return;
    neueGeschichte();
    zuletztMerken(f_.zustand().fluegelDatei);
  });
  umleiten(f_.Fluegelspeichern1, &TForm1::Fluegelspeichern1Click, [this](bool) { gespeichert(); });
  umleiten(f_.Fluegelspeichernunter1, &TForm1::Fluegelspeichernunter1Click, [this](bool) { gespeichert(); });

  // Help: the desktop's viewer, else the program's own window.
  auto systemOeffnen = f_.urlOeffnen;
  f_.urlOeffnen = [this, systemOeffnen](const QUrl& url) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && systemOeffnen && systemOeffnen(url))
      return true;
    return hilfeOeffnen(url);
  };

  f_.setAcceptDrops(true);
  f_.installEventFilter(this);
  qApp->installEventFilter(this);

  zuletzt_ = ZuletztGeoeffnetLesen(f_.einstellungen());
  zuletztMenueAufbauen();
  benutzerordnerEinrichten();
  knoepfeAngleichen();
}

Desktopanschluss::~Desktopanschluss() {
  if (qApp) qApp->removeEventFilter(this);
  f_.nachNeuberechnung = nullptr;
}

void Desktopanschluss::menuesErgaenzen() {
  QMenuBar* leiste = f_.menuBar();
  if (QMenu* bearbeiten = Menue(leiste, QStringLiteral("&Bearbeiten"))) {
    QAction* erste = bearbeiten->actions().value(0);
    Rueckgaengig1 = new QAction(QStringLiteral("Rückgängig"), bearbeiten);
    Rueckgaengig1->setObjectName(QStringLiteral("Rueckgaengig1"));
    Rueckgaengig1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Wiederholen1 = new QAction(QStringLiteral("Wiederholen"), bearbeiten);
    Wiederholen1->setObjectName(QStringLiteral("Wiederholen1"));
    Wiederholen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* a : {Rueckgaengig1, Wiederholen1}) a->setShortcutContext(Qt::ApplicationShortcut);
    bearbeiten->insertAction(erste, Rueckgaengig1);
    bearbeiten->insertAction(erste, Wiederholen1);
    bearbeiten->insertSeparator(erste);
    connect(Rueckgaengig1, &QAction::triggered, this, &Desktopanschluss::Rueckgaengig);
    connect(Wiederholen1, &QAction::triggered, this, &Desktopanschluss::Wiederholen);
  }
  if (QMenu* datei = Menue(leiste, QStringLiteral("&Datei"))) {
    Zuletzt1 = new QMenu(QStringLiteral("Zuletzt geöffnete Flügel"), datei);
    Zuletzt1->setObjectName(QStringLiteral("Zuletzt1"));
    const auto aktionen = datei->actions();
    const int nach = aktionen.indexOf(f_.Fluegelspeichernunter1);
    datei->insertMenu(aktionen.value(nach + 1), Zuletzt1);
  }
  if (QMenu* zubehoer = Menue(leiste, QStringLiteral("Zubehör"))) {
    NacaProfil1 = zubehoer->addAction(QStringLiteral("NACA-Profil erzeugen ..."));
    NacaProfil1->setObjectName(QStringLiteral("NacaProfil1"));
    connect(NacaProfil1, &QAction::triggered, this, [this] {
      nacaFenster()->show();
      nacaFenster()->raise();
      nacaFenster()->activateWindow();
    });
  }
}

// ------------------------------------------------------------------------------------------------
// Undo and redo

void Desktopanschluss::nachNeuberechnung() {
  ++neuberechnungen_;
  if (stellt_) return;
  Fluegelzustand& z = f_.zustand();
  if (!z.fluegelVorhanden) return;
  verlauf_.Merken(z);
  knoepfeAngleichen();
}

void Desktopanschluss::neueGeschichte() {
  verlauf_.Beginnen(f_.zustand());
  knoepfeAngleichen();
}

void Desktopanschluss::gespeichert() {
  const Fluegelzustand& z = f_.zustand();
  if (!z.gespeichert) return;  // cancelled or failed
  verlauf_.AlsGespeichertMerken(z);
  zuletztMerken(z.fluegelDatei);
}

void Desktopanschluss::Rueckgaengig() {
  Fluegelzustand& z = f_.zustand();
  stellt_ = true;
  if (verlauf_.Rueckgaengig(z)) f_.Neuberechnung(true);
  stellt_ = false;
  verlauf_.Angleichen(z);
  knoepfeAngleichen();
}

void Desktopanschluss::Wiederholen() {
  Fluegelzustand& z = f_.zustand();
  stellt_ = true;
  if (verlauf_.Wiederholen(z)) f_.Neuberechnung(true);
  stellt_ = false;
  verlauf_.Angleichen(z);
  knoepfeAngleichen();
}

void Desktopanschluss::knoepfeAngleichen() {
  if (Rueckgaengig1) Rueckgaengig1->setEnabled(verlauf_.KannRueckgaengig());
  if (Wiederholen1) Wiederholen1->setEnabled(verlauf_.KannWiederholen());
}

// ------------------------------------------------------------------------------------------------
// Files: recent list, command line, drop

bool Desktopanschluss::DateiOeffnen(const fs::path& datei) {
  Fluegelzustand& z = f_.zustand();
  Interaktion& ui = f_.interaktion();
  if (!z.gespeichert && ui.meldung(5) != KnopfJa) return false;
  if (!FluegelLaden(datei, z, ui, [this] { f_.Neuberechnung(true); })) return false;
  f_.FensterTitel(z.fluegelDatei);
  f_.Neuberechnung(false);  // shows the stored design target and surface state
  if (z.SM < 0.009f) f_.eingabe().RadioButton1->setFocus();
  neueGeschichte();
  zuletztMerken(z.fluegelDatei);
  return true;
}

void Desktopanschluss::zuletztMerken(const fs::path& datei) {
  if (datei.empty()) return;
  zuletzt_ = ZuletztGeoeffnetVorne(zuletzt_, datei);
  ZuletztGeoeffnetSchreiben(f_.einstellungen(), zuletzt_);  // on disk when the program ends
  zuletztMenueAufbauen();
}

void Desktopanschluss::zuletztMenueAufbauen() {
  if (!Zuletzt1) return;
  Zuletzt1->clear();
  int nr = 1;
  for (const fs::path& datei : zuletzt_) {
    const QString pfad = QString::fromStdString(datei.string());
    QAction* a = Zuletzt1->addAction(QStringLiteral("&%1  %2").arg(nr++).arg(pfad));
    a->setData(pfad);
    connect(a, &QAction::triggered, this, [this, datei] {
      std::error_code ec;
      if (!fs::exists(datei, ec)) {
        f_.interaktion().hinweis("Die Datei \"" + datei.string() + "\" gibt es nicht mehr.");
        return;
      }
      DateiOeffnen(datei);
    });
  }
  Zuletzt1->setEnabled(!zuletzt_.empty());
}

bool Desktopanschluss::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (o == &f_) {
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
          DateiOeffnen(*datei);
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
      const bool vor =
          k->matches(QKeySequence::Redo) || (k->key() == Qt::Key_Y && k->modifiers() == Qt::ControlModifier);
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
  if (!naca_)
    naca_ = new NacaFenster(
        f_.interaktion(), [this] { return profilOrdner(); }, &f_);
  return naca_;
}

void Desktopanschluss::benutzerordnerEinrichten() {
  Fluegelzustand& z = f_.zustand();
  if (!Installiert(z.programmVerzeichnis)) return;
  const Benutzerordner b =
      BenutzerordnerEinrichten(Datenverzeichnis(z.programmVerzeichnis), Arbeitsordner(z.programmVerzeichnis));
  if (f_.Form7 && f_.Form7->DirectoryEdit1->text().isEmpty()) {
    f_.Form7->DirectoryEdit1->setText(QString::fromStdString(b.fluegel.string()));
    z.fluegelVerzeichnis = b.fluegel;
  }
  if (f_.Form7 && f_.Form7->DirectoryEdit2->text().isEmpty()) {
    f_.Form7->DirectoryEdit2->setText(QString::fromStdString(b.profile.string()));
    z.profilVerzeichnis = b.profile;
  }
}

}  // namespace skavio::app
