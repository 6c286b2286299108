#include "engine/WhyReport.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/TextUtil.h"
#include "engine/DataValidation.h"
#include "engine/LessonSections.h"
#include "engine/RoomBook.h"
#include "engine/RoomIndex.h"
#include "engine/SectionPeriodRoom.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

using V = TDataValidation;

constexpr const char* kTeacherLoadText =
    "المعلم %s: نصابه %d حصة، ولا يستطيع أن يدرّس إلا %d حصة مع حدوده اليومية وإشارات الانشغال في جدوله.\r\n"
    "خفّف نصابه في نافذة توزيع المعلمين على الشُعب، أو أزل بعض إشارات الانشغال من جدوله في نافذة جداول "
    "الحصص، أو ارفع حدوده اليومية في نافذة الشروط، صفحة شروط المعلمين.";
constexpr const char* kTeacherBlocksText =
    "المعلم %s: نصابه %d حصة، ولا يستطيع أن يدرّس إلا %d حصة، لأن حصصه المتتالية لا تجد في جدوله إلا %d "
    "مكاناً من الحصص المتجاورة مع حدوده اليومية وإشارات الانشغال، وهي %d.\r\n"
    "أزل بعض إشارات الانشغال من جدوله في نافذة جداول الحصص حتى تتجاور حصصه الفارغة، أو ارفع حدوده اليومية "
    "في نافذة الشروط، صفحة شروط المعلمين، أو اجعل بعض حصصه المتتالية مفردة في نافذة بيانات المواد.";
constexpr const char* kSectionCellsText =
    "الشُعبة %s: تحتاج %d حصة، وحصصها المفتوحة %d.\r\nافتح حصصاً أخرى بإزالة بعض النجوم من جدول الشُعبة "
    "في نافذة جداول الحصص.";

constexpr const char* kSectionPeriodsText =
    "الشُعبة %s: تحتاج %d حصة وحصصها المفتوحة %d، فكلها يجب أن تمتلئ، لكن دروسها لا تأخذ %s: لكل مادة حدّ "
    "لأيامها في الحصة (الحصة الأخيرة من اليوم مرة في الأسبوع ما لم يُغيَّر)، وبعض معلميها مشغولون فيها. "
    "فتبقى %d حصة خارج الجدول.\r\nزِد تكرار موادها في هذه الحصة من نافذة الشروط، صفحة شروط المواد، أو أزل "
    "إشارات انشغال معلميها فيها في نافذة جداول الحصص.";
// One period the section's lessons cannot fill: "period 6 but on 2 of the 5 days it is open".
constexpr const char* kUnfillablePeriodText = "الحصة %d إلا في %d من %d أيام مفتوحة فيها";

constexpr const char* kSeveralSectionsText =
    "دروس تجمع عدة شعب، %d حصة (مثل %s): لا يضعها التوزيع، وتجد مكاناً فارغاً في كل شعبها وعند معلميها.\r\n"
    "جرّب «أكمل الجدول» أو ضعها باليد في نافذة جداول الحصص، أو اجعل لكل شعبة درسها في نافذة توزيع المعلمين "
    "على الشُعب.";

struct TRuleText {
  TCellRefusal rule;
  const char* name;  // the rule, for the lesson's reasons
  const char* text;  // the bottleneck, with its owner's name
};

