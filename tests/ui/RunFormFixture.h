#pragma once
// The schedules window on a fresh school, for the tests of its pages and its editing commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "base/Setting.h"
#include "model/CurrentIndex.h"
#include "school/School.h"
#include "support/SchoolFixture.h"
#include "ui/run/RunForm.h"
#include "ui/run/ScheduleGridModel.h"
#include "ui/run/ScheduleGridView.h"
#include "ui/shell/Shell.h"
#include "ui/shell/Windows.h"

namespace vantorel {

inline const std::filesystem::path kSampleSchool =
    std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.vtr";

class RunFormTest : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    ResetCurrentIndex();
    ShowExplanation = false;
    fShell = std::make_unique<Shell>(false);
    RegisterWindows(*fShell);
  }
  void TearDown() override {
    fShell.reset();
    ShowExplanation = true;
    SchoolFixture::TearDown();
  }
  void LoadSample() {
    ASSERT_EQ(School().LoadFromFile(kSampleSchool), TLoadResult::Loaded);
    fShell->Document().DataSetReplaced();
  }
  TRunFrm& Form() { return static_cast<TRunFrm&>(*fShell->Window(WindowId::Run)); }
  void Open(int page) {
    CurrentIndex().RunFormPage = page;
    fShell->Open(WindowId::Run, page);
  }
  // Makes the window the active one, so that its shortcuts answer.
  void Activate() {
    QApplication::setActiveWindow(&Form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }
  QAction* Command(CommandId id) { return fShell->Commands().Action(id); }
  // The text the view shows at a cell of a model.
  static std::string Shown(const ScheduleGridModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString().toStdString();
  }
  // Makes the cell current in the grid, as the mouse or the arrow keys do.
  static void Choose(ScheduleGridView& grid, int row, int column) {
    grid.setCurrentIndex(grid.model()->index(row, column));
  }

  std::unique_ptr<Shell> fShell;
};

}  // namespace vantorel
