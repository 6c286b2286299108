/*
 * Tests the school's substitute-duty bookkeeping on the BackupsSchool fixture. One group covers
 * how duties are emptied: by CleanBackups after a lesson or busy mark, by clearing one teacher's
 * duties or all of them, and by setting a duty's teacher to null. The other counts busy marks
 * among a section's own teachers and shows that count as a message. Results are read back through
 * Cover, which lists the teachers of each slot at a day and period, and through RemainBackupsAt
 * and TeacherIsBackup.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackupsTestSchool.h"
#include "cover/BackupsRecursion.h"
#include "model/BackupHour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

using DutyCleanUp = BackupsSchool;

TEST_F(DutyCleanUp, ALessonOnADutyEmptiesItButAClosedCellKeepsIt) {
  MakeSchool(1, 3, 1, 2);
  BuildBackupSlots();
  // T1 holds two duties on day 1, so his daily limit is raised to 2 for both fills to succeed.
  T(1)->SetMaxDailyBackups(2);
  ASSERT_TRUE(FillFreeBackupAt(T(1), 1, 1));
  ASSERT_TRUE(FillFreeBackupAt(T(1), 1, 2));
  ASSERT_TRUE(FillFreeBackupAt(T(2), 1, 3));

  // CleanBackups empties period 1 because T1 now teaches then, but T2's duty at period 3 stays
  // although T2 is marked busy there. The emptied slot is counted again by RemainBackupsAt, which
  // reads 1.
  PlaceLesson(T(1), 1, 1);
  MarkBusy(T(2), 1, 3);
  school().CleanBackups();
  EXPECT_EQ(Cover(1, 1), "-");
  EXPECT_EQ(Cover(1, 2), "T1");
  EXPECT_EQ(Cover(1, 3), "T2");
  EXPECT_EQ(school().RemainBackupsAt(1, 1), 1);
}

TEST_F(DutyCleanUp, ClearingEmptiesDutiesButKeepsTheSlots) {
  MakeSchool(1, 2, 2, 3);
  AssignAll();
  // AssignAll gives period 1 both of its slots (T1, T3) and leaves the second slot of period 2
  // empty.
  ASSERT_EQ(Cover(1, 1), "T1,T3");
  ASSERT_EQ(Cover(1, 2), "T2,-");
  EXPECT_TRUE(school().TeacherIsBackup(T(3), 1, 1));
  EXPECT_FALSE(school().TeacherIsBackup(T(3), 1, 2));
  // A null teacher is answered false, not matched against the empty slot at period 2.
  EXPECT_FALSE(school().TeacherIsBackup(nullptr, 1, 2));

  school().ClearBackupsOfTeacher(T(1));
  EXPECT_EQ(Cover(1, 1), "-,T3");
  EXPECT_EQ(school().RemainBackupsAt(1, 1), 1);

  school().ClearBackups();
  // Clearing keeps all four slots (two periods of two) and empties them, so period 2 again has 2
  // to fill.
  EXPECT_EQ(school().BackupCount(), 4);
  EXPECT_EQ(Cover(1, 1), "-,-");
  EXPECT_EQ(Cover(1, 2), "-,-");
  EXPECT_EQ(school().RemainBackupsAt(1, 2), 2);
}

TEST_F(DutyCleanUp, SettingADutysTeacherAlwaysMarksIt) {
  MakeSchool(1, 1, 1, 1);
  TBackupHour* duty = school().CreateBackupHour(1, 1, T(1));
  EXPECT_EQ(duty->Teacher(), T(1));
  EXPECT_TRUE(duty->Done());
  // The flag is reset first so that the assertion shows SetTeacher itself marks the duty, even
  // when it takes the teacher away.
  duty->SetModified(false);
  duty->SetTeacher(nullptr);
  EXPECT_TRUE(duty->Modified());
  EXPECT_FALSE(duty->Done());
}

using BusyCount = BackupsSchool;

TEST_F(BusyCount, CountsBusyMarksOfTheSectionsOwnTeachersOnly) {
  MakeSchool(5, 4, 1, 4);
  tSection* section = NewSection();
  for (int t = 1; t <= 3; ++t) Teach(T(t), section);
  MarkBusy(T(1), 2, 3);
  MarkBusy(T(3), 2, 3);
  MarkBusy(T(4), 2, 3);     // does not teach the section
  PlaceLesson(T(2), 2, 3);  // teaching is not a busy mark
  // Only T1 and T3 count: 2 at period 3 and none at period 2, where nobody is marked.
  EXPECT_EQ(school().countBusy(section, 2, 3), 2);
  EXPECT_EQ(school().countBusy(section, 2, 2), 0);

  // The scripted port captures what showBusyTeacherCount sends: exactly one Info message.
  ScriptedPort port;
  showBusyTeacherCount(section, 2, 3);
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.Last().kind, MessageKind::Info);
  // The school's week starts on Monday, so day 2 is Tuesday.
  EXPECT_EQ(port.LastText(), "عدد المعلمين المشغولين 2\rالشعبة" + section->code() + "\rالثلاثاء الحصة 3");
}

}  // namespace
}  // namespace vantorel
