/*
 * Reads text files into UTF-8 lines and writes files by replacing them whole. Writing fills a
 * temporary file in the target's folder, syncs it and renames it over the target, so a failure
 * before the rename leaves the old content in place. Reading checks file type and size, takes
 * bytes that are not UTF-8 as Windows-1252, and then splits at CR, LF or CR LF.
 */
#include "basis/Textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace skavio {

namespace fs = std::filesystem;

namespace {

std::string Schreibfehler(const fs::path& datei) {
  return "Die Datei \"" + Druckbar(datei.string(), 200) + "\" kann nicht geschrieben werden.";
}

// The file a path names once symbolic links are followed (also when the last link points to a file
// that does not exist yet).
fs::path LinkZiel(const fs::path& datei) {
  fs::path p = datei;
  for (int schritt = 0; schritt < 40; ++schritt) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path weiter = fs::read_symlink(p, ec);
    if (ec) return p;
    // A relative link counts from the folder the link stands in, not from the working directory: a
    // link a/b.ini to c.ini leads to a/c.ini.
    p = weiter.is_absolute() ? weiter : p.parent_path() / weiter;
  }
  throw DateiFehler(Schreibfehler(datei));  // a loop of links
}

// Temporary files of earlier saves of the same file that were interrupted: the prefix followed by
// digits only.
void AlteTempdateienEntfernen(const fs::path& ordner, const std::string& praefix) {
  std::error_code ec;
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= praefix.size() || name.compare(0, praefix.size(), praefix) != 0) continue;
    if (name.find_first_not_of("0123456789", praefix.size()) != std::string::npos) continue;
    std::error_code fehler;
    // The status of the entry itself is asked, so a symbolic link with a matching name stays. A
    // leftover that cannot be removed does not stop the save.
    if (fs::is_regular_file(it->symlink_status(fehler))) fs::remove(it->path(), fehler);
  }
}

bool AllesSchreiben(int fd, const char* daten, size_t anzahl) {
  while (anzahl > 0) {
    // A write may accept fewer bytes than offered, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    const ssize_t geschrieben = ::write(fd, daten, anzahl);
    if (geschrieben < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    daten += geschrieben;
    anzahl -= static_cast<size_t>(geschrieben);
  }
  return true;
}

void OrdnerSichern(const fs::path& ordner) {
  // The rename is an entry in the folder, which needs its own sync to last through a power
  // failure. Errors are ignored because the new file is already in place.
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SchreibeDatei(const fs::path& datei, const std::string& inhalt) {
  // The rename must hit the file behind a link; done on the link itself, it would replace the link
  // by a plain file.
  const fs::path ziel = LinkZiel(datei);
  // The temporary file shares the target's folder because a rename cannot cross file systems. A
  // bare file name has no parent path, hence ".".
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  const std::string praefix = "." + ziel.filename().string() + ".tmp";
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
  if (vorhanden && !S_ISREG(alt.st_mode)) throw DateiFehler(Schreibfehler(datei));
  AlteTempdateienEntfernen(ordner, praefix);

  std::random_device zufall;
  fs::path temp;
  int fd = -1;
  for (int versuch = 0; fd < 0 && versuch < 20; ++versuch) {
    // O_EXCL refuses a name that already exists, and then another random number is tried, up to 20
    // times. Any other error, such as a missing folder, ends the attempts at once.
    temp = ordner / (praefix + std::to_string(zufall() % 1000000));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw DateiFehler(Schreibfehler(datei));
  bool ok = AllesSchreiben(fd, inhalt.data(), inhalt.size());
  if (ok && vorhanden) {
    // owner first: changing it may clear the set-id bits that the mode then restores
    if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
      // another user's file in a folder we may write to: it becomes ours, the mode stays
    }
    // The mask keeps the permission, set-id and sticky bits and drops the file type. A new file
    // skips this step and keeps 0666 less the umask.
    ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
  }
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that it runs even when an earlier step failed.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), ziel.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    throw DateiFehler(Schreibfehler(datei));
  }
  OrdnerSichern(ordner);
}

void SchreibeZeilen(const fs::path& datei, const std::vector<std::string>& zeilen) {
  std::string inhalt;
  for (const auto& z : zeilen) {
    inhalt += z;
    // The last line gets its line break too; an empty list gives an empty file.
    inhalt += "\r\n";
  }
  SchreibeDatei(datei, inhalt);
}

