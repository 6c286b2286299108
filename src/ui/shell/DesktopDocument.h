#pragma once
// The desktop side of the one school data set, and the only door to it: every change a window makes
// goes through Edit, so that it can be undone and redone. A change is kept as the data set's images
// before and after it, written in memory by the data file writer: exact whatever cascades the change
// ran. Each state is kept once (a step's "after" is the next step's "before") and compressed; the
// stack is bounded by memory (kUndoMemoryBudget), so a large school keeps fewer steps.
//
// The modified mark (DataModified) is the stack's: set exactly when the data set is not in the state
// last saved or loaded. Windows listen to Replaced and Changed instead of being told by each other.
#include <QObject>
#include <QUndoStack>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vantorel {

class DesktopDocument : public QObject {
  Q_OBJECT
 public:
  // The memory the kept images may take together.
  static constexpr size_t kUndoMemoryBudget = 256u << 20;

  // How a step joins the one before it.
  enum class StepKind {
    Single,
    // A mark the person repeats key by key over successive cells (busy, struck out): the repeats
    // right after each other are one step, undone at once.
    RepeatedMark,
  };

  explicit DesktopDocument(QObject* parent = nullptr);

  QUndoStack& UndoStack() { return fStack; }
  const QUndoStack& UndoStack() const { return fStack; }

  // Runs `change` on the data set as one undoable step named `text`, and settles the data set inside
  // the step (the orders and derived marks every window relies on). A change that left the data set
  // as it was leaves no step. Answers whether something changed. A change that replaced every record
  // (new, import) is told to the windows as a new data set.
  bool Edit(const QString& text, const std::function<void()>& change, StepKind kind = StepKind::Single);
  // A change made in a window, one of its pages or one of its dialogs (`from`): as above, and then
  // EditEnded(from), changed or not, so that the window shows the data again at once; the other
  // windows learn of it from Changed, while `EditSource()` names where it came from.
  bool Edit(QObject& from, const QString& text, const std::function<void()>& change,
            StepKind kind = StepKind::Single);
  // Where the change under way came from, when it came through the overload above.
  QObject* EditSource() const { return fSource; }
  // A change that put another file's school in place of the one shown (open, restore, a copy
  // brought back): as Edit, and the file becomes the one shown, until the step is undone.
  bool EditFromFile(const QString& text, const std::filesystem::path& file, const std::function<void()>& change);

  // The file whose school is shown: the working file, or the one opened or restored last.
  const std::filesystem::path& ShownFile() const { return fShownFile; }
  // The data set came from `file` outside the stack (start-up), or was saved into it.
  void SetShownFile(const std::filesystem::path& file);

  // The data set was replaced from outside the stack (loaded, restored): the steps before it no
  // longer apply, and this state is the clean one.
  void DataSetReplaced();
  // The data set was saved to the working file: this state is the clean one.
  void Saved();
  // Whether the data set differs from the state last saved or loaded.
  bool Modified() const { return !fStack.isClean(); }

  // Loads an image into the data set (undo, redo, and putting back what a trial did).
  void LoadImage(const std::string& image);
  // Sets the modified mark from the stack again, after work outside the data set (a scratch record,
  // a trial put back) may have set it.
  void FollowCleanState();

  // The memory the kept images take.
  size_t KeptBytes() const;
  // The images before and after the step at `index` of the stack.
  std::pair<std::string, std::string> StepImages(int index) const;

 signals:
  // The records were replaced: windows must drop every record they hold and read the lists again.
  // `newDataSet`: another data set came in (loaded, restored, new), not this one's earlier or later
  // state (undo, redo), so the person's place in it means nothing any more.
  void Replaced(bool newDataSet);
  // The data set changed (a step done, undone or redone, or another data set came in; after
  // Replaced when that was emitted too): windows show it again.
  void Changed();
  // A change from `from` is over (whether it changed anything or not): `from` shows the data again.
  void EditEnded(QObject* from);
  // Another file's school is shown (ShownFile).
  void ShownFileChanged();

 public:
  // A state of the data set as kept by the stack: its image, compressed.
  class State;

 private:
  std::shared_ptr<const State> CurrentState(const std::string& image);
  // Undo and redo: the data set takes a kept state.
  void Enter(const std::shared_ptr<const State>& state);

  QUndoStack fStack;
  // The state the data set is in, as last seen by a step or a replacement; shared by the steps that
  // end and begin there.
  std::shared_ptr<const State> fCurrent;
  QObject* fSource = nullptr;  // during Edit(from, ...) only
  std::filesystem::path fShownFile;
  // The file the next step shows, during EditFromFile only.
  std::optional<std::filesystem::path> fStepFile;
};

// The image of the data set as the data file writer makes it.
std::string DataSetImage();

}  // namespace vantorel
