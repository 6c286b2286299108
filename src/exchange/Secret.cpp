#include "exchange/Secret.h"

namespace vantorel {

void WipeText(std::string& text) {
  // Through the whole capacity: a short text lives in the string object itself, and what was
  // there before a shrink stays behind the end.
  text.resize(text.capacity());
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = '\0';
  text.clear();
}

TSecret& TSecret::operator=(TSecret&& other) noexcept {
  if (this != &other) {
    Clear();
    fText = other.fText;
    other.Clear();
  }
  return *this;
}

}  // namespace vantorel
