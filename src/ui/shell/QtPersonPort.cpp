#include "ui/shell/QtPersonPort.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "base/SafeAnswer.h"
#include "reports/ProductInfo.h"

namespace vantorel {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtPersonPort::~QtPersonPort() { delete fProgress.data(); }

void QtPersonPort::ShowProgress(std::string_view text, int done, int total) {
  if (fProgress == nullptr) {
    fProgress = new QProgressDialog(QApplication::activeWindow());
    fProgress->setWindowTitle(QStringLiteral("جاري العمل"));
    auto* label = new QLabel(fProgress);
    label->setTextFormat(Qt::PlainText);  // the step names what it works on, as typed
    fProgress->setLabel(label);
    fProgress->setLayoutDirection(Qt::RightToLeft);
    fProgress->setWindowModality(Qt::ApplicationModal);
    fProgress->setMinimumDuration(300);
    fProgress->setMinimumWidth(420);
    // A stop asked must last until the work reads it, even when the bar reaches its end.
    fProgress->setAutoReset(false);
  }
  if (fStopOffered && !fProgress->wasCanceled()) {
    fProgress->setCancelButtonText(QStringLiteral("توقف"));
  } else if (!fStopOffered) {
    fProgress->setCancelButton(nullptr);
  }
  fProgress->setLabelText(ToQString(text));
  fProgress->setMaximum(std::max(total, 1));
  fProgress->setValue(std::clamp(done, 0, std::max(total, 1)));
  // Keeps the windows painted while the work goes on. Input waits in the queue, unless the person
  // may stop the work and the dialog is up: being modal, it alone takes the click or the key.
  const bool stoppable = fStopOffered && fProgress->isVisible();
  QApplication::processEvents(stoppable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void QtPersonPort::EndProgress() {
  fStopOffered = false;
  if (fProgress == nullptr) return;
  // The next work makes its own, over the window active then.
  fProgress->hide();
  delete fProgress.data();
}

void QtPersonPort::OfferStop() {
  fStopOffered = true;
  if (fProgress != nullptr) fProgress->reset();  // a stop asked of earlier work is forgotten
}

bool QtPersonPort::StopAsked() { return fStopOffered && fProgress != nullptr && fProgress->wasCanceled(); }

void QtPersonPort::Beep() { QApplication::beep(); }

void QtPersonPort::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtPersonPort::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

void QtPersonPort::OpenWindow(DataWindow window, int page, int record) {
  if (fOpener) fOpener(window, page, record);
}

namespace {

// Lines a box shows in itself: a longer text (every problem of a refused import) would push the
// buttons off the screen.
constexpr int kMostLinesInABox = 20;

// A longer text keeps its first line in the box and the others in the box's details, shown open,
// where they scroll.
void SetBoxText(QMessageBox& box, const QString& text) {
  const qsizetype firstBreak = text.indexOf(QChar('\n'));
  if (text.count(QChar('\n')) < kMostLinesInABox) {
    box.setText(text);
    return;
  }
  box.setText(text.left(firstBreak));
  box.setDetailedText(text.mid(firstBreak + 1));
  // The box's own details pane is a few lines high: the person reads the whole list in it.
  for (QTextEdit* details : box.findChildren<QTextEdit*>()) {
    details->setFixedHeight(box.fontMetrics().lineSpacing() * 14);
    details->setMinimumWidth(box.fontMetrics().horizontalAdvance(QChar('M')) * 40);
  }
  // Before the answer buttons are set, the details button is the box's only one.
  for (QPushButton* details : box.findChildren<QPushButton*>()) QTimer::singleShot(0, details, &QPushButton::click);
}

}  // namespace

int QtPersonPort::Exec(QMessageBox& box) {
  if (!fUnattended) return box.exec();
  fUnattended(box);
  return -1;  // no button: every kind reads it as its safe answer
}

Button QtPersonPort::Present(MessageKind kind, std::string_view text, std::string_view caption) {
  QMessageBox box(QApplication::activeWindow());
  // A box without a caption of its own shows the program's title; the windows keep their own captions
  // alone, which a display name of the application would lengthen.
  box.setWindowTitle(caption.empty() ? QString::fromUtf8(kProgramTitle) : ToQString(caption));
  // The core breaks its lines with CR LF or a lone CR, which a plain-text box would not break at.
  SetBoxText(box,
             ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n')));
  box.setLayoutDirection(Qt::RightToLeft);
  box.setTextFormat(Qt::PlainText);
  // A wait cursor left on by the caller must not hide the pointer while the person answers.
  const bool waiting = QApplication::overrideCursor() != nullptr;
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);

  Button answer = SafeAnswer(kind);
  switch (kind) {
    case MessageKind::Info:
      box.setStandardButtons(QMessageBox::Ok);
      Exec(box);
      answer = Button::Ok;
      break;
    case MessageKind::YesNoCancel:
    case MessageKind::YesNo: {
      box.setIcon(QMessageBox::Question);
      auto buttons = QMessageBox::Yes | QMessageBox::No;
      if (kind == MessageKind::YesNoCancel) buttons |= QMessageBox::Cancel;
      box.setStandardButtons(buttons);
      box.button(QMessageBox::Yes)->setText(QStringLiteral("نعم"));
      box.button(QMessageBox::No)->setText(QStringLiteral("لا"));
      if (kind == MessageKind::YesNoCancel) box.button(QMessageBox::Cancel)->setText(QStringLiteral("إلغاء"));
      if (SafeAnswerIsDefault())
        box.setDefaultButton(kind == MessageKind::YesNo ? QMessageBox::No : QMessageBox::Cancel);
      const int pressed = Exec(box);
      answer = pressed == QMessageBox::Yes  ? Button::Yes
               : pressed == QMessageBox::No ? Button::No
                                            : (kind == MessageKind::YesNo ? Button::No : Button::Cancel);
      break;
    }
    case MessageKind::OkCancel: {
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.button(QMessageBox::Ok)->setText(QStringLiteral("موافق"));
      box.button(QMessageBox::Cancel)->setText(QStringLiteral("إلغاء"));
      answer = Exec(box) == QMessageBox::Ok ? Button::Ok : Button::Cancel;
      break;
    }
    case MessageKind::NextOrStop: {
      QPushButton* next = box.addButton(QStringLiteral("التالي"), QMessageBox::AcceptRole);
      QPushButton* stop = box.addButton(QStringLiteral("توقف"), QMessageBox::RejectRole);
      box.setDefaultButton(next);
      box.setEscapeButton(stop);
      Exec(box);
      answer = box.clickedButton() == next ? Button::Ok : Button::Cancel;
      break;
    }
  }
  if (waiting) QApplication::restoreOverrideCursor();
  return answer;
}

}  // namespace vantorel
