// The keyboard's faults on a store, by kind of transfer, in a started editor
// against the keyboard emulator: a program and the multi stored from their
// edit buffers and an arpeggiator preset stored from the keyboard's own
// settings (each one store message, answered by a status reply), and a
// velocity pattern written whole (the object transfer through the send
// queue, answered message by message), and the effects chain of a slot (a
// store message whose read-back settles it through the chain write's own
// code). Each is written to 1033, which holds
// an object of the kind named "Old ...", as "Road Faults". Whatever the
// fault, the editor's store ends up holding what the keyboard holds (or, when
// the keyboard does not say, what it held before), and the user hears at
// most one message, in words:
//   refused: the keyboard keeps its old object, and so does the editor;
//   acknowledgement lost: the editor asks the keyboard what it holds there
//     and, finding the written object, files it and says nothing;
//   acknowledgement late: taken, or the keyboard asked, with the same end;
//   lost, and the keyboard asked answers nothing either: told the store may
//     have happened; only a write that reads back after every store asks
//     the user whether to ask once more (declined), the others never ask
//     about a read the user did not ask for;
//   lost, and the keyboard asked refuses to show it (being edited): told
//     the store may have happened, with no question;
//   taken, and the read-back that checks it refused (not found, or being
//     edited), or ended without the object where the editor held none (and
//     the keyboard, asked before the store, said it held none there):
//     told, in words, that it was stored but could not be read back, and
//     why; a chain the keyboard then says it holds none of is not put into
//     the slot.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/LostAcknowledgements.h"
#include "emulator/MultiImage.h"
#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/WriteDestination.h"
#include "app/ui/WriteDialogParts.h"
#include "device/IOClass.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "device/ui/SpoolProgress.h"
#include "support/StoreChecks.h"
#include "library/WriteARP.h"
#include "library/WriteDialogs.h"
#include "library/WriteObj.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredObject.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace store_faults {

using namespace e2e;
using rt9emu::AckedKind;
using rt9emu::LostAcknowledgements;
using rt9emu::MultiImage;
using rt9emu::ObjectServer;
namespace images = rt9emu::images;

constexpr int Number = 1033;
const QString Written = QStringLiteral("Road Faults");
// Shorter than the editor's waits, so that a late answer is late.
constexpr int WaitMs = 300;
constexpr int LateMs = 2 * WaitMs;

constexpr int InsertSlot = 35;

enum class Fault {
    Refused, Lost, Late, LostAndSilent, LostAndCheckRefused, CheckNotFound, CheckBeingEdited, CheckNotFoundOfNone
};

// One kind of transfer: what the keyboard and the editor hold before, how
// the write is opened, which acknowledgement answers it and what the user is
// told when it is refused or left in doubt.
struct Kind {
    const char* name;
    int type;
    AckedKind answeredBy;
    std::function<void(rt9emu::Emulator&)> holdOld;
    std::function<void()> open;
    std::function<void(rt9emu::Emulator&)> refuse;
    QString refused;
    QString unsettled;
    // Asked, the keyboard holds something else: the store was not made,
    // with no refusal to give a reason.
    QString notHeld;
    // How the stored object is named where a read-back does not bring it;
    // empty for a kind that reads nothing back.
    QString readBack;
    // The editor keeps its old copy where the read-back does not bring the
    // object (an arpeggiator preset's is given up when the store goes out).
    bool keepsCopy = true;
    // The chain's slot: where the keyboard then says it holds no such chain
    // the slot keeps its own, and the message says so.
    bool slot = false;
    // The write reads the stored object back after every store, as its
    // check: unanswered, that read is the user's to ask for again. The
    // other kinds ask the keyboard only to settle a store left unanswered, a
    // read the user never asked for, which asks nothing.
    bool checksEachStore = false;
};

// The message of a store taken whose read-back did not bring the object.
QString notReadBack(const Kind& kind, const char* reason, bool copyKept, bool slotKept)
{
    const QString& object = kind.readBack;
    return "The keyboard stored " + object + ", but it could not be read back (" + QLatin1String(reason) + "); "
        + (copyKept ? "the editor's copy is kept as it was until " + object + " is received again."
                    : "the editor shows it once " + object + " is received again.")
        + (slotKept ? QStringLiteral(" The edited chain is still in its slot.") : QString());
}

