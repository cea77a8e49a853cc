/*
 * Draws the 3D scene with fixed-function OpenGL and needs a current context. Zeichne3D sets state,
 * light, projection and view, then lets the model draw itself through a GLZeichner. That drawer
 * collects the background fills and edges of the wire frame in two batches, and Abschliessen draws
 * them before a change that would affect them, and once more at the end.
 */
#include "graphics/Zeichne3D.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace skavio::grafik {

namespace {
void EinPolygon(const Vektor3& n, const std::vector<TPunkt3D>& punkte, std::optional<FarbeGL> farbe) {
  glBegin(GL_POLYGON);
  glNormal3f(n.X, n.Y, n.Z);
  for (const auto& p : punkte) {
    const FarbeGL c = farbe ? *farbe : AlsFarbeGL(p.Farbe);
    glColor3f(c.r, c.g, c.b);
    glVertex3f(p.X, p.Y, p.Z);
  }
  glEnd();
}
}  // namespace

// Colours are resolved while collecting. The corners of all polygons share one list, and eckenzahl
// tells how many belong to each.
void GLZeichner::Stapel::Dazu(const Vektor3& n, const std::vector<TPunkt3D>& punkte,
                              std::optional<FarbeGL> farbe) {
  normalen.push_back(n);
  eckenzahl.push_back(static_cast<int>(punkte.size()));
  for (const auto& p : punkte) ecken.push_back({farbe ? *farbe : AlsFarbeGL(p.Farbe), p.X, p.Y, p.Z});
}

void GLZeichner::Stapel::Zeichnen() const {
  // k runs on across the polygons: with counts 4 and 3 the first takes corners 0 to 3, the second
  // 4 to 6.
  size_t k = 0;
  for (size_t i = 0; i < normalen.size(); ++i) {
    glBegin(GL_POLYGON);
    glNormal3f(normalen[i].X, normalen[i].Y, normalen[i].Z);
    for (int e = 0; e < eckenzahl[i]; ++e, ++k) {
      const Ecke& c = ecken[k];
      glColor3f(c.farbe.r, c.farbe.g, c.farbe.b);
      glVertex3f(c.x, c.y, c.z);
    }
    glEnd();
  }
}

void GLZeichner::Stapel::Leeren() {
  normalen.clear();
  eckenzahl.clear();
  ecken.clear();
}

// Fills go first, so their depths are in the buffer when the edges are tested against them; that
// is what hides lines lying behind a face.
void GLZeichner::Abschliessen() {
  if (fuellungen_.Leer() && kanten_.Leer()) return;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(faktor_, einheiten_);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // the hiding faces of the wire frame are exactly the background: no light on them
  const GLboolean licht = glIsEnabled(GL_LIGHTING);
  glDisable(GL_LIGHTING);
  fuellungen_.Zeichnen();
  if (licht) glEnable(GL_LIGHTING);
  // Switched off directly, not through PolygonversatzAus, which would clear versatz_ before it is
  // read below.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  kanten_.Zeichnen();
  fuellungen_.Leeren();
  kanten_.Leeren();
  // back to the state the calls asked for last
  Polygonmodus(modus_);
  // Passing the stored values makes the comparison in PolygonversatzAn come out equal, so it does
  // not call back into Abschliessen.
  if (versatz_) PolygonversatzAn(faktor_, einheiten_);
}

void GLZeichner::Einheitsmatrix() {
  // Collected corners are in the coordinates of the current matrix, so they must be drawn before
  // it changes; the same holds for Verschiebe and Drehe.
  Abschliessen();
  glLoadIdentity();
}

void GLZeichner::Verschiebe(float x, float y, float z) {
  Abschliessen();
  glTranslatef(x, y, z);
}

void GLZeichner::Drehe(float grad, float x, float y, float z) {
  Abschliessen();
  glRotatef(grad, x, y, z);
}

// Does not draw the batches, so collected polygons come out under the name loaded when
// Abschliessen runs. With einzeln_ set, each polygon is drawn at once under the current name.
void GLZeichner::Name(std::uint16_t nummer) {
  glLoadName(nummer);
}

void GLZeichner::Polygonmodus(Darstellungsart art) {
  modus_ = art;
  const GLenum modus = art == Darstellungsart::Gefuellt ? GL_FILL
                       : art == Darstellungsart::Gitter ? GL_LINE
                                                        : GL_POINT;
  glPolygonMode(GL_FRONT_AND_BACK, modus);
}

