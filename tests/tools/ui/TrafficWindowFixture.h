#pragma once

// What the developer windows' tests share: the keyboard's output on the
// virtual back end, the parameter-message cache as at program start, and the
// windows gone after each test.

#include "app/ui/App.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DebNRPN.h"
#include "tools/ui/Debug_SR.h"
#include "tools/ui/NRPNORAMA.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The window a command opens. A command that opens none ends the test there,
// on a failure that names it, rather than handing it a null window.
template <typename Window, typename Find = Window* (*)()>
Window& openWindow(const char* command, Find existing = &Window::existing)
{
    App::Dispatch(QLatin1String(command));
    Window* window = existing();
    [&] { ASSERT_NE(window, nullptr) << command << " opens no window"; }();
    if (!window)
        throw std::runtime_error(std::string(command) + " opens no window");
    return *window;
}

class TrafficWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        using namespace NRPN_Module;
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
    }
    void TearDown() override
    {
        closeWindows();
        MIDI_Module::setBackend(nullptr);
        Debug_Module::DEBUGNRPN_WIN = false;
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void closeWindows()
    {
        if (Debug_SR* w = Debug_SR::existing())
            w->close();
        if (NRPNORAMA* w = NRPNORAMA::existing())
            w->close();
        if (DebNRPN* w = DebNRPN::existing())
            w->close();
        flushDeletes();
    }

    // The picture goes where RT9_CONTROL_GALLERY points, and only there.
    static void render(QWidget& window, const char* file)
    {
        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (folder.isEmpty())
            GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + QLatin1String(file)));
    }

    VirtualMidiBackend backend;
};