namespace {

bool istUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The leading bits tell how many bytes follow; a stray continuation byte gives -1. For "ü", C3
    // BC, C3 >> 5 is 6, so one byte follows, and BC >> 6 is 2 as required.
    int folge = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (folge < 0 || i + folge >= s.size()) return false;
    for (int k = 1; k <= folge; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += folge + 1;
  }
  return true;
}

void haengeAn(std::string& aus, unsigned code) {
  if (code < 0x80) {
    aus += static_cast<char>(code);
  } else if (code < 0x800) {
    aus += static_cast<char>(0xC0 | (code >> 6));
    aus += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Three bytes are enough, as the largest code passed in is 0x2122. 0x20AC becomes E2 82 AC.
    aus += static_cast<char>(0xE0 | (code >> 12));
    aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string NachUtf8(const std::string& text) {
  // The decision covers the whole text: one invalid sequence makes every byte count as
  // Windows-1252.
  if (istUtf8(text)) return text;
  static const unsigned cp1252[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  std::string aus;
  for (unsigned char c : text) {
    unsigned code = c;
    // Only 0x80 to 0x9F need the table; from 0xA0 on, the byte equals its Unicode code.
    if (c >= 0x80 && c < 0xA0) code = cp1252[c - 0x80];
    haengeAn(aus, code);
  }
  return aus;
}

namespace {

std::string Lesefehler(const fs::path& datei, const std::string& grund) {
  return "Die Datei \"" + Druckbar(datei.string(), 200) + "\" " + grund;
}

// The bytes of a regular file of at most `hoechstens` bytes. Opened without waiting, so a pipe or a
// device given instead of a file is refused rather than read for ever.
std::string DateiInhalt(const fs::path& datei, std::uintmax_t hoechstens) {
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw DateiFehler(Lesefehler(datei, "kann nicht gelesen werden."));
  // Closes the descriptor on every way out, the exceptions below included.
  struct Schliessen {
    int fd;
    ~Schliessen() { ::close(fd); }
  } schliessen{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw DateiFehler(Lesefehler(datei, "kann nicht gelesen werden."));
  if (S_ISDIR(st.st_mode)) throw DateiFehler(Lesefehler(datei, "ist ein Ordner, keine Datei."));
  if (!S_ISREG(st.st_mode))
    throw DateiFehler(Lesefehler(datei, "ist keine gewöhnliche Datei und wird nicht gelesen."));
  const std::string zuGross =
      "ist größer als " + std::to_string(hoechstens / 1024) + " kB und wird nicht gelesen.";
  if (static_cast<std::uintmax_t>(st.st_size) > hoechstens) throw DateiFehler(Lesefehler(datei, zuGross));
  std::string inhalt;
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw DateiFehler(Lesefehler(datei, "kann nicht gelesen werden."));
    if (n == 0) break;
    inhalt.append(puffer, static_cast<size_t>(n));
    if (inhalt.size() > hoechstens) throw DateiFehler(Lesefehler(datei, zuGross));  // grew while read
  }
  return inhalt;
}

}  // namespace

std::vector<std::string> LeseZeilen(const fs::path& datei, std::uintmax_t hoechstens) {
  std::string inhalt = NachUtf8(DateiInhalt(datei, hoechstens));
  if (inhalt.size() >= 3 && inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0) inhalt.erase(0, 3);
  std::vector<std::string> zeilen;
  std::string zeile;
  for (size_t i = 0; i < inhalt.size(); ++i) {
    char c = inhalt[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(zeile);
      zeile.clear();
      // CR LF is one break, so the LF is skipped; a lone CR or LF also ends a line.
      if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
    } else {
      zeile += c;
    }
  }
  // Text after the last break still counts as a line, while a break at the very end adds no empty
  // one.
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

std::string Druckbar(const std::string& text, size_t laenge) {
  const std::string utf8 = NachUtf8(text);
  std::string aus;
  size_t zeichen = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The length counts characters, not bytes, so a cut never splits one: "Flügel" with length 3
    // gives "Flü...". A text of exactly that length stays whole.
    const size_t breite = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    if (zeichen == laenge) {
      aus += "...";
      break;
    }
    // The control characters U+0080 to U+009F are C2 80 to C2 9F in UTF-8; both bytes together
    // become one "?".
    const bool steuer = c < 0x20 || c == 0x7F ||
                        (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0);
    aus += steuer ? std::string("?") : utf8.substr(i, breite);
    i += breite;
    ++zeichen;
  }
  return aus;
}

}  // namespace skavio
