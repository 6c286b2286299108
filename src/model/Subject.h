#pragma once
#include <string>

#include "model/SerialNo.h"

namespace vantorel {

class tSubject : public tSerialNo {
 public:
  tSubject() : tSerialNo(tDataType::dtSubject) {}
  const char* ClassName() const override { return "tSubject"; }

  const std::string& name() const { return fName; }
  void SetName(const std::string& value) { if (value != fName) { fName = value; SetModified(true); } }

 private:
  std::string fName = "...";
};

}  // namespace vantorel
