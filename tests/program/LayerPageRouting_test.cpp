// Where the layer page shows one parameter: a fake page records every panel,
// graph and bar operation a refresh reaches, with the groups the layer table
// gives its entries.
#include "program/LayerPageRouting.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

// Texts shown as texts when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace layer_page_routing_test {

using namespace LayerPageRouting;


QString name(Panel p)
{
    static const std::map<Panel, QString> names{
        {Panel::Bar, "Bar"},       {Panel::KeyMap, "Key"},         {Panel::Layer, "Com"},
        {Panel::Output, "Out"},    {Panel::LayerFX, "FX"},         {Panel::AmpEnvelope, "ENV1P"},
        {Panel::AmpEnvelopeControls, "ECNT"}, {Panel::Envelope2, "ENV2P"}, {Panel::Envelope3, "ENV3P"},
        {Panel::Asr, "ASRP"},      {Panel::Lfo1, "LFO1"},          {Panel::Lfo2, "LFO2"},
        {Panel::PitchAmp, "DSP"},  {Panel::Algorithm, "ALGP"},     {Panel::AlgorithmBlocks, "QARN"},
        {Panel::Functions, "Fun"}, {Panel::None, "None"}};
    return names.at(p);
}

QString name(Graph g)
{
    static const char* names[] = {"EnvA0", "Env1", "Env2", "EnvASR0", "EnvASR1"};
    return QString::fromLatin1(names[int(g)]);
}

// The groups of the layer entries the routing reads.
int layerGroup(int id)
{
    struct Range {
        int first, last, group;
    };
    static constexpr Range ranges[] = {
        {0, 0, 355},     {1, 1, 355},     {2, 5, 355},     {6, 6, 369},     {7, 9, 355},     {10, 11, 377},
        {12, 27, 323},   {28, 34, 327},   {35, 40, 329},   {41, 41, 333},   {42, 43, 325},   {44, 50, 337},
        {51, 57, 339},   {58, 59, 335},   {60, 66, 343},   {67, 73, 345},   {74, 75, 341},   {76, 76, 365},
        {79, 80, 367},   {83, 85, 367},   {86, 87, 317},   {88, 90, 319},   {91, 92, 317},   {93, 95, 321},
        {96, 100, 359},  {101, 105, 362}, {106, 107, 375}, {112, 123, 351}, {124, 143, 347}, {144, 144, 331},
        {185, 185, 303}, {201, 201, 305}, {233, 233, 307}, {249, 249, 309}, {210, 228, 365}, {275, 275, 367},
        {277, 279, 363}, {280, 280, 353}, {281, 283, 363}, {290, 293, 363}, {300, 301, 301}, {302, 302, 367},
        {320, 320, 367}, {323, 323, 367}, {325, 326, 367}, {400, 413, 379},
    };
    for (const Range& r : ranges)
        if (id >= r.first && id <= r.last)
            return r.group;
    return 0;
}

class FakePage : public Target {
public:
    std::map<int, int> layerValues;
    std::map<int, int> commonValues;
    QStringList log;

    int groupL(int id) const override { return layerGroup(id); }
    int groupC(int id) const override
    {
        if (id == 61 || id == 62)
            return 117;
        if (id >= 63 && id <= 65)
            return 118;
        if ((id >= 67 && id <= 69) || (id >= 77 && id <= 79))
            return 120;
        if (id >= 71 && id <= 75)
            return 124;
        return 0;
    }
    int valueL(int id) const override { return layerValues.count(id) ? layerValues.at(id) : 0; }
    int valueC(int id) const override { return commonValues.count(id) ? commonValues.at(id) : 0; }
    void panelValueL(Panel p, int id) override { log << QString("%1 L%2").arg(name(p)).arg(id); }
    void panelValueC(Panel p, int id) override { log << QString("%1 C%2").arg(name(p)).arg(id); }
    void panelVisibleL(Panel p, int id, bool visible) override
    {
        log << QString("%1 %2%3").arg(name(p), visible ? "show " : "hide ").arg(id);
    }
    void graphX(Graph g, int point, int value) override { log << QString("%1 X%2=%3").arg(name(g)).arg(point).arg(value); }
    void graphY(Graph g, int point, int value) override { log << QString("%1 Y%2=%3").arg(name(g)).arg(point).arg(value); }
    void redraw(Graph g) override { log << QString("%1 redraw").arg(name(g)); }
    void ampEnvelopeVisible(bool visible) override { log << QString("EnvA0 %1").arg(visible ? "show" : "hide"); }
    void keyZone() override { log << QStringLiteral("KeyZone"); }
    void blockFunction(int block, int value) override { log << QString("Block%1=%2").arg(block).arg(value); }
};

