#pragma once
// The desktop side of the one school data set: every change a window makes goes through here, so
// that it can be undone and redone. A change is kept as the data set's images before and after it,
// written in memory by the data file writer: exact whatever cascades the change ran. The stack is
// bounded by memory (kUndoMemoryBudget), so a large school keeps fewer steps.
#include <QObject>
#include <QUndoStack>
#include <functional>
#include <string>

namespace vantorel {

class DesktopDocument : public QObject {
  Q_OBJECT
 public:
  // The memory the kept images may take together.
  static constexpr size_t kUndoMemoryBudget = 256u << 20;

  explicit DesktopDocument(QObject* parent = nullptr);

  QUndoStack& UndoStack() { return fStack; }

  // Runs `change` on the data set as one undoable step named `text`. A change that modified
  // nothing leaves no step. Answers whether something changed.
  bool Edit(const QString& text, const std::function<void()>& change);

  // The data set was replaced from outside the stack (loaded, restored, imported, new): the steps
  // before it no longer apply.
  void DataSetReplaced();
  // The data set was saved to the working file: this state is the clean one.
  void Saved();

  // Loads an image into the data set (undo and redo).
  void LoadImage(const std::string& image);

 signals:
  // The records were replaced: windows must drop every record they hold and read the lists again.
  // `newDataSet`: another data set came in (loaded, restored, new), not this one's earlier or later
  // state (undo, redo), so the person's place in it means nothing any more.
  void Replaced(bool newDataSet);
  // The data set changed through a step (done, undone or redone).
  void Changed();

 private:
  void FollowCleanState();

  QUndoStack fStack;
};

// The image of the data set as the data file writer makes it.
std::string DataSetImage();

}  // namespace vantorel
