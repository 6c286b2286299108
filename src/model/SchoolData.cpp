/*
 * Holds the one data set as a function-local static, made by an installed factory. `current` is
 * the raw pointer that SchoolData() checks first. SetFactory must be called before first use.
 * TScratchDataSet points `current` at a second object for a while and restores the saved state
 * when it ends.
 */
#include "model/SchoolData.h"

#include "base/InternalError.h"
#include "model/DataManipulation.h"
#include "model/Globals.h"
#include "model/ScratchDataSet.h"

namespace vantorel {
namespace {

std::unique_ptr<TDataManipulation>& Instance() {
  static std::unique_ptr<TDataManipulation> instance;
  return instance;
}

data_set_instance::Factory& InstalledFactory() {
  static data_set_instance::Factory factory = nullptr;
  return factory;
}

}  // namespace

namespace data_set_instance {

TDataManipulation* current = nullptr;

void SetFactory(Factory factory) { InstalledFactory() = factory; }

TDataManipulation& Create() {
  auto& instance = Instance();
  if (!instance) {
    // Without a factory there is no way to pick the class to build, so first use fails loudly.
    if (InstalledFactory() == nullptr) throw TInternalError("Programming error in SchoolData: no data set factory");
    instance = InstalledFactory()();
  }
  current = instance.get();
  return *instance;
}

}  // namespace data_set_instance

void ResetSchoolData() {
  auto& instance = Instance();
  data_set_instance::current = nullptr;
  instance.reset();
  ResetGlobals();
  data_set_instance::Create();
  DataModified = false;
}

TScratchDataSet::TScratchDataSet()
    : fPrevious(&SchoolData()), fModified(DataModified), fFileVersion(FileVersion), fDataVersion(DataVersion) {
  // Built without the null-factory check that Create makes.
  fScratch = InstalledFactory()();
  data_set_instance::current = fScratch.get();
}

TScratchDataSet::~TScratchDataSet() {
  // Freed while it is still the one answered, so that nothing it frees reaches the school shown.
  fScratch.reset();
  // The saved version numbers and modified flag go back after the scratch set is freed.
  data_set_instance::current = fPrevious;
  DataModified = fModified;
  FileVersion = fFileVersion;
  DataVersion = fDataVersion;
}

}  // namespace vantorel
