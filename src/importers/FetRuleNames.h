#pragma once
// FET's rules (its constraint elements) as the person reads them in the import's report: an Arabic
// description, with FET's own English name in brackets so that it can be found in FET.
#include <string>

namespace vantorel {

// "وصف بالعربية (ConstraintKind)"; a kind not described here reads as a rule of FET without a
// counterpart, still with its name.
std::string FetRuleArabic(const std::string& kind);

}  // namespace vantorel
