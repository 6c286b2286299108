/*
 * Lays the school book out as sheets of text and reads such sheets back into a book.
 * SchoolBookSheets names every sheet with its columns, in the order each row's cells are written,
 * and a second list of columns. SchoolBookTables writes one heading row and then a row per record,
 * with an unset value as an empty cell. ReadSchoolBook first sets aside any sheet with too many
 * rows, malformed text or an unknown name. It then reads the known ones through TSheetReader,
 * dropping a row whose needed cell was refused, so the problems of all sheets land in one
 * TProblemList.
 */
#include "importers/SchoolBookLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/TextUtil.h"
#include "importers/BookCells.h"
#include "importers/SchoolBookNames.h"
#include "model/TimeTable.h"
#include "model/ValueRanges.h"
#include "platform/XlsxSpreadsheetXml.h"

namespace vantorel {
namespace {

using namespace book_names;

// A teacher's subjects in one cell.
constexpr const char* kListSeparator = "، ";

// Unset values become empty cells, so reading them back leaves them unset.
std::string Number(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }
std::string Flag(const std::optional<bool>& value) { return value ? (*value ? kYes : kNo) : std::string(); }
std::string List(const std::optional<std::vector<int>>& values) { return values ? NumberListText(*values) : ""; }
// Minutes after midnight as hours and minutes: 435 gives "07:15".
std::string Clock(const std::optional<int>& minutes) {
  return minutes ? fmt::format("{:02}:{:02}", *minutes / 60, *minutes % 60) : std::string();
}

// Items separated by kListSeparator; no items give an empty text.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : kListSeparator) + item;
  return text;
}

void AddSetting(TSheetTable& sheet, const char* item, std::string value) {
  sheet.rows.push_back({item, std::move(value)});
}

// Every setting gets a row, an unset one with an empty value, so the sheet always lists the full
// set.
TSheetTable SchoolSheet(const TBookSchool& school) {
  TSheetTable sheet{kSchoolSheet, {{kItem, kValue}}};
  AddSetting(sheet, kSchoolName, school.name.value_or(""));
  AddSetting(sheet, kCity, school.city.value_or(""));
  AddSetting(sheet, kNote, school.note.value_or(""));
  AddSetting(sheet, kFirstDay, school.firstDay.value_or(""));
  AddSetting(sheet, kDayCount, Number(school.dayCount));
  AddSetting(sheet, kDayLen, Number(school.dayLen));
  AddSetting(sheet, kBreaksBefore, List(school.breaksBefore));
  AddSetting(sheet, kRequiredBackups, Number(school.requiredBackups));
  AddSetting(sheet, kCloseExtra, Number(school.closeExtraPeriods));
  AddSetting(sheet, kDistribution, Number(school.distribution));
  AddSetting(sheet, kSectionCodeType, Number(school.sectionCodeType));
  return sheet;
}

template <class Record, class Cells>
TSheetTable RecordSheet(const TSheetSpec& spec, const std::vector<Record>& records, Cells cells) {
  // The heading is the spec's columns, so each cells function must give its texts in that same
  // order, one row per record in the book's order.
  TSheetTable sheet{spec.name, {{spec.columns.begin(), spec.columns.end()}}};
  for (const Record& record : records) sheet.rows.push_back(cells(record));
  return sheet;
}

// Finds a sheet's spec by its name; asking for a name SchoolBookSheets lacks throws
// std::logic_error.
const TSheetSpec& Spec(const char* name) {
  for (const TSheetSpec& spec : SchoolBookSheets())
    if (std::string_view(spec.name) == name) return spec;
  throw std::logic_error("no sheet spec");
}

// ---- Reading ----

std::string SettingNames() {
  // The settings a school sheet knows, listed in the problem for an unknown one.
  return Joined({kSchoolName, kCity, kNote, kFirstDay, kDayCount, kDayLen, kBreaksBefore, kRequiredBackups, kCloseExtra,
                 kDistribution, kSectionCodeType});
}

TBookSchool ReadSchoolSheet(const TSheetTable& table, TProblemList& problems) {
  TBookSchool school;
  TSheetReader reader(table, Spec(kSchoolSheet), problems);
  // Each item's first row number, so a repeat is refused naming the row that gave it first.
  std::map<std::string, int> seen;
  reader.ForEachRow([&](TRowReader& row) {
    const std::string item = row.Required(kItem);
    // An empty item sets nothing.
    if (item.empty()) return;
    if (!seen.emplace(item, row.Number()).second)
      return row.Refuse(kItem, fmt::format("\"{}\" is given twice (also in row {})", item, seen[item]),
                        fmt::format("«{}» مكرر (وهو أيضاً في السطر {})", item, seen[item]));
    const std::string value = row.Text(kValue);
    // An empty value leaves the setting unset rather than clearing it. The numbers are checked
    // against their ranges, such as closeExtraPeriods 0 to 2 and sectionCodeType 0 to 3.
    if (value.empty()) return;
    if (item == kSchoolName)
      school.name = value;
    else if (item == kCity)
      school.city = value;
    else if (item == kNote)
      school.note = value;
    else if (item == kFirstDay)
      school.firstDay = value;
    else if (item == kDayCount)
      school.dayCount = row.OptionalInt(kValue, 1, kMaxDays);
    else if (item == kDayLen)
      school.dayLen = row.OptionalInt(kValue, 1, kMaxPeriods);
    else if (item == kBreaksBefore)
      school.breaksBefore = row.OptionalIntList(kValue, 1, kMaxPeriods);
    else if (item == kRequiredBackups)
      school.requiredBackups = row.OptionalInt(kValue, 0, kMaxCount);
    else if (item == kCloseExtra)
      school.closeExtraPeriods = row.OptionalInt(kValue, 0, 2);
    else if (item == kDistribution)
      school.distribution = row.OptionalInt(kValue, 0, kMaxDistribution);
    else if (item == kSectionCodeType)
      school.sectionCodeType = row.OptionalInt(kValue, 0, 3);
    else
      row.Refuse(kItem,
                 fmt::format("\"{}\" is not a setting of the school; the settings are: {}", item, SettingNames()),
                 fmt::format("«{}» ليس من بيانات المدرسة، وهي: {}", item, SettingNames()));
  });
  return school;
}

// Malformed UTF-8 turns into U+FFFD on the way through UTF-16: two different byte strings would
// then be saved as one name.
bool IsWellFormedUtf8(const std::string& text) { return Utf16ToUtf8(Utf8ToUtf16(text)) == text; }

// Rows of one sheet: several times the lessons of the largest school (100 sections, 6 days of 11
// periods make 6,600 cells of the week).
constexpr size_t kMostRowsPerSheet = 50'000;

// A sheet whose texts cannot be trusted is not read at all: its problems are all the person sees of it.
bool Readable(const TSheetTable& table, TProblemList& problems) {
  // The +1 allows for the heading row: 50,001 rows pass and 50,002 do not.
  if (table.rows.size() > kMostRowsPerSheet + 1) {
    // Row 0 and no column place the problem on the sheet as a whole.
    problems.AddAt({table.name, 0, {}},
                   fmt::format("the sheet has more than {} rows; no school's workbook has so many", kMostRowsPerSheet),
                   fmt::format("في الورقة أكثر من {} سطر، ولا يبلغ ذلك ملف أي مدرسة", kMostRowsPerSheet));
    return false;
  }
  // The name is checked before the cells, and a bad name gives just one problem for the sheet.
  if (!IsWellFormedUtf8(table.name)) {
    problems.AddAt({table.name, 0, {}}, "the sheet's name is not UTF-8 text: save the workbook as UTF-8",
                   "اسم الورقة ليس نصاً بترميز UTF-8: احفظ الملف بترميز UTF-8");
    return false;
  }
  // Every bad cell is told, not just the first; r + 1 makes the row number 1-based and ColumnName
  // gives the column's name.
  bool readable = true;
  for (size_t r = 0; r < table.rows.size(); ++r)
    for (size_t c = 0; c < table.rows[r].size(); ++c)
      if (!IsWellFormedUtf8(table.rows[r][c])) {
        problems.AddAt({table.name, static_cast<int>(r) + 1, ColumnName(static_cast<long>(c) + 1)},
                       "this cell's text is not UTF-8: save the workbook as UTF-8",
                       "نص هذه الخلية ليس بترميز UTF-8: احفظ الملف بترميز UTF-8");
        readable = false;
      }
  return readable;
}

}  // namespace

