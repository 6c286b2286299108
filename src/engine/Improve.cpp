#include "engine/Improve.h"

#include <memory>

#include "base/PersonPort.h"
#include "engine/Evaluation.h"
#include "engine/GridMeasures.h"
#include "engine/MoveLog.h"
#include "engine/RoomPlacement.h"
#include "engine/Search.h"
#include "engine/SearchBatch.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"

namespace vantorel {

TEvaluation* BestEvaluation = nullptr;
TEvaluation* TrialEvaluation = nullptr;
TGridMeasures* ImprovingGrids = nullptr;

namespace {

// Owns both evaluations, the grids' measures and the move log for the length of one pass and puts
// the search back into its ordinary mode on every way out, an internal error included.
class TImprovingScope {
 public:
  TImprovingScope()
      : fBest(CreateEvaluation(SchoolData().SchoolRec().Destribution())),
        fTrial(CreateEvaluation(SchoolData().SchoolRec().Destribution())),
        fGrids(SchoolData().SchoolRec().Destribution()),
        fMoves(fGrids) {
    fGrids.CountAll();
    BestEvaluation = fBest.get();
    TrialEvaluation = fTrial.get();
    ImprovingGrids = &fGrids;
    MoveLog = &fMoves;
    Improving = true;
  }
  ~TImprovingScope() {
    Improving = false;
    BestEvaluation = nullptr;
    TrialEvaluation = nullptr;
    ImprovingGrids = nullptr;
    MoveLog = nullptr;
  }
  TImprovingScope(const TImprovingScope&) = delete;
  TImprovingScope& operator=(const TImprovingScope&) = delete;

 private:
  std::unique_ptr<TEvaluation> fBest;
  std::unique_ptr<TEvaluation> fTrial;
  TGridMeasures fGrids;
  TMoveLog fMoves;
};

// What the progress display names while the pass tries a session.
std::string SessionText(const tHour& hour) {
  const tSection* section = hour.Section();
  return hour.SubjectName() + " - " + (section != nullptr ? section->code() : std::string());
}

}  // namespace

bool MeasuresBetterThanBest() {
  // Only the grids that moved since the last measure are counted again; a search driven from
  // outside a pass (with no grids' measures) counts the whole school.
  if (ImprovingGrids != nullptr) {
    TrialEvaluation->CountFrom(*ImprovingGrids);
  } else {
    TrialEvaluation->Count();
  }
  return TrialEvaluation->LessThan(*BestEvaluation);
}

bool tHour::better() const {
  if (!Improving) return true;
  if (!MeasuresBetterThanBest()) return false;
  BestEvaluation->CopyFrom(*TrialEvaluation);
  return true;
}

void ImproveTimetable() {
  const TRoomsAfterChange rooms(TRoomPlacementMode::Fresh);
  {
    TImprovingScope scope;
    const TSearchBatch batch;
    const int count = SchoolData().Hours().Count();
    int index = 0;
    for (tHour* hour : SchoolData().Hours()) {
      ++index;
      if (!hour->done() || hour->locked()) continue;
      if (WantsProgress()) ShowProgress(SessionText(*hour), index - 1, count);
      BestEvaluation->CountFrom(*ImprovingGrids);
      const int day = hour->Day();
      const int lesson = hour->Lesson();
      UnplaceSession(*hour);
      if (hour->RunOk()) {
        Beep();
      } else {
        PlaceSession(*hour, day, lesson);
      }
    }
    EndProgress();
  }
  SchoolCheckMatch();
}

}  // namespace vantorel
