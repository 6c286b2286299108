/*
 * Works out the rooms window's refusals before any change. RoomNameRefusal compares the proposed
 * name and code with every other room's name and code. SharedHomeRoomRefusal checks each pair of
 * sections over the week for a period both attend. Each stops at the first problem and returns an
 * empty answer when there is none.
 */
#include "engine/RoomEntryChecks.h"

#include <algorithm>

#include "base/TextUtil.h"
#include "base/Utils.h"
#include "model/DataList.h"
#include "model/Room.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/StateValue.h"

namespace vantorel {
namespace {

// The section has lessons to hold at the period: within its day and not closed.
bool InSchoolAt(const tSection& section, int day, int period) {
  // A period past the section's own day length counts as out of school, even when its state is not
  // closed.
  return period <= section.DayLen() && section.GetStateTbl(day, period) != tStateValue::SectionClosed;
}

}  // namespace

TRoomNameRefusal RoomNameRefusal(const TDataList& data, const std::string& name, const std::string& code,
                                 int record) {
  if (Trim(name).empty()) return {"الرجاء كتابة اسم القاعة"};
  for (const tRoom* room : data.Rooms()) {
    // The room being edited is skipped, so saving it unchanged is not refused.
    if (room->ndx() == record) continue;
    // The name is checked against names and codes alike, because a room is found by either; with
    // one room, a name clash is reported before a code clash.
    if (room->name() == name || room->code() == name)
      return {"لا يمكن إدخال نفس اسم القاعة مرتين: «" + name + "» لقاعة أخرى"};
    // An empty code never clashes. The refusal sets aboutCode, so the code is what to change.
    if (!code.empty() && (room->name() == code || room->code() == code))
      return {"الرمز «" + code + "» مستخدم لقاعة أخرى، اكتب رمزاً غيره أو اتركه فارغاً", true};
  }
  return {};
}

std::string SharedHomeRoomRefusal(const std::vector<const tSection*>& sections) {
  const int days = std::min(SchoolData().DayCount(), kMaxDays);
  for (size_t i = 0; i < sections.size(); ++i) {
    for (size_t j = i + 1; j < sections.size(); ++j) {
      const tSection& a = *sections[i];
      const tSection& b = *sections[j];
      // Past the shorter of the two days, one section is out of school anyway, so the scan stops
      // there; days and periods are also capped at the week's size.
      const int periods = std::min({a.DayLen(), b.DayLen(), kMaxPeriods});
      for (int d = 1; d <= days; ++d) {
        for (int p = 1; p <= periods; ++p) {
          if (!InSchoolAt(a, d, p) || !InSchoolAt(b, d, p)) continue;
          return "لا تصلح قاعة واحدة قاعةً صفية للشعبتين " + a.code() + " و" + b.code() +
                 ": كلتاهما تداوم يوم " + WeekdayName(d, SchoolData().FirstDay()) + " الحصة " + std::to_string(p) +
                 ". اختر لإحداهما قاعة أخرى، أو أغلق حصصها في الفترة التي تداوم فيها الأخرى.";
        }
      }
    }
  }
  return {};
}

}  // namespace vantorel
