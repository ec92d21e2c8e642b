// Numbers whose copy in the editor is not the keyboard's own, in a started
// editor against the keyboard emulator: the factory set a fresh editor holds,
// and an older copy kept after a store whose read-back never came. The write
// dialogs list such a number as not read beside the copy's name, and a write
// into it asks the keyboard what it holds there before anything is stored;
// the keyboard's object is named beside what the editor lists, No stores
// nothing and keeps the copy, Yes stores.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/StoredNumberRoad.h"

#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/StoredImages.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "effects/ui/WriteFXDialog.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupArrangeClass.h"
#include "library/ui/WritePRGDialog.h"
#include "main/KMAINView.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "device/StoreSettle.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace unread_copies {

using namespace e2e;
using rt9emu::ObjectServer;

constexpr int ChainType = 156;
// The dump type of an effects chain's blocks.
constexpr int ChainDumpType = 13;

class UnreadCopies : public StoredNumberRoad {
protected:
    // The stores the editor sent from `from` on (the save of an object sent
    // whole or of an edit slot, a channel's program stored under a number),
    // by object type and number, in order.
    QList<QPair<int, int>> stored(qsizetype from) const
    {
        namespace wire = rt9emu::wire;
        QList<QPair<int, int>> objects;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const QByteArray& m = emulator.received[i];
            if (ObjectServer::isObjectMessage(m)) {
                if (uchar(m[6]) == ObjectServer::Save || uchar(m[6]) == ObjectServer::SaveAs)
                    objects.append({ObjectServer::get2(m, 8), ObjectServer::get2(m, 10)});
            } else if (m.size() >= wire::BareLength && m[wire::OpcodeAt] == wire::Store
                       && (m[wire::TypeAt] == ProgramDumpType || m[wire::TypeAt] == ChainDumpType)) {
                objects.append({m[wire::TypeAt] == ProgramDumpType ? ProgramType : ChainType,
                                m[wire::NumberHighAt] * 128 + m[wire::NumberLowAt]});
            }
        }
        return objects;
    }
    QList<QPair<int, int>> openedSince(qsizetype from) const
    {
        QList<QPair<int, int>> objects;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const QByteArray& m = emulator.received[i];
            if (m.size() == 13 && uchar(m[5]) == 0x5A && m[6] == 0x20)
                objects.append({m[8] | m[9] << 7, m[10] | m[11] << 7});
        }
        return objects;
    }
};

// A fresh editor lists the factory set's chain 1 "Dry" as not read, though
// the keyboard holds its own "Kbd Chain" there: Write into 1 asks the
// keyboard first and names both. No stores nothing and keeps the factory
// copy, still not read; Yes stores, and the read-back lists what was written.
TEST_F(UnreadCopies, AChainWrittenOverTheFactorySetAsksTheKeyboardFirst)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const ObjFXChainClass* factory = Declaration_Module::NQ4OBJ->FXXChain.find(1);
    ASSERT_TRUE(factory && factory->OK());
    ASSERT_EQ(factory->DisplayName().trimmed(), QStringLiteral("Dry")) << "the factory set's chain 1";
    ASSERT_FALSE(Declaration_Module::NQ4OBJ->Read(ChainType, 1));
    const QByteArray dry = factory->DATA;
    const QByteArray theirs = ObjectServer::makeImage(
        ChainType, "Kbd Chain", rt9emu::images::chainData({{7, 1, {100, 200}}}, rt9emu::images::infoBlock(1, {})));
    emulator.objects().put(ChainType, 1, theirs);
    emulator.keyboard().putStoredChain(1, theirs);
    const QString question = QStringLiteral(
        "FX Chain 1 \"Kbd Chain\" is stored in the keyboard, where the editor lists \"Dry\" (not read). Replace it?");

    for (const int answer : {int(Dialogs::No), int(Dialogs::Yes)}) {
        SCOPED_TRACE(answer == Dialogs::Yes ? "Yes" : "No");
        const qsizetype from = emulator.received.size();
        QStringList rows;
        dialogs.asked.clear();
        dialogs.answers = {answer};
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WriteFX::Dialog*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            const QPointer<WriteFX::Dialog> up(dialog);
            dialog->show();
            rows << rowName(*dialog->BankList, 0);
            if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
                EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/write-chain-not-read.png")));
            dialog->EFT->clear();
            QTest::keyClicks(dialog->EFT, QStringLiteral("1"));
            dialog->NameText->setText(QStringLiteral("Mine"));
            QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            // No leaves the dialog for another number; Yes closes it once
            // the chain is stored and read back.
            waitFor([&] {
                return answer == Dialogs::No ? !dialogs.asked.isEmpty() : !up || !up->isVisible();
            });
            settle();
            if (up && up->isVisible()) {
                rows << rowName(*up->BankList, 0);
                QTest::mouseClick(up->CancelB, Qt::LeftButton);
            }
        };
        openChainWrite(0, 1, QStringLiteral("Init Chain"));
        settle();
        forgetChainWrite();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };

        EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), question.toStdString());
        ASSERT_FALSE(openedSince(from).isEmpty());
        EXPECT_EQ(openedSince(from).first(), (QPair<int, int>{ChainType, 1})) << "the keyboard is asked first";
        if (answer == Dialogs::No) {
            EXPECT_EQ(rows, (QStringList{"Dry (not read)", "Dry (not read)"}));
            EXPECT_TRUE(stored(from).isEmpty()) << "nothing is stored";
            EXPECT_EQ(held(ChainType, 1), theirs);
            EXPECT_EQ(Declaration_Module::NQ4OBJ->FXXChain[1].DATA, dry) << "the editor's copy stays";
            EXPECT_FALSE(Declaration_Module::NQ4OBJ->Read(ChainType, 1));
        } else {
            EXPECT_EQ(rows, QStringList{"Dry (not read)"});
            EXPECT_EQ(stored(from), (QList<QPair<int, int>>{{ChainType, 1}}));
            EXPECT_EQ(named(held(ChainType, 1)), "Mine");
            EXPECT_EQ(Declaration_Module::NQ4OBJ->FXXChain[1].DATA, held(ChainType, 1)) << "read back";
            EXPECT_TRUE(Declaration_Module::NQ4OBJ->Read(ChainType, 1));
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    }
}

