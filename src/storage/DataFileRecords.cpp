#include "storage/DataFileRecords.h"

#include "cover/BackupHour.h"
#include "model/DataList.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"

namespace vantorel {
namespace {

template <class T>
void WriteAll(const TList<T>& list, TByteWriter& out) {
  for (const T* record : list) record->Save(out);
}

// Walks from the last to the first, as every walk that frees records does.
void FreeGradeSubjectsWithoutPeriods(const TList<tGradeSubject>& gradeSubjects) {
  for (int i = gradeSubjects.Count() - 1; i >= 0; --i) {
    if (i < gradeSubjects.Count() && gradeSubjects[i]->PeriodCount() == 0) delete gradeSubjects[i];
  }
}

}  // namespace

std::string WriteDataFileBytes(TDataList& data, TFileheader header) {
  FreeGradeSubjectsWithoutPeriods(data.GradeSubjects());

  TByteWriter out;
  header.Prepare(DataVersion);
  out.WriteBytes(std::string_view(reinterpret_cast<const char*>(header.bytes.data()), header.bytes.size()));
  out.WriteByte(kHeaderMarkerByte);
  data.SchoolRec().Save(out);
  if (WrittenAbove(kBellSchedulesAfter)) WriteAll(data.Timings(), out);
  WriteAll(data.subjects(), out);
  WriteAll(data.Grades(), out);
  WriteAll(data.GradeSubjects(), out);
  WriteAll(data.Sections(), out);
  WriteAll(data.Teachers(), out);
  WriteAll(data.Specials(), out);
  WriteAll(data.Elements(), out);
  WriteAll(data.Hours(), out);
  WriteAll(data.Backups(), out);
  out.WriteByte(kEndOfRecordsByte);
  return out.Bytes();
}

void ReadDataFileRecords(TDataList& data, TByteReader& in) {
  for (uint8_t type = in.ReadByte(); type != kEndOfRecordsByte; type = in.ReadByte()) {
    tSerialNo* record = nullptr;
    switch (static_cast<tDataType>(type)) {
      case tDataType::dtSubject: record = data.CreateSubject(); break;
      case tDataType::dtGrade: record = data.CreateGrade(); break;
      case tDataType::dtSection: record = data.CreateSection(); break;
      case tDataType::dtTeacher: record = data.CreateTeacher(); break;
      case tDataType::dtSpecial: record = data.CreateSpecial(); break;
      case tDataType::dtElement: record = data.CreateElement(); break;
      case tDataType::dtHour: record = data.CreateHour(); break;
      case tDataType::dtSchool: record = &data.SchoolRec(); break;
      case tDataType::dtGradeSubject: record = data.CreateGradeSubject(); break;
      case tDataType::dtBackupHour: record = data.CreateBackupHour(); break;
      case tDataType::dtTiming: record = data.CreateTiming(); break;
      case tDataType::dtDBase: continue;  // markers without a record
      default:
        if (type == kHeaderMarkerByte) continue;
        throw TFileFormatError("DBase.Load unknown data. not ready !");
    }
    record->Load(in);
  }
}

}  // namespace vantorel
