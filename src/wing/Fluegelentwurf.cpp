#include "wing/Fluegelentwurf.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace skavio {

namespace {

template <class T>
bool Gleich(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  else
    return a == b;
}

// Stands for any value: the number of these an aggregate accepts in braces is its field count.
struct Beliebig {
  template <class T>
  operator T() const;
};

template <class T, class... A>
constexpr std::size_t Feldzahl(A... a) {
  if constexpr (requires { T{a..., Beliebig{}}; })
    return Feldzahl<T>(a..., Beliebig{});
  else
    return sizeof...(A);
}

// A new field of the design either belongs to Felder() or is left out there on purpose (then count
// it here): balkenPosition, vorigeBalkenPosition, spannweite.
constexpr std::size_t NichtVerglichen = 3;
static_assert(Feldzahl<Fluegelentwurf>() ==
                  std::tuple_size_v<decltype(std::declval<const Fluegelentwurf&>().Felder())> +
                      NichtVerglichen,
              "a field of Fluegelentwurf is missing from Felder()");

}  // namespace

bool Fluegelentwurf::GleicherInhalt(const Fluegelentwurf& b) const {
  return std::apply(
      [&](const auto&... x) {
        return std::apply([&](const auto&... y) { return (Gleich(x, y) && ...); }, b.Felder());
      },
      Felder());
}

}  // namespace skavio
