/*
 * Lays a picture out on a printer page, shows that page scaled down in a dialog and prints it.
 * Layout passes the printer's page measures and the two check boxes to BerechneDrucklayout, keeps
 * the result in layout_ and places the sheet widgets by it. The painting of Druckbereich and
 * DruckenClick both read layout_, so the preview shows the placement that gets printed. A change
 * of the printer settings or of a check box therefore has to be followed by Layout before anything
 * is painted or printed.
 */
#include "app/Grafik_3D_Vorschau_Druck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <algorithm>

namespace skavio::app {

namespace {

// druckFlaeche: the printable area, white, with the picture where the layout puts it.
class Druckbereich : public QWidget {
 public:
  // The form is still being constructed at this point, so only its reference is kept; layout and
  // picture are first read when the widget is painted.
  Druckbereich(const Druckvorschaufenster& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName("PaintBox2");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole picture is scaled into the target rectangle. Without fitting this can be larger
    // than the widget, which then cuts it off just as the printable area does.
    p.drawImage(form_.layout().bildInVorschau, form_.bild());
    p.setPen(QColor(200, 200, 200));
    // A one pixel wide outline is drawn one pixel beyond the rectangle at the right and bottom, so
    // without the -1 these two edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  const Druckvorschaufenster& form_;
};

}  // namespace

// Example: sheet 2000 x 3000, printable area 1800 x 2800 at (100, 100), picture 900 x 700, fitted
// and centred. s = min(2, 4) = 2, so the picture is 1800 x 1400 at (0, 700). k = 480 / 3000 =
// 0.16, the sheet is 320 x 480 at (90, 10) in the frame, the printable area 288 x 448 at (16, 16)
// on it and the picture 288 x 224 at (0, 112).
Drucklayout BerechneDrucklayout(QSizeF seite, QRectF druckbar, QSizeF bild, bool einpassen, bool zentrieren,
                                double rahmen) {
  Drucklayout l;
  // An empty picture would divide by zero, so s stays 1, as it does without fitting: one picture
  // pixel then covers one printer pixel.
  if (einpassen && bild.width() > 0 && bild.height() > 0)
    l.s = std::min(druckbar.width() / bild.width(), druckbar.height() / bild.height());
  const QSizeF gross = bild * l.s;
  // An unfitted picture larger than the printable area gets a negative offset here and loses equal
  // strips on opposite sides.
  const QPointF versatz =
      zentrieren ? QPointF((druckbar.width() - gross.width()) / 2, (druckbar.height() - gross.height()) / 2)
                 : QPointF(0, 0);
  l.bildAufSeite = QRectF(versatz, gross);
  const double lang = std::max(seite.width(), seite.height());
  l.k = lang > 0 ? (rahmen - 20) / lang : 1;
  l.blatt = QRectF((rahmen - l.k * seite.width()) / 2, (rahmen - l.k * seite.height()) / 2,
                   l.k * seite.width(), l.k * seite.height());
  // Scales without shifting, because each rectangle is already relative to the widget that will
  // contain it.
  auto skaliert = [&](const QRectF& r) {
    return QRectF(r.x() * l.k, r.y() * l.k, r.width() * l.k, r.height() * l.k);
  };
  l.druckbereich = skaliert(druckbar);
  l.bildInVorschau = skaliert(l.bildAufSeite);
  return l;
}

Druckvorschaufenster::Druckvorschaufenster(const QImage& bild, const Fluegelzustand& z, Interaktion& ui,
                                           QWidget* parent)
    : QDialog(parent),
      bild_(bild.copy()),
      drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      ui_(ui, this) {
  setObjectName("Form17");
  setWindowTitle("3D-Grafik / Vorschau und Druck");
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // no printer: the page goes into a PDF file beside the wing file
    drucker_->setOutputFormat(QPrinter::PdfFormat);
    // A wing file a/Test.x gives a/Test_3D.pdf. A relative result is put under the program
    // directory if that is known.
    const std::filesystem::path fluegel(z.fluegelDatei);
    std::filesystem::path pdf = fluegel.parent_path() / (fluegel.stem().string() + "_3D.pdf");
    if (pdf.is_relative() && !z.programmVerzeichnis.empty()) pdf = z.programmVerzeichnis / pdf;
    drucker_->setOutputFileName(QString::fromStdString(pdf.string()));
  }

