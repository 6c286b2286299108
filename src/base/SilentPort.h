#pragma once
// The port that shows nothing and takes the safe answer of every question: the core's stand-in
// until a front end installs its own, and what work done aside (reading a file only to describe it)
// installs so that the person is not told of it.
#include "base/PersonPort.h"

namespace vantorel {

TPersonPort& SilentPersonPort();

}  // namespace vantorel
