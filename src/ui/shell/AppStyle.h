#pragma once
// The program's look on every platform: an Arabic interface font, and no underlined access keys
// (an underline under one letter breaks the joining of Arabic letters; the keys still work).
class QApplication;

namespace vantorel {

void ApplyAppStyle(QApplication& app);

}  // namespace vantorel
