// A bell schedule in the data file, with its intervals in order.
#include "model/Timing.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {
namespace {

// Kind byte, empty description, length.
constexpr size_t kSmallestIntervalBytes = 1 + 4 + 4;

}  // namespace

void TTiming::save2(TByteWriter& stream) const {
  // Reading the intervals fills an empty schedule from the school record first, as every reader
  // of a schedule does; so a schedule is written as it is always seen.
  auto& self = const_cast<TTiming&>(*this);
  const int count = self.IntervalCount();
  tSerialNo::save2(stream);
  stream.WriteText(fTimingName);
  stream.WriteInt32(fStartTime);
  stream.WriteInt32(fPeriodLength);
  stream.WriteInt32(fTransitionLength);
  stream.WriteInt32(count);
  for (const auto& interval : fIntervals) {
    stream.WriteByte(static_cast<uint8_t>(interval->IntervalType()));
    stream.WriteText(interval->StoredDescription());
    stream.WriteInt32(interval->Length());
  }
}

void TTiming::Load2(TByteReader& stream) {
  tSerialNo::Load2(stream);
  fTimingName = stream.ReadText();
  // Clock times are sums of these; a day has no more minutes.
  fStartTime = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a start time of");
  fPeriodLength = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a period length of");
  fTransitionLength = CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "a transition length of");
  const int32_t count = ReadCount(stream, kSmallestIntervalBytes, "bell schedule intervals");
  fIntervals.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto interval = std::make_unique<TInterval>(this);
    const uint8_t kind = stream.ReadByte();
    CheckRange(kind, 0, static_cast<int32_t>(TIntervalTypes::itOther), "an interval kind of");
    interval->SetIntervalType(static_cast<TIntervalTypes>(kind));
    interval->SetDescription(stream.ReadText());
    interval->SetLength(CheckRange(stream.ReadInt32(), 0, kMinutesPerDay, "an interval length of"));
    fIntervals.push_back(std::move(interval));
  }
}

}  // namespace vantorel
