// The multi write dialog as the user meets it: the user multis with their
// names, the number proposed (an arrangement's own where it has one, else
// the first user multi without a name), the number field choosing a row, the
// name field's typing limit, and what Write, Cancel and the close box leave
// in an arrangement.
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "files/NQ4LoadCont.h"
#include "library/SetProgCont.h"
#include "library/WriteDialogs.h"
#include "library/WriteSTP.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/Win_Manage_Module.h"
#include "device/ProtocolNumbers.h"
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

namespace write_stp_dialog {

// Builds a 140-byte multi: a 20-byte name field padded with zeros, then 120 bytes of 0x01. "Used
// 1025" has 9 characters, so 11 zeros follow it. leftJustified does not cut here, so a name of
// more than 20 bytes would push the rest back.
QByteArray multiImage(const QByteArray& name) { return name.leftJustified(20, '\0') + QByteArray(120, '\x01'); }

// The store, the bank limit and the two arrangement holders are globals that outlive a test, so
// SetUp fills what the dialog reads and TearDown empties it again. A test that changes a further
// global has to put it back as well.
class WriteSTPDialogTest : public ::testing::Test {
protected:
    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    void SetUp() override
    {
        // The last user number decides where the list ends: 1025 to 2048 makes the 1024 rows that
        // the first test counts.
        Global_Module::Bank_USER_Mlt_end = 2048;
        fillStore(1025, 1029);
        WriteSTP::Dialog::Install();
        installEmptyNumberStandIn(this);
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        delete WriteSTP::Dialog::existing();
        WriteSTP::Slot.clear();
        SetProgCont::SA.reset();
        NQ4LoadCont::SAX.reset();
        Declaration_Module::NQ4OBJ.reset();
        Global_Module::Bank_USER_Mlt_end = 0;
    }
    // Replaces the whole store instead of adding to it, so a case that fills 1025 to 1029 finds
    // none of the names an earlier case put at 1030 and above. The index is the multi's number
    // itself, not its row.
    static void fillStore(int first, int last)
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (int n = first; n <= last; ++n)
            Declaration_Module::NQ4OBJ->MultisToWrite()[std::size_t(n)].DATA = multiImage("Used " + QByteArray::number(n));
        // As read from the keyboard, which holds no multi under the others.
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::Multi);
    }
    // Opens the dialog as its callers do and runs inside while it is "open".
    void open(int number, int kind, const QByteArray& name, const std::function<void(WriteSTP::Dialog&)>& inside)
    {
        // Cleared first and set as the callback's last step, so the check after ShowMe fails when
        // no dialog came up and also when the window was of another type: ASSERT_NE leaves only
        // the callback, not the test.
        ran = false;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WriteSTP::Dialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->show();
            inside(*dialog);
            ran = true;
        };
        WriteSTP::ShowMe(number, kind, name, 0);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(Win_Manage_Module::Write_Set_ON) << "closed, the dialog is no longer open";
    }
    // Rows count from 0, so row 5 is multi 1030. With nothing selected the result is -1, which the
    // table of typed numbers expects for a number outside the user bank.
    static int selectedRow(WriteSTP::Dialog& dialog)
    {
        const QList<QTreeWidgetItem*> chosen = dialog.BankList->selectedItems();
        return chosen.isEmpty() ? -1 : dialog.BankList->indexOfTopLevelItem(chosen.first());
    }

    ScriptedDialogs dialogs;
    bool ran = false;
};

TEST_F(WriteSTPDialogTest, ListsTheUserMultisAndTheNumberFieldChoosesOne)
{
    open(1200, WriteSTP::StoreKind, "Emu Split", [&](WriteSTP::Dialog& dialog) {
        EXPECT_TRUE(Win_Manage_Module::Write_Set_ON);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Write Multi"));
        EXPECT_EQ(dialog.size(), QSize(617, 214));
        ASSERT_EQ(dialog.BankList->topLevelItemCount(), 1024);
        EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(0), QStringLiteral("1025"));
        EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(1), QStringLiteral("Used 1025"));
        EXPECT_EQ(dialog.BankList->topLevelItem(1023)->text(0), QStringLiteral("2048"));
        EXPECT_EQ(dialog.BankList->topLevelItem(5)->text(1), QString());
        EXPECT_EQ(selectedRow(dialog), 5) << "1030, the first without a name, not the 1200 passed";
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1030"));
        EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1030"));
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Emu Split"));
        // A picture is saved only when the variable names a folder; without it the test writes no
        // file.
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("WriteSTP.png")));

        // A number from 1025 to 2048 selects the row of that number less 1025, so 1100 gives 75,
        // and the blank typed after it must not prevent that. 1024 and 2049, just outside the
        // bank, clear the selection and turn the caption to -1. The valid numbers that follow show
        // that a row can be chosen again after that.
        const struct {
            const char* typed;
            int row;
            const char* destination;
        } typed[] = {{"1100 ", 75, "As ID# 1100"}, {"1024", -1, "As ID# -1"}, {"0", -1, "As ID# -1"},
                     {"2049", -1, "As ID# -1"}, {"2048", 1023, "As ID# 2048"}, {"1025", 0, "As ID# 1025"}};
        for (const auto& t : typed) {
            dialog.EFT->setText(QLatin1String(t.typed));
            EXPECT_EQ(selectedRow(dialog), t.row) << t.typed;
            EXPECT_EQ(dialog.DestID->text(), QLatin1String(t.destination)) << t.typed;
            EXPECT_EQ(dialog.EFT->text(), QLatin1String(t.typed)) << "the field keeps what was typed";
        }
        // The other direction: row 9 is 1025 + 9 = 1034.
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(9));
        EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1034")) << "a picked row shows its number";

        dialog.NameText->clear();
        // Sent key by key because the limit is on typing. The text has 20 characters and its last
        // four, "ong!", are dropped. A name handed over by the caller may be longer, as the last
        // test shows.
        QTest::keyClicks(dialog.NameText, QStringLiteral("Twenty Letters Long!"));
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Twenty Letters L")) << "16 characters can be typed";
        QTest::mouseClick(dialog.CancelB, Qt::LeftButton);
    });
}

