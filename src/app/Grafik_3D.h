// Grafik3DFenster "3D-Grafik": the wing model in an OpenGL view that fills the window. Left button rotates,
// right button shifts, the wheel moves the wing nearer or farther; the menu switches between wire
// frame and filled faces, sets the colours and the picture size, saves the picture as BMP or JPEG and
// opens the print preview. The window is made only when the user opens it, so no OpenGL object exists
// before; where no OpenGL context can be had, OpenGLVerfuegbar says why.
#pragma once

#include <QMainWindow>
#include <QOpenGLWidget>
#include <functional>
#include <optional>

#include "app/QtInteraktion.h"
#include "basis/Interaktion.h"
#include "graphics/Ansicht3D.h"
#include "wing/Fluegelzustand.h"

class QAction;
class QColor;

namespace skavio::app {

// ansichtFlaeche: draws the scene on every paint and turns the mouse into view changes.
class OpenGLFlaeche : public QOpenGLWidget {
  Q_OBJECT
 public:
  OpenGLFlaeche(grafik::Szene3D& szene, QWidget* parent);

 protected:
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  grafik::Szene3D& szene_;
  QPoint letzte_;  // last mouse position
};

class Grafik3DFenster : public QMainWindow {
  Q_OBJECT
 public:
  // szene holds the model, the view and the colours; it outlives the window (the main window owns it).
  Grafik3DFenster(const Fluegelzustand& z, grafik::Szene3D& szene, Interaktion& ui,
                  QWidget* parent = nullptr);

  OpenGLFlaeche* ansichtFlaeche = nullptr;
  QAction *AlsBitmap = nullptr, *AlsJpeg = nullptr, *Drucken = nullptr, *FensterSchliessen = nullptr;
  QAction *AlsGittergrafik = nullptr, *MitGefuelltenFlaechen = nullptr, *Fluegelfarbe = nullptr,
          *Hintergrundfarbe = nullptr, *Bildgroesse = nullptr, *AnsichtZuruecksetzen = nullptr;

  // Colour dialog (ColorDialog1); tests answer it themselves.
  std::function<std::optional<QColor>(const QColor& start)> farbWahl;

  // The picture as the view renders it, at the control's size.
  QImage Bild();
  // Client size of the view; the window keeps its centre.
  void SetzeBildgroesse(int breite, int hoehe);
  // Rebuilds the model and sets the start distance (the window is shown).
  void ModellNeu();

  void AlsGittergrafikClick();
  void MitGefuelltenFlaechenClick();
  void FluegelfarbeClick();
  void HintergrundfarbeClick();
  void AlsBitmapClick();
  void AlsJpegClick();
  void DruckenClick();
  void BildgroesseClick();
  void AnsichtZuruecksetzenClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void MenuAnlegen();
  void Speichern(const char* endung, const char* filter, const char* format);

  const Fluegelzustand& z_;
  grafik::Szene3D& szene_;
  Fensterdialoge ui_;
};

// Whether an OpenGL context with immediate mode can be made on this display; else the reason, as a
// text for the user.
bool OpenGLVerfuegbar(std::string& grund);

}  // namespace skavio::app
