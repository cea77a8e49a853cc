// The small thread pool of the station calculations.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "basis/Parallel.h"

namespace skavio {
namespace {

TEST(Parallel, JedeAufgabeEinmalUndDieErsteImAufrufer) {
  for (int faeden : {1, 2, 4, 0}) {
    const int n = 200;
    std::vector<std::atomic<int>> gelaufen(n);
    std::vector<int> imAufrufer;
    const auto aufrufer = std::this_thread::get_id();
    const int fertig = ParallelAusfuehren(
        n, faeden, [&](int i) { gelaufen[static_cast<size_t>(i)].fetch_add(1); },
        [&](int i) {
          EXPECT_EQ(std::this_thread::get_id(), aufrufer);
          imAufrufer.push_back(i);
        },
        nullptr);
    EXPECT_EQ(fertig, n) << faeden;
    for (int i = 0; i < n; ++i) EXPECT_EQ(gelaufen[static_cast<size_t>(i)].load(), 1) << i;
    // however fast the helpers are, the caller shows the first step
    ASSERT_FALSE(imAufrufer.empty()) << faeden;
    EXPECT_EQ(imAufrufer.front(), 0);
  }
}

// Helpers start on another core than the caller's, but must not stay tied to it: once running,
// each may use every core the process may use.
TEST(Parallel, HelferSindNichtAnEinenKernGebunden) {
  cpu_set_t prozess;
  CPU_ZERO(&prozess);
  ASSERT_EQ(sched_getaffinity(0, sizeof(prozess), &prozess), 0);
  const auto aufrufer = std::this_thread::get_id();
  std::atomic<int> helferAufgaben{0}, gebunden{0};
  ParallelAusfuehren(64, 4, [&](int i) {
    if (std::this_thread::get_id() == aufrufer) {
      // the caller's first task waits until a helper has started (a new thread takes a while)
      for (int t = 0; i == 0 && helferAufgaben.load() == 0 && t < 10000; ++t)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    ++helferAufgaben;
    cpu_set_t eigen;
    CPU_ZERO(&eigen);
    if (sched_getaffinity(0, sizeof(eigen), &eigen) != 0 || !CPU_EQUAL(&eigen, &prozess)) ++gebunden;
  });
  EXPECT_GT(helferAufgaben.load(), 0);
  EXPECT_EQ(gebunden.load(), 0);
}

TEST(Parallel, AbbruchUndFehler) {
  std::atomic<bool> abbruch{true};
  int gelaufen = 0;
  EXPECT_EQ(ParallelAusfuehren(
                10, 2, [&](int) { ++gelaufen; }, nullptr, &abbruch),
            0);
  EXPECT_EQ(gelaufen, 0);

  EXPECT_THROW(ParallelAusfuehren(
                   50, 2,
                   [](int i) {
                     if (i == 7) throw std::runtime_error("Station 8");
                   },
                   nullptr, nullptr),
               std::runtime_error);
}

}  // namespace
}  // namespace skavio
