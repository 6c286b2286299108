#pragma once
// The one school object of the run. Loading and importing replace its contents, not the object.
#include "storage/DataFile.h"

namespace vantorel {

class tSchool final : public TDataFile {
 public:
  const char* ClassName() const override { return "tSchool"; }
};

// The global school object; created on first use.
tSchool& School();
// Replaces the global school object by a fresh, empty one and resets the module-level state
// (start-up and test fixtures).
void ResetSchool();

}  // namespace vantorel
