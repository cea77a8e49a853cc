/*
 * Renders one polar chart to a PNG file: it starts Qt if needed, translates the option words
 * through two lookup tables, fills the display settings and lets Polargrafik paint into an image.
 * The tables and the Qt application are function-local statics, created on first use and kept
 * until the program ends.
 */
#include "cli/grafik/Polardiagramm.h"

#include <QGuiApplication>
#include <iostream>
#include <map>

#include "graphics/Bildexport.h"
#include "graphics/Polargrafik.h"

namespace skavio::cli {

namespace {

using grafik::Gitter;
using grafik::Polardiagramm;

const std::map<std::string, Polardiagramm>& Arten() {
  static const std::map<std::string, Polardiagramm> arten{
      {"v", Polardiagramm::Geschwindigkeit}, {"cd-ca", Polardiagramm::CdCa},
      {"alfa-ca", Polardiagramm::AlfaCa},    {"alfa-cm", Polardiagramm::AlfaCm},
      {"ut-lt", Polardiagramm::UtLtCa},
  };
  return arten;
}

const std::map<std::string, Gitter>& Gitterarten() {
  static const std::map<std::string, Gitter> arten{
      {"none", Gitter::Kein}, {"punkte", Gitter::Punkte}, {"linien", Gitter::Linien}};
  return arten;
}

// Text and pictures need a QGuiApplication; without a screen it runs on the offscreen platform.
void QtBereit() {
  // Qt allows one application object per process, so an existing one is used.
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to these, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "skavio-cli";
  static char* argv[] = {name, nullptr};
  // Filters messages only while the application is built: critical and fatal ones still reach
  // std::cerr, and the previous handler is then restored.
  const QtMessageHandler vorher =
      qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << text.toStdString() << '\n';
      });
  static QGuiApplication app(argc, argv);
  qInstallMessageHandler(vorher);
}

}  // namespace

void PolarBildSpeichern(const EpplerPolare& polare, const PolarBild& b, bool blasen) {
  QtBereit();
  grafik::PolarAnzeige anzeige;
  // The lookup throws for a word that is not in the table, so b must hold checked words.
  anzeige.gitter = Gitterarten().at(b.gitter);
  anzeige.ausblenden = !b.abgeloesteZeigen;
  anzeige.cdMax = b.cdMax;
  anzeige.blasen = blasen;
  anzeige.oberflaechenCode = polare.oberflaechenCode;
  QImage bild(b.breite, b.hoehe, QImage::Format_RGB32);
  grafik::Polargrafik g;
  g.Zeichne(Arten().at(b.art), polare.PolarErgebnis(), anzeige, bild);
  grafik::SpeicherePng(bild, b.datei);
}

}  // namespace skavio::cli
