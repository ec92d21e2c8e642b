// The saves a user makes from the menus, each told as it ends: one that
// reached its file says what was saved and where, one that did not says
// what, where and why, the file that was there kept whole, so a backup that
// was not made never looks like one that was. A dialog the user cancelled
// says nothing.
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/MultiImageFixture.h"
#include "files/Preset_Module.h"
#include "library/Lib_Prg_Module.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4Class.h"
#include "performance/Mix_Module.h"

#include <QDir>
#include <QFileInfo>

namespace saves_told {

// The multi bank File menu's "Save Multi User Data".
constexpr int SaveMultis = 6;

struct Road {
    const char* name;
    const char* what;      // how the message names what was saved
    const char* extension; // the kind's, added to the name typed
    std::function<void()> save;
};

const Road Roads[] = {
    // The librarian's "Save USER Bank" takes the same road.
    {"Save User Program Data", "RT9 Program Bank", ".t_pb",
     [] { Menu_Module::HandlerPopUpBank(8, Menu_Module::SaveUserPrograms); }},
    {"Save Multi User Data", "RT9 Multi Bank", ".t_mb", [] { Menu_Module::HandlerPopUpSetupBank(SaveMultis); }},
    {"Save Library File As", "RT9 Program Library", ".tprl", [] { Lib_Prg_Module::F_Save_Library_As(QString()); }},
    {"the mixer's Save", "RT9 Mixer Library", ".tmix",
     [] { Mix_Module::Save_Single_Mixer(QByteArray(2000, 'm'), true, QString()); }},
};

enum class Outcome { Written, ReadOnlyFolder, DiskFull, Cancelled };

class SavesTold : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NL = QStringLiteral("\n");
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        Preset_Module::Load_Factory_Presets(138, &store);
        store.ProgramsToWrite()[1025].DATA = store.ProgramsToWrite()[1].DATA;
        store.ProgramsToWrite()[1025].ReName("Warm Pad");
        store.ProgramsToWrite()[2048].DATA = store.ProgramsToWrite()[2].DATA;
        store.ProgramsToWrite()[2048].ReName("Last Lead");
        store.MultisToWrite()[1030].DATA = multi_image::multiImage("Split Bass", {{.program = 1025}, {.program = 2048}});
        Lib_Prg_Module::Reset();
        Lib_Prg_Module::AppendCopy(store.Program[1025], 2);
        Lib_Prg_Module::LIB_PRG_On = true;
    }
    void TearDown() override
    {
        Lib_Prg_Module::Reset();
        Declaration_Module::NQ4OBJ.reset();
    }

    QString locked() const { return folders.appDir() + QStringLiteral("locked"); }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

TEST_F(SavesTold, EverySaveSaysWhatItSavedWhereOrWhyNot)
{
    ASSERT_TRUE(MakeReadOnlyFolder(folders.appDir(), locked()));
    for (const Road& road : Roads) {
        for (const Outcome outcome : {Outcome::Written, Outcome::ReadOnlyFolder, Outcome::DiskFull, Outcome::Cancelled}) {
            SCOPED_TRACE(std::string(road.name) + " " + std::to_string(int(outcome)));
            const QString folder = outcome == Outcome::ReadOnlyFolder ? locked() : folders.appDir() + "open";
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString file = folder + "/backup" + QLatin1String(road.extension);
            // A file an earlier save left, which a failed write must keep.
            const QByteArray old = "an earlier backup";
            if (outcome == Outcome::DiskFull)
                ASSERT_TRUE(FileBytes::write(file, old));
            dialogs.chosenPath = outcome == Outcome::Cancelled ? QString() : folder + "/backup";
            dialogs.messages.clear();

            switch (outcome) {
            case Outcome::ReadOnlyFolder: {
                const Unprivileged ordinary(locked());
                ASSERT_TRUE(ordinary.ok()) << "root could not give up its ids";
                road.save();
                break;
            }
            case Outcome::DiskFull: ASSERT_TRUE(underFileSizeLimit(100, road.save)); break;
            default: road.save(); break;
            }

            const QString what = QLatin1String(road.what);
            const auto notWritten = [&](const char* why) {
                return QStringList{"The " + what + " could not be written to \"" + file + "\": " + QLatin1String(why)
                                   + ". A file that was there is kept as it was."};
            };
            switch (outcome) {
            case Outcome::Written:
                EXPECT_EQ(dialogs.messages, QStringList{what + " saved!\n" + file});
                EXPECT_GT(QFileInfo(file).size(), 100);
                break;
            case Outcome::ReadOnlyFolder:
                EXPECT_EQ(dialogs.messages, notWritten("there is no permission to write in its folder"));
                EXPECT_TRUE(QDir(folder).isEmpty());
                break;
            case Outcome::DiskFull:
                EXPECT_EQ(dialogs.messages, notWritten("the write ended short (the disk may be full)"));
                EXPECT_EQ(FileBytes::read(file), old);
                EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()})
                    << "no temporary file is left beside it";
                break;
            case Outcome::Cancelled:
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
                break;
            }
            QFile::remove(file);
        }
    }
}

} // namespace saves_told
