/*
 * Each question here raises a file-wide flag while the installed port answers it, so the port can
 * read SafeAnswerIsDefault during that question and then find the flag back as before.
 */
#include "base/SafeAnswer.h"

namespace vantorel {
namespace {

bool safeDefault = false;

// Marks the question under way, also when the port throws.
class SafeQuestion {
 public:
  // Keeping the outer value lets nested questions restore it, and the destructor lowers the flag
  // even when the port throws.
  SafeQuestion() : fOuter(safeDefault) { safeDefault = true; }
  ~SafeQuestion() { safeDefault = fOuter; }
  SafeQuestion(const SafeQuestion&) = delete;
  SafeQuestion& operator=(const SafeQuestion&) = delete;

 private:
  bool fOuter;
};

}  // namespace

Button AskYesNoCancelSafely(std::string_view text, std::string_view caption) {
  const SafeQuestion marked;
  return AskYesNoCancel(text, caption);
}

Button AskYesNoSafely(std::string_view text, std::string_view caption) {
  const SafeQuestion marked;
  return AskYesNo(text, caption);
}

bool SafeAnswerIsDefault() { return safeDefault; }

}  // namespace vantorel
