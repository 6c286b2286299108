#pragma once
// The school record: the school's name, week and day shape and the defaults for new bell schedules.
#include <string>

#include "model/SerialNo.h"

namespace vantorel {

class TSchoolRec : public tSerialNo {
 public:
  TSchoolRec() : tSerialNo(tDataType::dtSchool) {}
  const char* ClassName() const override { return "TSchoolRec"; }
  int ndx() const override { return 0; }

  int FirstDay() const { return fFirstDay; }
  int DayCount() const { return fDayCount; }
  int DayLen() const { return fDayLen; }
  void SetFirstDay(int value) { if (value != fFirstDay) { fFirstDay = value; SetModified(true); } }
  void SetDayCount(int value) { if (value != fDayCount) { fDayCount = value; SetModified(true); } }
  void SetDayLen(int value) { if (value != fDayLen) { fDayLen = value; SetModified(true); } }

 private:
  int fFirstDay = 3;
  int fDayCount = 5;
  int fDayLen = 8;
};

}  // namespace vantorel
