/*
 * Turns a loaded wing and a picture order into a 3D scene, renders it off screen and saves the
 * image. Unset options leave the scene's own start values in place. The scene is complete before
 * Qt and OpenGL are started, and a failure to get OpenGL ends in a Fehler with the reason.
 */
#include "cli/grafik/DreiD.h"

#include <QGuiApplication>
#include <iostream>

#include "cli/Befehle.h"
#include "graphics/Bild3D.h"
#include "graphics/Bildexport.h"

namespace skavio::cli {

namespace {

// OpenGL needs a display: the X display when there is one (Xvfb too), else the offscreen platform,
// which then usually has no OpenGL. Qt's start-up notes are no concern of the command line.
void QtMitOpenGL() {
  if (QCoreApplication::instance()) return;
  // A platform chosen by the user wins. In "xcb;offscreen" Qt tries the names from left to right.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
  grafik::Setze3DFormat();
  // Static because QGuiApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "skavio-cli";
  static char* argv[] = {name, nullptr};
  // Only fatal messages pass while the application is built; the previous handler returns
  // afterwards.
  const QtMessageHandler vorher =
      qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtFatalMsg) std::cerr << text.toStdString() << '\n';
      });
  static QGuiApplication app(argc, argv);
  qInstallMessageHandler(vorher);
}

grafik::Farbe3D Farbe(const std::array<int, 3>& c) {
  return grafik::RGB3D(c[0], c[1], c[2]);
}

}  // namespace

void DreiDZeichnen(const Fluegelzustand& z, const DreiDAuftrag& a) {
  grafik::Szene3D s;
  if (a.fluegelFarbe) s.fluegelFarbe = Farbe(*a.fluegelFarbe);
  if (a.hintergrund) s.hintergrundFarbe = grafik::AlsFarbeGL(Farbe(*a.hintergrund));
  // The wing colour goes into the model here, so it must be set before.
  grafik::BaueFluegelmodell(z.fluegelliste, z.fluegelVorhanden, s.fluegelFarbe, s.modell3D, &z.klappenliste);
  if (a.gitter) s.modell3D.SetzeDarstellung(grafik::Darstellungsart::Gitter);
  // The viewer's distance is positive, the scene's negative: 5 becomes -5.
  s.ansicht.abstandZ = a.abstand ? -*a.abstand : grafik::StartAbstand(z.spannweite);
  if (a.drehung) {
    s.ansicht.drehungX = (*a.drehung)[0];
    s.ansicht.drehungY = (*a.drehung)[1];
    s.ansicht.drehungZ = (*a.drehung)[2];
  }
  if (a.verschiebung) {
    s.ansicht.verschiebungX = (*a.verschiebung)[0];
    s.ansicht.verschiebungY = (*a.verschiebung)[1];
  }

  QtMitOpenGL();
  std::string grund;
  auto bild3D = grafik::Bild3D::Erzeuge(a.breite, a.hoehe, grund);
  if (!bild3D)
    throw Fehler("Das 3D-Bild braucht OpenGL: " + grund +
                 " Ohne Bildschirm hilft xvfb-run (z. B. xvfb-run -a skavio-cli 3d ...).");
  grafik::SpeichereBild(bild3D->Bild(s), a.bild, a.format.c_str());
}

}  // namespace skavio::cli
