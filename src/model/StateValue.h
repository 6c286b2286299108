#pragma once
// The state codes of a timetable cell and the named sets of them that the engine reads.
// The numeric values are stored in data files and must never change.
#include <cstdint>
#include <initializer_list>

namespace vantorel {

enum class tStateValue : uint8_t {
  spc = 0,                 // free, open, nothing booked
  single = 1,              // a booked one-period session (shown, never stored)
  svDifferentHours = 2,    // a block meets two different sessions (LongState only)
  SectionClosed = 3,       // the section has no lesson here
  TeacherBusy = 4,         // the teacher's busy mark
  no = 5,                  // not used
  Lock = 6,                // a booked locked session
  twins = 7,               // a booked session of two or more periods
  CourseBsy = 8,           // not used
  meeting = 9,             // blocked like a busy mark (older files)
  svMultiTeacher = 10,     // a booked session of a multi-teacher element
  noTeacherAtPeriod = 11,  // the teacher's maximum at this period is 0
  noTeacherOnDay = 12,     // the teacher's maximum for this day is 0
  noSubjectAtPeriod = 13,  // none of the teacher's subjects may be taught at this period
  noSection = 14,          // every section of the teacher is closed here; a block past the day's end
  svSessionBroken = 15,    // the block would span a forbidden break (LongState only)
  AllLocked = 16,          // every open section of the teacher holds a locked session here
  svAllBusy = 17,          // no element of the section has all its teachers free here
};

inline constexpr int kStateValueCount = 18;

constexpr uint8_t StateByte(tStateValue s) { return static_cast<uint8_t>(s); }

// A set of state codes; a plain bit mask so that membership tests cost one AND.
class tStateValueSet {
 public:
  constexpr tStateValueSet() = default;
  constexpr tStateValueSet(std::initializer_list<tStateValue> states) {
    for (tStateValue s : states) fBits |= Bit(s);
  }

  constexpr bool Contains(tStateValue s) const { return (fBits & Bit(s)) != 0; }
  // Codes above the last named one (possible in damaged files) belong to no set.
  constexpr bool ContainsByte(uint8_t code) const { return code < 32 && (fBits & (1u << code)) != 0; }

  constexpr tStateValueSet operator+(const tStateValueSet& other) const { return FromBits(fBits | other.fBits); }
  constexpr tStateValueSet operator+(tStateValue s) const { return FromBits(fBits | Bit(s)); }
  constexpr tStateValueSet operator-(const tStateValueSet& other) const { return FromBits(fBits & ~other.fBits); }
  constexpr bool operator==(const tStateValueSet& other) const = default;
  constexpr uint32_t Bits() const { return fBits; }

 private:
  static constexpr uint32_t Bit(tStateValue s) { return 1u << static_cast<uint8_t>(s); }
  static constexpr tStateValueSet FromBits(uint32_t bits) {
    tStateValueSet set;
    set.fBits = bits;
    return set;
  }
  uint32_t fBits = 0;
};

// The states a booked cell shows.
inline constexpr tStateValueSet BookedStates{tStateValue::single, tStateValue::Lock, tStateValue::twins,
                                             tStateValue::svMultiTeacher};
// The periods an owner can use: free or booked.
inline constexpr tStateValueSet AvailableStates = tStateValueSet{tStateValue::spc} + BookedStates;
// A period (or block) in one of these cannot take a lesson.
inline constexpr tStateValueSet BlockingStates{
    tStateValue::SectionClosed,     tStateValue::TeacherBusy,     tStateValue::meeting,
    tStateValue::noTeacherAtPeriod, tStateValue::noTeacherOnDay,  tStateValue::noSubjectAtPeriod,
    tStateValue::noSection,         tStateValue::svSessionBroken, tStateValue::AllLocked};

inline bool IsBooked(tStateValue s) { return BookedStates.Contains(s); }

}  // namespace vantorel
