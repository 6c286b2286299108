#include "model/SerialNo.h"

#include <string>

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
  const size_t at = stream.Position();
  const int32_t fileNdx = stream.ReadInt32();
  // Records are written in list order, so a mismatch means the file is damaged (records lost or
  // shuffled), not the program.
  if (fileNdx != ndx()) {
    throw TFileFormatError("The data file is damaged: at byte " + std::to_string(at) + " a record numbered " +
                           std::to_string(fileNdx) + " stands where number " + std::to_string(ndx()) +
                           " of its list belongs.");
  }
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
