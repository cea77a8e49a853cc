// Lists in option values ("100000,300000", "-6:10:1").
#pragma once

#include <string>
#include <vector>

namespace skavio::cli {

// The parts of text between the separators: every separator splits, so "a,,b" and "a," keep their
// empty parts and an empty text is one empty part.
inline std::vector<std::string> Teile(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  std::string teil;
  for (char c : text) {
    if (c == trenner) {
      teile.push_back(teil);
      teil.clear();
    } else {
      teil += c;
    }
  }
  teile.push_back(teil);
  return teile;
}

}  // namespace skavio::cli
