// The arpeggiator preset write dialog as the user meets it: the user numbers
// with the names of the stored presets, the first one without a name
// proposed, the number field choosing a row as it is typed, the name
// field's typing limit, and what Write, Cancel and the close box send.
#include "device/DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "library/WriteARP.h"
#include "library/ui/WriteARPDialog.h"
#include "model/NQ4Class.h"
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"
#include "support/StoreChecks.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using device_wire::Header;
using device_wire::hex;

// The name field is 20 bytes, zero-padded, and 74 filler bytes follow, 94 in all. leftJustified
// does not cut, so a name over 20 bytes would lengthen the image.
QByteArray presetImage(const QByteArray& name) { return name.leftJustified(20, '\0') + QByteArray(74, '\x01'); }

class WriteARPDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Global_Module::Bank_USER_Mlt_end = 2048;
        // Numbers 1025 to 1029 get names, so 1030 is the first free one and the expected proposal,
        // in row 5.
        fillStore(1025, 1029);
        WriteARP::Dialog::Install();
        installEmptyNumberStandIn(this);
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        delete WriteARP::Dialog::existing();
        WriteARP::Opener.Slot.clear();
        // The backend is a member of this fixture, so the module must let go of its pointer before
        // the fixture is destroyed.
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        Global_Module::Bank_USER_Mlt_end = 0;
    }
    // Replaces the whole store, so names from an earlier fill are gone. Both ends are included,
    // and the preset number itself is the index into Arp_Obj.
    static void fillStore(int first, int last)
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (int n = first; n <= last; ++n)
            Declaration_Module::NQ4OBJ->Arp_Obj[std::size_t(n)].DATA = presetImage("Arp " + QByteArray::number(n));
        // The keyboard's own, as a reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(168);
    }
    // Opens the dialog as the arpeggiator panel does and runs inside while
    // it is "open".
    void open(const QString& name, const std::function<void(WriteARP::Dialog&)>& inside)
    {
        // A failed ASSERT inside the hook returns from the lambda only. The flag then stays false
        // and the check after ShowMe reports that the steps never ran to their end.
        bool ran = false;
        // The hook captures locals of open() by reference, so it is good only during the ShowMe
        // call below.
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WriteARP::Dialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->show();
            inside(*dialog);
            ran = true;
        };
        WriteARP::ShowMe(0, 33, name);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(WriteARP::Open) << "closed, the dialog is no longer open";
    }
    // Asks for the selection, not the current item, because Qt keeps the two apart: a row can stay
    // current with nothing selected. Gives -1 when no row is chosen.
    static int selectedRow(WriteARP::Dialog& dialog)
    {
        const QList<QTreeWidgetItem*> chosen = dialog.BankList->selectedItems();
        return chosen.isEmpty() ? -1 : dialog.BankList->indexOfTopLevelItem(chosen.first());
    }
    // The store messages sent, without the read-back's requests.
    QList<QByteArray> stores() const
    {
        // A store is told by its sixth byte, the 06 that follows Header in the expected messages.
        // The size test comes first so that a shorter message is never indexed past its end.
        QList<QByteArray> found;
        for (const QByteArray& m : backend.sent())
            if (m.size() > 5 && m[5] == 6)
                found << m;
        return found;
    }

    ScriptedDialogs dialogs;
    VirtualMidiBackend backend;
};

