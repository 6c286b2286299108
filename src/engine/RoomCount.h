#pragma once
// The run's count of a subject's rooms when the subject has named rooms. A number of rooms counted
// per subject would let two subjects that share a laboratory both use it at once, and would let
// lessons into a room in the periods it cannot be used; the room placement would then find no room
// for one of them. So the count asks the rooms themselves: the lessons already at the cell that need
// named rooms, and one more of the element, must each find a room of their subject that can be used
// then, no two in one room. The rooms are read through the pass's room index (RoomIndex.h).
namespace vantorel {

class tElement;
class tSubject;

// Whether rooms of the school name the subject among theirs; a pass's room index answers.
bool HasNamedRooms(const tSubject& subject);

// 1 when a lesson of the element fits, over its session length from (theDay, theLesson), beside the
// lessons already there; 0 when it does not. For a subject with named rooms only.
int NamedRoomsLeft(int theDay, int theLesson, const tElement& theElement);

}  // namespace vantorel
