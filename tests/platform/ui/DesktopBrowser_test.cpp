// The desktop's browser as Help On-Line meets it: the desktop's opener run
// and heard, and when no browser can show the address the user is told so,
// with the address, instead of a word on the standard error alone.
#include "support/ScriptedSeams.h"

#include "platform/ui/DesktopBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Address = QStringLiteral("https://rt9-editor.example/");

// PATH for the test: a folder holding only an xdg-open that ends with the
// given code (none at all for -1), so that neither the desktop's opener nor
// a browser of the machine's is found.
class OwnOpener {
public:
    explicit OwnOpener(int exitCode) : path_(qgetenv("PATH"))
    {
        if (exitCode >= 0) {
            QFile script(dir_.path() + QStringLiteral("/xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\nexit " + QByteArray::number(exitCode)
                         + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit());
        qputenv("BROWSER", "");
        qputenv("DEFAULT_BROWSER", "");
    }
    ~OwnOpener()
    {
        qputenv("PATH", path_);
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    bool ran() const { return QFile::exists(dir_.path() + QStringLiteral("/opened")); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

TEST(DesktopBrowser, SaysWhenNoBrowserCanShowTheAddressAndGivesIt)
{
    const QString told = QStringLiteral("No web browser could be started. Open this address in a browser: ") + Address;
    const struct {
        const char* name;
        int exitCode; // of the desktop's opener; -1: there is none
        bool tells;
    } cases[] = {
        {"the opener finds no browser", DesktopBrowser::NoToolFound, true},
        {"the opener shows it", 0, false},
        {"no opener, and no browser the toolkit knows", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        OwnOpener opener(c.exitCode);
        {
            DesktopBrowser browser;
            browser.open(Address);
            // The opener's end is heard from the event loop.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.Waiting(); }, 10000));
            EXPECT_EQ(opener.ran(), c.exitCode >= 0);
        }
        EXPECT_EQ(dialogs.messages, c.tells ? QStringList{told} : QStringList());
    }
}

} // namespace
