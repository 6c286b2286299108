#pragma once
#include "model/SerialNo.h"

namespace vantorel {

class tElement;
class tSection;

// One session: a block of consecutive periods of an assignment.
class tHour : public tSerialNo {
 public:
  tHour() : tSerialNo(tDataType::dtHour) {}
  const char* ClassName() const override { return "tHour"; }

  tElement* Element() const { return fElement; }
  tSection* Section() const { return fSection; }
  int Day() const { return fDay; }
  int Lesson() const { return fLesson; }
  void SetPlace(int day, int lesson) { fDay = day; fLesson = lesson; }
  void SetSection(tSection* value) { fSection = value; }

 private:
  tElement* fElement = nullptr;
  tSection* fSection = nullptr;
  int fDay = 0;
  int fLesson = 0;
};

}  // namespace vantorel
