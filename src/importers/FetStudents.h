#pragma once
// FET's students as this school's classes. FET names years, groups and subgroups; the smallest of
// them (a subgroup, or a group or year that has none) are the file's "atoms" of students, and an
// activity's students are a set of atoms. A class here is the set of atoms that the activities use
// as a whole the most: a subgroup where each subgroup has its own timetable, a group where its
// subgroups only split it for some lessons, a year where its groups are only such splits.
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vantorel {

// How an activity's students meet the classes.
enum class TFetReach {
  WholeClasses,  // one or more whole classes
  PartOfClass,   // a part of one class (its subgroups split it)
  PartsOfSeveral,
};

class TFetStudents {
 public:
  // Reads <Students_List>; a set listed again (FET's categories) is the union of its listings.
  // Throws TImportFailure beyond `maxSets` students sets.
  void Read(pugi::xml_node list, size_t maxSets);

  // The atoms of a students set, sorted; nullptr for a name FET does not list.
  const std::vector<int>* AtomsOf(const std::string& name) const;

  // Chooses the classes from the periods of the activities whose students are exactly each set
  // of atoms. A set used most as a whole comes first; an atom no chosen set holds is a class alone.
  void ChooseClasses(const std::map<std::vector<int>, int>& periodsOfExactSets);

  // A class of no students for activities FET gives teachers alone (meetings, duties): it keeps
  // their time in the teachers' weeks. After ChooseClasses.
  int AddClassWithoutStudents(const std::string& name, const std::string& parent);

  TFetReach Reach(const std::vector<int>& atoms, std::vector<int>& classes) const;

  int ClassCount() const { return static_cast<int>(fClasses.size()); }
  const std::string& ClassName(int c) const { return fClasses[static_cast<size_t>(c)].name; }
  const std::string& ClassYear(int c) const { return fClasses[static_cast<size_t>(c)].year; }
  // The group a subgroup class belongs to, or the year of a group or year class.
  const std::string& ClassParent(int c) const { return fClasses[static_cast<size_t>(c)].parent; }
  const std::vector<int>& ClassAtoms(int c) const { return fClasses[static_cast<size_t>(c)].atoms; }

 private:
  int Atom(const std::string& name, const std::string& year);

  struct Set {
    std::string name, parent;
    int level = 0;  // 0 group, 1 subgroup, 2 year: the order of preference between equal sets
    std::vector<int> atoms;
  };
  struct Class {
    std::string name, year, parent;
    std::vector<int> atoms;
  };

  std::map<std::string, int> fAtomIndex;
  std::vector<std::string> fAtomNames, fAtomYears;
  std::map<std::string, size_t> fSetIndex;
  std::vector<Set> fSets;
  std::vector<Class> fClasses;
  std::vector<int> fClassOf;  // by atom
};

}  // namespace vantorel
