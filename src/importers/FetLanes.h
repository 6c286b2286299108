#pragma once
// FET's activities gathered into this school's assignments. An assignment here is one subject of one
// section (or of several sections taught together) with its teachers, and its lessons are the
// sessions of one weekly count; FET has an activity for every lesson or block. So:
// - the activities of one class, subject and teachers add up to one assignment (FET's split
//   activities, its "activity groups", are such lessons);
// - activities that take parts of one class (its subgroups) in one subject become one assignment
//   of the class with all their teachers: the parts are taught side by side, as a shared subject
//   here. Its weekly count is the most any one part or teacher has, and the periods the parts have
//   side by side are counted as such ("in parallel");
// - parts of one class in different subjects that split it the same way for the same periods
//   (two languages, one half of the class each) are one such lesson too, of the subjects joined;
// - a class that has one subject with two sets of teachers gets the second as a subject of its
//   own, "Subject (2)", so that each keeps its teachers and periods.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vantorel {

// Whether activities FET keeps side by side on a day became one lesson (TFetLanes::Join).
enum class TFetJoin { Joined, NotOneAssignment, LongerThanDay };

// One active activity of the file with what it is taken over by.
struct TFetActivity {
  int id = 0;
  int duration = 0;
  std::string subject;
  std::vector<std::string> teachers;  // sorted
  std::vector<int> atoms;             // sorted
};

struct TFetLane {
  std::vector<int> classes;  // sorted; the first is the section the assignment is listed with
  std::string fetSubject;
  std::vector<std::string> teachers;  // sorted
  int periods = 0;
  std::vector<int> durations;  // the lessons' lengths, adding up to periods (0: joined, see Join)
  std::vector<int> ids;        // FET's activities taken over by it
  std::string subject;         // the subject here: FET's, or a second one of it
  int fetPeriods = 0;          // the durations of those activities
  bool fromParts = false;      // parts of a class side by side
  bool dropped = false;        // left out after all (Drop)
};

class TFetLanes {
 public:
  void AddWhole(const TFetActivity& activity, const std::vector<int>& classes);
  void AddPart(const TFetActivity& activity, int theClass);
  // Merges the parts, and names the subjects here, none of them one of FET's `taken` names.
  void Finish(const std::set<std::string>& taken);

  const std::vector<TFetLane>& Lanes() const { return fLanes; }
  // Leaves the assignment out (its activities then count as not taken over).
  void Drop(size_t lane);
  // The assignment that took the activity over, or -1.
  int LaneOf(int activityId) const;
  // FET's periods taught side by side with other parts of their class (one lesson here).
  int ParallelPeriods() const { return fParallel; }
  // Makes the activities one lesson (a block) of their summed length, when they are all lessons of
  // one assignment of whole classes and the block is at most `longest` periods. Joins chain: joining
  // a lesson already joined joins the whole of it.
  TFetJoin Join(const std::vector<int>& activityIds, int longest);
  // The lesson an activity is taught in: the Id of the lesson's first activity (its own when it is
  // not joined), and that lesson's length (0 for an activity not among whole classes' lessons).
  int LessonOf(int activityId) const;
  int LessonLength(int activityId) const;
  // How many lessons the assignment's activities make.
  static int LessonCount(const TFetLane& lane);

 private:
  size_t Lane(const std::vector<int>& classes, const std::string& subject, const std::vector<std::string>& teachers);
  void Take(size_t lane, const TFetActivity& activity);
  struct Parts {
    std::string subject;
    std::set<int> atoms;
    std::set<std::string> teachers;
    std::vector<TFetActivity> activities;
    int periods = 0, fetPeriods = 0;
    std::vector<int> durations;
  };
  static Parts SideBySide(const std::vector<TFetActivity>& parts);
  void MergeParts(int theClass, std::vector<Parts> subjects);

  std::vector<TFetLane> fLanes;
  std::map<std::tuple<std::vector<int>, std::string, std::vector<std::string>>, size_t> fIndex;
  std::map<std::pair<int, std::string>, std::vector<TFetActivity>> fParts;
  std::map<int, int> fLaneOf;
  std::map<int, size_t> fEntry;                 // a whole classes' activity: its place in durations
  std::map<int, int> fLeadOf;                   // a joined activity: its lesson's first activity
  std::map<int, std::vector<int>> fJoinedWith;  // a joined lesson's first activity: all of them
  int fParallel = 0;
};

}  // namespace vantorel
