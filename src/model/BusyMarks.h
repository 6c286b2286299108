#pragma once
// The person's busy marks on teachers' grids. A mark goes only on a cell that is free or unused, so
// a booked lesson or a limit's mark is never hidden under it; clearing touches busy marks only.
// Every operation answers how many cells it changed, so the window knows whether to rebuild.
namespace vantorel {

class tTeacher;

// The cell becomes TeacherBusy when it shows spc or no.
int SetBusy(tTeacher& teacher, int day, int period);
// The same for every period of the day, up to the school's (longest) day length.
int SetBusyAllDay(tTeacher& teacher, int day);
// The same for the period on every school day.
int SetBusyAtPeriod(tTeacher& teacher, int period);
// The day's busy marks become spc.
int ClearBusyOnDay(tTeacher& teacher, int day);
// Every busy mark of the teacher's week becomes spc.
int ClearAllBusy(tTeacher& teacher);
// Every busy mark of every teacher becomes spc.
int ClearAllBusy();

}  // namespace vantorel
