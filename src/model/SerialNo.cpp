#include "model/SerialNo.h"

#include "base/ByteStream.h"
#include "base/InternalError.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "model/RecordList.h"

namespace vantorel {

tSerialNo::tSerialNo(tDataType type) : fDataType(type) { DataModified = true; }

tSerialNo::~tSerialNo() {
  if (fList != nullptr) fList->Remove(this);
  if (!IsSchoolObject()) DataModified = true;
}

void tSerialNo::SetModified(bool value) {
  fModified = value;
  if (value) DataModified = true;
}

int tSerialNo::ndx() const {
  if (fList == nullptr) {
    if (IsSchoolObject()) return 0;
    RaiseInternal(std::string("Programming error in TSerialNo.GetNdx: list is not assigned. class name: ") +
                  ClassName());
  }
  return fIndexInList;
}

int32_t tSerialNo::x30evaluate() {
  if (fMustEvaluate) x30fEvaluate = x30CalculateEvaluate();
  return x30fEvaluate;
}

int32_t tSerialNo::DataSize() const { return 12345 + RandomBelow(23456); }

void tSerialNo::Load(TByteReader& stream) {
  if (FileVersion < 267) {
    throw TFileFormatError(
        "The data file format is old. Please use Vantorel Version 288 to read the file. Then save it.");
  }
  Load2(stream);
}

void tSerialNo::Load2(TByteReader& stream) {
  stream.ReadInt32();  // size field: not a size, ignored
  const int32_t fileNdx = stream.ReadInt32();
  // A mismatch means the file is damaged, so it is reported as a file error with the fixed text.
  if (fileNdx != ndx())
    throw TFileFormatError("Programming error in TSerialNo.Load2: ndx is not match between list and file.");
}

void tSerialNo::save2(TByteWriter& stream) const {
  stream.WriteByte(static_cast<uint8_t>(fDataType));
  stream.WriteInt32(DataSize());
  stream.WriteInt32(ndx());
}

void tSerialNo::AddToList(TRecordList* theList) {
  if (theList == nullptr) {
    RaiseInternal("Programming error in TSerialNo.AddToList: You should create list before using it!");
  }
  theList->Add(this);
}

// The order of a list is part of the data, so a move marks the record like any other change.
void tSerialNo::MoveUp() {
  if (fList == nullptr || ndx() <= 0) return;
  fList->Exchange(ndx(), ndx() - 1);
  SetModified(true);
}

void tSerialNo::MoveDown() {
  if (fList == nullptr || ndx() >= fList->Count() - 1) return;
  fList->Exchange(ndx(), ndx() + 1);
  SetModified(true);
}

}  // namespace vantorel
