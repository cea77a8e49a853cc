// The store of results shared by threads: one computation per key, also when threads ask at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "basis/Rechenvorrat.h"

namespace skavio {
namespace {

// The maker's counter shows how often the value was computed, and comparing pointers instead of
// the number 42 shows that the threads share one object, not equal copies.
TEST(Rechenvorrat, GleichzeitigGefragtEinmalGerechnet) {
  Rechenvorrat vorrat;
  std::atomic<int> gerechnet{0};
  // Start gate: the threads spin until it opens, so that their requests fall close together and
  // not one after another as the threads are created.
  std::atomic<bool> los{false};
  const auto rechne = [&] {
    gerechnet.fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // long enough for all to ask
    return std::shared_ptr<const void>(std::make_shared<const int>(42));
  };
  // Sized before the threads start and not resized afterwards; each thread writes only its own
  // element, so no lock is needed.
  std::vector<std::shared_ptr<const void>> erhalten(6);
  std::vector<std::thread> faeden;
  for (size_t i = 0; i < erhalten.size(); ++i)
    faeden.emplace_back([&, i] {
      while (!los.load()) std::this_thread::yield();
      erhalten[i] = vorrat.hole("A", rechne);
    });
  los = true;
  for (std::thread& f : faeden) f.join();
  EXPECT_EQ(gerechnet.load(), 1);
  for (const auto& e : erhalten) {
    ASSERT_TRUE(e);
    EXPECT_EQ(e.get(), erhalten[0].get());  // the very object laid down
  }
  EXPECT_EQ(vorrat.suche("A").get(), erhalten[0].get());
  // This maker would return an empty pointer. Getting the first object back shows that a stored
  // key does not use the new maker's result.
  EXPECT_EQ(vorrat.hole("A", [] { return std::shared_ptr<const void>(); }).get(), erhalten[0].get());
  EXPECT_EQ(vorrat.groesse(), 1u);
}

TEST(Rechenvorrat, FehlerErreichtDieWartendenUndNichtsBleibtLiegen) {
  Rechenvorrat vorrat;
  std::atomic<bool> begonnen{false};
  // The first maker sets the flag from inside its computation and then sleeps, so the main
  // thread's request arrives while the key is still being made.
  std::thread macher([&] {
    EXPECT_THROW(vorrat.hole("B",
                             [&]() -> std::shared_ptr<const void> {
                               begonnen = true;
                               std::this_thread::sleep_for(std::chrono::milliseconds(50));
                               throw std::runtime_error("kaputt");
                             }),
                 std::runtime_error);
  });
  while (!begonnen.load()) std::this_thread::yield();
  int zweiter = 0;
  // The waiting caller gets the first maker's exception; its own maker, which would have
  // succeeded, does not run.
  EXPECT_THROW(vorrat.hole("B",
                           [&] {
                             ++zweiter;
                             return std::shared_ptr<const void>(std::make_shared<const int>(1));
                           }),
               std::runtime_error);
  macher.join();
  EXPECT_EQ(zweiter, 0);  // it waited for the first maker
  EXPECT_EQ(vorrat.groesse(), 0u);
  // asked again later, the key is made anew
  const auto wert =
      vorrat.hole("B", [] { return std::shared_ptr<const void>(std::make_shared<const int>(7)); });
  EXPECT_EQ(*std::static_pointer_cast<const int>(wert), 7);
}

TEST(Rechenvorrat, VollerVorratWirdGeleert) {
  Rechenvorrat vorrat(2);
  const auto wert = [](int i) { return std::shared_ptr<const void>(std::make_shared<const int>(i)); };
  vorrat.hole("1", [&] { return wert(1); });
  // A value laid down directly counts towards the limit of 2 just like a computed one.
  vorrat.lege("2", wert(2));
  EXPECT_EQ(vorrat.groesse(), 2u);
  // With 2 entries present the third key empties the store before it is added, which leaves 1
  // entry, not 2 as when only the oldest is dropped.
  vorrat.hole("3", [&] { return wert(3); });
  EXPECT_EQ(vorrat.groesse(), 1u);
  EXPECT_FALSE(vorrat.suche("1"));
  EXPECT_EQ(*std::static_pointer_cast<const int>(vorrat.suche("3")), 3);
}

}  // namespace
}  // namespace skavio
