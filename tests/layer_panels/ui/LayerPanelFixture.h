#pragma once

// The layer page's panels on their own: fresh program tables, an RT9 on a
// virtual output and a host window of the layer page's width that a test
// opens panels on, with the current channel and layer of a layer window.
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/ui/DrawnEntries.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include <QWidget>

#include <functional>
#include <memory>

class LayerPanelFixture : public ProgramWindowFixture {
protected:
    static constexpr int Channel = 3;
    static constexpr int Layer = 1;

    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
        edited(Channel).ProgramLayerNo = 4;
        New_ProgramModule::InstallChangeHandlers();
        host = std::make_unique<QWidget>();
        host->resize(1034, 3000);
    }
    void TearDown() override
    {
        host.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 363, 480, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
    }

    // A panel created on the host and opened as its window opens it.
    template <typename Panel>
    Panel& open()
    {
        auto* panel = new Panel(host.get());
        panel->Event_Open();
        panel->show();
        host->show();
        return *panel;
    }

    static int& storedL(int id)
    {
        return New_ProgramModule::PRG_LAY[Channel][std::size_t(Layer)][std::size_t(id)];
    }
    static int& storedC(int id) { return New_ProgramModule::PRG_COM[Channel][std::size_t(id)]; }
    static QvSVirPRGCont& layerEntry(int id) { return New_ProgramModule::QVSLAY[std::size_t(id)]; }
    static QvSVirPRGCont& commonEntry(int id) { return New_ProgramModule::QVSCOM[std::size_t(id)]; }

    // A layer entry's rectangle in its panel.
    static QRect place(int id)
    {
        const QvSVirPRGCont& e = layerEntry(id);
        return {e.Left, e.Top, e.width, e.Height};
    }
    // open<Panel> for a table of panels of different classes.
    template <typename Panel>
    std::function<LayerPanelCanvas&()> opener()
    {
        return [this]() -> LayerPanelCanvas& { return open<Panel>(); };
    }

    std::unique_ptr<QWidget> host;
};

