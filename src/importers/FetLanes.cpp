#include "importers/FetLanes.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantorel {

size_t TFetLanes::Lane(const std::vector<int>& classes, const std::string& subject,
                       const std::vector<std::string>& teachers) {
  const auto [found, added] = fIndex.emplace(std::make_tuple(classes, subject, teachers), fLanes.size());
  if (added) fLanes.push_back({classes, subject, teachers, 0, {}, {}, {}});
  return found->second;
}

void TFetLanes::Take(size_t lane, const TFetActivity& activity) {
  fLanes[lane].ids.push_back(activity.id);
  fLaneOf[activity.id] = static_cast<int>(lane);
}

void TFetLanes::AddWhole(const TFetActivity& activity, const std::vector<int>& classes) {
  const size_t lane = Lane(classes, activity.subject, activity.teachers);
  fLanes[lane].periods += activity.duration;
  fLanes[lane].durations.push_back(activity.duration);
  Take(lane, activity);
}

void TFetLanes::AddPart(const TFetActivity& activity, int theClass) {
  fParts[{theClass, activity.subject}].push_back(activity);
}

void TFetLanes::MergeParts(int theClass, const std::vector<TFetActivity>& parts) {
  std::map<int, int> byAtom;
  std::map<std::string, int> byTeacher;
  int fetPeriods = 0;
  for (const TFetActivity& part : parts) {
    fetPeriods += part.duration;
    for (int atom : part.atoms) byAtom[atom] += part.duration;
    for (const std::string& teacher : part.teachers) byTeacher[teacher] += part.duration;
  }
  // The busiest part or teacher sets the weekly count, and its activities the lessons' lengths.
  int most = 0;
  int atom = -1;
  std::string teacher;
  for (const auto& [a, periods] : byAtom)
    if (periods > most) most = periods, atom = a;
  for (const auto& [t, periods] : byTeacher)
    if (periods > most) most = periods, atom = -1, teacher = t;
  std::vector<std::string> teachers;
  for (const auto& entry : byTeacher) teachers.push_back(entry.first);
  const size_t lane = Lane({theClass}, parts.front().subject, teachers);
  fLanes[lane].periods += most;
  for (const TFetActivity& part : parts) {
    const bool sets = atom >= 0 ? std::binary_search(part.atoms.begin(), part.atoms.end(), atom)
                                : std::binary_search(part.teachers.begin(), part.teachers.end(), teacher);
    if (sets) fLanes[lane].durations.push_back(part.duration);
    Take(lane, part);
  }
  fParallel += fetPeriods - most;
}

void TFetLanes::Finish(const std::set<std::string>& taken) {
  for (const auto& [key, parts] : fParts) MergeParts(key.first, parts);
  fParts.clear();
  // A class has each subject here once: a second assignment of one class and FET subject takes the
  // first free "Subject (n)".
  std::set<std::pair<int, std::string>> used;
  for (TFetLane& lane : fLanes) {
    for (int n = 1;; ++n) {
      const std::string name = n == 1 ? lane.fetSubject : fmt::format("{} ({})", lane.fetSubject, n);
      if (n > 1 && taken.count(name) != 0) continue;
      const bool free = std::none_of(lane.classes.begin(), lane.classes.end(),
                                     [&](int c) { return used.count({c, name}) != 0; });
      if (!free) continue;
      for (int c : lane.classes) used.insert({c, name});
      lane.subject = name;
      break;
    }
  }
}

int TFetLanes::LaneOf(int activityId) const {
  const auto found = fLaneOf.find(activityId);
  return found == fLaneOf.end() ? -1 : found->second;
}

}  // namespace vantorel
