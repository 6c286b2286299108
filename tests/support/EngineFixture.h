#pragma once
// Tests of the engine and of the substitute duties: the data set with its checks and run commands.
#include "engine/DataProcess.h"
#include "support/DataSetFixture.h"

namespace vantorel {

using SchoolFixture = DataSetFixture<TDataProcess>;
inline TDataProcess& TestSchool() { return SchoolDataAs<TDataProcess>(); }

}  // namespace vantorel
