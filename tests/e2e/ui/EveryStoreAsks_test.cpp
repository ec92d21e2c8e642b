// Every command that stores into, renames or deletes a stored number, in a
// started editor against the keyboard emulator, over a number whose copy in
// the editor was never read and whose object in the keyboard is another: the
// keyboard is asked what it holds there before anything goes, the question
// names the keyboard's object (not the editor's copy), and No leaves the
// keyboard's memory as it was. Yes then stores, and only after that open.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/StoredNumberRoad.h"

#include "emulator/MultiImage.h"
#include "emulator/ObjectServer.h"
#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"
#include "model/ProgramRefsFixture.h"
#include "support/FileBytes.h"
#include "support/WholeImages.h"

#include "algorithm/AlgWrite.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "device/Master_Module.h"
#include "device/StoreSettle.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_TRN.h"
#include "files/TaggedText.h"
#include "library/Lib_Prg_Module.h"
#include "library/ObjectSelect_Module.h"
#include "library/WriteARP.h"
#include "library/WriteObj.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SelectLoadALLDialog.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/SetupLoader.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/SetupWin.h"
#include "program/Program_Menu_Module.h"
#include "program/ProgramInfoWindow.h"
#include "program/ui/VinfoP.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace every_store_asks {

using namespace e2e;
using rt9emu::ObjectServer;
namespace wire = rt9emu::wire;

constexpr int ChainType = 156;
constexpr int VelocityPatternType = 164;
constexpr int ArpPresetType = 168;
constexpr int AlgorithmType = 149;

constexpr int Program = 1029;     // the program every program command aims at
constexpr int Multi = 1025;
constexpr int Chain = 1;          // the factory set's "Dry", never read
constexpr int Pattern = 1100;
constexpr int Algorithm = 5;

// The dump type a stored object's blocks travel under; none for the kinds
// that go by object transfer alone.
int dumpTypeOf(int type)
{
    switch (type) {
    case ProgramType: return 2;
    case MultiType: return 11;
    case ChainType: return 13;
    case ArpPresetType: return 6;
    default: return -1;
    }
}

// Whether a message the editor sent, read as the keyboard reads it, stores
// into, renames or deletes the stored object (type, number): an object's
// prepare, data slice, save or delete; a store under the number, a delete of
// it, or a block sent into it.
bool writesInto(const QByteArray& m, int type, int number)
{
    if (ObjectServer::isObjectMessage(m)) {
        constexpr int CodeAt = 6, TypeAt = 8, NumberAt = 10;
        if (m.size() <= NumberAt + 1)
            return false;
        const int code = uchar(m[CodeAt]);
        const bool writes = code == ObjectServer::Prepare || code == ObjectServer::Data || code == ObjectServer::Save
            || code == ObjectServer::SaveAs || code == ObjectServer::Delete;
        return writes && ObjectServer::get2(m, TypeAt) == type && ObjectServer::get2(m, NumberAt) == number;
    }
    const std::optional<wire::Dump> dump = wire::parseDump(m);
    if (!dump || dump->address.type != dumpTypeOf(type) || dump->address.number != number)
        return false;
    switch (dump->opcode) {
    case wire::Store:
    case wire::Delete: return true;
    case wire::SendLast:
    case wire::SendMore:
    case wire::SendAfterAlgorithm: return dump->address.stored();
    default: return false;
    }
}

class StoreAsking : public StoredNumberRoad {
protected:
    void TearDown() override
    {
        StoredNumberRoad::TearDown();
        Lib_Prg_Module::LIB_PRG[1].clear();
        ObjectSelect_Module::Copy_PatVel.reset();
        ObjectSelect_Module::Copy_FXCR.reset();
    }

