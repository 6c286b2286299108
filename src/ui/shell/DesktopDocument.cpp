#include "ui/shell/DesktopDocument.h"

#include <QByteArray>
#include <QPointer>
#include <QUndoCommand>
#include <algorithm>
#include <set>

#include "base/InternalError.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "school/School.h"
#include "storage/DataFileRecords.h"

namespace vantorel {

class DesktopDocument::State {
 public:
  // zlib's fastest level: images are mostly runs of the same few bytes, and the person waits on
  // every step.
  explicit State(const std::string& image)
      : fPacked(qCompress(reinterpret_cast<const uchar*>(image.data()), static_cast<qsizetype>(image.size()), 1)) {}

  std::string Image() const {
    const QByteArray image = qUncompress(fPacked);
    return std::string(image.constData(), static_cast<size_t>(image.size()));
  }
  size_t Bytes() const { return static_cast<size_t>(fPacked.size()); }

 private:
  QByteArray fPacked;
};

namespace {

using StatePtr = std::shared_ptr<const DesktopDocument::State>;

class SnapshotCommand : public QUndoCommand {
 public:
  using Enter = std::function<void(const StatePtr&, const std::filesystem::path&)>;
  SnapshotCommand(const QString& text, StatePtr before, StatePtr after, DesktopDocument::StepKind kind, Enter enter,
                  std::filesystem::path fileBefore, std::filesystem::path fileAfter)
      : QUndoCommand(text),
        fBefore(std::move(before)),
        fAfter(std::move(after)),
        fKind(kind),
        fEnter(std::move(enter)),
        fFileBefore(std::move(fileBefore)),
        fFileAfter(std::move(fileAfter)) {}

  // The change itself already ran when the step was pushed.
  void redo() override {
    if (fFirstRedo) {
      fFirstRedo = false;
      return;
    }
    fEnter(fAfter, fFileAfter);
  }
  void undo() override { fEnter(fBefore, fFileBefore); }

  int id() const override { return fKind == DesktopDocument::StepKind::RepeatedMark ? 1 : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = dynamic_cast<const SnapshotCommand*>(other);
    if (next == nullptr || next->text() != text()) return false;
    fAfter = next->fAfter;
    return true;
  }

  const StatePtr& Before() const { return fBefore; }
  const StatePtr& After() const { return fAfter; }

