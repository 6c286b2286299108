#pragma once
// The time of the machine's clock, broken down, and written out: one place for the calls that differ
// between Windows and the rest.
#include <ctime>
#include <string>

namespace vantorel {

std::tm LocalNow();
std::tm UtcNow();

// The time in a strftime format ("%Y-%m-%d"); texts of up to 63 bytes.
std::string TimeText(const std::tm& time, const char* format);

}  // namespace vantorel
