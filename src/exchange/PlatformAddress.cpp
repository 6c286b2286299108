#include "exchange/PlatformAddress.h"

#include <cstdlib>

namespace vantorel {
namespace {

struct TAddressParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, IPv6 without brackets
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
  if (colon == std::string_view::npos || colon == 0) return parts;
  parts.scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  parts.userInfo = authority.find('@') != std::string_view::npos;
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return parts;
    host = host.substr(1, close - 1);
  } else {
    host = host.substr(0, host.find(':'));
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
    if (host.empty()) return false;
  }
  return parts == 4;
}

}  // namespace

bool IsLoopbackHost(const std::string& host) { return host == "localhost" || host == "::1" || IsLoopbackIPv4(host); }

std::string PlatformBaseAddress() {
  const char* chosen = std::getenv(kPlatformAddressVariable);
  std::string base = chosen != nullptr && *chosen != '\0' ? chosen : kDefaultPlatformAddress;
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

std::string PlatformUrl(const std::string& base, std::string_view path) {
  std::string url = base;
  if (url.empty() || url.back() != '/') url += '/';
  url += path;
  return url;
}

}  // namespace vantorel
