#pragma once
// Names that differ only in how Arabic is written («إبراهيم» and «ابراهيم», «فاطمة» and «فاطمه»)
// are most often one person, subject, grade or section typed twice. Entry asks before it stores
// such a name, the data check warns of the pairs already stored, by the one folding rule
// (base/ArabicFolding).
#include <string>
#include <utility>
#include <vector>

namespace vantorel {

class TDataList;

enum class TNamedKind { Teacher, Subject, Grade, Section, Room };

// The name of another record of the kind (not the one at `otherThanNdx`) that is written otherwise
// than `name` but folds the same; empty when there is none.
std::string LookAlikeName(const TDataList& data, TNamedKind kind, const std::string& name, int otherThanNdx);

// The question asked before a look-alike name is stored: "يشبه هذا الاسم «…» الموجود؛ هل هما شخصان
// مختلفان؟" for a teacher, the same words of the kind for the others.
std::string LookAlikeQuestion(TNamedKind kind, const std::string& existing);

// Every pair of look-alike names of the kind, in list order.
std::vector<std::pair<std::string, std::string>> LookAlikePairs(const TDataList& data, TNamedKind kind);

// The data check's warning naming every pair of every kind; empty when there is none.
std::string LookAlikeWarning(const TDataList& data);

}  // namespace vantorel
