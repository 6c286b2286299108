#pragma once
// The developer's fifth-day counter ("count empty days"): how many teachers teach 0, 1, 2, 3 or 4
// periods on day 5, with the teachers of each number and their weekly loads.
#include <filesystem>
#include <string>

namespace vantorel {

// The report's text, lines ending CR LF: for k = 0..4 "* <teachers> teachers work <k> periods",
// then "teacher#<number> works <load>" for each such teacher in list order. Teachers with more than
// 4 periods that day are counted nowhere in the text.
std::string FifthDayCounterText();

// Writes the report over `target` (by default "counter.txt" in the working directory), replacing the
// file whole. On failure answers false, leaves an older file as it was and says why in `error`.
bool WriteFifthDayCounter(const std::filesystem::path& target = "counter.txt", std::string* error = nullptr);

}  // namespace vantorel
