// The roots that judge how a subject's lessons are spread over the week, each with a quality
// percentage: the share of the assignments considered that are not findings.
#include <string>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/Element.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "reports/StatisticsRoots.h"
#include "school/School.h"

namespace vantorel {

namespace {

// "(" " الجودة " percent "%)" after the root text; nothing considered gives 100.
void AppendQuality(TStatisticsNode& root, int considered, int findings) {
  root.text += "(";
  root.text += " الجودة ";
  root.text += std::to_string(PercentOf(considered - findings, considered));
  root.text += "%)";
}

std::string SectionCodeOf(const tElement& element) {
  const tSection* section = element.section();
  return section != nullptr ? section->code() : std::string();
}

std::string SubjectNameOf(const tElement& element) {
  const tSubject* subject = element.subject();
  return subject != nullptr ? subject->name() : std::string();
}

}  // namespace

TStatisticsNode ConsecutiveDaysRoot() {
  TStatisticsNode root;
  root.text = "المادة متكررة في أيام متتالية";
  int considered = 0;
  int findings = 0;
  for (const tElement* element : School().Elements()) {
    const int periods = element->PeriodCount();
    if (element->Twin() || periods < 2 || periods > 3 || element->RemainPeriodCount() > 0) continue;
    ++considered;
    // Two or three lessons that fill as many days in a row, with no day between them.
    const int days = element->distance();
    if (periods < days) continue;
    ++findings;
    TStatisticsNode child;
    child.text = Format("%dـ الشعبة %s المادة %s %d حصة في %d يوم متتالي", findings, SectionCodeOf(*element),
                        SubjectNameOf(*element), periods, days);
    root.children.push_back(std::move(child));
  }
  AppendQuality(root, considered, findings);
  return root;
}

TStatisticsNode ConsecutivePeriodsRoot() {
  TStatisticsNode root;
  root.text = "حصتان متتاليتان لنفس المادة";
  int considered = 0;
  int findings = 0;
  for (tElement* element : School().Elements()) {
    if (element->DynamicSubjectFreq() <= 1 || element->Twin()) continue;
    ++considered;
    int day = 0;
    if (element->ConsecutivePeriodsCount(day) <= 0) continue;
    ++findings;
    TStatisticsNode child;
    child.text = Format("%d- الشعبة %s المادة %s ،حصتان متتاليتان في يوم  %s", findings, SectionCodeOf(*element),
                        SubjectNameOf(*element), WeekdayName(day, School().FirstDay()));
    root.children.push_back(std::move(child));
  }
  AppendQuality(root, considered, findings);
  return root;
}

}  // namespace vantorel
