#pragma once
// Tests above the core's top: the global school object itself, reached through School().
#include "school/School.h"
#include "support/DataSetFixture.h"

namespace vantorel {

using SchoolFixture = DataSetFixture<tSchool>;

}  // namespace vantorel
