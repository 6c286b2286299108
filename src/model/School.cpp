/*
 * Keeps the single school object in a function-local static, so it outlives every caller.
 * `current` caches its raw pointer for the inline School() check, and ResetSchool replaces the
 * object with a fresh one.
 */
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

namespace school_instance {

tSchool* current = nullptr;

tSchool& Create() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<tSchool>();
  current = instance.get();
  return *instance;
}

}  // namespace school_instance

void ResetSchool() {
  auto& instance = Instance();
  // Cleared before the old object is destroyed, so nothing run during its destruction can reach it
  // through School().
  school_instance::current = nullptr;
  instance.reset();
  ResetGlobals();
  instance = std::make_unique<tSchool>();
  school_instance::current = instance.get();
  DataModified = false;
}

}  // namespace vantorel
