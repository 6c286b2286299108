#include "engine/Improve.h"

#include <memory>

#include "engine/Evaluation.h"
#include "engine/Search.h"
#include "model/Hour.h"
#include "model/School.h"
#include "model/SchoolRec.h"
#include "storage/PersonPort.h"

namespace vantorel {

TEvaluation* BestEvaluation = nullptr;
TEvaluation* TrialEvaluation = nullptr;

namespace {

// Owns both evaluations for the length of one pass and puts the search back into its ordinary mode
// on every way out, an internal error included.
class TImprovingScope {
 public:
  TImprovingScope()
      : fBest(CreateEvaluation(School().SchoolRec().Destribution())),
        fTrial(CreateEvaluation(School().SchoolRec().Destribution())) {
    BestEvaluation = fBest.get();
    TrialEvaluation = fTrial.get();
    Improving = true;
  }
  ~TImprovingScope() {
    Improving = false;
    BestEvaluation = nullptr;
    TrialEvaluation = nullptr;
  }
  TImprovingScope(const TImprovingScope&) = delete;
  TImprovingScope& operator=(const TImprovingScope&) = delete;

 private:
  std::unique_ptr<TEvaluation> fBest;
  std::unique_ptr<TEvaluation> fTrial;
};

}  // namespace

bool tHour::better() const {
  if (!Improving) return true;
  TrialEvaluation->Count();
  if (!TrialEvaluation->LessThan(*BestEvaluation)) return false;
  BestEvaluation->CopyFrom(*TrialEvaluation);
  return true;
}

void ImproveTimetable() {
  {
    TImprovingScope scope;
    for (tHour* hour : School().Hours()) {
      if (!hour->done() || hour->locked()) continue;
      BestEvaluation->Count();
      const int day = hour->Day();
      const int lesson = hour->Lesson();
      hour->Delete();
      if (hour->RunOk()) {
        Beep();
      } else {
        hour->SetHour(day, lesson);
      }
    }
  }
  SchoolCheckMatch();
}

}  // namespace vantorel
