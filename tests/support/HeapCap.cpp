#include "support/HeapCap.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own interface (GCC ships no header for it).
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                               void (*free_hook)(const volatile void*));
}
#define VANTOREL_HEAP_HOOKS 1
#endif

namespace vantorel {
namespace {

constexpr int kOverCap = 99;
size_t gCap = 0;
std::atomic<size_t> gPeak{0};

#ifdef VANTOREL_HEAP_HOOKS
void OnMalloc(const volatile void*, size_t) {
  const size_t now = __sanitizer_get_current_allocated_bytes();
  if (now > gPeak.load()) gPeak = now;
  if (now > gCap) _exit(kOverCap);
}
#endif

}  // namespace

THeapRun RunWithinHeap(size_t capBytes, const std::function<bool()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
#ifdef VANTOREL_HEAP_HOOKS
    // Counted from what the process already holds, so the cap is the work's own.
    gCap = __sanitizer_get_current_allocated_bytes() + capBytes;
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, nullptr);
#else
    const rlimit limit{capBytes + (64u << 20), capBytes + (64u << 20)};
    setrlimit(RLIMIT_AS, &limit);
#endif
    bool answer = false;
    try {
      answer = work();
    } catch (...) {
      _exit(kOverCap);
    }
#ifdef VANTOREL_HEAP_HOOKS
    const size_t peak = gPeak.load() - (gCap - capBytes);
#else
    const size_t peak = 0;
#endif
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
