#include "ui/shell/AppStyle.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace vantorel {
namespace {

class NoUnderlineStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_UnderlineShortcut) return 0;
    // Beside an icon, right to left, a short caption such as "لا" is pushed against the button's
    // edge and cut; the words alone say what the buttons do.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  // A menu is as wide as its widest caption measured whole, but a caption is drawn with its shortcut
  // letter as a run of its own, which breaks the joining of Arabic letters around it and makes it
  // wider: the widest caption came out elided in the middle. Two letters' room keeps it whole.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type == CT_MenuItem && option != nullptr) size.rwidth() += 2 * option->fontMetrics.averageCharWidth();
    return size;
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
