#pragma once
// Which program and release this is, and where to get the latest.
#include <QDialog>

namespace vantorel {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace vantorel
