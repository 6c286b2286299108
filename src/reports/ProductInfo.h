#pragma once
// Who publishes the program and which release it is: the reports print these in their headers and
// title lines. Kept in one place so that a change of contact details touches one file.

namespace vantorel {

inline constexpr const char* kPublisherName = "Vantorel Software";
inline constexpr const char* kPublisherPhone = "+000 00 000 0000";
inline constexpr const char* kPublisherWeb = "https://vantorel.example";

// The release number the reports show; not the data file format version.
inline constexpr int kProgramRelease = 302;

}  // namespace vantorel