// The program's insert slot as the keyboard's edit buffer holds it.
constexpr int InsertChainAt = 84;
QByteArray insertSlotOf(int chain) { return QByteArray::fromHex(QByteArray::number(chain, 16).rightJustified(4, '0')); }

class StoreFaults : public ShortenedWaits {
protected:
    void SetUp() override
    {
        // Channel 1 edits a one-layer program, the keyboard's edit multi is
        // "Emu Split", and its arpeggiator plays settings of its own.
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name = QByteArray("Emu Grand").leftJustified(20, '\0');
        keyboardCommon(0)[35] = 1;
        keyboardLayer(0, 0) = QByteArray(318, '\x01');
        k.setLayerCount(0, 0, 1);
        emulator.putMulti(0, MultiImage::blank(true, "Emu Split", 5));
        k.block({2, 0, k.currentChannel, 6, 0}).data = patternData(74, 9);
        // The program's insert slot edits a chain of its own.
        keyboardEditsChain(k, 0, InsertSlot);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(emulator.keyboard().multi(0).used());
        StoreSettle::AnswerWaitMs = WaitMs;
        SpoolClass::AckTimeoutMs = WaitMs;
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        forgetChainWrite();
        endProcess();
    }

    StoredObject* editorEntry(int type) { return Declaration_Module::NQ4OBJ->EntryToWrite(type, Number); }
    // What the user was told, one message a line.
    std::string told() const { return dialogs.messages.join('\n').toStdString(); }
    QString editorName(int type)
    {
        const StoredObject* entry = editorEntry(type);
        return entry ? entry->DisplayName().trimmed() : QString();
    }
    QByteArray keyboardName(int type)
    {
        return ObjectServer::nameOf(type, emulator.objects().get(type, Number));
    }

    // The write as the user makes it: the number typed, the name given,
    // "Write"; a dialog still open after its message is cancelled. Every
    // other modal window (a progress window, a fetch) runs as the desktop
    // runs it; `afterCheck`, where set, once the fetch that asks the keyboard
    // what the number holds before the store has ended.
    void write(const Kind& kind)
    {
        dialogs.onModal = [this](QObject* window) {
            const QPointer<QDialog> dialog = qobject_cast<QDialog*>(window);
            auto* destination = dynamic_cast<WriteDialogParts::Destination*>(window);
            if (!emulator_testing::writtenThrough(window, Number, Written, [this] { return !dialogs.messages.isEmpty(); })) {
                const bool check = isStoreCheck(window);
                emulator_testing::runUntilClosed(window);
                if (check && afterCheck)
                    afterCheck();
                return;
            }
            settle();
            if (dialog && dialog->isVisible()) {
                EXPECT_TRUE(destination->WriteB->isEnabled()) << "the dialog stays for another try";
                EXPECT_EQ(destination->EFT->text(), QString::number(Number));
                EXPECT_EQ(destination->NameText->text(), Written);
                QTest::mouseClick(destination->CancelB, Qt::LeftButton);
            }
        };
        kind.open();
        EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
        settle();
        dialogs.onModal = nullptr;
    }

