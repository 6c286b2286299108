#pragma once
// A password or a sign-in token: kept in one buffer that is overwritten when it is cleared or goes,
// so that it does not linger in memory after use. It has no way to be printed or logged.
#include <string>
#include <string_view>

namespace vantorel {

// Overwrites the text's whole buffer, then empties it.
void WipeText(std::string& text);

class TSecret {
 public:
  TSecret() = default;
  explicit TSecret(std::string text) : fText(std::move(text)) {}
  TSecret(TSecret&& other) noexcept : fText(other.fText) { other.Clear(); }
  TSecret& operator=(TSecret&& other) noexcept;
  TSecret(const TSecret&) = delete;
  TSecret& operator=(const TSecret&) = delete;
  ~TSecret() { Clear(); }

  std::string_view Text() const { return fText; }
  bool Empty() const { return fText.empty(); }
  void Clear() { WipeText(fText); }

 private:
  std::string fText;
};

}  // namespace vantorel
