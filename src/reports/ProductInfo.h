#pragma once
// Who publishes the program and which release it is: the reports print these in their headers and
// title lines. Kept in one place so that a change of contact details touches one file.

namespace vantorel {

inline constexpr const char* kPublisherName = "Vantorel Software";
inline constexpr const char* kPublisherPhone = "+000 00 000 0000";
inline constexpr const char* kPublisherWeb = "https://vantorel.example";
// The program's title: the caption of a message box that has none of its own.
inline constexpr const char* kProgramTitle = "جدول الحصص Vantorel";

// The program's version, set once as the project's version in CMakeLists.txt.
extern const char* const kProgramVersion;
// The release number the reports show (3.0.2 is 302); not the data file format version.
extern const int kProgramRelease;

}  // namespace vantorel
