/*
 * Gives arrangement windows a common frame, button style and list label, with each created control
 * owned by the parent passed in.
 */
#include "library/ui/ArrangementWindowParts.h"

#include "controls/ui/Button_Class.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace ArrangementWindowParts {

void Frame(QWidget& window, const QString& name, const QString& title)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    // The window must be created with new, and pointers to it are dangling once it has closed.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.resize(Width, Height);
    window.setMinimumSize(64, 64);
    window.setMaximumSize(32000, 32000);
    QPalette look = window.palette();
    look.setColor(QPalette::Window, QColor(13, 23, 30));
    window.setPalette(look);
    window.setAutoFillBackground(true);
}

// The face colour is split into the button's three channels, so QColor(200, 90, 40) sets RC 200,
// GC 90 and BC 40; its alpha is dropped.
Button_Class* FunctionButton(QWidget* parent, const QString& name, const QString& caption, int left,
                             const QColor& face)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(name);
    button->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
    button->FontSize = 10;
    button->TextColor = QColor(QRgb(0xDDDDDD));
    button->RC = face.red();
    button->GC = face.green();
    button->BC = face.blue();
    button->setCaption(caption);
    return button;
}

QLabel* ListLabel(QWidget* parent, const QString& text, const QRect& place, QAbstractItemView& list)
{
    auto* label = new QLabel(text, parent);
    // The buddy link lets a mnemonic in the text move the focus to the list.
    label->setBuddy(&list);
    label->setObjectName(QStringLiteral("SetLab"));
    label->setGeometry(place);
    QFont font = label->font();
    // A pixel size keeps the text in proportion to the fixed rectangle, whatever the screen's DPI.
    font.setPixelSize(12);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #E6E6E6;"));
    return label;
}

} // namespace ArrangementWindowParts
