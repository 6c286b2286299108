#include "engine/Improve.h"

#include <memory>

#include "base/PersonPort.h"
#include "engine/Evaluation.h"
#include "engine/Search.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/SchoolRec.h"
#include "model/Section.h"

namespace vantorel {

TEvaluation* BestEvaluation = nullptr;
TEvaluation* TrialEvaluation = nullptr;

namespace {

// Owns both evaluations for the length of one pass and puts the search back into its ordinary mode
// on every way out, an internal error included.
class TImprovingScope {
 public:
  TImprovingScope()
      : fBest(CreateEvaluation(SchoolData().SchoolRec().Destribution())),
        fTrial(CreateEvaluation(SchoolData().SchoolRec().Destribution())) {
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

// What the progress display names while the pass tries a session.
std::string SessionText(const tHour& hour) {
  const tSection* section = hour.Section();
  return hour.SubjectName() + " - " + (section != nullptr ? section->code() : std::string());
}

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
    const int count = SchoolData().Hours().Count();
    int index = 0;
    for (tHour* hour : SchoolData().Hours()) {
      ++index;
      if (!hour->done() || hour->locked()) continue;
      if (WantsProgress()) ShowProgress(SessionText(*hour), index - 1, count);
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
    EndProgress();
  }
  SchoolCheckMatch();
}

}  // namespace vantorel
