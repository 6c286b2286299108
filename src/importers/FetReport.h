#pragma once
// What of a FET file has no counterpart here, counted by kind in the order first met.
#include <map>
#include <string>
#include <vector>

#include "importers/FetImport.h"

namespace vantorel {

class TFetReport {
 public:
  void Add(const std::string& english, const std::string& arabic, int periods = 0, int count = 1) {
    const auto [found, added] = fIndex.emplace(english, fKinds.size());
    if (added) fKinds.push_back({english, arabic, 0, 0});
    fKinds[found->second].count += count;
    fKinds[found->second].periods += periods;
  }
  const std::vector<TFetDropped>& Kinds() const { return fKinds; }

 private:
  std::map<std::string, size_t> fIndex;
  std::vector<TFetDropped> fKinds;
};

}  // namespace vantorel
