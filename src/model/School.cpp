#include "model/School.h"

#include <memory>

#include "model/Globals.h"

namespace vantorel {
namespace {

std::unique_ptr<tSchool>& Instance() {
  static std::unique_ptr<tSchool> instance;
  return instance;
}

}  // namespace

tSchool& School() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<tSchool>();
  return *instance;
}

void ResetSchool() {
  auto& instance = Instance();
  instance.reset();
  ResetGlobals();
  instance = std::make_unique<tSchool>();
  DataModified = false;
}

}  // namespace vantorel
