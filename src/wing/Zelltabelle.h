// A grid of text cells: the wing table and the flap table are two of these.
#pragma once

#include <string>
#include <vector>

namespace skavio {

class Zelltabelle {
 public:
  explicit Zelltabelle(int spalten = 0, int zeilen = 0);

  int spalten() const { return spalten_; }
  int zeilenzahl() const { return static_cast<int>(zellen_.size()); }  // including the header row
  void setzeZeilenzahl(int n);  // new rows are empty, surplus rows are dropped

  // Reading outside the table gives an empty text; writing outside is ignored.
  const std::string& zelle(int spalte, int zeile) const;
  void setzeZelle(int spalte, int zeile, const std::string& text);

  void leeren();                   // every cell empty, row count kept
  void zeileEinfuegen(int index);  // empty row at index, the rows below move down
  void zeileLoeschen(int index);
  // Sorts rows lo..hi (inclusive) by the numeric value of one column, ascending; rows move whole.
  // A column outside the table leaves the order as it is.
  void sortiereZeilen(int lo, int hi, int spalte);

  // Numeric value of a cell (point or comma); throws KonvertierungsFehler for non-numbers.
  float zahl(int spalte, int zeile) const;
  // The same without an exception: false (wert unchanged) when the cell is not a number.
  bool lies(int spalte, int zeile, float& wert) const;

  const std::vector<std::string>& zeile(int index) const { return zellen_.at(index); }
  bool operator==(const Zelltabelle&) const = default;

 private:
  int spalten_;
  std::vector<std::vector<std::string>> zellen_;
};

// Column layout of the wing table.
namespace FL {
constexpr int Y = 0, X = 1, Z = 2, Tiefe = 3, Winkel = 4, Ruecklage = 5, Profil = 6, Alpha0 = 7, Cm0 = 8;
constexpr int ErsterPunkt = 9, Punkte = 61, Spalten = 70;
}  // namespace FL

// Column layout of the flap table.
namespace KL {
constexpr int Nr = 0, YL = 1, TL = 2, YR = 3, TR = 4, Gruppe = 5, Beta = 6, Spalten = 7;
}  // namespace KL

}  // namespace skavio
