#pragma once
// The program's own message boxes on the real display, read and answered with a key the X server
// delivers, as the person answers them; a box nobody expected would otherwise wait for ever.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "RealDisplay.h"

namespace vantorel {

class MessageWatcher {
 public:
  // `key`: how every box is answered ("Return": its default button; "Escape": No or Cancel).
  explicit MessageWatcher(QString key = QStringLiteral("Return")) : fKey(std::move(key)) {
    QObject::connect(&fTimer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isActiveWindow() || box == fAnswering) return;
      fAnswering = box;
      fTexts << box->text();
      SaveScreen(QStringLiteral("message-%1").arg(++fShown));
      PressKeys({fKey});
    });
    fTimer.start(50);
  }
  void AnswerWith(const QString& key) { fKey = key; }
  const QStringList& Texts() const { return fTexts; }
  void Clear() { fTexts.clear(); }

 private:
  QString fKey;
  QTimer fTimer;
  QStringList fTexts;
  QMessageBox* fAnswering = nullptr;  // the box a key is on its way to
  int fShown = 0;
};

}  // namespace vantorel
