// A FET file as a school workbook: FET's days and hours are the week, its students the grades and
// sections (FetStudents.h), its activities the assignments (FetLanes.h), and its rules the marks and
// limits this school has where it has them; everything else is counted by kind in the report.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "importers/BookCells.h"
#include "importers/FetImport.h"
#include "importers/FetReader.h"
#include "importers/FetRuleNames.h"
#include "importers/XlsxReader.h"
#include "model/TimeTable.h"

namespace vantorel {

namespace {

// The most of each list a file may hold: FET's largest example has a few thousand activities.
constexpr size_t kMostRecords = 100000;

// The grade of the classes that hold activities without students.
constexpr const char* kWithoutStudents = "بلا طلاب:";

// FET's first-day names, where they say the weekday (Arabic, English or French); else Saturday.
std::string FirstDayOf(const std::string& name) {
  // Each row is a weekday from Saturday on, in the order that WeekdayName(1, day) numbers them. It
  // holds the English name, the French name, the French short form and the Arabic name.
  static const char* const kOther[7][4] = {
      {"Saturday", "Samedi", "Sam", "السبت"},       {"Sunday", "Dimanche", "Dim", "الأحد"},
      {"Monday", "Lundi", "Lun", "الاثنين"},        {"Tuesday", "Mardi", "Mar", "الثلاثاء"},
      {"Wednesday", "Mercredi", "Mer", "الأربعاء"}, {"Thursday", "Jeudi", "Jeu", "الخميس"},
      {"Friday", "Vendredi", "Ven", "الجمعة"}};
  // Matching is by prefix (rfind at 0), so "Lundi matin" names Monday. The first weekday whose
  // name starts the text wins, and WeekdayName's own spelling is tried before the others.
  for (int day = 1; day <= 7; ++day) {
    if (name.rfind(WeekdayName(1, day), 0) == 0) return WeekdayName(1, day);
    for (const char* other : kOther[day - 1])
      if (name.rfind(other, 0) == 0) return WeekdayName(1, day);
  }
  return WeekdayName(1, 1);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // Joined({"7A", "7B"}) gives "7A+7B", and an empty list gives an empty text.
  for (const std::string& name : names) text += (text.empty() ? "" : "+") + name;
  return text;
}

// "<Activity> Id 12: 7A+7B": an activity as the report shows it.
std::string ActivityExample(pugi::xml_node activity) {
  std::vector<std::string> students;
  for (pugi::xml_node set : activity.children("Students")) students.push_back(set.text().get());
  return fmt::format("<Activity> Id {}: {}", Trim(activity.child("Id").text().get()), Joined(students));
}

}  // namespace

[[noreturn]] void FetReader::FailIn(const char* element, const std::string& english, const std::string& arabic) {
  // Both messages are prefixed with the element's name before Fail is called.
  Fail(fmt::format("element <{}>: {}", element, english), fmt::format("العنصر <{}>: {}", element, arabic));
}

// Text trims the child's text. Name below keeps it exactly as written, spaces at its ends
// included.
std::string FetReader::Text(pugi::xml_node node, const char* child) { return Trim(node.child(child).text().get()); }

std::string FetReader::Name(pugi::xml_node node, const char* child) { return node.child(child).text().get(); }

std::vector<std::string> FetReader::Names(pugi::xml_node list, const char* item) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (pugi::xml_node node : list.children(item)) {
    // The count is checked before each push, so a list of exactly kMostRecords passes and one more
    // entry fails.
    if (names.size() >= kMostRecords)
      FailIn(list.name(), fmt::format("more than {} entries, which no school has", kMostRecords),
             fmt::format("أكثر من {} عنصر، ولا مدرسة بهذا الحجم", kMostRecords));
    names.push_back(Name(node, "Name"));
    // A repeated name is only collected in fTwice here. Read then reports every duplicate together
    // through FailIfAny.
    if (!seen.insert(names.back()).second)
      fTwice.Add(fmt::format("element <{}>: \"{}\" is named twice", list.name(), names.back()),
                 fmt::format("العنصر <{}>: «{}» مكرر", list.name(), names.back()));
  }
  return names;
}

