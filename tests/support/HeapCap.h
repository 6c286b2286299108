#pragma once
// Runs work in a child process whose heap may not pass a cap: the answer says whether the work
// finished within it, and the most the heap held. Under AddressSanitizer (which reserves address
// space far beyond what it uses, so no rlimit applies) the heap is counted by the sanitizer's
// allocator, watched from a thread beside the work; elsewhere the address space is capped with
// setrlimit.
#include <cstddef>
#include <functional>

namespace vantorel {

struct THeapRun {
  bool finished = false;   // the work answered true, inside the cap
  size_t peakBytes = 0;    // the largest heap seen (under the sanitizer; 0 elsewhere)
};

THeapRun RunWithinHeap(size_t capBytes, const std::function<bool()>& work);

}  // namespace vantorel
