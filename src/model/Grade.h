#pragma once
#include <string>

#include "model/SerialNo.h"

namespace vantorel {

class TGrade : public tSerialNo {
 public:
  TGrade() : tSerialNo(tDataType::dtGrade) {}
  const char* ClassName() const override { return "TGrade"; }

  const std::string& name() const { return fName; }
  const std::string& code() const { return fCode; }
  void SetName(const std::string& value) { if (value != fName) { fName = value; SetModified(true); } }
  void SetCode(const std::string& value) { if (value != fCode) { fCode = value; SetModified(true); } }

 private:
  std::string fCode;
  std::string fName;
};

}  // namespace vantorel
