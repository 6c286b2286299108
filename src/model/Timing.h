#pragma once
#include <string>

#include "model/SerialNo.h"

namespace vantorel {

class TTiming : public tSerialNo {
 public:
  TTiming() : tSerialNo(tDataType::dtTiming) {}
  const char* ClassName() const override { return "TTiming"; }
  int32_t DataSize() const override { return 0; }
};

}  // namespace vantorel
