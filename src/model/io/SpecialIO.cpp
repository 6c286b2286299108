// A teacher-subject link in the data file.
#include "model/SchoolData.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

void tSpecial::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteInt32(RefIndex(fTeacher));
  stream.WriteInt32(RefIndex(fSubject));
}

// The references come back in the order save2 wrote them, teacher then subject, and each is looked
// up in the school's own list, so those lists must be filled before a link is read.
void tSpecial::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fTeacher = ReadRef(stream, SchoolData().Teachers(), "teacher");
  fSubject = ReadRef(stream, SchoolData().subjects(), "subject");
}

}  // namespace vantorel
