// The rooms window and the rooms' weeks on the real display, keys through the X server: a room
// added with Ctrl+A, its code typed, a subject ticked and a period marked with the space bar,
// corrected with Enter; then the schedules window shows the room under the lessons and on its page.
#include <QListWidget>

#include "RealDisplay.h"
#include "model/Hour.h"
#include "model/Room.h"
#include "ui/LessonsOutSchool.h"
#include "ui/data/RoomForm.h"
#include "ui/data/RoomPeriodsGrid.h"
#include "ui/run/RoomTimetablePage.h"
#include "ui/run/RunForm.h"

namespace vantorel {
namespace {

using RoomsOnScreenTest = LessonsOutTest;

TEST_F(RoomsOnScreenTest, ARoomTypedInShowsInTheSchedules) {
  auto& form = OpenWindow<TRoomForm>(WindowId::Room);
  PressKeys({QStringLiteral("ctrl+a")});
  ASSERT_TRUE(WaitUntil([&] { return form.NameEdit()->hasFocus(); }));
  // Arabic letters are set, not typed: xdotool remaps a key for each and may lose some under load.
  form.NameEdit()->setText(QStringLiteral("القاعة 7"));
  PressKeys({QStringLiteral("Tab")});
  ASSERT_TRUE(WaitUntil([&] { return form.CodeEdit()->hasFocus(); }));
  TypeText(QStringLiteral("R7"));
  ASSERT_TRUE(WaitUntil([&] { return form.CodeEdit()->text() == QStringLiteral("R7"); }));
  form.SectionList()->setFocus();
  form.SectionList()->setCurrentRow(SectionOf("السابع", 1)->ndx());
  PressKeys({QStringLiteral("space")});
  ASSERT_TRUE(WaitUntil([&] { return form.SectionList()->currentItem()->checkState() == Qt::Checked; }));
  form.PeriodsGrid()->setFocus();
  form.PeriodsGrid()->setCurrentCell(4, 5);
  PressKeys({QStringLiteral("space")});
  ASSERT_TRUE(WaitUntil([&] { return form.PeriodsGrid()->Marked(5, 6); }));
  SaveScreen(QStringLiteral("rooms-window-typed"));
  form.NameEdit()->setFocus();
  PressKeys({QStringLiteral("Return")});
  ASSERT_TRUE(WaitUntil([] { return School().RoomsCount() == 1; }));
  const tRoom& room = *School().GetRoom(0);
  EXPECT_EQ(room.name(), "القاعة 7");
  EXPECT_EQ(room.code(), "R7");
  EXPECT_TRUE(room.Unavailable(5, 6));
  EXPECT_EQ(SectionOf("السابع", 1)->HomeRoom(), &room);
  SaveScreen(QStringLiteral("rooms-window"));

  // The lessons of 7/1 are in the room at once; its week is on the schedules window's last page.
  fShell->Open(WindowId::Run);
  auto& run = static_cast<TRunFrm&>(*fShell->Window(WindowId::Run));
  Activate(run);
  CurrentIndex().SetSection(SectionOf("السابع", 1)->ndx());
  run.ShowPage(TRunFrm::SectionsPage);
  SaveScreen(QStringLiteral("rooms-sections-page"));
  run.ShowPage(TRunFrm::RoomsPage);
  ASSERT_EQ(run.Page(), TRunFrm::RoomsPage);
  int held = 0;
  for (const tHour* hour : School().Hours()) held += hour->Room() == &room ? 1 : 0;
  EXPECT_GT(held, 0);
  SaveScreen(QStringLiteral("rooms-page"));
}

}  // namespace
}  // namespace vantorel
