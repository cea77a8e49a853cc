// Window "Geschwindigkeitspolare", driven offscreen: input checks, the computation on its worker
// thread, cancel, the read-out under the mouse and both exports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include "../analysis/Rechteckfluegel.h"
#include "Fensterhilfe.h"
#include "app/Geschwindigkeitspolarenfenster.h"
#include "basis/Textdatei.h"
#include "basis/Zahltext.h"
#include "wing/Fluegeldatei.h"

namespace skavio::app {
namespace {

namespace fs = std::filesystem;

// Runs the speed polar window from its input fields to the finished chart, CSV table and PNG. Each
// run follows one path: fill the fields, click "Berechnen", wait for the signal fertig, then read
// polare(), the chart and the labels. The scripted ui supplies file names from dateien and
// collects messages in gezeigt, so both are set or cleared before the click they belong to. In the
// fixture f is declared last and is therefore destroyed before the wing and ui it was built with.
// The flap trim and photo tests build their own wing and window.
struct Geschwindigkeitspolarenprobe : ::testing::Test {
  Fluegelzustand z;
  SkriptInteraktion ui;
  std::unique_ptr<Geschwindigkeitspolarenfenster> f;

  void SetUp() override {
    // The wing is complete before the window is built, because the window takes the initial texts
    // for mass, altitude and vortex count from it.
    z = skavio::test::Rechteckfluegel("wing_naca2412_61.dat", 15);
    z.masse = 1.5f;
    z.flughoehe = 200.0f;
    f = std::make_unique<Geschwindigkeitspolarenfenster>(z, ui);
    f->show();
  }

