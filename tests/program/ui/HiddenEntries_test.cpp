// Entries a page hides leave the screen at once, and a page's first drawing
// already leaves out the entries its layer hides. What the window system
// shows (the window's backing store) is compared, entry by entry, with the
// window drawn afresh.
#include "program/ui/ProgramWindowFixture.h"

#include "program/ui/DrawnEntries.h"

#include "controls/ui/DrawnControlTesting.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/LAYRPageView.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramViews.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace hidden_entries_test {

constexpr int Channel = 3;

class HiddenEntries : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = 0;
        edited(Channel).ProgramLayerNo = 2;
        New_ProgramModule::InstallChangeHandlers();
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        PrgCOMMView::NoDump = false;
        LAYRView::HoldRequest = false;
        removeChangeHandlers();
    }

    // The window drawn afresh, every control from what it holds now.
    static QImage drawnAfresh(QWidget& window)
    {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    const DrawnEntries drawn;
};

// An entry, by its table, id and the panel that shows it.
struct Shown {
    const char* caption;
    std::function<QWidget*(QWidget&)> panel;
    std::vector<QvSVirPRGCont>* table;
    int id;
};

QRect placeOn(QWidget& window, const Shown& entry)
{
    const QvSVirPRGCont& control = (*entry.table)[std::size_t(entry.id)];
    QWidget* panel = entry.panel(window);
    return QRect(panel->mapTo(&window, QPoint(control.Left, control.Top)), QSize(control.width, control.Height));
}

TEST_F(HiddenEntries, LeaveTheScreenAtOnce)
{
    auto& common = New_ProgramModule::QVSCOM;
    auto& layer = New_ProgramModule::QVSLAY;
    const auto commonPanel = [](QWidget& w) { return static_cast<PrgCOMM&>(w).CMN_Com; };
    const auto keyMaps = [](QWidget& w) -> QWidget* { return static_cast<LAYR&>(w).LRC_Key; };
    const auto output = [](QWidget& w) -> QWidget* { return static_cast<LAYR&>(w).LRC_Out; };

    // The page showing a monophonic program, with the switches that go with
    // it.
    const auto monoPage = [this]() -> QWidget& {
        New_ProgramModule::PRG_COM[Channel][102] = 1;
        PrgCOMMView::NoDump = true;
        PrgCOMM::showMe();
        PrgCOMM& page = *PrgCOMM::existing();
        page.DisplayProg(Channel);
        return page;
    };
    const std::vector<Shown> monoOnly{{"Legato Play", commonPanel, &common, 103},
                                      {"Mono Sample XFade", commonPanel, &common, 199},
                                      {"Portamento", commonPanel, &common, 104}};

    const struct {
        const char* name;
        // Opens the window as the user finds it before the change.
        std::function<QWidget&()> open;
        // What the user or the keyboard does; the entries below go.
        std::function<void(QWidget&)> change;
        std::vector<Shown> hidden;
    } cases[] = {
        {"Monophonic turned off on the program common page", monoPage,
         [&](QWidget& w) {
             // A click on the Monophonic LED, as the user turns it off.
             const QvSVirPRGCont& mono = common[102];
             const QPoint at(mono.Left + mono.KnLeft + 5, mono.Top + mono.KnTop + 5);
             QTest::mouseClick(commonPanel(w), Qt::LeftButton, {}, at);
             ASSERT_EQ(New_ProgramModule::PRG_COM[Channel][102], 0);
         },
         monoOnly},
        {"A program common block with Monophonic off, shown on the page", monoPage,
         [](QWidget&) {
             NQ4ProgClass& program = edited(Channel);
             program.CMN_E[102] = 0;
             program.Display_Common(Channel);
         },
         monoOnly},
        {"The first layer-editor opening of a run, for a mono layer on the program's effects",
         [this]() -> QWidget& {
             LAYRView::HoldRequest = true;
             LAYR::showMe();
             return *LAYR::existing();
         },
         [](QWidget&) {
             // The layer arrives from the keyboard.
             NQ4ProgClass& program = edited(Channel);
             program.LAY_X[0].DAT_L[6] = 0;
             program.LAY_X[0].DAT_L[280] = 0;
             program.Display_Layer(Channel, 0);
         },
         {{"Key Map 2", keyMaps, &layer, 1},
          {"Out Gain", output, &layer, 323},
          {"Out Pan", output, &layer, 326},
          {"Out Pan Mode", output, &layer, 325}}},
    };
    const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget& window = c.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage before = DrawnControlTesting::onScreen(window);
        c.change(window);
        const QImage after = DrawnControlTesting::onScreen(window);
        const QImage fresh = drawnAfresh(window);
        for (const Shown& entry : c.hidden) {
            SCOPED_TRACE(entry.caption);
            EXPECT_FALSE((*entry.table)[std::size_t(entry.id)].Visible);
            const QRect place = placeOn(window, entry);
            using DrawnControlTesting::difference;
            EXPECT_FALSE(difference(before.copy(place), fresh.copy(place)).isEmpty()) << "it was on screen before";
            EXPECT_EQ(difference(after.copy(place), fresh.copy(place)), QRect()) << "nothing of it stays on screen";
        }
        if (!gallery.isEmpty())
            after.save(QDir(gallery).filePath(QStringLiteral("HiddenEntries_%1.png").arg(++n)));
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace hidden_entries_test
