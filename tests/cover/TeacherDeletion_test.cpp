/*
 * Deleting a teacher empties only the duties that named him, while the duty rows themselves stay,
 * so BackupCount still reads 2.
 */
#include <gtest/gtest.h>

#include "model/BackupHour.h"
#include "model/Teacher.h"
#include "support/EngineFixture.h"

namespace vantorel {
namespace {

class TeacherDeletionTest : public SchoolFixture {};

TEST_F(TeacherDeletionTest, DeletingATeacherEmptiesHisSubstituteDuties) {
  tTeacher* leaving = school().CreateTeacher();
  tTeacher* staying = school().CreateTeacher();
  TBackupHour* hisDuty = school().CreateBackupHour(1, 2, leaving);
  TBackupHour* otherDuty = school().CreateBackupHour(1, 3, staying);
  delete leaving;
  EXPECT_EQ(hisDuty->Teacher(), nullptr);
  EXPECT_EQ(otherDuty->Teacher(), staying);
  EXPECT_EQ(school().BackupCount(), 2);
}

}  // namespace
}  // namespace vantorel
