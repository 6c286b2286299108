// The document handed to the platform: the file export's own, or the plain reason why not.
#include "exchange/PlatformExport.h"

#include <gtest/gtest.h>

#include "exchange/ExchangeExport.h"
#include "model/Subject.h"
#include "support/SchoolBuilder.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {
namespace {

class PlatformExportTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    // The school for both tests: grade g, subject art and teachers a and b.
    b.Days(1, 2).Grade("g", 1).Subject("art").Teacher("a").Teacher("b");
  }
  SchoolBuilder b;
};

TEST_F(PlatformExportTest, IsTheExchangeDocument) {
  b.Place(b.Assign("a", "art", b.Section("g"), 1), 1, 1);
  // The port records every message shown, and it exists before the export so that any refusal
  // lands in it.
  ScriptedPort port;
  const std::optional<std::string> document = PlatformExportDocument();
  ASSERT_TRUE(document);
  EXPECT_EQ(*document, ExchangeExportText());
  // A successful export shows no message at all.
  EXPECT_TRUE(port.Messages().empty());
}

TEST_F(PlatformExportTest, AJointLessonIsRefusedWithThePlainReason) {
  // Marking art as shared lets it be assigned jointly to both a and b.
  b.SubjectNamed("art")->Setshared(true);
  b.Place(b.AssignJoint({"a", "b"}, "art", b.Section("g"), 1), 1, 1);
  ScriptedPort port;
  // The export returns no document, and the reason reaches the user as a single message.
  EXPECT_FALSE(PlatformExportDocument());
  ASSERT_EQ(port.Messages().size(), 1u);
  EXPECT_EQ(port.LastText(), kOneTeacherPerLessonText);
  EXPECT_EQ(port.Last().caption, "خطأ");
}

}  // namespace
}  // namespace vantorel
