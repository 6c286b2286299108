#pragma once
// One rule for when two Arabic texts are "the same name written another way": the forms of a letter
// that people type interchangeably count as one letter, and the marks that do not change a name
// count as nothing. Entry, import, the data check and the published site's search all use it, so a
// name found alike in one place is alike in every other.
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The text folded: alef with hamza or madda (and alef wasla) as bare alef, alef maqsura and Persian
// yeh as yeh, teh marbuta as heh, Arabic-Indic and Eastern Arabic-Indic digits as 0-9, Latin
// capitals as small letters; short vowels, the dagger alef, tatweel, and direction and joining
// marks dropped; runs of spaces as one space, none at either end. Invalid UTF-8 passes unchanged.
std::string FoldArabic(std::string_view text);

// Whether two names are different texts that fold to the same (a look-alike, not the same name).
bool LooksAlike(std::string_view a, std::string_view b);

// One step of the rule for one code point: dropped (`to` is 0), or replaced by `to`.
struct TFoldStep {
  char32_t from;
  char32_t last;  // the step covers from..last
  char32_t to;    // 0: dropped
};
// The steps, for the published site's script, which folds in the browser by the same table.
const std::vector<TFoldStep>& ArabicFoldingSteps();

// A JavaScript function `name(text)` that folds as FoldArabic does.
std::string ArabicFoldingScript(std::string_view name);

}  // namespace vantorel
