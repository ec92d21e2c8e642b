#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

// One drawn panel of the organ editor window. It owns no controls: it hosts
// an ordered list of ids of the organ, layer and program-common tables,
// paints their pictures over one skinned background, hit-tests them in list
// order with strict borders (hidden ones too, and paints those too) and
// hands them the pointer.
//
// Which table a hosted id belongs to is fixed by the panel's own id lists,
// never looked up: the same number names different parameters in different
// tables. An id in none of the lists is ignored by every operation.
//
// Sending: while the panel is open its hosted controls hold back their
// sends (BlockDragSend). An organ control then stores and shows a change
// without sending it, and the panel hands it to the window's timed send
// (DW6SlowSend) after a drag step that changed it, after every release and
// after every wheel step. Layer and program-common controls send each change
// at once whatever the flag; the timed send is not theirs, so the keyboard
// gets each of their values once.
class OrganPanel : public ParameterPanel {
    Q_OBJECT
public:
    // The ids of each table the panel knows.
    struct IdLists {
        std::vector<int> organ;
        std::vector<int> layer;
        std::vector<int> common;
    };

    OrganPanel(IdLists lists, QWidget* parent);

    QString Caption;
    int CapLeft = 26;
    // The caption's baseline.
    int CapTop = 21;
    int Textsize = 12;
    // The background: skin and captions.
    QImage Pic;

    // The last index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }
    // The table an id of the panel's lists belongs to; null for any other id.
    std::vector<QvSVirPRGCont>* TableOf(int id) const;
    QvSVirPRGCont* ControlOf(int id) const;

    // Run once when the window builds the panel: places it, lists its ids
    // and holds back their sends, then builds the background.
    virtual void Event_Open() = 0;
    // The window closes: the hosted layer and program-common controls lose
    // their held-back flag again; organ controls keep holding back.
    void Event_Close();

    // Redraw one control of the organ, program-common or layer table at once
    // at its place, hosted or not, when the id is in the panel's list of
    // that table. The organ redraw skips a hidden control.
    virtual void Par_SetValueK(int id);
    void Par_SetValueC(int id);
    void Par_SetValueL(int id);

    // A press goes to the control under the pointer as on every drawn panel
    // (ParameterPanel::Event_MouseDown); its drags and its release go to that
    // control and hand a held-back one to the timed send.
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Over no control the step is taken and nothing changes.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

    // Hands a control to the window's timed send.
    void SlowParChange(QvSVirPRGCont& control);

protected:
    // Lists the hosted ids in hosting order, by the panel's tables, and sets
    // BlockDragSend on each.
    void host(const std::vector<int>& order);
    // The same for a panel whose controls send as they change: no flag set.
    void hostSending(const std::vector<int>& order);
    // Takes the organ page's rectangle rect (KB_BoundsModule).
    void placeAt(std::size_t rect);
    // Sets Caption in bold Arial of size at its baseline point.
    void setCaption(const QString& text, int left, int top, int size);
    // A skin of that size with the caption over it (none when Caption is
    // empty), as Pic.
    void punchCaptioned(int width, int height);
    // Each hosted control (each visible one when onlyVisible) takes its
    // backdrop from Pic as it is now; the same backdrop is laid again before
    // every picture, as the layer and common controls are shared with other
    // pages that lay their own.
    void addGlass(bool onlyVisible);
    // Draws text at a baseline point of Pic in Arial, or in a font of its own.
    void drawOnPic(const QString& text, QPoint at, int size, bool bold, QRgb colour);
    void drawOnPic(const QString& text, QPoint at, const QFont& font, QRgb colour);
    // Whether a wheel step over no control is taken (no control changes
    // either way).
    bool takesWheelOverBackground = true;
    // Where Pic's top left is drawn.
    QPoint picOrigin;

    void paintBackground(QPainter& p) override;
    void beforePicture(ParameterControlFace& entry) override;
    int shownLayer() const override;
    int pictureLayer(const std::vector<QvSVirPRGCont>& table) const override;

    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    }

private:
    static bool listed(const std::vector<int>& ids, int id);

    IdLists lists_;
    QImage glass_;
    std::vector<const ParameterControlFace*> glassed_;
};
