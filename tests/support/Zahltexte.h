// Texts that are no usable number, for every test of an input that takes a number.
#pragma once

#include <string>
#include <vector>

namespace skavio::test {

// What users type into number fields by mistake or on purpose: empty, words, numbers beyond any
// wing (also beyond float), not-a-number, several commas, a thousand digits, a number with text
// behind it, a hexadecimal number, a unit. Nothing of it is a usable number, except "-0", which a
// field may take as 0: each test says what it expects of that one.
inline std::vector<std::string> SchlechteZahltexte() {
  return {"",      "abc",  "1e40", "nan", "-1e40", "inf", "1,2,3", std::string(1000, '9'),
          "12abc", "0x10", "5 m",  "-0"};
}

}  // namespace skavio::test