constexpr TRuleText kRuleTexts[] = {
    {TCellRefusal::SectionClosed, "الشُعبة مغلقة",
     "الشُعبة %s مغلقة في حصص تحتاجها دروسها الباقية.\r\nافتح بعضها بإزالة النجوم من جدول الشُعبة في نافذة "
     "جداول الحصص."},
    {TCellRefusal::SectionTaken, "الشُعبة عندها درس",
     "جدول الشُعبة %s ممتلئ حيث يمكن وضع دروسها الباقية.\r\nجرّب «أكمل الجدول»، أو افتح لها حصصاً أخرى في "
     "نافذة جداول الحصص."},
    {TCellRefusal::TeacherBusy, "المعلم مشغول",
     "المعلم %s مشغول في حصص تحتاجها دروسه الباقية.\r\nأزل بعض إشارات الانشغال من جدوله في نافذة جداول "
     "الحصص."},
    {TCellRefusal::TeacherTaken, "المعلم عنده درس",
     "جدول المعلم %s ممتلئ حيث يمكن وضع دروسه الباقية.\r\nجرّب «أكمل الجدول»، أو خفّف نصابه في نافذة توزيع "
     "المعلمين على الشُعب."},
    {TCellRefusal::NoBreak, "لا فسحة بين حصتي المادة",
     "حصتا المادة %s المتتاليتان لا تُقطعان بفسحة.\r\nغيّر ذلك في نافذة بيانات المواد."},
    {TCellRefusal::SubjectPeriod, "حدّ المادة في الحصة",
     "المادة %s ممنوعة أو بلغت حدّها في حصص تحتاجها دروسها الباقية.\r\nزِد تكرار المادة في هذه الحصص من "
     "نافذة الشروط، صفحة شروط المواد."},
    {TCellRefusal::Rooms, "القاعات مشغولة",
     "كل قاعات المادة %s مشغولة في حصص تحتاجها دروسها الباقية.\r\nزِد عدد القاعات في نافذة بيانات المواد."},
    {TCellRefusal::TeacherDayLimit, "حدّ المعلم اليومي",
     "المعلم %s بلغ حدّه اليومي، أو لا يعمل في اليوم، حيث تحتاجه دروسه الباقية.\r\nارفع حدّه اليومي في "
     "نافذة الشروط، صفحة شروط المعلمين."},
    {TCellRefusal::TeacherPeriodLimit, "حدّ المعلم في الحصة",
     "المعلم %s بلغ عدد أيامه في حصص تحتاجها دروسه الباقية.\r\nارفع عدد الأيام لهذه الحصص في نافذة الشروط، "
     "صفحة شروط المعلمين."},
    {TCellRefusal::DailyShare, "النصيب اليومي للمادة",
     "المادة %s بلغت نصيبها اليومي في أيام تحتاجها دروسها الباقية (البرنامج يوزّع حصص المادة على أيام "
     "الأسبوع).\r\n"
     "«أكمل الجدول» يتجاوز هذا النصيب عند الحاجة ويذكر كل درس تجاوزه."},
    {TCellRefusal::GroupShare, "النصيب اليومي للفئة",
     "فئة المادة %s بلغت نصيبها اليومي في أيام تحتاجها دروسها الباقية.\r\nغيّر رقم الفئة للمادة في نافذة "
     "بيانات المواد."},
};

const TRuleText* RuleText(TCellRefusal rule) {
  for (const TRuleText& t : kRuleTexts) {
    if (t.rule == rule) return &t;
  }
  return nullptr;
}

// The teacher of the lesson whose cell or limit refuses it; the first teacher when none shows it.
const tTeacher* RefusingTeacher(const tHour& hour, int day, int lesson, TCellRefusal rule) {
  const tElement& element = *hour.Element();
  const int last = std::min(lesson + hour.SessionLen() - 1, SchoolData().DayLen());
  for (int t = 0; t < element.UpTeacherCount(); ++t) {
    const tTeacher* teacher = element.GetUpTeacher(t);
    for (int p = lesson; p <= last; ++p) {
      const tHour* held = teacher->GetSessionTbl(day, p);
      if (rule == TCellRefusal::TeacherTaken && held != nullptr && held != &hour) return teacher;
      if (rule == TCellRefusal::TeacherBusy && teacher->GetStateTbl(day, p) != tStateValue::spc) return teacher;
    }
    if (rule == TCellRefusal::TeacherDayLimit && teacher->DayOk(day) <= 0) return teacher;
    if (rule == TCellRefusal::TeacherPeriodLimit && teacher->LessonOk(lesson, hour.SessionLen()) <= 0) return teacher;
  }
  return element.UpTeacherCount() > 0 ? element.GetUpTeacher(0) : nullptr;
}