TEST_F(WriteSTPDialogTest, TheProposalIsSelectedWhereverItLies)
{
    // 1025 to 1029 are used and 1030 is the first free number in every case
    // but the last three: what is offered differs from it.
    const struct {
        const char* name;
        int firstUsed;
        int lastUsed;
        int number; // what the caller hands over
        int kind;
        // The expected row also gives the expected number, 1025 + row: 175 stands for 1200 and
        // 1023 for 2048.
        int row;
    } cases[] = {
        {"1025 to 1029 used", 1025, 1029, 0, WriteSTP::ArrangementKind, 5},
        {"only 2048 free", 1025, 2047, 0, WriteSTP::ArrangementKind, 1023},
        {"all used", 1025, 2048, 0, WriteSTP::ArrangementKind, 0},
        // A multi arrangement sent to its original location, 1200, as its
        // file numbers it; the data-file loader's alike.
        {"an arrangement's own number", 1025, 1029, 1200, WriteSTP::ArrangementKind, 175},
        {"the loader's own number", 1025, 1029, 1025, WriteSTP::LoaderKind, 0},
        {"the last user multi", 1025, 1029, 2048, WriteSTP::ArrangementKind, 1023},
        // Only a user multi is offered; the edit multi's store always starts
        // on the first free one.
        {"a factory number", 1025, 1029, 1024, WriteSTP::ArrangementKind, 5},
        {"past the bank", 1025, 1029, 2049, WriteSTP::LoaderKind, 5},
        {"the edit multi", 1025, 1029, 1200, WriteSTP::StoreKind, 5},
    };
    // The proposal depends on which numbers have names, so the store is filled anew for each case.
    // With all 1024 named there is no free number left, and the first row, 1025, is offered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillStore(c.firstUsed, c.lastUsed);
        open(c.number, c.kind, "Split", [&](WriteSTP::Dialog& dialog) {
            EXPECT_EQ(selectedRow(dialog), c.row);
            EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# %1").arg(1025 + c.row));
            EXPECT_EQ(dialog.EFT->text(), QString::number(1025 + c.row));
            const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
            // 1200 occurs twice in the table, so the kind is compared too; otherwise the edit
            // multi's case, which shows 1030, would overwrite this picture.
            if (!folder.isEmpty() && c.number == 1200 && c.kind == WriteSTP::ArrangementKind)
                dialog.grab().save(QDir(folder).filePath(QStringLiteral("WriteSTP-own-number.png")));
            dialog.reject();
        });
    }
}

TEST_F(WriteSTPDialogTest, OnlyWriteRecordsTheChoiceInTheArrangement)
{
    // At 26 characters it is longer than the 16 that can be typed and the 20 that the image's name
    // field holds, so the name shown and the name stored can be told apart.
    const QByteArray longName = "Concert Grand Layered Pads";
    const struct {
        const char* way;
        int kind;
        // Kind and holder go together in the table: ArrangementKind with SetProgCont::SA,
        // LoaderKind with NQ4LoadCont::SAX.
        std::shared_ptr<SetupArrangeClass>* holder;
        std::function<void(WriteSTP::Dialog&)> leave;
        bool written;
    } cases[] = {
        {"Cancel", WriteSTP::ArrangementKind, &SetProgCont::SA,
         [](WriteSTP::Dialog& d) { QTest::mouseClick(d.CancelB, Qt::LeftButton); }, false},
        {"the close box", WriteSTP::LoaderKind, &NQ4LoadCont::SAX, [](WriteSTP::Dialog& d) { d.close(); }, false},
        {"Return", WriteSTP::ArrangementKind, &SetProgCont::SA,
         [](WriteSTP::Dialog& d) { QTest::keyClick(d.NameText, Qt::Key_Return); }, true},
        {"Write", WriteSTP::LoaderKind, &NQ4LoadCont::SAX,
         [](WriteSTP::Dialog& d) { QTest::mouseClick(d.WriteB, Qt::LeftButton); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        *c.holder = std::make_shared<SetupArrangeClass>();
        SetupArrangeClass& arrangement = **c.holder;
        arrangement.ObjSet.DATA = multiImage("Loaded");
        arrangement.SetNo = 1200;
        open(arrangement.SetNo, c.kind, longName, [&](WriteSTP::Dialog& dialog) {
            EXPECT_EQ(dialog.NameText->text(), QLatin1String(longName)) << "a given name is shown whole";
            EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1200")) << "the arrangement's own number is offered";
            // The number is changed before every way out, so that Cancel and the close box have
            // something to discard: SetNo must still be 1200 after them, and 1300 after Return or
            // Write.
            dialog.EFT->setText(QStringLiteral("1300"));
            c.leave(dialog);
        });
        EXPECT_EQ(arrangement.WriteON, c.written);
        EXPECT_EQ(arrangement.SetNo, c.written ? 1300 : 1200);
        // A written name is cut to the 20-byte field, "Concert Grand Layere"; without a write the
        // zero-padded "Loaded" is still there.
        EXPECT_EQ(arrangement.ObjSet.DATA.left(20), c.written ? longName.left(20) : QByteArray("Loaded").leftJustified(20, '\0'));
        // Lets go of the arrangement made for this case, so the reference above must not be used
        // from here on.
        c.holder->reset();
    }
}

} // namespace write_stp_dialog
