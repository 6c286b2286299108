/*
 * Tests two helpers behind the file dialogs. ToolkitFilter turns pipe-separated name|pattern pairs
 * into Qt's "Name (patterns)" form joined by ";;", adding lowercase and uppercase forms of each
 * extension without repeats. StartFolder opens the dialog in the asked folder, else in an existing
 * data folder, else in Documents.
 */
#include "ui/shell/QtFileChooser.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "support/TempFolder.h"

namespace vantorel {
namespace {

TEST(QtFileChooserTest, FiltersListEveryCaseOfTheirExtensions) {
  struct Case {
    const char* core;
    const char* toolkit;
  };
  // "*.*" has no letters, so it gains no variants, and an empty filter stays empty.
  const Case cases[] = {
      {"Vantorel Data(*.Vtr)|*.Vtr", "Vantorel Data (*.Vtr *.vtr *.VTR)"},
      {"VTR file Version287(*.Vtr)|*.Vtr", "VTR file Version287 (*.Vtr *.vtr *.VTR)"},
      {"JSON|*.json|All|*.*", "JSON (*.json *.JSON);;All (*.*)"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.core);
    EXPECT_EQ(ToolkitFilter(c.core).toStdString(), c.toolkit);
  }
}

TEST(QtFileChooserTest, DialogsStartInTheAskedFolderElseTheDataFolderElseTheDocuments) {
  const std::filesystem::path data = UniqueTestFolder();
  ScopedEnvironment dataDir{"VANTOREL_DATA_DIR", data.c_str()};
  EXPECT_EQ(StartFolder("/srv/asked").toStdString(), "/srv/asked");
  // The data folder named in VANTOREL_DATA_DIR does not exist yet, so Documents is chosen; once it
  // is created, it wins.
  EXPECT_EQ(StartFolder({}), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  std::filesystem::create_directories(data);
  EXPECT_EQ(StartFolder({}).toStdString(), data.string());
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace vantorel
