/*
 * Draws the speed polar into an image, puts the title strip on it and saves the result as PNG. A
 * Qt application is created first if none exists, on the offscreen platform unless the environment
 * names another.
 */
#include "cli/grafik/Geschwindigkeitspolarenbild.h"

#include <QGuiApplication>

#include "graphics/Bildexport.h"
#include "graphics/Geschwindigkeitspolarendiagramm.h"

namespace skavio::cli {

void GeschwindigkeitspolarenbildSpeichern(const Geschwindigkeitspolare& p, const std::string& fluegelName,
                                          const std::string& datei, int breite, int hoehe) {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "skavio-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
  }
  using grafik::Geschwindigkeitspolarendiagramm;
  // The title strip is added later, so the chart gets only the remaining height and the finished
  // picture has the height asked for.
  const int diagrammhoehe = hoehe - Geschwindigkeitspolarendiagramm::TitelHoehe();
  Geschwindigkeitspolarendiagramm d;
  d.Einrichten(p, breite, diagrammhoehe);
  QImage diagramm(breite, diagrammhoehe, QImage::Format_RGB32);
  d.Zeichne(diagramm, p);
  grafik::SpeicherePng(Geschwindigkeitspolarendiagramm::MitTitel(
                           diagramm, Geschwindigkeitspolarendiagramm::Bildtitel(p, fluegelName)),
                       datei);
}

}  // namespace skavio::cli
