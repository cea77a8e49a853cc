// Helpers for the tests that drive the real main window offscreen.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "Zahltexte.h"
#include "app/Eingabebereich.h"
#include "app/Grafikbereich.h"
#include "app/Hauptfenster.h"
#include "app/Schaltleiste.h"
#include "basis/Interaktion.h"

namespace skavio::app::test {

// The texts of skavio::test::SchlechteZahltexte() for Qt fields: nothing of it is a usable number,
// except "-0", which a field may take as 0.
inline std::vector<QString> SchlechteZahltexte() {
  std::vector<QString> texte;
  for (const std::string& t : skavio::test::SchlechteZahltexte()) texte.push_back(QString::fromStdString(t));
  return texte;
}

// The main window with a scripted interaction; help pages are recorded instead of opened.
class Fenster {
 public:
  SkriptInteraktion ui;
  std::unique_ptr<Hauptfenster> f;
  std::vector<QUrl> geoeffnet;

  Fenster() {
    f = std::make_unique<Hauptfenster>(&ui);
    einrichten();
  }
  // A window made elsewhere (with its own interaction).
  explicit Fenster(std::unique_ptr<Hauptfenster> fenster) : f(std::move(fenster)) { einrichten(); }

  void einrichten() {
    f->urlOeffnen = [this](const QUrl& url) {
      geoeffnet.push_back(url);
      return true;
    };
    f->resize(1280, 800);
    f->show();
  }

  Fluegelzustand& z() { return f->zustand(); }
  void neuerFluegel() { f->Neu1->trigger(); }

  // Types the text into the field and presses Enter, as a user does.
  static void tippe(QWidget* feld, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(feld)) e->clear();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
  }

  // Table messages shown so far, then forgets them.
  std::vector<int> meldungen() {
    auto n = ui.nummern();
    ui.gezeigt.clear();
    return n;
  }
};

}  // namespace skavio::app::test
