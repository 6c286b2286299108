#include "reports/ProductInfo.h"

namespace vantorel {

// The build gives this file the project's version (src/CMakeLists.txt).
const char* const kProgramVersion = VANTOREL_VERSION;
const int kProgramRelease = VANTOREL_RELEASE;

}  // namespace vantorel
