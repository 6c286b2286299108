/*
 * Defines the shared data-set state at its start-up values, which ResetGlobals writes back.
 */
#include "model/Globals.h"

namespace vantorel {

bool DataModified = false;
int32_t FileVersion = 0;
int32_t DataVersion = kCurrentDataVersion;
std::string DefaultFileName = kDefaultFileName;

void ResetGlobals() {
  DataModified = false;
  FileVersion = 0;
  DataVersion = kCurrentDataVersion;
  DefaultFileName = kDefaultFileName;
}

}  // namespace vantorel
