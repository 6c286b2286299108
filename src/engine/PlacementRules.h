#pragma once
// The elementary limits that both hand placement and the search test before a session goes into a
// cell. Each answers an integer: above 0 means the limit still has room, 0 or less that it is reached.
namespace vantorel {

class tElement;
class tHour;
class tSection;

// The element's daily share on theDay: its adaptive daily limit minus the periods it already holds
// that day. A shortened last day (period 5 closed) takes at most one session of an element.
int SubjectDayOk(const tSection& section, int theDay, const tHour& theSession);
// The same with the element's adaptive daily limit (DynamicSubjectFreq) already known: the search
// asks for it once per session instead of once per day.
int SubjectDayOk(const tSection& section, int theDay, const tHour& theSession, int dailyLimit);
// The daily share of the element's subject group: ceil(group's weekly periods in the grade / the
// teachers' work days) for a real group, 0 for a negative group number, otherwise the element's
// adaptive daily limit.
int wGroupFreq(const tSection& section, const tElement& element);
// The same with the element's adaptive daily limit already known.
int wGroupFreq(const tSection& section, const tElement& element, int dailyLimit);
// Room left in the group's daily share on theDay; a block subject never shares a day with its group.
int wGroupDayOk(const tSection& section, int theDay, const tElement& element);
// The same with the group's daily share (wGroupFreq) already known.
int wGroupDayOk(const tSection& section, int theDay, const tElement& element, int groupShare);
// The subject's limit at theLesson minus the days on which the element already holds that period.
int LessonOk(const tSection& section, int theLesson, const tElement& element);
// Rooms of the element's subject still free at the cell; 1 when the subject's rooms are not limited. A
// subject with named rooms answers 1 or 0 by the rooms themselves (RoomCount.h).
int AvailableRoomCount(int theDay, int theLesson, const tElement& theElement);
// The session's teachers' daily maximum (teacherDayOk) and per-period maxima (teacherLessonOk) when
// `freed`, a placed session in the way, is moved off theDay: its periods go back only to the teachers
// who teach it. A teacher of a shared lesson who does not teach `freed` must have room of his own.
int TeachersDayRoomFreeing(const tHour& hour, int theDay, const tHour& freed);
int TeachersPeriodRoomFreeing(const tHour& hour, int theLesson, const tHour& freed);

}  // namespace vantorel
