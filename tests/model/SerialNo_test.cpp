/*
 * Checks the part that every stored record starts with. Save writes a type byte, a 32-bit size and
 * the record's position in its list. Load reads the size and position back. It throws
 * TFileFormatError when FileVersion is too old (266 here) and when the stored position disagrees
 * with the record's place in its list. The last test shows the byte reader throwing instead of
 * reading past its end.
 */
#include "model/SerialNo.h"

#include <gtest/gtest.h>

#include "base/ByteStream.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "model/RecordList.h"
#include "model/Subject.h"
#include "model/Timing.h"
#include "support/ModelFixture.h"

namespace vantorel {
namespace {

class SerialNoTest : public SchoolFixture {};

// A record with only the base part, so that the tests see exactly what the base writes and reads.
class BareRecord : public tSerialNo {
 public:
  BareRecord() : tSerialNo(tDataType::dtSubject) {}
};

TEST_F(SerialNoTest, BasePartWritesTypeSizeAndPosition) {
  TRecordList list;
  BareRecord first;
  BareRecord second;
  first.AddToList(&list);
  second.AddToList(&list);
  TByteWriter out;
  second.Save(out);
  // One type byte plus two 32-bit integers gives 1 + 4 + 4 = 9.
  ASSERT_EQ(out.Size(), 9u);
  TByteReader in(out.Bytes());
  EXPECT_EQ(in.ReadByte(), static_cast<uint8_t>(tDataType::dtSubject));
  const int32_t size = in.ReadInt32();
  // The size is only held to a window, not pinned to one value.
  EXPECT_GE(size, 12345);
  EXPECT_LE(size, 35800);
  // second was the second record added, so its position is 1.
  EXPECT_EQ(in.ReadInt32(), 1);
}

TEST_F(SerialNoTest, BellScheduleWritesZeroSize) {
  TTiming* timing = school().CreateTiming();
  EXPECT_EQ(timing->DataSize(), 0);
}

TEST_F(SerialNoTest, LoadChecksVersionAndPosition) {
  TRecordList list;
  BareRecord first;
  BareRecord other;
  first.AddToList(&list);
  other.AddToList(&list);
  BareRecord* subject = &first;
  TByteWriter out;
  out.WriteInt32(20000);
  out.WriteInt32(0);

  FileVersion = 266;
  TByteReader tooOld(out.Bytes());
  EXPECT_THROW(subject->Load(tooOld), TFileFormatError);

  FileVersion = 295;
  TByteReader good(out.Bytes());
  subject->Load(good);
  EXPECT_TRUE(good.AtEnd());

  // first, at position 0, matched the stored 0, but other sits at 1. The position integer starts
  // at byte 4, after the 4-byte size, which is why the message names that byte.
  TByteReader mismatch(out.Bytes());
  try {
    other.Load(mismatch);
    FAIL() << "no error";
  } catch (const TFileFormatError& e) {
    EXPECT_STREQ(e.what(),
                 "The data file is damaged: at byte 4 a record numbered 0 stands where number 1 of its list belongs.");
  }
}

TEST(ByteStreamTest, ReaderRefusesToReadPastTheEnd) {
  TByteWriter out;
  out.WriteText("مدرسة");
  out.WriteInt16(-2);
  TByteReader in(out.Bytes());
  EXPECT_EQ(in.ReadText(), "مدرسة");
  EXPECT_EQ(in.ReadInt16(), -2);
  EXPECT_THROW(in.ReadByte(), TFileFormatError);

  TByteWriter hugeLength;
  hugeLength.WriteInt32(0x7FFFFFFF);
  TByteReader lying(hugeLength.Bytes());
  EXPECT_THROW(lying.ReadText(), TFileFormatError);
}

}  // namespace
}  // namespace vantorel
