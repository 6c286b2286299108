#pragma once
// A second data set for a while, made by the installed factory: SchoolData() answers it until the
// guard ends, and then the one data set and the module-level state are back as they were. For
// reading another data file without touching the school shown (a kept copy, to describe it).
#include <cstdint>
#include <memory>

#include "model/SchoolData.h"

namespace vantorel {

class TScratchDataSet {
 public:
  TScratchDataSet();
  ~TScratchDataSet();
  TScratchDataSet(const TScratchDataSet&) = delete;
  TScratchDataSet& operator=(const TScratchDataSet&) = delete;

 private:
  TDataManipulation* fPrevious;
  std::unique_ptr<TDataManipulation> fScratch;
  bool fModified;
  int32_t fFileVersion;
  int32_t fDataVersion;
};

}  // namespace vantorel
