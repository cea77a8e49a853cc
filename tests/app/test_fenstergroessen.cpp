// The windows beside the main window on small screens: at the largest size a 1024 x 640 and a
// 1366 x 768 screen leave them (title bar and frame taken off) every control stands whole inside
// the window and the chart keeps a usable size; windows start no larger than the screen and a
// window larger than the screen keeps its title bar and menus on it.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <memory>

#include "../analysis/Rechteckfluegel.h"
#include "analysis/Fluegelberechnung.h"
#include "app/Bildflaeche.h"
#include "app/Fenstergroesse.h"
#include "app/Fluegellistenfenster.h"
#include "app/Geschwindigkeitspolarenfenster.h"
#include "app/Polarfenster.h"
#include "app/Werteausgabefenster.h"
#include "app/XFoilfenster.h"
#include "wing/Fluegeldatei.h"
#include "wing/NeuerFluegel.h"

namespace skavio::app {
namespace {

namespace fs = std::filesystem;

// Title bar and frame of the usual desktops.
const QSize Rahmen(16, 48);

TEST(Fenstergroessen, StartgroesseUndLageAufDemBildschirm) {
  struct Fall {
    QSize wunsch;
    QRect frei;
    QSize erwartet;
  };
  for (const Fall& f :
       {Fall{{1000, 780}, {0, 0, 1366, 768}, {1000, 720}}, Fall{{1000, 780}, {0, 0, 1024, 640}, {1000, 592}},
        Fall{{1000, 700}, {0, 0, 1920, 1080}, {1000, 700}},
        Fall{{1059, 659}, {0, 26, 1024, 614}, {1008, 566}}})
    EXPECT_EQ(Fenstergroesse(f.wunsch, f.frei), f.erwartet) << f.frei.width();

  // the 3D window grown to an 800 x 600 picture, centred where it was: back onto the screen, the
  // title bar at the top where it does not fit
  const QRect frei(0, 0, 1024, 640);
  EXPECT_EQ(PositionImPlatz(QRect(-48, -30, 848, 690), frei), QPoint(0, 0));
  EXPECT_EQ(PositionImPlatz(QRect(300, 100, 848, 500), frei), QPoint(1024 - 848, 100));
  EXPECT_EQ(PositionImPlatz(QRect(100, 100, 400, 300), frei), QPoint(100, 100));
}

// Every control whole inside the window and inside the box it stands in (the contents of lists and
// tables scroll and are not checked).
void ControlsPruefen(QWidget* fenster) {
  for (QWidget* c : fenster->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->isWindow()) continue;
    bool inListe = false;
    for (QWidget* p = c->parentWidget(); p && p != fenster; p = p->parentWidget())
      if (qobject_cast<QAbstractScrollArea*>(p)) inListe = true;
    if (inListe) continue;
    const std::string name = c->objectName().toStdString() + " " + c->metaObject()->className();
    EXPECT_TRUE(fenster->rect().contains(QRect(c->mapTo(fenster, QPoint(0, 0)), c->size()))) << name;
    EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name;
    EXPECT_GE(c->width(), std::min(c->minimumSizeHint().width(), c->sizeHint().width())) << name;
  }
}

struct KleinerBildschirm : ::testing::TestWithParam<QSize> {
  QSize platz() const { return GetParam() - Rahmen; }
  // Resizes the shown window to the room of the screen and checks it.
  void pruefen(QWidget* fenster, QWidget* diagramm, QSize mindestens) {
    SCOPED_TRACE(fenster->objectName().toStdString());
    fenster->show();
    EXPECT_LE(fenster->minimumSizeHint().width(), platz().width());
    EXPECT_LE(fenster->minimumSizeHint().height(), platz().height());
    fenster->resize(platz());
    QApplication::processEvents();
    ASSERT_EQ(fenster->size(), platz());
    ControlsPruefen(fenster);
    EXPECT_GE(diagramm->width(), mindestens.width());
    EXPECT_GE(diagramm->height(), mindestens.height());
  }
};

TEST_P(KleinerBildschirm, Geschwindigkeitspolare) {
  Fluegelzustand z = skavio::test::Rechteckfluegel("wing_naca2412_61.dat", 15);
  SkriptInteraktion ui;
  Geschwindigkeitspolarenfenster f(z, ui);
  pruefen(&f, f.Diagramm, {500, 250});
  EXPECT_TRUE(f.rect().contains(QRect(f.Ablesung->mapTo(&f, QPoint()), f.Ablesung->size())));
}

TEST_P(KleinerBildschirm, XFoilFenster) {
  Fluegelzustand z;
  Fluegelergebnis e;
  SkriptInteraktion ui;
  ASSERT_TRUE(FluegelLaden(fs::path(SKAVIO_BIN_DIR) / "Beispiele" / "Nurfluegel.flg", z, ui, [] {}));
  Fluegelberechnung(z, e, ui);
  XFoilfenster f(z, e, ui, {});
  pruefen(&f, f.diagrammBild, {600, 140});
  EXPECT_EQ(f.diagrammBild->bild.size(), f.diagrammBild->size());
}

TEST_P(KleinerBildschirm, PolarfensterJedeSeite) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  Polarfenster f(z, ui, {});
  f.Vorbereiten(0);
  for (int seite : {Polarfenster::Profilauswahl, Polarfenster::Einstellungen}) {
    f.seitenReiter->setCurrentIndex(seite);
    pruefen(&f, f.seitenReiter, {600, 300});
  }
}

TEST_P(KleinerBildschirm, ListenUndWerte) {
  Fluegelzustand z;
  SkriptInteraktion ui;
  NeuerFluegel(z, ui);
  Fluegelergebnis e;
  Fluegelberechnung(z, e, ui);
  Fluegellistenfenster listen(z, ui, {});
  pruefen(&listen, listen.fluegelTabelle, {400, 100});
  Werteausgabefenster werte(z, e, ui);
  werte.Berichtsaufbau();
  pruefen(&werte, werte.centralWidget(), {300, 300});
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, KleinerBildschirm,
                         ::testing::Values(QSize(1024, 640), QSize(1366, 768)), [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace skavio::app
