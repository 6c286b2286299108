#pragma once
// What of a FET file has no counterpart here, counted by kind in the order first met, with the
// first of each kind as an example.
#include <map>
#include <string>
#include <vector>

#include "importers/FetImport.h"

namespace vantorel {

class TFetReport {
 public:
  void Add(const std::string& english, const std::string& arabic, int periods = 0, int count = 1,
           const std::string& example = {}) {
    const auto [found, added] = fIndex.emplace(english, fKinds.size());
    if (added) fKinds.push_back({english, arabic, 0, 0, example});
    fKinds[found->second].count += count;
    fKinds[found->second].periods += periods;
  }
  const std::vector<TFetDropped>& Kinds() const { return fKinds; }
  int Periods() const {
    int sum = 0;
    for (const TFetDropped& kind : fKinds) sum += kind.periods;
    return sum;
  }

 private:
  std::map<std::string, size_t> fIndex;
  std::vector<TFetDropped> fKinds;
};

}  // namespace vantorel