TFetBook FetReader::Read() {
  // The order matters. ReadWeek sets the dayLen that ReadActivities checks durations against. The
  // subject and teacher lists are what activities are matched to. Duplicate names stop the read
  // before any teacher is made.
  ReadWeek();
  fSubjectNames = Names(fRoot.child("Subjects_List"), "Subject");
  for (const std::string& name : Names(fRoot.child("Teachers_List"), "Teacher")) fTeachers.push_back(name);
  fTwice.FailIfAny();
  MakeTeachers();
  fStudents.Read(fRoot.child("Students_List"), kMostRecords);
  ReadActivities();
  ReadTimeConstraints();
  FitInTheirWeeks();
  JudgeMinDays();
  MakeGrades();
  MakeRecords();
  JudgeBlocks();
  MakeRooms();
  NoDailyLimitWhereFetHasNone();
  LeaveOutTeachersWithoutLessons();
  CountOthers();
  // fOut.dropped is filled before RefuseEmpty, which lists its kinds from it.
  fOut.dropped = fReport.Kinds();
  fOut.kept = fKept.Kinds();
  fOut.parallelPeriods = fLanes.ParallelPeriods();
  if (fOut.book.assignments.empty()) RefuseEmpty();
  fOut.book.lessonsWhereTheyFit = true;  // a fixed time that does not fit is counted, not fatal
  return std::move(fOut);
}

void FetReader::ReadWeek() {
  fDays = Names(fRoot.child("Days_List"), "Day");
  fHours = Names(fRoot.child("Hours_List"), "Hour");
  const size_t days = fDays.size();
  const size_t hours = fHours.size();
  // FET's mornings-and-afternoons files give each day as two half-days: here they are one day.
  if (days > static_cast<size_t>(kMaxDays) && days % 2 == 0 && days / 2 <= static_cast<size_t>(kMaxDays) &&
      hours * 2 <= static_cast<size_t>(kMaxPeriods))
    fFold = 2;
  // The check comes after folding, so half-days are judged as days. An empty list fails here.
  if (days == 0 || days / fFold > static_cast<size_t>(kMaxDays))
    FailIn("Days_List", fmt::format("{} days a week; the week here has 1 to {} days", days, kMaxDays),
           fmt::format("{} أيام في الأسبوع، والأسبوع هنا من يوم إلى {} أيام", days, kMaxDays));
  if (hours == 0 || hours * fFold > static_cast<size_t>(kMaxPeriods))
    FailIn("Hours_List", fmt::format("{} hours a day; the day here has 1 to {} periods", hours, kMaxPeriods),
           fmt::format("{} ساعات في اليوم، واليوم هنا من حصة إلى {} حصة", hours, kMaxPeriods));
  TBookSchool& school = fOut.book.school;
  school.name = Text(fRoot, "Institution_Name");
  school.dayCount = static_cast<int>(days / fFold);
  school.dayLen = static_cast<int>(hours * fFold);
  school.breaksBefore = std::vector<int>{};
  school.closeExtraPeriods = 2;  // every period FET opens stays open
  school.firstDay = FirstDayOf(fDays.front());
}

std::string FetReader::Example(int id) const {
  const auto found = fActivities.find(id);
  return found != fActivities.end() ? ActivityExample(found->second) : std::string();
}

