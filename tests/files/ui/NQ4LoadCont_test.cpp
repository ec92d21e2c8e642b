// The loaded-file object list of the data-file loader: the listing of a
// loaded store by kind, the panel's layout, colours and resize rules, picking
// a row, the send ticks, the options pop-up, and the sends, single through
// each kind's write dialog and several at once to their own numbers, proven
// by the messages on the virtual back end.
#include "device/MultiImageFixture.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/ShellFixture.h"
#include "support/StandInHooks.h"
#include "support/StoreChecks.h"

#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "effects/FXWindows.h"
#include "effects/ui/WriteFXDialog.h"
#include "files/FileKinds.h"
#include "files/NQ4LoadCont.h"
#include "app/ObjectNumbers.h"
#include "files/NQ4LoadContView.h"
#include "files/ROM_Obj_Module.h"
#include "files/ui/NQ4LoadContPanel.h"
#include "library/WriteDialogs.h"
#include "main/KMAINView.h"
#include "library/ui/WritePRGDialog.h"
#include "library/ui/WriteSTPDialog.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace nq4_load_cont_test {

using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;
using multi_image::multiImage;
using NQ4LoadCont::Algorithms;
using NQ4LoadCont::AssignUnused;
using NQ4LoadCont::ClearAllNew;
using NQ4LoadCont::DeselectAll;
using NQ4LoadCont::Display_NofO;
using NQ4LoadCont::DisplayObj;
using NQ4LoadCont::DisplayObjElse;
using NQ4LoadCont::FXChains;
using NQ4LoadCont::Listed;
using NQ4LoadCont::Listing;
using NQ4LoadCont::ModeP;
using NQ4LoadCont::Multis;
using NQ4LoadCont::NQ4mOBJ;
using ObjectNumbers::FourDigits;
using NQ4LoadCont::Panel;
using NQ4LoadCont::Programs;
using NQ4LoadCont::RunOption;
using NQ4LoadCont::SaveArrangement;
using NQ4LoadCont::SAX;
using NQ4LoadCont::SelectAll;
using NQ4LoadCont::mFXcID;
using NQ4LoadCont::mPrgId;
using NQ4LoadCont::mSetID;

int byteAt(const QByteArray& m, int i) { return static_cast<unsigned char>(m[i]); }

// What reached the keyboard, one line per stored object ("store 155 1025"),
// multi select ("multi 1025") and program select ("program 5 1030").
QStringList wire(const QList<QByteArray>& sent)
{
    QStringList lines;
    for (const QByteArray& m : sent) {
        if (m.size() < 9)
            continue;
        if (byteAt(m, 5) == 0x11 && m.size() == 9) {
            lines << QStringLiteral("multi %1").arg(128 * byteAt(m, 6) + byteAt(m, 7));
            continue;
        }
        if (byteAt(m, 5) == 0x20 && m.size() == 10) {
            lines << QStringLiteral("program %1 %2").arg(byteAt(m, 6)).arg(128 * byteAt(m, 7) + byteAt(m, 8));
            continue;
        }
        switch (byteAt(m, 6)) {
        case 0x06:
            if (m.size() >= 12)
                lines << QStringLiteral("store %1 %2").arg(byteAt(m, 8) + 128 * byteAt(m, 9)).arg(byteAt(m, 10) + 128 * byteAt(m, 11));
            break;
        default: break;
        }
    }
    return lines;
}

