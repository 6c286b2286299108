#include "ui/shell/AccessibleNames.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace vantorel {

void NameUnnamedControls(QWidget& window) {
  // A row made with a label widget (one that carries a hint) does not make the label the field's buddy.
  for (QFormLayout* form : window.findChildren<QFormLayout*>()) {
    for (int row = 0; row < form->rowCount(); ++row) {
      QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
      QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
      if (field == nullptr || label == nullptr || field->widget() == nullptr) continue;
      if (auto* text = qobject_cast<QLabel*>(label->widget()); text != nullptr && text->buddy() == nullptr)
        text->setBuddy(field->widget());
    }
  }
  const QString title = window.windowTitle().trimmed();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // The hint the status bar shows for a control is what a screen reader reads as its description
    // (the tool tip serves when there is one).
    if (widget->accessibleDescription().isEmpty() && widget->toolTip().isEmpty() && !widget->statusTip().isEmpty())
      widget->setAccessibleDescription(widget->statusTip());
    if (!widget->accessibleName().isEmpty() || (widget->focusPolicy() & Qt::TabFocus) == 0) continue;
    // Grids and lists read their cells themselves; a panel or a set of pages that takes the focus
    // is the window's.
    const bool container = qobject_cast<QAbstractItemView*>(widget) != nullptr ||
                           qobject_cast<QTabWidget*>(widget) != nullptr ||
                           QByteArray(widget->metaObject()->className()) == "QWidget";
    if (container) widget->setAccessibleName(title);
  }
}

}  // namespace vantorel
