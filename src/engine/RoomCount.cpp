#include "engine/RoomCount.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "engine/RoomIndex.h"
#include "model/DataManipulation.h"
#include "model/Element.h"
#include "model/Hour.h"
#include "model/SchoolData.h"
#include "model/Section.h"
#include "model/Subject.h"

namespace vantorel {
namespace {

using TWord = TRoomIndex::TWord;

// The lessons at one cell that need named rooms, each with the rooms it may take there, matched to
// rooms by Kuhn's augmenting paths. Kept between cells, so the search's questions allocate nothing.
class TCellMatching {
 public:
  // The lessons at the cell whose subjects have named rooms, each once.
  void Gather(int day, int period, TRoomIndex& index) {
    fWords = index.Words();
    fRoomCount = index.RoomCount();
    fHours.clear();
    fOptions.clear();
    fAside.clear();
    // A lesson of several sections stands in each of their grids. In its own section's grid it is
    // met once; met in another's, it is set aside and taken unless it was met already.
    for (const tSection* section : SchoolData().Sections()) {
      const tHour* held = section->GetSessionTbl(day, period);
      if (held == nullptr || held->Subject() == nullptr) continue;
      if (held->Section() == section) {
        Add(held, index.Usable(*held->Subject(), day, period));
      } else {
        fAside.push_back(held);
      }
    }
    for (const tHour* held : fAside) {
      if (std::find(fHours.begin(), fHours.end(), held) == fHours.end()) {
        Add(held, index.Usable(*held->Subject(), day, period));
      }
    }
  }
  // How many of the lessons may take one of `rooms`.
  size_t Contenders(const TWord* rooms) const {
    size_t count = 0;
    for (const TWord* options : fOptions) count += Meets(options, rooms) ? 1 : 0;
    return count;
  }
  // Whether one more lesson, which may take `options`, finds a room beside the lessons there: the
  // lessons first (one that finds none keeps none), then the new one last, which the others may
  // make way for so long as each keeps a room. The answer is whether the largest matching grows by
  // the new lesson, which depends neither on the order of the lessons nor on that of the rooms.
  bool FitsOneMore(const TWord* options) {
    fHolder.assign(fRoomCount, kNone);
    fTried.assign(fWords, 0);
    fOptions.push_back(options);
    for (size_t l = 0; l < fOptions.size(); ++l) {
      std::fill(fTried.begin(), fTried.end(), 0);
      if (!Augment(l) && l + 1 == fOptions.size()) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // `options` null: the subject has no named rooms, and the lesson needs none of them.
  void Add(const tHour* hour, const TWord* options) {
    if (options == nullptr) return;
    fHours.push_back(hour);
    fOptions.push_back(options);
  }

  bool Meets(const TWord* a, const TWord* b) const {
    for (size_t w = 0; w < fWords; ++w) {
      if ((a[w] & b[w]) != 0) return true;
    }
    return false;
  }
  // Lesson `l` finds a room, moving others along where they can go.
  bool Augment(size_t l) {
    const TWord* options = fOptions[l];
    for (size_t w = 0; w < fWords; ++w) {
      for (TWord untried; (untried = options[w] & ~fTried[w]) != 0;) {
        const int bit = std::countr_zero(untried);
        fTried[w] |= TWord{1} << bit;
        const size_t room = w * TRoomIndex::kWordBits + static_cast<size_t>(bit);
        if (fHolder[room] == kNone || Augment(fHolder[room])) {
          fHolder[room] = l;
          return true;
        }
      }
    }
    return false;
  }

  size_t fWords = 1;
  size_t fRoomCount = 0;
  std::vector<const tHour*> fHours;
  std::vector<const tHour*> fAside;    // met in another section's grid
  std::vector<const TWord*> fOptions;  // per lesson, the new one last
  std::vector<size_t> fHolder;         // per room, the lesson in it
  std::vector<TWord> fTried;
};

// Whether a lesson of the subject fits at the cell beside the lessons there.
bool FitsAt(int day, int period, const tSubject& subject, TRoomIndex& index, TCellMatching& matching) {
  const TWord* usable = index.Usable(subject, day, period);
  size_t usableCount = 0;
  for (size_t w = 0; w < index.Words(); ++w) usableCount += static_cast<size_t>(std::popcount(usable[w]));
  if (usableCount == 0) return false;
  matching.Gather(day, period, index);
  // The common case, answered without the matching: more usable rooms than lessons there that any
  // of them serves, so one stays free whatever the others take.
  if (matching.Contenders(usable) < usableCount) return true;
  return matching.FitsOneMore(usable);
}

}  // namespace

bool HasNamedRooms(const tSubject& subject) {
  if (const TRoomIndex* index = PassRoomIndex()) return index->HasNamedRooms(subject);
  return SchoolData().HasRooms() && subject.NamedRoomCount() > 0;
}

int NamedRoomsLeft(int theDay, int theLesson, const tElement& theElement) {
  static thread_local TCellMatching matching;
  std::optional<TRoomIndex> own;
  TRoomIndex& index = PassRoomIndex() != nullptr ? *PassRoomIndex() : own.emplace();
  const tSubject& subject = *theElement.subject();
  const int last = std::min(theLesson + std::max(1, theElement.SessionLen()) - 1, SchoolData().DayLen());
  for (int period = theLesson; period <= last; ++period) {
    if (!FitsAt(theDay, period, subject, index, matching)) return 0;
  }
  return 1;
}

}  // namespace vantorel
