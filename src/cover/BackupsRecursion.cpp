#include "cover/BackupsRecursion.h"

#include <algorithm>
#include <vector>

#include "cover/BackupHour.h"
#include "model/School.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "model/TextUtil.h"
#include "model/Utils.h"
#include "storage/PersonPort.h"

namespace vantorel {
namespace {

const TList<TBackupHour>& Duties() { return School().Backups(); }

int RequiredBackups() { return School().SchoolRec().RequiredBackups(); }

// The grids hold at most kMaxDays days and kMaxPeriods periods, whatever the school record says.
int WeekDays() { return std::min(School().DayCount(), kMaxDays); }
int WeekPeriods() { return std::min(School().DayLen(), kMaxPeriods); }

// A duty left over from a longer week has no cell in the teachers' grids: it is neither filled
// nor used in a chain, so no teacher is charged for a period the school does not have.
bool InsideWeek(const TBackupHour* duty) {
  return duty->DayNo() >= 1 && duty->DayNo() <= WeekDays() && duty->PeriodNo() >= 1 &&
         duty->PeriodNo() <= WeekPeriods();
}

// Free at the cell (no lesson, no closed or blocked mark), not already on duty there, and below the
// daily duty limit.
bool IsCandidate(const tTeacher* teacher, int day, int period) {
  return teacher->GetState(day, period) == tStateValue::spc && !IsBackupAt(teacher, day, period) &&
         TeacherDailyBackupCount(teacher, day) < teacher->MaxDailyBackups();
}

std::vector<tTeacher*> CandidatesFor(const TBackupHour* duty) {
  std::vector<tTeacher*> candidates;
  for (tTeacher* teacher : School().Teachers()) {
    if (IsCandidate(teacher, duty->DayNo(), duty->PeriodNo())) candidates.push_back(teacher);
  }
  return candidates;
}

bool DirectPass(TBackupHour* duty, const std::vector<tTeacher*>& candidates) {
  for (tTeacher* candidate : candidates) {
    if (TeacherRemainingBackups(candidate) > 0) {
      duty->SetTeacher(candidate);
      return true;
    }
  }
  return false;
}

// Moves a candidate off another duty into this one when a deeper call can fill the duty left
// behind. The candidate's weekly count does not change, so the weekly limit is not checked.
bool ChainPass(TBackupHour* duty, int depth, const std::vector<tTeacher*>& candidates) {
  const TList<TBackupHour>& duties = Duties();
  for (tTeacher* candidate : candidates) {
    for (int i = 0; i < duties.Count(); ++i) {
      TBackupHour* other = duties[i];
      if (other->Teacher() != candidate || other->IsAt(duty->DayNo(), duty->PeriodNo()) ||
          other->Deep() <= depth || !InsideWeek(other)) {
        continue;
      }
      other->SetTeacher(nullptr);
      duty->SetTeacher(candidate);
      if (AssignBackup(other, depth + 1)) return true;
      duty->SetTeacher(nullptr);
      other->SetTeacher(candidate);
    }
  }
  return false;
}

}  // namespace

int AssignedBackupsAt(int day, int period) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (duty->Done() && duty->IsAt(day, period)) ++count;
  }
  return count;
}

int TeacherBackupCount(const tTeacher* teacher) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (teacher != nullptr && duty->Teacher() == teacher) ++count;
  }
  return count;
}

int TeacherDailyBackupCount(const tTeacher* teacher, int day) {
  int count = 0;
  for (const TBackupHour* duty : Duties()) {
    if (teacher != nullptr && duty->Teacher() == teacher && duty->DayNo() == day) ++count;
  }
  return count;
}

int TeacherRemainingBackups(const tTeacher* teacher) { return teacher->MaxBackups() - TeacherBackupCount(teacher); }

bool IsBackupAt(const tTeacher* teacher, int day, int period) { return School().TeacherIsBackup(teacher, day, period); }

TBackupHour* BackupAt(int day, int period, int no) {
  int seen = 0;
  for (TBackupHour* duty : Duties()) {
    if (duty->IsAt(day, period) && ++seen == no) return duty;
  }
  return nullptr;
}

std::string BackupCountText(int count, int limit) {
  if (count > limit) return Format("%d+%d", limit, count - limit);
  return std::to_string(count);
}

void BuildBackupSlots() {
  tSchool& school = School();
  const int required = RequiredBackups();
  const TList<TBackupHour>& duties = Duties();
  for (int day = 1; day <= WeekDays(); ++day) {
    for (int period = 1; period <= WeekPeriods(); ++period) {
      // Numbered from the end of the list, so a lowered requirement drops the oldest slots first.
      int k = 0;
      for (int i = duties.Count() - 1; i >= 0; --i) {
        TBackupHour* duty = duties[i];
        if (!duty->IsAt(day, period)) continue;
        duty->SetBackupOrder(++k);
        if (k > required) delete duty;
      }
      while (k < required) school.CreateBackupHour(day, period)->SetBackupOrder(++k);
    }
  }
}

void ResetBackupDepths() {
  for (TBackupHour* duty : Duties()) duty->SetDeep(TBackupHour::kUntouchedDeep);
}

bool AssignBackup(TBackupHour* duty, int depth) {
  duty->SetDeep(depth);
  const std::vector<tTeacher*> candidates = CandidatesFor(duty);
  return DirectPass(duty, candidates) || ChainPass(duty, depth, candidates);
}

void AssignAllBackups(std::string& message) {
  message.clear();
  BuildBackupSlots();
  School().SortBackups();
  // Reset once per run: the marks left by one duty's search keep later searches short.
  ResetBackupDepths();
  const TList<TBackupHour>& duties = Duties();
  const int count = duties.Count();
  for (int i = 0; i < count; ++i) {
    TBackupHour* duty = duties[i];
    if (!duty->Done() && InsideWeek(duty)) AssignBackup(duty, 1);
  }
}

bool FillFreeBackupAt(tTeacher* teacher, int day, int period) {
  for (TBackupHour* duty : Duties()) {
    if (duty->IsAt(day, period) && !duty->Done()) {
      duty->SetTeacher(teacher);
      return true;
    }
  }
  return false;
}

void PlaceBackup(tTeacher* teacher, int day, int period, std::string& message) {
  message.clear();
  if (teacher->GetState(day, period) != tStateValue::spc) {
    message = "عذراً، المعلم مشغول في هذه الحصة.";
  } else if (IsBackupAt(teacher, day, period)) {
    message = "هذا المعلم إحتياط في هذا الوقت أصلاً.";
  } else if (AssignedBackupsAt(day, period) >= RequiredBackups()) {
    message = "لا يمكن وضع الإحتياط! يجب تغيير عدد المعلمين الإحتياطين في شروط الإحتياط.\r";
  } else if (!FillFreeBackupAt(teacher, day, period)) {
    message = "لم أتمكن من وضع الإحتياط، لا أدري لماذا!";
  } else if (TeacherBackupCount(teacher) > teacher->MaxBackups()) {
    // The person's decision stands; they are only told that the limit is exceeded.
    message = "تم وضع الإحتياط، ولكنك تجاوزت العدد المحدد في شروط الإحتياط لهذا المعلم.\r";
  }
}

void showBusyTeacherCount(const tSection* section, int day, int period) {
  const tSchool& school = School();
  const std::string text = "عدد المعلمين المشغولين " + std::to_string(school.countBusy(section, day, period)) +
                           "\r" + "الشعبة" + section->code() + "\r" + WeekdayName(day, school.FirstDay()) +
                           " " + "الحصة " + std::to_string(period);
  ShowInfo(text);
}

}  // namespace vantorel