TEST(LayerPageRouting, EachGroupReachesItsPanelAndGraph)
{
    struct Case {
        int id;
        int value;
        QStringList expected;
    };
    const Case cases[] = {
        {300, 0, {"ALGP L300"}},
        {86, 0, {"ASRP L86"}},
        {89, 40, {"ASRP L89", "EnvASR0 X2=40", "EnvASR0 redraw"}},
        {95, 7, {"ASRP L95", "EnvASR1 X3=7", "EnvASR1 redraw"}},
        {20, 0, {"Com L20"}},
        {31, 200, {"ENV1P L31", "EnvA0 X4=200", "EnvA0 redraw"}},
        {40, 100, {"ENV1P L40", "EnvA0 Y6=100", "EnvA0 redraw"}},
        {144, 40, {"ENV1P L144", "EnvA0 Y7=40", "EnvA0 redraw"}},
        {44, 9, {"ENV2P L44", "Env1 X1=9", "Env1 redraw"}},
        {51, -100, {"ENV2P L51", "Env1 Y1=0", "Env1 redraw"}},
        {57, 100, {"ENV2P L57", "Env1 Y7=200", "Env1 redraw"}},
        {66, 3, {"ENV3P L66", "Env2 X7=3", "Env2 redraw"}},
        {67, 50, {"ENV3P L67", "Env2 Y1=150", "Env2 redraw"}},
        {130, 0, {"ECNT L130"}},
        {115, 0, {"Fun L115"}},
        {3, 0, {"Key L3"}},
        {98, 0, {"LFO1 L98"}},
        {104, 0, {"LFO2 L104"}},
        {291, 0, {"FX L291"}},
        {215, 0, {"DSP L215"}},
        {83, 0, {"Out L83"}},
        {302, 0, {"Out L302"}},
        {106, 0, {"KeyZone"}},
        {11, 0, {"Bar L11"}},
        {405, 0, {"QARN L405"}},
        {190, 0, {}},
    };
    for (const Case& c : cases) {
        FakePage page;
        page.layerValues[c.id] = c.value;
        Par_SetValueL(page, c.id);
        EXPECT_EQ(page.log, c.expected) << "id " << c.id;
    }
}

TEST(LayerPageRouting, OutputLevelShowsOnTheOutputPanelAndThePitchAmpPanel)
{
    FakePage page;
    Par_SetValueL(page, 76);
    EXPECT_EQ(page.log, (QStringList{"Out L302", "DSP L1000"}));
}

TEST(LayerPageRouting, BlockFunctionRecaptionsItsBlock)
{
    const std::pair<int, int> blocks[] = {{185, 0}, {201, 1}, {233, 2}, {249, 3}};
    for (auto [id, block] : blocks) {
        FakePage page;
        page.layerValues[id] = 12;
        Par_SetValueL(page, id);
        EXPECT_EQ(page.log, QStringList{QString("Block%1=12").arg(block)}) << id;
    }
}