    std::vector<Kind> kinds()
    {
        const auto dumpRefusal = [](rt9emu::Emulator& e) { e.faults.refuseNextStore = true; };
        const auto oldNamed = [](int type, const char* name) {
            return [type, name](rt9emu::Emulator& e) {
                e.objects().put(type, Number, ObjectServer::makeImage(type, name, patternData(74, 3)));
            };
        };
        const QString pattern = QStringLiteral("Velocity Pattern: %1 %2").arg(Number).arg(Written);
        const QString stopped = QStringLiteral("; the transmission was stopped.\n");
        return {
            {"program", ProgramType, AckedKind::Store,
             [](rt9emu::Emulator& e) {
                 images::Program old;
                 old.layers = {QByteArray(318, '\x02')};
                 old.common[35] = 1;
                 e.putProgram(Number, "Old Tune", old);
             },
             [] { WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0); }, dumpRefusal,
             "The keyboard did not store program 1033 (the keyboard's memory is full): the edited program is still "
             "in its edit buffer.",
             "The keyboard did not answer the store of program 1033, nor say what it holds there: it may have been "
             "stored. The edited program is still in its edit buffer.",
             "The keyboard did not store program 1033: the edited program is still in its edit buffer.",
             "Program 1033"},
            {"multi", TransferType::Multi, AckedKind::Store,
             [](rt9emu::Emulator& e) { e.putMulti(Number, MultiImage::blank(true, "Old Split", 2)); },
             [] { WriteSTP::ShowMe(0, WriteSTP::StoreKind, "Emu Split", 0); }, dumpRefusal,
             "The keyboard did not store multi 1033 (the keyboard's memory is full): the edited multi is still in "
             "its edit buffer.",
             "The keyboard did not answer the store of multi 1033, nor say what it holds there: it may have been "
             "stored. The edited multi is still in its edit buffer.",
             "The keyboard did not store multi 1033: the edited multi is still in its edit buffer.", "Multi 1033"},
            {"arpeggiator preset", TransferType::ArpPreset, AckedKind::Store,
             oldNamed(TransferType::ArpPreset, "Old Arp"), [] { WriteARP::ShowMe(0, 33, QStringLiteral("Emu Arp")); },
             dumpRefusal,
             "The keyboard did not store Arp Preset 1033 (the keyboard's memory is full): the arpeggiator settings "
             "are still those of the edited program.",
             "The keyboard did not answer the store of Arp Preset 1033, nor show what it holds there: it may have "
             "been stored. The arpeggiator settings are still those of the edited program.",
             "The keyboard did not store Arp Preset 1033: the arpeggiator settings are still those of the edited "
             "program.",
             "Arp Preset 1033", false, false, true},
            {"effects chain", TransferType::FXChain, AckedKind::Store,
             [](rt9emu::Emulator& e) {
                 const QByteArray old = QByteArray("Old Chain").leftJustified(20, '\0') + images::chainData({}, {});
                 e.objects().put(TransferType::FXChain, Number, old);
                 e.keyboard().putStoredChain(Number, old);
             },
             [] { openChainWrite(0, InsertSlot, QStringLiteral("Init Chain")); },
             dumpRefusal,
             "The keyboard did not store FX Chain 1033 (the keyboard's memory is full): the edited chain is still "
             "in its slot.",
             "The keyboard did not answer the store of FX Chain 1033, nor show what it holds there: it may have "
             "been stored. The edited chain is still in its slot.",
             "The keyboard did not store FX Chain 1033: the edited chain is still in its slot.", "FX Chain 1033",
             true, true, true},
            {"velocity pattern", TransferType::VelocityPattern, AckedKind::Save,
             [](rt9emu::Emulator& e) {
                 e.objects().put(TransferType::VelocityPattern, Number,
                                 ObjectServer::makeImage(TransferType::VelocityPattern, "Old Hands",
                                                         images::stepPatternData({10, 20, 30})));
             },
             [] {
                 WriteObj::ShowMe(Number, TransferType::VelocityPattern, 0,
                                  ObjectServer::makeImage(TransferType::VelocityPattern, "Firm Hands",
                                                          images::stepPatternData({43, -128, 80, 99, 127})),
                                  QStringLiteral("Firm Hands"));
             },
             [](rt9emu::Emulator& e) { e.objects().faults.refuseNextSave = true; },
             "The keyboard did not store " + pattern + " (the keyboard was not ready for its data)" + stopped
                 + "Stored (0 of 1): none\nNot stored (1 of 1): " + pattern,
             "The keyboard did not acknowledge " + pattern + " after 3 tries" + stopped
                 + "Stored (0 of 1): none\nNot stored (0 of 1): none\nMay have been stored (1 of 1): " + pattern
                 + " (the keyboard did not say what it holds there)",
             {}, {}, false},
        };
    }

    std::function<void()> afterCheck;
};

