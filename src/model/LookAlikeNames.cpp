/*
 * Finds names that are written differently but become equal after FoldArabic, for the entry
 * question and the data check. Names gathers one kind's names in list order, with sections by
 * code. LookAlikeName tests one candidate against them, skipping the position otherThanNdx.
 * LookAlikePairs compares every pair, and LookAlikeWarning joins the pairs of four kinds into one
 * text.
 */
#include "model/LookAlikeNames.h"

#include "base/ArabicFolding.h"
#include "model/DataList.h"
#include "model/Grade.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

std::vector<std::string> Names(const TDataList& data, TNamedKind kind) {
  std::vector<std::string> names;
  switch (kind) {
    case TNamedKind::Teacher:
      for (const tTeacher* teacher : data.Teachers()) names.push_back(teacher->name());
      break;
    case TNamedKind::Subject:
      for (const tSubject* subject : data.subjects()) names.push_back(subject->name());
      break;
    case TNamedKind::Grade:
      for (const TGrade* grade : data.Grades()) names.push_back(grade->name());
      break;
    case TNamedKind::Section:
      // Sections are compared by their code, not by a name.
      for (const tSection* section : data.Sections()) names.push_back(section->code());
      break;
    case TNamedKind::Room:
      for (const tRoom* room : data.Rooms()) names.push_back(room->name());
      break;
  }
  return names;
}

const char* KindWords(TNamedKind kind) {
  switch (kind) {
    case TNamedKind::Teacher: return "شخصان مختلفان";
    case TNamedKind::Subject: return "مادتان مختلفتان";
    case TNamedKind::Grade: return "صفان مختلفان";
    case TNamedKind::Section: return "شعبتان مختلفتان";
    case TNamedKind::Room: return "قاعتان مختلفتان";
  }
  // Reached only for a value outside the enum.
  return "";
}

const char* KindTitle(TNamedKind kind) {
  switch (kind) {
    case TNamedKind::Teacher: return "معلمون";
    case TNamedKind::Subject: return "مواد";
    case TNamedKind::Grade: return "صفوف";
    case TNamedKind::Section: return "شعب";
    case TNamedKind::Room: return "قاعات";
  }
  return "";
}

}  // namespace

std::string LookAlikeName(const TDataList& data, TNamedKind kind, const std::string& name, int otherThanNdx) {
  // The candidate is folded once, while each stored name is folded as it is compared.
  const std::string folded = FoldArabic(name);
  const std::vector<std::string> names = Names(data, kind);
  for (size_t i = 0; i < names.size(); ++i) {
    // Skips the record at otherThanNdx and any name equal letter for letter, so an exact duplicate
    // is never reported, only a differently written match.
    if (static_cast<int>(i) == otherThanNdx || names[i] == name) continue;
    if (FoldArabic(names[i]) == folded) return names[i];
  }
  return {};
}

std::string LookAlikeQuestion(TNamedKind kind, const std::string& existing) {
  return "يشبه هذا الاسم «" + existing + "» الموجود؛ هل هما " + KindWords(kind) + "؟";
}

std::vector<std::pair<std::string, std::string>> LookAlikePairs(const TDataList& data, TNamedKind kind) {
  const std::vector<std::string> names = Names(data, kind);
  std::vector<std::string> folded;
  folded.reserve(names.size());
  for (const std::string& name : names) folded.push_back(FoldArabic(name));
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (folded[i] == folded[j] && names[i] != names[j]) pairs.emplace_back(names[i], names[j]);
  return pairs;
}

std::string LookAlikeWarning(const TDataList& data) {
  std::string text;
  // Rooms are left out of the warning, although LookAlikePairs still answers them when asked
  // directly.
  for (const TNamedKind kind : {TNamedKind::Teacher, TNamedKind::Subject, TNamedKind::Grade, TNamedKind::Section}) {
    for (const auto& [a, b] : LookAlikePairs(data, kind))
      text += std::string("\r\n") + KindTitle(kind) + ": «" + a + "» و«" + b + "»";
  }
  // With no pairs the warning is empty, not a heading alone.
  if (text.empty()) return {};
  return "أسماء متشابهة لا تختلف إلا في طريقة الكتابة، فلعل كل اثنين منها سجل واحد أُدخل مرتين:" + text;
}

}  // namespace vantorel
