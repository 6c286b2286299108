#pragma once
// Every test of the data set starts from a fresh, empty school and a repeatable random source.
#include <gtest/gtest.h>

#include "model/School.h"

namespace vantorel {

class SchoolFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  tSchool& school() { return School(); }
};

}  // namespace vantorel
