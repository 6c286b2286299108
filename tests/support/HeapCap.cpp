#include "support/HeapCap.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the heap (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define VANTOREL_HEAP_COUNT 1
#endif

namespace vantorel {
namespace {

constexpr int kOverCap = 99;

#ifdef VANTOREL_HEAP_COUNT
// Watches the heap from beside the work, every half millisecond: the child leaves the moment it
// holds more than the cap. (GCC's sanitizer runtime calls no allocation hooks.)
class THeapWatch {
 public:
  explicit THeapWatch(size_t capBytes)
      : fBase(__sanitizer_get_current_allocated_bytes()), fCap(capBytes), fThread([this] { Watch(); }) {}
  ~THeapWatch() {
    fDone = true;
    fThread.join();
  }
  size_t Peak() {
    Sample();
    return fPeak;
  }

 private:
  void Sample() {
    const size_t now = __sanitizer_get_current_allocated_bytes();
    const size_t used = now > fBase ? now - fBase : 0;
    if (used > fPeak) fPeak = used;
    if (used > fCap) _exit(kOverCap);
  }
  void Watch() {
    while (!fDone) {
      Sample();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  const size_t fBase;
  const size_t fCap;
  std::atomic<size_t> fPeak{0};
  std::atomic<bool> fDone{false};
  std::thread fThread;
};
#endif

}  // namespace

THeapRun RunWithinHeap(size_t capBytes, const std::function<bool()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    bool answer = false;
    size_t peak = 0;
    {
#ifdef VANTOREL_HEAP_COUNT
      THeapWatch watch(capBytes);
#else
      const rlimit limit{capBytes + (64u << 20), capBytes + (64u << 20)};
      setrlimit(RLIMIT_AS, &limit);
#endif
      try {
        answer = work();
      } catch (...) {
        _exit(kOverCap);
      }
#ifdef VANTOREL_HEAP_COUNT
      peak = watch.Peak();
#endif
    }
    [[maybe_unused]] const auto written = write(pipeEnds[1], &peak, sizeof peak);
    _exit(answer ? 0 : 1);
  }
  close(pipeEnds[1]);
  THeapRun run;
  size_t peak = 0;
  if (read(pipeEnds[0], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak)) run.peakBytes = peak;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace vantorel
