#include "ui/run/ScheduleGridView.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/shell/GridLook.h"

namespace vantorel {

ScheduleGridView::ScheduleGridView(QWidget* parent) : QTableView(parent) {}

ScheduleGridView* ScheduleGridView::Make(QAbstractItemModel* model, QWidget* parent) {
  auto* view = new ScheduleGridView(parent);
  view->setModel(model);
  ApplyGridLook(*view);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setMinimumSectionSize(40);
  return view;
}

void ScheduleGridView::BindKey(const QStringList& texts, QAction* command) { fKeys.push_back({texts, command}); }

void ScheduleGridView::keyPressEvent(QKeyEvent* event) {
  // Plain letters only: with Ctrl or Alt a key belongs to the menus.
  if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 && !event->text().isEmpty()) {
    for (const Key& key : fKeys) {
      if (key.texts.contains(event->text())) {
        if (key.command->isEnabled()) key.command->trigger();
        event->accept();
        return;
      }
    }
  }
  QTableView::keyPressEvent(event);
}

void ScheduleGridView::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  // With Shift or Ctrl the mouse extends the selection, as in any grid.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0 &&
      fCanDrag && index.isValid() && fCanDrag(index)) {
    fSource = index;
  }
}

void ScheduleGridView::mouseMoveEvent(QMouseEvent* event) {
  if (!fSource.isValid()) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  // The drag cursor shows while the content is carried; the selection stays on the source.
  if (!fCursorShown) {
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    fCursorShown = true;
  }
  event->accept();
}

void ScheduleGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (!fSource.isValid()) {
    QTableView::mouseReleaseEvent(event);
    return;
  }
  const QModelIndex from = fSource;
  const QModelIndex to = indexAt(event->position().toPoint());
  EndDrag();
  if (to.isValid() && to != from) {
    emit Dropped(from, to);
  } else {
    // A press and release on the same cell is a click.
    QTableView::mouseReleaseEvent(event);
  }
}

void ScheduleGridView::EndDrag() {
  fSource = QPersistentModelIndex();
  if (fCursorShown) QApplication::restoreOverrideCursor();
  fCursorShown = false;
}

}  // namespace vantorel
