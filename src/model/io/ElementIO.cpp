// A teaching assignment in the data file: its teacher-subject links and its sections. Its period
// count and session length are not stored; they follow its grade subject and subject.
#include "model/Element.h"
#include "model/GradeSubject.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tElement::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteInt32(fElementType);
  WriteRefs(stream, fUpSpecials);
  WriteRefs(stream, fUpSections);
  stream.WriteBool(fAvailDaySpecified);
  if (WrittenAbove(kSessionLenStoredAfter)) stream.WriteInt32(fInputSubjectFreq);
}

void tElement::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fElementType = stream.ReadInt32();
  ReadRefs(stream, SchoolData().Specials(), "teacher-subject link", fUpSpecials);
  ReadRefs(stream, SchoolData().Sections(), "section", fUpSections);
  if (ReadBelow(kAlternateNdxBefore)) fTempAlternateNdx = stream.ReadInt32();
  fAvailDaySpecified = stream.ReadBool();
  if (ReadBelow(kSessionLenVersion)) stream.ReadInt32();  // an old value without use
  if (ReadAbove(kSessionLenStoredAfter)) fInputSubjectFreq = stream.ReadInt32();

  // Every operation on an assignment reads its first link and first section, and none is both
  // joint and spread over sections.
  if (fUpSpecials.empty() || fUpSections.empty()) {
    throw TFileFormatError("The data file holds assignment " + std::to_string(ndx() + 1) +
                           " without a teacher or without a section.");
  }
  if (MultiTeachers() && MultiSections()) {
    throw TFileFormatError("The data file holds assignment " + std::to_string(ndx() + 1) +
                           " with several teachers and several sections.");
  }
  fSessionLen = subject()->SessionLen();
  const tGradeSubject* gradeSubject = SchoolData().FindGradeSubject(section()->Grade(), subject());
  fPeriodCount = gradeSubject != nullptr ? gradeSubject->PeriodCount() : 0;
}

}  // namespace vantorel
