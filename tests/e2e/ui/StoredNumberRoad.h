// A started editor against the keyboard emulator, driven on the roads that
// change what a stored number holds: channels given a number as a user gives
// it, an edit of a channel's program never written, the program write
// dialog, the librarian's moves, and the program changes the keyboard was
// given.
#pragma once

#include "e2e/ui/StoreViews.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "app/ui/RenWin.h"
#include "device/EditBuffers.h"
#include "device/ui/CommandModule.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/WritePRGDialog.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "program/ProgComm_Module.h"
#include "program/ui/PrgCOMM.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace e2e {

// A keyboard command to select a stored program on a channel, as the
// keyboard reads it: header, 20, the channel, the number in two 7-bit bytes.
inline QByteArray programChange(int channel, int number)
{
    return QByteArray::fromHex("f07d0a0200 20") + char(channel) + char(number / 128) + char(number % 128) + char(0xF7);
}

class StoredNumberRoad : public StoreViews {
protected:
    // The program changes the keyboard was given on a channel, from now on.
    int programChangesTo(int channel, int number) const
    {
        return int(std::count(emulator.received.begin(), emulator.received.end(), programChange(channel, number)));
    }
    // A program the keyboard holds that the editor's copy knows nothing of.
    void keyboardAloneHolds(int number, const QByteArray& name)
    {
        emulator.putProgram(number, name, layeredProgram(1));
        ASSERT_FALSE(Declaration_Module::NQ4OBJ->Program[std::size_t(number)].OK());
    }
    // The channel plays the number, as a click on its button and then on the
    // number's row chooses it.
    void playOn(int channel, int number)
    {
        NQ4_Program_Setup_Module::Select_Prg_Channel(channel);
        CommandModule::Select_Program(channel, number, false);
        settle();
        ASSERT_EQ(Declaration_Module::CUR_Prg[std::size_t(channel)], number);
    }
    // The channel's Out Gain turned on the program common page and not
    // written.
    static void editOutGain(int channel, int value)
    {
        constexpr int OutGain = 55;
        ProgComm_Module::COM_Parameter(channel, OutGain, value);
        ASSERT_TRUE(EditBuffers::Edited(channel));
    }

    // The program common page's Write (or the main window's WRITE), the
    // write dialog given to `inside`; every other modal window runs as the
    // desktop runs it.
    void writeFromProgramCommon(const std::function<void(WritePRG::Window&)>& inside, bool fromMainWindow = false)
    {
        if (!fromMainWindow) {
            App::Dispatch(QStringLiteral("PROGRAMEDITCommon"));
            settle();
            ASSERT_NE(PrgCOMM::existing(), nullptr);
        }
        bool opened = false;
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WritePRG::Window*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            opened = true;
            const QPointer<WritePRG::Window> open(dialog);
            dialog->show();
            settle();
            inside(*dialog);
            if (open && open->isVisible())
                QTest::mouseClick(open->CancelB, Qt::LeftButton);
        };
        if (fromMainWindow)
            click(browser().mButWRITE);
        else
            PrgCOMM::existing()->ButC[PrgCOMM::WriteButton]->Click();
        settle();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
        EXPECT_TRUE(opened) << "Write opened no write dialog";
    }

    // The rename field open over a name, the new one typed and Return.
    static void typeNewName(const QString& name)
    {
        RenWin* rename = RenWin::existing();
        ASSERT_TRUE(rename && rename->isVisible());
        rename->RenText->selectAll();
        QTest::keyClicks(rename->RenText, name);
        QTest::keyClick(rename->RenText, Qt::Key_Return);
        settle();
    }

    static QString rowName(const QTreeWidget& list, int row)
    {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        return item ? item->text(1) : QString();
    }

    // A library entry, shown in the librarian's category of the piano.
    Prg_LIB& librarianWithEntry(const QByteArray& name)
    {
        ObjProgramClass entry;
        entry.DATA = emulator.objects().makeImage(ProgramType, name, wholeProgramData(400, 7));
        Lib_Prg_Module::LIB_PRG[1].append(entry);
        QTest::mouseClick(browser().mButLIB, Qt::LeftButton);
        settle();
        Prg_LIB& librarian = *Prg_LIB::existing();
        librarian.CatN_MouseDown(1);
        librarian.ButBankF_Click();
        return librarian;
    }
    // The librarian's left arrow with the library's first row over number.
    static void moveFirstEntryTo(Prg_LIB& librarian, int number)
    {
        librarian.PRGGrid->setRow(number - 1025);
        librarian.LIBGrid->setRow(0);
        librarian.LIBGrid->RowSel = 0;
        librarian.MoveToBankBut->Click();
        settle();
    }
};

} // namespace e2e