// The most periods of a teacher's lessons that his week can hold: on each day no more than his
// daily maximum and his free cells, and a block of L periods only in L free cells in a row of one
// day. `blocks` counts his lessons by length. Blocks of one length are counted exactly; where he has
// blocks of several lengths each length is counted as if it were alone, which can only overstate
// what fits, so what the count says must stay out always must.
struct TTeacherRoom {
  int periods = 0;      // what fits
  int blockPlaces = 0;  // places for blocks, over all lengths
  int blocks = 0;       // blocks to place
};

TTeacherRoom TeacherRoom(const tTeacher& teacher, const std::map<int, int>& blocks) {
  const int dayCount = SchoolData().DayCount();
  const int dayLen = SchoolData().DayLen();
  TTeacherRoom room;
  int singles = 0;
  int blockPeriods = 0;  // periods of the blocks that find a place
  for (const auto& [len, count] : blocks) {
    if (len <= 1) {
      singles += count;
      continue;
    }
    int places = 0;
    for (int d = 1; d <= dayCount; ++d) {
      int onDay = 0;
      for (int p = 1, run = 0; p <= dayLen + 1; ++p) {
        if (p <= dayLen && teacher.GetStateTbl(d, p) == tStateValue::spc) {
          ++run;
          continue;
        }
        onDay += run / len;
        run = 0;
      }
      places += std::min(onDay, teacher.MaxOnDay(d) / len);
    }
    room.blockPlaces += places;
    room.blocks += count;
    blockPeriods += len * std::min(count, places);
  }
  int cells = 0;
  for (int d = 1; d <= dayCount; ++d) {
    int open = 0;
    for (int p = 1; p <= dayLen; ++p) open += teacher.GetStateTbl(d, p) == tStateValue::spc ? 1 : 0;
    cells += std::min(teacher.MaxOnDay(d), open);
  }
  // The one-period lessons take any cell the blocks leave.
  room.periods = std::min(blockPeriods + singles, cells);
  return room;
}

// Periods no timetable can place, from the counts: those of teachers who share no lesson add up, and
// so do the sections'; a teacher's lesson is also a section's, so the larger of the two sums.
int LeastLeftOut(const std::vector<TBottleneck>& bottlenecks) {
  std::vector<const tTeacher*> counted;
  int teachers = 0;
  int sections = 0;
  for (const TBottleneck& b : bottlenecks) {
    if (b.sectionCells || b.sectionPeriods) sections += b.need - b.have;
    if (!b.teacherLoad) continue;
    const tTeacher* teacher = SchoolData().Teachers()[b.record];
    bool shares = false;
    for (const tElement* element : SchoolData().Elements()) {
      if (!element->IsTeacher(teacher)) continue;
      for (const tTeacher* other : counted) shares = shares || element->IsTeacher(other);
    }
    if (shares) continue;
    counted.push_back(teacher);
    teachers += b.need - b.have;
  }
  return std::max(teachers, sections);
}

// A bottleneck is a rule with what it belongs to: a section, a teacher or a subject.
struct TKey {
  TCellRefusal rule;
  const void* owner;
  auto operator<=>(const TKey&) const = default;
};

