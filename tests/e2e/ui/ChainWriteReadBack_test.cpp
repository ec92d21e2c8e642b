// The effects chain written from a slot to a new number and read back, in a
// started editor against the keyboard emulator, as the user writes it: the
// chain window's write dialog, the number typed, the name given, "Write".
// The keyboard stores the slot's chain, and the editor reads it back:
//   the chain as the keyboard keeps it: it reads back whole, the editor
//     files it, the slot plays it, and nothing is said;
//   a keyboard whose stored chain comes back whole over the wire but not
//     laid out as a chain is (a box counting more values than it holds): told
//     once that it could not be read back, and why; the slot keeps the
//     edited chain, which is still to be written, and plays no chain the
//     editor has just called not whole.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "device/ProtocolNumbers.h"
#include "effects/FX_Module_Chains.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjFXChainClass.h"
#include "platform/Dialogs.h"

#include <QDialog>
#include <QPointer>

namespace chain_write_read_back {
namespace {

using namespace e2e;

constexpr int Number = 1033;
constexpr int InsertSlot = 35;
// The program's insert slot as the keyboard's edit buffer holds it.
constexpr int InsertChainAt = 84;
QByteArray insertSlotOf(int chain) { return QByteArray::fromHex(QByteArray::number(chain, 16).rightJustified(4, '0')); }
// The chain block's box count, and a box block's value count.
constexpr int BoxCountAt = 351;
constexpr int ValueCountAt = 4;

class ChainWriteReadBack : public ShortenedWaits {
protected:
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        forgetChainWrite();
        endProcess();
    }
};

TEST_F(ChainWriteReadBack, AChainTheEditorWritesReadsBackWholeAndOnlyAWholeOneGoesIntoTheSlot)
{
    const struct {
        const char* name;
        // The one box of the slot's chain as the keyboard holds it: the
        // values it counts.
        int values;
        QStringList told;
    } rows[] = {
        {"the keyboard's chain", 3, {}},
        {"a chain the keyboard keeps damaged", 200,
         {"The keyboard stored FX Chain 1033, but it could not be read back (its data is not laid out whole); the "
          "editor shows it once FX Chain 1033 is received again. The edited chain is still in its slot."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Channel 1's program edits the chain of its insert slot, as the
        // keyboard's own edit slot holds it: nothing of it set by hand but
        // its name, one setting and its box.
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name = QByteArray("Emu Grand").leftJustified(20, '\0');
        keyboardCommon(0)[35] = 1;
        keyboardLayer(0, 0) = QByteArray(318, '\x01');
        k.setLayerCount(0, 0, 1);
        keyboardEditsChain(k, 0, InsertSlot).data[BoxCountAt] = char(1);
        QByteArray& box = k.block({13, 0, 0, 16, InsertSlot}).data;
        box[ValueCountAt + 1] = char(row.values);
        // The insert slot plays no chain until a store puts one there.
        keyboardCommon(0).replace(InsertChainAt, 2, insertSlotOf(0));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        FX_Module::FXCHANGED = false;
        dialogs.messages.clear();

        dialogs.onModal = emulator_testing::writingUntil(Number, QStringLiteral("Kept Hall"),
                                                         [this] { return !dialogs.messages.isEmpty(); });
        openChainWrite(0, InsertSlot, QStringLiteral("Init Chain"));
        settle();
        dialogs.onModal = nullptr;

        EXPECT_TRUE(emulator.objects().hasUser(TransferType::FXChain, Number)) << "the keyboard took the store";
        EXPECT_EQ(dialogs.messages, row.told);
        const ObjFXChainClass* filed = Declaration_Module::NQ4OBJ->FXXChain.find(Number);
        ASSERT_NE(filed, nullptr);
        if (row.told.isEmpty()) {
            EXPECT_EQ(filed->DATA, emulator.objects().get(TransferType::FXChain, Number)) << "filed as read back";
            EXPECT_TRUE(ObjFXChainClass::Whole(filed->DATA));
            EXPECT_EQ(filed->DisplayName().trimmed(), QStringLiteral("Kept Hall"));
            EXPECT_TRUE(waitFor([&] { return keyboardCommon(0).mid(InsertChainAt, 2) == insertSlotOf(Number); }));
            EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->CMN_E[InsertChainAt], Number);
        } else {
            EXPECT_TRUE(filed->DATA.isEmpty()) << "nothing not laid out whole is kept";
            EXPECT_EQ(keyboardCommon(0).mid(InsertChainAt, 2), insertSlotOf(0)) << "the slot plays what it did";
            EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->CMN_E[InsertChainAt], 0);
            EXPECT_TRUE(FX_Module::FXCHANGED) << "the edited chain is still to be written";
        }
        forgetChainWrite();
        endProcess();
        emulator.objects().clear();
    }
}

} // namespace
} // namespace chain_write_read_back
