// libFuzzer target for the exchange document import. Any text must be imported, stopped or refused
// with a message: never a crash, a hang, a leak or an out-of-bounds read (the sanitizers watch), and
// what it leaves behind must survive the data file's round trips (ImportedRoundTrip.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ImportedRoundTrip.h"
#include "exchange/ExchangeImport.h"
#include "school/School.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (ImportExchangeText(text).outcome == TImportOutcome::Refused) return 0;
  CheckImportedRoundTrip();
  return 0;
}