class TReportBuilder {
 public:
  // The counts that no timetable can meet.
  void AddCounts() {
    const int dayCount = SchoolData().DayCount();
    const int dayLen = SchoolData().DayLen();
    std::map<const void*, int> need;
    std::map<const tTeacher*, std::map<int, int>> lessonsByLength;
    for (const tHour* hour : SchoolData().Hours()) {
      const tElement* element = hour->Element();
      if (element == nullptr) continue;
      for (const tSection* section : element->UpSections()) need[section] += hour->SessionLen();
      for (int t = 0; t < element->UpTeacherCount(); ++t) {
        need[element->GetUpTeacher(t)] += hour->SessionLen();
        ++lessonsByLength[element->GetUpTeacher(t)][hour->SessionLen()];
      }
    }
    auto openOnDay = [&](const tTimeTable& grid, int d) {
      int open = 0;
      for (int p = 1; p <= dayLen; ++p) open += grid.GetStateTbl(d, p) == tStateValue::spc ? 1 : 0;
      return open;
    };
    for (const tTeacher* teacher : SchoolData().Teachers()) {
      int cells = 0;
      for (int d = 1; d <= dayCount; ++d) cells += std::min(teacher->MaxOnDay(d), openOnDay(*teacher, d));
      const TTeacherRoom room = TeacherRoom(*teacher, lessonsByLength[teacher]);
      const int load = need[teacher];
      if (load <= room.periods) continue;
      TBottleneck& b = Add({TCellRefusal::None, teacher});
      b.teacherLoad = true;
      b.name = teacher->name();
      b.need = load;
      b.have = room.periods;
      // Either the week has too few cells, or it has enough but too few of them side by side.
      b.text = load > cells ? Format(kTeacherLoadText, b.name, load, room.periods)
                            : Format(kTeacherBlocksText, b.name, load, room.periods, room.blockPlaces, room.blocks);
      b.page = V::kSchedulesTeachersPage;
      b.record = teacher->ndx();
    }
    for (const tSection* section : SchoolData().Sections()) {
      int have = 0;
      for (int d = 1; d <= dayCount; ++d) have += openOnDay(*section, d);
      const int load = need[section];
      if (load <= have) {
        AddUnfillablePeriods(*section, load, have);
        continue;
      }
      TBottleneck& b = Add({TCellRefusal::None, section});
      b.sectionCells = true;
      b.name = section->code();
      b.need = load;
      b.have = have;
      b.text = Format(kSectionCellsText, b.name, load, have);
      b.page = V::kSchedulesSectionsPage;
      b.record = section->ndx();
    }
  }

  // A section that must fill every open cell, where some period has more of them than its lessons
  // can take.
  void AddUnfillablePeriods(const tSection& section, int load, int open) {
    const std::vector<TPeriodRoom> periods = UnfillablePeriods(section);
    int fillable = open;
    std::string which;
    for (const TPeriodRoom& room : periods) {
      fillable -= room.open - room.fillable;
      which += (which.empty() ? "" : "، ولا ") + Format(kUnfillablePeriodText, room.period, room.fillable, room.open);
    }
    if (load <= fillable) return;
    TBottleneck& b = Add({TCellRefusal::None, &section});
    b.sectionPeriods = true;
    b.name = section.code();
    b.need = load;
    b.have = fillable;
    b.text = Format(kSectionPeriodsText, b.name, load, open, which, load - fillable);
    b.window = DataWindow::Conditions;
    b.page = V::kConditionsSubjectsPage;
  }

