#pragma once
// The names of the site's files. Pages are named by the records' positions, never by their names,
// so no name can lead a file outside the site's folder.
#include <string>

namespace vantorel {

inline constexpr const char* kIndexFile = "index.html";
inline constexpr const char* kSchoolFile = "school.html";
inline constexpr const char* kStyleFile = "style.css";
inline constexpr const char* kScriptFile = "site.js";
// Left in every folder that publish wrote, listing the files it wrote: only such a folder is
// replaced by the next publish, and what else is in it is the person's and stays.
inline constexpr const char* kMarkerFile = ".vantorel-site";

// "section-3.html", "teacher-12.ics", "room-2.html": `number` is the record's 1-based place in its list.
inline std::string SectionFile(int number, const char* extension) {
  return "section-" + std::to_string(number) + extension;
}
inline std::string TeacherFile(int number, const char* extension) {
  return "teacher-" + std::to_string(number) + extension;
}
inline std::string RoomFile(int number, const char* extension) { return "room-" + std::to_string(number) + extension; }

}  // namespace vantorel
