#pragma once
// The schedules window in the program as the person meets it, for the tests of its pages and its
// editing commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ShellFixture.h"
#include "model/CurrentIndex.h"
#include "school/School.h"
#include "ui/run/RunForm.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/shell/Windows.h"

namespace vantorel {

class RunFormTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    RegisterWindows(*fShell);
    ResetCurrentIndex();
  }
  TRunFrm& Form() { return static_cast<TRunFrm&>(*fShell->Window(WindowId::Run)); }
  void Open(int page) {
    CurrentIndex().RunFormPage = page;
    fShell->Open(WindowId::Run, page);
  }
  // Makes the window the active one, so that its shortcuts answer.
  void Activate() { ShellFixture::Activate(Form()); }
  QAction* Command(CommandId id) { return fShell->Commands().Action(id); }
  // The text the view shows at a cell of a model.
  static std::string Shown(const ScheduleGridModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString().toStdString();
  }
  // Makes the cell current in the grid, as the mouse or the arrow keys do.
  static void Choose(ScheduleGridView& grid, int row, int column) {
    grid.setCurrentIndex(grid.model()->index(row, column));
  }
};

}  // namespace vantorel
