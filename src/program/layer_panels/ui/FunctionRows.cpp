/*
 * Builds the labels and sliders of a functions panel and maps its rows to layer or global entries.
 * buildRows must come before SetGlobalTitles, which uses the labels unchecked; FollowLayerInput
 * does nothing while a slider is still null. A moved slider calls the callback given to buildRows,
 * which can pass the value on to PutSliderValue, where the Globals switch picks the table.
 */
#include "program/layer_panels/ui/FunctionRows.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/HSlider.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

#include <QColor>
#include <QLabel>

namespace {

struct Label {
    const char* text;
    QRect place;
    int size;
    Qt::Alignment alignment;
};
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;
// buildRows reads the label with the same index as each place in ST, so the order matters:
// SetGlobalTitles counts on 1 and 3 being rows 2 and 4.
const Label Labels[] = {
    {"FUNCTION 1", {182, 39, 74, 20}, 11, Left},   {"FUNCTION 2", {182, 77, 74, 20}, 11, Left},
    {"FUNCTION 3", {182, 115, 74, 20}, 11, Left},  {"FUNCTION 4", {182, 153, 74, 20}, 11, Left},
    {"Input a", {270, 17, 130, 16}, 12, Centred},  {"Input b", {420, 17, 130, 16}, 12, Centred},
    {"Function", {570, 17, 130, 16}, 12, Centred},
};
const QColor LabelColour = QColor::fromRgb(0xD4D4D4);

void setColour(QLabel& label, const QColor& colour)
{
    // Working on a copy keeps the label's other palette colours.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

void FunctionRows::buildRows(QWidget* panel, const std::function<void(int inputId, int value)>& moved)
{
    for (std::size_t i = 0; i < ST.size(); ++i) {
        const Label& l = Labels[i];
        auto* label = new QLabel(QString::fromLatin1(l.text), panel);
        label->setObjectName(QStringLiteral("ST%1").arg(i));
        label->setGeometry(l.place);
        label->setFont(DrawingHelpers::PixelFont(l.size, false));
        label->setAlignment(l.alignment);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setColour(*label, LabelColour);
        ST[i] = label;
    }
    for (int id = FirstInput; id <= LastInput; ++id) {
        // Ids run down the columns: 112 to 115 are Input a, 116 to 119 Input b. Id 118 gives
        // column 1 and row 2, so its slider lies at 420, 134.
        const int column = (id - FirstInput) / 4;
        const int row = (id - FirstInput) % 4;
        auto* slider = new HSlider(panel);
        slider->setObjectName(QStringLiteral("SliD%1").arg(id));
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setGeometry(270 + 150 * column, 58 + 38 * row, 130, 12);
        // The range is worked out from the width, so it is written last.
        slider->setMin(133);
        slider->setMax(251);
        slider->setValue(0);
        // The lambda keeps its own copy of moved and the id, and with panel as context the
        // connection ends when panel is destroyed.
        QObject::connect(slider, &HSlider::Change, panel, [moved, id](int value) { moved(id, value); });
        SliD[std::size_t(id - FirstInput)] = slider;
    }
}

HSlider* FunctionRows::Slider(int inputId) const
{
    return inputId >= FirstInput && inputId <= LastInput ? SliD[std::size_t(inputId - FirstInput)] : nullptr;
}

void FunctionRows::FollowLayerInput(int inputId)
{
    if (HSlider* slider = Slider(inputId)) {
        const auto channel = std::size_t(Declaration_Module::CUR_CHANNEL);
        const auto layer = std::size_t(Declaration_Module::CUR_LAYER);
        slider->setValue(New_ProgramModule::PRG_LAY[channel][layer][std::size_t(inputId)]);
    }
}

void FunctionRows::SetGlobalTitles(const QString& function2, const QString& function4, const QColor& colour)
{
    ST[1]->setText(function2);
    ST[3]->setText(function4);
    setColour(*ST[1], colour);
    setColour(*ST[3], colour);
}

std::vector<ParameterPanel::Hosted> FunctionRows::LayerList()
{
    std::vector<ParameterPanel::Hosted> list;
    for (int id = 112; id <= 123; ++id)
        list.push_back({&New_ProgramModule::QVSLAY, id});
    return list;
}

std::vector<ParameterPanel::Hosted> FunctionRows::GlobalsList()
{
    auto* layer = &New_ProgramModule::QVSLAY;
    auto* common = &New_ProgramModule::QVSCOM;
    // Same order as LayerList, with the second and fourth of each group of four replaced. The
    // input pairs must agree with GlobalInputs, or a slider would write to an entry other than the
    // one above it.
    return {{layer, 112}, {common, 68}, {layer, 114}, {common, 78}, {layer, 116}, {common, 69},
            {layer, 118}, {common, 79}, {layer, 120}, {common, 67}, {layer, 122}, {common, 77}};
}

void FunctionRows::PutSliderValue(int inputId, int value)
{
    // The layer entry is the default. With Globals on, input 117 is redirected to common 69, while
    // 116 has no pair and stays with the layer.
    QvSVirPRGCont* target = &New_ProgramModule::QVSLAY[std::size_t(inputId)];
    if (New_ProgramModule::CurrentGlobals())
        for (const GlobalInput& g : GlobalInputs)
            if (g.layerId == inputId)
                target = &New_ProgramModule::QVSCOM[std::size_t(g.commonId)];
    target->PutValue(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, value);
}
