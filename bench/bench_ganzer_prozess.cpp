// Whole processes as a user starts them: skavio-cli report --profile-drag of the example wing at
// N = 127, the polar command on the standard case (NACA 2412 at 160 points, Re 1e5, 2e5, 3e5,
// 5e5, 1e6, alpha -10 ... 10 step 0.5) beside XFoil on the same case, and the start of the program
// (help texts). The time is the CPU time of the child process (user + system, all its threads);
// "Wand_ms" beside it is the wall-clock time from start to end, which counts where the work runs
// on several cores. "XFoil/skavio" is the ratio of the CPU times, "XFoil/skavio_Wand" that of the
// wall-clock times. XFoil needs a display for its plot window: the XFoil benchmark runs only where
// DISPLAY is set.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Zeiten {
  double cpu = -1.0, wand = -1.0;  // seconds; negative when the process failed
};

// Runs the program with its standard input from `eingabe` (or /dev/null) and its output thrown
// away, in the folder `ordner`; the CPU and the wall-clock seconds of the child.
Zeiten Prozesszeiten(const std::vector<std::string>& argumente, const fs::path& eingabe = "/dev/null",
                     const fs::path& ordner = fs::temp_directory_path()) {
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 0, eingabe.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner);
  std::vector<char*> argv;
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto anfang = std::chrono::steady_clock::now();
  const int fehler = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
  fs::current_path(vorher);
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0) return {};
  int status = 0;
  rusage r{};
  if (wait4(pid, &status, 0, &r) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  const auto ende = std::chrono::steady_clock::now();
  auto sekunden = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return {sekunden(r.ru_utime) + sekunden(r.ru_stime), std::chrono::duration<double>(ende - anfang).count()};
}

const std::string Programm = std::string(SKAVIO_BIN_DIR) + "/skavio-cli";
const std::string Beispiele = std::string(SKAVIO_BIN_DIR) + "/Beispiele";
const std::string Profile = std::string(SKAVIO_BIN_DIR) + "/Profile";

void Messen(benchmark::State& state, const std::vector<std::string>& argumente) {
  double cpu = 0.0, wand = 0.0;
  for (auto _ : state) {
    const Zeiten t = Prozesszeiten(argumente);
    if (t.cpu < 0.0) {
      state.SkipWithError("Der Prozess ist nicht gelaufen");
      return;
    }
    state.SetIterationTime(t.cpu);
    cpu += t.cpu;
    wand += t.wand;
  }
  state.counters["CPU_ms"] = 1e3 * cpu / static_cast<double>(state.iterations());
  state.counters["Wand_ms"] = 1e3 * wand / static_cast<double>(state.iterations());
}

// The start of the program and the set-up of its command line. Argument 0: the help, which lists
// every command and so sets up all of them; 1: the help of the polar command, which sets up that
// command alone, as every command line that names one command does.
void Start(benchmark::State& state) {
  if (state.range(0) == 0)
    Messen(state, {Programm, "--help"});
  else
    Messen(state, {Programm, "polar", "--help"});
}

void BerichtProfilwiderstand(benchmark::State& state) {
  Messen(state, {Programm, "report", Beispiele + "/Nurfluegel.flg", "--stations",
                 std::to_string(state.range(0)), "--profile-drag", "--json"});
}

// Argument 0: the airfoil smoothed to 61 points as the command does by default; 1: all 160 points.
std::vector<std::string> PolarBefehl(bool ungeglaettet) {
  std::vector<std::string> b{Programm,
                             "polar",
                             Profile + "/naca2412.dat",
                             "--re",
                             "100000,200000,300000,500000,1000000",
                             "--alpha",
                             "-10:10:0.5",
                             "--json"};
  if (ungeglaettet) b.push_back("--no-smooth");
  return b;
}

void Polar(benchmark::State& state) {
  Messen(state, PolarBefehl(state.range(0) != 0));
}

// XFoil on the same case, then skavio-cli's polar command, in turn; the ratios of the CPU and of
// the wall-clock times.
void PolarGegenXFoil(benchmark::State& state) {
  const char* anzeige = std::getenv("DISPLAY");
  if (!anzeige || !*anzeige) {
    state.SkipWithError("XFoil braucht DISPLAY (zum Beispiel Xvfb)");
    return;
  }
  const fs::path ordner = fs::temp_directory_path() / ("skavio_bench_xfoil_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  const fs::path befehle = ordner / "befehle.txt";
  {
    std::ofstream f(befehle);
    f << "naca 2412\nppar\nn 160\n\n\noper\niter 100\nvisc 1e5\n";
    int i = 0;
    for (const char* re : {"1e5", "2e5", "3e5", "5e5", "1e6"})
      f << "re " << re << "\npacc\npolar" << ++i << ".txt\n\naseq -10 10 0.5\npacc\n";
    f << "\nquit\n";
  }
  Zeiten xfoil{0.0, 0.0}, skavio{0.0, 0.0};
  for (auto _ : state) {
    for (int i = 1; i <= 5; ++i) fs::remove(ordner / ("polar" + std::to_string(i) + ".txt"));
    const Zeiten x = Prozesszeiten({"xfoil"}, befehle, ordner);
    // The X server is still drawing XFoil's plots for a while after XFoil ended; skavio-cli then
    // runs several times, and its median counts: XFoil's one long run averages the machine's ups
    // and downs, a run of a few milliseconds does not.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<Zeiten> laeufe;
    for (int i = 0; i < 9; ++i) laeufe.push_back(Prozesszeiten(PolarBefehl(state.range(0) != 0)));
    std::sort(laeufe.begin(), laeufe.end(), [](const Zeiten& a, const Zeiten& b) { return a.wand < b.wand; });
    const Zeiten s = laeufe[laeufe.size() / 2];
    if (x.cpu < 0.0 ||
        std::any_of(laeufe.begin(), laeufe.end(), [](const Zeiten& l) { return l.cpu < 0.0; })) {
      state.SkipWithError("XFoil oder skavio-cli ist nicht gelaufen");
      break;
    }
    state.SetIterationTime(s.cpu);
    xfoil.cpu += x.cpu;
    xfoil.wand += x.wand;
    skavio.cpu += s.cpu;
    skavio.wand += s.wand;
  }
  fs::remove_all(ordner);
  const double n = static_cast<double>(state.iterations());
  state.counters["XFoil_ms"] = 1e3 * xfoil.cpu / n;
  state.counters["skavio_ms"] = 1e3 * skavio.cpu / n;
  state.counters["XFoil_Wand_ms"] = 1e3 * xfoil.wand / n;
  state.counters["skavio_Wand_ms"] = 1e3 * skavio.wand / n;
  state.counters["XFoil/skavio"] = skavio.cpu > 0.0 ? xfoil.cpu / skavio.cpu : 0.0;
  state.counters["XFoil/skavio_Wand"] = skavio.wand > 0.0 ? xfoil.wand / skavio.wand : 0.0;
}

}  // namespace

BENCHMARK(Start)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BerichtProfilwiderstand)->Arg(31)->Arg(127)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Polar)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PolarGegenXFoil)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
