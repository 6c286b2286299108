/*
 * Gathers problems that need not stop a reader at once. Add counts each one but keeps only the
 * first kShown. Joined puts the kept problems on separate lines with a count of the rest, and
 * FailIfAny throws them as one TImportFailure.
 */
#include "importers/ProblemList.h"

#include <fmt/format.h>

namespace vantorel {

void TProblemList::Add(const std::string& english, const std::string& arabic) {
  ++fCount;
  if (fShown.size() < kShown) fShown.push_back({english, arabic});
}

void TProblemList::AddAt(const TCellPlace& place, const std::string& english, const std::string& arabic) {
  Add(PlaceEnglish(place) + english, PlaceArabic(place) + arabic);
}

TImportProblem TProblemList::Joined() const {
  TImportProblem joined;
  for (const TImportProblem& problem : fShown) {
    joined.english += (joined.english.empty() ? "" : "\n") + problem.english;
    joined.arabic += (joined.arabic.empty() ? "" : "\n") + problem.arabic;
  }
  // Example: with kShown + 3 problems added, each text ends with a line saying 3 more.
  if (fCount > fShown.size()) {
    joined.english += fmt::format("\nand {} more", fCount - fShown.size());
    joined.arabic += fmt::format("\nو{} غيرها", fCount - fShown.size());
  }
  return joined;
}

void TProblemList::FailIfAny() const {
  if (!empty()) throw TImportFailure(Joined());
}

}  // namespace vantorel
