#pragma once
// "Calculate suitable values" of the conditions window's teachers page, as one operation on the
// data set: the sections first close their extra periods as the school chooses, so that the
// teachers' available periods are those of the week as it will run, then every teacher's daily and
// per-period maxima are calculated.
namespace vantorel {

class TDataValidation;

// Sessions that the closings or the new limits take out stay unplaced; re-placing comes back on
// afterwards, also when the calculation fails.
void CalculateSuitableTeacherLimits(TDataValidation& school);

}  // namespace vantorel
