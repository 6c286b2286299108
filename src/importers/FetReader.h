#pragma once
// The reading of one FET file (see FetImport.h), in steps: the week and lists, the activities
// (FetBook.cpp), the records of the school book (FetRecords.cpp), FET's rules (FetRules.cpp, and
// FetDayRules.cpp for how lessons lie over the days) and its rooms (FetRooms.cpp).
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "importers/FetImport.h"
#include "importers/FetLanes.h"
#include "importers/FetReport.h"
#include "importers/FetStudents.h"
#include "importers/ProblemList.h"

namespace vantorel {

class FetReader {
 public:
  explicit FetReader(pugi::xml_node root) : fRoot(root) {}
  TFetBook Read();

 private:
  [[noreturn]] static void FailIn(const char* element, const std::string& english, const std::string& arabic);
  static std::string Text(pugi::xml_node node, const char* child);
  // Names are FET's identifiers, taken as written (spaces included).
  static std::string Name(pugi::xml_node node, const char* child);
  std::vector<std::string> Names(pugi::xml_node list, const char* item);

  void ReadWeek();
  void ReadActivities();
  // "<Activity> Id 12: 7A+7B", the report's example of an activity by its Id (empty when unknown).
  std::string Example(int id) const;
  void FitInTheirWeeks();
  // A class's closed periods: FET's breaks and the times its students are not available.
  std::set<std::pair<int, int>> ClosedCellsOf(int theClass) const;
  void MakeGrades();
  void AddGrade(const std::string& name, const std::vector<int>& classes);
  void MakeTeachers();
  void MakeRecords();
  void ReadTimeConstraints();
  void NoDailyLimitWhereFetHasNone();
  void LeaveOutTeachersWithoutLessons();
  void CountOthers();
  [[noreturn]] void RefuseEmpty() const;

  // Rules
  // FET writes weights with decimals ("99.5"); a missing one is 100.
  static double WeightPercentage(pugi::xml_node constraint);
  std::pair<int, int> Cell(pugi::xml_node time, const char* day, const char* hour) const;
  // The day and period of each of the constraint's times.
  std::vector<std::pair<int, int>> Cells(pugi::xml_node constraint, const std::string& kind);
  void StudentsNotAvailable(pugi::xml_node constraint, const std::string& kind);
  void MaxDaily(pugi::xml_node constraint, const std::string& teacher);
  void Fixed(pugi::xml_node constraint);
  void Other(const std::string& kind, const std::string& english, const std::string& arabic);

  // Rules on how an assignment's lessons lie over the days (FetDayRules.cpp)
  // A rule a rule or goal of this school's keeps: counted by kind as kept, not as left out.
  void Kept(const std::string& kind, const std::string& english, const std::string& arabic);
  void Consecutive(pugi::xml_node constraint, const std::string& kind);
  // Once the assignments are final (FitInTheirWeeks), the minimum days between activities.
  void JudgeMinDays();
  void MinDays(pugi::xml_node constraint, const std::string& kind);
  // Once the subjects' lengths are chosen (MakeRecords), whether the blocks made are their lessons.
  void JudgeBlocks();

  // Rooms (FetRooms.cpp)
  void MakeRooms();
  // The rooms each assignment's activities are preferred in, and how many of them have a rule.
  struct TLaneRooms {
    std::vector<std::vector<std::string>> rooms;  // by lane
    std::vector<int> ruled;                       // by lane
  };
  TLaneRooms RoomsOfLanes() const;
  void HomeRoomsWhereMostIs(const TLaneRooms& laneRooms);
  std::map<std::string, std::vector<std::string>> RoomsOfSubjects(const TLaneRooms& laneRooms);
  void ReadRooms();
  void ReadSpaceConstraints();
  // The rooms a space constraint names, all real rooms of the list; else none, and it is counted.
  std::vector<std::string> RoomsOf(pugi::xml_node constraint, const std::string& kind);
  void StudentsHomeRoom(pugi::xml_node constraint, const std::string& kind, const std::vector<std::string>& rooms);
  std::vector<std::string> ActivityRooms(pugi::xml_node activity, int id) const;
  void CloseWhereNoRoomIs(int theClass, std::set<std::pair<int, int>> cells,
                          const std::map<std::string, std::vector<std::string>>& roomsOf,
                          const std::map<std::string, std::set<std::pair<int, int>>>& unavailable);

  pugi::xml_node fRoot;
  TFetBook fOut;
  TFetReport fReport;
  TFetReport fKept;
  TProblemList fTwice;
  std::vector<std::string> fDays, fHours, fTeachers, fSubjectNames;
  size_t fFold = 1;  // FET days to one day here
  TFetStudents fStudents;
  TFetLanes fLanes;
  std::vector<std::map<std::string, int>> fClassPeriods;  // by class: the periods of each subject here
  std::map<int, std::string> fSectionOf;                  // by class
  std::map<int, pugi::xml_node> fActivities;              // by Id, for the report's examples
  std::map<int, int> fDurations;                          // by activity Id
  std::map<std::string, size_t> fTeacherRow;              // in the book
  std::map<int, std::set<std::pair<int, int>>> fClassClosed;  // by class: day and period
  std::set<std::pair<int, int>> fBreaks;
  std::map<std::string, int> fTeacherBusy;  // cells
  struct FixedTime {
    int lane, day, period, length, id;
  };
  std::vector<FixedTime> fFixed;
  std::vector<pugi::xml_node> fMinDays;
  // The first activity of each lesson joined into a block, with the kind of FET's rule.
  std::vector<std::pair<int, std::string>> fBlocks;
  std::map<std::string, size_t> fRoomIndex;  // real rooms: their place in the book
  std::set<std::string> fVirtualRooms;
  int fRoomsInBuildings = 0;
  struct RoomRules {
    std::map<std::string, std::vector<std::string>> bySubject, byTag;  // FET's subject, activity tag
    std::map<int, std::vector<std::string>> byActivity;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> bySubjectTag;
    std::map<int, std::string> homeOf;  // by class
  };
  RoomRules fRoomRules;
};

}  // namespace vantorel