void FetReader::ReadActivities() {
  const std::set<std::string> subjects(fSubjectNames.begin(), fSubjectNames.end());
  const std::set<std::string> teachers(fTeachers.begin(), fTeachers.end());
  // ReadWeek has already set dayLen, so it is there to dereference.
  const int dayLen = *fOut.book.school.dayLen;
  std::vector<TFetActivity> activities, teachersAlone;
  std::map<std::vector<int>, int> exactSets;  // the periods of the activities of exactly these students
  size_t listed = 0;
  for (pugi::xml_node node : fRoot.child("Activities_List").children("Activity")) {
    if (++listed > kMostRecords)
      FailIn("Activities_List", fmt::format("more than {} activities, which no school has", kMostRecords),
             fmt::format("أكثر من {} نشاط، ولا مدرسة بهذا الحجم", kMostRecords));
    TFetActivity activity;
    const std::string id = Text(node, "Id");
    // An Id that is not a whole number becomes 0.
    activity.id = static_cast<int>(ParseWholeNumber(id).value_or(0));
    std::vector<std::string> students;
    for (pugi::xml_node set : node.children("Students")) students.push_back(set.text().get());
    // Written only for the report, so only when something goes into it.
    const auto example = [node] { return ActivityExample(node); };
    const std::string durationText = Text(node, "Duration");
    const auto duration = ParseWholeNumber(durationText);
    // A duration longer than the day can never be placed, so such an activity is reported with 0
    // periods and never counted.
    if (!duration || *duration < 1 || *duration > dayLen) {
      fReport.Add(fmt::format("activities whose Duration is not a number of periods from 1 to {}", dayLen),
                  fmt::format("أنشطة مدتها (Duration) ليست عدد حصص من 1 إلى {}", dayLen), 0, 1,
                  fmt::format("{} (Duration \"{}\")", example(), durationText));
      continue;
    }
    activity.duration = static_cast<int>(*duration);
    // Only the exact text "false" makes an activity inactive. Anything else, a missing Active
    // included, counts as active.
    if (Text(node, "Active") == "false") {
      fReport.Add("inactive activities (FET does not schedule them)", "أنشطة غير مفعّلة (لا يجدولها FET)", 0, 1,
                  example());
      continue;
    }
    // activityPeriods counts every active activity with a valid duration, including those dropped
    // below. TakenPeriods then subtracts the dropped periods from it.
    fOut.activityPeriods += activity.duration;
    const auto drop = [&](const char* english, const char* arabic) {
      fReport.Add(english, arabic, activity.duration, 1, example());
    };
    for (pugi::xml_node teacher : node.children("Teacher")) activity.teachers.push_back(teacher.text().get());
    // Teachers are sorted and deduplicated, so a teacher listed twice counts once, and equal
    // teacher sets compare equal as the map keys below.
    std::sort(activity.teachers.begin(), activity.teachers.end());
    activity.teachers.erase(std::unique(activity.teachers.begin(), activity.teachers.end()), activity.teachers.end());
    if (activity.teachers.empty()) {
      drop("activities without a teacher", "أنشطة بلا معلم");
      continue;
    }
    if (std::any_of(activity.teachers.begin(), activity.teachers.end(),
                    [&](const std::string& t) { return teachers.count(t) == 0; })) {
      drop("activities of a teacher not in the teachers' list", "أنشطة لمعلم ليس في قائمة المعلمين");
      continue;
    }
    activity.subject = Name(node, "Subject");
    if (subjects.count(activity.subject) == 0) {
      drop("activities without a known subject", "أنشطة بلا مادة معروفة");
      continue;
    }
    // An activity without students keeps its node and duration for the report. It is set aside to
    // get a class of its own after the others are placed.
    if (students.empty()) {
      fActivities[activity.id] = node;
      fDurations[activity.id] = activity.duration;
      teachersAlone.push_back(std::move(activity));
      continue;
    }
    bool known = true;
    for (const std::string& set : students) {
      const std::vector<int>* atoms = fStudents.AtomsOf(set);
      // Every student set must be known. One unknown set drops the whole activity, even if the
      // other sets resolve.
      if (atoms == nullptr) known = false;
      if (atoms != nullptr) activity.atoms.insert(activity.atoms.end(), atoms->begin(), atoms->end());
    }
    if (!known || activity.atoms.empty()) {
      drop("activities of students not in the students' list", "أنشطة لطلاب ليسوا في قائمة الطلاب");
      continue;
    }
    std::sort(activity.atoms.begin(), activity.atoms.end());
    activity.atoms.erase(std::unique(activity.atoms.begin(), activity.atoms.end()), activity.atoms.end());
    // Periods are summed for each exact set of atoms: two activities of 2 and 3 periods for the
    // same atoms give 5. ChooseClasses receives these sums.
    exactSets[activity.atoms] += activity.duration;
    fActivities[activity.id] = node;
    fDurations[activity.id] = activity.duration;
    activities.push_back(std::move(activity));
  }
  // Reach is asked about any activity only after ChooseClasses has seen every set.
  fStudents.ChooseClasses(exactSets);
  std::vector<int> classes;
  for (const TFetActivity& activity : activities) {
    const auto drop = [&](const char* english, const char* arabic) {
      fReport.Add(english, arabic, activity.duration, 1, Example(activity.id));
    };
    // Reach refills classes for each activity, so the same vector is reused.
    switch (fStudents.Reach(activity.atoms, classes)) {
      case TFetReach::WholeClasses:
        // A lesson here has several teachers or several sections, never both.
        if (classes.size() > 1 && activity.teachers.size() > 1) {
          drop("activities of several classes together with several teachers", "أنشطة تجمع عدة شعب مع عدة معلمين");
        } else {
          fLanes.AddWhole(activity, classes);
        }
        break;
      case TFetReach::PartOfClass:
        fLanes.AddPart(activity, classes.front());
        break;
      case TFetReach::PartsOfSeveral:
        drop("activities of parts of several classes together", "أنشطة تجمع أجزاءً من عدة شعب");
        break;
    }
  }
  // The activities of one teacher (or of the same teachers together) without students share a
  // class of their own.
  std::map<std::vector<std::string>, int> alone;
  for (const TFetActivity& activity : teachersAlone) {
    // try_emplace makes one class for each distinct sorted teacher list, named with the prefix and
    // the joined teachers, as in "بلا طلاب: A+B".
    auto [found, added] = alone.try_emplace(activity.teachers, 0);
    if (added)
      found->second = fStudents.AddClassWithoutStudents(fmt::format("{} {}", kWithoutStudents, Joined(activity.teachers)),
                                                        kWithoutStudents);
    fLanes.AddWhole(activity, {found->second});
  }
  // Finish runs once, after every activity, those without students included, has been added.
  fLanes.Finish(subjects);
}

