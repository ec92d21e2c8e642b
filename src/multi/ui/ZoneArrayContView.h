#pragma once

#include <QWidget>

#include <array>

class QScrollBar;
class ZoneSummaryClass;
class ZoneArrayCont;

// The main window's strip of 16 zone summaries with its scroll bar: a view of
// ZoneArrayCont::ZoneArr(). When its height changes it gives the scroll bar
// the new height and shows only the summaries whose top lies within the
// strip.
class ZoneArrayContView : public QWidget {
    Q_OBJECT
public:
    static constexpr int ScrollWidth = 16;
    explicit ZoneArrayContView(QWidget* parent = nullptr);
    ~ZoneArrayContView() override;

    // Lays the summaries out again and shows those that fit.
    void Refresh();

    std::array<ZoneSummaryClass*, 16> Zones{};
    QScrollBar* Scroll = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ZoneArrayCont& state_;
};
