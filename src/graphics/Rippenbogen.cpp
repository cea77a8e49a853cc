#include "graphics/Rippenbogen.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "basis/Textdatei.h"

namespace skavio::grafik {

namespace {

using werkstatt::Grenzen;
using werkstatt::Zeichnung;

// One piece of one page: a rib drawing placed with its point (x0, y0) (drawing mm) at the top left of
// the piece (page mm from the top left of the drawing area), cut to the piece.
struct Stueck {
  const Zeichnung* zeichnung = nullptr;
  double x0 = 0, y0 = 0;         // drawing point at the piece's top left (drawing y upwards)
  double links = 0, oben = 0;    // piece position in the drawing area, mm
  double breite = 0, hoehe = 0;  // piece size, mm
  std::string teil;              // "Teil 2 von 4" for a spread rib
};

struct Seite {
  std::vector<Stueck> stuecke;
};

std::vector<Seite> Verteilen(const std::vector<werkstatt::Rippe>& rippen, double W, double H) {
  std::vector<Seite> seiten;
  double frei = 0;  // height left on the last page
  for (const auto& r : rippen) {
    const Grenzen g = r.zeichnung.grenzen();
    if (g.breite() <= W && g.hoehe() <= H) {
      if (seiten.empty() || g.hoehe() > frei) {
        seiten.emplace_back();
        frei = H;
      }
      seiten.back().stuecke.push_back({&r.zeichnung, g.xmin, g.ymax, 0, H - frei, g.breite(), g.hoehe(), {}});
      frei -= g.hoehe() + werkstatt::RippenAbstandMm;
      continue;
    }
    // spread over pages of its own, column by column, row by row
    const int spalten = static_cast<int>(std::ceil(g.breite() / W)),
              zeilen = static_cast<int>(std::ceil(g.hoehe() / H));
    int k = 0;
    for (int z = 0; z < zeilen; ++z) {
      for (int s = 0; s < spalten; ++s) {
        Stueck st{&r.zeichnung,
                  g.xmin + s * W,
                  g.ymax - z * H,
                  0,
                  0,
                  std::min(W, g.breite() - s * W),
                  std::min(H, g.hoehe() - z * H),
                  {}};
        st.teil = "Teil " + std::to_string(++k) + " von " + std::to_string(spalten * zeilen) + " (Spalte " +
                  std::to_string(s + 1) + ", Reihe " + std::to_string(z + 1) + ")";
        seiten.push_back({{st}});
      }
    }
    frei = 0;
  }
  if (seiten.empty()) seiten.emplace_back();
  return seiten;
}

void Zeichne(QPainter& p, const Stueck& st, double mm) {
  p.save();
  p.setClipRect(QRectF(st.links * mm, st.oben * mm, st.breite * mm, st.hoehe * mm));
  // drawing mm (y up) -> area mm (y down)
  auto punkt = [&](const werkstatt::Punkt& q) {
    return QPointF((st.links + q.x - st.x0) * mm, (st.oben + st.y0 - q.y) * mm);
  };
  for (const auto& l : st.zeichnung->linien) {
    if (l.punkte.size() < 2) continue;
    const bool kontur = l.ebene == werkstatt::EbeneKontur;
    QPen stift(kontur ? Qt::black : QColor(0, 0, 192), (kontur ? 0.25 : 0.15) * mm);
    if (l.ebene == werkstatt::EbeneTrennlinie) stift.setStyle(Qt::DashLine);
    p.setPen(stift);
    QPainterPath weg(punkt(l.punkte.front()));
    for (size_t i = 1; i < l.punkte.size(); ++i) weg.lineTo(punkt(l.punkte[i]));
    if (l.geschlossen) weg.closeSubpath();
    p.drawPath(weg);
  }
  p.setPen(Qt::black);
  for (const auto& t : st.zeichnung->texte) {
    QFont f("Liberation Sans");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.hoehe * 1.4 * mm))));
    p.setFont(f);
    p.drawText(punkt(t.ort), QString::fromStdString(t.text));
  }
  p.restore();
}