  // Clicks "Berechnen" and waits for the end of the computation.
  bool rechne() {
    // The spy exists before the click so that no signal is missed. wait() runs the event loop,
    // which lets the end of the worker's run reach this thread.
    QSignalSpy ende(f.get(), &Geschwindigkeitspolarenfenster::fertig);
    f->ButtonBerechnen->click();
    // Refused input starts no run and so sends no signal; returning here avoids sitting out the
    // 120 s timeout.
    if (!f->rechnetGerade()) return false;
    return ende.wait(120000);
  }
};

TEST_F(Geschwindigkeitspolarenprobe, FelderVomFluegelUndFalscheEingaben) {
  EXPECT_EQ(f->windowTitle(), "Geschwindigkeitspolare");
  EXPECT_EQ(f->EditMasse->text(), "1,5");
  EXPECT_EQ(f->EditHoehe->text(), "200");
  EXPECT_EQ(f->EditWirbelzahl->text(), "15");
  EXPECT_TRUE(f->CheckBlasen->isChecked());
  EXPECT_FALSE(f->ButtonPng->isEnabled());
  EXPECT_FALSE(f->ButtonAbbrechen->isEnabled());

  struct Fall {
    QLineEdit* feld;
    QString text;
  };
  // Each case spoils a single field. Its old text is put back at the end of the pass, so the one
  // message counted can only come from the field under test.
  const Fall faelle[] = {
      {f->EditVon, "abc"}, {f->EditSchritt, "0"}, {f->EditMasse, "0"}, {f->EditWirbelzahl, "8"}};
  for (const Fall& fall : faelle) {
    const QString vorher = fall.feld->text();
    fall.feld->setText(fall.text);
    ui.gezeigt.clear();
    f->ButtonBerechnen->click();
    EXPECT_FALSE(f->rechnetGerade()) << fall.text.toStdString();
    ASSERT_EQ(ui.gezeigt.size(), 1u) << fall.text.toStdString();
    fall.feld->setText(vorher);
  }
  // None of the refused clicks may leave a point behind; no run has been made in this test yet.
  EXPECT_TRUE(f->polare().punkte.empty());
}

// Every input field with the texts users get wrong, confirmed with "Berechnen": one message, no run,
// the polar of the last run and the wing stay as they were. "-0" m is a flight altitude the window takes.
TEST_F(Geschwindigkeitspolarenprobe, SchlechteEingabenInJedemFeld) {
  // 0,3 and 0,5 are one step of 0,2 apart, so the run has two points. That keeps it short and
  // still gives a polar that later refusals could damage.
  f->EditVon->setText("0,3");
  f->EditBis->setText("0,5");
  f->EditSchritt->setText("0,2");
  ASSERT_TRUE(rechne());
  ASSERT_EQ(f->polare().punkte.size(), 2u);
  const Fluegelzustand vorher = z;
  for (QLineEdit* feld :
       {f->EditVon, f->EditBis, f->EditSchritt, f->EditMasse, f->EditHoehe, f->EditWirbelzahl})
    for (const QString& text : test::SchlechteZahltexte()) {
      const std::string name = feld->objectName().toStdString() + " '" + text.left(20).toStdString() + "'";
      const QString alt = feld->text();
      // Taken anew for each text, because the accepted "-0" altitude replaces the polar, and later
      // refusals have to be compared with that newer one.
      const std::vector<Polarpunkt> punkte = f->polare().punkte;
      ui.gezeigt.clear();
      test::Fenster::tippe(feld, text);
      // "-0" reads as a valid number equal to zero, so this field alone accepts it and a complete
      // run follows. The other fields must refuse the same text.
      if (feld == f->EditHoehe && text == "-0") {
        ASSERT_TRUE(rechne()) << name;
        EXPECT_TRUE(ui.gezeigt.empty()) << name;
        EXPECT_EQ(f->polare().flughoehe, 0.0f) << name;
      } else {
        f->ButtonBerechnen->click();
        EXPECT_FALSE(f->rechnetGerade()) << name;
        ASSERT_EQ(ui.gezeigt.size(), 1u) << name;
        EXPECT_LT(ui.gezeigt[0].text.size(), 400u) << name;
        EXPECT_EQ(f->polare().punkte.size(), punkte.size()) << name;
        EXPECT_EQ(f->polare().punkte[0].v, punkte[0].v) << name;
      }
      // Checked after both branches: even the accepted altitude belongs to the run only. The polar
      // then holds 0 m while the wing keeps its 200 m.
      EXPECT_EQ(z.fluegelliste, vorher.fluegelliste) << name;
      EXPECT_EQ(z.klappenliste, vorher.klappenliste) << name;
      EXPECT_EQ(z.masse, vorher.masse) << name;
      EXPECT_EQ(z.flughoehe, vorher.flughoehe) << name;
      EXPECT_EQ(z.Wirbelzahl, vorher.Wirbelzahl) << name;
      feld->setText(alt);
    }
  // beyond the input limit of every other field of the program: no mass or speed a wing can have
  for (QLineEdit* feld : {f->EditMasse, f->EditBis, f->EditHoehe}) {
    const QString alt = feld->text();
    ui.gezeigt.clear();
    // A well-formed number, so the refusal has to come from the range check and not from reading
    // the text; the message must say so.
    test::Fenster::tippe(feld, "2e6");
    f->ButtonBerechnen->click();
    EXPECT_FALSE(f->rechnetGerade());
    ASSERT_EQ(ui.gezeigt.size(), 1u) << feld->objectName().toStdString();
    EXPECT_NE(ui.gezeigt[0].text.find("Bereichsüberschreitung"), std::string::npos) << ui.gezeigt[0].text;
    feld->setText(alt);
  }
}

TEST_F(Geschwindigkeitspolarenprobe, RechnetZeigtAbUndSpeichert) {
  // 0,2 to 0,8 in steps of 0,1 with both ends included gives 7 points, the number that the polar
  // and the progress bar must reach.
  f->EditVon->setText("0,2");
  f->EditBis->setText("0,8");
  f->EditSchritt->setText("0,1");
  ASSERT_TRUE(rechne());
  const Geschwindigkeitspolare& p = f->polare();
  ASSERT_EQ(p.punkte.size(), 7u);
  EXPECT_FALSE(p.abgebrochen);
  EXPECT_EQ(f->Fortschritt->value(), 7);
  // Both values are indices into punkte. They must not be negative before one is cast to size_t
  // for the lookup below.
  EXPECT_GE(p.besteGleitzahl, 0);
  EXPECT_GE(p.geringstesSinken, 0);
  EXPECT_TRUE(f->ButtonPng->isEnabled());
  EXPECT_EQ(f->Zustand->text(), "fertig");

  // the read-out follows the mouse: over the best-glide point it shows that point
  QApplication::processEvents();
  const Polarpunkt& beste = p.punkte[size_t(p.besteGleitzahl)];
  // The chart itself converts speed and glide ratio to pixels, so the test does not depend on the
  // scaling of the axes.
  const QPointF ort = f->Diagramm->diagramm().GleitPunkt(beste.v, beste.gleitzahl);
  QTest::mouseMove(f->Diagramm, ort.toPoint());
  EXPECT_EQ(f->Diagramm->markiert(), p.besteGleitzahl);
  EXPECT_TRUE(f->Ablesung->text().startsWith("v = ")) << f->Ablesung->text().toStdString();
  EXPECT_TRUE(f->Ablesung->text().contains(QString::fromStdString(GleitText(RundeAufStellen(beste.v, 2)))));

  // the best-glide ring is drawn where the point is
  const QImage bild = f->Diagramm->bild();
  // The ring is probed 7 pixels to the right of the point's centre. One pixel on either side is
  // accepted too, since the position is rounded to whole pixels.
  const QPoint ring = (ort + QPointF(7, 0)).toPoint();
  bool farbig = false;
  for (int dx = -1; dx <= 1; ++dx)
    farbig = farbig || bild.pixelColor(ring + QPoint(dx, 0)) != QColor(Qt::white);
  EXPECT_TRUE(farbig);

  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path ordner = fs::temp_directory_path() / ("skavio_polarfenster_" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  ui.dateien = {ordner / "p.csv"};
  f->ButtonCsv->click();
  const auto zeilen = LeseZeilen(ordner / "p.csv");
  // One heading line and one line for each of the 7 points.
  ASSERT_EQ(zeilen.size(), 8u);
  EXPECT_EQ(zeilen[0].rfind("v in m/s;CA;", 0), 0u);
  ui.dateien = {ordner / "p.png"};
  f->ButtonPng->click();
  QImage gelesen(QString::fromStdString((ordner / "p.png").string()));
  // the chart below a title strip naming wing, mass and altitude
  const int streifen = gelesen.height() - f->Diagramm->height();
  EXPECT_EQ(gelesen.width(), f->Diagramm->width());
  ASSERT_GT(streifen, 10);
  // Below the strip the file must match the chart on screen pixel for pixel. Both images are
  // brought to the same format first, so that only their colours are compared.
  EXPECT_EQ(
      gelesen.copy(0, streifen, gelesen.width(), f->Diagramm->height()).convertToFormat(QImage::Format_RGB32),
      f->Diagramm->bild().convertToFormat(QImage::Format_RGB32));
  int schrift = 0;
  // The title is not read as text: more than 50 dark pixels, with a grey value under 100, show
  // that something was written in the strip.
  for (int y = 0; y < streifen; ++y)
    for (int x = 0; x < gelesen.width(); ++x) schrift += qGray(gelesen.pixel(x, y)) < 100;
  EXPECT_GT(schrift, 50);
  EXPECT_EQ(grafik::Geschwindigkeitspolarendiagramm::Bildtitel(f->polare(), "Brett.flg"),
            QString("Geschwindigkeitspolare   Brett.flg   Masse 1,5 kg   Flughöhe 200 m"));
  ui.dateien = {std::nullopt};  // cancelled dialog: nothing written
  f->ButtonCsv->click();
  fs::remove_all(ordner);

  const QByteArray foto = qgetenv("SKAVIO_POLARFOTO");
  if (!foto.isEmpty()) {
    EXPECT_TRUE(f->grab().save(QString::fromLocal8Bit(foto)));
  }
}

TEST_F(Geschwindigkeitspolarenprobe, AbbrechenUndNichtTrimmbarePunkte) {
  // many points at N = 63: cancel right after the start
  f->EditWirbelzahl->setText("63");
  // 0,1 to 1 in steps of 0,01 gives 91 points, the total that the status text must name. With N =
  // 63 there is enough work left for the cancel to cut short.
  f->EditVon->setText("0,1");
  f->EditBis->setText("1");
  f->EditSchritt->setText("0,01");
  QSignalSpy ende(f.get(), &Geschwindigkeitspolarenfenster::fertig);
  f->ButtonBerechnen->click();
  ASSERT_TRUE(f->rechnetGerade());
  EXPECT_FALSE(f->ButtonBerechnen->isEnabled());
  f->ButtonAbbrechen->click();
  // Cancelling ends the run through the same signal as a normal finish, so the results are read
  // only after it has come.
  ASSERT_TRUE(ende.wait(120000));
  EXPECT_TRUE(f->polare().abgebrochen);
  EXPECT_TRUE(f->Zustand->text().startsWith("abgebrochen"));
  EXPECT_TRUE(f->ButtonBerechnen->isEnabled());
  // the text and the table hold the points that were computed, no rows for the rest
  int berechnet = 0;
  // Points the worker did not reach carry the status NichtBerechnet. Counting the others gives the
  // number expected in the text and in the table, whatever the speed of the machine.
  for (const Polarpunkt& q : f->polare().punkte) berechnet += q.status != Punktstatus::NichtBerechnet ? 1 : 0;
  EXPECT_LT(berechnet, 91);
  EXPECT_TRUE(
      f->Zustand->text().startsWith(QStringLiteral("abgebrochen: %1 von 91 Punkten berechnet, %2 ausgelassen")
                                        .arg(berechnet)
                                        .arg(91 - berechnet)))
      << f->Zustand->text().toStdString();
  const fs::path ordner = fs::temp_directory_path() / ("skavio_polarabbruch_" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  ui.dateien = {ordner / "p.csv"};
  f->ButtonCsv->click();
  // With 5 computed points, for example, the file has 6 lines: the heading and those five.
  EXPECT_EQ(LeseZeilen(ordner / "p.csv").size(), static_cast<size_t>(1 + berechnet));
  fs::remove_all(ordner);

  // a point the wing cannot be trimmed to is kept and named
  f->EditWirbelzahl->setText("15");
  // One step of 40 leads from 0,4 to 40,4, which gives two points: an ordinary one and one far
  // outside what the wing can be trimmed to.
  f->EditVon->setText("0,4");
  f->EditBis->setText("40,4");
  f->EditSchritt->setText("40");
  ASSERT_TRUE(rechne());
  ASSERT_EQ(f->polare().punkte.size(), 2u);
  // The failed point keeps its place in the list, and the run still counts as finished.
  EXPECT_EQ(f->polare().punkte[1].status, Punktstatus::NichtTrimmbar);
  EXPECT_TRUE(f->Zustand->text().endsWith("Punkte ohne stationären Flug: 1"));
}

TEST_F(Geschwindigkeitspolarenprobe, SchliessenWaehrendDerRechnung) {
  f->EditWirbelzahl->setText("63");
  f->EditSchritt->setText("0,01");
  f->ButtonBerechnen->click();
  ASSERT_TRUE(f->rechnetGerade());
  // The wing and ui still exist while the window goes. A mistake in stopping the worker would show
  // as a crash or a hang, since no value is compared here.
  f.reset();  // stops the worker and waits for it
  SUCCEED();
}

}  // namespace
}  // namespace skavio::app

namespace skavio::app {
namespace {

// SKAVIO_POLARFOTO=<png>: the window with the polar of the example wing, the mouse on best glide.
TEST(PolarfensterFoto, Beispielfluegel) {
  // The picture is made on request only; without the variable the test is skipped before the long
  // computation.
  const QByteArray foto = qgetenv("SKAVIO_POLARFOTO");
  if (foto.isEmpty()) GTEST_SKIP() << "SKAVIO_POLARFOTO not set";
  Fluegelzustand z;
  SkriptInteraktion ui;
  z.profilVerzeichnis = std::string(SKAVIO_BIN_DIR) + "/Profile";
  ASSERT_TRUE(FluegelLaden(std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg", z, ui, [] {}));
  // Built after the wing has been loaded, so that its fields start from the loaded values.
  Geschwindigkeitspolarenfenster f(z, ui);
  f.show();
  f.EditWirbelzahl->setText("31");
  f.EditVon->setText("0,1");
  f.EditBis->setText("1,1");
  f.EditSchritt->setText("0,05");
  QSignalSpy ende(&f, &Geschwindigkeitspolarenfenster::fertig);
  f.ButtonBerechnen->click();
  ASSERT_TRUE(ende.wait(300000));
  QApplication::processEvents();
  const Polarpunkt& q = f.polare().punkte[size_t(f.polare().besteGleitzahl)];
  // The best-glide point is pointed at in the sink panel, through its speed and sink rate, and the
  // read-out in the picture belongs to it.
  QTest::mouseMove(f.Diagramm, f.Diagramm->diagramm().SinkPunkt(q.v, q.vs).toPoint());
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(foto)));
}

}  // namespace
}  // namespace skavio::app

namespace skavio::app {
namespace {

// "Trimmung mit Klappengruppe": the groups of the wing to choose from, the cg taken from the wing,
// bad values refused before a run, and a polar whose points all hold that cg, with the third panel
// of deflections drawn where the points are.
TEST(Geschwindigkeitspolarenklappentrimm, GruppeBeiFestemSchwerpunkt) {
  Fluegelzustand z = skavio::test::Nurfluegel();
  // Two flap rows share the group number 3, and the list must offer it once: count() is 1, not 2.
  z.klappenliste.setzeZelle(KL::Gruppe, 1, "3");
  z.klappenliste.setzeZelle(KL::Gruppe, 4, "3");
  z.Wirbelzahl = 15;
  z.masse = 1.2f;
  z.XD = 0.2f;
  SkriptInteraktion ui;
  Geschwindigkeitspolarenfenster f(z, ui);
  f.show();
  ASSERT_EQ(f.ComboGruppe->count(), 1);
  EXPECT_EQ(f.ComboGruppe->currentText(), "3");
  EXPECT_EQ(f.EditXD->text(), "0,2");
  EXPECT_TRUE(f.RadioSchwerpunkt->isChecked());
  // The centre of gravity is an input only when the flap does the trimming. In the other mode its
  // field is locked.
  EXPECT_FALSE(f.EditXD->isEnabled());
  f.RadioKlappe->setChecked(true);
  EXPECT_TRUE(f.EditXD->isEnabled());
  // 0,3, 0,5 and 0,7: three points, so that there is a middle one to point at and a last one to
  // push out of range later.
  f.EditVon->setText("0,3");
  f.EditBis->setText("0,7");
  f.EditSchritt->setText("0,2");

  struct Fall {
    QLineEdit* feld;
    QString text;
    std::string meldung;
  };
  // Each text comes with a piece of its expected message. In the second case the lower limit 30
  // lies above the upper limit 25 that the window starts with, so the range is empty.
  const Fall faelle[] = {{f.EditXD, "9", "Schwerpunktlage 9 m"},
                         {f.EditBetaMin, "30", "30 bis 25 Grad"},
                         {f.EditBetaMax, "abc", "abc"}};
  for (const Fall& fall : faelle) {
    const QString alt = fall.feld->text();
    fall.feld->setText(fall.text);
    ui.gezeigt.clear();
    f.ButtonBerechnen->click();
    EXPECT_FALSE(f.rechnetGerade()) << fall.meldung;
    ASSERT_EQ(ui.gezeigt.size(), 1u) << fall.meldung;
    EXPECT_NE(ui.gezeigt[0].text.find(fall.meldung), std::string::npos) << ui.gezeigt[0].text;
    fall.feld->setText(alt);
  }

  QSignalSpy ende(&f, &Geschwindigkeitspolarenfenster::fertig);
  f.ButtonBerechnen->click();
  ASSERT_TRUE(ende.wait(120000));
  const Geschwindigkeitspolare& p = f.polare();
  ASSERT_EQ(p.punkte.size(), 3u);
  ASSERT_TRUE(p.klappentrimm.has_value());
  EXPECT_EQ(p.klappentrimm->gruppe, 3);
  const QImage bild = f.Diagramm->bild();
  for (const Polarpunkt& q : p.punkte) {
    EXPECT_NE(q.status, Punktstatus::NichtTrimmbar);
    // With flap trim every point keeps the given 0,2 m and the deflection varies instead.
    EXPECT_NEAR(q.XD, 0.2f, 2e-4f);
    // The pixel at each point's place must lie inside the deflection panel and must not be
    // background.
    const QPoint ort = f.Diagramm->diagramm().KlappenPunkt(q.v, q.klappenausschlag).toPoint();
    EXPECT_TRUE(f.Diagramm->diagramm().klappenFeld().contains(ort));
    EXPECT_NE(bild.pixelColor(ort), QColor(Qt::white));
  }
  QApplication::processEvents();
  const Polarpunkt& q = p.punkte[1];
  QTest::mouseMove(f.Diagramm, f.Diagramm->diagramm().KlappenPunkt(q.v, q.klappenausschlag).toPoint());
  EXPECT_EQ(f.Diagramm->markiert(), 1);
  EXPECT_TRUE(f.Ablesung->text().contains(
      "Klappenausschlag = " + QString::fromStdString(GleitText(RundeAufStellen(q.klappenausschlag, 2)))))
      << f.Ablesung->text().toStdString();

  // a range that stops short of what the points need: those points are "nicht trimmbar", their
  // deflection stands at the limit, drawn there as a cross and written so into the table
  std::vector<float> noetig;
  // The deflections found with the wide range are copied before the next run produces a new polar.
  // They serve as the reference for it.
  for (const Polarpunkt& r : p.punkte) noetig.push_back(r.klappenausschlag);
  // between the needs of the last two points: the last one cannot be trimmed
  const float grenze = RundeAufStellen(0.5f * (noetig[1] + noetig[2]), 3);
  // The deflection may rise or fall from the second point to the third. When it rises, the upper
  // limit is lowered; when it falls, the lower one is raised. With needs of -2 and -4 degrees, the
  // limit -3 becomes the minimum and -4 lies outside.
  const bool nachOben = noetig[2] > noetig[1];
  (nachOben ? f.EditBetaMax : f.EditBetaMin)->setText(QString::fromStdString(GleitText(grenze)));
  QSignalSpy ende2(&f, &Geschwindigkeitspolarenfenster::fertig);
  f.ButtonBerechnen->click();
  ASSERT_TRUE(ende2.wait(120000));
  const Geschwindigkeitspolare& r = f.polare();
  ASSERT_EQ(r.punkte.size(), 3u);
  const QImage bild2 = f.Diagramm->bild();
  int ausserhalb = 0;
  for (size_t i = 0; i < r.punkte.size(); ++i) {
    // Works out from the first run which points fit the narrowed range, on the side where the
    // limit was moved.
    const bool drin = nachOben ? noetig[i] <= grenze : noetig[i] >= grenze;
    SCOPED_TRACE(i);
    if (drin) {
      EXPECT_NE(r.punkte[i].status, Punktstatus::NichtTrimmbar);
      // A narrower range must not change the points that fit it; 0.01 degrees are allowed.
      EXPECT_NEAR(r.punkte[i].klappenausschlag, noetig[i], 0.01f);
      continue;
    }
    ++ausserhalb;
    EXPECT_EQ(r.punkte[i].status, Punktstatus::NichtTrimmbar);
    // Compared exactly, because the deflection is set to the limit itself and not to a value near
    // it.
    EXPECT_EQ(r.punkte[i].klappenausschlag, grenze);
    const QPoint kreuz = f.Diagramm->diagramm().KlappenPunkt(r.punkte[i].v, grenze).toPoint();
    // The two lower arms of the cross are probed, 3 pixels away along the diagonals, where a
    // simple dot or line through the centre would not show.
    EXPECT_NE(bild2.pixelColor(kreuz + QPoint(3, 3)), QColor(Qt::white));
    EXPECT_NE(bild2.pixelColor(kreuz + QPoint(-3, 3)), QColor(Qt::white));
  }
  // Makes sure that the branch for points out of range really ran, and for one point only.
  EXPECT_EQ(ausserhalb, 1);
  const fs::path ordner = fs::temp_directory_path() / ("skavio_klappenpolare_" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  ui.dateien = {ordner / "p.csv"};
  f.ButtonCsv->click();
  const auto zeilen = LeseZeilen(ordner / "p.csv");
  fs::remove_all(ordner);
  ASSERT_EQ(zeilen.size(), 4u);
  EXPECT_NE(zeilen[0].find(";XD in m;Klappenausschlag in Grad;Status;"), std::string::npos) << zeilen[0];
  const std::string& letzte = zeilen[3];
  EXPECT_NE(letzte.find(";" + GleitText(RundeAufStellen(grenze, 5)) + ";nicht trimmbar;"), std::string::npos)
      << letzte;
}

// A wing without a flap field offers no group: the flap trim cannot be chosen.
TEST(Geschwindigkeitspolarenklappentrimm, OhneKlappenNurSchwerpunkt) {
  Fluegelzustand z = skavio::test::Nurfluegel();
  // Flap depths of 0 on the left and right leave the rows in place but no flap area. Row 0 holds
  // the headings and is skipped.
  for (int r = 1; r < z.klappenliste.zeilenzahl(); ++r)
    for (int spalte : {KL::TL, KL::TR}) z.klappenliste.setzeZelle(spalte, r, "0");
  SkriptInteraktion ui;
  Geschwindigkeitspolarenfenster f(z, ui);
  f.show();
  EXPECT_EQ(f.ComboGruppe->count(), 0);
  EXPECT_FALSE(f.RadioKlappe->isEnabled());
  EXPECT_TRUE(f.RadioSchwerpunkt->isChecked());
  EXPECT_FALSE(f.EditXD->isEnabled());
}

}  // namespace
}  // namespace skavio::app

namespace skavio::app {
namespace {

// SKAVIO_KLAPPENPOLARFOTO=<png>: the polar of the example wing trimmed by its elevons at 0,24 m.
TEST(PolarfensterFoto, BeispielfluegelMitKlappentrimm) {
  const QByteArray foto = qgetenv("SKAVIO_KLAPPENPOLARFOTO");
  if (foto.isEmpty()) GTEST_SKIP() << "SKAVIO_KLAPPENPOLARFOTO not set";
  Fluegelzustand z;
  SkriptInteraktion ui;
  z.profilVerzeichnis = std::string(SKAVIO_BIN_DIR) + "/Profile";
  ASSERT_TRUE(FluegelLaden(std::string(SKAVIO_BIN_DIR) + "/Beispiele/Nurfluegel.flg", z, ui, [] {}));
  // Set after loading and before the window is built, so that the window starts with this centre
  // of gravity.
  z.XD = 0.24f;
  Geschwindigkeitspolarenfenster f(z, ui);
  f.resize(1100, 900);
  f.show();
  // The range is now given as speed: 7 to 20 m/s in steps of 0,5 makes 27 points.
  f.RadioV->setChecked(true);
  f.RadioKlappe->setChecked(true);
  f.EditWirbelzahl->setText("31");
  f.EditVon->setText("7");
  f.EditBis->setText("20");
  f.EditSchritt->setText("0,5");
  QSignalSpy ende(&f, &Geschwindigkeitspolarenfenster::fertig);
  f.ButtonBerechnen->click();
  ASSERT_TRUE(ende.wait(300000));
  QApplication::processEvents();
  const Polarpunkt& q = f.polare().punkte[size_t(f.polare().besteGleitzahl)];
  // Points at best glide in the deflection panel, so that the picture shows the read-out for it.
  QTest::mouseMove(f.Diagramm, f.Diagramm->diagramm().KlappenPunkt(q.v, q.klappenausschlag).toPoint());
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(foto)));
}

}  // namespace
}  // namespace skavio::app
