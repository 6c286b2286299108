#pragma once
// Broken internal invariants: one exception type carrying the fixed English text.
// Problems the person can fix never travel this way; they go through the person port.
#include <stdexcept>
#include <string>

namespace vantorel {

class TInternalError : public std::runtime_error {
 public:
  explicit TInternalError(const std::string& text) : std::runtime_error(text) {}
};

[[noreturn]] inline void RaiseInternal(const std::string& text) { throw TInternalError(text); }

// Raised by operations that exist in the interface but must not be reached yet.
[[noreturn]] inline void RaiseNotReady(const std::string& text) { throw TInternalError(text + " not ready !"); }

}  // namespace vantorel
