// Druckvorschaufenster "3D-Grafik / Vorschau und Druck": the 3D picture on the page of the chosen printer,
// fitted and centred if wanted, and printed after "Wirklich drucken?". Without any printer the page goes to a
// PDF file.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "wing/Fluegelzustand.h"

class QCheckBox;
class QPrinter;
class QAction;

namespace skavio::app {

// Where the picture goes on the page, all in the printer's pixels, and how the preview shows it.
struct Drucklayout {
  double s = 1;           // picture scale
  QRectF bildAufSeite;    // the picture, relative to the printable area
  double k = 1;           // preview pixels per printer pixel
  QRectF blatt;           // the sheet in the 500 x 500 preview frame
  QRectF druckbereich;    // the printable area, relative to the sheet, in preview pixels
  QRectF bildInVorschau;  // the picture, relative to the printable area, in preview pixels
};

// seite: the sheet (origin 0, 0); druckbar: the printable area on it; bild: picture size. Fitted, the
// picture is as large as fits the printable area; centred, it lies in its middle, else at its top left.
// The sheet's long side fills the frame less 20 pixels.
Drucklayout BerechneDrucklayout(QSizeF seite, QRectF druckbar, QSizeF bild, bool einpassen, bool zentrieren,
                                double rahmen = 500);

class Druckvorschaufenster : public QDialog {
  Q_OBJECT
 public:
  Druckvorschaufenster(const QImage& bild, const Fluegelzustand& z, Interaktion& ui,
                       QWidget* parent = nullptr);
  ~Druckvorschaufenster() override;

  QWidget* blattFlaeche = nullptr;       // the sheet
  QWidget* druckFlaeche = nullptr;       // the printable area with the picture
  QCheckBox* einpassenHaken = nullptr;   // "Bild maßstäblich einpassen"
  QCheckBox* zentrierenHaken = nullptr;  // "Bild zentrieren"
  QAction *FensterSchliessen = nullptr, *DruckerEinrichten = nullptr, *Drucken = nullptr;

  // Printer set-up dialog; tests answer it themselves (true: accepted).
  std::function<bool(QPrinter&)> druckerDialog;

  QPrinter& drucker() { return *drucker_; }
  const Drucklayout& layout() const { return layout_; }
  const QImage& bild() const { return bild_; }

  void Layout();
  void DruckerEinrichtenClick();
  // Asks "Wirklich drucken?" and prints only after yes.
  void DruckenClick();

 private:
  QImage bild_;  // own copy of the 3D picture
  std::unique_ptr<QPrinter> drucker_;
  Drucklayout layout_;
  Fensterdialoge ui_;
  QWidget* rahmen_ = nullptr;
};

}  // namespace skavio::app
