#pragma once
// The small entry school with lessons placed, one of them locked: what the corrections and
// deletions that take placed lessons out are tried on.
#include <string>

#include "EntrySchool.h"
#include "base/TextUtil.h"
#include "model/LessonsAtRisk.h"

namespace vantorel {

inline constexpr int kPlaced = 10;

class LessonsOutTest : public EntrySchoolTest {
 protected:
  // زيد's load of 10 allows him two lessons a day: he has two on days 1 to 4 (one of them the
  // shared activity, locked) and one on day 5. هدى's science double is on day 1.
  void SetUp() override {
    EntrySchoolTest::SetUp();
    for (int day = 1; day <= 4; ++day) Place(ElementOf("السابع", 1, "رياضيات"), day, 1);
    for (int day = 1; day <= 3; ++day) Place(ElementOf("السابع", 2, "رياضيات"), day, 2);
    Place(ElementOf("السابع", 2, "رياضيات"), 5, 1);
    Place(ElementOf("السابع", 1, "علوم"), 1, 2);
    Place(ElementOf("السابع", 2, "نشاط"), 4, 2, true);
    AsLoaded();
    ASSERT_EQ(Placed(), kPlaced);
  }
  static int Placed() { return CountPlacedLessons().placed; }
  static std::string Question(int removed) {
    return Format("سيُخرج هذا التعديل %d من الحصص الموزعة من الجداول، منها 0 حصة مثبتة.\nهل تريد المتابعة؟", removed);
  }
  void Undo() { fShell->Document().UndoStack().undo(); }
};

}  // namespace vantorel
