// The school record in the data file.
#include "model/SchoolRec.h"
#include "model/TimeTable.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {
namespace {

// Contact data never leave the machine: every file holds these words in their places, and
// reading clears the fields again.
constexpr const char* kCityPlaceholder = "city";
constexpr const char* kFileNamePlaceholder = "FileName";
constexpr const char* kEmailPlaceholder = "email";
constexpr const char* kCountryPlaceholder = "country";
constexpr const char* kPhonePlaceholder = "phone";
constexpr const char* kMobilePlaceholder = "mobile";
// The file name a read school record carries.
constexpr const char* kReadFileName = "SCOL000n.VTR";

}  // namespace

void TSchoolRec::save2(TByteWriter& stream) const {
  tSerialNo::save2(stream);
  stream.WriteText(fSchoolName);
  stream.WriteInt32(fDestribution);
  stream.WriteBool(fSharedExists);
  // The city and the note are the person's own texts, so they are kept (an older habit wrote
  // placeholders in their place).
  stream.WriteText(fCity);
  stream.WriteInt32(fFirstDay);
  stream.WriteInt32(fDayCount);
  stream.WriteInt32(fDayLen);
  stream.WriteInt32(fSectionCode);
  stream.WriteInt32(fReserved[0]);
  stream.WriteInt32(fReserved[1]);
  stream.WriteText(fNote);
  stream.WriteText(kFileNamePlaceholder);
  WriteBlock(stream, fBreaks);
  for (size_t i = 2; i < fReserved.size(); ++i) stream.WriteInt32(fReserved[i]);
  stream.WriteBool(fSameDayLen);
  stream.WriteBool(fSeveralTimings);
  stream.WriteInt32(fRequiredBackups);
  if (WrittenAbove(kLimitsAfter)) {
    stream.WriteInt32(fCloseExtraPeriods);
    stream.WriteInt32(fPeriodLen);
    stream.WriteInt32(fBreakLen);
    stream.WriteBool(fSameTiming);
    for (const char* placeholder : {kEmailPlaceholder, kCountryPlaceholder, kPhonePlaceholder, kMobilePlaceholder}) {
      stream.WriteText(placeholder);
    }
  }
}

void TSchoolRec::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fSchoolName = stream.ReadText();
  // Chooses the evaluation of the improvement pass; there are only these.
  fDestribution = CheckRange(stream.ReadInt32(), 0, kMaxDistribution, "an evaluation kind of");
  if (ReadAbove(kFlagsAfter)) fSharedExists = stream.ReadBool();
  fCity = stream.ReadText();
  // Files of the older habit hold the placeholder, not a city.
  if (fCity == kCityPlaceholder) fCity.clear();
  // The grids hold at most 6 days of 11 periods; other week shapes only come from damaged files.
  fFirstDay = CheckRange(stream.ReadInt32(), 1, 7, "a first weekday of");
  fDayCount = CheckRange(stream.ReadInt32(), 1, kMaxDays, "a day count of");
  fDayLen = CheckRange(stream.ReadInt32(), 1, kMaxPeriods, "a day length of");
  if (ReadAbove(kSectionCodeAfter)) fSectionCode = CheckRange(stream.ReadInt32(), 0, 3, "a section code type of");
  fReserved[0] = stream.ReadInt32();
  fReserved[1] = stream.ReadInt32();
  fNote = stream.ReadText();
  stream.ReadText();  // file name: replaced below
  ReadBlock(stream, fBreaks);
  for (size_t i = 2; i < fReserved.size(); ++i) fReserved[i] = stream.ReadInt32();
  fSameDayLen = stream.ReadBool();
  fSeveralTimings = stream.ReadBool();
  fRequiredBackups = CheckRange(stream.ReadInt32(), 0, kMaxCount, "a number of substitutes per period of");
  if (ReadAbove(kLimitsAfter)) {
    fCloseExtraPeriods = stream.ReadInt32();
    // New bell schedules are built from these.
    fPeriodLen = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a period length of");
    fBreakLen = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a break length of");
    fSameTiming = stream.ReadBool();
    for (int i = 0; i < 4; ++i) stream.ReadText();  // contact data: never kept
  }
  fEmail.clear();
  fCountry.clear();
  fSchoolPhone.clear();
  fMobile.clear();
  fFileName = kReadFileName;
}

}  // namespace vantorel
