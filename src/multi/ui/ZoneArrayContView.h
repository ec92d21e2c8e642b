#pragma once

#include <QWidget>

#include <array>

class LscrollClass;
class ZoneSummaryClass;
class ZoneArrayCont;

// The main window's strip of 16 zone summaries with its scroll bar: a view of
// ZoneArrayCont::ZoneArr(), which decides where the summaries stand and which
// show. A click on a summary opens the multi editor on that zone.
class ZoneArrayContView : public QWidget {
    Q_OBJECT
public:
    explicit ZoneArrayContView(QWidget* parent = nullptr);
    ~ZoneArrayContView() override;

    // The strip's height changed: the scroll bar follows it and the strip
    // is arranged again from its top. A hidden strip hears of a new size
    // only when it shows, so its host calls this after sizing it.
    void Event_Resized();
    // Redraws every summary that has content, then places them.
    void Refresh();
    // Moves, shows and hides the summaries and the bar as arranged.
    void Place();

    std::array<ZoneSummaryClass*, 16> ZoneSum{};
    LscrollClass* ScrollMe = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZoneSum_Click(int zone);
    void ScrollMe_Changed();

    ZoneArrayCont& state_;
};
