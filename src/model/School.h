#pragma once
// The one school object of the run. Loading and importing replace its contents, not the object.
#include "storage/DataFile.h"

namespace vantorel {

class tSchool final : public TDataFile {
 public:
  const char* ClassName() const override { return "tSchool"; }
};

namespace school_instance {
// The object School() answers; null until first use. Owned and replaced by School.cpp only.
extern tSchool* current;
tSchool& Create();
}  // namespace school_instance

// The global school object; created on first use. Inline, since nearly every operation of the
// engine reaches the school through it.
inline tSchool& School() {
  return school_instance::current != nullptr ? *school_instance::current : school_instance::Create();
}
// Replaces the global school object by a fresh, empty one and resets the module-level state
// (start-up and test fixtures).
void ResetSchool();

}  // namespace vantorel
