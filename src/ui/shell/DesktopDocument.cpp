#include "ui/shell/DesktopDocument.h"

#include <QUndoCommand>
#include <algorithm>

#include "base/InternalError.h"
#include "model/Globals.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {
namespace {

class SnapshotCommand : public QUndoCommand {
 public:
  SnapshotCommand(DesktopDocument& document, const QString& text, std::string before, std::string after)
      : QUndoCommand(text), fDocument(document), fBefore(std::move(before)), fAfter(std::move(after)) {}

  // The change itself already ran when the step was pushed.
  void redo() override {
    if (fFirstRedo) {
      fFirstRedo = false;
      return;
    }
    fDocument.LoadImage(fAfter);
  }
  void undo() override { fDocument.LoadImage(fBefore); }

  size_t Bytes() const { return fBefore.size() + fAfter.size(); }

 private:
  DesktopDocument& fDocument;
  std::string fBefore;
  std::string fAfter;
  bool fFirstRedo = true;
};

}  // namespace

std::string DataSetImage() { return WriteDataFileBytes(School(), School().Header); }

DesktopDocument::DesktopDocument(QObject* parent) : QObject(parent) {
  connect(&fStack, &QUndoStack::indexChanged, this, [this] { FollowCleanState(); });
}

bool DesktopDocument::Edit(const QString& text, const std::function<void()>& change) {
  std::string before = DataSetImage();
  const bool wasModified = DataModified;
  DataModified = false;
  try {
    change();
  } catch (...) {
    // What a failed change did cannot be trusted half done: the data set goes back to before it.
    LoadImage(before);
    DataModified = wasModified;
    throw;
  }
  const bool changed = DataModified;
  DataModified = wasModified || changed;
  if (!changed) return false;
  auto* step = new SnapshotCommand(*this, text, std::move(before), DataSetImage());
  // The stack takes its limit only while empty: size it by the first step's images, which a school
  // hardly outgrows in one session.
  if (fStack.count() == 0) {
    const size_t perStep = std::max<size_t>(step->Bytes(), 1);
    fStack.setUndoLimit(static_cast<int>(std::clamp<size_t>(kUndoMemoryBudget / perStep, 5, 500)));
  }
  fStack.push(step);
  emit Changed();
  return true;
}

void DesktopDocument::LoadImage(const std::string& image) {
  if (School().LoadFromBytes(image) != TLoadResult::Loaded)
    throw TInternalError("Programming error in DesktopDocument.LoadImage: " + School().LastReadError());
  emit Replaced(false);
  emit Changed();
}

void DesktopDocument::DataSetReplaced() {
  fStack.clear();
  fStack.setClean();
  emit Replaced(true);
}

void DesktopDocument::Saved() { fStack.setClean(); }

void DesktopDocument::FollowCleanState() {
  // Reaching the saved state by undo or redo means nothing is left to save; leaving it, the
  // opposite.
  DataModified = !fStack.isClean();
}

}  // namespace vantorel
