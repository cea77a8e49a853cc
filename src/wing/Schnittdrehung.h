// Turning of a wing section about its pivot by the chord angle: the rule of the section view, shared
// with the workshop outputs (rib jig feet, hot-wire sections).
#pragma once

namespace skavio {

struct Gedrehterpunkt {
  float x = 0, y = 0;
};

// The point (px, py) (chord units, y positive on the upper side) turned about (d, 0) by
// winkel1 + winkel2 degrees, nose up for positive angles, with 57.3 degrees per radian. The result's y
// is mirrored for the screen (it grows downwards). `links`: the point counts as lying ahead of the
// pivot (px < d; hinge points also with px == d). px must differ from d unless `links` is set.
Gedrehterpunkt SchnittDrehung(float px, float py, float d, float winkel1, float winkel2, bool links);

}  // namespace skavio
