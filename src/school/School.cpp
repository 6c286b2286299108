/*
 * Builds the single school object by installing a factory that makes a tSchool before the data set
 * creates or resets its object. School() can then treat the data set's object as a tSchool.
 */
#include "school/School.h"

namespace vantorel {
namespace {

std::unique_ptr<TDataManipulation> MakeSchool() { return std::make_unique<tSchool>(); }

void InstallSchoolFactory() { data_set_instance::SetFactory(&MakeSchool); }

}  // namespace

namespace school_instance {

tSchool& Create() {
  InstallSchoolFactory();
  return static_cast<tSchool&>(data_set_instance::Create());
}

}  // namespace school_instance

void ResetSchool() {
  InstallSchoolFactory();
  ResetSchoolData();
}

}  // namespace vantorel
