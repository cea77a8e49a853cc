// Drawing part of "polar": one chart of the computed polars as a PNG file.
#pragma once

#include <string>

#include "eppler/Polare.h"

namespace skavio::cli {

struct PolarBild {
  std::string art;    // v, cd-ca, alfa-ca, alfa-cm, ut-lt (checked by the caller)
  std::string datei;  // PNG file
  int breite = 1000, hoehe = 500;
  std::string gitter = "none";    // none, punkte, linien (checked by the caller)
  int cdMax = 4;                  // cw range in hundredths, 4 .. 100
  bool abgeloesteZeigen = false;  // draw totally separated ranges too
};

void PolarBildSpeichern(const EpplerPolare& polare, const PolarBild& b, bool blasen);

}  // namespace skavio::cli
