#pragma once
// How many periods a week a subject has in each section of a grade.
#include <array>
#include <cstdint>

#include "model/SerialNo.h"

namespace vantorel {

class TGrade;
class tSubject;

class tGradeSubject : public tSerialNo {
 public:
  static constexpr int kMaxDaysSize = 12;

  tGradeSubject();
  // Frees the elements of the grade's sections for the subject first.
  ~tGradeSubject() override;
  const char* ClassName() const override { return "tGradeSubject"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  TGrade* grade() const { return fGrade; }
  tSubject* subject() const { return fSubject; }
  void SetGrade(TGrade* value) { fGrade = value; }
  void SetSubject(tSubject* value) { fSubject = value; }

  int PeriodCount() const { return fPeriodCount; }
  // Frees the matching elements for a count of 0 or less, otherwise gives them the new count.
  void SetPeriodCount(int value);

  // Stored and read back only; no check and no marking.
  int32_t maxDays(int index) const { return fMaxDays.at(static_cast<size_t>(index)); }
  void SetmaxDays(int index, int32_t value) { fMaxDays.at(static_cast<size_t>(index)) = value; }

 private:
  TGrade* fGrade = nullptr;
  tSubject* fSubject = nullptr;
  int32_t fPeriodCount = 0;
  std::array<int32_t, kMaxDaysSize> fMaxDays{};
};

// After a data file is read: every element whose session lengths do not add up to its grade
// subject's period count takes that count. Answers the number of elements adjusted.
int SyncElementsWithGradeSubjects();

}  // namespace vantorel
