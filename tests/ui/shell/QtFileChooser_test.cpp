#include "ui/shell/QtFileChooser.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(QtFileChooserTest, FiltersListEveryCaseOfTheirExtensions) {
  struct Case {
    const char* core;
    const char* toolkit;
  };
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

}  // namespace
}  // namespace vantorel