  auto* menu = new QMenuBar(this);
  FensterSchliessen = menu->addAction("Fenster schließen");
  DruckerEinrichten = menu->addAction("Drucker einrichten");
  Drucken = menu->addAction("Drucken");
  FensterSchliessen->setObjectName("FensterSchliessen");
  DruckerEinrichten->setObjectName("DruckerEinrichten");
  Drucken->setObjectName("Drucken");
  connect(FensterSchliessen, &QAction::triggered, this, &QDialog::reject);
  connect(DruckerEinrichten, &QAction::triggered, this, &Druckvorschaufenster::DruckerEinrichtenClick);
  connect(Drucken, &QAction::triggered, this, &Druckvorschaufenster::DruckenClick);

  rahmen_ = new QWidget(this);
  rahmen_->setFixedSize(500, 500);
  rahmen_->setAutoFillBackground(true);
  QPalette pal = rahmen_->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  rahmen_->setPalette(pal);
  blattFlaeche = new QWidget(rahmen_);
  blattFlaeche->setObjectName("PaintBox1");
  blattFlaeche->setAutoFillBackground(true);
  pal.setColor(QPalette::Window, Qt::white);
  blattFlaeche->setPalette(pal);
  // The nesting frame, sheet, printable area matches the coordinates in Drucklayout, so its
  // rectangles can be used directly as widget geometry.
  druckFlaeche = new Druckbereich(*this, blattFlaeche);

  einpassenHaken = new QCheckBox("Bild maßstäblich einpassen", this);
  einpassenHaken->setObjectName("CheckBox1");
  // Both boxes are checked before they are connected, so Layout does not run during the set-up.
  einpassenHaken->setChecked(true);
  zentrierenHaken = new QCheckBox("Bild zentrieren", this);
  zentrierenHaken->setObjectName("CheckBox2");
  zentrierenHaken->setChecked(true);
  connect(einpassenHaken, &QCheckBox::toggled, this, &Druckvorschaufenster::Layout);
  connect(zentrierenHaken, &QCheckBox::toggled, this, &Druckvorschaufenster::Layout);

  auto* spalte = new QVBoxLayout(this);
  spalte->setMenuBar(menu);
  spalte->addWidget(rahmen_);
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(einpassenHaken);
  zeile->addWidget(zentrierenHaken);
  spalte->addLayout(zeile);

  druckerDialog = [this](QPrinter& p) {
    QPrintDialog dialog(&p, this);
    return dialog.exec() == QDialog::Accepted;
  };
  // Comes last, since it needs the printer, both check boxes and the sheet widgets.
  Layout();
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
Druckvorschaufenster::~Druckvorschaufenster() = default;

void Druckvorschaufenster::Layout() {
  const QRectF blatt = drucker_->paperRect(QPrinter::DevicePixel);
  const QRectF druckbar = drucker_->pageRect(QPrinter::DevicePixel);
  // The shift makes the printable area relative to the sheet's corner, as BerechneDrucklayout
  // expects.
  layout_ = BerechneDrucklayout(blatt.size(), druckbar.translated(-blatt.topLeft()), bild_.size(),
                                einpassenHaken->isChecked(), zentrierenHaken->isChecked());
  blattFlaeche->setGeometry(layout_.blatt.toRect());
  druckFlaeche->setGeometry(layout_.druckbereich.toRect());
  druckFlaeche->update();
}

void Druckvorschaufenster::DruckerEinrichtenClick() {
  // An accepted dialog may have changed paper or orientation, so the layout is computed again; a
  // cancelled one leaves it alone.
  if (druckerDialog(*drucker_)) Layout();
}

void Druckvorschaufenster::DruckenClick() {
  if (ui_.hinweis("Wirklich drucken?", MeldungsArt::Warnung, Knoepfe::JaNein) != KnopfJa) return;
  if (drucker_->outputFormat() == QPrinter::PdfFormat) {
    const auto datei = ui_.dateiSpeichern("Drucken in eine PDF-Datei", "PDF-Dateien (*.pdf)|*.pdf",
                                          drucker_->outputFileName().toStdString());
    if (!datei) return;
    // The absolute path does not depend on a later working directory, and it is the suggestion at
    // the next print.
    drucker_->setOutputFileName(QString::fromStdString(std::filesystem::absolute(*datei).string()));
  }
  QPainter p;
  if (!p.begin(drucker_.get())) {
    ui_.hinweis("Der Drucker lässt sich nicht öffnen.", MeldungsArt::Warnung);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The painter's origin on a printer is the corner of the printable area unless full page is set,
  // so bildAufSeite needs no margin added.
  p.drawImage(layout_.bildAufSeite, bild_);
  p.end();
}

}  // namespace skavio::app
