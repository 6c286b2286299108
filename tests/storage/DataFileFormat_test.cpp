// The bytes of a data file: the fixed layout, the round trip, older versions and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "DataFileBytes.h"
#include "base/Random.h"
#include "cover/BackupsRecursion.h"
#include "engine/Improve.h"
#include "model/BackupHour.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/Hour.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "model/ValueRanges.h"
#include "storage/DataFile.h"
#include "support/SchoolBuilder.h"
#include "support/ScriptedPort.h"
#include "support/StorageFixture.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

// Fixture for the data file tests. Each test gets an empty folder of its own, with the program's
// data directory pointed at it, and a scripted port set to answer any message it has no script
// for, so a load that prompts the user does not wait on input.
class DataFileFormatTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // Clearing and recreating the folder means a file left by an earlier run cannot be read in
    // place of the one this test writes.
    fs::remove_all(fDir);
    fs::create_directories(fDir);
    fPort.AnswerSafelyWhenUnscripted();
  }
  void TearDown() override {
    fs::remove_all(fDir);
    SchoolFixture::TearDown();
  }

  // The file a save writes; the size fields come from the seeded random source.
  std::string SaveBytes(uint32_t seed = 7) {
    // The size fields of the records come from the random source, so the same seed gives the same
    // bytes. Two saves compare equal only when both are seeded alike, which is why every call
    // reseeds.
    SeedRandom(seed);
    const fs::path file = fDir / "saved.VTR";
    std::string error;
    // EXPECT rather than ASSERT, because an ASSERT returns from the function and this one must
    // return a string. On failure the file is still read and the caller's comparison reports the
    // mismatch.
    EXPECT_TRUE(school().SaveToFile(file, &error)) << error;
    return ReadFileBytes(file);
  }
  // Reads from memory, so tests can hand in bytes that no writer would make.
  TLoadResult LoadBytes(const std::string& bytes) { return school().LoadFromBytes(bytes); }
  // Nothing of a failed read stays behind.
  void ExpectEmptyDataSet() {
    // Walks every list by number from the subjects to the substitute duties, relying on those list
    // numbers being consecutive. A read that fails part way must leave each of them empty.
    for (int list = TDataList::kSubjects; list <= TDataList::kBackups; ++list) {
      EXPECT_EQ(school().ItemCount(list), 0) << "list " << list;
    }
    // A failed read marks the working file as at risk. The early-end test checks that a complete
    // load clears the mark again.
    EXPECT_TRUE(school().WorkingFileAtRisk());
  }

  // Declared before fDataDir on purpose: members are built in declaration order, and fDataDir
  // takes fDir's path when it is constructed.
  const fs::path fDir = UniqueTestFolder();
  // Points the program's data directory at the test folder for as long as the test lasts.
  ScopedEnvironment fDataDir{"VANTOREL_DATA_DIR", fDir.c_str()};
  ScriptedPort fPort;
};

// A small school with every record kind, placed and locked sessions, two-period and joint
// sessions, stored grid states, two bell schedules and substitute duties.
struct RealisticSchool {
  // Pointers taken while building. After a reload the tests look objects up again by name rather
  // than through these.
  tSection* g7a;
  tSection* g8a;
  tElement* math7a;
  tElement* science7a;
  tElement* artJoint;
};

// Fills the fixture's school through a builder and returns the objects the checks need. The
// session counts the round trip expects follow from here: math gives 5 in 7/1, science gives 4
// periods in sessions of 2 (two sessions), the joint art gives 2, and math gives 5 in 7/2,
// fourteen in all.
RealisticSchool BuildRealisticSchool() {
  SchoolBuilder b;
  // Arabic names put multi-byte UTF-8 text into every text field. The 2 after science is its
  // session length, which is read back as a two-period session.
  b.Days(5, 7).Subject("رياضيات").Subject("علوم", 2).Subject("فنون").Teacher("زيد", 20).Teacher("هدى", 18);
  // Grade 7/ has two sections and 8/ has one, so 7/1, 7/2 and 8/1 exist.
  b.Teacher("عمر", 10).Grade("7/", 2, 30).Grade("8/", 1);
  auto& school = b.school();
  school.SchoolRec().SetName("مدرسة النور");
  school.SchoolRec().SetNote("ملاحظة المدرسة");
  school.SchoolRec().SetCity("إربد");
  // A reserved slot with a non-zero value, so the round trip shows that reserved fields are
  // carried over and not written as zero.
  school.SchoolRec().SetReserved(3, 77);
  b.SubjectNamed("فنون")->Setshared(true);

  RealisticSchool s{};
  s.g7a = b.Section("7/", 1);
  s.g8a = b.Section("8/", 1);
  s.math7a = b.Assign("زيد", "رياضيات", s.g7a, 5);
  s.science7a = b.Assign("هدى", "علوم", s.g7a, 4);
  s.artJoint = b.AssignJoint({"زيد", "عمر"}, "فنون", s.g8a, 2);
  b.Assign("زيد", "رياضيات", b.Section("7/", 2), 5);
  // Locked placement at day 1 period 1. After the reload the same session object must fill both
  // the section's cell and the teacher's cell.
  b.Place(s.math7a, 1, 1, true);
  b.Place(s.math7a, 2, 2);
  // The locked two-period science session starts at day 3 period 1, so it also fills period 2.
  b.Place(s.science7a, 3, 1, true);
  // The joint art session at day 4 period 4 must appear in the tables of both its teachers after
  // the reload.
  b.Place(s.artJoint, 4, 4);

  // Three stored grid states of different kinds. The older-version test relies on
  // noSubjectAtPeriod, which version 277 does not know, coming back as spc.
  b.TeacherNamed("هدى")->SetState(5, 7, tStateValue::TeacherBusy);
  b.TeacherNamed("عمر")->SetState(2, 3, tStateValue::noSubjectAtPeriod);
  s.g8a->SetState(1, 6, tStateValue::SectionClosed);

  TTiming* second = school.CreateTiming();
  second->SetTimingName("الدوام المسائي");
  second->IntervalCount();
  second->AddOther()->SetDescription("طابور");
  // Gives grade 8/ the second schedule, so a grade's reference to a schedule other than the
  // default is stored and checked by name after the reload.
  b.GradeNamed("8/")->SetTiming(second);

  school.SchoolRec().SetRequiredBackups(1);
  // The duty slots need RequiredBackups set first. One duty then gets a teacher, and the round
  // trip counts exactly one duty with a teacher.
  BuildBackupSlots();
  BackupAt(1, 2, 1)->SetTeacher(b.TeacherNamed("عمر"));
  // Never stored: freed before writing.
  school.CreateGradeSubject(b.GradeNamed("8/"), b.SubjectNamed("رياضيات"), 0);
  return s;
}