  // One remaining lesson: the rule refusing each cell of its week.
  void AddLesson(const tHour& hour) {
    TLessonWhy why;
    why.hour = &hour;
    std::vector<size_t> mine;
    auto tie = [&](size_t index) {
      if (std::find(mine.begin(), mine.end(), index) == mine.end()) mine.push_back(index);
    };
    // The counts that concern the lesson hold it back whatever its cells say.
    const tElement& element = *hour.Element();
    for (size_t i = 0; i < fKeys.size(); ++i) {
      const TBottleneck& b = fReport.bottlenecks[i];
      bool ours = false;
      if (b.sectionCells || b.sectionPeriods) {
        for (const tSection* section : element.UpSections()) ours = ours || section == fKeys[i].owner;
      } else if (b.teacherLoad) {
        for (int t = 0; t < element.UpTeacherCount(); ++t) ours = ours || element.GetUpTeacher(t) == fKeys[i].owner;
      }
      if (ours) tie(i);
    }
    std::map<TCellRefusal, int> byRule;
    const int dayCount = SchoolData().DayCount();
    const int lastStart = SchoolData().DayLen() - hour.SessionLen() + 1;
    for (int d = 1; d <= dayCount; ++d) {
      for (int p = 1; p <= lastStart; ++p) {
        const TCellRefusal rule = SearchRefusal(hour, d, p);
        if (rule == TCellRefusal::None) {
          ++why.open;
          continue;
        }
        if (rule == TCellRefusal::OutsideWeek) continue;
        ++byRule[rule];
        const size_t index = IndexOf(Owner(hour, d, p, rule), rule);
        ++fReport.bottlenecks[index].cells;
        tie(index);
      }
    }
    // A lesson of several sections with a cell open now, or that no rule holds back, was left by the
    // run, which does not place such lessons.
    if (hour.Section() == nullptr && (why.open > 0 || mine.empty())) tie(SeveralSections(hour));
    for (const auto& [rule, cells] : byRule) why.refusals.emplace_back(rule, cells);
    std::stable_sort(why.refusals.begin(), why.refusals.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t index : mine) {
      ++fReport.bottlenecks[index].lessons;
      why.bottlenecks.push_back(static_cast<int>(index));
    }
    fReport.lessons.push_back(std::move(why));
  }

  // The bottleneck of the lessons of several sections, made when first met; counts the lesson.
  size_t SeveralSections(const tHour& hour) {
    if (!fSeveral) {
      fSeveral = fKeys.size();
      TBottleneck& b = Add({TCellRefusal::None, &fSeveral});
      b.severalSections = true;
      b.name = LessonSectionCodes(hour);
      b.window = DataWindow::Assignment;
    }
    TBottleneck& b = fReport.bottlenecks[*fSeveral];
    b.need += hour.SessionLen();
    b.text = Format(kSeveralSectionsText, b.need, b.name);
    return *fSeveral;
  }

  // Orders the bottlenecks: the impossible counts by how far they are off, then the limits that
  // refuse cells otherwise open, then the marks, then the full timetables; within each by the
  // lessons they hold back.
  TWhyReport Finish() {
    std::vector<size_t> order(fReport.bottlenecks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto rank = [&](const TBottleneck& b) {
      if (b.teacherLoad || b.sectionCells || b.sectionPeriods || b.severalSections) return 0;
      switch (b.rule) {
        case TCellRefusal::SectionClosed:
        case TCellRefusal::TeacherBusy:
          return 2;  // fixed marks: they matter where the counts above are tight
        case TCellRefusal::SectionTaken:
        case TCellRefusal::TeacherTaken:
          return 3;  // a full timetable: moving lessons may make room
        default:
          return 1;  // a limit refusing a cell that is otherwise open
      }
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
      const TBottleneck& a = fReport.bottlenecks[x];
      const TBottleneck& b = fReport.bottlenecks[y];
      if (rank(a) != rank(b)) return rank(a) < rank(b);
      if (rank(a) == 0) return a.need - a.have > b.need - b.have;
      if (a.lessons != b.lessons) return a.lessons > b.lessons;
      return a.cells > b.cells;
    });
    std::vector<int> newIndex(order.size());
    TWhyReport sorted;
    for (size_t i = 0; i < order.size(); ++i) {
      newIndex[order[i]] = static_cast<int>(i);
      sorted.bottlenecks.push_back(std::move(fReport.bottlenecks[order[i]]));
    }
    sorted.leastOut = LeastLeftOut(sorted.bottlenecks);
    sorted.lessons = std::move(fReport.lessons);
    for (TLessonWhy& why : sorted.lessons) {
      for (int& index : why.bottlenecks) index = newIndex[static_cast<size_t>(index)];
      std::sort(why.bottlenecks.begin(), why.bottlenecks.end());
    }
    return sorted;
  }

