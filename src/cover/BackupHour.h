#pragma once
#include "model/SerialNo.h"

namespace vantorel {

class tTeacher;

// One substitute duty slot.
class TBackupHour : public tSerialNo {
 public:
  TBackupHour() : tSerialNo(tDataType::dtBackupHour) {}
  const char* ClassName() const override { return "TBackupHour"; }
};

}  // namespace vantorel