    // The keyboard holds its own object under the number and the editor's
    // copy another, never read. The words that name the keyboard's object
    // in a question: its name, quoted (an algorithm has none).
    QString keyboardHoldsAnother(int type, int number)
    {
        const auto quoted = [](const QByteArray& name) {
            return QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"');
        };
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        switch (type) {
        case ProgramType:
            emulator.putProgram(number, "Kbd " + QByteArray::number(number), layeredProgram(1));
            store.EntryToWrite(type, number)->DATA = programImage("Test Prog " + QByteArray::number(number), 400, 7);
            return quoted("Kbd " + QByteArray::number(number));
        case MultiType:
            emulator.putMulti(number, rt9emu::MultiImage::blank(true, "Kbd Multi", 2));
            store.EntryToWrite(type, number)->DATA = rt9emu::MultiImage::blank(true, "Copy Multi", 3).used();
            return quoted("Kbd Multi");
        case ChainType: {
            // The copy is the factory set's, which a fresh editor lists.
            EXPECT_TRUE(store.Entry(type, number)->OK());
            const QByteArray theirs = ObjectServer::makeImage(
                type, "Kbd Chain",
                rt9emu::images::chainData({{7, 1, {100, 200}}}, rt9emu::images::infoBlock(1, {})));
            emulator.objects().put(type, number, theirs);
            emulator.keyboard().putStoredChain(number, theirs);
            return quoted("Kbd Chain");
        }
        case AlgorithmType:
            emulator.objects().put(type, number, WholeImages::algorithm(7));
            emulator.keyboard().storedAlgorithm(number) = WholeImages::algorithm(7);
            store.EntryToWrite(type, number)->DATA = WholeImages::algorithm(9);
            return QStringLiteral("Algorithm %1 is stored in the keyboard").arg(number);
        default: {
            const QByteArray name = "Kbd " + QByteArray::number(number);
            emulator.objects().put(type, number, objectImage(type, name, 3));
            store.EntryToWrite(type, number)->DATA = objectImage(type, "Copy " + QByteArray::number(number), 5);
            return quoted(name);
        }
        }
    }
    // What the keyboard holds under the number: an algorithm as its
    // parameter messages store it.
    QByteArray keyboardsObject(int type, int number)
    {
        return type == AlgorithmType ? emulator.keyboard().storedAlgorithm(number) : held(type, number);
    }
    static QByteArray objectImage(int type, const QByteArray& name, int seed)
    {
        return ObjectServer::makeImage(type, name, patternData(120, seed));
    }

    // Whether the command has come to its end for the answer given: No
    // answered (every scripted answer taken), or Yes's store taken.
    bool settled() const { return done && done(); }

