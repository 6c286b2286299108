#pragma once
// A timetable grid of the schedules window: the letters that edit the current cell (each bound to a
// command), and the drag of a cell's content onto another cell, which the window carries out.
#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>
#include <vector>

class QAction;

namespace vantorel {

class ScheduleGridView : public QTableView {
  Q_OBJECT
 public:
  explicit ScheduleGridView(QWidget* parent = nullptr);
  // A grid of the schedules window on `model`: the grid look, no headers (the model has its own
  // heading cells), a rectangle of cells to choose for locking, nothing edited in place.
  static ScheduleGridView* Make(QAbstractItemModel* model, QWidget* parent);

  // Typing any of `texts` in the grid triggers the command (when it is enabled).
  void BindKey(const QStringList& texts, QAction* command);
  // Whether a press on the cell starts a drag; none starts when this is not set.
  void SetCanDrag(std::function<bool(const QModelIndex&)> canDrag) { fCanDrag = std::move(canDrag); }
  bool Dragging() const { return fSource.isValid(); }

 signals:
  // The content of `from` was dropped on `to` (another cell).
  void Dropped(const QModelIndex& from, const QModelIndex& to);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void EndDrag();

  struct Key {
    QStringList texts;
    QAction* command;
  };
  std::vector<Key> fKeys;
  std::function<bool(const QModelIndex&)> fCanDrag;
  QPersistentModelIndex fSource;
  bool fCursorShown = false;
};

}  // namespace vantorel
