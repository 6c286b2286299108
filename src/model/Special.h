#pragma once
// A teacher-subject link: the teacher teaches the subject. Assignments (elements) are made of them.
#include "model/SerialNo.h"

namespace vantorel {

class tTeacher;
class tSubject;

class tSpecial : public tSerialNo {
 public:
  tSpecial() : tSerialNo(tDataType::dtSpecial) {}
  // Frees every element that contains this link first (an element shared with other teachers only
  // loses this link).
  ~tSpecial() override;
  const char* ClassName() const override { return "tSpecial"; }
  void save2(TByteWriter& stream) const override;
  void Load2(TByteReader& stream) override;

  tTeacher* Teacher() const { return fTeacher; }
  tSubject* Subject() const { return fSubject; }
  void SetTeacher(tTeacher* value);
  void SetSubject(tSubject* value);

  // Sum of the weekly period counts of the elements that contain this link.
  int SumHours() const;

 private:
  tTeacher* fTeacher = nullptr;
  tSubject* fSubject = nullptr;
};

}  // namespace vantorel
