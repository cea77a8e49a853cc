/*
 * Shows the wing as a 3D model that can be turned, shifted and zoomed, with menus for display,
 * colours, saving and printing. View and window work on one scene passed in by the caller: mouse
 * and menu handlers change it and call update, and paintGL draws what it then holds. Opening the
 * window rebuilds the model from the wing state, so edits made while it was closed appear.
 * OpenGLVerfuegbar tells in advance whether a context of the kind the view needs can be had.
 */
#include "app/Grafik_3D.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

#include "app/Fenstergroesse.h"
#include "app/Grafik_3D_Vorschau_Druck.h"
#include "app/Grafikgroesse3D.h"
#include "graphics/Bildexport.h"
#include "graphics/Zeichne3D.h"

namespace skavio::app {

// ---------------------------------------------------------------- ansichtFlaeche

OpenGLFlaeche::OpenGLFlaeche(grafik::Szene3D& szene, QWidget* parent) : QOpenGLWidget(parent), szene_(szene) {
  setObjectName("OpenGLControl1");
  // The format has to be set before the widget is first shown, as the context is then created with
  // it. OpenGLVerfuegbar asks for the same profile and depth.
  QSurfaceFormat f = format();
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setDepthBufferSize(24);
  setFormat(f);
}

void OpenGLFlaeche::paintGL() {
  // The framebuffer counts device pixels: a view 700 wide at a scale of 1.5 is drawn 1050 wide.
  const qreal dpr = devicePixelRatioF();
  grafik::Zeichne3D(szene_, qRound(width() * dpr), qRound(height() * dpr));
}

void OpenGLFlaeche::mousePressEvent(QMouseEvent* e) {
  letzte_ = e->position().toPoint();
}

void OpenGLFlaeche::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Only the step since the last event counts: from (100, 80) to (108, 80) gives 8, 0. letzte_
  // moves on below, else earlier steps would be added again. With both buttons held, turning wins.
  const QPoint d = p - letzte_;
  if (e->buttons() & Qt::LeftButton)
    grafik::Drehen(szene_.ansicht, d.x(), d.y());
  else if (e->buttons() & Qt::RightButton)  // the wing follows the mouse
    grafik::Verschieben(szene_.ansicht, d.x(), d.y(), height(), grafik::Licht3D::oeffnungswinkel);
  else
    return;
  letzte_ = p;
  update();
}

void OpenGLFlaeche::wheelEvent(QWheelEvent* e) {
  grafik::Zoomen(szene_.ansicht, e->angleDelta().y());
  update();
}

// ---------------------------------------------------------------- Grafik3DFenster

Grafik3DFenster::Grafik3DFenster(const Fluegelzustand& z, grafik::Szene3D& szene, Interaktion& ui,
                                 QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), z_(z), szene_(szene), ui_(ui, this) {
  setObjectName("Form15");
  setWindowTitle("3D-Grafik");
  setWindowModality(Qt::ApplicationModal);
  setToolTip("Mausautomatik: Links rotieren, Rechts verschieben, Mausrad zoomen");
  ansichtFlaeche = new OpenGLFlaeche(szene_, this);
  setCentralWidget(ansichtFlaeche);
  MenuAnlegen();
  // The scene may still hold the view of an earlier window. The distance set here is replaced in
  // ModellNeu when the window is shown.
  szene_.ansicht = grafik::Ansicht3D{};  // drehung 20, 20, 0, not shifted, distance 10
  resize(700, 500);

  farbWahl = [this](const QColor& start) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(start, this);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
}

