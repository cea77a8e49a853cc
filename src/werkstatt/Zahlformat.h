// Numbers in the workshop files: a fixed number of decimals, as machines and drawing programs read
// them.
#pragma once

#include <string>

namespace skavio::werkstatt {

// v with `stellen` decimals and a decimal point ("12.500"); a value that rounds to zero is written
// without a sign.
std::string FestText(double v, int stellen);

}  // namespace skavio::werkstatt
