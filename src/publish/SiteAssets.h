#pragma once
// The site's one style sheet and one script, written beside the pages.
#include <string>

namespace vantorel {

// Wide screens: the week as a table. Phones: a card per day. Paper: one timetable per A4 page, no
// navigation. Arabic fonts by name with fallbacks; nothing is downloaded.
extern const char* const kSiteStyle;
// Added after it for a school with rooms, whose lessons' cells end with their room: a school without
// rooms gets the same style sheet as before rooms were known.
extern const char* const kRoomStyle;
// Marks today's row and narrows the index lists as one types; without it the pages lose only that.
// The search folds names by the program's one rule (base/ArabicFolding).
std::string SiteScript();

}  // namespace vantorel