// Channel 1 plays 1030 "Test Prog 1030", read from the keyboard; a write of
// "New Tune" there whose read-back the keyboard refuses leaves the editor's
// older copy, which the write dialog then lists as not read. The next write
// into 1030 asks the keyboard first, naming what it holds and what the
// editor lists; No stores nothing.
TEST_F(UnreadCopies, AStaleCopyAfterALostReadBackIsAskedOfTheKeyboardBeforeTheNextWrite)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 2}});
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1030));
    const auto writeInto1030 = [this](const QString& edited, const QString& name,
                                      const std::function<void(WritePRG::Window&)>& before) {
        writeFromProgramCommon([&](WritePRG::Window& dialog) {
            ASSERT_TRUE(waitFor([&] { return dialog.NameText->text() == edited; }));
            before(dialog);
            dialog.EFT->clear();
            QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
            dialog.NameText->selectAll();
            QTest::keyClicks(dialog.NameText, name);
            // The dialog goes as it closes, maybe before the wait looks.
            const QPointer<WritePRG::Window> open(&dialog);
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            waitFor([&] { return !open || !open->isVisible() || !dialogs.messages.isEmpty() || !dialogs.asked.isEmpty(); });
            settle();
        }, true);
    };

    // The read-back's open is refused: the keyboard is editing the program.
    emulator.objects().faults.refuseNextOpen = ObjectServer::ObjectBeingEdited;
    qsizetype from = emulator.received.size();
    writeInto1030(QStringLiteral("Test Prog 1030"), QStringLiteral("New Tune"), [](WritePRG::Window& dialog) {
        EXPECT_EQ(rowName(*dialog.BankList, 5).trimmed(), QStringLiteral("Test Prog 1030"));
    });
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "a number read from the keyboard is written unasked";
    EXPECT_EQ(stored(from), (QList<QPair<int, int>>{{ProgramType, 1030}}));
    ASSERT_EQ(named(held(ProgramType, 1030)), "New Tune");
    EXPECT_EQ(dialogs.messages.join(QLatin1Char('|')).toStdString(),
              "The keyboard stored Program 1030, but it could not be read back (it is being edited on the keyboard); "
              "the editor's copy is kept as it was until Program 1030 is received again.");
    const QByteArray stale = Declaration_Module::NQ4OBJ->Program[1030].DATA;
    EXPECT_EQ(named(stale), "Test Prog 1030");
    const QByteArray keyboards = held(ProgramType, 1030);

    dialogs.messages.clear();
    dialogs.answers = {Dialogs::No};
    from = emulator.received.size();
    QStringList listed;
    writeInto1030(QStringLiteral("New Tune"), QStringLiteral("Third Tune"), [&listed](WritePRG::Window& dialog) {
        listed << rowName(*dialog.BankList, 5) << dialog.BankList->topLevelItem(5)->text(2);
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/write-dialog-stale-copy.png")));
    });
    EXPECT_EQ(listed, (QStringList{"Test Prog 1030", "(not read)"})) << "the row says the copy is not read";
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              "Program 1030 \"New Tune\" is stored in the keyboard, where the editor lists \"Test Prog 1030\" (not "
              "read). Replace it?");
    EXPECT_EQ(openedSince(from), (QList<QPair<int, int>>{{ProgramType, 1030}}));
    EXPECT_TRUE(stored(from).isEmpty()) << "No stores nothing";
    EXPECT_EQ(held(ProgramType, 1030), keyboards);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DATA, stale) << "the editor's copy stays, not read";
    EXPECT_FALSE(Declaration_Module::NQ4OBJ->Read(ProgramType, 1030));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The editor's lists say what the write dialog says: after the read-back of
