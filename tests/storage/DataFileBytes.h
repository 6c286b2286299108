#pragma once
// Builds data files byte by byte from the layout of the format, for the tests of reading older
// versions and damaged files: each record's fields are written here from the layout, not by the
// program's own writer.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ByteStream.h"
#include "model/DataType.h"

namespace vantorel {

class DataFileBytes {
 public:
  // Header with signature and version, then the marker byte 20.
  explicit DataFileBytes(int32_t version) : fVersion(version) {
    fOut.WriteByte(0);
    fOut.WriteBytes("Vantorel");
    fOut.WriteBytes(std::string(3, '\0'));
    fOut.WriteInt32(version);
    fOut.WriteBytes(std::string(52, '\0'));
    fOut.WriteByte(20);
  }

  int32_t version() const { return fVersion; }

  // The common prefix: type, size field (ignored by readers), index.
  DataFileBytes& Record(tDataType type, int32_t ndx) {
    fOut.WriteByte(static_cast<uint8_t>(type));
    fOut.WriteInt32(20000);
    fOut.WriteInt32(ndx);
    return *this;
  }
  DataFileBytes& Int(int32_t value) {
    fOut.WriteInt32(value);
    return *this;
  }
  DataFileBytes& Short(int16_t value) {
    fOut.WriteInt16(value);
    return *this;
  }
  DataFileBytes& Byte(uint8_t value) {
    fOut.WriteByte(value);
    return *this;
  }
  DataFileBytes& Bool(bool value) {
    fOut.WriteBool(value);
    return *this;
  }
  DataFileBytes& Text(std::string_view utf8) {
    fOut.WriteText(utf8);
    return *this;
  }
  DataFileBytes& Bytes(size_t count, uint8_t value = 0) {
    fOut.WriteBytes(std::string(count, static_cast<char>(value)));
    return *this;
  }
  // 12 32-bit values, all the same.
  DataFileBytes& Counters(int32_t value) {
    for (int i = 0; i < 12; ++i) fOut.WriteInt32(value);
    return *this;
  }
  // A grid: 66 state bytes (all spc but the one cell given, day and period 1-based) and the limits.
  DataFileBytes& Grid(int day = 0, int period = 0, uint8_t state = 0, int32_t maxCounter = 5) {
    for (int d = 1; d <= 6; ++d) {
      for (int p = 1; p <= 11; ++p) fOut.WriteByte(d == day && p == period ? state : 0);
    }
    return Counters(maxCounter);
  }

  // The school record of this file's version: 5 days of 7 periods, first day Sunday.
  DataFileBytes& School(int32_t requiredBackups = 1) {
    Record(tDataType::dtSchool, 0).Text("old school").Int(0);
    if (fVersion > 276) Bool(false);
    Text("").Int(2).Int(5).Int(7);
    if (fVersion > 273) Int(0);
    Int(0).Int(0).Text("a note").Text("").Bytes(12).Int(0).Int(0).Int(0).Int(0).Int(0);
    Bool(false).Bool(false).Int(requiredBackups);
    if (fVersion > 288) Int(1).Int(45).Int(30).Bool(true).Text("").Text("").Text("").Text("");
    return *this;
  }
  DataFileBytes& Subject(int32_t ndx, std::string_view name, int32_t sessionLen) {
    Record(tDataType::dtSubject, ndx).Text(name).Int(sessionLen).Int(0).Int(0);
    if (fVersion > 276) Int(0);
    return Counters(5);
  }
  DataFileBytes& Grade(int32_t ndx, std::string_view code, int32_t totalHours) {
    Record(tDataType::dtGrade, ndx).Text(code).Text(std::string("grade ") + std::string(code)).Int(totalHours);
    Bytes(101).Int(7).Bytes(12);
    if (fVersion > 288) Int(480).Int(40).Int(25);
    if (fVersion > 294) Int(0);
    return *this;
  }
  DataFileBytes& GradeSubject(int32_t ndx, int32_t grade, int32_t subject, int32_t periods) {
    return Record(tDataType::dtGradeSubject, ndx).Int(grade).Int(subject).Int(periods).Counters(5);
  }
  DataFileBytes& Section(int32_t ndx, int32_t grade, std::string_view code) {
    return Record(tDataType::dtSection, ndx).Grid().Int(grade).Text(code).Bytes(101, 1);
  }
  DataFileBytes& Teacher(int32_t ndx, std::string_view name, int32_t load, int32_t dailyLimit) {
    Record(tDataType::dtTeacher, ndx).Grid(1, 1, 4).Text(name);
    Int(load).Int(dailyLimit).Int(1).Int(1).Int(0).Int(111).Int(222);
    if (fVersion > 288) Counters(6);
    return *this;
  }
  DataFileBytes& Special(int32_t ndx, int32_t teacher, int32_t subject) {
    return Record(tDataType::dtSpecial, ndx).Int(teacher).Int(subject);
  }
  DataFileBytes& Element(int32_t ndx, int32_t special, int32_t section) {
    Record(tDataType::dtElement, ndx).Int(1).Int(1).Int(special).Int(1).Int(section);
    if (fVersion < 277) Int(7);
    Bool(false);
    if (fVersion < 269) Int(0);
    if (fVersion > 270) Int(3);
    return *this;
  }
  DataFileBytes& Session(int32_t ndx, int32_t element, int32_t day, int32_t lesson, bool locked, bool done,
                         int32_t sessionLen = 1, int32_t room = -1, bool roomByHand = false) {
    Record(tDataType::dtHour, ndx).Int(element).Int(day).Int(lesson).Bool(locked).Bool(done).Byte(0).Short(0);
    if (fVersion > 270) Int(sessionLen);
    if (fVersion > 295) Int(room).Bool(roomByHand);
    return *this;
  }
  // A room (rooms version): one subject or none (-1), one unavailable cell or none (day 0), one home
  // section or none (-1).
  DataFileBytes& Room(int32_t ndx, std::string_view name, std::string_view code, int32_t capacity, int32_t subject,
                      int day, int period, int32_t homeSection) {
    Record(tDataType::dtRoom, ndx).Text(name).Text(code).Int(capacity);
    if (subject >= 0) {
      Int(1).Int(subject);
    } else {
      Int(0);
    }
    for (int d = 1; d <= 6; ++d) {
      for (int p = 1; p <= 11; ++p) Byte(d == day && p == period ? 1 : 0);
    }
    if (homeSection >= 0) {
      Int(1).Int(homeSection);
    } else {
      Int(0);
    }
    return *this;
  }
  DataFileBytes& Duty(int32_t ndx, int32_t day, int32_t period, int32_t teacher) {
    return Record(tDataType::dtBackupHour, ndx).Int(day).Int(period).Int(teacher);
  }

  // The bytes so far followed by the end byte.
  std::string Finished() const { return fOut.Bytes() + std::string(1, '\x02'); }
  std::string Unfinished() const { return fOut.Bytes(); }

 private:
  int32_t fVersion;
  TByteWriter fOut;
};

}  // namespace vantorel
