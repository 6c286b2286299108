// FET's rules on how an assignment's lessons lie over the days.
// - Activities that follow one another on a day (two consecutive, two or three grouped) of one
//   assignment are one lesson here, a block of their summed length, where their subject's lessons
//   are of that length.
// - The minimum days between the activities of one assignment, one day: the run's daily share of a
//   subject already takes no second lesson of it on a day while another usable day has none. The
//   model holds no fixed daily number to write, so such rules are reported as kept by it; where the
//   share could not keep them (several assignments, more lessons than days, days apart) they are
//   counted.

#include <algorithm>
#include <set>

#include "base/TextUtil.h"
#include "importers/BookCells.h"
#include "importers/FetReader.h"
#include "importers/FetRuleNames.h"

namespace vantorel {

namespace {

std::vector<int> ActivityIds(pugi::xml_node constraint) {
  std::vector<int> ids;
  for (pugi::xml_node child : constraint.children()) {
    const std::string name = child.name();
    if (name != "Activity_Id" && name != "First_Activity_Id" && name != "Second_Activity_Id" &&
        name != "Third_Activity_Id")
      continue;
    if (const auto id = ParseWholeNumber(Trim(child.text().get()))) ids.push_back(static_cast<int>(*id));
  }
  return ids;
}

}  // namespace

void FetReader::Kept(const std::string& kind, const std::string& english, const std::string& arabic) {
  fKept.Add(kind + " (" + english + ")", FetRuleArabic(kind) + ": " + arabic);
}

void FetReader::Consecutive(pugi::xml_node constraint, const std::string& kind) {
  if (WeightPercentage(constraint) < 100.0) {
    Other(kind, "under 100 %, a preference", "أقل من 100٪، تفضيل");
    return;
  }
  const std::vector<int> ids = ActivityIds(constraint);
  switch (fLanes.Join(ids, *fOut.book.school.dayLen)) {
    case TFetJoin::Joined: fBlocks.emplace_back(fLanes.LessonOf(ids.front()), kind); break;
    case TFetJoin::NotOneAssignment:
      Other(kind, "of activities of several subjects, classes or teachers, or of parts of a class",
            "لأنشطة من عدة مواد أو شعب أو معلمين، أو لأجزاء من شعبة");
      break;
    case TFetJoin::LongerThanDay: Other(kind, "together longer than the day", "مجموعها أطول من اليوم"); break;
  }
}

void FetReader::JudgeBlocks() {
  std::map<std::string, int> lengthOf;
  for (const TBookSubject& subject : fOut.book.subjects) lengthOf[subject.name] = subject.sessionLen.value_or(1);
  for (const auto& [joined, kind] : fBlocks) {
    const int lead = fLanes.LessonOf(joined);  // a later rule may have joined it to an earlier lesson
    const int lane = fLanes.LaneOf(lead);
    if (lane < 0) {
      Other(kind, "of activities left out", "لأنشطة لم تُستورد");
      continue;
    }
    const int length = fLanes.LessonLength(lead);
    const int subjectLength = lengthOf[fLanes.Lanes()[static_cast<size_t>(lane)].subject];
    if (length == subjectLength) {
      Kept(kind, "one lesson of the summed length, a block of its subject",
           "حصة واحدة بمجموع مدتها، حصة مزدوجة لمادتها");
    } else {
      // Here every lesson of a subject has the subject's length; the block's periods are kept.
      Other(kind, "not a block here: its subject's lessons are of another length",
            "ليست حصة مزدوجة هنا: حصص مادتها بطول آخر");
    }
  }
}

void FetReader::JudgeMinDays() {
  for (pugi::xml_node constraint : fMinDays) MinDays(constraint, constraint.name());
}

void FetReader::MinDays(pugi::xml_node constraint, const std::string& kind) {
  if (WeightPercentage(constraint) < 100.0) {
    Other(kind, "under 100 %, a preference", "أقل من 100٪، تفضيل");
    return;
  }
  std::set<int> lanes;
  for (int id : ActivityIds(constraint)) {
    const int lane = fLanes.LaneOf(id);
    if (lane < 0) {
      Other(kind, "of activities left out", "لأنشطة لم تُستورد");
      return;
    }
    lanes.insert(lane);
  }
  const auto days = ParseWholeNumber(Text(constraint, "MinDays"));
  if (lanes.empty() || !days || *days < 1) {
    Other(kind, "of no activity or no day", "بلا أنشطة أو أيام");
    return;
  }
  if (lanes.size() > 1) {
    Other(kind, "over several assignments here (subjects, classes or teachers)",
          "على أكثر من إسناد هنا (مواد أو شعب أو معلمون)");
    return;
  }
  const TFetLane& lane = fLanes.Lanes()[static_cast<size_t>(*lanes.begin())];
  if (lane.fromParts) {
    Other(kind, "of parts of a class taught side by side", "لأجزاء من شعبة تُدرَّس جنباً إلى جنب");
  } else if (TFetLanes::LessonCount(lane) > *fOut.book.school.dayCount) {
    Other(kind, "of an assignment with more lessons than days", "لإسناد حصصه أكثر من أيام الأسبوع");
  } else if (*days > 1) {
    Other(kind, "2 days or more apart: the daily share keeps one a day, not the days between",
          "يومان أو أكثر بينها: النصيب اليومي يبقي حصة في اليوم لا الأيام بينها");
  } else {
    Kept(kind, "one a day while the days allow: the subject's daily share",
         "حصة في اليوم ما سمحت الأيام: النصيب اليومي للمادة");
  }
}

}  // namespace vantorel