    // Every write dialog of the run: the number typed, Write, up until the
    // command has settled; then closed if it stayed.
    void writeDialogsInto(int number)
    {
        dialogs.onModal = emulator_testing::writingUntil(number, QStringLiteral("Mine"), [this] { return settled(); });
    }
    // Every window of the kind W the run opens: shown, `press` does in it
    // what the user does, and it is up until it closes or the command has
    // settled, when it is closed. Every other window runs as the desktop
    // runs it.
    template <class W>
    void eachWindow(std::function<void(W&)> press)
    {
        dialogs.onModal = [this, press = std::move(press)](QObject* window) {
            auto* shown = qobject_cast<W*>(window);
            if (!shown) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            const QPointer<W> up(shown);
            shown->show();
            settle();
            press(*shown);
            waitFor([&] { return !up || !up->isVisible() || settled(); });
            settle();
            if (up && up->isVisible())
                up->close();
        };
    }
    // The loading mode chooser of the run answered "Custom" (the loader
    // window shows the file), and its write dialog given the number.
    void loadedCustomThenWrittenInto(int number)
    {
        const auto writeInto
            = emulator_testing::writingUntil(number, QStringLiteral("Mine"), [this] { return settled(); });
        dialogs.onModal = [writeInto](QObject* window) {
            if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(window))
                QTest::mouseClick(chooser->Buttons[std::size_t(SelectLoad::Custom)], Qt::LeftButton, {}, QPoint(5, 5));
            else
                writeInto(window);
        };
    }
    // The transmit dialog of the run: the range of the one number, Start.
    void transmitDialogOf(int number)
    {
        eachWindow<M_TRN>([number](M_TRN& transmit) {
            transmit.E_From->setText(QString::number(number));
            transmit.E_To->setText(QString::number(number));
            QTest::mouseClick(transmit.StartCom, Qt::LeftButton);
        });
    }

    // The object write dialog of the kind, as a pattern editor opens it, on
    // the number.
    void writeInObjectDialog(int type)
    {
        writeDialogsInto(Pattern);
        WriteObj::ShowMe(Pattern, type, 0, objectImage(type, "Edited", 9), QStringLiteral("Edited"));
        settle();
    }
    // MULTI, and the multi list on the user bank.
    void multiList()
    {
        click(browser().ButMLT);
        settle();
        click(browser().FrameView_mlt->BUser);
        settle();
    }
    // A program arrangement file saved from the program common page's File
    // menu, of the keyboard's 1030 "Plain Pad", which uses no other object
    // and which channel 1 plays: its path.
    QString savedArrangement()
    {
        emulator.objects().put(ProgramType, 1030, ProgramRefsFixture::image({.name = "Plain Pad"}));
        Declaration_Module::CUR_Prg[0] = 1030;
        return savedByFileMenu(
            "arrangement", Program_Menu_Module::TagSave, [] { Program_Menu_Module::PopProgComFile(0, 0, 0); },
            "Program Arrangement saved!", ".tprg");
    }

    // Transmit Data's command of a kind, over the one number.
    void transmitWith(const char* command, int number)
    {
        transmitDialogOf(number);
        runCommand(command);
        settle();
    }
    // The bank's MIDI button, its menu's item `item`, over the one number.
    void sentFromTheBanksMidiMenu(const char* item, int number)
    {
        transmitDialogOf(number);
        menu.path = {QString::fromLatin1(item)};
        click(browser().mButMIDI);
        settle();
        menu.path.clear();
    }
    // A multi arrangement file saved from the multi editor's File menu, of
    // the keyboard's multi 1030 "Source Multi", the multi played: its path.
    QString savedMultiArrangement()
    {
        keyboardHoldsMulti(1030, "Source Multi", 2);
        multiList();
        Declaration_Module::CUR_SetNo = 1030;
        return savedByFileMenu(
            "multi-arrangement", Setup_Menu_Module::FileSave, [] { Setup_Menu_Module::PopUpFile(0, 0, 0); },
            "Multi Arrangement saved!", ".tmlt");
    }
    // A file saved by a File menu's Save (its item `save` of the menu
    // `popUp` opens), named `name` in the file dialog; the save says so
    // (`told`). Its path, with the extension the save gives it.
    QString savedByFileMenu(const char* name, int save, const std::function<void()>& popUp, const char* told,
                            const char* extension)
    {
        dialogs.chosenPath = folders.appDir() + QLatin1String(name);
        menu.code = save;
        popUp();
        settle();
        menu.code.reset();
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(told)});
        dialogs.messages.clear();
        dialogs.asked.clear();
        return dialogs.chosenPath + QLatin1String(extension);
    }
    // A contextual click on a program list's cell of a column, the menu's
    // entry `entry` chosen.
    void rightClickCell(QvsGridControl& grid, int number, int x, const QString& entry)
    {
        std::optional<QPoint> at = RowPoint(grid, number, x);
        if (!at) {
            grid.SetValue(number, true);
            at = RowPoint(grid, number, x);
        }
        ASSERT_TRUE(at) << "no row of " << number;
        menu.path = {entry};
        QTest::mouseClick(&grid, Qt::RightButton, {}, *at);
        settle();
        EXPECT_TRUE(captions(menu.shown).contains(entry))
            << entry.toStdString() << " was not offered: " << captions(menu.shown).join(QLatin1Char('|')).toStdString();
        menu.path.clear();
        settle();
    }
    // The chooser's object menu on the number, its entry `entry` chosen.
    void objectMenu(int type, int number, const QString& entry)
    {
        menu.path = {entry};
        ObjectSelect_Module::PopSubObjEdit(type, number, 100, 100);
        EXPECT_TRUE(captions(menu.shown).contains(entry))
            << entry.toStdString() << " was not offered: " << captions(menu.shown).join(QLatin1Char('|')).toStdString();
        menu.path.clear();
        settle();
    }
    static QString entryName(int type, int number)
    {
        return Declaration_Module::NQ4OBJ->Entry(type, number)->DisplayName();
    }

    // The editor's messages, from `from` on, that write into the number,
    // and where the first of them and the first open of it stand.
    int writesSince(qsizetype from, int type, int number) const
    {
        int count = 0;
        for (qsizetype i = from; i < emulator.received.size(); ++i)
            count += writesInto(emulator.received[i], type, number) ? 1 : 0;
        return count;
    }
    qsizetype firstWrite(qsizetype from, int type, int number) const
    {
        for (qsizetype i = from; i < emulator.received.size(); ++i)
            if (writesInto(emulator.received[i], type, number))
                return i;
        return -1;
    }
    qsizetype firstOpen(qsizetype from, int type, int number) const
    {
        const QByteArray open = openMessage(type, number);
        for (qsizetype i = from; i < emulator.received.size(); ++i)
            if (emulator.received[i] == open)
                return i;
        return -1;
    }

    std::function<bool()> done;
};

