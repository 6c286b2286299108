/*
 * Gathers FET activities into lanes, each keyed by classes, subject and teachers. AddWhole puts
 * whole-class activities into a lane at once and records their place in the lane's durations.
 * AddPart holds part activities until Finish, which collapses each class and subject (SideBySide),
 * joins subjects that split a class alike (MergeParts), and then names every lane's subject. Join
 * rewrites durations in place and records lesson leads in fLeadOf and fJoinedWith, which LessonOf
 * and LessonLength read. Drop removes a lane's activities from fLaneOf.
 */
#include "importers/FetLanes.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantorel {

size_t TFetLanes::Lane(const std::vector<int>& classes, const std::string& subject,
                       const std::vector<std::string>& teachers) {
  // emplace stores the next index only for a new key, so activities with the same classes, subject
  // and teachers share one lane; the subject here stays empty until Finish.
  const auto [found, added] = fIndex.emplace(std::make_tuple(classes, subject, teachers), fLanes.size());
  if (added) fLanes.push_back({classes, subject, teachers, 0, {}, {}, {}, 0, false, false});
  return found->second;
}

void TFetLanes::Take(size_t lane, const TFetActivity& activity) {
  fLanes[lane].ids.push_back(activity.id);
  fLaneOf[activity.id] = static_cast<int>(lane);
}

void TFetLanes::AddWhole(const TFetActivity& activity, const std::vector<int>& classes) {
  const size_t lane = Lane(classes, activity.subject, activity.teachers);
  fLanes[lane].periods += activity.duration;
  fLanes[lane].fetPeriods += activity.duration;
  // Only whole-class activities get an fEntry. Join and LessonLength need it, so part activities
  // can never be joined.
  fEntry[activity.id] = fLanes[lane].durations.size();
  fLanes[lane].durations.push_back(activity.duration);
  Take(lane, activity);
}

void TFetLanes::AddPart(const TFetActivity& activity, int theClass) {
  fParts[{theClass, activity.subject}].push_back(activity);
}

TFetLanes::Parts TFetLanes::SideBySide(const std::vector<TFetActivity>& parts) {
  Parts merged;
  merged.subject = parts.front().subject;
  std::map<int, int> byAtom;
  std::map<std::string, int> byTeacher;
  for (const TFetActivity& part : parts) {
    merged.fetPeriods += part.duration;
    for (int atom : part.atoms) byAtom[atom] += part.duration;
    for (const std::string& teacher : part.teachers) byTeacher[teacher] += part.duration;
    merged.atoms.insert(part.atoms.begin(), part.atoms.end());
    merged.teachers.insert(part.teachers.begin(), part.teachers.end());
  }
  // The busiest part or teacher sets the weekly count, and its activities the lessons' lengths.
  int atom = -1;
  std::string teacher;
  // Example: parts A (atom 1, teacher T, 2 periods), B (atom 2, teacher U, 2) and C (atom 1,
  // teacher U, 1) give byAtom {1:3, 2:2} and byTeacher {T:2, U:3}. Atom 1 sets periods to 3, and
  // U's 3 is not greater, so atom 1 wins. A tie keeps the first atom found, and atoms win over
  // teachers.
  for (const auto& [a, periods] : byAtom)
    if (periods > merged.periods) merged.periods = periods, atom = a;
  for (const auto& [t, periods] : byTeacher)
    if (periods > merged.periods) merged.periods = periods, atom = -1, teacher = t;
  // binary_search relies on each part's atoms and teachers being sorted. In the example, A and C
  // hold atom 1, so durations become {2, 1}.
  for (const TFetActivity& part : parts) {
    const bool sets = atom >= 0 ? std::binary_search(part.atoms.begin(), part.atoms.end(), atom)
                                : std::binary_search(part.teachers.begin(), part.teachers.end(), teacher);
    if (sets) merged.durations.push_back(part.duration);
  }
  merged.activities = parts;
  return merged;
}

void TFetLanes::MergeParts(int theClass, std::vector<Parts> subjects) {
  const auto disjoint = [](const auto& a, const auto& b) {
    return std::none_of(a.begin(), a.end(), [&](const auto& x) { return b.count(x) != 0; });
  };
  std::vector<Parts> lessons;
  for (Parts& next : subjects) {
    // A subject joins the first earlier lesson with the same weekly periods that shares no atom
    // and no teacher with it. Example: French (atoms {1}, teacher T, 3) and German (atoms {2},
    // teacher U, 3) become "French / German".
    const auto beside = std::find_if(lessons.begin(), lessons.end(), [&](const Parts& lesson) {
      return lesson.periods == next.periods && disjoint(lesson.atoms, next.atoms) &&
             disjoint(lesson.teachers, next.teachers);
    });
    if (beside == lessons.end()) {
      lessons.push_back(std::move(next));
      continue;
    }
    beside->subject += " / " + next.subject;
    beside->atoms.insert(next.atoms.begin(), next.atoms.end());
    beside->teachers.insert(next.teachers.begin(), next.teachers.end());
    beside->activities.insert(beside->activities.end(), next.activities.begin(), next.activities.end());
    // The lesson keeps its own periods and durations; only fetPeriods grows by the joined
    // subject's periods.
    beside->fetPeriods += next.fetPeriods;
  }
  for (const Parts& lesson : lessons) {
    const size_t lane = Lane({theClass}, lesson.subject, {lesson.teachers.begin(), lesson.teachers.end()});
    fLanes[lane].periods += lesson.periods;
    fLanes[lane].fetPeriods += lesson.fetPeriods;
    fLanes[lane].fromParts = true;
    fLanes[lane].durations.insert(fLanes[lane].durations.end(), lesson.durations.begin(), lesson.durations.end());
    for (const TFetActivity& part : lesson.activities) Take(lane, part);
    // The difference counts the periods taught side by side: French / German with fetPeriods 6 and
    // periods 3 adds 3.
    fParallel += lesson.fetPeriods - lesson.periods;
  }
}

