// Renaming the edited programs and the stored objects in the editor's copy.
#include "app/Declaration_Module.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

QByteArray field(const char* text)
{
    QByteArray bytes(text);
    bytes.append(QByteArray(20 - bytes.size(), '\0'));
    return bytes;
}

class RecordingDialogs : public Dialogs::Backend {
public:
    RecordingDialogs() { Dialogs::setBackend(this); }
    ~RecordingDialogs() override { Dialogs::setBackend(nullptr); }
    int ask(const QString&, Dialogs::Buttons) override { return Dialogs::Cancel; }
    void message(const QString& text) override { messages << text; }
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
    QStringList messages;
};

class WriteModuleNames : public ::testing::Test {
protected:
    WriteModuleNames()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::CUR_CHANNEL = 0;
    }
    ~WriteModuleNames() override
    {
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    RecordingDialogs dialogs;
};

TEST_F(WriteModuleNames, EditedProgramTakesTheStoreMessageFormOfTheName)
{
    const struct {
        const char* name;
        QByteArray given;
        QByteArray stored;
    } cases[] = {
        {"short", "Strings", field("Strings")},
        {"cut to sixteen", "ABCDEFGHIJKLMNOPQRST", field("ABCDEFGHIJKLMNOP")},
        {"a 20-byte rename field", field("Brass"), field("Brass")},
        {"empty", QByteArray(), QByteArray(20, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Module::Change_ProgNameEdit(6, c.given);
        EXPECT_EQ(Program_Banks_Module::NQ4EDIT[6]->ProgName, c.stored);
    }
    // Channels that do not exist change nothing and do not fail.
    Write_Module::Change_ProgNameEdit(16, "X");
    Write_Module::Change_ProgNameEdit(-1, "X");
}

TEST_F(WriteModuleNames, StoredProgramNameOverwritesTheImageHead)
{
    auto& program = Declaration_Module::NQ4OBJ->Program;
    program[9].DATA = QByteArray("An Old Long Name 123") + "BODY";
    Write_Module::Change_ProgNameRom(9, "Keys");
    EXPECT_EQ(program[9].DATA, field("Keys") + "BODY");

    program[10].DATA = "abc";
    Write_Module::Change_ProgNameRom(10, "Lead");
    EXPECT_EQ(program[10].DATA, field("Lead")) << "a shorter image is extended to hold the name";

    Write_Module::Change_ProgNameRom(2049, "Beyond"); // past the store: ignored
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(WriteModuleNames, StoredMultiIsRenamedOnlyWhenItHoldsData)
{
    auto& multi = Declaration_Module::NQ4OBJ->Multi;
    multi[3].DATA = field("Old") + "ZONES";
    Write_Module::Change_SetupNameRom(3, "Live Set");
    EXPECT_EQ(multi[3].DATA, field("Live Set") + "ZONES");

    Write_Module::Change_SetupNameRom(4, "Nothing Here");
    EXPECT_TRUE(multi[4].DATA.isEmpty());
}

TEST_F(WriteModuleNames, ObjectNumberZeroIsRefusedWithAMessage)
{
    auto& store = *Declaration_Module::NQ4OBJ;
    store.Program[0].DATA = field("Edit");
    store.Multi[0].DATA = field("Edit");
    Write_Module::Change_ProgNameRom(0, "New");
    Write_Module::Change_SetupNameRom(-3, "New");
    EXPECT_EQ(dialogs.messages,
              QStringList({QStringLiteral("Cannot save object with ID# 0!"), QStringLiteral("Cannot save object with ID# 0!")}));
    EXPECT_EQ(store.Program[0].DATA, field("Edit"));
    EXPECT_EQ(store.Multi[0].DATA, field("Edit"));
}

TEST_F(WriteModuleNames, LayerNameGoesToTheCurrentChannelsProgram)
{
    Declaration_Module::CUR_CHANNEL = 5;
    Write_Module::Change_ProgLayerNameEdit(5, 2, "A Very Long Layer Name Indeed");
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[5]->LayerName[2], QByteArray("A Very Long Laye") + "r Na");

    Write_Module::Change_ProgLayerNameEdit(1, 3, "Top");
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[5]->LayerName[3], field("Top"));
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[1]->LayerName[3], QByteArray(20, '\0'));

    Write_Module::Change_ProgLayerNameEdit(5, 32, "Out"); // no such layer
    Write_Module::Change_ProgLayerNameEdit(5, -1, "Out");
}

} // namespace
