// The desktop's browser as Help On-Line meets it: the desktop's opener run
// and heard, and when no browser can show the address the user is told so,
// with the address and the README on this computer, instead of a word on the
// standard error alone.
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "platform/Browser.h"
#include "platform/ui/DesktopBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Address = QStringLiteral("https://rt9-editor.example/");

// PATH for the test: a folder holding only an xdg-open that ends as given
// (none at all for nothing given), so that neither the desktop's opener nor
// a browser of the machine's is found.
class OwnOpener {
public:
    explicit OwnOpener(const QByteArray& end) : path_(qgetenv("PATH"))
    {
        if (!end.isEmpty()) {
            QFile script(dir_.path() + QStringLiteral("/xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\n" + end + "\n");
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

TEST(DesktopBrowser, SaysWhenNoBrowserShowedTheAddressAndGivesIt)
{
    TempFolders folders;
    const QString told = QStringLiteral("No web browser could be started. Open this address in a browser: ") + Address;
    const struct {
        const char* name;
        QByteArray end; // of the desktop's opener; empty: there is none
        bool tells;
    } cases[] = {
        {"the opener shows it", "exit 0", false},
        {"the opener finds no browser", "exit " + QByteArray::number(DesktopBrowser::NoToolFound), true},
        {"a browser started and failed", "exit " + QByteArray::number(DesktopBrowser::ActionFailed), true},
        {"the opener refuses what it was given", "exit 1", true},
        {"the opener is killed", "kill -9 $$", true},
        {"no opener, and no browser the toolkit knows", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        OwnOpener opener(c.end);
        {
            DesktopBrowser browser;
            browser.open(Address);
            // The opener's end is heard from the event loop.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.Waiting(); }, 10000));
            EXPECT_EQ(opener.ran(), !c.end.isEmpty());
        }
        EXPECT_EQ(dialogs.messages, c.tells ? QStringList{told} : QStringList());
    }
}

// The README needs no browser: where the editor finds it, beside its
// executable or in the folder above, as for an editor run from its build
// folder, the message says where it is.
TEST(DesktopBrowser, TheMessageNamesTheReadmeOnThisComputerWhereItIsFound)
{
    const struct {
        const char* name;
        const char* readme; // below the folder that holds the executable's
    } cases[] = {
        {"beside the executable", "app/README.md"},
        {"in the folder above", "README.md"},
        {"nowhere", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolders folders;
        QDir().mkpath(folders.appDir());
        const QString root = QDir(folders.appDir()).absoluteFilePath(QStringLiteral(".."));
        const QString readme = c.readme ? QDir::cleanPath(root + QLatin1Char('/') + QLatin1String(c.readme)) : QString();
        if (c.readme) {
            QFile file(readme);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ScriptedDialogs dialogs;
        Browser::NotOpened(Address);
        const QString told = QStringLiteral("No web browser could be started. Open this address in a browser: ") + Address
            + (c.readme ? QStringLiteral("\nThe README on this computer says how the editor is used: ")
                              + QDir::toNativeSeparators(readme)
                        : QString());
        EXPECT_EQ(dialogs.messages, QStringList{told});
    }
}

} // namespace
