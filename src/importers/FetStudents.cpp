/*
 * Builds the model of FET's students that the importer uses to turn activities' students into
 * classes. Read walks Years, Groups and Subgroups, giving each smallest set an atom index and each
 * named set its sorted atoms. ChooseClasses then picks classes greedily from the sets the
 * activities use most. Reach says how a set of atoms falls over those classes. Read must run
 * before ChooseClasses, and ChooseClasses before Reach, which indexes fClassOf.
 */
#include "importers/FetStudents.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "importers/ImportProblem.h"

namespace vantorel {

namespace {

// pugixml yields an empty string when <Name> is missing, so every unnamed set shares the same
// empty name.
std::string NameOf(pugi::xml_node node) { return node.child("Name").text().get(); }

void SortUnique(std::vector<int>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

// The first call for a name fixes its index and year. A later call with that name, even under
// another year, returns the same index, so a name repeated across the tree is one atom.
int TFetStudents::Atom(const std::string& name, const std::string& year) {
  const auto [found, added] = fAtomIndex.emplace(name, static_cast<int>(fAtomNames.size()));
  if (added) {
    fAtomNames.push_back(name);
    fAtomYears.push_back(year);
  }
  return found->second;
}

void TFetStudents::Read(pugi::xml_node list, size_t maxSets) {
  size_t listed = 0;
  const auto add = [&](const std::string& name, const std::string& parent, int level, const std::vector<int>& atoms) {
    // Every listing counts toward maxSets, repeats included.
    if (++listed > maxSets)
      Fail(fmt::format("element <Students_List>: more than {} years, groups and subgroups, which no school has",
                       maxSets),
           fmt::format("العنصر <Students_List>: أكثر من {} صف ومجموعة ومجموعة فرعية، ولا مدرسة بهذا الحجم", maxSets));
    const auto [found, added] = fSetIndex.emplace(name, fSets.size());
    // A name seen again keeps its first parent and level and only gains atoms; the duplicates this
    // creates are removed at the end of Read.
    if (added) fSets.push_back({name, parent, level, {}});
    std::vector<int>& into = fSets[found->second].atoms;
    into.insert(into.end(), atoms.begin(), atoms.end());
  };
  for (pugi::xml_node year : list.children("Year")) {
    const std::string yearName = NameOf(year);
    std::vector<int> yearAtoms;
    for (pugi::xml_node group : year.children("Group")) {
      const std::string groupName = NameOf(group);
      std::vector<int> groupAtoms;
      for (pugi::xml_node subgroup : group.children("Subgroup")) {
        const std::string name = NameOf(subgroup);
        groupAtoms.push_back(Atom(name, yearName));
        add(name, groupName, 1, {groupAtoms.back()});
      }
      if (groupAtoms.empty()) groupAtoms.push_back(Atom(groupName, yearName));
      add(groupName, yearName, 0, groupAtoms);
      yearAtoms.insert(yearAtoms.end(), groupAtoms.begin(), groupAtoms.end());
    }
    if (yearAtoms.empty()) yearAtoms.push_back(Atom(yearName, yearName));
    // A year's parent is its own name; level 2 ranks it last among sets with the same atoms.
    add(yearName, yearName, 2, yearAtoms);
  }
  for (Set& set : fSets) SortUnique(set.atoms);
}

const std::vector<int>* TFetStudents::AtomsOf(const std::string& name) const {
  const auto found = fSetIndex.find(name);
  return found == fSetIndex.end() ? nullptr : &fSets[found->second].atoms;
}

void TFetStudents::ChooseClasses(const std::map<std::vector<int>, int>& periodsOfExactSets) {
  // Sets of the same students (a group of one subgroup) are one candidate, named as the group.
  std::map<std::vector<int>, size_t> distinct;
  for (size_t i = 0; i < fSets.size(); ++i) {
    const auto [found, added] = distinct.emplace(fSets[i].atoms, i);
    // The lower level wins: group 0, subgroup 1, year 2. Example: if group G's only subgroup S
    // holds atom 4, both sets are {4}, and G's level 0 beats S's level 1, so the candidate is
    // named G.
    if (!added && fSets[i].level < fSets[found->second].level) found->second = i;
  }
  std::vector<std::tuple<int, size_t, size_t>> candidates;  // periods, atoms, set: the first wins
  for (const auto& [atoms, set] : distinct) {
    const auto used = periodsOfExactSets.find(atoms);
    if (used != periodsOfExactSets.end() && used->second > 0) candidates.emplace_back(used->second, atoms.size(), set);
  }
  // More periods come first, then more atoms, then the earlier set, so the order is deterministic.
  // Example: if year {0,1,2} and group {0,1} both have 10 periods, the year comes first and takes
  // atoms 0 to 2, and the group is then skipped.
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return std::get<0>(a) != std::get<0>(b)   ? std::get<0>(a) > std::get<0>(b)
           : std::get<1>(a) != std::get<1>(b) ? std::get<1>(a) > std::get<1>(b)
                                              : std::get<2>(a) < std::get<2>(b);
  });
  fClassOf.assign(fAtomNames.size(), -1);
  const auto addClass = [&](const Set& set, const std::vector<int>& atoms) {
    for (int atom : atoms) fClassOf[static_cast<size_t>(atom)] = static_cast<int>(fClasses.size());
    fClasses.push_back({set.name, fAtomYears[static_cast<size_t>(atoms.front())], set.parent, atoms});
  };
  for (const auto& [periods, size, set] : candidates) {
    const std::vector<int>& atoms = fSets[set].atoms;
    // A set becomes a class only if none of its atoms already belongs to a chosen class, so no
    // atom is in two classes.
    if (std::all_of(atoms.begin(), atoms.end(), [&](int a) { return fClassOf[static_cast<size_t>(a)] < 0; }))
      addClass(fSets[set], atoms);
  }
  // An atom is also a set of its own name.
  for (size_t a = 0; a < fAtomNames.size(); ++a)
    if (fClassOf[a] < 0) addClass(fSets[fSetIndex.at(fAtomNames[a])], {static_cast<int>(a)});
}

int TFetStudents::AddClassWithoutStudents(const std::string& name, const std::string& parent) {
  // Both its year and its parent are `parent`. With no atoms it leaves fClassOf unchanged; the
  // returned index is its class number.
  fClasses.push_back({name, parent, parent, {}});
  return static_cast<int>(fClasses.size()) - 1;
}

TFetReach TFetStudents::Reach(const std::vector<int>& atoms, std::vector<int>& classes) const {
  std::map<int, size_t> met;  // atoms of each class among them
  for (int atom : atoms) ++met[fClassOf[static_cast<size_t>(atom)]];
  classes.clear();
  bool whole = true;
  for (const auto& [c, count] : met) {
    classes.push_back(c);
    // The result is whole only if every class touched has all its atoms present, and the atoms
    // must be distinct, as AtomsOf's lists are. Example: if class 2 holds {5,6}, atoms {5} give
    // PartOfClass. An empty list gives WholeClasses with no classes.
    whole = whole && count == ClassAtoms(c).size();
  }
  if (whole) return TFetReach::WholeClasses;
  return classes.size() == 1 ? TFetReach::PartOfClass : TFetReach::PartsOfSeveral;
}

}  // namespace vantorel
