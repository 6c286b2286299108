#pragma once
// The school record and the ordered record lists of one data set: the original design's ten, then
// the rooms.
#include <memory>
#include <string>

#include "model/RecordList.h"
#include "model/SchoolRec.h"
#include "model/SerialNo.h"

namespace vantorel {

class TSchoolRec;
class tSubject;
class TTiming;
class TGrade;
class tGradeSubject;
class tSection;
class tTeacher;
class tSpecial;
class tElement;
class tHour;
class TBackupHour;
class tRoom;

class TDataList : public tSerialNo {
 public:
  // Positions of the lists for ItemCount, in list order.
  enum ListIndex {
    kSubjects,
    kTimings,
    kGrades,
    kGradeSubjects,
    kSections,
    kTeachers,
    kSpecials,
    kElements,
    kHours,
    kBackups
  };

  TDataList();
  ~TDataList() override;
  const char* ClassName() const override { return "TDataList"; }

  tSubject* CreateSubject();
  TTiming* CreateTiming();
  TGrade* CreateGrade();
  tGradeSubject* CreateGradeSubject(TGrade* grade = nullptr, tSubject* subject = nullptr, int thePeriodCount = 0);
  // With a grade given: the section gets its generated code and its open and closed periods.
  // `positionInGrade` (from 1), when the caller knows it, spares a walk of the sections before it.
  tSection* CreateSection(TGrade* grade = nullptr, int positionInGrade = 0);
  tTeacher* CreateTeacher();
  tSpecial* CreateSpecial(tTeacher* teacher = nullptr, tSubject* subject = nullptr);
  // With both given: the element gets the link, the section and the period count (which splits it
  // into sessions).
  tElement* CreateElement(tSpecial* special = nullptr, tSection* section = nullptr, int thePeriodCount = 0);
  // With an element given: the session is attached to it.
  tHour* CreateHour(tElement* element = nullptr);
  // A duty slot at the cell, covered by the teacher when one is given.
  TBackupHour* CreateBackupHour(int day = 0, int period = 0, tTeacher* teacher = nullptr);
  tRoom* CreateRoom(const std::string& name = {});

  tSubject* GetSubject(int theNdx) const;
  // Never fails: creates the default bell schedule when there is none, and answers the first one
  // for an index outside the list.
  TTiming* GetTiming(int theNdx);
  TGrade* GetGrade(int theNdx) const;
  tGradeSubject* GetGradeSubject(int theNdx) const;
  tSection* GetSection(int theNdx) const;
  tTeacher* GetTeacher(int theNdx) const;
  tSpecial* GetSpecial(int theNdx) const;
  tElement* GetElement(int theNdx) const;
  tHour* GetHour(int theNdx) const;
  TBackupHour* GetBackupHour(int theNdx) const;
  tRoom* GetRoom(int theNdx) const;

  TSchoolRec& SchoolRec() const { return *fSchoolRec; }
  const TList<tSubject>& subjects() const { return fSubjects; }
  const TList<TTiming>& Timings() const { return fTimings; }
  const TList<TGrade>& Grades() const { return fGrades; }
  const TList<tGradeSubject>& GradeSubjects() const { return fGradeSubjects; }
  const TList<tSection>& Sections() const { return fSections; }
  const TList<tTeacher>& Teachers() const { return fTeachers; }
  const TList<tSpecial>& Specials() const { return fSpecials; }
  const TList<tElement>& Elements() const { return fElements; }
  const TList<tHour>& Hours() const { return fHours; }
  const TList<TBackupHour>& Backups() const { return fBackups; }
  const TList<tRoom>& Rooms() const { return fRooms; }

  int ItemCount(int listIndex) const;
  int SubjectCount() const { return ItemCount(kSubjects); }
  int TimingCount() const { return ItemCount(kTimings); }
  int GradeCount() const { return ItemCount(kGrades); }
  int GradeSubjectCount() const { return ItemCount(kGradeSubjects); }
  int SectionCount() const { return ItemCount(kSections); }
  int TeacherCount() const { return ItemCount(kTeachers); }
  int SpecialCount() const { return ItemCount(kSpecials); }
  int ElementCount() const { return ItemCount(kElements); }
  int HourCount() const { return ItemCount(kHours); }
  int BackupCount() const { return ItemCount(kBackups); }
  // Named rooms of the school (not a subject's number of rooms).
  // Not among ItemCount's lists, which are the original design's ten.
  int RoomsCount() const { return fRooms.Count(); }
  bool HasRooms() const { return !fRooms.Empty(); }

  // Inline: the engine's evaluation reads the week's shape in its innermost loops.
  int FirstDay() const { return fSchoolRec->FirstDay(); }
  int DayCount() const { return fSchoolRec->DayCount(); }
  int DayLen() const { return fSchoolRec->DayLen(); }
  void SetFirstDay(int value);
  void SetDayCount(int value);
  void SetDayLen(int value);

  tSubject* GetSubjectById(int subjectId) const;
  TGrade* GetGradeById(int gradeId) const;
  tSection* GetSectionById(int sectionId) const;
  tTeacher* GetTeacherById(int teacherId) const;
  // The first room with exactly that name or short code, or none.
  tRoom* FindRoom(const std::string& nameOrCode) const;

  bool GradeNameExists(const std::string& aGradeName, int otherThanNdx) const;
  bool GradeCodeExists(const std::string& aGradeCode, int otherThanNdx) const;
  bool SubjectNameExists(const std::string& aSubjectName, int otherThanNdx) const;
  bool TeacherNameExists(const std::string& aTeacherName, int otherThanNdx) const;

  void ExchangeHours(int i, int j) { fHours.Exchange(i, j); }

  void SortSections();
  void SortSpecials();
  void SortSpecialsByTeacherName();
  void SortSpecialsBySubjectName();
  // By BackupOrder: all first-ranked duties of the week, then all second-ranked ones, and so on.
  void SortBackups();
  void SortSessions();
  void SortElements();
  void SortSessionsInElements();

  // Stores the section's code generated from its position in its grade (nothing for custom codes);
  // the position is found by a walk of the list unless given.
  void GenerateSectionCode(tSection* section, int positionInGrade = 0);

  // Creates the default bell schedule only when there is none (data sets older than bell schedules).
  void AddTimingToDataBeforeVer295();

 protected:
  bool IsSchoolObject() const override { return true; }

  std::unique_ptr<TSchoolRec> fSchoolRec;
  // Lists that refer to others are declared after them, so that they are freed first.
  TList<tSubject> fSubjects;
  TList<TTiming> fTimings;
  TList<TGrade> fGrades;
  TList<tGradeSubject> fGradeSubjects;
  TList<tSection> fSections;
  TList<tTeacher> fTeachers;
  TList<tSpecial> fSpecials;
  TList<tElement> fElements;
  TList<tHour> fHours;
  TList<TBackupHour> fBackups;
  // Rooms refer to subjects, sections hold home rooms and sessions their rooms: the rooms go first.
  TList<tRoom> fRooms;
};

}  // namespace vantorel
