#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "controls/ui/ParameterPanel.h"

#include <QWidget>

// The modulation pane "FXMOD" of the "FX Mods" window: the thirty rows of
// the edited chain (box, parameter, adjust, source, depth), and beside them
// the chain's LFO, ASR and FUNCTION settings on a panel of their own. The
// pane keeps no values: every entry shows what the effect tables hold, and
// an edit goes through the entry's change path.
class FXMODCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit FXMODCon(QWidget* parent = nullptr);

    // The LFO, ASR and FUNCTION settings.
    ParameterPanel* Settings = nullptr;

    // Every row and setting drawn again from the value stores.
    void Refresh();

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override;
};

// The "FX Mods" window. Its open flag is Declaration_Module::FXMODWin_Win,
// which makes a received chain bring the rows up to date and ask for the
// chain's modulation info; the editor clean-up closes it by its name.
class FXMODWin : public ViewWindow<QWidget>, public SharedWindow<FXMODWin> {
    Q_OBJECT
public:
    FXMODWin();

    // Shows the window for the edited chain, creating it on first use: the
    // rows are brought up to date and the chain is asked for again.
    static void showMe();

    FXMODCon* FXMOD = nullptr;
};
