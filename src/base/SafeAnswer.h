#pragma once
// Questions whose hasty answer would write one school over another: the box offers its safe answer
// (No, Cancel) as the one Enter gives. They go through the installed person port like every
// question; a port that shows boxes asks SafeAnswerIsDefault while it shows one.
#include <string_view>

#include "base/PersonPort.h"

namespace vantorel {

Button AskYesNoCancelSafely(std::string_view text, std::string_view caption = {});
Button AskYesNoSafely(std::string_view text, std::string_view caption = {});

// True while one of the questions above is being asked.
bool SafeAnswerIsDefault();

}  // namespace vantorel
