#pragma once
// Where every session of the data set is, in list order, for comparing whole timetables in tests.
#include <tuple>
#include <vector>

namespace vantorel {

// (placed, day, first period); an unplaced session shows day and period 0.
using TPlaces = std::vector<std::tuple<bool, int, int>>;

TPlaces SessionPlaces();

}  // namespace vantorel
