#pragma once

#include "controls/ui/ParameterLAY.h"

#include <functional>

// The layer and zone chooser: the layer-parameter engine showing which layer
// (or zone) is edited. Its value label opens a list of the edited program's
// layers or the edited multi's zones; a choice, a wheel step or a drag is
// reported through ValueChanged and shown only when the holder sets it back
// with SetValue. It takes no focus and has no value pop-up.
class JustCont : public ParameterLAY {
    Q_OBJECT
public:
    // What the value text and the list show.
    enum Command { Number = 0, Layers = 1, Zones = 2 };

    explicit JustCont(QWidget* parent = nullptr);

    int CommandType = Number;
    // Asked before the list opens on a press of the value label; true keeps
    // the list closed.
    std::function<bool()> ShowMenuHandler;

    void Init() override;
    void PutValue(int v) override;
    void Increment(int step) override;
    void Increase(int /*direction*/) override {}
    void PopCnt(int /*left*/, int /*top*/, QWidget* /*window*/) override {}
    void ValueLab(const QString& text) override;
    void SetCaption(const QString& text) override;
    // Opens the list with its corner at the mouse position moved by (dx, dy).
    void SetMenus(int dx, int dy);

    bool Event_MouseDown(int x, int y, bool contextual) override;
    bool Event_MouseWheel(int x, int y, int deltaY) override;
    void Event_Paint() override { Repaint(); }

protected:
    QString valueText(int v) const override;
};
