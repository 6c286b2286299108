#pragma once
// The choice of sections whose teachers the school page shows: one tick per section; no tick at
// all shows every teacher.
#include <QDialog>

#include "model/VtSet.h"

class QListWidget;

namespace vantorel {

class TSelectSectionsForm : public QDialog {
  Q_OBJECT
 public:
  // Ticks the sections of the current selection.
  explicit TSelectSectionsForm(QWidget* parent = nullptr);

  // The ticked sections (valid after the dialog was accepted).
  TVtSet Selection() const;
  QListWidget& SectionList() const { return *fList; }

  // The buttons' work, also for tests.
  void TickRemaining();
  void TickAll(bool ticked);

 private:
  QListWidget* fList = nullptr;
};

}  // namespace vantorel
