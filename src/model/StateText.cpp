/*
 * Maps the state of a cell without a lesson to its shown text: empty for a free cell, an asterisk
 * for a closed section, and a fixed word for each blocking state.
 */
#include "model/StateText.h"

namespace vantorel {

std::string StateText(tStateValue state) {
  switch (state) {
    case tStateValue::spc: return "";
    case tStateValue::SectionClosed: return "*";
    case tStateValue::TeacherBusy: return "مشغول";
    case tStateValue::no: return "مغلق";
    case tStateValue::noTeacherAtPeriod: return "حصة مُغلقة";
    case tStateValue::noTeacherOnDay: return "يوم مُغلق";
    case tStateValue::noSubjectAtPeriod: return "مادة مُغلقة";
    case tStateValue::noSection: return "الشُعب مغلقة";
    case tStateValue::AllLocked: return "مقفولة";
    case tStateValue::svAllBusy: return "الكُل مشغول";
    // States not listed, such as svSessionBroken, give "unknown".
    default: return "unknown";
  }
}

}  // namespace vantorel
