/*
 * Plays the user's part from prepared lists: messages are recorded and then answered from a queue
 * of buttons, file dialogs from a queue of paths, and progress is kept for later inspection. Both
 * message paths draw from the same button queue, so the order of the calls decides which box gets
 * which answer.
 */
#include "basis/Interaktion.h"

#include <iostream>

namespace skavio {

int SkriptInteraktion::naechsteAntwort(Knoepfe knoepfe) {
  // An OK box takes nothing from the script, so only boxes with a choice need an answer listed.
  if (knoepfe == Knoepfe::Ok) return KnopfOk;
  if (antworten.empty()) return standardAntwort;
  int a = antworten.front();
  antworten.erase(antworten.begin());
  return a;
}

int SkriptInteraktion::meldung(int n) {
  const MeldungEintrag* m = MeldungText(n);
  if (!m) return KnopfOk;
  gezeigt.push_back({n, m->text});
  if (aufStderr) std::cerr << MeldungZeilen(m->text) << '\n';
  return naechsteAntwort(m->knoepfe);
}

int SkriptInteraktion::hinweis(const std::string& text, MeldungsArt, Knoepfe knoepfe) {
  gezeigt.push_back({0, text});
  if (aufStderr) std::cerr << MeldungZeilen(text) << '\n';
  return naechsteAntwort(knoepfe);
}

std::optional<std::filesystem::path> SkriptInteraktion::dateiOeffnen(const std::string&, const std::string&,
                                                                     const std::filesystem::path&) {
  if (dateien.empty()) return std::nullopt;
  auto d = dateien.front();
  dateien.erase(dateien.begin());
  return d;
}

std::optional<std::filesystem::path> SkriptInteraktion::dateiSpeichern(
    const std::string& titel, const std::string& filter, const std::filesystem::path& vorschlag) {
  // Open and save dialogs share one queue, in call order.
  return dateiOeffnen(titel, filter, vorschlag);
}

void SkriptInteraktion::fortschritt(const std::string& text, int position, int) {
  // Only a change of text adds an entry: A, A, B, A is kept as A, B, A.
  if (fortschrittsTexte.empty() || fortschrittsTexte.back() != text) fortschrittsTexte.push_back(text);
  letzteFortschrittsPosition = position;
}

std::vector<int> SkriptInteraktion::nummern() const {
  std::vector<int> n;
  for (const auto& e : gezeigt)
    if (e.nummer > 0) n.push_back(e.nummer);
  return n;
}

}  // namespace skavio
