#pragma once
// Module-level state of the data set shared by every subsystem.
#include <cstdint>
#include <string>

namespace vantorel {

inline constexpr int32_t kCurrentDataVersion = 295;
inline constexpr const char* kDefaultFileName = "SCOL0008.VTR";

// The data set has changes that are not saved.
extern bool DataModified;
// Format version of the file being read; set from the header before any record is read.
extern int32_t FileVersion;
// Format version that saving writes; the save for the older generation changes it for that save only.
extern int32_t DataVersion;
// Name of the data file in the data folder that saving writes.
extern std::string DefaultFileName;

// Puts the module-level state back to its start-up values (start-up and test fixtures).
void ResetGlobals();

}  // namespace vantorel
