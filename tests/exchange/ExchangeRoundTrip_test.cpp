// What the export writes, the import takes back: the school's structure survives the trip,
// names that need escaping and Arabic names included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "model/Element.h"
#include "model/Teacher.h"
#include "support/SchoolBuilder.h"

namespace vantorel {
namespace {

class ExchangeRoundTripTest : public ImportFixture {};

TEST_F(ExchangeRoundTripTest, ExportThenImportGivesBackTheStructure) {
  SchoolBuilder b;
  b.Days(5, 7);
  school().SchoolRec().SetName("مدرسة \"النور\" \\ الأهلية");
  school().SchoolRec().SetFirstDay(2);
  b.Grade("الأول", 2, 9).Grade("g \"2\"", 1, 4);
  b.Subject("رياضيات")
      .Subject("back\\slash \"quoted\"")
      // Control characters do not come back: the import drops them from names (see ExchangeImport).
      .Subject("slash/and {braces}");
  // The default load of a teacher without lessons is the one the import gives too.
  b.Teacher("أحمد \"الصغير\"", 14).Teacher("سارة", 4).Teacher("no lessons", 0);
  // Made teacher by teacher, as the import makes them, so that the lists come back in this order.
  b.Assign("أحمد \"الصغير\"", "رياضيات", b.Section("الأول", 1), 5);
  b.Assign("أحمد \"الصغير\"", "رياضيات", b.Section("الأول", 2), 5);
  b.Assign("أحمد \"الصغير\"", "slash/and {braces}", b.Section("g \"2\"", 1), 4);
  b.Assign("سارة", "back\\slash \"quoted\"", b.Section("الأول", 1), 4);
  const std::vector<std::string> before = Structure();
  const std::string document = ExchangeExportText();

  // Twice: the import rebuilds the data set each time.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(ImportExchangeText(document).outcome, TImportOutcome::Imported);
    EXPECT_TRUE(port.Messages().empty());
    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(ExchangeExportText().substr(0, document.find("\"timings\"")),
              document.substr(0, document.find("\"timings\"")));
  }
}

// The periods of the assignments the teacher takes part in: a shared lesson counts for all its
// teachers.
int PeriodsTaughtBy(const tTeacher* teacher) {
  int periods = 0;
  for (const tElement* element : School().Elements())
    periods += element->IsTeacher(teacher) ? element->PeriodCount() : 0;
  return periods;
}

std::vector<std::string> TeachersAtWork() {
  std::vector<std::string> lines;
  for (const tTeacher* teacher : School().Teachers()) {
    const int periods = PeriodsTaughtBy(teacher);
    lines.push_back(teacher->name() + " teaches " + std::to_string(periods) + ", load " +
                    std::to_string(teacher->TotalHours()));
  }
  return lines;
}

// A subject marked shared is taught to a section by several teachers together; the document names
// the lesson under each of them, and the import joins them again instead of dropping the second.
TEST_F(ExchangeRoundTripTest, SharedLessonsKeepEveryTeachersShare) {
  struct Case {
    const char* name;
    std::function<void(SchoolBuilder&)> assign;
  };
  const Case cases[] = {
      {"two teachers",
       [](SchoolBuilder& b) {
         b.AssignJoint({"t1", "t2"}, "sport", b.Section("g", 1), 2);
         b.Assign("t1", "math", b.Section("g", 1), 4);
         b.Assign("t3", "math", b.Section("g", 2), 4);
       }},
      {"three teachers",
       [](SchoolBuilder& b) {
         b.AssignJoint({"t1", "t2", "t3"}, "sport", b.Section("g", 1), 2);
       }},
      {"alone in one section, together in another",
       [](SchoolBuilder& b) {
         b.Assign("t2", "sport", b.Section("g", 1), 2);
         b.AssignJoint({"t3", "t1"}, "sport", b.Section("g", 2), 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    School().Empty();
    SchoolBuilder b;
    b.Days(5, 7).Grade("g", 2, 9).Subject("sport").Subject("math");
    b.SubjectNamed("sport")->Setshared(true);
    b.Teacher("t1").Teacher("t2").Teacher("t3");
    c.assign(b);
    // Each load is what the teacher teaches, as the document carries it.
    for (tTeacher* teacher : School().Teachers()) teacher->SetTotalHours(PeriodsTaughtBy(teacher));
    const std::vector<std::string> before = TeachersAtWork();
    const std::string document = ExchangeExportText();

    ASSERT_EQ(ImportExchangeText(document).outcome, TImportOutcome::Imported);
    EXPECT_EQ(port.Texts(), std::vector<std::string>{});
    EXPECT_EQ(TeachersAtWork(), before);
    EXPECT_EQ(ExchangeExportText().substr(0, document.find("\"timings\"")),
              document.substr(0, document.find("\"timings\"")));
  }
}

}  // namespace
}  // namespace vantorel
