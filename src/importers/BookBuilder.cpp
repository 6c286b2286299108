/*
 * Builds a school workbook into the data set, one sheet at a time. Each step reads the book's rows
 * and finds or creates the matching school record by its folded name, so a row naming an existing
 * record updates it. BuildWeek fills the name maps from the data set and must run first.
 * IndexRecords refreshes the keyed maps of links, assignments and grade periods at the start of
 * each step that uses them, and the step adds to them as it creates records. A bad row is refused
 * into the problem list and skipped, and the build goes on, so one run reports every problem.
 */
#include "importers/BookBuilder.h"

#include <fmt/format.h>

#include <set>

#include "base/ArabicFolding.h"
#include "base/Utils.h"
#include "importers/SchoolBookNames.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Interval.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/SectionCode.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"
#include "school/School.h"

namespace vantorel {

using namespace book_names;

namespace {

template <class T, class Name>
T* FindNamed(const TList<T>& list, const std::string& name, Name nameOf) {
  for (T* record : list)
    if (nameOf(record) == name) return record;
  return nullptr;
}

// Indexes are 1-based. A one-value list answers every index: {6} gives 6 for period 3, while
// {4,5,6} gives 5 for index 2. Callers check the list with ListFits first; any other size would
// read outside the vector.
int At(const std::vector<int>& values, int index) { return values.size() == 1 ? values[0] : values[index - 1]; }

// Subjects, grades and teachers are found by their folded names: a name written another way
// («ابراهيم» for «إبراهيم») is the same record, not a second one.
std::string Key(const std::string& name) { return FoldArabic(name); }

// "«أ»" or "«أ» و«ب»": the teachers of an assignment, by name.
std::string TeacherNames(const std::vector<tSpecial*>& specials) {
  std::string names;
  // The first name opens with "«" and the rest with " و«", and each closes with "»". An empty list
  // gives an empty string.
  for (size_t i = 0; i < specials.size(); ++i) names += (i == 0 ? "«" : " و«") + specials[i]->Teacher()->name() + "»";
  return names;
}

}  // namespace

bool TBookBuilder::ListFits(const TCellPlace& place, const std::vector<int>& values, int count,
                            const char* what) const {
  // The list fits when it has one value or exactly `count` values. An empty list, or three values
  // for a seven-period day, is refused.
  if (values.size() == 1 || static_cast<int>(values.size()) == count) return true;
  Refuse(place, fmt::format("write one number for every {0}, or {1} numbers, one per {0}", what, count),
         fmt::format("اكتب عدداً واحداً للجميع، أو {} أعداد بعددها", count));
  return false;
}

// The maps are cleared before the walk, so records deleted by an earlier step drop out. For a
// duplicate key, emplace keeps the first record met.
void TBookBuilder::IndexRecords() {
  fSpecials.clear();
  fElements.clear();
  fGradeSubjects.clear();
  for (tSpecial* special : School().Specials())
    fSpecials.emplace(std::pair(special->Teacher(), special->Subject()), special);
  for (tElement* element : School().Elements())
    fElements.emplace(std::pair(element->section(), element->subject()), element);
  for (tGradeSubject* gs : School().GradeSubjects()) fGradeSubjects.emplace(std::pair(gs->grade(), gs->subject()), gs);
}

tSpecial* TBookBuilder::SpecialOf(tTeacher* teacher, tSubject* subject) {
  // operator[] inserts a null entry for a new pair, and the link created through the reference
  // stays in the map. Each teacher–subject pair therefore gets only one link per build.
  tSpecial*& special = fSpecials[{teacher, subject}];
  if (special == nullptr) special = School().CreateSpecial(teacher, subject);
  return special;
}

// find rather than operator[], so a lookup that misses leaves no null entry behind.
tElement* TBookBuilder::ElementOf(const tSection* section, const tSubject* subject) const {
  const auto found = fElements.find({section, subject});
  return found != fElements.end() ? found->second : nullptr;
}

void TBookBuilder::Build() {
  BuildWeek();
  BuildTimings();
  BuildSubjects();
  BuildGrades();
  BuildGradeSubjects();
  BuildTeachers();
  BuildAssignments();
  BuildJointSections();
  BuildTeacherLimits();
  BuildBusy();
  BuildClosed();
  BuildRooms();
  // Brings the teachers' marks up to date after busy and closed cells and rooms, so lessons are
  // placed against them. The second call follows the placed lessons.
  School().AdjustTeacherSchedules();
  BuildLessons();
  School().AdjustTeacherSchedules();
}

void TBookBuilder::BuildWeek() {
  const TBookSchool& in = fBook.school;
  TSchoolRec& rec = School().SchoolRec();
  // Only the fields the book gives overwrite the school's. An absent field keeps the data set's
  // value.
  if (in.name) rec.SetName(*in.name);
  if (in.city) rec.SetCity(*in.city);
  if (in.note) rec.SetNote(*in.note);
  if (in.firstDay) {
    int first = 0;
    for (int day = 1; day <= 7; ++day)
      if (WeekdayName(1, day) == *in.firstDay || std::to_string(day) == *in.firstDay) first = day;
    if (first == 0)
      Refuse({kSchoolSheet, 0, kFirstDay}, fmt::format("\"{}\" is not a day of the week", *in.firstDay),
             fmt::format("«{}» ليس من أيام الأسبوع", *in.firstDay));
    else
      rec.SetFirstDay(first);
  }
  if (in.dayCount) rec.SetDayCount(*in.dayCount);
  if (in.dayLen) rec.SetDayLen(*in.dayLen);
  if (in.breaksBefore) {
    // A given list replaces the breaks: every period up to kMaxPeriods is cleared, then each
    // listed period is marked.
    for (int period = 1; period <= kMaxPeriods; ++period) rec.SetBreaks(period, 0);
    for (int period : *in.breaksBefore) rec.SetBreaks(period, 1);
  }
  if (in.distribution) rec.SetDestribution(*in.distribution);
  if (in.closeExtraPeriods) rec.SetCloseExtraPeriods(*in.closeExtraPeriods);
  if (in.sectionCodeType) rec.SetSectionCode(*in.sectionCodeType);
  // The maps start from the data set's own records, so later rows update them instead of adding
  // duplicates. Bell schedules are keyed by their plain name; the others by folded name.
  for (TTiming* timing : School().Timings()) fTimings[timing->TimingName()] = timing;
  for (tSubject* subject : School().subjects()) fSubjects[Key(subject->name())] = subject;
  for (TGrade* grade : School().Grades()) fGrades[Key(grade->name())] = grade;
  for (tTeacher* teacher : School().Teachers()) fTeachers[Key(teacher->name())] = teacher;
}

TTiming* TBookBuilder::SpareTiming() {
  // Null unless the book brings schedules and the data set holds exactly one. That one must also
  // be unused by every grade and not named in the book, since a named one is updated by its name.
  if (fBook.timings.empty() || School().TimingCount() != 1) return nullptr;
  TTiming* only = School().GetTiming(0);
  for (const TGrade* grade : School().Grades())
    if (grade->Timing() == only) return nullptr;
  for (const TBookTiming& in : fBook.timings)
    if (in.name == only->TimingName()) return nullptr;
  return only;
}

void TBookBuilder::BuildTimings() {
  TNamesSeen seen(kTimingSheet, kTimingName, fProblems);
  // The lone bell schedule no grade uses (the empty data set's «التوقيت 1») would stay beside the
  // book's own, offered to every new grade: the book's first one takes its place.
  TTiming* spare = SpareTiming();
  // Its old name leaves the map, so the first book schedule takes it over under the new name.
  if (spare != nullptr) fTimings.erase(spare->TimingName());
  for (const TBookTiming& in : fBook.timings) {
    seen.Add(in.row, in.name);
    TTiming*& timing = fTimings[in.name];
    if (timing == nullptr) timing = spare != nullptr ? spare : School().CreateTiming();
    // Only the first book row can take the spare. It is cleared after that row, whether or not the
    // row used it.
    spare = nullptr;
    timing->SetTimingName(in.name);
    timing->IntervalCount();  // lays out the day from the school's breaks
    if (in.start) timing->SetStartTime(*in.start);
    if (in.periodLength) timing->SetPeriodLength(*in.periodLength);
    if (in.transitionLength) timing->SetTransitionLength(*in.transitionLength);
    if (in.breakLengths) {
      const int breaks = timing->BreakCount();
      // The list must match the day's breaks: with 2 breaks, 3 lengths are refused and the row's
      // lengths are left as they were.
      if (static_cast<int>(in.breakLengths->size()) != breaks) {
        Refuse({kTimingSheet, in.row, kBreakLengths},
               fmt::format("the school day has {} breaks: write {} lengths", breaks, breaks),
               fmt::format("في اليوم الدراسي {} فسحة: اكتب {} مدة", breaks, breaks));
        continue;
      }
      // Breaks are numbered from 1; the list is read from 0.
      for (int n = 1; n <= breaks; ++n) timing->GetBreak(n)->SetLength((*in.breakLengths)[static_cast<size_t>(n) - 1]);
    }
  }
}

void TBookBuilder::BuildSubjects() {
  TNamesSeen seen(kSubjectSheet, kSubjectName, fProblems);
  for (const TBookSubject& in : fBook.subjects) {
    seen.Add(in.row, in.name);
    // A differently spelled name finds the same record, and SetName then stores the book's
    // spelling.
    tSubject*& subject = fSubjects[Key(in.name)];
    if (subject == nullptr) subject = School().CreateSubject();
    subject->SetName(in.name);
    if (in.sessionLen) subject->SetSessionLen(*in.sessionLen);
    if (in.noBreak) subject->SetNoBreak(*in.noBreak);
    if (in.rooms) subject->SetMaxHalls(*in.rooms);
    if (in.group) subject->SetGroupNo(*in.group);
    if (in.shared) subject->Setshared(*in.shared);
    if (const int dayLen = School().DayLen();
        in.maxAtPeriod && ListFits({kSubjectSheet, in.row, kMaxAtPeriod}, *in.maxAtPeriod, dayLen, "period")) {
      for (int period = 1; period <= dayLen; ++period) subject->setMaxCounter(period, At(*in.maxAtPeriod, period));
    }
  }
}

void TBookBuilder::BuildGrades() {
  TNamesSeen seen(kGradeSheet, kGradeName, fProblems);
  TNamesSeen codes(kGradeSheet, kGradeCode, fProblems);
  std::map<std::string, int> totals;
  // Weekly periods per grade from the grade-subject rows, keyed by folded grade name. Rows of 5
  // and 4 give 9, used when the grade row gives no total.
  for (const TBookGradeSubject& gs : fBook.gradeSubjects) totals[Key(gs.grade)] += gs.periods;
  std::vector<const TBookGrade*> withCodes;
  for (const TBookGrade& in : fBook.grades) {
    seen.Add(in.row, in.name);
    codes.Add(in.row, in.code);
    TGrade*& grade = fGrades[Key(in.name)];
    if (grade == nullptr) {
      grade = School().CreateGrade();
      // A new grade starts at 0, which stays in place if its total is refused below.
      grade->SetTotalHours(0);
    }
    grade->SetName(in.name);
    grade->SetCode(in.code);
    if (in.timing) {
      const auto timing = fTimings.find(*in.timing);
      if (timing == fTimings.end())
        Refuse({kGradeSheet, in.row, kTiming},
               fmt::format("there is no bell schedule named \"{}\" (sheet \"{}\")", *in.timing, kTimingSheet),
               fmt::format("لا يوجد توقيت باسم «{}» في ورقة «{}»", *in.timing, kTimingSheet));
      else
        grade->SetTiming(timing->second);
    }
    const int weekly = in.totalHours.value_or(totals[Key(in.name)]);
    // A total above kMaxCount is refused and the grade keeps its previous total.
    if (weekly > kMaxCount)
      Refuse({kGradeSheet, in.row, kWeekly},
             fmt::format("the grade's periods add up to {} a week, more than {}", weekly, kMaxCount),
             fmt::format("مجموع حصص الصف {} في الأسبوع، أكثر من {}", weekly, kMaxCount));
    else
      grade->SetTotalHours(weekly);
    if (in.dayLen) grade->SetGradeDayLen(*in.dayLen);
    // Counting the grade's sections walks them all: only where the book gives no number.
    grade->SetMySectionCount(in.sections ? *in.sections : std::max(1, grade->MySectionCount()));
    // These point into the book's rows, which this step does not change.
    if (in.sectionCodes) withCodes.push_back(&in);
  }
  // The sections of every grade in one walk, once all grades have theirs.
  std::map<const TGrade*, std::vector<tSection*>> sectionsOf;
  // The sections are grouped in the data set's order, and codes are handed out in that order.
  for (tSection* section : School().Sections()) sectionsOf[section->Grade()].push_back(section);
  for (const TBookGrade* in : withCodes) {
    const std::vector<tSection*>& sections = sectionsOf[fGrades[Key(in->name)]];
    // A grade with 3 sections needs exactly 3 codes. Otherwise none of its codes are set.
    if (in->sectionCodes->size() != sections.size()) {
      Refuse({kGradeSheet, in->row, kSectionCodes},
             fmt::format("the grade has {} sections: write {} codes", sections.size(), sections.size()),
             fmt::format("للصف {} شعب: اكتب {} رموز", sections.size(), sections.size()));
      continue;
    }
    for (size_t i = 0; i < sections.size(); ++i) sections[i]->SetCode((*in->sectionCodes)[i]);
  }
  // A section is named by its code in the other sheets: two of one code would be taken for one.
  std::map<const TGrade*, int> rows;
  // When a grade name appears on several rows, a duplicate section code is reported at its last
  // row.
  for (const TBookGrade& in : fBook.grades) rows[fGrades[Key(in.name)]] = in.row;
  const std::vector<std::string> sectionCodes = AllSectionCodes(School());
  for (tSection* section : School().Sections())
    if (!fSections.emplace(Key(sectionCodes[static_cast<size_t>(section->ndx())]), section).second)
      Refuse({kGradeSheet, rows[section->Grade()], kSectionCodes},
             fmt::format("two sections have the code \"{}\": give each section a code of its own", section->code()),
             fmt::format("لشعبتين الرمز «{}»: اجعل لكل شعبة رمزاً خاصاً بها", section->code()));
  // The sections without pupils by their codes, once every section has its code.
  for (const TBookGrade& in : fBook.grades) {
    // Rows without the column leave their sections as they were.
    if (!in.withoutPupils) continue;
    const TGrade* grade = fGrades[Key(in.name)];
    std::set<const tSection*> marked;
    for (const std::string& code : *in.withoutPupils) {
      const auto found = fSections.find(Key(code));
      // The code must name a section of this same grade. A code of another grade is refused.
      if (found != fSections.end() && found->second->Grade() == grade)
        marked.insert(found->second);
      else
        Refuse({kGradeSheet, in.row, kWithoutPupils}, fmt::format("the grade has no section with the code \"{}\"", code),
               fmt::format("ليس في الصف شعبة رمزها «{}»", code));
    }
    // The list replaces the marks: sections of the grade that are not listed, including those
    // whose codes were refused, are cleared.
    for (tSection* section : sectionsOf[grade]) section->SetWithoutPupils(marked.count(section) != 0);
  }
}

void TBookBuilder::BuildGradeSubjects() {
  // Grades created in BuildGrades and earlier links must be in the index before rows are matched.
  IndexRecords();
  std::map<std::pair<std::string, std::string>, int> seen;
  for (const TBookGradeSubject& in : fBook.gradeSubjects) {
    const auto grade = fGrades.find(Key(in.grade));
    if (grade == fGrades.end())
      Refuse({kGradeSubjectSheet, in.row, kGrade},
             fmt::format("there is no grade named \"{}\" (sheet \"{}\")", in.grade, kGradeSheet),
             fmt::format("لا يوجد صف باسم «{}» في ورقة «{}»", in.grade, kGradeSheet));
    // Both names are looked up before skipping, so a row with a bad grade and a bad subject
    // reports both.
    tSubject* subject = Subject({kGradeSubjectSheet, in.row, kSubject}, in.subject);
    if (grade == fGrades.end() || subject == nullptr) continue;
    // The first row of a grade–subject pair is kept. A later one is refused, naming the first row.
    if (const auto [found, added] = seen.emplace(std::make_pair(in.grade, in.subject), in.row); !added) {
      Refuse({kGradeSubjectSheet, in.row, kSubject},
             fmt::format("\"{}\" of \"{}\" is given twice (also in row {})", in.subject, in.grade, found->second),
             fmt::format("«{}» للصف «{}» مكررة (وهي أيضاً في السطر {})", in.subject, in.grade, found->second));
      continue;
    }
    tGradeSubject*& existing = fGradeSubjects[{grade->second, subject}];
    if (existing != nullptr) {
      // An existing link takes the new count, even 0. A missing one is made only for a positive
      // count.
      existing->SetPeriodCount(in.periods);
    } else if (in.periods > 0) {
      existing = School().CreateGradeSubject(grade->second, subject, in.periods);
    }
  }
}

void TBookBuilder::BuildTeachers() {
  IndexRecords();
  TNamesSeen seen(kTeacherSheet, kTeacherName, fProblems);
  for (const TBookTeacher& in : fBook.teachers) {
    seen.Add(in.row, in.name);
    tTeacher*& teacher = fTeachers[Key(in.name)];
    if (teacher == nullptr) teacher = School().CreateTeacher();
    teacher->SetName(in.name);
    // Specialties are only added. A subject left off the row keeps its earlier link.
    for (const std::string& name : in.subjects)
      if (tSubject* subject = Subject({kTeacherSheet, in.row, kSpecialty}, name)) SpecialOf(teacher, subject);
  }
}

void TBookBuilder::BuildAssignments() {
  IndexRecords();
  for (const TBookAssignment& in : fBook.assignments) {
    // All three names are looked up before skipping, so each unknown name is reported.
    tTeacher* teacher = Teacher({kAssignmentSheet, in.row, kTeacher}, in.teacher);
    tSubject* subject = Subject({kAssignmentSheet, in.row, kSubject}, in.subject);
    tSection* section = Section({kAssignmentSheet, in.row, kSection}, in.section);
    if (teacher == nullptr || subject == nullptr || section == nullptr) continue;
    const auto indexed = fGradeSubjects.find({section->Grade(), subject});
    const tGradeSubject* gradeSubject = indexed != fGradeSubjects.end() ? indexed->second : nullptr;
    // An assignment needs the grade to have periods of the subject. The element is made with that
    // count.
    if (gradeSubject == nullptr || gradeSubject->PeriodCount() <= 0) {
      Refuse({kAssignmentSheet, in.row, kSubject},
             fmt::format("the grade of {} has no periods of \"{}\": give them in sheet \"{}\"", in.section, in.subject,
                         kGradeSubjectSheet),
             fmt::format("صف الشعبة {} ليس له حصص من «{}»: اكتبها في ورقة «{}»", in.section, in.subject,
                         kGradeSubjectSheet));
      continue;
    }
    tSpecial* special = SpecialOf(teacher, subject);
    tElement* element = ElementOf(section, subject);
    const auto& teachers = element != nullptr ? element->UpSpecials() : std::vector<tSpecial*>{};
    // A teacher already on this assignment is skipped without a problem, so a repeated row does
    // nothing.
    if (element != nullptr && std::find(teachers.begin(), teachers.end(), special) != teachers.end()) continue;
    // A second teacher joins an existing assignment only when the subject is shared.
    if (element != nullptr && !subject->shared()) {
      Refuse({kAssignmentSheet, in.row, kTeacher},
             fmt::format("{} already has \"{}\" with {}; \"{}\" cannot teach it too: only a shared subject has "
                         "several teachers",
                         in.section, in.subject, TeacherNames(teachers), in.teacher),
             fmt::format("للشعبة {} معلم آخر في «{}» هو {}، فلا يُسند إلى «{}» أيضاً، ولا يشترك معلمان إلا في مادة "
                         "مشتركة",
                         in.section, in.subject, TeacherNames(teachers), in.teacher));
      continue;
    }
    if (element != nullptr) {
      element->addUpSpecial(special);
    } else {
      // The new assignment goes into the index, so a later row for the same section and subject
      // finds it.
      fElements[{section, subject}] = School().CreateElement(special, section, gradeSubject->PeriodCount());
    }
  }
}

void TBookBuilder::BuildJointSections() {
  for (const TBookJointSections& in : fBook.jointSections) {
    const TCellPlace place{kAssignmentSheet, in.row, kSection};
    tSection* section = Section(place, in.section);
    tSubject* subject = Subject(place, in.subject);
    if (section == nullptr || subject == nullptr) continue;
    tElement* element = School().FindElement(section, subject);
    // Only an existing assignment can be shared. Unknown extra section codes are refused one by
    // one, and the rest are still added.
    if (element == nullptr) {
      Refuse(place, fmt::format("{} has no assignment of \"{}\" to share", in.section, in.subject),
             fmt::format("ليس للشعبة {} إسناد في «{}» تشترك فيه", in.section, in.subject));
      continue;
    }
    for (const std::string& also : in.alsoSections)
      if (tSection* other = Section(place, also)) element->addUpSection(other);
    // The lessons were made for one section: made again, they know they are of several.
    element->SetPeriodCount(element->PeriodCount());
  }
}

void TBookBuilder::BuildTeacherLimits() {
  const TBookSchool& school = fBook.school;
  // After the teachers: a teacher takes the school's number of substitutes as his own weekly limit
  // only when it changes.
  if (school.requiredBackups) School().SchoolRec().SetRequiredBackups(*school.requiredBackups);
  const int dayCount = School().DayCount();
  const int dayLen = School().DayLen();
  // Without a load, a teacher takes his assignments in the data set (this import's and earlier
  // ones), summed in one walk for all.
  std::map<const tTeacher*, int> assigned;  // at most 50,000 rows of a few dozen periods
  // Each teacher on an assignment gets its full count: a 5-period assignment shared by two
  // teachers adds 5 to each.
  for (const tElement* element : School().Elements())
    for (const tSpecial* special : element->UpSpecials()) assigned[special->Teacher()] += element->PeriodCount();
  for (const TBookTeacher& in : fBook.teachers) {
    tTeacher* teacher = fTeachers[Key(in.name)];
    int load = in.load.value_or(0);
    // With no load given, the load is summed from assignments. A sum above kMaxCount is refused
    // and dropped to 0.
    if (!in.load) {
      load = assigned[teacher];
      if (load > kMaxCount) {
        Refuse({kTeacherSheet, in.row, kLoad},
               fmt::format("the teacher is assigned {} periods a week, more than {}", load, kMaxCount),
               fmt::format("أُسند إلى المعلم {} حصة في الأسبوع، أكثر من {}", load, kMaxCount));
        load = 0;
      }
    }
    // A given load is set even when 0. A derived load is set only when positive, so a teacher with
    // no assignments keeps the load he had.
    if (in.load || load > 0) teacher->SetTotalHours(load);
    // Per-day limits follow the same one-for-all or one-per-day rule as the subjects' period
    // limits.
    if (in.maxOnDay && ListFits({kTeacherSheet, in.row, kMaxOnDay}, *in.maxOnDay, dayCount, "day")) {
      for (int day = 1; day <= dayCount; ++day) teacher->SetMaxOnDay(day, At(*in.maxOnDay, day));
    }
    if (in.maxAtPeriod && ListFits({kTeacherSheet, in.row, kMaxAtPeriod}, *in.maxAtPeriod, dayLen, "period")) {
      for (int period = 1; period <= dayLen; ++period) teacher->SetMaxAtPeriod(period, At(*in.maxAtPeriod, period));
    }
    if (in.maxBackups) teacher->SetMaxBackups(*in.maxBackups);
    if (in.maxDailyBackups) teacher->SetMaxDailyBackups(*in.maxDailyBackups);
  }
}

tSubject* TBookBuilder::Subject(const TCellPlace& place, const std::string& name) const {
  // The folded name finds a record whatever its spelling. On a miss, the row's cell is refused and
  // null is returned for the caller to skip.
  const auto found = fSubjects.find(Key(name));
  if (found != fSubjects.end()) return found->second;
  Refuse(place, fmt::format("there is no subject named \"{}\" (sheet \"{}\")", name, kSubjectSheet),
         fmt::format("لا توجد مادة باسم «{}» في ورقة «{}»", name, kSubjectSheet));
  return nullptr;
}

tTeacher* TBookBuilder::Teacher(const TCellPlace& place, const std::string& name) const {
  // Same lookup as Subject, through the folded teacher names filled in BuildWeek and
  // BuildTeachers.
  const auto found = fTeachers.find(Key(name));
  if (found != fTeachers.end()) return found->second;
  Refuse(place, fmt::format("there is no teacher named \"{}\" (sheet \"{}\")", name, kTeacherSheet),
         fmt::format("لا يوجد معلم باسم «{}» في ورقة «{}»", name, kTeacherSheet));
  return nullptr;
}

}  // namespace vantorel