// Builds the expected file by hand from the layout and compares it byte for byte with a save. Any
// change to the writer's field order, widths or counts shows up as the first differing offset.
TEST_F(DataFileFormatTest, WritesTheHeaderAndEveryRecordKindInTheFixedLayout) {
  SchoolBuilder b;
  b.Days(5, 7).Subject("math").Teacher("zaid", 10).Grade("7", 1, 30);
  school().SchoolRec().SetName("Noor");
  school().SchoolRec().SetNote("n");
  tElement* element = b.Assign("zaid", "math", b.Section("7"), 1);
  b.Place(element, 2, 3, true);
  school().CreateBackupHour(1, 2, b.TeacherNamed("zaid"));
  const std::string actual = SaveBytes(99);

  // The expected file, field by field; size fields follow the same seeded source.
  SeedRandom(99);
  TByteWriter w;
  auto prefix = [&w](tDataType type, int32_t ndx) {
    w.WriteByte(static_cast<uint8_t>(type));
    w.WriteInt32(type == tDataType::dtTiming ? 0 : 12345 + RandomBelow(23456));
    w.WriteInt32(ndx);
  };
  // counters takes a function of the index, so each of the 12 values can come from the object's
  // own getter.
  auto counters = [&w](auto value) {
    for (int i = 0; i < 12; ++i) w.WriteInt32(value(i));
  };
  // A grid is 6 × 11 = 66 state bytes, days outer and periods inner, followed by the 12 limit
  // counters. These are the most days and periods the file holds, whatever the school uses.
  auto grid = [&](const tTimeTable& t) {
    for (int d = 1; d <= 6; ++d) {
      for (int p = 1; p <= 11; ++p) w.WriteByte(StateByte(t.GetStateTbl(d, p)));
    }
    counters([&](int i) { return t.MaxCounter(i); });
  };
  // Header: a zero byte, the eight-byte signature, three zero bytes, the version as a 32-bit value
  // (295), 52 zero bytes and the marker 20. That is 1 + 8 + 3 + 4 + 52 + 1 = 69 bytes, so the
  // first record starts at offset 69.
  w.WriteByte(0);
  w.WriteBytes("Vantorel");
  w.WriteBytes(std::string(3, '\0'));
  w.WriteInt32(295);
  w.WriteBytes(std::string(52, '\0'));
  w.WriteByte(20);

  const TSchoolRec& rec = school().SchoolRec();
  // The school record: name, evaluation kind, a flag, city, first day, then the day count 5 and
  // the period count 7.
  prefix(tDataType::dtSchool, 0);
  w.WriteText("Noor");
  w.WriteInt32(0);
  w.WriteBool(false);
  w.WriteText("");  // the city, as typed
  w.WriteInt32(rec.FirstDay());
  w.WriteInt32(5);
  w.WriteInt32(7);
  w.WriteInt32(0);
  w.WriteInt32(0);
  w.WriteInt32(0);
  w.WriteText("n");
  w.WriteText("FileName");
  for (int i = 0; i < 12; ++i) w.WriteByte(rec.breaks(i));
  for (int i = 0; i < 5; ++i) w.WriteInt32(0);
  w.WriteBool(false);
  w.WriteBool(false);
  w.WriteInt32(3);
  w.WriteInt32(0);
  w.WriteInt32(45);
  w.WriteInt32(30);
  w.WriteBool(true);
  for (const char* text : {"email", "country", "phone", "mobile"}) w.WriteText(text);

  // The default schedule is written right after the school record and before the subjects. Its
  // prefix carries size field 0.
  TTiming* timing = school().GetTiming(0);
  prefix(tDataType::dtTiming, 0);
  w.WriteText(timing->TimingName());
  w.WriteInt32(450);
  w.WriteInt32(45);
  w.WriteInt32(0);
  // The intervals are a count, then a type byte, a description and a length for each one.
  w.WriteInt32(timing->IntervalCount());
  for (int i = 0; i < timing->IntervalCount(); ++i) {
    w.WriteByte(static_cast<uint8_t>(timing->GetInterval(i)->IntervalType()));
    w.WriteText(timing->GetInterval(i)->StoredDescription());
    w.WriteInt32(timing->GetInterval(i)->Length());
  }

  const tSubject* subject = b.SubjectNamed("math");
  // Subject: name, session length 1, rooms, group, flags, then its 12 counters.
  prefix(tDataType::dtSubject, 0);
  w.WriteText("math");
  w.WriteInt32(1);
  w.WriteInt32(0);
  w.WriteInt32(0);
  w.WriteInt32(subject->Flags());
  counters([&](int i) { return subject->MaxCounter(i); });

  const TGrade* grade = b.GradeNamed("7");
  prefix(tDataType::dtGrade, 0);
  w.WriteText("7");
  w.WriteText("7");
  w.WriteInt32(30);
  for (int i = 0; i < 101; ++i) w.WriteByte(grade->MaxFreq(i));
  w.WriteInt32(grade->GradeDayLen());
  for (int i = 0; i < 12; ++i) w.WriteByte(grade->x_Breaks(i));
  w.WriteInt32(grade->StartTime());
  w.WriteInt32(grade->PeriodLen());
  w.WriteInt32(grade->BreakLen());
  w.WriteInt32(0);

  // Grade-subject link: grade index 0, subject index 0, one weekly period, then the day counters.
  const tGradeSubject* gradeSubject = school().GetGradeSubject(0);
  prefix(tDataType::dtGradeSubject, 0);
  w.WriteInt32(0);
  w.WriteInt32(0);
  w.WriteInt32(1);
  counters([&](int i) { return gradeSubject->maxDays(i); });

  const tSection* section = b.Section("7");
  prefix(tDataType::dtSection, 0);
  grid(*section);
  // The section's grade index comes after its grid, followed by its code and 101 bytes.
  w.WriteInt32(0);
  w.WriteText(section->customCode());
  for (int i = 0; i < 101; ++i) w.WriteByte(section->x_xMaxFreq(i));

  const tTeacher* teacher = b.TeacherNamed("zaid");
  // Teacher: grid, name, load 10, daily limit and the other values, then the 12 per-day limits
  // that files above 288 hold.
  prefix(tDataType::dtTeacher, 0);
  grid(*teacher);
  w.WriteText("zaid");
  w.WriteInt32(10);
  w.WriteInt32(teacher->x_MaxDailyHours());
  w.WriteInt32(teacher->MaxBackups());
  w.WriteInt32(teacher->MaxDailyBackups());
  w.WriteInt32(teacher->Grouping());
  w.WriteInt32(teacher->StoredValue1());
  w.WriteInt32(teacher->StoredValue2());
  counters([&](int i) { return teacher->MaxOnDay(i); });

  prefix(tDataType::dtSpecial, 0);
  w.WriteInt32(0);
  w.WriteInt32(0);

  // Element: after a leading 1 come the counted teacher-subject links (one, index 0) and the
  // counted sections (one, index 0). Then comes the flag, and last the field the reader gives as
  // InputSubjectFreq.
  prefix(tDataType::dtElement, 0);
  w.WriteInt32(1);
  w.WriteInt32(1);
  w.WriteInt32(0);
  w.WriteInt32(1);
  w.WriteInt32(0);
  w.WriteBool(false);
  w.WriteInt32(0);

  // Session: element 0, day 2, period 3, locked and placed, a zero byte and a zero short, and
  // length 1. Version 295 has no room fields; only files above 295 hold them.
  prefix(tDataType::dtHour, 0);
  w.WriteInt32(0);
  w.WriteInt32(2);
  w.WriteInt32(3);
  w.WriteBool(true);
  w.WriteBool(true);
  w.WriteByte(0);
  w.WriteInt16(0);
  w.WriteInt32(1);

  // Duty: day 1, period 2, teacher 0. Then comes the end byte 2, the same byte that Finished
  // appends.
  prefix(tDataType::dtBackupHour, 0);
  w.WriteInt32(1);
  w.WriteInt32(2);
  w.WriteInt32(0);
  w.WriteByte(2);

  // Sizes are compared first, so the loop indexes both strings within range and a length mismatch
  // is reported as such.
  ASSERT_EQ(actual.size(), w.Bytes().size());
  for (size_t i = 0; i < actual.size(); ++i) {
    // Casting through uint8_t to int makes gtest print byte values as numbers instead of raw
    // characters.
    ASSERT_EQ(static_cast<int>(static_cast<uint8_t>(actual[i])), static_cast<int>(static_cast<uint8_t>(w.Bytes()[i])))
        << "first difference at byte " << i;
  }
}