void TFetLanes::Drop(size_t lane) {
  TFetLane& dropped = fLanes[lane];
  // Undoes this lane's share of fParallel. A lane filled only by AddWhole has equal fetPeriods and
  // periods, so nothing changes. fEntry is kept, but LessonLength gives 0 because LaneOf now
  // returns -1.
  fParallel -= dropped.fetPeriods - dropped.periods;
  for (int id : dropped.ids) fLaneOf.erase(id);
  dropped.dropped = true;
}

void TFetLanes::Finish(const std::set<std::string>& taken) {
  std::map<int, std::vector<Parts>> byClass;
  // Parts must be merged before naming, since MergeParts adds the lanes named below.
  for (const auto& [key, parts] : fParts) byClass[key.first].push_back(SideBySide(parts));
  fParts.clear();
  for (auto& [theClass, subjects] : byClass) MergeParts(theClass, std::move(subjects));
  // A class has each subject here once: a second assignment of one class and FET subject takes the
  // first free "Subject (n)".
  std::set<std::pair<int, std::string>> used;
  for (TFetLane& lane : fLanes) {
    // The first try is FET's own name even when it is in `taken`; later tries skip names in
    // `taken`. Example: a second class-5 Maths lane gets "Maths (2)", or "Maths (3)" when "Maths
    // (2)" is a FET subject.
    for (int n = 1;; ++n) {
      const std::string name = n == 1 ? lane.fetSubject : fmt::format("{} ({})", lane.fetSubject, n);
      if (n > 1 && taken.count(name) != 0) continue;
      const bool free = std::none_of(lane.classes.begin(), lane.classes.end(), [&](int c) {
        return used.count({c, name}) != 0;
      });
      if (!free) continue;
      for (int c : lane.classes) used.insert({c, name});
      lane.subject = name;
      break;
    }
  }
}

TFetJoin TFetLanes::Join(const std::vector<int>& activityIds, int longest) {
  std::set<int> leads;
  int lane = -1;
  for (int id : activityIds) {
    const int at = LaneOf(id);
    // Every id must be a whole-class activity of one and the same lane.
    if (at < 0 || fEntry.count(id) == 0 || (lane >= 0 && at != lane)) return TFetJoin::NotOneAssignment;
    lane = at;
    // leads holds lessons, not activities, so two activities already joined count once.
    leads.insert(LessonOf(id));
  }
  // Parts of a class side by side have their lengths from their busiest part, not activity by activity.
  if (lane < 0 || fLanes[static_cast<size_t>(lane)].fromParts) return TFetJoin::NotOneAssignment;
  std::vector<int>& durations = fLanes[static_cast<size_t>(lane)].durations;
  long length = 0;
  // Lead durations already include earlier joins. Example: leads of 2 and 1 periods with longest 6
  // make 3, which fits.
  for (int lead : leads) length += durations[fEntry.at(lead)];
  if (length > longest) return TFetJoin::LongerThanDay;
  // The lesson keeps the place of its earliest activity in the file.
  const int first =
      *std::min_element(leads.begin(), leads.end(), [&](int a, int b) { return fEntry.at(a) < fEntry.at(b); });
  std::vector<int>& joined = fJoinedWith[first];
  if (joined.empty()) joined.push_back(first);
  for (int lead : leads) {
    if (lead == first) continue;
    // The absorbed lesson's entry is set to 0, so the durations still sum to periods and
    // LessonCount skips it.
    durations[fEntry.at(first)] += durations[fEntry.at(lead)];
    durations[fEntry.at(lead)] = 0;
    // A lead that headed an earlier join brings all its members, and each of them is re-pointed to
    // first. first itself gets no fLeadOf entry, so LessonOf(first) returns first.
    std::vector<int> members = fJoinedWith.count(lead) != 0 ? fJoinedWith[lead] : std::vector<int>{lead};
    fJoinedWith.erase(lead);
    for (int member : members) fLeadOf[member] = first;
    joined.insert(joined.end(), members.begin(), members.end());
  }
  return TFetJoin::Joined;
}

int TFetLanes::LessonOf(int activityId) const {
  const auto found = fLeadOf.find(activityId);
  return found == fLeadOf.end() ? activityId : found->second;
}

int TFetLanes::LessonLength(int activityId) const {
  const int lead = LessonOf(activityId);
  const auto entry = fEntry.find(lead);
  const int lane = LaneOf(lead);
  // Gives 0 for activities without an fEntry (parts) or whose lane is unknown or dropped.
  return entry == fEntry.end() || lane < 0 ? 0 : fLanes[static_cast<size_t>(lane)].durations[entry->second];
}

int TFetLanes::LessonCount(const TFetLane& lane) {
  // Zero entries are lessons absorbed into another by Join.
  return static_cast<int>(std::count_if(lane.durations.begin(), lane.durations.end(), [](int d) { return d > 0; }));
}

int TFetLanes::LaneOf(int activityId) const {
  const auto found = fLaneOf.find(activityId);
  return found == fLaneOf.end() ? -1 : found->second;
}

}  // namespace vantorel
