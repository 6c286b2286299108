// libFuzzer target for FET files: the text goes to the FET import's entry point. Any text must be
// imported or refused with a message: never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ImportedRoundTrip.h"
#include "importers/FetImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  if (!ImportFetText(std::string(reinterpret_cast<const char*>(data), size)).imported) return 0;
  CheckImportedRoundTrip();
  return 0;
}