// With no data the save holds only the header, the school record and the end byte. No default
// schedule is written while the school has none.
TEST_F(DataFileFormatTest, AnEmptyDataSetIsTheHeaderTheSchoolRecordAndTheEndByte) {
  const std::string bytes = SaveBytes();
  ASSERT_GT(bytes.size(), 70u);
  // Offset 68 is the header's marker byte, and offset 69 is the type byte of the first record, the
  // school record.
  EXPECT_EQ(bytes[68], 20);
  EXPECT_EQ(bytes[69], 15);
  EXPECT_EQ(bytes.back(), 2);
  EXPECT_EQ(school().TimingCount(), 0);

  school().CreateTiming();
  const std::string withSchedule = SaveBytes();
  // Adding a schedule must only insert its record before the end byte. Everything up to where the
  // end byte stood is unchanged, and the byte in that place is now the schedule record's type.
  const size_t scheduleAt = bytes.size() - 1;  // where the end byte was
  EXPECT_EQ(withSchedule.substr(0, scheduleAt), bytes.substr(0, scheduleAt));
  EXPECT_EQ(withSchedule[scheduleAt], 26);
}

TEST_F(DataFileFormatTest, ARealisticSchoolReadsBackAndSavesToTheSameBytes) {
  RealisticSchool built = BuildRealisticSchool();
  const int placedBefore = school().DonePeriodCount();
  const std::string first = SaveBytes();
  EXPECT_EQ(school().GradeSubjectCount(), 3);  // the one without periods was freed
  // A successful save clears the modified flag.
  EXPECT_FALSE(DataModified);

  ASSERT_EQ(LoadBytes(first), TLoadResult::Loaded) << school().LastReadError();
  // SaveBytes reseeds with the same default, so identical bytes mean the reload neither lost nor
  // changed anything the writer stores.
  EXPECT_EQ(SaveBytes(), first);

  // What was read, not only that it writes the same.
  SchoolBuilder b;
  EXPECT_EQ(school().SchoolRec().name(), "مدرسة النور");
  EXPECT_EQ(school().SchoolRec().Note(), "ملاحظة المدرسة");
  EXPECT_EQ(school().SchoolRec().Reserved(3), 77);
  EXPECT_EQ(school().SchoolRec().City(), "إربد");
  EXPECT_EQ(school().SchoolRec().FileName(), "SCOL000n.VTR");
  EXPECT_EQ(school().TeacherCount(), 3);
  // 5 + 2 + 2 + 5 sessions: math in 7/1, the two two-period science sessions, the joint art, and
  // math in 7/2.
  EXPECT_EQ(school().HourCount(), 5 + 2 + 2 + 5);
  EXPECT_EQ(school().DonePeriodCount(), placedBefore);
  EXPECT_EQ(b.GradeNamed("8/")->Timing()->TimingName(), "الدوام المسائي");
  EXPECT_EQ(b.TeacherNamed("هدى")->GetStateTbl(5, 7), tStateValue::TeacherBusy);
  EXPECT_EQ(b.TeacherNamed("عمر")->GetStateTbl(2, 3), tStateValue::noSubjectAtPeriod);
  EXPECT_EQ(b.Section("8/")->GetStateTbl(1, 6), tStateValue::SectionClosed);

  const tSection* g7a = b.Section("7/", 1);
  const tHour* locked = g7a->GetSessionTbl(1, 1);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->locked());
  // The same object, not an equal copy: the reader books one session into every table it occupies.
  EXPECT_EQ(b.TeacherNamed("زيد")->GetSessionTbl(1, 1), locked);
  const tHour* twoPeriods = g7a->GetSessionTbl(3, 1);
  ASSERT_NE(twoPeriods, nullptr);
  EXPECT_EQ(twoPeriods->SessionLen(), 2);
  EXPECT_EQ(g7a->GetSessionTbl(3, 2), twoPeriods);
  EXPECT_FALSE(g7a->GetSessionTbl(2, 2)->locked());
  // The joint session is found from the section and from both teachers, and its element keeps its
  // 2 periods.
  const tHour* joint = b.Section("8/")->GetSessionTbl(4, 4);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(b.TeacherNamed("عمر")->GetSessionTbl(4, 4), joint);
  EXPECT_EQ(b.TeacherNamed("زيد")->GetSessionTbl(4, 4), joint);
  EXPECT_EQ(joint->Element()->PeriodCount(), 2);

  int withTeacher = 0;
  // Every cell has a duty slot, but only the one given a teacher before saving may have one now.
  for (const TBackupHour* duty : school().Backups()) withTeacher += duty->Teacher() != nullptr ? 1 : 0;
  EXPECT_EQ(withTeacher, 1);
  (void)built;
}