// Built once on the first call; the returned reference stays valid for the rest of the program.
const std::vector<TSheetSpec>& SchoolBookSheets() {
  static const std::vector<TSheetSpec> sheets = {
      {kSchoolSheet, {kItem, kValue}, {kItem}},
      {kTimingSheet, {kTimingName, kStart, kPeriodLength, kTransition, kBreakLengths}, {kTimingName}},
      {kSubjectSheet, {kSubjectName, kSessionLen, kNoBreak, kRooms, kGroup, kShared, kMaxAtPeriod}, {kSubjectName}},
      {kGradeSheet,
       {kGradeName, kGradeCode, kSections, kWeekly, kDaily, kTiming, kSectionCodes, kWithoutPupils},
       {kGradeName}},
      {kGradeSubjectSheet, {kGrade, kSubject, kWeekly}, {kGrade, kSubject}},
      {kTeacherSheet,
       {kTeacherName, kLoad, kSpecialty, kMaxOnDay, kMaxAtPeriod, kMaxBackups, kMaxDailyBackups},
       {kTeacherName}},
      {kAssignmentSheet, {kTeacher, kSubject, kSection}, {kTeacher, kSubject, kSection}},
      {kBusySheet, {kTeacher, kDay, kPeriod}, {kTeacher, kDay, kPeriod}},
      {kClosedSheet, {kSection, kDay, kPeriod}, {kSection, kDay, kPeriod}},
      {kLessonSheet, {kSection, kSubject, kDay, kPeriod, kLocked, kRoom}, {kSection, kSubject, kDay, kPeriod}},
      {kRoomSheet, {kRoomName, kRoomCode, kCapacity, kRoomSubjects, kHomeSections}, {kRoomName}},
      {kRoomClosedSheet, {kRoom, kDay, kPeriod}, {kRoom, kDay, kPeriod}},
  };
  return sheets;
}

