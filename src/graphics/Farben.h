// Colours shared by the drawings.
#pragma once

#include <QColor>
#include <cstdint>

namespace skavio::grafik {

inline QColor AlsFarbe(std::uint32_t rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}
inline std::uint32_t AlsRgb(const QColor& c) {
  return static_cast<std::uint32_t>(c.rgb() & 0xFFFFFFu);
}

}  // namespace skavio::grafik