// Saving in the older format must leave everything in memory as it was: the version, the modified
// flag, the grid states, and the bytes a later save writes.
TEST_F(DataFileFormatTest, TheOlderGenerationsFileLeavesTheDataSetInMemoryUnchanged) {
  RealisticSchool built = BuildRealisticSchool();
  tTeacher* omar = SchoolBuilder().TeacherNamed("عمر");
  // AllLocked is a second state that the version 277 file does not keep.
  omar->SetState(3, 5, tStateValue::AllLocked);
  const int placed = school().DonePeriodCount();
  const std::string before = SaveBytes();

  // Set by hand so the test can see that the old-version save does not clear it.
  DataModified = true;
  ScriptedPort port;
  const fs::path old = fDir / "old.VTR";
  // The callback answers the file dialog: it checks the title and returns the path to write.
  school().SaveOldVersion([&](const TFileDialogSpec& dialog) {
    EXPECT_EQ(dialog.title, "Save Version 287");
    return std::optional<fs::path>(old);
  });
  // The success message reaches the port constructed just above.
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"تم الحفظ بنجاح"});
  EXPECT_EQ(DataVersion, 295);
  EXPECT_TRUE(DataModified);
  EXPECT_EQ(omar->GetStateTbl(2, 3), tStateValue::noSubjectAtPeriod);
  // Same seed, same bytes: the old-version save changed nothing the writer stores.
  EXPECT_EQ(SaveBytes(), before);

  // The old file: version 277, no bell schedules, and the states 277 does not know read as spc.
  const std::string oldBytes = ReadFileBytes(old);
  // The version field sits at offset 12, after the zero byte, the signature and three zero bytes.
  // The version read back from this file is 277.
  EXPECT_EQ(oldBytes.substr(12, 4), std::string("\x15\x01\0\0", 4));
  ASSERT_EQ(LoadBytes(oldBytes), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(FileVersion, 277);
  omar = SchoolBuilder().TeacherNamed("عمر");
  // Both states that 277 does not know come back as spc, while TeacherBusy survives.
  EXPECT_EQ(omar->GetStateTbl(2, 3), tStateValue::spc);
  EXPECT_EQ(omar->GetStateTbl(3, 5), tStateValue::spc);
  EXPECT_EQ(SchoolBuilder().TeacherNamed("هدى")->GetStateTbl(5, 7), tStateValue::TeacherBusy);
  EXPECT_EQ(school().TimingCount(), 1);  // the default one: every grade refers to it
  for (const TGrade* grade : school().Grades()) EXPECT_EQ(grade->Timing(), school().GetTiming(0));
  EXPECT_EQ(school().DonePeriodCount(), placed);
  (void)built;
}

// ---- Older versions, built byte by byte ----