class EveryStoreAsks : public StoreAsking, public testing::WithParamInterface<std::size_t> {
public:
    // One row a command: the kind and number it aims at, the answers to
    // its own questions that come before the keyboard's, and the command
    // as the user gives it.
    struct Row {
        const char* command;
        int type;
        int number;
        QList<int> first;
        std::function<void(EveryStoreAsks&)> run;
    };
    static const std::vector<Row>& Rows()
    {
        static const std::vector<Row> rows{
            {"the program list's category change", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 click(browser().FrameView_prg->BBank3);
                 QvsGridControl& grid = *browser().PRGGrid;
                 const int categoryCell = grid.ColWidth[0] + grid.ColWidth[1] + 10;
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickCell(grid, Program, categoryCell, Program_Banks_Module::CategoryPrg_M[3]));
             }},
            {"the program list's Delete", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 click(browser().FrameView_prg->BBank3);
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().PRGGrid, Program, QStringLiteral("Delete (1029)  Test Prog 1029")));
             }},
            {"the librarian's Bank > Delete", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 Prg_LIB& librarian = t.librarianWithEntry("Lib Strings");
                 librarian.PRGGrid->setRow(Program - 1025);
                 librarian.mnuBankDelete()->trigger();
                 settle();
             }},
            {"the chooser's Delete of an effects chain", ChainType, Chain, {},
             [](EveryStoreAsks& t) {
                 t.objectMenu(ChainType, Chain, QStringLiteral("Delete ") + entryName(ChainType, Chain));
             }},
            // WRITE in the main window, of what channel 1 plays.
            {"the program write dialog", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 t.keyboardHoldsPrograms({{1030, 2}});
                 ASSERT_NO_FATAL_FAILURE(t.playOn(0, 1030));
                 t.writeDialogsInto(Program);
                 click(browser().mButWRITE);
                 settle();
             }},
            {"the multi write dialog", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 click(browser().ButMLT);
                 settle();
                 runCommand("SETUPEDITZones");
                 ASSERT_TRUE(waitFor([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
                 t.writeDialogsInto(Multi);
                 click(SetupWin::existing()->ButtM[3]);
                 settle();
             }},
            {"the effects chain write dialog", ChainType, Chain, {},
             [](EveryStoreAsks& t) {
                 t.writeDialogsInto(Chain);
                 openChainWrite(0, 1, QStringLiteral("Init Chain"));
                 settle();
                 forgetChainWrite();
             }},
            {"the object write dialog of a shift pattern", 163, Pattern, {},
             [](EveryStoreAsks& t) { t.writeInObjectDialog(163); }},
            {"the object write dialog of a velocity pattern", 164, Pattern, {},
             [](EveryStoreAsks& t) { t.writeInObjectDialog(164); }},
            {"the object write dialog of an arp preset", 168, Pattern, {},
             [](EveryStoreAsks& t) { t.writeInObjectDialog(168); }},
            {"the object write dialog of an intonation table", 103, Pattern, {},
             [](EveryStoreAsks& t) { t.writeInObjectDialog(103); }},
            {"the object write dialog of a song", 112, Pattern, {},
             [](EveryStoreAsks& t) { t.writeInObjectDialog(112); }},
            // The arpeggiator panel's Write, of the channel's settings.
            {"the arp preset write dialog", ArpPresetType, Pattern, {},
             [](EveryStoreAsks& t) {
                 t.writeDialogsInto(Pattern);
                 WriteARP::ShowMe(0, 33, QStringLiteral("Edited Arp"));
                 settle();
             }},
            {"the algorithm write dialog", AlgorithmType, Algorithm, {},
             [](EveryStoreAsks& t) {
                 t.eachWindow<WriteAlg>([](WriteAlg& dialog) {
                     EXPECT_EQ(dialog.ToAlg, Algorithm) << "the dialog opens on the number";
                     QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
                 });
                 // The algorithm editor, open on channel 1's first layer,
                 // has the keyboard edit that layer's algorithm.
                 Master_Module::COM_ALGEnter(0, 0);
                 WriteAlg::ShowMe(Algorithm, AlgWrite::StoreKind);
                 settle();
             }},
            {"the multi list's Delete", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.multiList();
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().SpGrid, Multi, QStringLiteral("Delete (1025)  Copy Multi")));
             }},
            {"the multi list's Rename", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.multiList();
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().SpGrid, Multi, QStringLiteral("Rename (1025)  Copy Multi")));
                 ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("New Name")));
             }},
            {"the multi list's Paste/Write", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.keyboardHoldsMulti(1026, "Split Two", 3);
                 t.multiList();
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().SpGrid, 1026, QStringLiteral("Copy (1026)  Split Two")));
                 ASSERT_NO_FATAL_FAILURE(t.rightClickRow(browser().SpGrid, Multi, pasteItem("Split Two")));
             }},
            {"the Program Loader's Send of an arrangement loaded from the program list", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 const QString file = t.savedArrangement();
                 click(browser().FrameView_prg->BBank3);
                 t.dialogs.chosenPath = file;
                 t.loadedCustomThenWrittenInto(Program);
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().PRGGrid, Program, QStringLiteral("Load/Write Program from File")));
                 ASSERT_NE(ProgramLoader::existing(), nullptr);
                 QTest::mouseClick(ProgramLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
                 settle();
             }},
            {"the multi display's rename", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.multiList();
                 CommandModule::Select_Setup(Multi);
                 settle();
                 browser().LCD_mlt_Click(0);
                 settle();
                 ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("New Name")));
             }},
            // File > Load RT9 Data File, "Send to original locations".
            {"the Object Loader's send of a data file to its own numbers", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 const QString file = t.folders.appDir() + QStringLiteral("programs.vrt9");
                 ASSERT_TRUE(FileBytes::write(
                     file, "Prog*Bank>"
                               + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", Program,
                                                    "Prog_Dat*>" + programImage("File 1029", 660, 3) + "<Prog_Dat*")
                               + "<Prog*Bank"));
                 t.dialogs.chosenPath = file;
                 t.dialogs.onModal = [](QObject* window) {
                     if (auto* chooser = qobject_cast<SelectLoadALL::Dialog*>(window))
                         QTest::mouseClick(chooser->PushB[std::size_t(SelectLoad::SendOriginal)], Qt::LeftButton, {},
                                           QPoint(5, 5));
                     else
                         emulator_testing::runUntilClosed(window);
                 };
                 App::Dispatch(QStringLiteral("FileLoadNQ4"));
                 settle();
             }},
            {"the Multi Loader's Send of an arrangement loaded from the multi bank", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.dialogs.chosenPath = t.savedMultiArrangement();
                 t.loadedCustomThenWrittenInto(Multi);
                 t.menu.path = {QStringLiteral("Load/Write Multi Arrangement from File")};
                 click(browser().mButFILE);
                 settle();
                 t.menu.path.clear();
                 ASSERT_NE(SetupLoader::existing(), nullptr);
                 QTest::mouseClick(SetupLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
                 settle();
             }},
            {"the program list's Paste/Write", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 t.keyboardHoldsPrograms({{1030, 2}});
                 click(browser().FrameView_prg->BBank3);
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().PRGGrid, 1030, QStringLiteral("Copy (1030)  Test Prog 1030")));
                 ASSERT_NO_FATAL_FAILURE(t.rightClickRow(browser().PRGGrid, Program, pasteItem("Test Prog 1030")));
             }},
            {"the chooser's Paste of a velocity pattern", VelocityPatternType, Pattern, {},
             [](EveryStoreAsks& t) {
                 const int source = Pattern + 10;
                 const QByteArray image = objectImage(VelocityPatternType, "Both Hold", 11);
                 t.emulator.objects().put(VelocityPatternType, source, image);
                 Declaration_Module::NQ4OBJ->EntryToWrite(VelocityPatternType, source)->DATA = image;
                 Declaration_Module::NQ4OBJ->MarkRead(VelocityPatternType, source);
                 const QString copied = entryName(VelocityPatternType, source);
                 t.objectMenu(VelocityPatternType, source, QStringLiteral("Copy ") + copied);
                 t.objectMenu(VelocityPatternType, Pattern, QStringLiteral("Paste ") + copied);
             }},
            // Yes to the librarian's own question, which asks whether to store
            // in the keyboard at all.
            {"the librarian's write", ProgramType, Program, {Dialogs::Yes},
             [](EveryStoreAsks& t) { moveFirstEntryTo(t.librarianWithEntry("Lib Strings"), Program); }},
            {"the librarian's Paste into the bank", ProgramType, Program, {Dialogs::Yes},
             [](EveryStoreAsks& t) {
                 Prg_LIB& librarian = t.librarianWithEntry("Lib Strings");
                 librarian.LIBGrid->setRow(0);
                 librarian.LIBGrid->RowSel = 0;
                 librarian.MenuItem(QStringLiteral("mnuLibCopy"))->trigger();
                 librarian.PRGGrid->setRow(Program - 1025);
                 librarian.mnuBankPaste()->trigger();
                 settle();
             }},
            {"the program info window's Write", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 ASSERT_NO_FATAL_FAILURE(t.playOn(0, Program));
                 t.emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name
                     = QByteArray("Info Tune").leftJustified(20, '\0');
                 click(browser().ButINFO);
                 ASSERT_TRUE(waitFor([] {
                     return VinfoP::existing() && ProgramInfoWindow::PRGp
                         && ProgramInfoWindow::PRGp->DAT_C.size() == 133;
                 })) << "the edit buffer's blocks never arrived";
                 settle();
                 click(VinfoP::existing()->ButF[0]);
                 settle();
             }},
            {"the program list's Rename", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 click(browser().FrameView_prg->BBank3);
                 ASSERT_NO_FATAL_FAILURE(
                     t.rightClickRow(browser().PRGGrid, Program, QStringLiteral("Rename (1029)  Test Prog 1029")));
                 ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("New Name")));
             }},
            {"the program display's rename", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 ASSERT_NO_FATAL_FAILURE(t.playOn(0, Program));
                 browser().LCD_prg_Click(0);
                 settle();
                 ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("New Name")));
             }},
            {"the librarian's rename", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 t.librarianWithEntry("Lib Strings").Rename_BankTo(Program, QStringLiteral("New Name"));
                 settle();
             }},
            {"Transmit Data of programs", ProgramType, Program, {},
             [](EveryStoreAsks& t) { t.transmitWith("TransmitDataProgramBanks", Program); }},
            {"Transmit Data of multis", MultiType, Multi, {},
             [](EveryStoreAsks& t) { t.transmitWith("TransmitDataSetups", Multi); }},
            {"Transmit Data of FX chains", ChainType, Chain, {},
             [](EveryStoreAsks& t) { t.transmitWith("TransmitDataFXChains", Chain); }},
            {"Transmit Data of velocity patterns", VelocityPatternType, Pattern, {},
             [](EveryStoreAsks& t) { t.transmitWith("TransmitDataVelocityPatterns", Pattern); }},
            {"the program bank's MIDI > Send USER programs", ProgramType, Program, {},
             [](EveryStoreAsks& t) { t.sentFromTheBanksMidiMenu("Send USER programs ", Program); }},
            {"the multi bank's MIDI > Send Multi All Data", MultiType, Multi, {},
             [](EveryStoreAsks& t) {
                 t.multiList();
                 t.sentFromTheBanksMidiMenu("Send Multi All Data ", Multi);
             }},
            {"the librarian's bank transmit", ProgramType, Program, {},
             [](EveryStoreAsks& t) {
                 Prg_LIB& librarian = t.librarianWithEntry("Lib Strings");
                 t.transmitDialogOf(Program);
                 librarian.MidiTransmitUserBank()->trigger();
                 settle();
             }},
        };
        return rows;
    }
};

