#pragma once
// The problems a reader meets, gathered so that the person sees all of them at once: the first 50
// in full, then how many more.
#include <string>
#include <vector>

#include "importers/ImportProblem.h"

namespace vantorel {

class TProblemList {
 public:
  static constexpr size_t kShown = 50;

  void Add(const std::string& english, const std::string& arabic);
  // With the place's words before each text.
  void AddAt(const TCellPlace& place, const std::string& english, const std::string& arabic);
  bool empty() const { return fCount == 0; }
  size_t size() const { return fCount; }
  // The problems as one, each on its own line.
  TImportProblem Joined() const;
  // Throws the joined problems as a TImportFailure when there are any.
  void FailIfAny() const;

 private:
  std::vector<TImportProblem> fShown;
  size_t fCount = 0;
};

}  // namespace vantorel