TEST(LayerPageRouting, StereoShowsOrHidesTheSecondKeyMapAndPan)
{
    FakePage page;
    Par_SetValueL(page, 6);
    EXPECT_EQ(page.log, (QStringList{"Key L6", "Key hide 1", "Out hide 80"}));
    page.log.clear();
    page.layerValues[6] = 1;
    Par_SetValueL(page, 6);
    EXPECT_EQ(page.log, (QStringList{"Key L6", "Key show 1", "Out show 80"}));
}

TEST(LayerPageRouting, AmpModeHidesTheEnvelopeAndOnlyZeroShowsIt)
{
    QStringList hidden{"ENV1P L41"};
    for (int id = 28; id <= 40; ++id)
        hidden << QString("ENV1P hide %1").arg(id);
    hidden << "EnvA0 hide" << "ENV1P hide 42" << "ENV1P hide 43" << "ENV1P hide 144";
    FakePage page;
    page.layerValues[41] = 1;
    Par_SetValueL(page, 41);
    EXPECT_EQ(page.log, hidden);

    page.log.clear();
    page.layerValues[41] = 0;
    Par_SetValueL(page, 41);
    EXPECT_EQ(page.log.size(), hidden.size());
    EXPECT_TRUE(page.log.contains("EnvA0 show"));
    EXPECT_TRUE(page.log.contains("ENV1P show 144"));

    page.log.clear();
    page.layerValues[41] = 2;
    Par_SetValueL(page, 41);
    EXPECT_EQ(page.log, QStringList{"ENV1P L41"});
}

TEST(LayerPageRouting, FXModeShowsItsEntriesInOrder)
{
    const std::pair<const char*, int> order[] = {{"FX", 281}, {"FX", 277}, {"Out", 275}, {"FX", 290}, {"FX", 291},
                                                 {"FX", 278}, {"FX", 292}, {"FX", 279}, {"FX", 293}, {"FX", 282},
                                                 {"FX", 283}, {"Out", 323}, {"Out", 326}, {"Out", 325}};
    auto expect = [&](bool fromShown, bool restShown) {
        QStringList log{"FX L280"};
        for (const auto& [panel, id] : order)
            log << QString("%1 %2 %3").arg(panel, (id == 281 ? fromShown : restShown) ? "show" : "hide").arg(id);
        return log;
    };
    const std::tuple<int, bool, bool> modes[] = {{0, false, false}, {1, false, true}, {2, true, false}};
    for (auto [mode, from, rest] : modes) {
        FakePage page;
        page.layerValues[280] = mode;
        Par_SetValueL(page, 280);
        EXPECT_EQ(page.log, expect(from, rest)) << "mode " << mode;
    }
    FakePage page;
    page.layerValues[280] = 3;
    Par_SetValueL(page, 280);
    EXPECT_EQ(page.log, QStringList{"FX L280"});
}

TEST(LayerPageRouting, VisibilityAndProgramWideValuesByGroup)
{
    struct Case {
        int id;
        QString expected;
    };
    const Case visible[] = {{275, "Out hide 275"}, {31, "ENV1P hide 31"}, {144, "ENV1P hide 144"},
                            {1, "Key hide 1"},     {290, "FX hide 290"},  {410, "QARN hide 410"},
                            {301, "ALGP L301"},    {93, ""},              {41, ""}};
    for (const Case& c : visible) {
        FakePage page;
        Par_SetVisibleL(page, c.id, false);
        EXPECT_EQ(page.log.join(""), c.expected) << c.id;
    }

    const Case common[] = {{61, "ASRP C61"},
                           {64, "ASRP C64|EnvASR1 X2=30|EnvASR1 redraw"},
                           {68, "Fun C68"},
                           {78, "Fun C78"},
                           {73, "LFO2 C73"},
                           {37, ""}};
    for (const Case& c : common) {
        FakePage page;
        page.commonValues[c.id] = 30;
        Par_SetValueC(page, c.id);
        EXPECT_EQ(page.log.join("|"), c.expected) << c.id;
    }
}

} // namespace layer_page_routing_test
