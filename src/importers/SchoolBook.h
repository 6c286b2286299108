#pragma once
// A school as the school workbook holds it: records by name, numbers as read. Every row keeps the
// sheet row it came from, so that a problem found while building the data set names it. Readers
// (the workbook, FET files) fill one; building the data set (SchoolBookApply.h) reads it.
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

struct TBookSchool {
  std::optional<std::string> name, city, note;
  std::optional<std::string> firstDay;  // a weekday's name, or 1 (Saturday) to 7 (Friday)
  std::optional<int> dayCount, dayLen, requiredBackups, closeExtraPeriods, distribution;
  std::optional<std::vector<int>> breaksBefore;  // periods with a break before them
  std::optional<int> sectionCodeType;            // 0 digits, 1 Latin letters, 2 Arabic letters, 3 own codes
};

struct TBookTiming {
  int row = 0;
  std::string name;
  std::optional<int> start;  // minutes after midnight
  std::optional<int> periodLength, transitionLength;
  std::optional<std::vector<int>> breakLengths;  // minutes, one per break of the day
};

struct TBookSubject {
  int row = 0;
  std::string name;
  std::optional<int> sessionLen, rooms, group;
  std::optional<bool> noBreak, shared;
  std::optional<std::vector<int>> maxAtPeriod;  // one number for every period, or one per period
};

struct TBookGrade {
  int row = 0;
  std::string name, code;
  std::optional<int> sections, totalHours, dayLen;
  std::optional<std::string> timing;
  std::optional<std::vector<std::string>> sectionCodes;  // the sections' own codes, in order
  // The codes of the grade's sections without pupils (they hold only teachers' meetings or duties,
  // as FET's activities without students); the grade's other sections have pupils. Unset: every
  // section keeps its mark.
  std::optional<std::vector<std::string>> withoutPupils;
};

struct TBookGradeSubject {
  int row = 0;
  std::string grade, subject;
  int periods = 0;
};

struct TBookTeacher {
  int row = 0;
  std::string name;
  std::optional<int> load, maxBackups, maxDailyBackups;
  std::vector<std::string> subjects;
  std::optional<std::vector<int>> maxOnDay, maxAtPeriod;  // one for all, or one per day / period
};

struct TBookAssignment {
  int row = 0;
  std::string teacher, subject, section;
};

// An assignment whose lessons are taught to several sections together: the assignment of its first
// section takes the others along.
struct TBookJointSections {
  int row = 0;
  std::string subject, section;
  std::vector<std::string> alsoSections;
};

// A teacher's busy mark or a section's closed period.
struct TBookCell {
  int row = 0;
  std::string owner;  // the teacher's name, or the section's code
  std::string day;    // the day's name in the school's week, or its number from 1
  int period = 0;
};

// A named room: the subjects whose lessons it holds, and the sections whose home room it is (their
// other lessons take place there). Its unavailable periods are cells of TSchoolBook::roomsClosed.
struct TBookRoom {
  int row = 0;
  std::string name, code;
  std::optional<int> capacity;
  std::vector<std::string> subjects;
  std::vector<std::string> homeSections;  // by code
};

struct TBookLesson {
  int row = 0;
  std::string section, subject;
  std::string day;
  int period = 0;
  bool locked = true;
  int length = 0;  // the session's length, when it matters which one is placed; 0 for any
  std::string room;  // the room set by hand, by name or short code; empty for none
};

struct TSchoolBook {
  TBookSchool school;
  std::vector<TBookTiming> timings;
  std::vector<TBookSubject> subjects;
  std::vector<TBookGrade> grades;
  std::vector<TBookGradeSubject> gradeSubjects;
  std::vector<TBookTeacher> teachers;
  std::vector<TBookAssignment> assignments;
  std::vector<TBookJointSections> jointSections;
  std::vector<TBookCell> busy;
  std::vector<TBookCell> closed;
  // With the closed periods' sheet, it says every closed period: a period it leaves out is opened.
  bool closedComplete = false;
  std::vector<TBookRoom> rooms;
  std::vector<TBookCell> roomsClosed;  // the room's name, day and period
  // With the sheet of unavailable rooms, it says every such period: a period it leaves out is opened.
  bool roomsClosedComplete = false;
  std::vector<TBookLesson> lessons;
  // A lesson that cannot be placed is left unplaced and counted, instead of stopping the import.
  bool lessonsWhereTheyFit = false;
};

}  // namespace vantorel
