#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QString>

// What the write dialogs build alike: the fixed modal frame, gone when it
// closes, and push buttons that only a click presses (Return goes to the
// dialog's default button).
namespace WriteDialogParts {

inline void SetUpFrame(QDialog& dialog, const QString& name, const QString& title, const QSize& size)
{
    dialog.setObjectName(name);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(true);
    dialog.setWindowTitle(title);
    // Without the customize hint the window system adds its default boxes.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(size);
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    push->setGeometry(bounds);
    push->setAutoDefault(false);
    return push;
}

} // namespace WriteDialogParts