TEST_F(StoreFaults, EachFaultOfEachKindEndsWithTheEditorHoldingWhatTheKeyboardHolds)
{
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {
        {"refused", Fault::Refused},
        {"acknowledgement lost", Fault::Lost},
        {"acknowledgement late", Fault::Late},
        {"lost, and the keyboard asked does not answer", Fault::LostAndSilent},
        {"lost, and the keyboard asked refuses to show it", Fault::LostAndCheckRefused},
        {"taken, and its read-back refused as not found", Fault::CheckNotFound},
        {"taken, and its read-back refused as being edited", Fault::CheckBeingEdited},
        {"taken, and its read-back refused as not found, the editor holding none", Fault::CheckNotFoundOfNone},
    };
    for (const Kind& kind : kinds()) {
        for (const auto& f : faults) {
            const bool checked = f.fault == Fault::CheckNotFound || f.fault == Fault::CheckBeingEdited
                || f.fault == Fault::CheckNotFoundOfNone;
            if (checked && kind.readBack.isEmpty())
                continue;  // nothing is read back
            SCOPED_TRACE(std::string(kind.name) + ", " + f.name);
            kind.holdOld(emulator);
            const QByteArray old = emulator.objects().get(kind.type, Number);
            ASSERT_FALSE(old.isEmpty());
            ASSERT_NE(editorEntry(kind.type), nullptr);
            editorEntry(kind.type)->DATA = f.fault == Fault::CheckNotFoundOfNone ? QByteArray() : old;
            // The editor's copy is the keyboard's, as a reception leaves it.
            Declaration_Module::NQ4OBJ->MarkRead(kind.type, Number);
            // The program's insert slot plays no chain, in the keyboard and
            // in the editor, until a store puts one there.
            keyboardCommon(0).replace(InsertChainAt, 2, insertSlotOf(0));
            Program_Banks_Module::EditedProgram(0)->CMN_E[InsertChainAt] = 0;
            FX_Module::FXCHANGED = false;
            emulator.lostAcknowledgements = {};
            emulator.objects().faults = {};
            emulator.faults = {};
            emulator.received.clear();
            dialogs.messages.clear();
            dialogs.asked.clear();
            dialogs.answers = {Dialogs::No};
            switch (f.fault) {
            case Fault::Refused: kind.refuse(emulator); break;
            case Fault::Lost: emulator.lostAcknowledgements.lose(kind.answeredBy, 1, LostAcknowledgements::Forever); break;
            case Fault::Late: emulator.lostAcknowledgements.delay(kind.answeredBy, 1, 1, LateMs); break;
            case Fault::LostAndSilent:
                emulator.lostAcknowledgements.lose(kind.answeredBy, 1, LostAcknowledgements::Forever);
                emulator.objects().faults.silent = true;
                break;
            case Fault::LostAndCheckRefused:
                emulator.lostAcknowledgements.lose(kind.answeredBy, 1, LostAcknowledgements::Forever);
                emulator.objects().faults.refuseNextOpen = IOClass::NackObjectBeingEdited;
                break;
            case Fault::CheckNotFound:
                emulator.objects().faults.refuseNextOpen = IOClass::NackObjectNotFound;
                break;
            case Fault::CheckNotFoundOfNone:
                // Where the editor holds none, the keyboard is asked before
                // the store, and says the same to that question.
                emulator.objects().faults.refuseNextOpen = IOClass::NackObjectNotFound;
                afterCheck = [this] { emulator.objects().faults.refuseNextOpen = IOClass::NackObjectNotFound; };
                break;
            case Fault::CheckBeingEdited:
                emulator.objects().faults.refuseNextOpen = IOClass::NackObjectBeingEdited;
                break;
            }
            const auto clear = qScopeGuard([this] {
                emulator.objects().faults = {};
                emulator.lostAcknowledgements.clear();
                afterCheck = nullptr;
            });

            write(kind);
            // Let a late answer arrive: it changes nothing any more.
            QTest::qWait(LateMs);
            settle();

            const bool written = keyboardName(kind.type).startsWith(Written.toLatin1());
            switch (f.fault) {
            case Fault::Refused:
                EXPECT_EQ(emulator.objects().get(kind.type, Number), old) << "the keyboard keeps its own";
                EXPECT_EQ(editorEntry(kind.type)->DATA, old) << "and so does the editor";
                EXPECT_EQ(told(), kind.refused.toStdString());
                break;
            case Fault::Lost:
            case Fault::Late:
                if (f.fault == Fault::Lost) {
                    EXPECT_GE(emulator.lostAcknowledgements.lost(), 1);
                    EXPECT_GE(opened().count({kind.type, Number}), 1) << "the keyboard is asked what it holds";
                } else {
                    EXPECT_EQ(emulator.lostAcknowledgements.late(), 1);
                }
                EXPECT_TRUE(written) << keyboardName(kind.type).toStdString();
                EXPECT_EQ(editorEntry(kind.type)->DATA, emulator.objects().get(kind.type, Number))
                    << "the editor files what the keyboard holds";
                EXPECT_EQ(editorName(kind.type), Written);
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
                EXPECT_TRUE(dialogs.asked.isEmpty());
                break;
            case Fault::LostAndSilent:
            case Fault::LostAndCheckRefused:
                EXPECT_EQ(dialogs.asked, f.fault == Fault::LostAndSilent && kind.checksEachStore
                                             ? QStringList{QStringLiteral("Request object ID# %1 again?").arg(Number)}
                                             : QStringList{});
                EXPECT_EQ(told(), kind.unsettled.toStdString());
                EXPECT_NE(editorName(kind.type), Written) << "nothing the keyboard did not confirm";
                EXPECT_EQ(editorEntry(kind.type)->DATA, old) << "the editor keeps the copy it had";
                break;
            case Fault::CheckNotFound:
            case Fault::CheckBeingEdited:
            case Fault::CheckNotFoundOfNone: {
                EXPECT_TRUE(written) << keyboardName(kind.type).toStdString();
                const bool notFound = f.fault != Fault::CheckBeingEdited;
                const char* reason = notFound ? "the keyboard has no such object" : "it is being edited on the keyboard";
                const bool copyKept = kind.keepsCopy && f.fault != Fault::CheckNotFoundOfNone;
                EXPECT_EQ(told(), notReadBack(kind, reason, copyKept, kind.slot && notFound).toStdString());
                EXPECT_NE(editorName(kind.type), Written) << "nothing the keyboard did not send";
                if (kind.slot && notFound) {
                    // Nothing to play under the number: the slot and the
                    // chooser do not claim it.
                    EXPECT_EQ(keyboardCommon(0).mid(InsertChainAt, 2), insertSlotOf(0));
                    EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->CMN_E[InsertChainAt], 0);
                    EXPECT_TRUE(FX_Module::FXCHANGED) << "the edited chain is still to be written";
                }
                break;
            }
            }
            // The keyboard holds the chain: its slot plays it.
            if (kind.slot && (f.fault == Fault::Lost || f.fault == Fault::Late || f.fault == Fault::CheckBeingEdited))
            {
                EXPECT_TRUE(waitFor([&] { return keyboardCommon(0).mid(InsertChainAt, 2) == insertSlotOf(Number); }));
                EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->CMN_E[InsertChainAt], Number);
            }
            const bool played = f.fault == Fault::Lost || f.fault == Fault::Late || checked;
            if (kind.type == ProgramType && played)
                EXPECT_EQ(Declaration_Module::CUR_Prg[0], Number) << "the stored program plays";
            if (kind.type == TransferType::Multi && played)
                EXPECT_EQ(emulator.keyboard().currentMulti, Number) << "the stored multi plays";
        }
    }
}

