#include "cover/BackupsRecursion.h"

#include <algorithm>
#include <vector>

#include "base/PersonPort.h"
#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/BackupHour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Teacher.h"

namespace vantorel {
namespace {

const TList<TBackupHour>& Duties() { return SchoolData().Backups(); }

int RequiredBackups() { return SchoolData().SchoolRec().RequiredBackups(); }

// The grids hold at most kMaxDays days and kMaxPeriods periods, whatever the school record says.
int WeekDays() { return std::min(SchoolData().DayCount(), kMaxDays); }
int WeekPeriods() { return std::min(SchoolData().DayLen(), kMaxPeriods); }

// A duty left over from a longer week has no cell in the teachers' grids: it is neither filled
// nor used in a chain, so no teacher is charged for a period the school does not have.
bool InsideWeek(const TBackupHour* duty) {
  return duty->DayNo() >= 1 && duty->DayNo() <= WeekDays() && duty->PeriodNo() >= 1 &&
         duty->PeriodNo() <= WeekPeriods();
}

// One assignment's view of who holds which duty. It follows every move of the search, so that the
// candidate test and the chain pass read a teacher's few duties instead of rescanning the whole list;
// the answers are those of the counting operations.
class TBackupSearch {
 public:
  TBackupSearch() : fHeld(static_cast<size_t>(SchoolData().TeacherCount())) {
    for (TBackupHour* duty : Duties()) {
      if (duty->Done()) Held(duty->Teacher()).push_back(duty);  // list order
    }
  }

  bool Assign(TBackupHour* duty, int depth) {
    duty->SetDeep(depth);
    std::vector<tTeacher*> candidates;
    for (tTeacher* teacher : SchoolData().Teachers()) {
      if (IsCandidate(teacher, duty->DayNo(), duty->PeriodNo())) candidates.push_back(teacher);
    }
    return DirectPass(duty, candidates) || ChainPass(duty, depth, candidates);
  }

 private:
  std::vector<TBackupHour*>& Held(const tTeacher* teacher) { return fHeld.at(static_cast<size_t>(teacher->ndx())); }

  // Free at the cell (no lesson, no closed or blocked mark), not already on duty there, and below the
  // daily duty limit.
  bool IsCandidate(tTeacher* teacher, int day, int period) {
    if (teacher->GetState(day, period) != tStateValue::spc) return false;
    int onDay = 0;
    for (const TBackupHour* duty : Held(teacher)) {
      if (duty->IsAt(day, period)) return false;
      if (duty->DayNo() == day) ++onDay;
    }
    return onDay < teacher->MaxDailyBackups();
  }

  bool DirectPass(TBackupHour* duty, const std::vector<tTeacher*>& candidates) {
    for (tTeacher* candidate : candidates) {
      if (candidate->MaxBackups() - static_cast<int>(Held(candidate).size()) > 0) {
        Give(duty, candidate);
        return true;
      }
    }
    return false;
  }

  // Moves a candidate off another duty into this one when a deeper call can fill the duty left
  // behind. The candidate's weekly count does not change, so the weekly limit is not checked.
  bool ChainPass(TBackupHour* duty, int depth, const std::vector<tTeacher*>& candidates) {
    for (tTeacher* candidate : candidates) {
      // A failed deeper call puts every duty back, so the candidate's duties are the same after each
      // attempt; the marks, which it lowers, are read afresh.
      const std::vector<TBackupHour*> held = Held(candidate);
      for (TBackupHour* other : held) {
        if (other->IsAt(duty->DayNo(), duty->PeriodNo()) || other->Deep() <= depth || !InsideWeek(other)) {
          continue;
        }
        TakeAway(other);
        Give(duty, candidate);
        if (Assign(other, depth + 1)) return true;
        TakeAway(duty);
        Give(other, candidate);
      }
    }
    return false;
  }

  void Give(TBackupHour* duty, tTeacher* teacher) {
    duty->SetTeacher(teacher);
    std::vector<TBackupHour*>& held = Held(teacher);
    const auto byListOrder = [](const TBackupHour* a, const TBackupHour* b) { return a->ndx() < b->ndx(); };
    held.insert(std::upper_bound(held.begin(), held.end(), duty, byListOrder), duty);
  }

  void TakeAway(TBackupHour* duty) {
    std::vector<TBackupHour*>& held = Held(duty->Teacher());
    held.erase(std::find(held.begin(), held.end(), duty));
    duty->SetTeacher(nullptr);
  }

  std::vector<std::vector<TBackupHour*>> fHeld;  // per teacher (by list position), in list order
};

}  // namespace

void BuildBackupSlots() {
  TDataManipulation& school = SchoolData();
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

bool AssignBackup(TBackupHour* duty, int depth) { return TBackupSearch().Assign(duty, depth); }

void AssignAllBackups(std::string& message) {
  message.clear();
  BuildBackupSlots();
  SchoolData().SortBackups();
  // Reset once per run, not per duty: a duty this run fills keeps the mark 1, so no later chain of
  // the same run moves its teacher; only duties filled before the run can be shifted.
  ResetBackupDepths();
  TBackupSearch search;
  const TList<TBackupHour>& duties = Duties();
  const int count = duties.Count();
  for (int i = 0; i < count; ++i) {
    TBackupHour* duty = duties[i];
    if (duty->Done() || !InsideWeek(duty)) continue;
    if (WantsProgress())
      ShowProgress(WeekdayName(duty->DayNo(), SchoolData().FirstDay()) + " " + std::to_string(duty->PeriodNo()), i,
                   count);
    search.Assign(duty, 1);
  }
  EndProgress();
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
  const TDataManipulation& school = SchoolData();
  const std::string text = "عدد المعلمين المشغولين " + std::to_string(school.countBusy(section, day, period)) + "\r" +
                           "الشعبة" + section->code() + "\r" + WeekdayName(day, school.FirstDay()) + " " + "الحصة " +
                           std::to_string(period);
  ShowInfo(text);
}

}  // namespace vantorel
