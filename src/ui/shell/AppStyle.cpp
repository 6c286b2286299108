#include "ui/shell/AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vantorel {
namespace {

class NoUnderlineStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_UnderlineShortcut) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void ApplyAppStyle(QApplication& app) {
  app.setStyle(new NoUnderlineStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  QFont font(QStringLiteral("Noto Sans Arabic"), 11);
  app.setFont(font);
  app.setLayoutDirection(Qt::RightToLeft);
}

}  // namespace vantorel
