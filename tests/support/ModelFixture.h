#pragma once
// Tests of the model: the data set as the model knows it.
#include "support/DataSetFixture.h"

namespace vantorel {

using SchoolFixture = DataSetFixture<TDataManipulation>;
inline TDataManipulation& TestSchool() { return SchoolData(); }

}  // namespace vantorel