// Crop marks at the corners of the drawing area, the check scale and the page line under it.
void Rahmen(QPainter& p, double W, double H, double mm, const QString& zeile) {
  p.setPen(QPen(Qt::black, 0.2 * mm));
  const double l = 6, abstand = 1.5;
  for (double x : {0.0, W})
    for (double y : {0.0, H}) {
      const double sx = x == 0 ? -1 : 1, sy = y == 0 ? -1 : 1;
      p.drawLine(QPointF((x + sx * abstand) * mm, y * mm), QPointF((x + sx * (abstand + l)) * mm, y * mm));
      p.drawLine(QPointF(x * mm, (y + sy * abstand) * mm), QPointF(x * mm, (y + sy * (abstand + l)) * mm));
    }
  // the check scale: a bar exactly 100 mm long with end ticks
  const double yb = H + 10;
  p.fillRect(QRectF(0, (yb - 0.5) * mm, Pruefmass * mm, 1.0 * mm), Qt::black);
  p.drawLine(QPointF(0, (yb - 3) * mm), QPointF(0, (yb + 3) * mm));
  p.drawLine(QPointF(Pruefmass * mm, (yb - 3) * mm), QPointF(Pruefmass * mm, (yb + 3) * mm));
  QFont f("Liberation Sans");
  f.setPixelSize(static_cast<int>(std::lround(3.0 * mm)));
  p.setFont(f);
  p.drawText(QPointF((Pruefmass + 4) * mm, (yb + 1.2) * mm), QStringLiteral("Prüfmaß 100 mm – ") + zeile);
}

}  // namespace

Rippenbogen RippenbogenErzeugen(const std::vector<werkstatt::Rippe>& rippen, Blattformat format) {
  const QPageSize groesse(format == Blattformat::A3 ? QPageSize::A3 : QPageSize::A4);
  const QSizeF hochkant = groesse.size(QPageSize::Millimeter);
  double breitest = 0;
  for (const auto& r : rippen) breitest = std::max(breitest, r.zeichnung.grenzen().breite());
  // landscape when a rib does not fit across the portrait page but fits across the landscape one
  const bool quer = breitest > hochkant.width() - 2 * BlattRand;
  const double seiteB = quer ? hochkant.height() : hochkant.width();
  const double seiteH = quer ? hochkant.width() : hochkant.height();
  const double W = seiteB - 2 * BlattRand, H = seiteH - 2 * BlattRand - Pruefmassleiste;
  const std::vector<Seite> seiten = Verteilen(rippen, W, H);

  Rippenbogen b;
  QBuffer puffer(&b.pdf);
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Skavio"));
    pdf.setTitle(QStringLiteral("Rippen-Schablonen"));
    pdf.setPageLayout(
        QPageLayout(groesse, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const double mm = pdf.resolution() / 25.4;
    QPainter p(&pdf);
    for (size_t k = 0; k < seiten.size(); ++k) {
      if (k > 0) pdf.newPage();
      p.save();
      p.translate(BlattRand * mm, BlattRand * mm);
      QString zeile = QStringLiteral("Seite %1 von %2").arg(k + 1).arg(seiten.size());
      for (const auto& st : seiten[k].stuecke) {
        Zeichne(p, st, mm);
        if (!st.teil.empty()) zeile += QStringLiteral(", ") + QString::fromStdString(st.teil);
      }
      Rahmen(p, W, H, mm, zeile);
      p.restore();
    }
    p.end();
  }
  b.seiten = static_cast<int>(seiten.size());
  return b;
}

int RippenbogenPdf(const std::vector<werkstatt::Rippe>& rippen, Blattformat format,
                   const std::filesystem::path& datei) {
  const Rippenbogen b = RippenbogenErzeugen(rippen, format);
  SchreibeDatei(datei, std::string(b.pdf.constData(), static_cast<size_t>(b.pdf.size())));
  return b.seiten;
}

}  // namespace skavio::grafik