// One school of each version: a subject, a grade with one section, a teacher teaching it four
// periods, two sessions (one placed and locked at day 2, period 3), one duty.
std::string OldSchool(int32_t version, int32_t sessionLen = 1) {
  // Each record is written in the layout of the given version. Session 0 is placed and locked at
  // day 2 period 3. Sessions 1 to 3 are unplaced, with day and period 0. The duty at day 1 period
  // 1 names teacher 0.
  DataFileBytes f(version);
  f.School().Subject(0, "math", sessionLen).Grade(0, "7", 35).GradeSubject(0, 0, 0, 4).Section(0, 0, "x");
  f.Teacher(0, "ali", 20, 4).Special(0, 0, 0).Element(0, 0, 0);
  for (int i = 0; i < 4; ++i) f.Session(i, 0, i == 0 ? 2 : 0, i == 0 ? 3 : 0, i == 0, i == 0);
  f.Duty(0, 1, 1, 0);
  return f.Finished();
}

TEST_F(DataFileFormatTest, ReadsEveryOlderVersionWithItsUpgrades) {
  struct Case {
    int32_t version;
    bool codeGetsSlash;      // below 274
    bool dailyLimitsStored;  // above 288
  };
  // The versions include 273/274 and 288/289, either side of the two boundaries where the
  // expectations change, with others in between.
  const Case cases[] = {{267, true, false}, {268, true, false},  {269, true, false},  {270, true, false},
                        {273, true, false}, {274, false, false}, {277, false, false}, {288, false, false},
                        {289, false, true}, {294, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_EQ(LoadBytes(OldSchool(c.version)), TLoadResult::Loaded) << school().LastReadError();
    EXPECT_EQ(FileVersion, c.version);
    EXPECT_FALSE(DataModified);
    // A file read from an older version must be checked before use.
    EXPECT_TRUE(school().MustCheckData());
    const TGrade* grade = school().GetGrade(0);
    EXPECT_EQ(grade->code(), c.codeGetsSlash ? "7/" : "7");
    // The section's code equals its grade's code followed by 1, whatever code the file stores
    // ("x").
    EXPECT_EQ(school().GetSection(0)->code(), grade->code() + "1");
    ASSERT_EQ(school().TimingCount(), 1);
    EXPECT_EQ(grade->Timing(), school().GetTiming(0));
    const tTeacher* teacher = school().GetTeacher(0);
    // Day 1 period 1 is the one cell the helper's teacher grid sets.
    EXPECT_EQ(teacher->GetStateTbl(1, 1), tStateValue::TeacherBusy);
    // Files above 288 store the per-day limits, and the helper writes 6. Older files take them
    // from the daily limit, 4 here.
    EXPECT_EQ(teacher->MaxOnDay(3), c.dailyLimitsStored ? 6 : 4);
    // The helper writes 7 into a field that only files below 277 hold. Later files leave the value
    // at 0.
    EXPECT_EQ(school().GetElement(0)->TempAlternateNdx(), c.version < 277 ? 7 : 0);
    // Files above 270 store 3 in the element's last field; older files read as 0.
    EXPECT_EQ(school().GetElement(0)->InputSubjectFreq(), c.version > 270 ? 3 : 0);
    EXPECT_EQ(school().GetElement(0)->PeriodCount(), 4);
    EXPECT_EQ(school().HourCount(), 4);
    const tHour* placed = school().GetSection(0)->GetSessionTbl(2, 3);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->locked());
    EXPECT_EQ(teacher->GetSessionTbl(2, 3), placed);
    // RequiredBackups 1: one duty in every cell of the 5 x 7 week, the stored one among them.
    EXPECT_EQ(school().BackupCount(), 35);
    // The stored duty keeps its teacher.
    EXPECT_EQ(school().GetBackupHour(0)->Teacher(), teacher);
  }
}

