#pragma once
// The one data set of the run, as the layers of the core see it. The object is created at the top
// of the core (the school object, School()) and held here, so that records, the engine and the
// file format reach it without including the layers above them.
#include <memory>

#include "model/DataManipulation.h"

namespace vantorel {

namespace data_set_instance {
// The data set SchoolData() answers; null until first use. Owned and replaced by SchoolData.cpp.
extern TDataManipulation* current;
// Makes the data set's object: the school object in the programs, a class lower in the chain in
// the tests of a lower layer. It decides what SchoolDataAs may be asked for.
using Factory = std::unique_ptr<TDataManipulation> (*)();
void SetFactory(Factory factory);
// Makes the object through the factory; an internal error when none is installed.
TDataManipulation& Create();
}  // namespace data_set_instance

// The one data set; created on first use. Inline, since nearly every operation reaches the data
// through it.
inline TDataManipulation& SchoolData() {
  return data_set_instance::current != nullptr ? *data_set_instance::current : data_set_instance::Create();
}

// The same object seen as a class further up its chain. Only for a class the installed factory
// makes (or one of its bases).
template <class T>
T& SchoolDataAs() {
  return static_cast<T&>(SchoolData());
}

// Replaces the data set by a fresh, empty one from the factory and resets the module-level state
// (start-up and test fixtures).
void ResetSchoolData();

}  // namespace vantorel
