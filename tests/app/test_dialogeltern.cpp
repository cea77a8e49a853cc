// Every message and file dialog opened from a window belongs to that window: its parent is the
// window (or the dialog) it was opened from, so it stands over it and is modal to it, whichever
// window lies on top of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "../analysis/Rechteckfluegel.h"
#include "app/Fluegellistenfenster.h"
#include "app/Geschwindigkeitspolarenfenster.h"
#include "app/Grafik_3D_Vorschau_Druck.h"
#include "app/QtInteraktion.h"

namespace skavio::app {
namespace {

// Runs the command and returns the parent of the first modal dialog it opens (closed at once), or
// nothing when none opened.
QWidget* ElternDesDialogs(const std::function<void()>& befehl, bool* gezeigt = nullptr) {
  QPointer<QWidget> eltern;
  bool gesehen = false;
  QTimer warten;
  warten.setInterval(5);
  QObject::connect(&warten, &QTimer::timeout, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || gesehen) return;
    gesehen = true;
    eltern = d->parentWidget();
    if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
  });
  warten.start();
  befehl();
  warten.stop();
  if (gezeigt) *gezeigt = gesehen;
  return eltern;
}

struct Dialogeltern : ::testing::Test {
  QWidget hauptfenster;  // stands for the main window, which owns the program's dialogs
  QtInteraktion dialoge{&hauptfenster};
  Fluegelzustand z = skavio::test::Rechteckfluegel("wing_naca2412_61.dat", 15);
};

TEST_F(Dialogeltern, ListenfensterSpeichernDialog) {
  Fluegellistenfenster listen(z, dialoge, [] {});
  listen.show();
  z.fluegelVorhanden = true;
  bool gezeigt = false;
  EXPECT_EQ(ElternDesDialogs([&] { listen.fluegellisteSpeichernKnopf->click(); }, &gezeigt), &listen);
  EXPECT_TRUE(gezeigt);
}

TEST_F(Dialogeltern, GeschwindigkeitspolareMeldung) {
  Geschwindigkeitspolarenfenster polare(z, dialoge);
  polare.show();
  polare.EditMasse->setText(QStringLiteral("abc"));
  bool gezeigt = false;
  EXPECT_EQ(ElternDesDialogs([&] { polare.ButtonBerechnen->click(); }, &gezeigt), &polare);
  EXPECT_TRUE(gezeigt);
  EXPECT_FALSE(polare.rechnetGerade());
}

// The question before printing stands over the preview, itself a dialog of the 3D window.
TEST_F(Dialogeltern, DruckfrageUeberDerVorschau) {
  QImage bild(200, 100, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Druckvorschaufenster vorschau(bild, z, dialoge, &hauptfenster);
  vorschau.show();
  bool gezeigt = false;
  EXPECT_EQ(ElternDesDialogs([&] { vorschau.DruckenClick(); }, &gezeigt), &vorschau);
  EXPECT_TRUE(gezeigt);
}

// A script in place of Qt dialogs still sees every message of the window.
TEST_F(Dialogeltern, SkriptSiehtDieMeldungenDesFensters) {
  SkriptInteraktion skript;
  QWidget fenster;
  Fensterdialoge d(skript, &fenster);
  EXPECT_FALSE(d.zeigtQtDialoge());
  skript.antworten = {KnopfNein};
  EXPECT_EQ(d.hinweis("Wirklich drucken?", MeldungsArt::Warnung, Knoepfe::JaNein), KnopfNein);
  ASSERT_EQ(skript.gezeigt.size(), 1u);
  EXPECT_EQ(skript.gezeigt[0].text, "Wirklich drucken?");
  EXPECT_TRUE(Fensterdialoge(dialoge, &fenster).zeigtQtDialoge());
}

}  // namespace
}  // namespace skavio::app
