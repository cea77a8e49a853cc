#include "cli/grafik/Geschwindigkeitspolarenbild.h"

#include <QGuiApplication>

#include "graphics/Bildexport.h"
#include "graphics/Geschwindigkeitspolarendiagramm.h"

namespace skavio::cli {

void GeschwindigkeitspolarenbildSpeichern(const Geschwindigkeitspolare& p, const std::string& datei,
                                          int breite, int hoehe) {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "skavio-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
  }
  grafik::Geschwindigkeitspolarendiagramm d;
  d.Einrichten(p, breite, hoehe);
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  d.Zeichne(bild, p);
  grafik::SpeicherePng(bild, datei);
}

}  // namespace skavio::cli
