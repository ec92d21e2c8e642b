// Arrangement files as the arrangement windows read them: a program
// arrangement (".tprg") and a multi arrangement (".tmlt") saved whole
// through the file seam and read back; damaged, foreign and unreadable
// files give rows of missing data or one message, never an arrangement
// half read, and are never written.
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"

#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "library/ArrangementFiles.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace arrangement_files_test {

QByteArray chainImage(const QByteArray& name) { return name.leftJustified(20, '\0') + QByteArray(120, '\x21'); }

std::string statusOf(const SetupArrangeClass& a)
{
    QStringList rows;
    for (int row = 0; row < a.DepList.Count(); ++row)
        rows << a.DepList.Text(row, DependencyList::Kind) + QLatin1Char(' ') + a.DepList.Text(row, DependencyList::Status);
    return rows.join(QLatin1Char('/')).toStdString();
}

class ArrangementFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store.FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        store.FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        QByteArray alg(24, '\x05');
        store.Alg[2000].CopyFrom(alg);
    }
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
        program.Ad__ProgramEdit(store, 0);
        program.EditSelectAll(true);
        program.DepList.SetVisible(true);
        const QByteArray text = program.RenderPRG(1100);
        dialogs.chosenPath = folders.appDir() + QStringLiteral("piano");
        EXPECT_TRUE(HLQ_FileM_Module::SaveKindFile(FileKinds::ProgramArrang, true, QStringLiteral("Split Piano"), text));
        QFile file(folders.appDir() + QStringLiteral("piano.tprg"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the kind's extension is added";
        EXPECT_EQ(file.readAll(), text) << "written whole";
        return text;
    }
    ArrangementFiles::Loaded loadProgram(const QByteArray& bytes)
    {
        ArrangementFiles::Loaded loaded =
            ArrangementFiles::LoadProgram(false, write(QStringLiteral("read.tprg"), bytes), 3);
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
    noAlg.replace("Alg**Data>2000", "Alg**Data>2999");
    const struct {
        const char* file;
        QByteArray bytes;
        std::string rows; // empty: no arrangement
    } cases[] = {
        {"whole", text, "INSRT USER/Lr INS 1 USER/Lr ALG 1 USER"},
        {"an algorithm record renumbered by hand", noAlg, "INSRT USER/Lr INS 1 USER/Lr ALG 1 !"},
        {"cut after the program record", text.left(text.indexOf("FX***Data>7000") + 20), "INSRT !/Lr INS 1 !/Lr ALG 1 !"},
        {"cut inside the program record", text.left(60), ""},
        {"empty", QByteArray(), ""},
        {"binary", QByteArray("\xff\x00\x7f\x80", 4).repeated(300), ""},
        {"a multi arrangement", multi_image::multiImage("Multi", {{.program = 1030}}, true), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.messages.clear();
        const ArrangementFiles::Loaded loaded = loadProgram(c.bytes);
        EXPECT_FALSE(loaded.cancelled);
        if (c.rows.empty()) {
            EXPECT_EQ(loaded.arrangement, nullptr);
            EXPECT_EQ(dialogs.messages, QStringList{ArrangementFiles::NoProgramArrangement});
            continue;
        }
        ASSERT_NE(loaded.arrangement, nullptr);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(statusOf(*loaded.arrangement), c.rows);
        EXPECT_EQ(loaded.arrangement->mCHAN, 3);
    }
}

TEST_F(ArrangementFilesTest, ACancelledDialogSaysNothingAndAFolderInTheFilesPlaceGivesOneMessage)
{
    dialogs.chosenPath.clear();
    const ArrangementFiles::Loaded cancelled = ArrangementFiles::LoadMulti(true, QString());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.arrangement, nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("Load RT9 Multi Arrangement "));

    // A folder where the file should be: nothing read, nothing written.
    const QString folder = folders.appDir() + QStringLiteral("folder.tmlt");
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs.messages.clear();
    EXPECT_EQ(ArrangementFiles::LoadMulti(false, folder).arrangement, nullptr);
    EXPECT_EQ(dialogs.messages, QStringList{ArrangementFiles::NoMultiArrangement});
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace arrangement_files_test
