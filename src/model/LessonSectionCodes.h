#pragma once
#include <string>

namespace vantorel {

class tElement;
class tHour;

// The codes of the sections a session is taught to, joined by `separator`: one code for a lesson of
// one section, each of them for a lesson of several sections taught together.
std::string LessonSectionCodes(const tHour& hour, const char* separator = "+");
// The same for an assignment: the codes of every section it teaches.
std::string ElementSectionCodes(const tElement& element, const char* separator = "+");

}  // namespace vantorel
