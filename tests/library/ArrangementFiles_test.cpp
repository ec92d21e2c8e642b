// Arrangement files as the arrangement windows read them: a program
// arrangement (".tprg") and a multi arrangement (".tmlt") saved whole
// through the file seam and read back; damaged, foreign and unreadable
// files give rows of missing data or one message, never an arrangement
// half read, and are never written.
#include "library/ArrangementFixture.h"
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"

#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/ArrangementFiles.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"
#include "support/ReadOnlyFolder.h"
#include "support/Unprivileged.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

namespace arrangement_files_test {

// Chains made here share the fill 0x21 and differ in name alone.
QByteArray chainImage(const QByteArray& name) { return ArrangementFixture::chainImage(name, '\x21'); }

// Each row as its kind and status, with a slash between rows, as in "INSRT USER/Lr INS 1 USER".
// The numbers are left out here; the messages carry them.
std::string statusOf(const SetupArrangeClass& a)
{
    QStringList rows;
    for (int row = 0; row < a.DepList.Count(); ++row)
        rows << a.DepList.Text(row, DependencyList::Kind) + QLatin1Char(' ') + a.DepList.Text(row, DependencyList::Status);
    return rows.join(QLatin1Char('/')).toStdString();
}

class ArrangementFilesTest : public ::testing::Test {
protected:
    // The three store objects are the ones savedProgram's program refers to: 7000 as its insert,
    // 7001 and 2000 in its layer.
    void SetUp() override
    {
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store.FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        store.FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        store.Alg[2000].CopyFrom(WholeImages::algorithm(5));
    }
    // Replaces whatever the name held. The file is closed on return, so a test can read the path
    // at once. A failed open is reported but does not end the test.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folders.appDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // A program with an insert chain and a layer with a chain of its own
    // and an algorithm, rendered and saved through the save dialog.
    QByteArray savedProgram()
    {
        SetupArrangeClass program;
        program.Factory = &factory;
        program.mCHAN = 0;
        program.ObjPrg[0].CopyFrom(ProgramRefsFixture::image(
            {.insert = 7000, .layers = {{.fxType = 1, .chain = 7001, .algorithm = 2000}}, .name = "Split Piano"}));
        // The rows come from the program in slot 0, so the slot is filled first, and the rows are
        // ticked only once they exist.
        program.Ad__ProgramEdit(store, 0);
        program.EditSelectAll(true);
        program.DepList.SetVisible(true);
        const QByteArray text = program.RenderPRG(1100);
        // Chosen without an extension, so the file opened below is found only if the save added
        // ".tprg".
        dialogs.chosenPath = folders.appDir() + QStringLiteral("piano");
        EXPECT_TRUE(HLQ_FileM_Module::SaveKindFile(FileKinds::ProgramArrang, true, QStringLiteral("Split Piano"), text));
        QFile file(folders.appDir() + QStringLiteral("piano.tprg"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the kind's extension is added";
        EXPECT_EQ(file.readAll(), text) << "written whole";
        return text;
    }
    ArrangementFiles::Loaded loadProgram(const QByteArray& bytes)
    {
        // Each load writes over the same read.tprg, which lets the expected messages be built once
        // from its path. Channel 3 is unlike channel 0, from which the program was saved.
        ArrangementFiles::Loaded loaded =
            ArrangementFiles::LoadProgram(false, write(QStringLiteral("read.tprg"), bytes), 3);
        // A refused file gives no arrangement to set the factory data on.
        if (loaded.arrangement)
            loaded.arrangement->Factory = &factory;
        return loaded;
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
    NQ4Class factory;
    NQ4Class store;
};

TEST_F(ArrangementFilesTest, AProgramArrangementFileReadsBackAndDamagedOnesGiveMissingRowsOrOneMessage)
{
    const QByteArray text = savedProgram();
    QByteArray noAlg = text;
    // Only the number at the record's start changes. Its end still says 2000 and the program still
    // refers to 2000, so that row is missing and the message names 2000, not 2999.
    noAlg.replace("Alg**Data>2000", "Alg**Data>2999");
    // Renumbered alike at both ends, to a number no program has.
    const QByteArray beyond
        = QByteArray(text).replace("Prog*Dat*>1100", "Prog*Dat*>9999").replace("<Prog*Dat*1100", "<Prog*Dat*9999");
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n")
                                   .arg(QDir::toNativeSeparators(folders.appDir() + QStringLiteral("read.tprg")));
    // A damaged file is named, as loadProgram writes it.
    const QString damaged = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                .arg(QDir::toNativeSeparators(folders.appDir() + QStringLiteral("read.tprg")));
    const QString noArrangement = QStringLiteral("This file holds no program arrangement.");
    // The two cuts count bytes. "FX***Data>7000" has 14 characters, so 20 from its start keeps the
    // program record whole and 6 characters more of the first chain's record: the program loads
    // and its three objects are missing. Keeping 60 bytes in all ends inside the program record,
    // and without a program nothing is loaded.
    const struct {
        const char* file;
        // The binary case gives its length of 4 because a zero byte inside would otherwise end the
        // text early; 300 repeats make 1200 bytes.
        QByteArray bytes;
        std::string rows; // empty: no arrangement
        // The load's one message, if any: each damage its own words.
        QString told;
    } cases[] = {
        {"whole", text, "INSRT USER/Lr INS 1 USER/Lr ALG 1 USER", {}},
        {"an algorithm record renumbered by hand", noAlg, "INSRT USER/Lr INS 1 USER/Lr ALG 1 !",
         notAllRead + QStringLiteral("Lr ALG 1 2000 ")},
        {"cut after the program record", text.left(text.indexOf("FX***Data>7000") + 20), "INSRT !/Lr INS 1 !/Lr ALG 1 !",
         notAllRead + QStringLiteral("INSRT 7000 \nLr INS 1 7001 \nLr ALG 1 2000 ")},
        {"cut inside the program record", text.left(60), "", damaged},
        {"the program renumbered 9999", beyond, "", damaged},
        {"empty", QByteArray(), "", noArrangement},
        {"binary", QByteArray("\xff\x00\x7f\x80", 4).repeated(300), "", noArrangement},
        {"a multi arrangement", multi_image::multiImage("Multi", {{.program = 1030}}, true), "",
         noArrangement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.messages.clear();
        const ArrangementFiles::Loaded loaded = loadProgram(c.bytes);
        EXPECT_FALSE(loaded.cancelled);
        // The whole list is compared, so a message too many fails as much as a wrong one.
        EXPECT_EQ(dialogs.messages, c.told.isEmpty() ? QStringList() : QStringList{c.told})
            << dialogs.messages.join('|').toStdString();
        if (c.rows.empty()) {
            EXPECT_EQ(loaded.arrangement, nullptr);
            continue;
        }
        // Ends the test on null, since the lines below dereference it.
        ASSERT_NE(loaded.arrangement, nullptr);
        EXPECT_EQ(statusOf(*loaded.arrangement), c.rows);
        // The channel comes from the load's argument; the file was rendered from channel 0.
        EXPECT_EQ(loaded.arrangement->mCHAN, 3);
    }
}

TEST_F(ArrangementFilesTest, ACancelledDialogSaysNothingAndAFolderInTheFilesPlaceGivesOneMessage)
{
    // An empty path is how the scripted dialog answers with a cancel.
    dialogs.chosenPath.clear();
    const ArrangementFiles::Loaded cancelled = ArrangementFiles::LoadMulti(true, QString());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.arrangement, nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The recorded entry is cut at its first bar, which leaves the title with its trailing space.
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("Load RT9 Multi Arrangement "));

    // A folder where the file should be: nothing read, nothing written.
    const QString folder = folders.appDir() + QStringLiteral("folder.tmlt");
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs.messages.clear();
    EXPECT_EQ(ArrangementFiles::LoadMulti(false, folder).arrangement, nullptr);
    // The message names the absolute path with the platform's separators, so the expected text
    // converts the path in the same way.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The file \"%1\" could not be read: it is not a file (a "
                                                           "folder, a pipe or a device stands in its place). Nothing "
                                                           "was loaded.")
                                                .arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()))});
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Both arrangement saves write through the shared save path: whole, or not
// at all with one message and whatever stood at the path as it was.
TEST_F(ArrangementFilesTest, SavesWriteWholeAndAFailedWriteKeepsWhatStoodThere)
{
    // Multi 1100 has one zone on program 1030, which uses insert chain 7000, so the loss of that
    // chain at the end of the test reaches the multi through its program.
    store.ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image({.insert = 7000, .name = "Split Piano"});
    store.MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Two Zones", {{.program = 1030}}, true));
    SetupArrangeClass multi;
    multi.Factory = &factory;
    multi.GatherSetup(store, 1100);
    SetupArrangeClass program;
    program.Factory = &factory;
    // mCHAN, the slot filled and the channel given to Ad__ProgramEdit have to agree, here on 2.
    program.mCHAN = 2;
    program.ObjPrg[2].CopyFrom(store.Program[1030].DATA);
    program.Ad__ProgramEdit(store, 2);
    program.EditSelectAll(true);
    program.DepList.SetVisible(true);
    // Rendered once, before any save: these are the bytes a successful save must leave in its
    // file.
    const QByteArray multiText = multi.RenderSTP(1100);
    const QByteArray programText = program.RenderPRG(1030);
    // With an empty text, the comparison with a saved file would prove nothing.
    ASSERT_FALSE(multiText.isEmpty());
    ASSERT_FALSE(programText.isEmpty());

    const QString plain = write(QStringLiteral("plain"), "not a folder");
    const QString folder = folders.appDir() + QStringLiteral("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString locked = folders.appDir() + QStringLiteral("locked");
    ASSERT_TRUE(MakeReadOnlyFolder(folders.appDir() + QStringLiteral(".."), locked));
    // The table is built once, so "old bytes" is on disk only for the first saver; the program
    // save then writes over the multi's text. In both runs nothing of the earlier content may
    // remain.
    const struct {
        const char* name;
        bool dialog;
        QString path;       // the direct path, or what the dialog answers
        QString written;    // the file that must hold the text; empty: none
        QString message;    // the one message; empty: none
    } cases[] = {
        {"a direct path over an old file", false, write(QStringLiteral("old.arr"), "old bytes"),
         folders.appDir() + QStringLiteral("old.arr"), {}},
        {"a direct path below a file", false, plain + QStringLiteral("/a.arr"), {},
         QStringLiteral("The arrangement could not be written to \"%1/a.arr\": a file stands where its folder should "
                        "be.")
             .arg(plain)},
        {"a folder in the file's place", false, folder, {},
         QStringLiteral("The arrangement could not be written to \"%1\": a folder stands in its place.").arg(folder)},
        // The dialog's name takes the saver's own extension ("<ext>"); the
        // save runs as an ordinary user, whom the folder's permission stops.
        {"a read-only folder chosen in the dialog", true, locked + QStringLiteral("/a"), {},
         QStringLiteral("The arrangement could not be written to \"%1/a<ext>\": there is no permission to write in "
                        "its folder.")
             .arg(locked)},
        {"the dialog cancelled", true, QString(), {}, {}},
    };
    // Both saves have one signature here, so that each case runs for both. The lambdas hold
    // references to multi and program, which live to the end of the test.
    const struct {
        const char* kind;
        const char* extension;
        std::function<bool(bool, const QString&)> save;
        QByteArray text;
    } savers[] = {
        {"multi", ".tmlt",
         [&](bool dialog, const QString& path) { return ArrangementFiles::SaveMulti(multi, 1100, dialog, path); },
         multiText},
        {"program", ".tprg",
         [&](bool dialog, const QString& path) { return ArrangementFiles::SaveProgram(program, 1030, dialog, path); },
         programText},
    };
    for (const auto& saver : savers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(saver.kind) + ": " + c.name);
            dialogs.messages.clear();
            // For a direct path the script is left at cancel, so a save that opened a dialog after
            // all would write nothing.
            dialogs.chosenPath = c.dialog ? c.path : QString();
            bool written = false;
            if (c.path.startsWith(locked)) {
                // Root passes permission checks, so the folder would not stop it. The ids are
                // given up for this one save.
                const Unprivileged ordinary(locked);
                ASSERT_TRUE(ordinary.ok()) << "root could not give up its ids";
                // The last argument has two uses: the name the dialog offers, or the path itself
                // when there is no dialog.
                written = saver.save(c.dialog, c.dialog ? QStringLiteral("Two Zones") : c.path);
            } else {
                written = saver.save(c.dialog, c.dialog ? QStringLiteral("Two Zones") : c.path);
            }
            // A cancel and a failed write both give false; only the messages tell them apart.
            EXPECT_EQ(written, !c.written.isEmpty());
            // Works on a copy, as replace changes its string and the case is used again for the
            // other saver: "a<ext>" becomes "a.tmlt" and then "a.tprg".
            const QString told = QString(c.message).replace(QStringLiteral("<ext>"), QLatin1String(saver.extension));
            EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{told});
            if (!c.written.isEmpty()) {
                QFile file(c.written);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), saver.text);
            }
            // Looked at after each case, so that the trace names the one that disturbed the file
            // or the folder.
            QFile kept(plain);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("not a folder"));
            EXPECT_TRUE(QFileInfo(folder).isDir());
        }
    }

    // A row without data refuses the save before any dialog.
    store.FXXChain[7000].DATA.clear();
    // Gathered anew, so that the INSRT row is made from the emptied chain.
    multi.GatherSetup(store, 1100);
    dialogs.messages.clear();
    dialogs.fileDialogs.clear();
    // An answer is ready, so a dialog opened too early would go on to write never.tmlt; both the
    // dialog and the file are checked for below.
    dialogs.chosenPath = folders.appDir() + QStringLiteral("never");
    EXPECT_FALSE(ArrangementFiles::SaveMulti(multi, 1100, true, QStringLiteral("Two Zones")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Missing object data: INSRT 7000 ")});
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("never.tmlt")));
}

} // namespace arrangement_files_test
