#pragma once
// Whether a question the scripted port recorded offered its safe answer (No, Cancel) as the one
// Enter gives (base/SafeAnswer).
#include <cstddef>

#include "support/ScriptedPort.h"

namespace vantorel {

bool AskedWithSafeDefault(const ScriptedPort& port, size_t index);

}  // namespace vantorel
