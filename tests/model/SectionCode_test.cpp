/*
 * Tests how a section's code is made from three things: the grade's code, the section's place
 * among that grade's sections in the school list, and the school's code type. Generated types are
 * worked out on every read, so moving, deleting or renaming shows at once. The custom type reads a
 * stored code instead. The fixture's Grade helper creates a grade with a code and a number of
 * sections.
 */
#include "model/SectionCode.h"

#include <gtest/gtest.h>

#include "base/InternalError.h"
#include "model/Grade.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class SectionCodeTest : public SchoolFixture {
 protected:
  TGrade* Grade(const std::string& code, int sections) {
    TGrade* grade = school().CreateGrade();
    grade->SetCode(code);
    grade->SetMySectionCount(sections);
    return grade;
  }
};

TEST_F(SectionCodeTest, EachCodeTypeNamesTheKthSectionOfTheGrade) {
  struct Case {
    int type, k;
    const char* expected;
  };
  // Arabic letters run out after 14 here, so k=15 falls back to digits. The custom type shows the
  // generated code in brackets.
  const Case cases[] = {
      {scDigits, 3, "6/3"},         {scDigits, 12, "6/12"},        {scLatinLetters, 1, "6/A"},
      {scLatinLetters, 3, "6/C"},   {scArabicLetters, 1, "6/أ"},   {scArabicLetters, 3, "6/ج"},
      {scArabicLetters, 14, "6/ن"}, {scArabicLetters, 15, "6/15"}, {scCustom, 2, "[6/2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.k));
    EXPECT_EQ(GeneratedSectionCode(c.type, "6/", c.k), c.expected);
  }
}

TEST_F(SectionCodeTest, CodesFollowTheCurrentOrderAndType) {
  TGrade* other = Grade("5/", 1);
  TGrade* grade = Grade("6/", 3);
  // A section of another grade between them does not count.
  tSection* between = school().CreateSection(other);
  between->MoveUp();
  between->MoveUp();
  ASSERT_EQ(between->ndx(), 2);
  tSection* third = school().GetSection(4);
  ASSERT_EQ(third->Grade(), grade);
  // Only sections of the same grade count, so between does not change third's number. between
  // itself is the second section of 5/.
  EXPECT_EQ(third->code(), "6/3");
  EXPECT_EQ(between->code(), "5/2");

  school().SchoolRec().SetSectionCode(scLatinLetters);
  EXPECT_EQ(third->code(), "6/C");
  delete school().GetSection(1);  // the first section of "6/"
  // With the first 6/ section gone, third is now the second of its grade.
  EXPECT_EQ(third->code(), "6/B");
  grade->SetCode("7/");
  EXPECT_EQ(third->code(), "7/B");
  school().SchoolRec().SetSectionCode(scArabicLetters);
  EXPECT_EQ(third->code(), "7/ب");
  EXPECT_EQ(third->InfoStr(), "7/ب");
}

TEST_F(SectionCodeTest, CustomCodesKeepWhatWasStored) {
  Grade("6/", 2);
  tSection* second = school().GetSection(1);
  EXPECT_EQ(second->customCode(), "6/2") << "generated when created";
  school().SchoolRec().SetSectionCode(scCustom);
  EXPECT_EQ(second->code(), "6/2");
  second->SetCode("علمي");
  EXPECT_EQ(second->code(), "علمي");

  // A section created under the custom type stores nothing and reads in brackets.
  tSection* added = school().CreateSection(school().GetGrade(0));
  EXPECT_EQ(added->customCode(), "");
  EXPECT_EQ(added->code(), "[6/3]");
  school().SchoolRec().SetSectionCode(scDigits);
  // Under a generated type the stored text is ignored, so the code reads 6/2 again.
  EXPECT_EQ(second->code(), "6/2");
}

TEST_F(SectionCodeTest, StoredCodesAreGeneratedAgainOnRequest) {
  Grade("6/", 2);
  school().SchoolRec().SetSectionCode(scLatinLetters);
  // GenerateSectionCode overwrites the stored code with the code of the current type. Under the
  // custom type it keeps what is stored.
  school().GenerateSectionCode(school().GetSection(1));
  EXPECT_EQ(school().GetSection(1)->customCode(), "6/B");
  school().SchoolRec().SetSectionCode(scCustom);
  school().GenerateSectionCode(school().GetSection(1));
  EXPECT_EQ(school().GetSection(1)->customCode(), "6/B");
}

TEST_F(SectionCodeTest, ASectionOutsideTheListHasNoCode) {
  // A section built outside the school list has no position among its grade's sections, so both
  // reading and generating its code throw.
  tSection loose;
  try {
    (void)loose.code();
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "p_error: section not found in TSection.getCode.");
  }
  try {
    school().GenerateSectionCode(&loose);
    FAIL();
  } catch (const TInternalError& e) {
    EXPECT_STREQ(e.what(), "p_error: section not found in Generate Section Code.");
  }
}

}  // namespace
}  // namespace vantorel
