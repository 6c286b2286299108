#pragma once
// The substitute conditions stored as one operation: how many duties each teacher may take in a
// week, and how many substitutes every period needs.
#include <optional>
#include <span>

namespace vantorel {

// In this order: each teacher gets its weekly duties from `maxBackups` (by list position; nullopt,
// or a position past the list, leaves the teacher's as it is; the teacher refuses a value above the
// substitutes per period); then the substitutes per period become `requiredBackups` (a changed
// value gives every teacher that many duties); then every period of the week gets exactly that
// many duty slots.
void ApplyBackupConditions(int requiredBackups, std::span<const std::optional<int>> maxBackups);

}  // namespace vantorel
