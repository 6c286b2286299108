#pragma once
// The table of the program's keys.
#include <QDialog>

namespace vantorel {

class HotKeysForm : public QDialog {
  Q_OBJECT
 public:
  explicit HotKeysForm(QWidget* parent = nullptr);
};

}  // namespace vantorel