// A store lost on its way to a number the keyboard holds nothing under,
// while the editor still keeps an object there (from its data file): asked
// what it holds, the keyboard answers that it has no such object. The store
// is told as not made, once, and the editor's own copy stays as it was
// rather than following the keyboard's "not found".
TEST_F(StoreFaults, AStoreLostOnItsWayIsSettledAndKeepsTheEditorsCopy)
{
    for (const Kind& kind : kinds()) {
        if (kind.answeredBy != AckedKind::Store)
            continue;  // a whole object goes through the send queue, which repeats what is lost
        SCOPED_TRACE(kind.name);
        kind.holdOld(emulator);
        const QByteArray own = emulator.objects().get(kind.type, Number);
        ASSERT_NE(editorEntry(kind.type), nullptr);
        editorEntry(kind.type)->DATA = own;
        emulator.objects().remove(kind.type, Number);
        emulator.objects().faults = {};
        emulator.faults = {};
        emulator.lostAcknowledgements.clear();
        dialogs.messages.clear();
        dialogs.asked.clear();
        emulator.received.clear();
        emulator.faults.loseNextStore = true;

        write(kind);
        settle();

        EXPECT_FALSE(emulator.objects().has(kind.type, Number)) << "the keyboard stored nothing";
        EXPECT_GE(opened().count({kind.type, Number}), 1) << "the keyboard is asked what it holds";
        EXPECT_EQ(editorEntry(kind.type)->DATA, own) << "the editor keeps its own";
        EXPECT_EQ(told(), kind.notHeld.toStdString());
        EXPECT_TRUE(dialogs.asked.isEmpty());
    }
}

} // namespace store_faults
