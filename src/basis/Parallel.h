// A small pool of worker threads for independent pieces of one calculation.
//
//   ParallelAusfuehren(anzahl, faeden, aufgabe, imAufrufer, abbruch)
//     Runs aufgabe(i) for i = 0..anzahl-1 on `faeden` threads, the calling thread included
//     (faeden <= 0: one per core; 1: everything in the calling thread, in order). Indices are
//     handed out in increasing order and each runs exactly once, so a task that writes only its
//     own slot gives the same result as the serial loop. imAufrufer(i) runs in the calling thread
//     just before that thread starts index i: the place for progress shown by a window.
//     Once *abbruch is true no further index is started; returns the number of indices that ran.
//     An exception thrown by a task stops the handing out and is rethrown in the calling thread
//     after all threads have ended.
//
//   Rechenfaeden()  the number of threads the machine runs at once (at least 1).
#pragma once

#include <atomic>
#include <functional>

namespace skavio {

int ParallelAusfuehren(int anzahl, int faeden, const std::function<void(int)>& aufgabe,
                       const std::function<void(int)>& imAufrufer = {},
                       const std::atomic<bool>* abbruch = nullptr);

int Rechenfaeden();

}  // namespace skavio
