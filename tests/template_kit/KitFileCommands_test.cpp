// The template file commands: the load and save dialogs with their extension
// rule, whole files taken or refused whole, saves that keep the old file when
// they fail, and the surface's pop-up menu.
#include "template_kit/KitFileCommands.h"

#include "KitFixture.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedSeams.h"
#include "support/Unprivileged.h"
#include "template_kit/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kit_fixture::Control;
using kit_fixture::Row;

// Runs the template save and load commands against real files in a temporary folder, with scripted
// dialogs supplying the chosen path and recording what the user would have been shown. Each test
// builds a panel, picks a path, runs one command, then compares the file's bytes, the panel and
// the recorded messages with what was there before. The dialog records pile up across calls, so
// tests that run several commands clear them or take entries off between steps. The pop-up menu
// test at the end needs neither folder nor panel and only checks which entries are shown and which
// position comes back.
const QString SaveDialog = QStringLiteral("Save Template | RT9 Template (*.q4t)");
const QString LoadDialog = QStringLiteral("Load Template | RT9 Template (*.q4t)");

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and no
// recorded messages. The checks on the folder's whole contents rely on that.
class KitFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString& name) const { return folder.filePath(name); }
    // A failed ASSERT here leaves only this helper: the test is marked as failed, but its body
    // runs on.
    static void write(const QString& file, const QByteArray& data) { ASSERT_TRUE(FileBytes::write(file, data)); }

    // A surface of two controls in use, the second bound on two layers, and a
    // third placed past the count.
    static KitPanel TwoKnobs()
    {
        // ParK holds three controls while CntCount says two, so a command that went by the
        // vector's size instead of the count would give itself away by writing "Spare".
        KitPanel panel;
        panel.ParK = {Control("Cutoff", 0, 100, 3, {Row(40, 0, 0, 127), Row(40, 1, 127, 0)}),
                      Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}), Control("Spare", 0, 1, 1)};
        // Gives the second control a position of its own, so a Left that is lost or mixed up in a
        // round trip shows.
        panel.ParK[1].Left = 100;
        panel.CntCount = 2;
        return panel;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

TEST_F(KitFiles, ASavedNameGetsTheTemplateExtensionUnlessItEndsInIt)
{
    struct Case {
        const char* typed;
        const char* saved;
    };
    // The ending is compared without regard to case and needs its dot: "panel.Q4T" stays as typed,
    // while "q4t" is a bare name and becomes "q4t.q4t". Any other ending is kept and the extension
    // added after it.
    const Case cases[] = {
        {"panel", "panel.q4t"},
        {"panel.Q4T", "panel.Q4T"},
        {"panel.txt", "panel.txt.q4t"},
        // An older data file's ending is not kept as the other saves keep it.
        {"panel.dw6", "panel.dw6.q4t"},
        {"q4t", "q4t.q4t"},
    };
    for (const Case& c : cases) {
        KitPanel panel = TwoKnobs();
        KitFileCommands commands(panel);
        dialogs.chosenPath = path(QLatin1String(c.typed));
        EXPECT_TRUE(commands.Kit_Save_As()) << c.typed;
        // xFileName must hold the full path with the extension added, not the path as the dialog
        // returned it.
        EXPECT_EQ(commands.xFileName, path(QLatin1String(c.saved))) << c.typed;
        EXPECT_EQ(FileBytes::read(path(QLatin1String(c.saved))), TemplateFile::Kit_CollectAll(panel.placed()))
            << c.typed;
        // takeLast removes the entry it checks, so the next pass cannot match against a leftover
        // one.
        EXPECT_EQ(dialogs.fileDialogs.takeLast(), SaveDialog);
        EXPECT_EQ(dialogs.proposedNames.takeLast(), QString()) << "the save dialog offers no name";
        EXPECT_EQ(dialogs.messages, QStringList{"RT9 Template saved!\n" + path(QLatin1String(c.saved))}) << c.typed;
        // The message list is compared as a whole, so a message left from this pass would fail the
        // next.
        dialogs.messages.clear();
    }
}

