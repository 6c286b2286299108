#pragma once
// The one school object of the run. Loading and importing replace its contents, not the object.
#include "model/SchoolData.h"
#include "storage/DataFile.h"

namespace vantorel {

class tSchool final : public TDataFile {
 public:
  const char* ClassName() const override { return "tSchool"; }
};

namespace school_instance {
// Installs the school object's factory as the data set's and makes the object.
tSchool& Create();
}  // namespace school_instance

// The global school object; created on first use. The layers below reach the same object through
// SchoolData().
inline tSchool& School() {
  return data_set_instance::current != nullptr ? SchoolDataAs<tSchool>() : school_instance::Create();
}
// Replaces the global school object by a fresh, empty one and resets the module-level state
// (start-up and test fixtures).
void ResetSchool();

}  // namespace vantorel
