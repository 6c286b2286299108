#pragma once
// The smallest school where a lesson can only be placed by moving another one out of its way: one
// day of three periods, one section. Music's teacher is busy at the second and third periods, so
// music can only take the first, which holds art; art could go to the free third period. Math
// stands at the second.
#include "model/StateValue.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"

namespace vantorel {

// Builds the school in the data set the builder works on; answers art's placed lesson.
inline tHour* BuildArtInMusicsWay(SchoolBuilder& b, bool lockArt) {
  b.Days(1, 3).Grade("g", 1).Subject("art").Subject("math").Subject("music");
  b.Teacher("amal").Teacher("zaid").Teacher("huda");
  tSection* s1 = b.Section("g", 1);
  tElement* art = b.Assign("amal", "art", s1, 1);
  tElement* math = b.Assign("zaid", "math", s1, 1);
  b.Assign("huda", "music", s1, 1);
  b.TeacherNamed("huda")->SetState(1, 2, tStateValue::TeacherBusy);
  b.TeacherNamed("huda")->SetState(1, 3, tStateValue::TeacherBusy);
  tHour* artLesson = b.Place(art, 1, 1, lockArt);
  b.Place(math, 1, 2);
  return artLesson;
}

}  // namespace vantorel
