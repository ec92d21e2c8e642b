#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include <memory>

class QvSVirPRGCont;

// The pitch and amp control panel: the key map's pitch control and the
// layer output amp control, each with its modulation, and a second control of
// the layer's output level, QVSLEV, that the panel owns and lists as id 1000.
//
// QVSLEV stands last in the list, so every table entry wins the hit test
// before it; it takes no glass and keeps the backdrop its set-up gave it.
class LRC_DSPCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    // The id under which the panel lists its own level control.
    static constexpr int LevelId = 1000;

    explicit LRC_DSPCon(QWidget* parent);
    ~LRC_DSPCon() override;

    void Event_Open() override;
    // Builds the background: the skin, the groove between the two rows, the
    // four section captions, then the glass of the table entries.
    void MakeBackGround();
    void Punch(int width, int height) override;
    void AddGlass() override;
    // Shows the current value of a hosted entry, or of QVSLEV for LevelId.
    void Par_SetValueDSP(int id);

    // The panel's own level control; null before the panel opens.
    QvSVirPRGCont* QVSLEV() const { return level_.get(); }

private:
    std::unique_ptr<QvSVirPRGCont> level_;
};
