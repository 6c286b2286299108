#pragma once
// Every test of the data set starts from a fresh, empty one and a repeatable random source. The
// data set is made as class T, the highest class of its chain that the test's layer links, so a
// test of a lower layer never needs the layers above it.
#include <gtest/gtest.h>

#include <memory>

#include "base/Random.h"
#include "model/DataManipulation.h"
#include "model/SchoolData.h"

namespace vantorel {

template <class T>
class DataSetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    data_set_instance::SetFactory(&Make);
    ResetSchoolData();
    SeedRandom(12345);
  }
  void TearDown() override { ResetSchoolData(); }
  T& school() { return SchoolDataAs<T>(); }

 private:
  static std::unique_ptr<TDataManipulation> Make() { return std::make_unique<T>(); }
};

}  // namespace vantorel