TEST_F(KitFiles, ATemplateSavedOverALongerFileLoadsBackOntoTheControlsItHolds)
{
    const QString file = path(QStringLiteral("panel.q4t"));
    // The old file is far longer than the text of two controls. A save that wrote over its start
    // without cutting it would leave a tail of 'o' bytes and fail the comparison below.
    write(file, QByteArray(5000, 'o'));
    KitPanel saved = TwoKnobs();
    // Typed without the extension, this becomes "panel.q4t", the very file filled above.
    dialogs.chosenPath = path(QStringLiteral("panel"));
    ASSERT_TRUE(KitFileCommands(saved).Kit_Save_As());
    EXPECT_EQ(FileBytes::read(file), TemplateFile::Kit_CollectAll(saved.placed()));
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Template saved!\n" + file});
    dialogs.messages.clear();

    // Five placed: the two read replace the first two, the rest stay placed
    // past the count.
    KitPanel loaded;
    loaded.ParK = std::vector<KitControl>(5, Control("Old", 1, 2, 5));
    loaded.CntCount = 5;
    const KitPanel before = loaded;
    dialogs.chosenPath = file;
    ASSERT_TRUE(KitFileCommands(loaded).Kit_Load_As());
    EXPECT_EQ(dialogs.fileDialogs.last(), LoadDialog);
    EXPECT_EQ(loaded.CntCount, 2);
    ASSERT_EQ(loaded.ParK.size(), 5u);
    EXPECT_EQ(loaded.ParK[0], saved.ParK[0]);
    EXPECT_EQ(loaded.ParK[1], saved.ParK[1]);
    EXPECT_EQ(loaded.ParK[2], before.ParK[2]);
    EXPECT_EQ(loaded.ParK[4], before.ParK[4]);
    // Collecting the loaded panel gives the file's bytes again only if the count dropped to two,
    // since the three old controls are still in ParK.
    EXPECT_EQ(TemplateFile::Kit_CollectAll(loaded.placed()), FileBytes::read(file));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(KitFiles, AFileThatHoldsNoWholeTemplateIsRefusedInOneMessageAndChangesNothing)
{
    KitPanel one;
    one.ParK = {Control("Vol", 0, 127, 3, {Row(12, 0, 0, 127)})};
    const QByteArray good = TemplateFile::Kit_CollectAll(one.placed());
    QByteArray rows402 = good;
    // 402 is one more than the 401 rows a control can hold, so only the count is wrong; the row
    // block itself stays intact.
    rows402.replace("<ParCount1ParCount>", "<ParCount402ParCount>");
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes; // not written when null
        const char* says;
    };
    // The says texts are fragments, enough to tell one reason for refusal from another. The last
    // case holds a good template under the wrong ending, so its name alone must get it refused.
    // The binary case passes its length because its first byte is zero, where a plain C string
    // would end.
    const Case cases[] = {
        {"nine bytes", "nine.q4t", "<Control0", "holds no template"},
        {"ten bytes without block 000", "ten.q4t", "<Control00", "holds no template"},
        {"truncated", "cut.q4t", good.left(good.size() / 2), "holds no template"},
        {"truncated in its second control", "cut2.q4t", (good + QByteArray(good).replace("<Control000", "<Control001")).chopped(2),
         "is cut short"},
        {"empty", "empty.q4t", QByteArray(""), "holds no template"},
        {"binary", "binary.q4t", QByteArray("\x00\xff\x80<Control\x01\r\n", 13) + QByteArray(300, '\xf7'),
         "holds no template"},
        {"another kind's file renamed", "bank.q4t", "Prog*Dat*>0001 and the rest of a bank", "holds no template"},
        {"a row count of 402", "rows.q4t", rows402, "Control 0 in"},
        {"a field's tag damaged", "flipped.q4t", QByteArray(good).replace("<ControlType", "<ControlTyPe"),
         "Control 0 in \"" },
        {"a row's tag damaged", "row.q4t", QByteArray(good).replace("ParLayer>", "ParLayer)"), "is damaged"},
        {"missing", "gone.q4t", QByteArray(), "could not be read"},
        {"not a template's name", "panel.txt", good, "is not a template file (.q4t)"},
    };
    for (const Case& c : cases) {
        KitPanel panel = TwoKnobs();
        const KitPanel before = panel;
        // Null and empty differ here: QByteArray("") is empty but not null, so the "empty" case
        // writes a file of no bytes, while QByteArray() leaves "gone.q4t" missing.
        if (!c.bytes.isNull())
            write(path(QLatin1String(c.file)), c.bytes);
        dialogs.chosenPath = path(QLatin1String(c.file));
        dialogs.messages.clear();

        EXPECT_FALSE(KitFileCommands(panel).Kit_Load_As()) << c.name;
        EXPECT_EQ(panel, before) << c.name;
        // Must be an ASSERT, as the lines below index the first message.
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String(c.says)))
            << c.name << ": " << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].endsWith(QLatin1String("Nothing was loaded."))) << c.name;
        // A refused load must leave the file on disk alone as well as the panel.
        if (!c.bytes.isNull())
            EXPECT_EQ(FileBytes::read(path(QLatin1String(c.file))), c.bytes) << c.name;
    }
}