TEST_F(DataFileFormatTest, FilesBefore269TakeTheSubjectsSessionLengthFromTheOldField) {
  // Version 268 with subject session length 2: four weekly periods make 4 / 2 = 2 sessions of
  // length 2, although the file holds four session records.
  ASSERT_EQ(LoadBytes(OldSchool(268, 2)), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(school().GetSubject(0)->SessionLen(), 2);
  const tElement* element = school().GetElement(0);
  EXPECT_EQ(element->SessionLen(), 2);
  ASSERT_EQ(element->MyHoursCount(), 2);
  for (const tHour* hour : element->MyHours()) {
    EXPECT_EQ(hour->SessionLen(), 2);
    // None of the sessions stays placed, including the stored session that was marked placed and
    // locked.
    EXPECT_FALSE(hour->done());
  }
}

TEST_F(DataFileFormatTest, SessionsWithoutAStoredLengthTakeTheirElementsAndStayPlaced) {
  // Version 270 stores no session length. lab has length 2 and 3 weekly periods, so the element's
  // blocks are 2 and 1 periods long.
  DataFileBytes f(270);
  f.School().Subject(0, "lab", 2).Grade(0, "7", 35).GradeSubject(0, 0, 0, 3).Section(0, 0, "");
  f.Teacher(0, "ali", 20, 4).Special(0, 0, 0).Element(0, 0, 0);
  // The first session, at day 1 period 3, takes length 2 and covers periods 3 and 4. The second,
  // at period 6, takes length 1.
  f.Session(0, 0, 1, 3, false, true).Session(1, 0, 1, 6, false, true);
  ASSERT_EQ(LoadBytes(f.Finished()), TLoadResult::Loaded) << school().LastReadError();
  const tSection* section = school().GetSection(0);
  EXPECT_EQ(section->GetSessionTbl(1, 4), school().GetHour(0));
  EXPECT_EQ(school().GetHour(1)->SessionLen(), 1);  // the shorter last block of 3 periods
  EXPECT_EQ(section->GetSessionTbl(1, 6), school().GetHour(1));
  // Period 7 stays empty because the second session got the shorter length, not the subject's 2.
  EXPECT_EQ(section->GetSessionTbl(1, 7), nullptr);
}

TEST_F(DataFileFormatTest, APlacedSessionThatCannotBeBookedAgainIsReadAsNotPlaced) {
  // All four sessions are marked placed and locked. The reader keeps the ones it can book, and the
  // rest are read as neither placed nor locked.
  DataFileBytes f(295);
  f.School().Subject(0, "math", 1).Grade(0, "7", 35).GradeSubject(0, 0, 0, 4).Section(0, 0, "");
  f.Teacher(0, "ali", 20, 4).Special(0, 0, 0).Element(0, 0, 0);
  f.Session(0, 0, 2, 2, true, true)      // fine
      .Session(1, 0, 2, 2, true, true)   // the same cell again
      .Session(2, 0, 1, 1, true, true)   // the teacher's busy cell
      .Session(3, 0, 6, 1, true, true);  // beyond the school's 5 days
  ASSERT_EQ(LoadBytes(f.Finished()), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_TRUE(school().GetHour(0)->done());
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(school().GetHour(i)->done());
    EXPECT_FALSE(school().GetHour(i)->locked());
  }
  EXPECT_EQ(school().GetElement(0)->DoneCount(), 1);
  EXPECT_EQ(school().DonePeriodCount(), 1);
}

// Older files may hold a subject with a block length of 0: it is read, its assignments have no
// sessions, and the data check makes the length 1 and gives them their sessions.
TEST_F(DataFileFormatTest, ASubjectOfBlockLength0IsReadAndTheDataCheckMakesIt1) {
  DataFileBytes f(295);
  f.School().Subject(0, "math", 0).Grade(0, "7", 35).GradeSubject(0, 0, 0, 4).Section(0, 0, "");
  f.Teacher(0, "ali", 20, 4).Special(0, 0, 0).Element(0, 0, 0);
  ASSERT_EQ(LoadBytes(f.Finished()), TLoadResult::Loaded) << school().LastReadError();
  const tElement* element = school().GetElement(0);
  EXPECT_EQ(school().GetSubject(0)->SessionLen(), 0);
  // With length 0, no sessions are made from the four weekly periods.
  EXPECT_EQ(element->MyHoursCount(), 0);
  school().DataOk();  // this school fails later checks; the lengths are mended before any of them
  // After DataOk the subject and the element have length 1, and the four weekly periods give 4
  // sessions.
  EXPECT_EQ(school().GetSubject(0)->SessionLen(), 1);
  EXPECT_EQ(element->SessionLen(), 1);
  EXPECT_EQ(element->MyHoursCount(), 4);
}

TEST_F(DataFileFormatTest, VersionsOutsideTheReadableRangeAreNotRead) {
  // One above the newest version is refused with a message to the user, not failed with a read
  // error.
  ASSERT_EQ(LoadBytes(OldSchool(kNewestDataVersion + 1)), TLoadResult::Refused);
  EXPECT_EQ(fPort.LastText(), "ملف البيانات أحدث من هذا الإصدار من البرنامج");
  ExpectEmptyDataSet();

  // 266 is one below 267, the oldest version the upgrade test loads. It fails with a message that
  // names the version to use.
  ASSERT_EQ(LoadBytes(OldSchool(266)), TLoadResult::Failed);
  EXPECT_EQ(school().LastReadError(),
            "The data file format is old. Please use Vantorel Version 288 to read the file. Then save it.");
  ExpectEmptyDataSet();

  std::string foreign = OldSchool(295);
  // Byte 1 is the first byte of the signature. With it changed, the file is taken as not being a
  // data file of this program.
  foreign[1] = 'W';
  ASSERT_EQ(LoadBytes(foreign), TLoadResult::Failed);
  EXPECT_EQ(school().LastReadError(), "can not read these old data");
  ExpectEmptyDataSet();
}

// ---- Damaged files ----

TEST_F(DataFileFormatTest, AFileThatEndsEarlyAnywhereIsRefusedAndNothingOfItIsKept) {
  // Every strict prefix of a valid file must fail, including the empty one.
  const std::string whole = OldSchool(295);
  for (size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    ASSERT_EQ(LoadBytes(whole.substr(0, length)), TLoadResult::Failed);
    ExpectEmptyDataSet();
    const std::string& error = school().LastReadError();
    // From 9 bytes on, the leading byte and the signature are complete, so the error must say that
    // the file ended early or that a field does not fit.
    if (length >= 9) {
      EXPECT_TRUE(error.find("ends early") != std::string::npos ||
                  error.find("does not fit the file") != std::string::npos)
          << error;
    }
  }
  ASSERT_EQ(LoadBytes(whole), TLoadResult::Loaded) << school().LastReadError();
  // A complete load clears the at-risk mark left by the failures.
  EXPECT_FALSE(school().WorkingFileAtRisk());
}

TEST_F(DataFileFormatTest, DamagedFieldsGiveAClearErrorAndNothingOfTheFileIsKept) {
  // valid() stops after the teacher-subject link, so each case appends its records after it.
  // Returning the builder lets a case add more.
  auto valid = [] {
    DataFileBytes f(295);
    f.School().Subject(0, "math", 1).Grade(0, "7", 35).GradeSubject(0, 0, 0, 4).Section(0, 0, "");
    f.Teacher(0, "ali", 20, 4).Special(0, 0, 0);
    return f;
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;  // a part of the message
  };
  const Case cases[] = {
      {"text longer than the file",
       [&] {
         auto f = valid();
         // The reader takes this value, where the subject's name begins, as a text length. Nothing
         // follows, so the file is left without its end byte.
         f.Record(tDataType::dtSubject, 1).Int(0x7fffffff);
         return f.Unfinished();
       }(),
       "text length of 2147483647"},
      {"negative text length",
       [&] {
         auto f = valid();
         f.Record(tDataType::dtSubject, 1).Int(-5);
         return f.Unfinished();
       }(),
       "text length of -5"},
      {"reference beyond its list",
       [&] {
         auto f = valid();
         // Grade 3, where only grade 0 is stored.
         f.Section(1, 3, "");
         return f.Finished();
       }(),
       "refers to grade number 3, but only 1 are stored"},
      {"negative reference",
       [&] {
         auto f = valid();
         f.Special(1, -1, 0);
         return f.Finished();
       }(),
       "refers to teacher number -1"},
      {"unknown record type",
       [&] {
         auto f = valid();
         // A type byte that no record kind has, placed where the next record would begin.
         f.Byte(3);
         return f.Finished();
       }(),
       "it holds 3, which is no kind of record."},
      {"count beyond the file",
       [&] {
         auto f = valid();
         // After the leading 1, a teacher-subject link count of one billion, far beyond the bytes
         // left.
         f.Record(tDataType::dtElement, 0).Int(1).Int(1000000000);
         return f.Finished();
       }(),
       "count of 1000000000 teacher-subject link"},
      {"negative interval count",
       [&] {
         DataFileBytes f(295);
         // A schedule whose interval count is -1.
         f.School().Record(tDataType::dtTiming, 0).Text("t").Int(450).Int(45).Int(0).Int(-1);
         return f.Finished();
       }(),
       "count of -1 bell schedule intervals"},
      {"index differs from the position",
       [&] {
         auto f = valid();
         // A subject numbered 5 in position 1 of the subject list.
         f.Subject(5, "art", 1);
         return f.Finished();
       }(),
       "a record numbered 5 stands where number 1 of its list belongs."},
      {"unknown state code",
       [&] {
         auto f = valid();
         // State 200 in day 2 period 2 of a section grid.
         f.Record(tDataType::dtSection, 1).Grid(2, 2, 200);
         return f.Finished();
       }(),
       "state code of 200"},
      {"assignment without a section",
       [&] {
         auto f = valid();
         // One teacher-subject link and a section count of 0.
         f.Record(tDataType::dtElement, 0).Int(1).Int(1).Int(0).Int(0).Bool(false).Int(0);
         return f.Finished();
       }(),
       "without a teacher or without a section"},
      // The search, the reports and the export read an assignment's first teacher and subject.
      {"assignment without a teacher",
       [&] {
         auto f = valid();
         // A teacher-subject link count of 0 and one section.
         f.Record(tDataType::dtElement, 0).Int(1).Int(0).Int(1).Int(0).Bool(false).Int(0);
         return f.Finished();
       }(),
       "without a teacher or without a section"},
      {"teacher-subject link without a subject",
       [&] {
         auto f = valid();
         f.Special(1, 0, -1);
         return f.Finished();
       }(),
       "refers to subject number -1"},
      {"negative session length",
       [&] {
         auto f = valid();
         f.Subject(1, "art", -1);
         return f.Finished();
       }(),
       "session length of -1"},
      {"weekly periods beyond reason",
       [&] {
         auto f = valid();
         // 100 weekly periods, one above the range 0 to 99.
         f.GradeSubject(1, 0, 0, 100);
         return f.Finished();
       }(),
       "weekly period count of 100, outside 0 to 99."},
      {"substitutes per period beyond reason",
       [] {
         DataFileBytes f(295);
         // A school record with 100 substitutes per period.
         f.School(100);
         return f.Finished();
       }(),
       "substitutes per period of 100, outside 0 to 99."},
      {"duty outside the week",
       [&] {
         auto f = valid();
         // Day 9, beyond the 6 days the grid holds.
         f.Duty(0, 9, 1, 0);
         return f.Finished();
       }(),
       "substitute duty day of 9"},
      {"duty teacher beyond the list",
       [&] {
         auto f = valid();
         // Teacher 4, where only teacher 0 is stored.
         f.Duty(0, 1, 1, 4);
         return f.Finished();
       }(),
       "refers to teacher number 4"},
      {"school record after others",
       [&] {
         auto f = valid();
         // A second school record after the other records is refused.
         f.School();
         return f.Finished();
       }(),
       "school record after other records"},
      {"no end byte", valid().Unfinished(), "ends early"},
  };
  // Each case must fail, name its field in the message, and leave nothing loaded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LoadBytes(c.bytes), TLoadResult::Failed);
    EXPECT_NE(school().LastReadError().find(c.error), std::string::npos) << school().LastReadError();
    ExpectEmptyDataSet();
  }
}

