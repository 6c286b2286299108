#pragma once
// A small school for the tests of the hand edits of timetables, and the check that an edit left the
// grids, the lessons and the counters agreeing with each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

// One grade of two sections, 5 days of 6 periods. zaid teaches math to both sections, amal art to
// the first, huda the two-period lab to the second, and zaid with amal teach a joint club to the
// second. The school starts with its svAllBusy marks current.
class EditSchoolTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    Build();
  }
  void Build() {
    b.Days(5, 6).Grade("g", 2).Subject("math").Subject("art").Subject("lab", 2).Subject("club");
    b.Teacher("zaid").Teacher("amal").Teacher("huda");
    s1 = b.Section("g", 1);
    s2 = b.Section("g", 2);
    math1 = b.Assign("zaid", "math", s1, 4);
    math2 = b.Assign("zaid", "math", s2, 4);
    art1 = b.Assign("amal", "art", s1, 2);
    lab2 = b.Assign("huda", "lab", s2, 4);
    club2 = b.AssignJoint({"zaid", "amal"}, "club", s2, 1);
    UpdateAllBusyMarks();
  }
  tTeacher* zaid() const { return b.TeacherNamed("zaid"); }
  tTeacher* amal() const { return b.TeacherNamed("amal"); }
  tTeacher* huda() const { return b.TeacherNamed("huda"); }

  // The teachers' stored marks, one text per cell, for readable differences.
  static std::vector<std::string> TeacherMarks() {
    std::vector<std::string> marks;
    for (const tTeacher* teacher : SchoolData().Teachers())
      for (int d = 1; d <= kMaxDays; ++d)
        for (int p = 1; p <= kMaxPeriods; ++p)
          marks.push_back(teacher->name() + " " + std::to_string(d) + "," + std::to_string(p) + ": " +
                          std::to_string(StateByte(teacher->GetStateTbl(d, p))));
    return marks;
  }

  // The match repair finds nothing to correct, every element counts its placed lessons, and the
  // teachers' noSection and AllLocked marks are what recomputing them from scratch gives. (The
  // sections' svAllBusy marks are refreshed before every run, not by placing, so they are not
  // compared here.)
  void ExpectConsistent() {
    EXPECT_EQ(school().CheckMatch(), 0);
    for (const tElement* element : school().Elements()) {
      int placed = 0;
      for (int i = 0; i < element->MyHoursCount(); ++i) placed += element->GetMyHour(i)->done() ? 1 : 0;
      EXPECT_EQ(element->DoneCount(), placed) << element->teacherName();
    }
    const std::vector<std::string> before = TeacherMarks();
    school().AdjustTeacherSchedules();
    const std::vector<std::string> after = TeacherMarks();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << "a stale mark";
  }

  SchoolBuilder b;
  tSection* s1 = nullptr;
  tSection* s2 = nullptr;
  tElement* math1 = nullptr;
  tElement* math2 = nullptr;
  tElement* art1 = nullptr;
  tElement* lab2 = nullptr;
  tElement* club2 = nullptr;
};

}  // namespace vantorel
