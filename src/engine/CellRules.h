#pragma once
// Whether the search would put an unplaced session into a free cell: every test the search makes
// before it places a session without moving another (the teachers' usable days, the element's and
// its group's daily share, the subject's per-period limits, rooms, the section's and teachers'
// cells over the whole block with the no-break rule, and the teachers' daily and per-period limits).
// Passes that move placed lessons ask it so that they keep every rule the search keeps.
namespace vantorel {

class tHour;

// `hour` must be unplaced; nothing is changed.
bool SearchWouldPlace(const tHour& hour, int day, int lesson);

}  // namespace vantorel
