// libFuzzer target for the exchange document import. Any text must be imported, stopped or refused
// with a message: never a crash, a hang, a leak or an out-of-bounds read (the sanitizers watch). What
// an import leaves behind must be a data set the data file can hold: saved, read back, and from then
// on unchanged by further round trips. (The first reading may add what reading always adds, such as
// the substitute duties of each period, so the first file is not compared with the second.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SeededSave.h"
#include "exchange/ExchangeImport.h"
#include "school/School.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (ImportExchangeText(text).outcome == TImportOutcome::Refused) return 0;
  tSchool& school = School();
  if (school.LoadFromBytes(SeededSave(school)) != TLoadResult::Loaded) std::abort();  // an unreadable file
  const std::string second = SeededSave(school);
  if (school.LoadFromBytes(second) != TLoadResult::Loaded) std::abort();
  if (SeededSave(school) != second) std::abort();  // a round trip changed the data
  return 0;
}
