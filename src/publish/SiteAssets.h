#pragma once
// The site's one style sheet and one script, written beside the pages.
#include <string>

namespace vantorel {

// Wide screens: the week as a table. Phones: a card per day. Paper: one timetable per A4 page, no
// navigation. Arabic fonts by name with fallbacks; nothing is downloaded.
extern const char* const kSiteStyle;
// Marks today's row and narrows the index lists as one types; without it the pages lose only that.
// The search folds names by the program's one rule (base/ArabicFolding).
std::string SiteScript();

}  // namespace vantorel
