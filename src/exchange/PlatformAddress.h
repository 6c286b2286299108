#pragma once
// Where the school platform is, and which addresses may be spoken to at all.
#include <string>
#include <string_view>

#include "exchange/HttpPort.h"

namespace vantorel {

// The platform's address as built into the program; the environment variable overrides it (a test
// platform, a school's own installation). Not a setting: the settings file stays one key.
inline constexpr const char* kDefaultPlatformAddress = "https://scholaria.example/vantorel/v1/";
inline constexpr const char* kPlatformAddressVariable = "VANTOREL_PLATFORM_URL";

// The base address in use, ending in "/".
std::string PlatformBaseAddress();

// Whether requests may go to `url`: HTTPS to any host, plain HTTP only to the loopback address
// (tests and a platform on the same machine). An address carrying a user name or password, or
// anything else than these two schemes, is refused.
bool IsSafePlatformAddress(std::string_view url);

// Whether following a redirection from `from` to `to` keeps the exchange as safe as it was: `to`
// must be safe by itself, and an HTTPS exchange never continues in plain HTTP.
bool IsSafeRedirect(std::string_view from, std::string_view to);

// How far a request may be redirected. A request with a body (a sign-in, an upload) is never sent
// a second time, wherever to; one carrying credentials (Authorization, Cookie) stays within its
// origin (scheme, host and port), so that they never reach another server; any other request
// may go wherever is safe.
enum class TRedirectReach { Nowhere, SameOrigin, AnySafeAddress };
TRedirectReach RedirectReach(const THttpRequest& request);
bool IsSafeRedirect(std::string_view from, std::string_view to, TRedirectReach reach);

// Whether a header may be sent as it is: a name of token characters, and a value without a
// control character (a CR or LF would end the line and begin another header or request).
bool IsSafeHeader(std::string_view name, std::string_view value);

// A path segment with everything but letters, digits, '-', '_' and '~' percent-encoded (dots too,
// so that no segment can climb the path).
std::string PathSegment(std::string_view text);

// Whether the host (lower case, IPv6 without brackets) is this machine: "localhost", "::1" or an
// address 127.a.b.c.
bool IsLoopbackHost(const std::string& host);

// `path` (no leading "/") under the base address.
std::string PlatformUrl(const std::string& base, std::string_view path);

}  // namespace vantorel
