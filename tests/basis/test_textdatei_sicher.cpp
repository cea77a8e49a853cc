// Saving so that nothing is ever lost, and reading only what is a file of sensible size.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "basis/Textdatei.h"

using namespace skavio;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own with a random name, so leftovers counted in one test cannot
// come from another. The clean-up uses the error_code form, so a failed removal does not throw out
// of TearDown.
struct Ordner : ::testing::Test {
  fs::path pfad;
  void SetUp() override {
    std::random_device r;
    pfad = fs::temp_directory_path() / ("skavio_sicher_" + std::to_string(r()));
    fs::create_directories(pfad);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pfad, ec);
  }
  static std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static unsigned Rechte(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // The mask drops the file type bits of st_mode and keeps the permission bits, so the result
    // can be compared with 0640 directly.
    return st.st_mode & 07777;
  }
};

}  // namespace

// Two different modes are tried, because a save that gave each new file one fixed mode could match
// one of them by chance but not both.
TEST_F(Ordner, SpeichernBehaeltDieRechteDesZiels) {
  const fs::path d = pfad / "w.flg";
  SchreibeDatei(d, "alt");
  ::chmod(d.c_str(), 0640);
  SchreibeDatei(d, "neu");
  EXPECT_EQ(Inhalt(d), "neu");
  EXPECT_EQ(Rechte(d), 0640u);
  ::chmod(d.c_str(), 0604);
  SchreibeDatei(d, "neuer");
  EXPECT_EQ(Rechte(d), 0604u);
}

TEST_F(Ordner, SpeichernUeberEinenLinkErsetztDieDateiAufDieErZeigt) {
  fs::create_directories(pfad / "echt");
  const fs::path echt = pfad / "echt" / "w.flg", link = pfad / "link.flg";
  SchreibeDatei(echt, "alt");
  // A relative target counts from the folder of the link, not from the working directory, so the
  // save has to resolve it there to reach echt/w.flg.
  fs::create_symlink(fs::path("echt") / "w.flg", link);  // relative link
  SchreibeDatei(link, "neu");
  // Replacing the path by a rename without following it would turn the link into an ordinary file
  // and leave the old text in the target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Inhalt(echt), "neu");
  // a link to a file not yet there creates that file
  fs::create_symlink(pfad / "echt" / "spaeter.flg", pfad / "l2.flg");
  SchreibeDatei(pfad / "l2.flg", "x");
  EXPECT_TRUE(fs::is_symlink(pfad / "l2.flg"));
  EXPECT_EQ(Inhalt(pfad / "echt" / "spaeter.flg"), "x");
}

TEST_F(Ordner, ResteAbgebrochenerSpeicherungenWerdenEntfernt) {
  const fs::path d = pfad / "w.flg";
  for (const char* rest : {".w.flg.tmp12345", ".w.flg.tmp7"}) std::ofstream(pfad / rest) << "halb";
  // Near misses that must survive: a suffix that is no number, another file's name, no leading
  // dot, and no digits after tmp.
  for (const char* fremd : {".w.flg.tmpx", ".v.flg.tmp1", "w.flg.tmp1", ".w.flg.tmp"})
    std::ofstream(pfad / fremd) << "f";
  SchreibeDatei(d, "neu");
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(pfad)) namen.push_back(e.path().filename().string());
  // directory_iterator gives the entries in no fixed order, so they are sorted before the
  // comparison.
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen,
            (std::vector<std::string>{".v.flg.tmp1", ".w.flg.tmp", ".w.flg.tmpx", "w.flg", "w.flg.tmp1"}));
}

TEST_F(Ordner, EinOrdnerOderGeraetWirdNichtErsetzt) {
  fs::create_directories(pfad / "ordner.flg");
  EXPECT_THROW(SchreibeDatei(pfad / "ordner.flg", "x"), DateiFehler);
  EXPECT_TRUE(fs::is_directory(pfad / "ordner.flg"));
}

TEST_F(Ordner, LesenNurGewoehnlicherDateienBegrenzterGroesse) {
  // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end. A
  // reader that did not check the file type would hang on the one and read without limit on the
  // other.
  ASSERT_EQ(::mkfifo((pfad / "rohr").c_str(), 0600), 0);
  SchreibeDatei(pfad / "gross.txt", std::string(2000, 'x'));
  struct Fall {
    fs::path datei;
    const char* meldung;
  };
  for (const Fall& f :
       {Fall{"/dev/zero", "keine gewöhnliche Datei"}, Fall{pfad / "rohr", "keine gewöhnliche Datei"},
        Fall{pfad, "ist ein Ordner"}, Fall{pfad / "fehlt.txt", "kann nicht gelesen werden"}}) {
    try {
      LeseZeilen(f.datei);
      ADD_FAILURE() << f.datei;
    } catch (const DateiFehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
  }
  // The limit is inclusive: 2000 bytes are refused at 1999 and accepted at 2000, where the text
  // without a line break counts as one line.
  EXPECT_THROW(LeseZeilen(pfad / "gross.txt", 1999), DateiFehler);
  EXPECT_EQ(LeseZeilen(pfad / "gross.txt", 2000).size(), 1u);
}

// A child process saves one of two contents in a loop and is killed at random moments; the file
// is always one of the two, complete, never a mixture or a piece.
TEST_F(Ordner, AbbruchWaehrendDesSpeichernsLaesstAltesOderNeuesGanz) {
  const fs::path d = pfad / "w.flg";
  // Different lengths, letters and end marks make a cut-off file or a mixture differ from both
  // contents.
  std::string a(300000, 'a'), b(200000, 'b');
  a += "ende a";
  b += "ende b";
  SchreibeDatei(d, a);
  // The fixed seed repeats the same waiting times in each run; where in a save the kill lands
  // still depends on the scheduler.
  std::mt19937 zufall(12345);
  std::uniform_int_distribution<int> wartezeit(0, 20000);  // microseconds
  int getroffen = 0;
  for (int runde = 0; runde < 60; ++runde) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      for (unsigned i = 0;; ++i) {
        // An exception must not carry the child back into the test code it shares with the parent.
        // It leaves with code 3 instead, which the WIFSIGNALED check below reports.
        try {
          SchreibeDatei(d, i % 2 ? a : b);
        } catch (...) {
          ::_exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(wartezeit(zufall)));
    ::kill(kind, SIGKILL);
    // Waiting for the child makes sure that it has ended before the file is read, and leaves no
    // zombie behind.
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    const std::string jetzt = Inhalt(d);
    ASSERT_TRUE(jetzt == a || jetzt == b) << "round " << runde << ": " << jetzt.size() << " bytes";
    for (const auto& e : fs::directory_iterator(pfad))
      if (e.path().filename() != "w.flg") ++getroffen;  // a temporary file left by the kill
  }
  // the next save removes what interrupted saves left
  SchreibeDatei(d, a);
  EXPECT_EQ(std::distance(fs::directory_iterator(pfad), fs::directory_iterator()), 1);
  // The number is only recorded, not checked, since a run in which no kill left a temporary file
  // is also valid.
  RecordProperty("unterbrocheneSpeicherungen", getroffen);
}