void Grafik3DFenster::MenuAnlegen() {
  auto aktion = [this](QMenu* menu, const char* name, const QString& text, void (Grafik3DFenster::*slot)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* datei = menuBar()->addMenu("Datei");
  QMenu* speichern = datei->addMenu("Grafik speichern unter");
  AlsBitmap = aktion(speichern, "AlsBitmap", "Als Bitmap", &Grafik3DFenster::AlsBitmapClick);
  AlsJpeg = aktion(speichern, "AlsJpeg", "Als Jpeg", &Grafik3DFenster::AlsJpegClick);
  Drucken = aktion(datei, "Drucken", "Drucken ...", &Grafik3DFenster::DruckenClick);
  datei->addSeparator();
  // Connected directly because QWidget::close returns bool and does not fit the slot type of the
  // helper above.
  FensterSchliessen = datei->addAction("Fenster schließen");
  FensterSchliessen->setObjectName("FensterSchliessen");
  connect(FensterSchliessen, &QAction::triggered, this, &QWidget::close);

  QMenu* einst = menuBar()->addMenu("Einstellungen");
  AlsGittergrafik =
      aktion(einst, "AlsGittergrafik", "Als Gittergrafik", &Grafik3DFenster::AlsGittergrafikClick);
  MitGefuelltenFlaechen = aktion(einst, "MitGefuelltenFlaechen", "Mit gefüllten Flächen",
                                 &Grafik3DFenster::MitGefuelltenFlaechenClick);
  // the way of drawing in use is ticked
  auto* darstellung = new QActionGroup(this);
  for (QAction* a : {AlsGittergrafik, MitGefuelltenFlaechen}) {
    a->setCheckable(true);
    darstellung->addAction(a);
  }
  // The group is exclusive, so ticking one entry unticks the other. setChecked does not emit
  // triggered, so no slot runs here.
  MitGefuelltenFlaechen->setChecked(true);
  AnsichtZuruecksetzen = aktion(einst, "AnsichtZuruecksetzen", "Ansicht zurücksetzen",
                                &Grafik3DFenster::AnsichtZuruecksetzenClick);
  einst->addSeparator();
  Fluegelfarbe =
      aktion(einst, "Fluegelfarbe", "Grundfarbe des Flügels einstellen", &Grafik3DFenster::FluegelfarbeClick);
  Hintergrundfarbe = aktion(einst, "Hintergrundfarbe", "Hintergrundfarbe einstellen",
                            &Grafik3DFenster::HintergrundfarbeClick);
  Bildgroesse =
      aktion(einst, "Bildgroesse", "Bildgröße in Pixel einstellen", &Grafik3DFenster::BildgroesseClick);
}

void Grafik3DFenster::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Spontaneous events come from the window system, such as restoring a minimized window; they
  // must not reset the drawing mode and the distance.
  if (!e->spontaneous()) ModellNeu();
}

void Grafik3DFenster::ModellNeu() {
  grafik::BaueFluegelmodell(z_.fluegelliste, z_.fluegelVorhanden, szene_.fluegelFarbe, szene_.modell3D,
                            &z_.klappenliste);
  // The rebuilt model is filled again, so the tick has to follow. Below, only the distance is
  // renewed; rotation and shift stay.
  MitGefuelltenFlaechen->setChecked(true);
  szene_.ansicht.abstandZ = grafik::StartAbstand(z_.spannweite);
  ansichtFlaeche->update();
}

