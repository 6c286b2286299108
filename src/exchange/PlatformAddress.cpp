/*
 * Decides which addresses and headers requests may carry, and builds platform addresses. Split
 * cuts a URL into a lower-cased scheme and host, the written port and a user-info flag. The safety
 * checks, the same-origin test and the redirect rules all work from these parts. PathSegment and
 * PlatformUrl build paths under the base address from PlatformBaseAddress.
 */
#include "exchange/PlatformAddress.h"

#include <cstdlib>

namespace vantorel {
namespace {

// valid becomes true only when a non-empty host follows "://".
struct TAddressParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, IPv6 without brackets
  std::string port;    // as written; empty when none is
  bool userInfo = false;
  bool valid = false;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

TAddressParts Split(std::string_view url) {
  TAddressParts parts;
  const size_t colon = url.find("://");
  // No "://" or an empty scheme leaves valid false, so the address is refused.
  if (colon == std::string_view::npos || colon == 0) return parts;
  parts.scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // The user part is not separated from the host; the flag lets IsSafePlatformAddress refuse such
  // addresses outright.
  parts.userInfo = authority.find('@') != std::string_view::npos;
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return parts;
    // "[::1]:8080" gives host "::1" and port "8080"; an unclosed bracket leaves valid false.
    host = host.substr(1, close - 1);
    const size_t colon = authority.find(':', close);
    if (colon != std::string_view::npos) parts.port = std::string(authority.substr(colon + 1));
  } else {
    const size_t colon = host.find(':');
    if (colon != std::string_view::npos) parts.port = std::string(host.substr(colon + 1));
    // Without a colon, substr with npos keeps the whole host.
    host = host.substr(0, colon);
  }
  parts.host = Lower(host);
  parts.valid = !parts.host.empty();
  return parts;
}

// 127.a.b.c written as an address, not a name that merely begins so ("127.0.0.1.example.com").
bool IsLoopbackIPv4(std::string_view host) {
  int parts = 0;
  while (!host.empty()) {
    const size_t dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    if (std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
    // A trailing dot, as in "127.0.0.1.", is refused rather than ignored.
    if (host.empty()) return false;
  }
  return parts == 4;
}

// The port a request goes to, the scheme's own when none is written.
std::string EffectivePort(const TAddressParts& parts) {
  if (!parts.port.empty()) return parts.port;
  return parts.scheme == "https" ? "443" : parts.scheme == "http" ? "80" : "";
}

bool SameOrigin(std::string_view from, std::string_view to) {
  const TAddressParts a = Split(from);
  const TAddressParts b = Split(to);
  return a.valid && b.valid && a.scheme == b.scheme && a.host == b.host && EffectivePort(a) == EffectivePort(b);
}

bool IsTokenCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

bool IsLoopbackHost(const std::string& host) { return host == "localhost" || host == "::1" || IsLoopbackIPv4(host); }

std::string PlatformBaseAddress() {
  const char* chosen = std::getenv(kPlatformAddressVariable);
  std::string base = chosen != nullptr && *chosen != '\0' ? chosen : kDefaultPlatformAddress;
  // An empty variable counts as unset; the slash is added so that PlatformUrl can append paths
  // directly.
  if (base.back() != '/') base += '/';
  return base;
}

bool IsSafePlatformAddress(std::string_view url) {
  const TAddressParts parts = Split(url);
  if (!parts.valid || parts.userInfo) return false;
  if (parts.scheme == "https") return true;
  return parts.scheme == "http" && IsLoopbackHost(parts.host);
}

bool IsSafeRedirect(std::string_view from, std::string_view to) {
  if (!IsSafePlatformAddress(to)) return false;
  return !(Split(from).scheme == "https" && Split(to).scheme != "https");
}

TRedirectReach RedirectReach(const THttpRequest& request) {
  // Methods other than GET, and any request with a body, are never redirected.
  if (request.method != THttpMethod::Get || !request.body.empty()) return TRedirectReach::Nowhere;
  for (const auto& [name, value] : request.headers) {
    const std::string lower = Lower(name);
    // Header names are compared case-insensitively, so "COOKIE" also ties the request to its
    // origin.
    if (lower == "authorization" || lower == "cookie") return TRedirectReach::SameOrigin;
  }
  return TRedirectReach::AnySafeAddress;
}

bool IsSafeRedirect(std::string_view from, std::string_view to, TRedirectReach reach) {
  switch (reach) {
    case TRedirectReach::Nowhere: return false;
    // The same origin is required on top of the general rules, not instead of them.
    case TRedirectReach::SameOrigin: return SameOrigin(from, to) && IsSafeRedirect(from, to);
    case TRedirectReach::AnySafeAddress: return IsSafeRedirect(from, to);
  }
  return false;
}

bool IsSafeHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!IsTokenCharacter(c)) return false;
  }
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab is the only control byte allowed; bytes from 0x80 up, such as the bytes of UTF-8
    // letters, pass.
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return false;
  }
  return true;
}

std::string PathSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '~') {
      segment += c;
    } else {
      segment += '%';
      // Every other byte becomes '%' and two upper-case hex digits: "a.b" gives "a%2Eb" and "é"
      // gives "%C3%A9".
      segment += kHex[byte >> 4];
      segment += kHex[byte & 0x0F];
    }
  }
  return segment;
}

std::string PlatformUrl(const std::string& base, std::string_view path) {
  std::string url = base;
  // The slash is added only when missing; `path` is appended as given, so it must already be
  // encoded.
  if (url.empty() || url.back() != '/') url += '/';
  url += path;
  return url;
}

}  // namespace vantorel
