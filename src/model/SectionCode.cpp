/*
 * Turns a section's place among the sections of its grade into its shown code.
 * SectionPositionInGrade finds that place k by walking the section list, and GeneratedSectionCode
 * joins the grade code with k written in the school's code type. SectionCodeAt prefers an entered
 * code under the custom type. AllSectionCodes numbers all sections in one pass with a counter per
 * grade. TDataList::GenerateSectionCode stores a generated code on the section, except under the
 * custom type.
 */
#include "model/SectionCode.h"

#include <map>

#include "base/InternalError.h"
#include "base/TextUtil.h"
#include "model/DataList.h"
#include "model/Grade.h"
#include "model/RecordList.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"

namespace vantorel {
namespace {

// The letters of the Arabic code type, in order.
const std::u16string& ArabicLetters() {
  // Built once on first use, and kept as UTF-16 so that size() and substr() count one unit per
  // letter of the table.
  static const std::u16string letters = Utf8ToUtf16("أبجدهوزحطيكلمن");
  return letters;
}

}  // namespace

// Counts the sections of the same grade at indices below ndx, starting from 1. With grades A, B,
// A, A, the section at index 3 matches indices 0 and 2, so k = 3.
int SectionPositionInGrade(const tSection* section, const char* notFoundText) {
  const TRecordList* list = section->List();
  if (list == nullptr) RaiseInternal(notFoundText);
  int k = 1;
  for (int i = 0; i < section->ndx(); ++i) {
    if (static_cast<const tSection*>(list->Item(i))->Grade() == section->Grade()) ++k;
  }
  return k;
}

std::string GeneratedSectionCode(int codeType, const std::string& gradeCode, int k) {
  switch (codeType) {
    // Letters count from 64: k = 1 gives 65, 'A', so k = 2 on grade code 7 gives 7B.
    case scLatinLetters: return gradeCode + Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(64 + k)));
    case scArabicLetters:
      // The table has 14 letters; later sections fall back to their number.
      if (k >= 1 && k <= static_cast<int>(ArabicLetters().size())) {
        return gradeCode + Utf16ToUtf8(ArabicLetters().substr(static_cast<size_t>(k - 1), 1));
      }
      return gradeCode + std::to_string(k);
    // The bracketed form stands for a custom section with no code entered yet: grade 7 and k = 3
    // give [73].
    case scCustom: return "[" + gradeCode + std::to_string(k) + "]";
    // scDigits and any other type value both write k as plain digits.
    default: return gradeCode + std::to_string(k);
  }
}

std::string SectionCodeAt(const tSection& section, int k) {
  const int codeType = SchoolData().SchoolRec().SectionCode();
  // An empty entered code falls back to the bracketed generated form.
  if (codeType == scCustom && !section.customCode().empty()) return section.customCode();
  // A section with no grade gets an empty grade code, so its code is k alone.
  return GeneratedSectionCode(codeType, section.Grade() != nullptr ? section.Grade()->code() : std::string(), k);
}

std::vector<std::string> AllSectionCodes(const TDataList& data) {
  // ++seen[grade] starts each new grade at 0, so its first section gets 1. This gives the same k
  // as SectionPositionInGrade without walking the list again for each section.
  std::map<const TGrade*, int> seen;
  std::vector<std::string> codes;
  codes.reserve(static_cast<size_t>(data.Sections().Count()));
  for (const tSection* section : data.Sections()) codes.push_back(SectionCodeAt(*section, ++seen[section->Grade()]));
  return codes;
}

void TDataList::GenerateSectionCode(tSection* section, int positionInGrade) {
  // A positive positionInGrade lets a caller that already knows k skip the list walk; 0 or less
  // asks for the walk.
  const int k = positionInGrade > 0
                    ? positionInGrade
                    : SectionPositionInGrade(section, "p_error: section not found in Generate Section Code.");
  const int codeType = fSchoolRec->SectionCode();
  // Custom codes are typed by hand, so nothing is stored and the section keeps its current code.
  if (codeType == scCustom) return;
  const std::string gradeCode = section->Grade() != nullptr ? section->Grade()->code() : std::string();
  section->SetCode(GeneratedSectionCode(codeType, gradeCode, k));
}

}  // namespace vantorel