// Space-separated, so {4, 6} gives "4 6"; an empty list gives an empty text.
std::string NumberListText(const std::vector<int>& numbers) {
  std::string text;
  for (int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
  return text;
}

// Sheets go in a fixed order: school, timings, subjects, grades, grade subjects, teachers,
// assignments, busy, closed and lessons. The two room sheets follow only when there are rooms, and
// the trims below rely on which sheet is last at each point.
TSheetTables SchoolBookTables(const TSchoolBook& book) {
  TSheetTables tables;
  tables.push_back(SchoolSheet(book.school));
  tables.push_back(RecordSheet(Spec(kTimingSheet), book.timings, [](const TBookTiming& t) {
    return std::vector<std::string>{t.name, Clock(t.start), Number(t.periodLength), Number(t.transitionLength),
                                    List(t.breakLengths)};
  }));
  tables.push_back(RecordSheet(Spec(kSubjectSheet), book.subjects, [](const TBookSubject& s) {
    return std::vector<std::string>{s.name,          Number(s.sessionLen), Flag(s.noBreak),    Number(s.rooms),
                                    Number(s.group), Flag(s.shared),       List(s.maxAtPeriod)};
  }));
  // withoutPupils is the grades' last column, and this sheet is tables.back() at the check that
  // follows, so its pop_back drops exactly that column from the heading and every row.
  tables.push_back(RecordSheet(Spec(kGradeSheet), book.grades, [](const TBookGrade& g) {
    return std::vector<std::string>{g.name,
                                    g.code,
                                    Number(g.sections),
                                    Number(g.totalHours),
                                    Number(g.dayLen),
                                    g.timing.value_or(""),
                                    g.sectionCodes ? Joined(*g.sectionCodes) : std::string(),
                                    g.withoutPupils ? Joined(*g.withoutPupils) : std::string()};
  }));
  // A school whose sections all have pupils has the grades' sheet it had before the mark was known.
  if (std::none_of(book.grades.begin(), book.grades.end(), [](const TBookGrade& g) { return g.withoutPupils.has_value(); }))
    for (std::vector<std::string>& row : tables.back().rows) row.pop_back();
  // The weekly periods are always written, never empty, as the reader takes a required number
  // there.
  tables.push_back(RecordSheet(Spec(kGradeSubjectSheet), book.gradeSubjects, [](const TBookGradeSubject& g) {
    return std::vector<std::string>{g.grade, g.subject, std::to_string(g.periods)};
  }));
  tables.push_back(RecordSheet(Spec(kTeacherSheet), book.teachers, [](const TBookTeacher& t) {
    return std::vector<std::string>{t.name,
                                    Number(t.load),
                                    Joined(t.subjects),
                                    List(t.maxOnDay),
                                    List(t.maxAtPeriod),
                                    Number(t.maxBackups),
                                    Number(t.maxDailyBackups)};
  }));
  tables.push_back(RecordSheet(Spec(kAssignmentSheet), book.assignments, [](const TBookAssignment& a) {
    return std::vector<std::string>{a.teacher, a.subject, a.section};
  }));
  // One layout serves busy, closed and unavailable-room cells: owner, day, period.
  const auto cell = [](const TBookCell& c) {
    return std::vector<std::string>{c.owner, c.day, std::to_string(c.period)};
  };
  tables.push_back(RecordSheet(Spec(kBusySheet), book.busy, cell));
  tables.push_back(RecordSheet(Spec(kClosedSheet), book.closed, cell));
  tables.push_back(RecordSheet(Spec(kLessonSheet), book.lessons, [](const TBookLesson& l) {
    return std::vector<std::string>{l.section, l.subject, l.day, std::to_string(l.period), Flag(l.locked), l.room};
  }));
  // A school without rooms has the workbook it had before rooms were known: no rooms' sheets, and
  // no column of the lessons' rooms.
  if (book.rooms.empty()) {
    // The lessons' sheet is tables.back() here and the room is its last column, so the heading and
    // each row lose it.
    for (std::vector<std::string>& row : tables.back().rows) row.pop_back();
    return tables;
  }
  // With rooms, the rooms' sheet and their unavailable periods follow the lessons.
  tables.push_back(RecordSheet(Spec(kRoomSheet), book.rooms, [](const TBookRoom& r) {
    return std::vector<std::string>{r.name, r.code, Number(r.capacity), Joined(r.subjects), Joined(r.homeSections)};
  }));
  tables.push_back(RecordSheet(Spec(kRoomClosedSheet), book.roomsClosed, cell));
  return tables;
}

// A sample workbook with one record of each kind and every sheet and column, since it has rooms
// and a set, though empty, list of sections without pupils.
TSheetTables SchoolBookTemplate() {
  TSchoolBook book;
  // In field order: 5 days of 7 periods, 1 required backup, 0 extra closed periods, distribution
  // 0, a break before period 4, section code type 0.
  book.school = {"مدرسة المثال", "المدينة", "", "الأحد", 5, 7, 1, 0, 0, std::vector<int>{4}, 0};
  // Starts at 7 * 60 + 15 = 435 minutes, written as 07:15, with 45-minute periods, no transition
  // and one 20-minute break.
  book.timings.push_back({0, "الدوام الصباحي", 7 * 60 + 15, 45, 0, std::vector<int>{20}});
  book.subjects.push_back({0, "الرياضيات", 1, 0, 0, false, false, std::nullopt});
  book.grades.push_back(
      {0, "الصف السابع", "7/", 2, 30, 7, std::string("الدوام الصباحي"), std::nullopt, std::vector<std::string>{}});
  book.gradeSubjects.push_back({0, "الصف السابع", "الرياضيات", 5});
  // The single number in {6} stands for every day, as Values writes it.
  book.teachers.push_back({0, "أحمد الخطيب", 10, 1, 1, {"الرياضيات"}, std::vector<int>{6}, std::nullopt});
  book.assignments.push_back({0, "أحمد الخطيب", "الرياضيات", "7/1"});
  book.busy.push_back({0, "أحمد الخطيب", "الأحد", 1});
  book.closed.push_back({0, "7/2", "الخميس", 7});
  book.lessons.push_back({0, "7/1", "الرياضيات", "الأحد", 2, true, 0, "مختبر الحاسوب"});
  book.rooms.push_back({0, "مختبر الحاسوب", "ح1", 30, {"الرياضيات"}, {}});
  // A room with no code that serves only as the home room of 7/1.
  book.rooms.push_back({0, "قاعة 7/1", "", 35, {}, {"7/1"}});
  book.roomsClosed.push_back({0, "مختبر الحاسوب", "الخميس", 6});
  return SchoolBookTables(book);
}

// Collects every problem across all sheets instead of stopping at the first; the book holds only
// the rows that came through.
TSchoolBook ReadSchoolBook(const TSheetTables& tables, TProblemList& problems) {
  TSchoolBook book;
  std::vector<const TSheetTable*> readable;
  for (const TSheetTable& table : tables) {
    // An unreadable sheet is skipped whole, known name or not.
    if (!Readable(table, problems)) continue;
    bool known = false;
    for (const TSheetSpec& spec : SchoolBookSheets()) known = known || table.name == spec.name;
    if (known) {
      readable.push_back(&table);
      continue;
    }
    std::string names;
    // The problem for an unknown sheet lists every sheet name the workbook may have.
    for (const TSheetSpec& spec : SchoolBookSheets())
      names += (names.empty() ? "" : kListSeparator) + std::string(spec.name);
    problems.AddAt({table.name, 0, {}}, "this is not a sheet of the school workbook; its sheets are: " + names,
                   "هذه ليست من أوراق ملف المدرسة، وأوراقه هي: " + names);
  }
  const auto find = [&readable](const char* name) -> const TSheetTable* {
    for (const TSheetTable* table : readable)
      if (table->name == name) return table;
    return nullptr;
  };
  // Each row's record, unless a cell it cannot be without was refused.
  const auto sheet = [&](const char* name, auto& into, auto read) {
    if (const TSheetTable* table = find(name)) {
      TSheetReader reader(*table, Spec(name), problems);
      reader.ForEachRow([&](TRowReader& row) {
        auto record = read(row);
        if (!row.Incomplete()) into.push_back(std::move(record));
      });
    }
  };
  // The school sheet holds one setting per row, so it has its own reader.
  if (const TSheetTable* table = find(kSchoolSheet)) book.school = ReadSchoolSheet(*table, problems);
  sheet(kTimingSheet, book.timings, [&](TRowReader& row) {
    return TBookTiming{row.Number(),
                       row.Required(kTimingName),
                       row.Clock(kStart),
                       row.OptionalInt(kPeriodLength, 1, kMinutesPerDay),
                       row.OptionalInt(kTransition, 0, kMinutesPerDay),
                       row.OptionalIntList(kBreakLengths, 0, kMinutesPerDay)};
  });
  sheet(kSubjectSheet, book.subjects, [&](TRowReader& row) {
    return TBookSubject{row.Number(),
                        row.Required(kSubjectName),
                        row.OptionalInt(kSessionLen, 1, kMaxPeriods),
                        row.OptionalInt(kRooms, 0, kMaxRooms),
                        row.OptionalInt(kGroup, 0, kMaxGroupNo),
                        row.OptionalFlag(kNoBreak),
                        row.OptionalFlag(kShared),
                        row.OptionalIntList(kMaxAtPeriod, 0, kMaxDays)};
  });
  sheet(kGradeSheet, book.grades, [&](TRowReader& row) {
    const std::string timing = row.Text(kTiming);
    // An empty section-codes cell leaves the codes unset, not an empty list.
    return TBookGrade{row.Number(),
                      row.Required(kGradeName),
                      row.Required(kGradeCode),
                      row.OptionalInt(kSections, 0, kMaxSectionsPerGrade),
                      row.OptionalInt(kWeekly, 0, kMaxCount),
                      row.OptionalInt(kDaily, 1, kMaxPeriods),
                      timing.empty() ? std::nullopt : std::optional<std::string>(timing),
                      row.Text(kSectionCodes).empty()
                          ? std::nullopt
                          : std::optional<std::vector<std::string>>(row.NameList(kSectionCodes)),
                      // An empty cell marks none; a workbook without the column keeps the marks.
                      row.Has(kWithoutPupils) ? std::optional(row.NameList(kWithoutPupils)) : std::nullopt};
  });
  // The weekly periods are a required number from 0 to kMaxCount.
  sheet(kGradeSubjectSheet, book.gradeSubjects, [&](TRowReader& row) {
    return TBookGradeSubject{row.Number(), row.Required(kGrade), row.Required(kSubject),
                             row.Int(kWeekly, 0, kMaxCount)};
  });
  sheet(kTeacherSheet, book.teachers, [&](TRowReader& row) {
    return TBookTeacher{row.Number(),
                        row.Required(kTeacherName),
                        row.OptionalInt(kLoad, 0, kMaxCount),
                        row.OptionalInt(kMaxBackups, 0, kMaxCount),
                        row.OptionalInt(kMaxDailyBackups, 0, kMaxPeriods),
                        row.NameList(kSpecialty),
                        row.OptionalIntList(kMaxOnDay, 0, kMaxPeriods),
                        row.OptionalIntList(kMaxAtPeriod, 0, kMaxDays)};
  });
  sheet(kAssignmentSheet, book.assignments, [&](TRowReader& row) {
    return TBookAssignment{row.Number(), row.Required(kTeacher), row.Required(kSubject), row.Required(kSection)};
  });
  // Makes the reader of a cell sheet for the given owner column: owner and day are required, and
  // the period runs 1 to kMaxPeriods.
  const auto cells = [](const char* owner) {
    return [owner](TRowReader& row) {
      return TBookCell{row.Number(), row.Required(owner), row.Required(kDay), row.Int(kPeriod, 1, kMaxPeriods)};
    };
  };
  sheet(kBusySheet, book.busy, cells(kTeacher));
  sheet(kClosedSheet, book.closed, cells(kSection));
  // Set by the sheet's presence alone, so an empty closed sheet still counts as complete.
  book.closedComplete = FindSheet(tables, kClosedSheet) != nullptr;
  // Rooms are read before lessons, whatever order the sheets stand in within the file.
  sheet(kRoomSheet, book.rooms, [&](TRowReader& row) {
    return TBookRoom{row.Number(),
                     row.Required(kRoomName),
                     row.Text(kRoomCode),
                     row.OptionalInt(kCapacity, 0, kMaxRoomCapacity),
                     row.NameList(kRoomSubjects),
                     row.NameList(kHomeSections)};
  });
  sheet(kRoomClosedSheet, book.roomsClosed, cells(kRoom));
  // The same rule for the sheet of unavailable rooms.
  book.roomsClosedComplete = FindSheet(tables, kRoomClosedSheet) != nullptr;
  // A blank locked cell counts as locked, length is 0 for any session, and an empty room text
  // means none set by hand.
  sheet(kLessonSheet, book.lessons, [&](TRowReader& row) {
    return TBookLesson{row.Number(),
                       row.Required(kSection),
                       row.Required(kSubject),
                       row.Required(kDay),
                       row.Int(kPeriod, 1, kMaxPeriods),
                       row.OptionalFlag(kLocked).value_or(true),
                       0,
                       row.Text(kRoom)};
  });
  return book;
}

}  // namespace vantorel