// Each command, over a number the editor never read where the keyboard
// holds another object: answered No to the keyboard's question, then (a
// fresh start) Yes.
TEST_P(EveryStoreAsks, AsksTheKeyboardFirstNamesItsObjectAndStoresNothingOnNo)
{
    const Row& row = Rows()[GetParam()];
    for (const int answer : {int(Dialogs::No), int(Dialogs::Yes)}) {
        SCOPED_TRACE(std::string(row.command) + (answer == Dialogs::No ? ", No" : ", Yes"));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        const QString keyboards = keyboardHoldsAnother(row.type, row.number);
        ASSERT_FALSE(StoreSettle::ReadFromKeyboard(row.type, row.number));
        const QByteArray before = keyboardsObject(row.type, row.number);
        ASSERT_FALSE(before.isEmpty());
        const qsizetype from = emulator.received.size();
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.answers = row.first;
        dialogs.answers << answer;
        if (answer == Dialogs::No)
            done = [this] { return !dialogs.asked.isEmpty() && dialogs.answers.isEmpty(); };
        else
            done = [this, &row, &before] { return keyboardsObject(row.type, row.number) != before; };

        row.run(*this);
        if (answer == Dialogs::Yes)
            waitFor([this] { return settled(); });
        settle();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
        done = nullptr;

        const QString asked = dialogs.asked.join(QLatin1Char('|'));
        EXPECT_TRUE(asked.contains(keyboards))
            << "the question names the keyboard's object: " << asked.toStdString();
        EXPECT_TRUE(dialogs.answers.isEmpty()) << "questions not asked: " << dialogs.answers.size();
        const qsizetype open = firstOpen(from, row.type, row.number);
        EXPECT_GE(open, 0) << "the keyboard was asked what it holds there";
        if (answer == Dialogs::No) {
            EXPECT_EQ(writesSince(from, row.type, row.number), 0) << "No sends nothing into the number";
            EXPECT_EQ(keyboardsObject(row.type, row.number), before) << "the keyboard's object stays";
        } else {
            EXPECT_NE(keyboardsObject(row.type, row.number), before) << "Yes stores, renames or deletes";
            // An algorithm's save goes as a parameter message, which
            // writesInto does not read; its question came first.
            if (row.type != AlgorithmType) {
                const qsizetype write = firstWrite(from, row.type, row.number);
                EXPECT_TRUE(write > open && open >= 0) << "the open goes before the first write: " << open
                                                       << " then " << write;
            }
        }
        // No is the user's own choice: nothing to tell. (A send of many says
        // what it stored.)
        if (answer == Dialogs::No)
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

// A row's test name: its command's words run together, each capitalised.
std::string testName(const char* command)
{
    std::string name;
    bool wordStart = true;
    for (const char* c = command; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        } else if (*c != '\'') {
            wordStart = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, EveryStoreAsks, testing::Range(std::size_t(0), EveryStoreAsks::Rows().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return testName(EveryStoreAsks::Rows()[info.param].command);
                         });

// LIBRARIAN > USER Bank, a library entry moved onto 1028 with the arrow and
// No to storing it in the keyboard: the editor's bank alone holds it, so
// 1028 counts as not read; the main window's WRITE into 1028 afterwards
// asks the keyboard first, naming what the keyboard holds there, and No
// stores nothing.
TEST_F(StoreAsking, AfterTheLibrariansNoAWriteIntoTheNumberAsksTheKeyboardFirst)
{
    constexpr int Filled = 1028;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{Filled, 2}});
    ASSERT_TRUE(StoreSettle::ReadFromKeyboard(ProgramType, Filled));
    const QByteArray before = held(ProgramType, Filled);
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::No};
    moveFirstEntryTo(librarianWithEntry("Warm Pad"), Filled);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Write/Replace Program:")))
        << dialogs.asked[0].toStdString();
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Filled].DisplayName().trimmed(), QStringLiteral("Warm Pad"))
        << "the editor's bank holds the library's program";
    EXPECT_EQ(held(ProgramType, Filled), before) << "the keyboard was given nothing";
    EXPECT_FALSE(StoreSettle::ReadFromKeyboard(ProgramType, Filled)) << "the bank's own change is not the keyboard's";

    const qsizetype from = emulator.received.size();
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::No};
    done = [this] { return !dialogs.asked.isEmpty(); };
    writeDialogsInto(Filled);
    click(browser().mButWRITE);
    settle();
    dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    done = nullptr;
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              "Program 1028 \"Test Prog 1028\" is stored in the keyboard, where the editor lists \"Warm Pad\" (not "
              "read). Replace it?");
    EXPECT_GE(firstOpen(from, ProgramType, Filled), 0) << "the keyboard was asked what it holds there";
    EXPECT_EQ(writesSince(from, ProgramType, Filled), 0) << "No sends nothing into the number";
    EXPECT_EQ(held(ProgramType, Filled), before);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace every_store_asks
