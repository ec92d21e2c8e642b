#pragma once

#include "controls/ui/ParameterLAY.h"

#include <QList>

#include <array>

// The group chooser's control of one layer parameter across every layer of a
// program. It moves the parameter on all layers at once: the holder hands it
// each layer's value (lmValue) and calls SetGroups; each later GroupChange
// adds the control's own displacement to every memorised layer value and
// reports the 32 results, each kept within the range.
class ParameterLAYM : public ParameterLAY {
    Q_OBJECT
public:
    static constexpr int GroupLayers = 32;

    explicit ParameterLAYM(QWidget* parent = nullptr);

    std::array<int, GroupLayers> HSMem{};
    int HSMemX = 0;
    bool GoupON = false;
    std::array<int, GroupLayers + 1> lmValue{};

    // The look that suits the parameter: kind, bevel and value box width.
    virtual void SetParLayControl();
    // Points the control at its catalogue parameter: look, catalogue range,
    // then the parameter's value in layers 0 to lastLayer of the program
    // edited on the channel.
    virtual void PrepareMix(int channel, int lastLayer);
    virtual void SetGroups();
    virtual void GroupChange();
    void Event_Open() override;

signals:
    void GroupChanged(const QList<int>& values);

protected:
    QString valueText(int v) const override;
};
