#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>
#include <QString>

#include <vector>

// One panel of the layer page: a brushed-metal group with a caption that
// shows a fixed list of layer parameters, each as the picture of its entry of
// the layer table, and hands the pointer to the entry under it. The panel
// holds ids only: every use looks the entry up, with the current channel and
// layer of that moment.
//
// The background (skin, the entries' glass, the caption) is built once, when
// the window opens the panel; a paint copies it and the entries' pictures,
// and a refreshed, shown or hidden entry is drawn at once on its own.
//
// The panels differ in small ways, set by each panel's constructor: which
// entries a paint and a refresh draw (the visible ones, or all of them),
// whether a switch or an LED shows its pressed face at the press, and the
// background's extras.
class LayerPanelCanvas : public ParameterPanel {
    Q_OBJECT
public:
    // What a panel is: its window control name, caption, slot of the layer
    // page's geometry (-1: it keeps the place its window gives it) and hosted
    // layer ids in hit-test and painting order.
    struct Member {
        const char* name;
        const char* caption;
        int rect;
        std::vector<int> ids;
    };

    LayerPanelCanvas(const Member& member, QWidget* parent);

    QString Caption;
    // The caption's start and baseline in the background.
    int CapLeft = 26;
    int CapTop = 21;
    int Textsize = 12;
    // Kept for the layouts that set it; no drawing reads it.
    int GlassAmt = 64;
    // The background: skin, glass and caption.
    QImage Pic;

    // The last index of the hosted list in use.
    int CntPCount() const { return int(CntP().size()) - 1; }

    // Places the panel by its slot of the layer page, lists its ids and
    // builds its background. The window calls it once, after creating the
    // panel and before showing it.
    virtual void Event_Open();
    // Builds Pic: the skin, then the glass, then the caption over both, so no
    // entry's backdrop holds the caption.
    virtual void Punch(int width, int height);
    // Lets each visible hosted entry take its backdrop from Pic.
    virtual void AddGlass();

    // Draws the layer entry of id at once, hosted or not, at its own place.
    virtual void Par_SetValueL(int id);
    // The same for a program-common entry.
    virtual void Par_SetValueC(int id);
    // Shows or hides a layer entry: shown, it is drawn at once; hidden, its
    // rectangle is painted again without it.
    virtual void Par_SetVisibleL(int id, bool visible);

protected:
    // Takes the panel's place and size from its slot of the layer page.
    void placeInSlot();
    // Lets each hosted entry (the visible ones only, unless evenHidden) take
    // its backdrop from page, a picture of the panel's size.
    void handGlass(const QImage& page, bool evenHidden);
    // The group skin at that size.
    static QImage Skin(int width, int height);
    // Draws Caption on Pic in the group caption colour.
    void drawCaption();

    void paintBackground(QPainter& p) override;
    int shownLayer() const override;
    int pictureLayer(const std::vector<QvSVirPRGCont>& table) const override;

    const Member member_;
};
