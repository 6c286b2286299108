#pragma once
// The small school of the printing tests: two days of three periods, one section, three teachers.
// أحمد teaches mathematics and science; سالم teaches science with him, is busy at day 2 period 1
// and holds a substitute duty at day 1 period 3; خالد teaches nothing.
#include "engine/RoomPlacement.h"
#include "model/Room.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/StateValue.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

inline void BuildPrintTestSchool(SchoolBuilder& b) {
  b.school().SchoolRec().SetName("النور");
  b.Days(2, 3).Subject("رياضيات").Subject("علوم").Teacher("أحمد", 4).Teacher("سالم", 2).Teacher("خالد", 2);
  b.Grade("السابع", 1);
  tSection* section = b.Section("السابع");
  b.Place(b.Assign("أحمد", "رياضيات", section, 2), 1, 1);
  b.Place(b.AssignJoint({"أحمد", "سالم"}, "علوم", section, 1), 2, 2);
  b.TeacherNamed("سالم")->SetState(2, 1, tStateValue::TeacherBusy);
  b.school().CreateBackupHour(1, 3, b.TeacherNamed("سالم"));
}

// Two rooms for the small school, with its lessons placed in them: the section's home room
// «قاعة السابع» (short code «س7»), which takes the mathematics at day 1 period 1, and the laboratory
// «مختبر العلوم» of science (24 seats), which takes the shared science at day 2 period 2 and cannot be
// used at day 1 period 2.
inline void AddPrintTestRooms(SchoolBuilder& b) {
  tRoom* home = b.school().CreateRoom("قاعة السابع");
  home->SetCode("س7");
  b.Section("السابع")->SetHomeRoom(home);
  tRoom* lab = b.school().CreateRoom("مختبر العلوم");
  lab->SetCapacity(24);
  lab->AddSubject(b.SubjectNamed("علوم"));
  lab->SetUnavailable(1, 2, true);
  PlaceRooms();
}

}  // namespace vantorel
