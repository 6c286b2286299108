#include "model/Teacher.h"

#include "model/School.h"

namespace vantorel {

tTeacher::tTeacher() : tTimeTable(tDataType::dtTeacher) {}
tTeacher::~tTeacher() = default;

void tTeacher::SetName(const std::string& value) {
  if (value == fName) return;
  fName = value;
  SetModified(true);
}
void tTeacher::SetTotalHours(int) { RaiseNotReady("tTeacher.SetTotalHours"); }
void tTeacher::Setx_MaxDailyHours(int) { RaiseNotReady("tTeacher.Setx_MaxDailyHours"); }
void tTeacher::SetMaxBackups(int) { RaiseNotReady("tTeacher.SetMaxBackups"); }
void tTeacher::SetMaxDailyBackups(int) { RaiseNotReady("tTeacher.SetMaxDailyBackups"); }
void tTeacher::SetGrouping(int) { RaiseNotReady("tTeacher.SetGrouping"); }
void tTeacher::SetMaxOnDay(int, int) { RaiseNotReady("tTeacher.SetMaxOnDay"); }
void tTeacher::SetMaxAtPeriod(int, int) { RaiseNotReady("tTeacher.SetMaxAtPeriod"); }
tSubject* tTeacher::Subject() const { RaiseNotReady("tTeacher.Subject"); }
void tTeacher::SetSubject(tSubject*) { RaiseNotReady("tTeacher.SetSubject"); }
int tTeacher::SpaceCount() const { RaiseNotReady("tTeacher.SpaceCount"); }
int tTeacher::MySubjectCount() const { RaiseNotReady("tTeacher.MySubjectCount"); }
tSubject* tTeacher::MySubjects(int) const { RaiseNotReady("tTeacher.MySubjects"); }
std::string tTeacher::MySubjectsStr() const { RaiseNotReady("tTeacher.MySubjectsStr"); }
void tTeacher::AddSubject(tSubject*) { RaiseNotReady("tTeacher.AddSubject"); }
void tTeacher::DeleteSubject(tSubject*) { RaiseNotReady("tTeacher.DeleteSubject"); }
bool tTeacher::IsSubject(const tSubject*) const { RaiseNotReady("tTeacher.IsSubject"); }
void tTeacher::matchMaxOnDay(int) { RaiseNotReady("tTeacher.matchMaxOnDay"); }
void tTeacher::matchMaxAtPeriod(int) { RaiseNotReady("tTeacher.matchMaxAtPeriod"); }
void tTeacher::DoCalculation(int&, const TLastDayLimits&) { RaiseNotReady("tTeacher.DoCalculation"); }
void tTeacher::CalcMaxOnDay(int&, const TLastDayLimits&) { RaiseNotReady("tTeacher.CalcMaxOnDay"); }
void tTeacher::calcMaxAtPeriod() { RaiseNotReady("tTeacher.calcMaxAtPeriod"); }
int tTeacher::CurrDailyHours(int) const { RaiseNotReady("tTeacher.CurrDailyHours"); }
int tTeacher::CurCounter(int) const { RaiseNotReady("tTeacher.CurCounter"); }
int tTeacher::LessonOk(int, int) const { RaiseNotReady("tTeacher.LessonOk"); }
int tTeacher::DoneHours() const { RaiseNotReady("tTeacher.DoneHours"); }
int tTeacher::RemainHours() const { RaiseNotReady("tTeacher.RemainHours"); }
int tTeacher::LockedPeriodCount() const { RaiseNotReady("tTeacher.LockedPeriodCount"); }
int tTeacher::BlockSize(int, int) const { RaiseNotReady("tTeacher.BlockSize"); }
uint32_t tTeacher::GetAvailDays() const { RaiseNotReady("tTeacher.GetAvailDays"); }
void tTeacher::CountNumOfWorkDaysAt() { RaiseNotReady("tTeacher.CountNumOfWorkDaysAt"); }
int tTeacher::TotalMaxOnDay() const { RaiseNotReady("tTeacher.TotalMaxOnDay"); }
int tTeacher::TotalMaxAtPeriod() const { RaiseNotReady("tTeacher.TotalMaxAtPeriod"); }
int tTeacher::TimingCount() const { RaiseNotReady("tTeacher.TimingCount"); }
TTiming* tTeacher::Timing() const { RaiseNotReady("tTeacher.Timing"); }
std::string tTeacher::InfoStr(int) const { RaiseNotReady("tTeacher.InfoStr"); }
std::vector<std::string> tTeacher::RemainListStr() const { RaiseNotReady("tTeacher.RemainListStr"); }
void tTeacher::SetState(int theDay, int theLesson, tStateValue theState) {
  tTimeTable::SetState(theDay, theLesson, theState);
}
void tTeacher::RemoveForLimit(tHour*) { RaiseNotReady("tTeacher.RemoveForLimit"); }

}  // namespace vantorel
