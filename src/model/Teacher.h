#pragma once
#include <string>

#include "model/TimeTable.h"

namespace vantorel {

class tTeacher : public tTimeTable {
 public:
  tTeacher() : tTimeTable(tDataType::dtTeacher) {}
  const char* ClassName() const override { return "tTeacher"; }

  const std::string& name() const { return fName; }
  void SetName(const std::string& value) { if (value != fName) { fName = value; SetModified(true); } }

 private:
  std::string fName = "...";
};

}  // namespace vantorel