 private:
  // What the refusal of the cell belongs to, with its name, text and window.
  struct TOwner {
    const void* key;
    std::string name;
    DataWindow window;
    int page;
    int record;
  };

  // The section a rule of the cell belongs to: the lesson's own, or of a lesson of several sections
  // the first whose grid refuses the cell (else its first section).
  static const tSection& RefusingSection(const tHour& hour, int day, int lesson) {
    if (hour.Section() != nullptr) return *hour.Section();
    const TSectionState refusing = LessonSectionsState(hour, day, lesson);
    return refusing.section != nullptr ? *refusing.section : *hour.Element()->section();
  }

  static TOwner Owner(const tHour& hour, int day, int lesson, TCellRefusal rule) {
    const tSection& section = RefusingSection(hour, day, lesson);
    const tSubject& subject = *hour.Subject();
    switch (rule) {
      case TCellRefusal::TeacherBusy:
      case TCellRefusal::TeacherTaken: {
        const tTeacher* teacher = RefusingTeacher(hour, day, lesson, rule);
        return {teacher, teacher->name(), DataWindow::Schedules, V::kSchedulesTeachersPage, teacher->ndx()};
      }
      case TCellRefusal::TeacherDayLimit:
      case TCellRefusal::TeacherPeriodLimit: {
        const tTeacher* teacher = RefusingTeacher(hour, day, lesson, rule);
        return {teacher, teacher->name(), DataWindow::Conditions, V::kConditionsTeachersPage, teacher->ndx()};
      }
      case TCellRefusal::SubjectPeriod:
        return {&subject, subject.name(), DataWindow::Conditions, V::kConditionsSubjectsPage, subject.ndx()};
      case TCellRefusal::Rooms:
      case TCellRefusal::NoBreak:
      case TCellRefusal::GroupShare:
        return {&subject, subject.name(), DataWindow::Subjects, kKeepPage, subject.ndx()};
      case TCellRefusal::DailyShare:
        return {&subject, subject.name(), DataWindow::Schedules, V::kSchedulesSectionsPage, section.ndx()};
      default:
        return {&section, section.code(), DataWindow::Schedules, V::kSchedulesSectionsPage, section.ndx()};
    }
  }

  TBottleneck& Add(const TKey& key) {
    fKeys.push_back(key);
    fReport.bottlenecks.emplace_back();
    fReport.bottlenecks.back().rule = key.rule;
    return fReport.bottlenecks.back();
  }

  // The bottleneck of the owner's rule, made when first met.
  size_t IndexOf(const TOwner& owner, TCellRefusal rule) {
    const TKey key{rule, owner.key};
    const auto found = fFound.find(key);
    if (found != fFound.end()) return found->second;
    TBottleneck& b = Add(key);
    b.name = owner.name;
    b.text = Format(RuleText(rule)->text, owner.name);
    b.window = owner.window;
    b.page = owner.page;
    b.record = owner.record;
    return fFound[key] = fKeys.size() - 1;
  }

  std::vector<TKey> fKeys;  // beside fReport.bottlenecks, before the order
  std::optional<size_t> fSeveral;  // the bottleneck of the lessons of several sections
  std::map<TKey, size_t> fFound;
  TWhyReport fReport;
};

}  // namespace

const char* RefusalText(TCellRefusal rule) {
  const TRuleText* t = RuleText(rule);
  return t != nullptr ? t->name : "";
}

TWhyReport ExplainRemaining() {
  const TRoomIndexScope rooms;  // every cell of every remaining lesson asks the rooms
  // The group rule reads the teachers' work days.
  SchoolData().InitAllCounters();
  TReportBuilder builder;
  builder.AddCounts();
  for (const tHour* hour : SchoolData().Hours()) {
    if (hour->done() || hour->Element() == nullptr || hour->Subject() == nullptr) continue;
    if (HasLessonSections(*hour)) builder.AddLesson(*hour);
  }
  return builder.Finish();
}

}  // namespace vantorel
