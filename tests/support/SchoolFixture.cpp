/*
 * Resets the school around each test and fixes the random seed.
 */
#include "support/SchoolFixture.h"

#include "model/Random.h"

namespace vantorel {

void SchoolFixture::SetUp() {
  ResetSchool();
  SeedRandom(12345);
}

void SchoolFixture::TearDown() { ResetSchool(); }

}  // namespace vantorel
