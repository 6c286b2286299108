/*
 * Lists each session's placement in data-set order. Unplaced sessions give (false, 0, 0), whatever
 * day and period they store.
 */
#include "support/SessionPlaces.h"

#include "model/Hour.h"
#include "model/SchoolData.h"

namespace vantorel {

TPlaces SessionPlaces() {
  TPlaces places;
  for (const tHour* hour : SchoolData().Hours()) {
    places.emplace_back(hour->done(), hour->done() ? hour->Day() : 0, hour->done() ? hour->Lesson() : 0);
  }
  return places;
}

}  // namespace vantorel
