#pragma once

#include "controls/ui/ParameterControlFace.h"

class QvSVirPRGCont;
class ParameterControlDrawing;

// Lets a host canvas (QvsVirCan) show and operate one parameter control: the
// picture comes from the parameter controls' painter, the pointer events go
// to the control itself.
class QvSVirPRGContFace : public ParameterControlFace {
public:
    // The painter defaults to the application's one.
    explicit QvSVirPRGContFace(QvSVirPRGCont& control);
    QvSVirPRGContFace(QvSVirPRGCont& control, ParameterControlDrawing& painter);

    QvSVirPRGCont& Control() const { return control_; }

    bool EH_MouseDown(int channel, int layer, int x, int y) override;
    void EH_RightClick(int channel, int layer, int x, int y) override;
    void EH_MouseDrag(int channel, int layer, int x, int y) override;
    void EH_MouseUp(int channel, int layer, int x, int y) override;
    bool EH_MouseWheel(int channel, int layer, int x, int y, int delta) override;
    const QPixmap& ImageX(int channel, int layer) override;
    void Reread() override;
    QString ToolTip() const override;
    void EH_MouseMove(int channel, int layer, int x, int y) override;
    void SetParamGlass(const QImage& page) override;

private:
    // Reread, and the control's current picture.
    void sync();

    QvSVirPRGCont& control_;
    ParameterControlDrawing& painter_;
};
