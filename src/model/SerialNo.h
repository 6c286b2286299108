#pragma once
// Base of every stored record: type code, identity, position in its list, modified mark.
#include <cstdint>
#include <string>

#include "model/DataType.h"

namespace vantorel {

class TByteReader;
class TByteWriter;
class TRecordList;

class tSerialNo {
 public:
  explicit tSerialNo(tDataType type);
  virtual ~tSerialNo();
  tSerialNo(const tSerialNo&) = delete;
  tSerialNo& operator=(const tSerialNo&) = delete;

  tDataType DataType() const { return fDataType; }
  int32_t SerialNo() const { return fSerialNo; }
  bool Modified() const { return fModified; }
  void SetModified(bool value);

  // Position in the owning list.
  virtual int ndx() const;
  // The external platform's number when one was imported in this run, otherwise ndx + 1.
  int ID() const { return fSerialNo != 0 ? fSerialNo : ndx() + 1; }
  void SetID(int32_t value) { fSerialNo = value; }

  bool MustEvaluate() const { return fMustEvaluate; }
  void SetMustEvaluate(bool value) { fMustEvaluate = value; }
  int32_t x30evaluate();
  virtual int32_t x30CalculateEvaluate() { return 0; }

  // The value written into the size field of each record; readers ignore it.
  virtual int32_t DataSize() const;

  void Load(TByteReader& stream);
  virtual void Load2(TByteReader& stream);
  void Save(TByteWriter& stream) const { save2(stream); }
  virtual void save2(TByteWriter& stream) const;

  void AddToList(TRecordList* theList);
  TRecordList* List() const { return fList; }
  void MoveUp();
  void MoveDown();

  // Name of the record class, for the texts of internal errors.
  virtual const char* ClassName() const { return "tSerialNo"; }

 protected:
  // The global school object has index 0 and marks nothing when destroyed.
  virtual bool IsSchoolObject() const { return false; }

 private:
  friend class TRecordList;

  tDataType fDataType;
  int32_t fSerialNo = 0;
  bool fModified = false;
  TRecordList* fList = nullptr;
  int fIndexInList = -1;  // kept current by the list, so ndx is constant-time
  int32_t x30fEvaluate = 0;
  bool fMustEvaluate = false;
};

}  // namespace vantorel
