#pragma once
// Section codes: the code of the k-th section of a grade under each code type of the school.
#include <string>
#include <vector>

namespace vantorel {

class TDataList;
class tSection;

enum TSectionCodeType { scDigits = 0, scLatinLetters = 1, scArabicLetters = 2, scCustom = 3 };

// 1 + the number of sections of the same grade before `section` in the section list; a section
// missing from the list raises `notFoundText`.
int SectionPositionInGrade(const tSection* section, const char* notFoundText);

// The grade code followed by k as digits, a Latin capital letter or an Arabic letter; for the
// custom type the bracketed "[code k]" form used when no custom code was entered.
std::string GeneratedSectionCode(int codeType, const std::string& gradeCode, int k);

// The section's code when it is the k-th of its grade (what tSection::code gives).
std::string SectionCodeAt(const tSection& section, int k);

// Every section's code, in list order: one walk, where asking each section walks the list again.
std::vector<std::string> AllSectionCodes(const TDataList& data);

}  // namespace vantorel
