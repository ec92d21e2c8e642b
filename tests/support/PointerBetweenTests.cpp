#include "support/BetweenTests.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {
// Takes the releases that put the pointer's state back.
class ReleaseSink : public QWidget {
protected:
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};
} // namespace

void PointerBetweenTests::OnTestStart(const ::testing::TestInfo&)
{
    // QTest's presses and releases reach the application as the window
    // system's would: it keeps the buttons and modifiers they carried.
    const Qt::MouseButtons held = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
    const bool modified = QGuiApplication::keyboardModifiers() != Qt::NoModifier;
    if (held != Qt::NoButton || modified) {
        ReleaseSink sink;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                             Qt::ForwardButton})
            if (held & button)
                QTest::mouseRelease(&sink, button);
        if (QGuiApplication::keyboardModifiers() != Qt::NoModifier)
            QTest::mouseRelease(&sink, Qt::NoButton);
    }
    // Far off every screen and window, so any point a test moves to is a move.
    QCursor::setPos(-30000, -30000);
}
