#pragma once
// A command that runs many searches in a row (the run, the improvement pass) on a school whose
// sessions are neither added nor removed meanwhile. Each search begins by clearing every session's
// depth mark and ends with the school-wide match repair; both would make such a command grow with
// the square of the school. Within a batch, the marks cleared are those the searches set since the
// last clearing, and the repair looks at what moved since the last repair (after the first, whole
// one); the searches give the same results. The rooms are read through one room index for the batch.
#include <memory>
#include <vector>

#include "engine/RoomIndex.h"

namespace vantorel {

class TMoveLog;
class tHour;

class TSearchBatch {
 public:
  TSearchBatch();
  ~TSearchBatch();
  TSearchBatch(const TSearchBatch&) = delete;
  TSearchBatch& operator=(const TSearchBatch&) = delete;

 private:
  bool fOuter = false;  // batches nest (a run's fallback runs sections); the outer one does the work
  std::vector<tHour*> fMarked;
  std::unique_ptr<TMoveLog> fMoves;  // when no improvement pass has its own log
  TRoomIndexScope fRooms;
};

// The sessions whose depth mark the searches of the batch set since the marks were last cleared;
// null outside a batch, when clearing walks every session.
extern std::vector<tHour*>* DeepMarked;

}  // namespace vantorel
