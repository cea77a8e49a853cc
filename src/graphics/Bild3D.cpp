/*
 * Sets up an OpenGL context on an invisible surface and renders the scene into a framebuffer
 * object there. Erzeuge goes through context, surface, activation, checks and buffer in that
 * order, because each step needs the earlier ones. Drawing and reading back rely on the complete
 * set, while the destructor also copes with a half-built one.
 */
#include "graphics/Bild3D.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include "graphics/Zeichne3D.h"

namespace skavio::grafik {

namespace {
QSurfaceFormat Format3D() {
  QSurfaceFormat f = QSurfaceFormat::defaultFormat();
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setDepthBufferSize(24);
  return f;
}
}  // namespace

void Setze3DFormat() {
  QSurfaceFormat::setDefaultFormat(Format3D());
}

std::unique_ptr<Bild3D> Bild3D::Erzeuge(int breite, int hoehe, std::string& fehler) {
  std::unique_ptr<Bild3D> b(new Bild3D);
  b->breite_ = breite;
  b->hoehe_ = hoehe;
  b->kontext_ = std::make_unique<QOpenGLContext>();
  b->kontext_->setFormat(Format3D());
  if (!b->kontext_->create()) {
    fehler = "Es kann keine OpenGL-Umgebung angelegt werden.";
    return nullptr;
  }
  b->flaeche_ = std::make_unique<QOffscreenSurface>();
  // Takes the format the context really got, which may differ from the one requested, so that
  // surface and context fit together in makeCurrent.
  b->flaeche_->setFormat(b->kontext_->format());
  b->flaeche_->create();
  if (!b->flaeche_->isValid() || !b->kontext_->makeCurrent(b->flaeche_.get())) {
    fehler = "Die OpenGL-Umgebung lässt sich nicht aktivieren.";
    return nullptr;
  }
  // Immediate mode needs a compatibility context (or an old one without profiles).
  const QSurfaceFormat f = b->kontext_->format();
  if (f.profile() == QSurfaceFormat::CoreProfile || b->kontext_->isOpenGLES()) {
    fehler = "Die OpenGL-Umgebung bietet kein OpenGL 1.1 (nur Core-Profil oder OpenGL ES).";
    return nullptr;
  }
  GLint groesste = 0;
  // The limit can be queried only now that the context is current; checking it first gives a
  // clearer message than a failed buffer.
  b->kontext_->functions()->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &groesste);
  if (breite > groesste || hoehe > groesste) {
    fehler = "Das Bild ist für OpenGL zu groß (höchstens " + std::to_string(groesste) + " Pixel je Seite).";
    return nullptr;
  }
  QOpenGLFramebufferObjectFormat pf;
  pf.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  b->puffer_ = std::make_unique<QOpenGLFramebufferObject>(breite, hoehe, pf);
  if (!b->puffer_->isValid()) {
    fehler = "OpenGL kann kein Bild dieser Größe anlegen.";
    return nullptr;
  }
  return b;
}

Bild3D::~Bild3D() {
  // When Erzeuge gives up early, the object is destroyed with some members still null, hence the
  // checks before makeCurrent.
  if (kontext_ && flaeche_ && kontext_->makeCurrent(flaeche_.get())) {
    puffer_.reset();  // freed while its context is current
    kontext_->doneCurrent();
  }
}

void Bild3D::Zeichne(Szene3D& szene, bool einzeln) {
  kontext_->makeCurrent(flaeche_.get());
  puffer_->bind();
  Zeichne3D(szene, breite_, hoehe_, einzeln);
  kontext_->functions()->glFinish();
}

QImage Bild3D::Bild(Szene3D& szene, bool einzeln) {
  Zeichne(szene, einzeln);
  // RGB32 has no alpha channel, so the picture comes out opaque.
  return puffer_->toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace skavio::grafik