void FetReader::RefuseEmpty() const {
  // The kinds of activities left out, the most periods (then the most activities) first.
  std::vector<TFetDropped> kinds;
  for (const TFetDropped& kind : fOut.dropped)
    if (kind.english.rfind("activities", 0) == 0) kinds.push_back(kind);
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
    // The stable sort keeps the report's order between kinds equal in both periods and count.
    return a.periods != b.periods ? a.periods > b.periods : a.count > b.count;
  });
  std::string english = "nothing of the file can be taken over";
  std::string arabic = "لا شيء في الملف يمكن استيراده";
  // At most three kinds are named, the first after a colon and the rest after semicolons, as in ":
  // 4 x activities without a teacher (6 periods, e.g. ...)".
  for (size_t i = 0; i < kinds.size() && i < 3; ++i) {
    english += fmt::format("{} {} x {} ({} periods, e.g. {})", i == 0 ? ":" : ";", kinds[i].count, kinds[i].english,
                           kinds[i].periods, kinds[i].example);
    arabic += fmt::format("{} {} × {} ({} حصة، مثل {})", i == 0 ? ":" : "؛", kinds[i].count, kinds[i].arabic,
                          kinds[i].periods, kinds[i].example);
  }
  // With no activity kinds dropped, the file simply had no activities, which the message says
  // instead.
  if (kinds.empty()) {
    english += ": it has no activity to schedule";
    arabic += ": ليس فيه نشاط يُجدول";
  }
  Fail(english, arabic);
}

TFetBook ReadFetBook(const std::string& xml) {
  // FET writes UTF-8. A file in UTF-16 or UTF-32 (a byte-order mark, or a zero byte among the first
  // characters) would hide a document type declaration from the check below.
  const std::string_view head(xml.data(), std::min<size_t>(xml.size(), 4));
  if (head.rfind("\xFE\xFF", 0) == 0 || head.rfind("\xFF\xFE", 0) == 0 || head.find('\0') != std::string_view::npos)
    Fail("the file is written in UTF-16 or UTF-32; FET writes UTF-8", "الملف مكتوب بترميز UTF-16 أو UTF-32، وFET يكتب UTF-8");
  // The document type check runs on the raw text, before anything is parsed.
  if (HasDocumentType(xml))
    Fail("the file declares a document type, which FET never writes", "الملف يحوي تعريف نوع مستند لا يكتبه FET");
  pugi::xml_document document;
  // encoding_utf8 makes pugixml read the buffer as UTF-8 instead of detecting its encoding.
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    Fail(fmt::format("the file is not well-formed XML ({} at byte {})", parsed.description(), parsed.offset),
         fmt::format("الملف ليس XML سليماً (عند البايت {})", parsed.offset));
  const pugi::xml_node root = document.document_element();
  // Only a root element named exactly "fet" is accepted.
  if (std::string_view(root.name()) != "fet")
    Fail(fmt::format("the file is not a FET file: its root element is <{}>", root.name()),
         fmt::format("الملف ليس ملف FET: عنصره الجذر <{}>", root.name()));
  return FetReader(root).Read();
}

int TFetBook::TakenPeriods() const {
  int dropped = 0;
  // The kinds for bad durations and inactive activities add 0 periods, which matches those
  // activities never having entered activityPeriods.
  for (const TFetDropped& kind : this->dropped) dropped += kind.periods;
  return activityPeriods - dropped;
}

}  // namespace vantorel
