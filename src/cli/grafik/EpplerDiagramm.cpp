/*
 * Draws one chart of computed polars into an image in memory and saves it as PNG. Qt is made ready
 * first, then the chart settings are filled from the order and the polars. Two constant tables,
 * built on first use, translate the option words into the chart and grid types.
 */
#include "cli/grafik/EpplerDiagramm.h"

#include <QGuiApplication>
#include <iostream>
#include <map>

#include "cli/grafik/QtBereit.h"
#include "graphics/Bildexport.h"
#include "graphics/Polargrafik.h"

namespace skavio::cli {

namespace {

using grafik::EpplerDiagramm;
using grafik::Gitter;

const std::map<std::string, EpplerDiagramm>& Arten() {
  static const std::map<std::string, EpplerDiagramm> arten{
      {"v", EpplerDiagramm::Geschwindigkeit}, {"cd-ca", EpplerDiagramm::CdCa},
      {"alfa-ca", EpplerDiagramm::AlfaCa},    {"alfa-cm", EpplerDiagramm::AlfaCm},
      {"ut-lt", EpplerDiagramm::UtLtCa},
  };
  return arten;
}

const std::map<std::string, Gitter>& Gitterarten() {
  static const std::map<std::string, Gitter> arten{
      {"none", Gitter::Kein}, {"punkte", Gitter::Punkte}, {"linien", Gitter::Linien}};
  return arten;
}

}  // namespace

void PolarBildSpeichern(const EpplerPolare& polare, const PolarBild& b, bool blasen) {
  skavio::cli::QtBereit();
  grafik::PolarAnzeige anzeige;
  // at() throws std::out_of_range for an unknown word, so both words must be checked before the
  // call.
  anzeige.gitter = Gitterarten().at(b.gitter);
  // The option says "show", the chart setting says "hide", hence the negation.
  anzeige.ausblenden = !b.abgeloesteZeigen;
  anzeige.cdMax = b.cdMax;
  anzeige.blasen = blasen;
  anzeige.oberflaeche = polare.oberflaeche;
  QImage bild(b.breite, b.hoehe, QImage::Format_RGB32);
  grafik::Polargrafik g;
  g.Zeichne(Arten().at(b.art), polare.PolarErgebnis(), anzeige, bild);
  grafik::SpeicherePng(bild, b.datei);
}

}  // namespace skavio::cli
