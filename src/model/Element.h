#pragma once
#include "model/SerialNo.h"

namespace vantorel {

// A teaching assignment of a teacher-subject link to a section with its weekly period count.
class tElement : public tSerialNo {
 public:
  tElement() : tSerialNo(tDataType::dtElement) {}
  const char* ClassName() const override { return "tElement"; }
};

}  // namespace vantorel