QImage Grafik3DFenster::Bild() {
  // grabFramebuffer renders the scene anew and returns device pixels, so on a scaled screen the
  // picture is larger than the widget. RGB32 drops the alpha channel.
  return ansichtFlaeche->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void Grafik3DFenster::SetzeBildgroesse(int breite, int hoehe) {
  const QPoint mitte = frameGeometry().center();
  // The menu bar takes part of the window, so the difference to the view is kept: a 700 x 500
  // window with a 700 x 475 view becomes 800 x 625 for a picture of 800 x 600.
  resize(width() - ansichtFlaeche->width() + breite, height() - ansichtFlaeche->height() + hoehe);
  QRect r = frameGeometry();
  r.moveCenter(mitte);
  move(r.topLeft());
  FensterImBildschirm(this);  // the menus stay reachable, also for a picture larger than the screen
  ansichtFlaeche->update();
}

void Grafik3DFenster::AlsGittergrafikClick() {
  szene_.modell3D.SetzeDarstellung(grafik::Darstellungsart::Gitter);
  AlsGittergrafik->setChecked(true);
  ansichtFlaeche->update();
}

void Grafik3DFenster::MitGefuelltenFlaechenClick() {
  szene_.modell3D.SetzeDarstellung(grafik::Darstellungsart::Gefuellt);
  MitGefuelltenFlaechen->setChecked(true);
  ansichtFlaeche->update();
}

// The view as the window opened: turned 20, 20, 0, not shifted, one and a half spans away.
void Grafik3DFenster::AnsichtZuruecksetzenClick() {
  szene_.ansicht = grafik::Ansicht3D{};
  // Has to follow the reset, which would otherwise leave the default distance whatever the span.
  szene_.ansicht.abstandZ = grafik::StartAbstand(z_.spannweite);
  ansichtFlaeche->update();
}

void Grafik3DFenster::FluegelfarbeClick() {
  const grafik::FarbeGL alt = grafik::AlsFarbeGL(szene_.fluegelFarbe);
  const auto c = farbWahl(QColor::fromRgbF(alt.r, alt.g, alt.b));
  if (!c) return;
  // The colour goes into the faces when they are built, so update alone would not show it.
  // ModellNeu would also reset the distance the user has zoomed to.
  szene_.fluegelFarbe = grafik::RGB3D(c->red(), c->green(), c->blue());
  // new faces: the drawing returns to filled
  grafik::BaueFluegelmodell(z_.fluegelliste, z_.fluegelVorhanden, szene_.fluegelFarbe, szene_.modell3D,
                            &z_.klappenliste);
  MitGefuelltenFlaechen->setChecked(true);
  ansichtFlaeche->update();
}

void Grafik3DFenster::HintergrundfarbeClick() {
  const grafik::FarbeGL& h = szene_.hintergrundFarbe;
  const auto c = farbWahl(QColor::fromRgbF(h.r, h.g, h.b));
  if (!c) return;
  // QColor counts from 0 to 255, the scene from 0 to 1: 51 becomes 0.2. No faces depend on it, so
  // a repaint is enough.
  szene_.hintergrundFarbe = {static_cast<float>(c->red()) / 255.0f, static_cast<float>(c->green()) / 255.0f,
                             static_cast<float>(c->blue()) / 255.0f};
  ansichtFlaeche->update();
}

void Grafik3DFenster::Speichern(const char* endung, const char* filter, const char* format) {
  const QImage bild = Bild();  // taken before the dialog covers the view
  const auto vorschlag = grafik::VorgeschlagenerBildname(z_.fluegelDatei, endung, z_.programmVerzeichnis);
  auto datei = ui_.dateiSpeichern("Grafik speichern unter", filter, vorschlag);
  if (!datei) return;
  // A name without an extension gets one, Bild becoming Bild.BMP; a name with another extension is
  // kept, and the format still comes from the menu entry.
  if (!datei->has_extension()) *datei += endung;
  try {
    grafik::SpeichereBild(bild, *datei, format);
  } catch (const std::exception& f) {
    ui_.hinweis(f.what(), MeldungsArt::Warnung);
  }
}

void Grafik3DFenster::AlsBitmapClick() {
  Speichern(".BMP", "Bitmaps *.BMP |*.BMP", "BMP");
}

void Grafik3DFenster::AlsJpegClick() {
  Speichern(".JPG", "Bitmaps *.JPG |*.JPG", "JPEG");
}

void Grafik3DFenster::DruckenClick() {
  Druckvorschaufenster vorschau(Bild(), z_, ui_, this);
  vorschau.exec();
}

void Grafik3DFenster::BildgroesseClick() {
  Bildgroessenfenster dialog(this, ui_);
  dialog.exec();
}

// ---------------------------------------------------------------- OpenGL at all?

bool OpenGLVerfuegbar(std::string& grund) {
  // grund is written only when the answer is false. Platforms without a screen are sorted out by
  // name before a context is created.
  const QString plattform = QGuiApplication::platformName();
  if (plattform == "offscreen" || plattform == "minimal") {
    grund = "Die 3D-Grafik braucht OpenGL auf einem Bildschirm; hier läuft das Programm ohne Bildschirm (" +
            plattform.toStdString() + ").";
    return false;
  }
  QOpenGLContext kontext;
  QSurfaceFormat f;
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setDepthBufferSize(24);
  kontext.setFormat(f);
  if (!kontext.create()) {
    grund = "Die 3D-Grafik braucht OpenGL, es lässt sich aber keine OpenGL-Umgebung anlegen.";
    return false;
  }
  // create may succeed with a format other than the one asked for, so the one actually obtained is
  // checked.
  if (kontext.isOpenGLES() || kontext.format().profile() == QSurfaceFormat::CoreProfile) {
    grund = "Die 3D-Grafik braucht OpenGL 1.1; dieser Bildschirm bietet nur OpenGL ES oder das Core-Profil.";
    return false;
  }
  return true;
}

}  // namespace skavio::app
