#pragma once
#include "model/SerialNo.h"

namespace vantorel {

class tTeacher;
class tSubject;

// A teacher-subject link.
class tSpecial : public tSerialNo {
 public:
  tSpecial() : tSerialNo(tDataType::dtSpecial) {}
  const char* ClassName() const override { return "tSpecial"; }

  tTeacher* Teacher() const { return fTeacher; }
  tSubject* Subject() const { return fSubject; }
  void SetTeacher(tTeacher* value) { fTeacher = value; }
  void SetSubject(tSubject* value) { fSubject = value; }

 private:
  tTeacher* fTeacher = nullptr;
  tSubject* fSubject = nullptr;
};

}  // namespace vantorel
