// Numbers in the JSON output of the commands.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace skavio::cli {

// The finite value x as the double its shortest decimal reads as.
inline double KuerzesteDezimalzahl(float x) {
  char puffer[32];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, x).ptr;
  double d = 0.0;
  std::from_chars(puffer, ende, d);
  return d;
}

// A single-precision value as the shortest decimal that reads back to it, so that 0.2f prints as 0.2
// and not as 0.20000000298023224; NaN and infinity as null.
inline nlohmann::ordered_json JsonZahl(float x) {
  if (!std::isfinite(x)) return nullptr;
  return KuerzesteDezimalzahl(x);
}

// Writes the text JsonZahl(x).dump() gives, without building a JSON value, and returns the end.
// The buffer holds at least 32 characters.
inline char* JsonZahlSchreiben(char* puffer, float x) {
  if (!std::isfinite(x)) {
    const char null[] = "null";
    return std::copy(null, null + 4, puffer);
  }
  return nlohmann::detail::to_chars(puffer, puffer + 32, KuerzesteDezimalzahl(x));
}

}  // namespace skavio::cli
