#include "engine/SearchBatch.h"

#include "engine/MoveLog.h"
#include "engine/Search.h"

namespace vantorel {

std::vector<tHour*>* DeepMarked = nullptr;

TSearchBatch::TSearchBatch() {
  if (DeepMarked != nullptr) return;
  fOuter = true;
  InitTree();  // every mark cleared once; from here on the searches list what they set
  DeepMarked = &fMarked;
  if (MoveLog == nullptr) {
    fMoves = std::make_unique<TMoveLog>();
    MoveLog = fMoves.get();
  }
}

TSearchBatch::~TSearchBatch() {
  if (!fOuter) return;
  DeepMarked = nullptr;
  if (fMoves != nullptr) MoveLog = nullptr;
}

}  // namespace vantorel