// Every stored number that takes part in arithmetic is refused beyond what the data can hold: such
// values only come from damage, and read as they stand they overflow the data check's and the
// placement rules' sums (a flipped room count), or make more records than memory holds.
TEST_F(DataFileFormatTest, StoredNumbersBeyondWhatTheDataCanHoldAreRefusedWithTheFieldNamed) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
  // subject(rooms, group) writes one subject with the two fields under test right after its name
  // and session length.
  auto subject = [](int32_t rooms, int32_t group) {
    DataFileBytes f(295);
    f.School().Record(tDataType::dtSubject, 0).Text("art").Int(1).Int(rooms).Int(group).Int(0).Counters(5);
    return f.Finished();
  };
  // schoolRecord writes a complete version-295 school record whose evaluation kind is the field
  // after the name.
  auto schoolRecord = [](int32_t evaluation) {
    DataFileBytes f(295);
    f.Record(tDataType::dtSchool, 0).Text("s").Int(evaluation).Bool(false).Text("").Int(2).Int(5).Int(7).Int(0);
    f.Int(0).Int(0).Text("").Text("").Bytes(12).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(false).Bool(false).Int(1);
    f.Int(1).Int(45).Int(30).Bool(true).Text("").Text("").Text("").Text("");
    return f.Finished();
  };
  // grade writes the start time, period length and break length near the end of the record.
  auto grade = [](int32_t start, int32_t periodLen, int32_t breakLen) {
    DataFileBytes f(295);
    f.School().Record(tDataType::dtGrade, 0).Text("7/").Text("g").Int(35).Bytes(101).Int(7).Bytes(12);
    f.Int(start).Int(periodLen).Int(breakLen).Int(0);
    return f.Finished();
  };
  auto teacher = [](int32_t load, int32_t dailyLimit) {
    DataFileBytes f(295);
    f.School().Teacher(0, "ali", load, dailyLimit);
    return f.Finished();
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"rooms at the largest number", subject(kLargest, 0), "number of rooms of 2147483647, outside 0 to 999."},
      {"rooms at the smallest number", subject(kSmallest, 0), "number of rooms of -2147483648"},
      {"negative rooms", subject(-1, 0), "number of rooms of -1"},
      {"rooms just beyond", subject(1000, 0), "number of rooms of 1000"},
      {"negative group", subject(0, -1), "subject group number of -1"},
      {"group at the largest number", subject(0, kLargest), "subject group number of 2147483647"},
      {"unknown evaluation kind", schoolRecord(7), "an evaluation kind of 7, outside 0 to 1."},
      {"negative evaluation kind", schoolRecord(kSmallest), "an evaluation kind of -2147483648"},
      {"grade start beyond the day", grade(40000000, 40, 25), "a grade's start time of 40000000"},
      {"negative grade period", grade(480, -5, 25), "a grade's period length of -5"},
      {"grade break beyond the day", grade(480, 40, kLargest), "a grade's break length of 2147483647"},
      {"teacher's load at the largest number", teacher(kLargest, 4), "a teacher's load of 2147483647"},
      {"teacher's daily limit at the largest number", teacher(20, kLargest), "a teacher's daily limit of 2147483647"},
      {"negative daily limit", teacher(20, kSmallest), "a teacher's daily limit of -2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LoadBytes(c.bytes), TLoadResult::Failed);
    EXPECT_NE(school().LastReadError().find(c.error), std::string::npos) << school().LastReadError();
    ExpectEmptyDataSet();
  }
  // The largest values the data hold are read.
  ASSERT_EQ(LoadBytes(subject(kMaxRooms, kMaxGroupNo)), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(school().GetSubject(0)->MaxHalls(), kMaxRooms);
  ASSERT_EQ(LoadBytes(teacher(kMaxCount, kMaxCount)), TLoadResult::Loaded) << school().LastReadError();
}

