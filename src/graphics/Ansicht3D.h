// What the 3D view shows and from where: the wing model, the view (shift, distance, rotation), the wing
// and background colours, and how the mouse changes the view. Shared by the 3D window and the
// command line; no OpenGL in here.
#pragma once

#include <filesystem>
#include <string>

#include "graphics/T_Baugruppe.h"

namespace skavio::grafik {

struct Ansicht3D {
  float verschiebungX = 0, verschiebungY = 0;
  float abstandZ = -10;
  float drehungX = 20, drehungY = 20, drehungZ = 0;  // degrees
};

struct Szene3D {
  TBaugruppe modell3D;
  Ansicht3D ansicht;
  Farbe3D fluegelFarbe = RGB3D(120, 120, 120);
  FarbeGL hintergrundFarbe{1, 1, 1};
  // The view copied into the model as the draw does it: position (shift, distance), rotation.
  void AnsichtUebernehmen();
};

// Left button dragged by (dx, dy) pixels: one degree per pixel, dx turns about y, dy about x; an angle
// above 359 becomes 0, one below 0 becomes 359.
void Drehen(Ansicht3D& a, int dx, int dy);
// Right button dragged: a hundredth per pixel; up on the screen is up in the view.
void Verschieben(Ansicht3D& a, int dx, int dy);
// The same, so that the wing follows the mouse one to one in a view bildhoehe pixels high with the
// given vertical opening angle: at the wing's distance d one pixel spans 2 d tan(winkel / 2) / bildhoehe.
void Verschieben(Ansicht3D& a, int dx, int dy, int bildhoehe, double oeffnungswinkel);
// Mouse wheel: a delta of 120 (one notch) brings the wing 0.24 nearer.
void Zoomen(Ansicht3D& a, int delta);

// Initial distance when the window opens: one and a half spans away.
float StartAbstand(float spannweite);

// Picture name offered by "Als Bitmap" / "Als Jpeg": the wing file name without its last four
// characters, then the extension (".BMP", ".JPG"); a relative name lies in the program folder.
std::filesystem::path VorgeschlagenerBildname(const std::string& fluegelDatei, const std::string& endung,
                                              const std::filesystem::path& programmVerzeichnis);

}  // namespace skavio::grafik