TEST_F(KitFiles, ACancelledDialogOrAnEmptySurfaceTouchesNoFile)
{
    KitPanel panel = TwoKnobs();
    KitFileCommands commands(panel);
    // An empty path is how the scripted dialog stands for a cancelled one.
    dialogs.chosenPath.clear();
    EXPECT_FALSE(commands.Kit_Load_As());
    EXPECT_FALSE(commands.Kit_Save_As());
    EXPECT_TRUE(commands.xFileName.isEmpty());

    // Only the count is cleared; ParK still holds its three controls. With a path chosen on the
    // next line, the refusal can come only from the empty surface.
    panel.CntCount = 0;
    dialogs.chosenPath = path(QStringLiteral("none"));
    EXPECT_FALSE(commands.Kit_Save_As());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(KitFiles, ASaveThatCannotBeWrittenIsReportedAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("locked"))));
    write(path(QStringLiteral("locked/panel.q4t")), "old panel");
    write(path(QStringLiteral("plain")), "a file, not a folder");
    const QByteArray longOld(3000, 'o'); // longer than the new text, so a short write shows
    write(path(QStringLiteral("short.q4t")), longOld);
    enum class Fails { ReadOnlyFolder, FolderIsAFile, WriteEndsShort };
    struct Case {
        const char* name;
        Fails how;
        const char* target;
        QByteArray old; // what must still be there; null for no file
        const char* why;
    };
    const Case cases[] = {
        {"into a read-only folder", Fails::ReadOnlyFolder, "locked/panel", "old panel",
         "there is no permission to write over the file there"},
        {"into a folder that is a file", Fails::FolderIsAFile, "plain/panel", QByteArray(),
         "a file stands where its folder should be"},
        {"a write that ends short", Fails::WriteEndsShort, "short", longOld,
         "the write ended short (the disk may be full)"},
    };
    // Each case sets up its own obstacle and runs the same save. The read-only folder gets its
    // write permission back before the checks, so the obstacle does not reach the next case.
    for (const Case& c : cases) {
        const QString locked = path(QStringLiteral("locked"));
        if (c.how == Fails::ReadOnlyFolder)
            ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                          | QFile::ExeOther));
        KitPanel panel = TwoKnobs();
        dialogs.chosenPath = path(QLatin1String(c.target));
        dialogs.messages.clear();
        // Starts as true so that a save that never ran fails the check below instead of passing as
        // a refusal.
        bool saved = true;
        const auto save = [&] { saved = KitFileCommands(panel).Kit_Save_As(); };
        if (c.how == Fails::WriteEndsShort) {
            // 100 bytes is less than the text of two controls, so the write starts and then fails
            // partway.
            ASSERT_TRUE(underFileSizeLimit(100, save));
        } else if (c.how == Fails::ReadOnlyFolder) {
            // As a user the folder's permissions bind, whoever runs the test.
            const Unprivileged user(locked);
            ASSERT_TRUE(user.ok()) << "root could not give up its ids";
            save();
        } else {
            save();
        }
        // Without write permission on the folder, the file in it could not be deleted when the
        // temporary folder is cleaned up.
        if (c.how == Fails::ReadOnlyFolder)
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("The RT9 Template could not be written to \"%1.q4t\": %2. A file that "
                                             "was there is kept as it was.")
                                  .arg(path(QLatin1String(c.target)), QLatin1String(c.why))})
            << c.name;
        if (!c.old.isNull())
            EXPECT_EQ(FileBytes::read(path(QLatin1String(c.target)) + ".q4t"), c.old) << c.name;
    }
    // Lists files only, so the "locked" folder does not appear; its own contents are checked next.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"plain", "short.q4t"}))
        << "no half-written file is left beside the old one";
    EXPECT_EQ(QDir(path(QStringLiteral("locked"))).entryList(QDir::Files), QStringList{"panel.q4t"});
}

TEST(KitPopMenu, OffersTheEntriesUpToTheFirstEmptyOneAndGivesTheChosenPosition)
{
    struct Case {
        const char* name;
        QStringList entries;
        int choice; // position in the menu as shown, -1 dismissed
        QStringList shown;
        int result;
    };
    // The result is the zero-based position in the menu as shown, and a separator takes up a
    // position: "b" after "a" and "-" gives 2. A dismissed menu, a chosen separator and a list
    // with nothing to show all give -1.
    const Case cases[] = {
        {"an empty entry ends the list", {"1", "2", "", "3"}, 1, {"1", "2"}, 1},
        {"dismissed", {"1", "2", "", "3"}, -1, {"1", "2"}, -1},
        {"an empty first entry", {"", "a"}, 0, {}, -1},
        {"a separator between", {"a", "-", "b"}, 2, {"a", "-", "b"}, 2},
        {"the separator itself", {"a", "-", "b"}, 1, {"a", "-", "b"}, -1},
    };
    for (const Case& c : cases) {
        ScriptedMenu menu(c.choice);
        EXPECT_EQ(KitPopMenu(c.entries, 10, 20), c.result) << c.name;
        EXPECT_EQ(menu.shown, c.shown) << c.name;
    }
}

} // namespace
