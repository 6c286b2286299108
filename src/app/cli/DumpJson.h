#pragma once
// The whole data set as one JSON object, for scripts and for checking the core from outside.
// The schema is documented in docs/cli.md; keep the two in step.
#include <nlohmann/json.hpp>

namespace vantorel {
class tSchool;
}

namespace vantorel::cli {

nlohmann::ordered_json DumpSchool(tSchool& school);

}  // namespace vantorel::cli
