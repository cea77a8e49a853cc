/*
 * Prints a number with fixed decimals.
 */
#include "werkstatt/Zahlformat.h"

#include <cstdio>

namespace skavio::werkstatt {

std::string FestText(double v, int stellen) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, v);
  std::string s(puffer);
  // With four decimals -0.00001 prints as "-0.0000"; having no digit but zeros, it loses its sign.
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace skavio::werkstatt