void GLZeichner::Beidseitig(bool beidseitig) {
  // While beidseitig_ is empty the culling state counts as unknown, and the call goes through to
  // OpenGL.
  if (beidseitig_ && *beidseitig_ == beidseitig) return;
  Abschliessen();  // culling changes for what follows
  beidseitig_ = beidseitig;
  if (beidseitig)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
}

void GLZeichner::PolygonversatzAn(float faktor, float einheiten) {
  // One offset applies to the whole batch of fills, so those collected under the old values are
  // drawn before the members change.
  if (faktor != faktor_ || einheiten != einheiten_) Abschliessen();
  versatz_ = true;
  faktor_ = faktor;
  einheiten_ = einheiten;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(faktor, einheiten);
}

void GLZeichner::PolygonversatzAus() {
  versatz_ = false;
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GLZeichner::Polygon(const Vektor3& n, const std::vector<TPunkt3D>& punkte,
                         std::optional<Farbe3D> farbe) {
  const std::optional<FarbeGL> f = farbe ? std::optional<FarbeGL>(AlsFarbeGL(*farbe)) : std::nullopt;
  // Collects only in the state in which Abschliessen draws edges: line mode without offset.
  // Anything else is drawn at once, after the batches, to keep the order of the calls.
  if (!einzeln_ && modus_ == Darstellungsart::Gitter && !versatz_) {
    kanten_.Dazu(n, punkte, f);
    return;
  }
  Abschliessen();
  EinPolygon(n, punkte, f);
}

void GLZeichner::PolygonInHintergrundfarbe(const Vektor3& n, const std::vector<TPunkt3D>& punkte) {
  // The counterpart for fills: filled mode with the offset on, again matching what Abschliessen
  // sets.
  if (!einzeln_ && modus_ == Darstellungsart::Gefuellt && versatz_) {
    fuellungen_.Dazu(n, punkte, hintergrund_);
    return;
  }
  Abschliessen();
  const GLboolean licht = glIsEnabled(GL_LIGHTING);
  glDisable(GL_LIGHTING);
  EinPolygon(n, punkte, hintergrund_);
  if (licht) glEnable(GL_LIGHTING);
}

namespace {

void ZustandUndLicht() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0.5f, 2.0f);
  glShadeModel(GL_SMOOTH);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_LIGHTING);
  // Under lighting glColor3f has no effect by itself; this lets the corner colours act as ambient
  // and diffuse material.
  glEnable(GL_COLOR_MATERIAL);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Licht3D::umgebungGlobal);

  // The light sits in eye coordinates.
  glMatrixMode(GL_MODELVIEW);
  // OpenGL transforms the light position by the matrix in force at the call, so the identity must
  // be loaded before GL_POSITION is set.
  glLoadIdentity();
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_POSITION, Licht3D::position);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, Licht3D::richtung);
  glLightfv(GL_LIGHT0, GL_AMBIENT, Licht3D::umgebung);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, Licht3D::diffus);
  glLightfv(GL_LIGHT0, GL_SPECULAR, Licht3D::glanz);

  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, Licht3D::materialUmgebung);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, Licht3D::materialDiffus);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, Licht3D::materialGlanz);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, Licht3D::materialGlanzzahl);
}

}  // namespace

void Zeichne3D(Szene3D& szene, int breite, int hoehe, bool einzeln) {
  // At least 1 keeps the aspect ratio free of a division by zero; 600 x 400 gives 1.5.
  breite = std::max(breite, 1);
  hoehe = std::max(hoehe, 1);
  ZustandUndLicht();

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(Licht3D::oeffnungswinkel, static_cast<double>(breite) / hoehe, Licht3D::nah, Licht3D::fern);
  glViewport(0, 0, breite, hoehe);

  const FarbeGL& h = szene.hintergrundFarbe;
  glClearColor(h.r, h.g, h.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glInitNames();
  // glLoadName is an error on an empty name stack in selection mode, so one entry is pushed for
  // Name to replace.
  glPushName(0);

  szene.AnsichtUebernehmen();
  GLZeichner zeichner(h, einzeln);
  szene.modell3D.Zeichnen(zeichner);
  // Draws what is still collected after the last face; without this call it would never reach the
  // picture.
  zeichner.Abschliessen();
  glFlush();
}

}  // namespace skavio::grafik
