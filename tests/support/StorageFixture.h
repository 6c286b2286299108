#pragma once
// Tests of the data file: the data set up to its file manager.
#include "storage/DataFile.h"
#include "support/DataSetFixture.h"

namespace vantorel {

using SchoolFixture = DataSetFixture<TDataFile>;
inline TDataFile& TestSchool() { return SchoolDataAs<TDataFile>(); }

}  // namespace vantorel
