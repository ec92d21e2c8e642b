#pragma once

#include "controls/ui/CanvasControl.h"
#include "controls/ui/ParameterControlFace.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

class QPainter;
class QvSVirPRGCont;

// A drawn panel over a list of entries of a parameter table: it owns no
// controls, paints each visible entry's picture at the entry's place, turns a
// pointer position into the entry under it and hands the entry every pointer
// event. The entry edits its value and runs its family's change path; the
// window that hosts the panel then calls Par_SetValue, which redraws that one
// entry at once instead of the whole panel, so a dragged knob stays cheap.
//
// Channel and layer are the current ones at each event. A press and every
// picture use the layer of shownLayer (0 by default: the panels show
// whole-program entries); drags, releases, the wheel and hovering pass the
// current layer.
//
// What differs between panels (a background picture, the glass behind the
// entries) comes from paintBackground and beforePicture.
class ParameterPanel : public CanvasControl {
    Q_OBJECT
public:
    // The table must outlive the panel and keep its size.
    explicit ParameterPanel(std::vector<QvSVirPRGCont>& table, QWidget* parent = nullptr);
    ~ParameterPanel() override;

    // The ids shown, in list order; earlier ones win the hit test and are
    // drawn under later ones.
    const std::vector<int>& CntP() const { return ids_; }
    // Sets the list; an id without an entry in the table is left out.
    void SetList(const std::vector<int>& ids);
    // An id of a given table, for a panel that shows entries of two tables,
    // or a control of the panel's own listed under id (table null): such a
    // control belongs to no table and takes its layer from shownLayer.
    struct Hosted {
        std::vector<QvSVirPRGCont>* table;
        int id;
        QvSVirPRGCont* own = nullptr;
    };
    // Sets a list whose entries name their tables; an id without an entry in
    // its table, or without a control of its own, is left out.
    void SetHosted(const std::vector<Hosted>& list);
    // The entry of a listed id; null for any other id.
    ParameterControlFace* Entry(int id) const;
    QvSVirPRGCont* Control(int id) const;

    // The id caught by the last press, or -1 when it caught none. Drags and
    // the release go to it, wherever the pointer goes.
    int Cur_Cnt = 0;

    // The first visible entry in list order with x and y strictly inside its
    // rectangle: a point on an edge belongs to no entry. -1 when none.
    int FindControl(int x, int y) const;

    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Answers what the entry under the pointer answers (an entry never
    // consumes the wheel), false over no entry.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Arms the entry under the pointer for keys and the wheel (over no entry
    // nothing stays armed), and makes the panel's tool tip that entry's.
    void Event_MouseMove(int x, int y);
    // The tool tip of the entry under the pointer: its whole caption where
    // its drawing had to shorten it; empty elsewhere.
    QString ToolTipAt(int x, int y) const;

    // Redraws a listed, visible entry at once from its stored value.
    virtual void Par_SetValue(int id);
    // After the host changed an entry's visibility: shows it at once, or has
    // its rectangle painted again without it.
    void Par_SetVisible(int id, bool visible);
    // Shows or hides the entry of id in table, listed or not: a shown one is
    // drawn at once, a hidden one's rectangle painted again without it.
    void SetVisibleAtOnce(std::vector<QvSVirPRGCont>& table, int id, bool visible);
    // Redraws the entry of id in table at once at its place, listed or not
    // (what falls outside the panel is clipped); a hidden entry only when
    // evenHidden.
    void DrawAtOnce(std::vector<QvSVirPRGCont>& table, int id, bool evenHidden);

    // What the panel shows.
    const QImage& Surface() const { return surface_; }

protected:
    // How the panel treats hidden entries and presses. A panel that draws
    // every listed entry draws hidden ones too; one that hits hidden entries
    // hands them presses, the wheel and hovering.
    struct Policy {
        bool paintsHidden = false;
        bool hitsHidden = false;
        // A switch or an LED shows its pressed face at once.
        bool pressRedraw = true;
    };
    Policy policy;

    // The layer whose values a press and the pictures use.
    virtual int shownLayer() const { return 0; }
    // The channel every event and picture uses, and the layer drags,
    // releases, the wheel and hovering use: the current ones by default. A
    // multi page passes channel 0 and the current zone.
    virtual int eventChannel() const;
    virtual int eventLayer() const;
    // Shows the background again over a rectangle at once, without the
    // entries there: for entries just hidden.
    void clearAtOnce(const QRect& area);
    // The layer an entry of table is drawn with.
    virtual int pictureLayer(const std::vector<QvSVirPRGCont>&) const { return shownLayer(); }
    // Draws the panel's own background; none by default, so what lies under
    // the panel shows wherever no entry is drawn.
    virtual void paintBackground(QPainter&) {}
    // Run on a visible entry right before its picture is taken, at a paint
    // and at Par_SetValue.
    virtual void beforePicture(ParameterControlFace&) {}
    // A press on the entry of id (a refused one for an id without an entry):
    // for a panel whose hit test is its own.
    bool pressEntry(int id, int x, int y, bool contextual);
    // Every listed entry, in list order.
    const std::vector<std::unique_ptr<ParameterControlFace>>& entries() const { return faces_; }

    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override
    {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    }
    void canvasHover(int x, int y) override { Event_MouseMove(x, y); }

private:
    int slotOf(int id) const;
    // The layer the entry at slot is drawn with.
    int layerAt(std::size_t slot) const;
    // Draws a listed entry at once; a hidden one only when evenHidden.
    void drawSlot(std::size_t slot, bool evenHidden);
    bool shows(const ParameterControlFace& entry) const { return entry.Visible || policy.paintsHidden; }
    // Draws one picture over what the surface holds at the entry's place and
    // shows that rectangle now.
    void showNow(const ParameterControlFace& entry, const QPixmap& picture);
    // Paints an area of the surface now, as it stands.
    void showNowArea(const QRect& area);
    void compose();

    std::vector<QvSVirPRGCont>& table_;
    std::vector<int> ids_;
    // Per slot: its table (null for a control of the panel's own) and its
    // control.
    std::vector<std::vector<QvSVirPRGCont>*> tables_;
    std::vector<QvSVirPRGCont*> controls_;
    std::vector<std::unique_ptr<ParameterControlFace>> faces_;
    QImage surface_;
    // The surface was just drawn on for one entry: the next paint shows it
    // rather than composing the panel afresh.
    bool showPending_ = false;
    QRect shownArea_;
};