// The largest numbers a file may hold go through the data check, a run and the improvement pass:
// their sums and products stay within 32 bits (the sanitizer build watches).
TEST_F(DataFileFormatTest, TheLargestStoredNumbersPassTheCheckTheRunAndTheImprovement) {
  // Six days of 11 periods fill the whole grid. Total hours, load and substitutes take the largest
  // count, so the sums over the week are as large as the data allow.
  SchoolBuilder b;
  b.Days(6, 11).Subject("math").Subject("art").Grade("g", 2, kMaxCount).Teacher("zaid", kMaxCount);
  for (tSubject* subject : school().subjects()) {
    subject->SetMaxHalls(kMaxRooms);
    subject->SetGroupNo(kMaxGroupNo);
  }
  b.Assign("zaid", "math", b.Section("g", 1), 30);
  b.Assign("zaid", "art", b.Section("g", 2), 30);
  school().SchoolRec().SetRequiredBackups(kMaxCount);
  // Goes through the file first, so the run works on the values as read.
  ASSERT_EQ(LoadBytes(SaveBytes()), TLoadResult::Loaded) << school().LastReadError();
  EXPECT_EQ(school().GetSubject(0)->MaxHalls(), kMaxRooms);
  // The check, the run and the improvement pass each add these values together; an overflow here
  // shows under the sanitizer build.
  school().DataOk();
  school().RunAll();
  ImproveTimetable();
  EXPECT_GT(school().DonePeriodCount(), 0);
  ASSERT_EQ(LoadBytes(SaveBytes()), TLoadResult::Loaded) << school().LastReadError();
}

// Nothing any writer makes follows the end mark; bytes there are damage and the file is refused,
// rather than read as if they were not there.
TEST_F(DataFileFormatTest, BytesAfterTheEndMarkAreRefused) {
  DataFileBytes f(295);
  f.School().Subject(0, "math", 1);
  const std::string file = f.Finished();
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"one byte", file + std::string(1, '\0'), "1 bytes follow its end mark"},
      {"a second end mark", file + "\x02", "1 bytes follow its end mark"},
      {"a whole second file", file + file, "follow its end mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LoadBytes(c.bytes), TLoadResult::Failed);
    EXPECT_NE(school().LastReadError().find(c.error), std::string::npos) << school().LastReadError();
    ExpectEmptyDataSet();
  }
  // Without the trailing bytes, the same file loads.
  EXPECT_EQ(LoadBytes(file), TLoadResult::Loaded);
}

TEST_F(DataFileFormatTest, ADayCountBeyondTheGridIsRefused) {
  DataFileBytes f(295);
  // Day count 9, then the period count 7, and the rest of the record is absent. The exact message
  // shows that the day count is checked before any later field is read.
  f.Record(tDataType::dtSchool, 0).Text("s").Int(0).Bool(false).Text("").Int(2).Int(9).Int(7);
  ASSERT_EQ(LoadBytes(f.Finished()), TLoadResult::Failed);
  EXPECT_EQ(school().LastReadError(), "The data file holds a day count of 9, outside 1 to 6.");
}

}  // namespace
}  // namespace vantorel
