#pragma once
// What the searches of one improvement pass or run move. The grids a moved session is booked in have
// to be measured again (in the improvement pass), and the match repair that ends each search needs
// to look only at the sessions and grids moved since the last repair: after a repair, sessions and
// grids agree, and placing and unplacing keep them agreeing, so nothing else can have come apart.
#include <cstdint>
#include <vector>

namespace vantorel {

class TGridMeasures;
class tHour;
class tSection;
class tTeacher;

class TMoveLog {
 public:
  // `measures` is told of every grid a move changes.
  explicit TMoveLog(TGridMeasures& measures);
  // A log for the match repair alone, with no measures to tell.
  TMoveLog();

  // The session has just been placed on `day` or taken off it.
  void Moved(tHour& hour, int day);
  // The match repair that ends a search: the whole school the first time, afterwards only what
  // moved since the last repair. A repair that corrects anything has changed grids behind the log's
  // back, so the measures are counted again.
  void CheckMatch();

 private:
  void Forget();

  TGridMeasures* fMeasures;  // null: none to tell
  bool fMatchHeld = false;   // a repair has run, and only logged moves happened since
  // Sized once; a mark per record against listing it twice.
  std::vector<tHour*> fHours;
  std::vector<tTeacher*> fTeachers;
  std::vector<tSection*> fSections;
  std::vector<uint8_t> fHourMarked;
  std::vector<uint8_t> fTeacherMarked;
  std::vector<uint8_t> fSectionMarked;
};

// The log of the improvement pass or the batch of searches that runs; null otherwise.
extern TMoveLog* MoveLog;

}  // namespace vantorel
