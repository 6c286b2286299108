/*
 * Reads the system clock, breaks it into calendar fields with each platform's reentrant call, and
 * formats such fields with strftime.
 */
#include "base/Clock.h"

namespace vantorel {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local;
}

std::tm UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  return utc;
}

std::string TimeText(const std::tm& time, const char* format) {
  char text[64];
  // When the text and its terminator do not fit the 64 bytes, strftime answers 0 and the text
  // comes back empty.
  const size_t length = std::strftime(text, sizeof text, format, &time);
  return std::string(text, length);
}

}  // namespace vantorel