TEST_F(WriteARPDialogTest, ListsTheUserNumbersAndATypedNumberChoosesOneAsItIsTyped)
{
    open(QStringLiteral("Edited Arp"), [&](WriteARP::Dialog& dialog) {
        EXPECT_TRUE(WriteARP::Open);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Write Arp Preset"));
        EXPECT_EQ(dialog.size(), QSize(617, 214));
        EXPECT_EQ(dialog.DestID->geometry(), QRect(373, 0, 157, 20));
        EXPECT_EQ(dialog.NameText->geometry(), QRect(373, 44, 222, 22));
        EXPECT_EQ(dialog.WriteB->geometry(), QRect(525, 180, 70, 20));
        // Bank_USER_Mlt_end is 2048 here, so the rows run from 1025 to 2048. A row is the number
        // minus 1025.
        ASSERT_EQ(dialog.BankList->topLevelItemCount(), 1024) << "2049 to 2560 are not offered";
        EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(0), QStringLiteral("1025"));
        EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(1), QStringLiteral("Arp 1025"));
        EXPECT_EQ(dialog.BankList->topLevelItem(1023)->text(0), QStringLiteral("2048"));
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Edited Arp"));
        // Saves a picture only when the variable names a folder; no check depends on it.
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("WriteARP.png")));

        // Typed key by key over 1028: 1, 10 and 103 choose no number, 1030
        // its row.
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(3));
        dialog.EFT->clear();
        // Each key goes with the row expected once it is typed; 1030 - 1025 gives row 5.
        const struct {
            const char* key;
            int row;
        } keys[] = {{"1", -1}, {"0", -1}, {"3", -1}, {"0", 5}};
        QString typed;
        for (const auto& k : keys) {
            QTest::keyClicks(dialog.EFT, QLatin1String(k.key));
            typed += QLatin1String(k.key);
            EXPECT_EQ(selectedRow(dialog), k.row) << typed.toStdString();
            // With no row chosen the label shows the -1 itself, "As ID# -1"; with row 5 it reads
            // "As ID# 1030".
            EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# %1").arg(k.row < 0 ? -1 : 1025 + k.row))
                << typed.toStdString();
            EXPECT_EQ(dialog.EFT->text(), typed) << "the field keeps what was typed";
        }
        // 1024 and 2049 lie just outside the two ends of the list. The first entry starts with row
        // 5 still selected, so the dialog must drop a choice on setText too, which emits
        // textChanged but not textEdited.
        for (const char* other : {"999", "2049", "abc", "1024"}) {
            dialog.EFT->setText(QLatin1String(other));
            EXPECT_EQ(selectedRow(dialog), -1) << other;
            EXPECT_EQ(dialog.C_ArpNo, -1) << other;
        }
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(9));
        EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1034")) << "a picked row shows its number";

        dialog.NameText->clear();
        QTest::keyClicks(dialog.NameText, QStringLiteral("Twenty Letters Long!"));
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Twenty Letters L")) << "16 characters can be typed";
        // Letters over the number chosen: Write stores nothing, here or
        // there, and says so; the row picked again is written.
        dialog.EFT->setText(QStringLiteral("letters"));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(stores().isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Nothing was written: \"letters\" is no number in the "
                                                               "list. Type or choose one from 1025 to 2048.")});
        // This is the same row as before the letters, so picking it must restore the choice even
        // though it was the last one picked.
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(9));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
    });
    // The number travels as two 7-bit bytes: 1034 = 8 * 128 + 10, hence 08 0a. The name takes 18
    // bytes, 16 letters and two zeros. Exactly one message is expected, so the refused click added
    // none.
    EXPECT_EQ(stores(), QList<QByteArray>{Header + hex("06 080a 000000 11") + QByteArray("Twenty Letters L")
                                          + QByteArray(2, '\0') + hex("f7")});
}

TEST_F(WriteARPDialogTest, TheProposalIsSelectedWhereverItLies)
{
    // The proposal is the first number without a name: 1030 is row 5 and 2048 is row 1023. With no
    // free number left it falls back to the first row, 1025.
    const struct {
        const char* name;
        int firstUsed;
        int lastUsed;
        int row;
    } cases[] = {{"1025 to 1029 used", 1025, 1029, 5}, {"only 2048 free", 1025, 2047, 1023}, {"all used", 1025, 2048, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillStore(c.firstUsed, c.lastUsed);
        open(QStringLiteral("Edited Arp"), [&](WriteARP::Dialog& dialog) {
            EXPECT_EQ(selectedRow(dialog), c.row);
            EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# %1").arg(1025 + c.row));
            EXPECT_EQ(dialog.EFT->text(), QString::number(1025 + c.row));
            // Leaves without writing, so ShowMe returns and the next case can open the dialog
            // again.
            dialog.reject();
        });
    }
}

TEST_F(WriteARPDialogTest, OnlyWriteAndReturnSendTheStore)
{
    const QString longName = QStringLiteral("Twenty Letters Long!");
    // The 20 letters proposed are cut to 16 on sending, and 08 06 is 8 * 128 + 6 = 1030, the
    // number proposed.
    const QByteArray sent = Header + hex("06 0806 000000 11") + QByteArray("Twenty Letters L") + QByteArray(2, '\0') + hex("f7");
    const struct {
        const char* way;
        std::function<void(WriteARP::Dialog&)> leave;
        bool written;
    } cases[] = {
        {"Cancel", [](WriteARP::Dialog& d) { QTest::mouseClick(d.CancelB, Qt::LeftButton); }, false},
        {"the close box", [](WriteARP::Dialog& d) { d.close(); }, false},
        {"Escape", [](WriteARP::Dialog& d) { QTest::keyClick(d.NameText, Qt::Key_Escape); }, false},
        {"Return", [](WriteARP::Dialog& d) { QTest::keyClick(d.NameText, Qt::Key_Return); }, true},
        {"Write", [](WriteARP::Dialog& d) { QTest::mouseClick(d.WriteB, Qt::LeftButton); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Filled anew in each round so that 1030 is proposed every time, whatever a write in an
        // earlier round did to the store.
        fillStore(1025, 1029);
        backend.clearSent();
        open(longName, [&](WriteARP::Dialog& dialog) {
            // QLineEdit's maxLength would cut a text set by the program as well, so the typing
            // limit of 16 has to work in another way.
            EXPECT_EQ(dialog.NameText->text(), longName) << "a proposed name is shown whole";
            c.leave(dialog);
        });
        EXPECT_EQ(stores(), c.written ? QList<QByteArray>{sent} : QList<QByteArray>{});
        // Stricter than stores(), which leaves other messages out: leaving without a write must
        // send nothing at all, not even a request.
        if (!c.written)
            EXPECT_TRUE(backend.sent().isEmpty());
    }
}

} // namespace
