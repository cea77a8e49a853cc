// Rows of numbers on the heap that start as zeros. The memory comes zeroed from the system, so
// rows that are never written cost neither time nor memory pages: a store sized for the largest
// case stays cheap in the common small one. Copies are deep.
//
//   Nullfeld<std::array<float, 200>, 255> v;   v[angle][point] = ...;
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace skavio {

template <typename Zeile, std::size_t Anzahl>
class Nullfeld {
  static_assert(std::is_trivially_copyable_v<Zeile> && std::is_trivially_default_constructible_v<Zeile>,
                "Zeile must be plain numbers, whose zero bytes read as zero");

 public:
  Nullfeld() : z_(Anlegen()) {}
  Nullfeld(const Nullfeld& o) : z_(Anlegen()) { std::memcpy(z_.get(), o.z_.get(), Bytes); }
  // a moved-from store would have no rows: moves copy
  Nullfeld& operator=(const Nullfeld& o) {
    if (this != &o) std::memcpy(z_.get(), o.z_.get(), Bytes);
    return *this;
  }

  Zeile& operator[](std::size_t i) { return z_[i]; }
  const Zeile& operator[](std::size_t i) const { return z_[i]; }
  static constexpr std::size_t size() { return Anzahl; }

 private:
  static constexpr std::size_t Bytes = sizeof(Zeile) * Anzahl;
  struct Freigabe {
    void operator()(Zeile* z) const { std::free(z); }
  };
  static Zeile* Anlegen() {
    void* speicher = std::calloc(Anzahl, sizeof(Zeile));
    if (!speicher) throw std::bad_alloc();
    return static_cast<Zeile*>(speicher);
  }
  std::unique_ptr<Zeile[], Freigabe> z_;
};

}  // namespace skavio
