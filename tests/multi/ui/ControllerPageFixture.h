#pragma once

// A multi editor open on one of its drawn controller pages, over an edited
// multi whose zones hold controller items in modes the test chooses, with
// the keyboard on the virtual back end.
#include "multi/ui/MultiPageFixture.h"

#include <QPixmap>
#include <QTest>

#include <map>
#include <utility>
#include <vector>

class ControllerPageFixture : public MultiPageFixture {
protected:
    ControllerPageFixture() : MultiPageFixture(5) {}

    // A zone's controller modes by controller; a controller not named is in
    // "MIDI CC".
    using Modes = std::map<int, int>;
    // As many controller items as the knobs need.
    static constexpr int ControllerItems = 22;

    // Zones as the keyboard sends them (the editor never stores a mode
    // itself): an "Off" (-1) item is three bytes whose mode is the byte after
    // them, marked 0xFF; any other mode fills a whole item.
    void controllerZones(const std::vector<Modes>& zones)
    {
        constexpr int ItemsAt = 35 + 8;
        QByteArray image = multi_image::multiImage("Edited", {}, true, int(zones.size()));
        for (const Modes& modes : zones) {
            QByteArray items;
            bool marked = false;
            for (int c = 0; c < ControllerItems; ++c) {
                const auto named = modes.find(c);
                const int mode = named == modes.end() ? 0 : named->second;
                QByteArray item(mode == -1 ? 3 : 53, '\0');
                if (mode != -1) {
                    item[3] = char(mode);
                    item[18] = 1; // the curve "Linear"
                }
                if (marked)
                    item[0] = char(0xFF);
                marked = mode == -1;
                items += item;
            }
            items[0] = char(ControllerItems); // the item count's low byte
            QByteArray section = multi_image::zoneSection({}, true);
            section.insert(ItemsAt, items);
            if (marked)
                section[ItemsAt + items.size()] = char(0xFF);
            image += section;
        }
        multi().DATA = image;
        multi().Calculate_Offsets();
    }

    static bool visible(int id) { return New_SetupModule::MLT_CNT[std::size_t(id)].Visible; }
    // Whether the row's six settings show; a row split between shown and
    // hidden fails.
    static bool rowShown(int base)
    {
        bool all = true, none = true;
        for (const int field : {0, 2, 3, 4, 5, 6}) {
            all = all && visible(base + field);
            none = none && !visible(base + field);
        }
        EXPECT_TRUE(all || none) << "row " << base << " is split";
        return all;
    }

    // One notch of the wheel over a point, one value a notch, with nothing
    // sent before it; whether the page took it.
    bool wheelNotch(MultiPageFrame& frame, QPoint at)
    {
        QTest::mouseMove(&frame, at);
        freshStart();
        const int step = std::exchange(Win_Manage_Module::Pref_Control[0], 1);
        const bool taken = frame.Event_MouseWheel(at.x(), at.y(), 0, 120);
        Win_Manage_Module::Pref_Control[0] = step;
        return taken;
    }

    // A point and the id it must hit, -1 for none.
    struct Hit {
        const char* name;
        QPoint at;
        int id;
    };
    static void expectHits(MultiPageFrame& frame, const std::vector<Hit>& hits, const char* when = "")
    {
        for (const Hit& h : hits)
            EXPECT_EQ(frame.FindControl(h.at.x(), h.at.y()), h.id) << h.name << when;
    }

    // Whether the page shows the picture with its top left corner at the
    // point.
    static bool shows(MultiPageFrame& frame, QPoint at, const QPixmap& picture)
    {
        return frame.Surface().copy(QRect(at, picture.size())).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            == picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

};
