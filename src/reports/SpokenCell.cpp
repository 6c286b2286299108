/*
 * Turns one grid cell into a single sentence for a screen reader. The sentence names the day and
 * period, then either the lesson's subject, teachers, sections, room and locked mark, or the duty,
 * or the cell's own text.
 */
#include "reports/SpokenCell.h"

#include "base/Utils.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Room.h"
#include "model/Section.h"
#include "school/School.h"

namespace vantorel {

std::string SpokenCellText(const TScheduleCell& cell) {
  // Heading cells and cells with day 0, such as the school grid's periods past a teacher's day
  // length, read as their plain text.
  if (cell.heading || cell.day == 0) return cell.text;
  std::string text = WeekdayName(cell.day, School().FirstDay()) + "، الحصة " + std::to_string(cell.period) + ": ";
  if (cell.session != nullptr) {
    const tHour& session = *cell.session;
    text += session.SubjectName();
    if (const std::string teachers = SessionTeacherNames(session); !teachers.empty()) text += "، المعلم " + teachers;
    if (const std::string codes = LessonSectionCodes(session, "، "); !codes.empty()) text += "، الشعبة " + codes;
    if (session.Room() != nullptr) text += "، القاعة " + session.Room()->name();
    if (session.locked()) text += "، مثبتة";
    return text;
  }
  if (cell.duty != nullptr) return text + "احتياط";
  // An empty text, or one holding a single space, is spoken as the word for empty so that the
  // reader always says something.
  return text + (cell.text.empty() || cell.text == " " ? std::string("فارغة") : cell.text);
}

}  // namespace vantorel
