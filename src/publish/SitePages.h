#pragma once
// The pages of the published site, each a whole HTML document.
#include <string>

#include "base/ArabicText.h"

namespace vantorel {

class tRoom;
class tSection;
class tTeacher;

struct TSiteContext {
  std::string schoolName;
  TDate published;
  bool calendars = false;  // the pages link their .ics files
};

// Links to every section, every teacher (and every room, when the school has rooms) and the school
// table, with the search box.
std::string IndexPage(const TSiteContext& site);
// `number`: the record's 1-based place in its list, which names its files.
std::string SectionPage(const tSection& section, int number, const TSiteContext& site);
std::string TeacherPage(const tTeacher& teacher, int number, const TSiteContext& site);
// The room's week: which sections meet in it at each period.
std::string RoomPage(const tRoom& room, const TSiteContext& site);
// The whole school as the schedules window shows it: a row per teacher, a column per period.
std::string SchoolPage(const TSiteContext& site);

// "الصف الأول — الشعبة 1/2": a section's title on its page and in the index.
std::string SectionTitle(const tSection& section);

}  // namespace vantorel