 private:
  StatePtr fBefore;
  StatePtr fAfter;
  DesktopDocument::StepKind fKind;
  Enter fEnter;
  // The file whose school each side shows: another only for a step that opened a file.
  std::filesystem::path fFileBefore;
  std::filesystem::path fFileAfter;
  bool fFirstRedo = true;
};

}  // namespace

std::string DataSetImage() {
  const TRepeatableRandom repeatable;
  return WriteDataFileBytes(School(), School().Header);
}

DesktopDocument::DesktopDocument(QObject* parent) : QObject(parent) {
  connect(&fStack, &QUndoStack::indexChanged, this, [this] { FollowCleanState(); });
  connect(&fStack, &QUndoStack::cleanChanged, this, [this] { FollowCleanState(); });
}

std::shared_ptr<const DesktopDocument::State> DesktopDocument::CurrentState(const std::string& image) {
  // The state the last step ended in, unless the data set was changed since without a step: then
  // the step about to be made begins where the data set really is.
  if (fCurrent == nullptr || fCurrent->Image() != image) fCurrent = std::make_shared<const State>(image);
  return fCurrent;
}

bool DesktopDocument::Edit(const QString& text, const std::function<void()>& change, StepKind kind) {
  const std::string before = DataSetImage();
  const unsigned long replacedBefore = TDataManipulation::RecordsReplacedCount();
  try {
    change();
    School().Settle();
  } catch (...) {
    // What a failed change did cannot be trusted half done: the data set goes back to before it.
    LoadImage(before);
    throw;
  }
  const std::string after = DataSetImage();
  const bool recordsReplaced = TDataManipulation::RecordsReplacedCount() != replacedBefore;
  if (after == before) {
    FollowCleanState();
    // The same data in new records (a new empty data set over an empty one): the windows must let
    // go of the records they hold, though there is nothing to undo.
    if (recordsReplaced) {
      emit Replaced(false);
      emit Changed();
    }
    return false;
  }
  StatePtr beforeState = CurrentState(before);
  fCurrent = std::make_shared<const State>(after);
  const std::filesystem::path fileBefore = fShownFile;
  if (fStepFile) fShownFile = *fStepFile;
  auto* step = new SnapshotCommand(
      text, std::move(beforeState), fCurrent, kind,
      [this](const StatePtr& state, const std::filesystem::path& file) {
        Enter(state);
        SetShownFile(file);
      },
      fileBefore, fShownFile);
  // The stack takes its limit only while empty: size it by the first step's image, which a school
  // hardly outgrows in one session.
  if (fStack.count() == 0) {
    const size_t perStep = std::max<size_t>(fCurrent->Bytes(), 1);
    fStack.setUndoLimit(static_cast<int>(std::clamp<size_t>(kUndoMemoryBudget / perStep, 5, 500)));
  }
  fStack.push(step);
  FollowCleanState();
  if (recordsReplaced) emit Replaced(true);
  if (fileBefore != fShownFile) emit ShownFileChanged();
  emit Changed();
  return true;
}

bool DesktopDocument::EditFromFile(const QString& text, const std::filesystem::path& file,
                                   const std::function<void()>& change) {
  fStepFile = file;
  bool changed = false;
  try {
    changed = Edit(text, change);
  } catch (...) {
    fStepFile.reset();
    throw;
  }
  fStepFile.reset();
  return changed;
}

void DesktopDocument::SetShownFile(const std::filesystem::path& file) {
  if (file == fShownFile) return;
  fShownFile = file;
  emit ShownFileChanged();
}

bool DesktopDocument::Edit(QObject& from, const QString& text, const std::function<void()>& change, StepKind kind) {
  const QPointer<QObject> source(&from);
  fSource = &from;
  bool changed = false;
  try {
    changed = Edit(text, change, kind);
  } catch (...) {
    fSource = nullptr;
    throw;
  }
  fSource = nullptr;
  // The change may have closed the window it came from.
  if (source) emit EditEnded(source);
  return changed;
}

void DesktopDocument::Enter(const std::shared_ptr<const State>& state) {
  LoadImage(state->Image());
  fCurrent = state;
}

void DesktopDocument::LoadImage(const std::string& image) {
  if (School().LoadFromBytes(image) != TLoadResult::Loaded)
    throw TInternalError("Programming error in DesktopDocument.LoadImage: " + School().LastReadError());
  // The counters are not in the image; the rest was settled when the image was taken.
  School().Settle();
  FollowCleanState();
  emit Replaced(false);
  emit Changed();
}

void DesktopDocument::DataSetReplaced() {
  School().Settle();
  fStack.clear();
  fStack.setClean();
  fCurrent = std::make_shared<const State>(DataSetImage());
  FollowCleanState();
  emit Replaced(true);
  emit Changed();
}

void DesktopDocument::Saved() { fStack.setClean(); }

void DesktopDocument::FollowCleanState() {
  // Reaching the saved state by undo or redo means nothing is left to save; leaving it, the
  // opposite.
  DataModified = !fStack.isClean();
}

std::pair<std::string, std::string> DesktopDocument::StepImages(int index) const {
  const auto* step = dynamic_cast<const SnapshotCommand*>(fStack.command(index));
  if (step == nullptr) return {};
  return {step->Before()->Image(), step->After()->Image()};
}

size_t DesktopDocument::KeptBytes() const {
  std::set<const State*> kept;
  size_t bytes = 0;
  const auto count = [&](const StatePtr& state) {
    if (state != nullptr && kept.insert(state.get()).second) bytes += state->Bytes();
  };
  count(fCurrent);
  for (int i = 0; i < fStack.count(); ++i) {
    if (const auto* step = dynamic_cast<const SnapshotCommand*>(fStack.command(i))) {
      count(step->Before());
      count(step->After());
    }
  }
  return bytes;
}

}  // namespace vantorel
