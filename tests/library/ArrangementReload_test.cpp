// The Multi Loader's reload, without a window: the multi is fetched, then each
// user or missing object of its list once, in list order; a fetch that does
// not end with its answer ends the walk, and an arrangement from a file is
// never fetched.
#include "device/MultiImageFixture.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/StandInHooks.h"

#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "library/SetProgCont.h"
#include "model/NQ4Class.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

namespace {

using Fetched = QList<QPair<int, int>>;

class ArrangementReload : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        // Zones 1 and 2 share insert chain 7000; zone 2's algorithm 2001 is
        // missing from the store; zone 3 plays factory program 12.
        store.FXXChain[7000].CopyFrom(ArrangementFixture::chainImage("Hall"));
        store.Alg[2000].CopyFrom(ArrangementFixture::algImage(4));
        store.ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image({.insert = 7000, .layers = {{.algorithm = 2000}}, .name = "A"});
        store.ProgramsToWrite()[1031].DATA = ProgramRefsFixture::image({.insert = 7000, .layers = {{.algorithm = 2001}}, .name = "B"});
        store.MultisToWrite()[1100].CopyFrom(
            multi_image::multiImage("Three", {{.program = 1030}, {.program = 1031}, {.program = 12}}, true));
        SetProgCont::Clear();
        SetProgCont::mSetID = 1100;
        // The progress window: each fetch recorded, and ended with its answer
        // unless it is the one left unanswered.
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [this](const M_BAR_PN::Reception& request, int type) {
                           fetched.append({type, request.number});
                           if (fetched.size() != unanswered)
                               M_BAR_PN::Actions();
                       });
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        SetProgCont::Clear();
        Declaration_Module::NQ4OBJ.reset();
    }

    Fetched fetched;
    // The position (from 1) of the fetch left unanswered; 0 for none.
    int unanswered = 0;
};

TEST_F(ArrangementReload, EachUserOrMissingObjectIsFetchedOnceUntilOneGoesUnanswered)
{
    const Fetched all{{155, 1100}, {138, 1030}, {156, 7000}, {149, 2000}, {138, 1031}, {149, 2001}};
    const struct {
        const char* name;
        int unanswered;
        Fetched fetched;
    } cases[] = {
        {"every fetch answered", 0, all},
        {"the multi unanswered", 1, all.mid(0, 1)},
        {"the first program unanswered", 2, all.mid(0, 2)},
        {"the last algorithm unanswered", 6, all},
    };
    for (const auto& c : cases) {
        fetched.clear();
        unanswered = c.unanswered;
        SetProgCont::ReloadAll();
        EXPECT_EQ(fetched, c.fetched) << c.name;
        // Whatever came, the list is the store's.
        ASSERT_TRUE(SetProgCont::SA) << c.name;
        EXPECT_EQ(SetProgCont::SA->DepList.Count(), 7) << c.name;
        EXPECT_FALSE(SetProgCont::ImpType) << c.name;
    }

    // An arrangement read from a file is left as it is.
    fetched.clear();
    SetProgCont::ImpType = true;
    const auto shown = SetProgCont::SA;
    SetProgCont::ReloadAll();
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_EQ(SetProgCont::SA, shown);
}

} // namespace
