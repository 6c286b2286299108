#pragma once
// The day-by-period grid shared by sections and teachers.
#include "model/SerialNo.h"

namespace vantorel {

class tTimeTable : public tSerialNo {
 public:
  explicit tTimeTable(tDataType type = tDataType::dtTimeTable) : tSerialNo(type) {}
  const char* ClassName() const override { return "tTimeTable"; }
};

}  // namespace vantorel