std::string text(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

QStringList listed(const QList<Listed>& rows)
{
    QStringList out;
    for (const Listed& r : rows)
        out << FourDigits(r.number) + QLatin1Char(' ') + r.name;
    return out;
}

// A host standing in for the loader window: the panel at its place.
class Host : public QWidget {
public:
    Host()
    {
        resize(960, 368);
        QPalette look = palette();
        look.setColor(QPalette::Window, QColor(QRgb(0x0D171E)));
        setPalette(look);
        setAutoFillBackground(true);
        panel = new Panel(this);
        panel->setGeometry(4, 20, 960, 340);
    }
    Panel* panel = nullptr;
};

class LoadContTest : public ShellFixture {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        MIDI_Module::setBackend(&midi);
        ASSERT_TRUE(keyboard_ports::Open(midi));
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        WriteSTP::Dialog::Install();
        WritePRG::Window::Install();
        FXWindows::Openers.install(this, {.ShowWriteFX = &WriteFX::Dialog::ShowMe});
        installProgressStandIn(this, [this](SpoolClass& queue, int) {
            ++runs;
            if (refuseAfter >= 0) {
                for (int i = 0; i < refuseAfter && queue.Running(); ++i)
                    queue.Acknowledge();
                queue.Refuse(QStringLiteral("Error  ID#0001"));
                queue.Cancel();
                return;
            }
            while (queue.Running())
                queue.Acknowledge();
        });
        // The keyboard holds nothing under the numbers the editor's copy
        // holds nothing under.
        installEmptyNumberStandIn(this);
        host = std::make_unique<Host>();
        fill(*NQ4mOBJ);
        midi.clearSent();
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        host.reset();
        removeProgressStandIn(this);
        FXWindows::Openers.remove(this);
        delete WriteSTP::Dialog::existing();
        delete WritePRG::Window::existing();
        delete WriteFX::Dialog::existing();
        delete WriteAlg::existing();
        WriteSTP::Slot.clear();
        WritePRG::Slot.clear();
        Write_Module::SendSpool.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        // What the channels play follows what a send stores: a channel a
        // test left on a program would be sent that program again by the next.
        Declaration_Module::CUR_Prg = {};
        MIDI_Module::setBackend(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The loaded file: multi 1100 on user program 1030 (insert chain 7000,
    // a layer of its own chain 7001 and user algorithm 2000) and factory
    // program 12; multis 1101 and 1102; programs 1030 and 1031; chains 7,
    // 7000 and 7001; algorithms 17 and 2000; and factory objects that are
    // never listed: multi and program 512, an algorithm equal to the factory's.
    static void fill(NQ4Class& s)
    {
        s.FXXChain[7].CopyFrom(chainImage("Seven"));
        s.FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        s.FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        s.Alg[17].CopyFrom(algImage(17));
        s.Alg[18].CopyFrom(algImage(18));
        s.Alg[18].ROM = true;
        s.Alg[2000].CopyFrom(algImage(7));
        s.ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image(
            {.insert = 7000, .layers = {{.fxType = 1, .chain = 7001, .algorithm = 2000}}, .name = "Split Piano"});
        s.ProgramsToWrite()[1031].DATA = ProgramRefsFixture::image({.organ = true, .name = "Drawbars"});
        s.ProgramsToWrite()[512].DATA = ProgramRefsFixture::image({.name = "Factory"});
        s.ProgramsToWrite()[512].ROM = true;
        s.ProgramsToWrite()[3000].DATA = ProgramRefsFixture::image({.name = "Beyond"});
        s.MultisToWrite()[1100].CopyFrom(multiImage("Two Zones", {{.program = 1030, .high = 59}, {.program = 12, .low = 60}}, true));
        s.MultisToWrite()[1101].CopyFrom(multiImage("Second", {{.program = 1031}}, true));
        s.MultisToWrite()[1102].CopyFrom(multiImage("Third", {{.program = 1031}}, true));
        s.MultisToWrite()[512].CopyFrom(multiImage("Factory Multi", {{.program = 1}}, true));
        s.MultisToWrite()[512].ROM = true;
    }

    Panel& panel() { return *host->panel; }
    QStringList sent() { return wire(midi.sent()); }

    // Picks the row of the list that shows number, as a click does.
    void pick(int kind, int number)
    {
        panel().SelectObj->setCurrentIndex(kind);
        for (int row = 0; row < panel().ListObj->rowCount(); ++row) {
            if (panel().ListObj->item(row, 0)->text() == FourDigits(number)) {
                panel().ListObj->selectRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no row " << number;
    }
    // Runs "Send Selected" with the write dialog of the kind answered by Write.
    void sendWithWrite()
    {
        dialogs.onModal = [](QObject* modal) {
            if (auto* d = qobject_cast<WriteSTP::Dialog*>(modal))
                d->WriteB->click();
            else if (auto* d = qobject_cast<WritePRG::Window*>(modal))
                d->WriteB->click();
            else if (auto* d = qobject_cast<WriteFX::Dialog*>(modal))
                d->WriteB->click();
            else if (auto* d = qobject_cast<WriteAlg*>(modal))
                d->WriteB->click();
        };
        // Yes to the question of what a send of more than its own object
        // stores.
        dialogs.answers = {Dialogs::Yes};
        QTest::mouseClick(panel().ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
        dialogs.answers.clear();
        dialogs.onModal = nullptr;
    }

    std::unique_ptr<Host> host;
    int runs = 0;
    int refuseAfter = -1;
};

TEST_F(LoadContTest, ListingTakesEachKindsUserObjectsInNumberOrderAndNothingElse)
{
    NQ4Class s;
    fill(s);
    s.Song[3].DATA = QByteArray("Song Three").leftJustified(30, '\0');
    s.KeyMap[9].DATA = QByteArray("Keys").leftJustified(30, '\0');
    s.FX_Box[4].DATA = QByteArray(40, 'x');
    s.FXXChain[8101].CopyFrom(chainImage("Too High"));
    const struct {
        int type;
        QStringList items;
    } cases[] = {
        {155, {"1100 Two Zones", "1101 Second", "1102 Third"}},
        {138, {"1030 Split Piano", "1031 Drawbars"}},
        {156, {"0007 Seven", "7000 Hall Insert", "7001 Layer Drive"}},
        {149, {"0017 Alg 0017", "2000 Alg 2000"}},
        {112, {"0003 Song Three"}},
        {133, {"0009 Keys"}},
        {151, {}},
        {157, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(text(DisplayObjElse(s, c.type)), text(c.items));
        EXPECT_EQ(Display_NofO(s, c.type), c.items.size());
    }
    // Rows 0 to 3 are the pop-up's, 4 on the other kinds; -1 lists nothing.
    const struct {
        int kind;
        int type;
    } rows[] = {{0, 155}, {1, 138}, {2, 156}, {3, 149}, {4, 112}, {5, 133}, {-1, 0}, {11, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        DisplayObj(s, r.kind);
        EXPECT_EQ(ModeP, r.kind);
        EXPECT_EQ(text(listed(Listing)), text(DisplayObjElse(s, r.type)));
    }
    NQ4Class empty;
    EXPECT_EQ(Display_NofO(empty, 155), 0);

    // Each kind's scan at both ends of its range: the first and the last
    // number are listed, the number past the last is not.
    const auto named = [](const char* name) { return QByteArray(name).leftJustified(30, '\0'); };
    const struct {
        int type;
        int last;
        std::function<QByteArray(const char*)> image;
        QStringList items;
    } ends[] = {
        {155, 2048, [](const char* name) { return multiImage(name, {{.program = 1030}}, true); },
         {"0001 First", "2048 Last"}},
        {138, 2048, [](const char* name) { return ProgramRefsFixture::image({.name = name}); }, {"0001 First", "2048 Last"}},
        {156, 8100, [](const char* name) { return chainImage(name); }, {"0001 First", "8100 Last"}},
        {149, 2560, [](const char*) { return algImage(5); }, {"0001 Alg 0001", "2560 Alg 2560"}},
        {112, 2560, named, {"0001 First", "2560 Last"}},
        {133, 5120, named, {"0001 First", "5120 Last"}},
        {158, 5120, named, {"0001 First", "5120 Last"}},
        {163, 2560, named, {"0001 First", "2560 Last"}},
        {164, 2560, named, {"0001 First", "2560 Last"}},
        {103, 2560, named, {"0001 First", "2560 Last"}},
        {168, 2560, named, {"0001 First", "2560 Last"}},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.type);
        NQ4Class store;
        for (const auto& [number, name] : {std::pair{1, "First"}, std::pair{e.last, "Last"}, std::pair{e.last + 1, "Past"}}) {
            if (StoredObject* object = store.EntryToWrite(e.type, number))
                object->CopyFrom(e.image(name));
        }
        EXPECT_EQ(text(DisplayObjElse(store, e.type)), text(e.items));
        EXPECT_EQ(Display_NofO(store, e.type), 2);
    }
}

TEST_F(LoadContTest, ThePanelIsLaidOutColouredAndResizedAsDesigned)
{
    Panel& p = panel();
    EXPECT_EQ(p.objectName(), QLatin1String("NQ4PrgC"));
    ASSERT_EQ(p.SelectObj->count(), 4);
    EXPECT_EQ(p.SelectObj->itemText(3), QLatin1String("Algorithms"));
    EXPECT_EQ(p.ButtonC->Caption(), QLatin1String("Send Selected"));
    EXPECT_EQ(p.ButtonC->geometry(), QRect(610, 11, 122, 18));
    for (QWidget* hidden : {static_cast<QWidget*>(p.DependList), static_cast<QWidget*>(p.SetLab),
                            static_cast<QWidget*>(p.ButtonO), static_cast<QWidget*>(p.DisList)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();

    pick(Multis, 1100);
    ASSERT_FALSE(p.DependList->isHidden());
    const QStringList headings{"Send ", "Kind", "Curr ID", "New ID", "Object", " "};
    const int widths[] = {40, 50, 50, 50, 190, 40};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(p.DependList->model()->headerData(c, Qt::Horizontal).toString(), headings[c]) << c;
        EXPECT_EQ(p.DependList->columnWidth(c), widths[c]) << c;
    }
    // A click on a heading keeps the rows in their order.
    const QString first = p.DependList->model()->index(0, DependencyList::Kind).data().toString();
    QTest::mouseClick(p.DependList->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(p.DependList->model()->index(0, DependencyList::Kind).data().toString(), first);

    // Shading, row by row, and the object list's own background.
    host->show();
    const QImage shot = p.DependList->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixel(250, 2) & 0xFFFFFF, Panel::EvenRow);
    EXPECT_EQ(shot.pixel(250, 22) & 0xFFFFFF, Panel::OddRow);
    EXPECT_EQ(shot.pixel(250, 42) & 0xFFFFFF, Panel::EvenRow);
    p.ListObj->clearSelection();
    const QImage list = p.ListObj->viewport()->grab().toImage();
    EXPECT_EQ(list.pixel(200, 3) & 0xFFFFFF, Panel::ListBackground);
    EXPECT_EQ(Panel::ListTextColour(0, false), QColor(QRgb(0xBDBEC1)));
    EXPECT_EQ(Panel::ListTextColour(1, false), QColor(QRgb(0xF2F2F2)));
    EXPECT_EQ(Panel::ListTextColour(2, false), QColor(QRgb(0xF5BB32)));
    EXPECT_EQ(Panel::ListTextColour(1, true), QColor(Qt::black));
    // The drawn buttons' words are #DDDDDD, and painted so on their dark
    // faces: the brightest pixel is that grey where the small letters cover
    // it nearly whole, never white, never the face alone.
    p.ButtonO->show();
    for (Button_Class* button : {p.ButtonC, p.ButtonO}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->TextColor.name().toStdString(), "#dddddd");
        const QImage face = button->grab().toImage();
        QRgb brightest = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (qGray(face.pixel(x, y)) > qGray(brightest))
                    brightest = face.pixel(x, y);
        for (const int channel : {qRed(brightest), qGreen(brightest), qBlue(brightest)}) {
            EXPECT_GE(channel, 0xC0) << std::hex << brightest;
            EXPECT_LE(channel, 0xDD) << std::hex << brightest;
        }
    }
    p.ButtonO->hide();

    // The window at 1200 x 600 gives the panel 1200 x 560.
    p.resize(1200, 560);
    EXPECT_EQ(p.DependList->size(), QSize(915, 502));
    EXPECT_EQ(p.DisList->size(), QSize(917, 553));
    EXPECT_EQ(p.ListObj->size(), QSize(261, 535));
    EXPECT_EQ(p.DependList->pos(), QPoint(280, 58));
    EXPECT_EQ(p.ListObj->pos(), QPoint(8, 25));

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        p.resize(960, 340);
        host->grab().save(folder + QStringLiteral("/object-loader-panel.png"));
    }
}

TEST_F(LoadContTest, PickingARowLoadsItsNumberAndShowsWhatItsKindNeeds)
{
    Panel& p = panel();
    pick(FXChains, 7);
    EXPECT_EQ(mFXcID, 7) << "the row 0007 loads object 7";
    EXPECT_EQ(p.ButtonC->pos(), QPoint(290, 30));
    EXPECT_TRUE(p.DependList->isHidden());

    pick(Programs, 1031);
    EXPECT_EQ(mPrgId, 1031);
    EXPECT_EQ(p.ButtonC->pos(), QPoint(608, 10));
    EXPECT_EQ(p.LCDp->Caption[0], QLatin1String("Drawbars"));
    EXPECT_EQ(p.LCDp->Caption[3], QLatin1String("DW6"));
    pick(Programs, 1030);
    EXPECT_EQ(p.LCDp->Caption[3], QLatin1String("Layers:1"));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        host->grab().save(folder + QStringLiteral("/object-loader-program.png"));
    EXPECT_FALSE(p.DependList->isHidden());
    EXPECT_FALSE(p.ButtonO->isHidden());

    pick(Multis, 1100);
    EXPECT_EQ(mSetID, 1100);
    EXPECT_EQ(p.ButtonC->pos(), QPoint(552, 0));
    EXPECT_EQ(p.LCDs->Caption[0], QLatin1String("Two Zones"));
    EXPECT_FALSE(p.SetLab->isHidden());

    // Listing another kind hides the right-hand side again.
    p.SelectObj->setCurrentIndex(Algorithms);
    EXPECT_EQ(ModeP, Algorithms);
    for (QWidget* w : {static_cast<QWidget*>(p.DependList), static_cast<QWidget*>(p.ButtonC),
                       static_cast<QWidget*>(p.ButtonO), static_cast<QWidget*>(p.LCDs),
                       static_cast<QWidget*>(p.SetLab)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(LoadContTest, ATickReachesTheFlagOfItsRowsObject)
{
    pick(Multis, 1100);
    const DependencyList& rows = SAX->DepList;
    int algRow = -1;
    for (int r = 0; r < rows.Count(); ++r) {
        if (rows.At(r).kindTag == ArrangementKind::LayerAlg)
            algRow = r;
    }
    ASSERT_GE(algRow, 0);
    const auto& row = rows.At(algRow);
    ASSERT_TRUE(SAX->okIDL_Alg[std::size_t(row.zone)][std::size_t(row.layer)]);
    QTableView* list = panel().DependList;
    host->show();
    const QRect cell = list->visualRect(list->model()->index(algRow, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(SAX->okIDL_Alg[std::size_t(row.zone)][std::size_t(row.layer)]);
    EXPECT_FALSE(rows.At(algRow).send);
    // Another column changes no flag.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(algRow, 3)).center());
    EXPECT_FALSE(SAX->okIDL_Alg[std::size_t(row.zone)][std::size_t(row.layer)]);
}

TEST_F(LoadContTest, EachKindIsSentAloneThroughItsWriteDialog)
{
    const struct {
        int kind;
        int number;
        QStringList wire;
        bool keyboardHoldsIt = false;
    } cases[] = {
        // The first user multi without a name is proposed: 1025.
        {Multis, 1100, {"store 155 1025", "store 138 1030", "store 156 7000", "store 156 7001", "store 149 2000", "multi 1025"}},
        // The program's own number is preselected.
        {Programs, 1030, {"store 138 1030", "store 156 7000", "store 156 7001", "store 149 2000", "program 0 1030"}},
        {FXChains, 7, {"store 156 7"}},
        {Algorithms, 17, {"store 149 17"}},
        // Algorithms equal to the keyboard's are left out; chains are not.
        {Algorithms, 17, {}, true},
        {FXChains, 7, {"store 156 7"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        if (c.keyboardHoldsIt)
            fill(*Declaration_Module::NQ4OBJ);
        midi.clearSent();
        pick(c.kind, c.number);
        sendWithWrite();
        EXPECT_EQ(text(sent()), text(c.wire));
    }
}

TEST_F(LoadContTest, AfterASingleSendEveryRowIsTickedAgainAndNoNewNumberIsLeft)
{
    pick(Multis, 1100);
    RunOption(AssignUnused);
    RunOption(DeselectAll);
    ASSERT_FALSE(SAX->DepList.Text(0, DependencyList::NewId).isEmpty());
    // Cancelled, nothing goes and the numbers set stay.
    dialogs.onModal = [](QObject* modal) {
        if (auto* d = qobject_cast<WriteSTP::Dialog*>(modal))
            d->CancelB->click();
    };
    QTest::mouseClick(panel().ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(sent()), "");
    EXPECT_FALSE(SAX->DepList.Text(0, DependencyList::NewId).isEmpty());
    sendWithWrite();
    // Only the multi went, its zone already on the new number of its program.
    EXPECT_EQ(text(sent()), text({"store 155 1025", "multi 1025"}));
    for (int r = 0; r < SAX->DepList.Count(); ++r) {
        EXPECT_TRUE(SAX->DepList.At(r).send) << r;
        EXPECT_TRUE(SAX->DepList.Text(r, DependencyList::NewId).isEmpty()) << r;
    }
    EXPECT_EQ(panel().LCDs->Caption[0], QLatin1String("Two Zones"));
}

TEST_F(LoadContTest, ARefusedOrUnfinishedSendNeitherSwitchesTheKeyboardNorReloadsTheProgram)
{
    // Zone 1's program is missing from the file: its row reads "!".
    NQ4mOBJ->MultisToWrite()[1101].CopyFrom(multiImage("Broken", {{.program = 1500}}, true));
    pick(Multis, 1101);
    sendWithWrite();
    EXPECT_EQ(text(sent()), "");
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QLatin1String("Missing object data: "))) << dialogs.messages.last().toStdString();

    // The keyboard refuses part-way: no program change, the edit buffer stays.
    Declaration_Module::CUR_CHANNEL = 5;
    refuseAfter = 2;
    pick(Programs, 1030);
    sendWithWrite();
    EXPECT_FALSE(text(sent()).find("program") != std::string::npos) << text(sent());
    EXPECT_EQ(runs, 1);

    // Sent again, it completes and the program is selected on channel 5.
    refuseAfter = -1;
    midi.clearSent();
    sendWithWrite();
    EXPECT_EQ(sent().last(), QLatin1String("program 5 1030"));
}

TEST_F(LoadContTest, SeveralSelectedRowsGoEachToTheirOwnNumber)
{
    // The keyboard holds multi 1101 as the file has it.
    Declaration_Module::NQ4OBJ->MultisToWrite()[1101].CopyFrom(NQ4mOBJ->MultisToWrite()[1101].DATA);
    Panel& p = panel();
    p.SelectObj->setCurrentIndex(Multis);
    p.ListObj->selectAll();
    // Asked first what they store and replace: No sends nothing.
    dialogs.answers = {Dialogs::No};
    QTest::mouseClick(p.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("This stores in the keyboard 2 Multis (1100, 1102).\n"
                                                        "Nothing the keyboard holds is replaced.\n"
                                                        "Store them?")});
    EXPECT_EQ(text(sent()), "");
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(p.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(sent()), text({"store 155 1100", "store 155 1102"})) << "no dialog, equal multi left out";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard stored 2 Multis (1100, 1102).")});
    EXPECT_EQ(WriteSTP::Dialog::existing(), nullptr);

    // Programs go whatever the keyboard holds, and the grid repaints once.
    int repaints = 0;
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [&] { ++repaints; });
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1031].DATA = NQ4mOBJ->ProgramsToWrite()[1031].DATA;
    midi.clearSent();
    p.SelectObj->setCurrentIndex(Programs);
    p.ListObj->selectAll();
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(p.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(sent()), text({"store 138 1030", "store 138 1031"}));
    EXPECT_EQ(repaints, 1);
    KMAINView::Slot.remove(this);
}

TEST_F(LoadContTest, ABatchTheKeyboardRefusedPartWayCompletesWhenSentAgain)
{
    Panel& p = panel();
    p.SelectObj->setCurrentIndex(FXChains);
    p.ListObj->selectAll();
    // The keyboard takes the first chain (prepare, slice, save) and refuses.
    refuseAfter = 3;
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(p.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    const NQ4Class& keyboard = *Declaration_Module::NQ4OBJ;
    EXPECT_EQ(keyboard.FXXChain[7].DATA, NQ4mOBJ->FXXChain[7].DATA) << "the acknowledged chain is kept";
    EXPECT_TRUE(keyboard.FXXChain[7000].DATA.isEmpty()) << "the refused one is not";

    refuseAfter = -1;
    midi.clearSent();
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(p.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(sent()), text({"store 156 7", "store 156 7000", "store 156 7001"}));
    EXPECT_EQ(keyboard.FXXChain[7001].DATA, NQ4mOBJ->FXXChain[7001].DATA);
}

TEST_F(LoadContTest, TheOptionsPopUpRenumbersTicksAndSavesTheMultisArrangement)
{
    pick(Multis, 1100);
    Panel& p = panel();
    {
        AnsweringMenu menu;
        menu.code = AssignUnused;
        QTest::mouseClick(p.ButtonO, Qt::LeftButton, {}, QPoint(5, 5));
        QStringList items;
        for (const auto& item : menu.shown)
            items << QStringLiteral("%1 %2").arg(item.caption).arg(item.code);
        EXPECT_EQ(text(items), text({"Clear All New Destination IDs 1", "Assign IDs to Empty Locations 3", "- 0",
                                     "Select All 4", "Deselect All 5", "- 0", "Save Multi Arrangement 6"}));
        EXPECT_EQ(menu.at, p.ButtonO->mapToGlobal(QPoint(0, p.ButtonO->height())));
    }
    // The keyboard's store is empty: the first free numbers.
    EXPECT_EQ(SAX->nIDP_PN[0], 1025);
    EXPECT_EQ(SAX->nIDP_Ins[0], 1);
    RunOption(ClearAllNew);
    EXPECT_EQ(SAX->nIDP_PN[0], 0);
    RunOption(DeselectAll);
    EXPECT_FALSE(SAX->okIDP_PN[0]);
    RunOption(SelectAll);
    EXPECT_TRUE(SAX->okIDP_PN[0]);

    dialogs.chosenPath = folders.appDir() + QStringLiteral("split.tmlt");
    RunOption(SaveArrangement);
    QFile saved(dialogs.chosenPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Two Zones"));
    EXPECT_EQ(dialogs.proposedNames.last(), QLatin1String("Two Zones"));
    EXPECT_EQ(dialogs.messages, QStringList{"Multi Arrangement saved!"});

    // A file that cannot be written says so.
    dialogs.messages.clear();
    dialogs.chosenPath = folders.appDir() + QStringLiteral("no such folder/split.tmlt");
    RunOption(SaveArrangement);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QLatin1String("The multi arrangement could not be saved as ")));
}

// The two guards that do nothing, each asserted: a Ctrl+click that leaves
// no row of the object list selected reloads nothing, so the Send ticks and
// new numbers chosen stay; a multi arrangement whose multi holds no data is
// not saved, with no dialog and no file.
TEST_F(LoadContTest, ADeselectingClickKeepsTheEditsAndAMultiWithoutDataIsNotSaved)
{
    pick(Multis, 1100);
    const std::shared_ptr<SetupArrangeClass> shown = SAX;
    RunOption(AssignUnused);
    RunOption(DeselectAll);
    ASSERT_EQ(SAX->nIDP_PN[0], 1025);
    host->show();
    QTableWidget* list = panel().ListObj;
    const int row = list->currentRow();
    ASSERT_GE(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
    ASSERT_TRUE(list->selectedItems().isEmpty()) << "the click left nothing selected";
    EXPECT_EQ(SAX, shown) << "nothing was reloaded";
    EXPECT_EQ(SAX->nIDP_PN[0], 1025);
    EXPECT_FALSE(SAX->okIDP_PN[0]);

    SAX->ObjSet = ObjMultiClass();
    dialogs.fileDialogs.clear();
    dialogs.chosenPath = folders.appDir() + QStringLiteral("empty.tmlt");
    EXPECT_FALSE(NQ4LoadCont::Save_Setup_Arrangements(true, QStringLiteral("x")));
    RunOption(SaveArrangement);
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(dialogs.chosenPath));
}

TEST_F(LoadContTest, EveryPanelStartsWithAnEmptyStoreOfItsOwn)
{
    ASSERT_NE(NQ4mOBJ, nullptr);
    EXPECT_NE(NQ4mOBJ.get(), Declaration_Module::NQ4OBJ.get());
    host.reset();
    EXPECT_EQ(NQ4mOBJ, nullptr);
    host = std::make_unique<Host>();
    EXPECT_EQ(Display_NofO(*NQ4mOBJ, 155), 0);
    EXPECT_EQ(SAX, nullptr);

    // A window that goes after its successor came leaves the successor's store.
    auto successor = std::make_unique<Host>();
    const NQ4Class* its = NQ4mOBJ.get();
    host.reset();
    EXPECT_EQ(NQ4mOBJ.get(), its);
    host = std::move(successor);
}

} // namespace nq4_load_cont_test
