#pragma once
#include "model/TimeTable.h"

namespace vantorel {

class TGrade;

class tSection : public tTimeTable {
 public:
  tSection() : tTimeTable(tDataType::dtSection) {}
  const char* ClassName() const override { return "tSection"; }

  TGrade* Grade() const { return fGrade; }
  void SetGrade(TGrade* value) { fGrade = value; }

 private:
  TGrade* fGrade = nullptr;
};

}  // namespace vantorel