// a write into 1030 never came, the main list, the program chooser and the
// arrangement's destination chooser mark 1030 not read beside the copy's
// name; a number the keyboard said holds nothing, while the editor's copy
// still names a program there, is listed empty. A number read from the
// keyboard is listed as it is.
TEST_F(UnreadCopies, EveryListMarksANumberNotReadAndListsEmptyWhatTheKeyboardSaidIsNotThere)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 2}, {1031, 1}, {1040, 1}});
    emulator.objects().remove(ProgramType, 1040);
    // The copy of 1040 counts as not read from here on (a bank file opened,
    // say): the keyboard has not spoken for it.
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.MarkUnread(ProgramType, 1040);
    // 1030's read-back never comes, so the copy stays the older program.
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1030));
    emulator.objects().faults.refuseNextOpen = ObjectServer::ObjectBeingEdited;
    writeFromProgramCommon([&](WritePRG::Window& dialog) {
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
        dialog.NameText->selectAll();
        QTest::keyClicks(dialog.NameText, QStringLiteral("New Tune"));
        const QPointer<WritePRG::Window> open(&dialog);
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        waitFor([&] { return !open || !open->isVisible() || !dialogs.messages.isEmpty(); });
        settle();
    }, true);
    ASSERT_EQ(named(held(ProgramType, 1030)), "New Tune");
    ASSERT_FALSE(store.Read(ProgramType, 1030));
    dialogs.messages.clear();

    // Asked what 1040 holds (a delete of it): the keyboard holds nothing
    // there, and the copy is kept.
    EXPECT_FALSE(StoreSettle::CheckBeforeDelete(ProgramType, 1040, QStringLiteral("Delete Program 1040?")));
    EXPECT_EQ(dialogs.messages.join(QLatin1Char('|')).toStdString(),
              "Nothing was deleted: the keyboard holds nothing under Program 1040.");
    ASSERT_TRUE(store.Program[1040].OK()) << "the editor's copy is kept";
    EXPECT_FALSE(store.Read(ProgramType, 1040));

    struct Row {
        int number;
        QStringList mainList;   // name, category
        QString chooser;        // the arrangement's destination chooser
    };
    const QString category = BankCont::ProgramCaption(1031, 2);
    EXPECT_FALSE(category.isEmpty());
    for (const Row& row : {Row{1030, {"Test Prog 1030", "(not read)"}, "Test Prog 1030 (not read)"},
                           Row{1031, {"Test Prog 1031", category}, "Test Prog 1031"},
                           Row{1040, {"", ""}, ""}}) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ((QStringList{BankCont::ProgramCaption(row.number, 1), BankCont::ProgramCaption(row.number, 2)}),
                  row.mainList);
        EXPECT_EQ(ObjSelect::ListedName(store, ArrangementKind::Program, row.number), row.chooser);
        EXPECT_EQ(StoreSettle::ListedName(ProgramType, row.number, store.Program[std::size_t(row.number)].DisplayName()),
                  row.chooser)
            << "the write dialog's name cell";
    }
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
        browser().PRGGrid->SetValue(1030, false);
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/main-list-not-read.png")));
    }
    // The multi list marks a user number the keyboard has not spoken for.
    EXPECT_EQ(BankCont::MultiCaption(1025, 1), QStringLiteral("(not read)"));

}

} // namespace unread_copies
