// The 3D picture without a window: an off-screen surface with its own OpenGL context renders the scene
// into a framebuffer object and reads it back. Needs a QGuiApplication on a platform that offers OpenGL
// (an X display, also Xvfb).
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "graphics/Ansicht3D.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace skavio::grafik {

// The surface format of every 3D context: compatibility profile (immediate mode), 24-bit depth.
void Setze3DFormat();

class Bild3D {
 public:
  // nullptr and the reason in fehler when no OpenGL context or framebuffer of this size can be made.
  static std::unique_ptr<Bild3D> Erzeuge(int breite, int hoehe, std::string& fehler);
  ~Bild3D();

  // Draws the scene and waits until OpenGL is done (einzeln: see Zeichne3D).
  void Zeichne(Szene3D& szene, bool einzeln = false);
  // Draws the scene and returns the picture (RGB32, breite x hoehe).
  QImage Bild(Szene3D& szene, bool einzeln = false);

 private:
  Bild3D() = default;
  std::unique_ptr<QOffscreenSurface> flaeche_;
  std::unique_ptr<QOpenGLContext> kontext_;
  std::unique_ptr<QOpenGLFramebufferObject> puffer_;
  int breite_ = 0, hoehe_ = 0;
};

}  // namespace skavio::grafik
