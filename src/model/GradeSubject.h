#pragma once
#include "model/SerialNo.h"

namespace vantorel {

class TGrade;
class tSubject;

class tGradeSubject : public tSerialNo {
 public:
  tGradeSubject() : tSerialNo(tDataType::dtGradeSubject) {}
  const char* ClassName() const override { return "tGradeSubject"; }

  TGrade* grade() const { return fGrade; }
  tSubject* subject() const { return fSubject; }
  int PeriodCount() const { return fPeriodCount; }
  void SetGrade(TGrade* value) { fGrade = value; }
  void SetSubject(tSubject* value) { fSubject = value; }
  void SetPeriodCount(int value) { if (value != fPeriodCount) { fPeriodCount = value; SetModified(true); } }

 private:
  TGrade* fGrade = nullptr;
  tSubject* fSubject = nullptr;
  int fPeriodCount = 0;
};

}  // namespace vantorel
