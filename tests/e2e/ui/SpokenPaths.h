#pragma once

// The speaking front end of a started editor against the keyboard emulator,
// reached by keys along paths of its columns: channel 1 edits a program of
// two layers, "Bell" and "Pad ", and the keyboard's edited multi has three
// zones, the first of which arpeggiates with settings of its own.
#include "e2e/ui/SpokenFrontEnd.h"

#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"

namespace e2e {

class SpokenPaths : public SpokenFrontEndKeys {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // Channel 1 edits a program of two layers, each named, the
        // second a little quieter than the first; the edited multi has
        // three zones.
        QByteArray common(133, '\0');
        common[35] = 2;
        keyboardCommon(Channel) = common;
        emulator.keyboard().setLayerCount(0, Channel, 2);
        for (int layer : {0, 1}) {
            QByteArray record(318, '\0');
            record[3] = char(127);
            record.replace(290, 4, layer == 0 ? "Bell" : "Pad ");
            record[LevelAt] = char(layer == 0 ? 0 : -6);
            keyboardLayer(Channel, layer) = record;
        }
        ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, 2));
        emulator.putMulti(0, roadTrio());
        Declaration_Module::CUR_CHANNEL = Channel;
        QIVS* opened = openFrontEnd();
        ASSERT_NE(opened, nullptr);
        window = opened;
    }

    // The edited multi of three zones, entering at volumes 100, 90 and 80,
    // so that a zone step that said another zone's value is heard. The
    // first zone arpeggiates keys C2 to C7, latched by overplaying, each note
    // shifted 5 semitones down: none of them a value a freshly started editor
    // holds, so a page that shows the editor's own values in place of the
    // zone's is heard.
    static rt9emu::MultiImage roadTrio()
    {
        rt9emu::MultiImage trio = rt9emu::MultiImage::blank(true, "Road Trio", 3);
        constexpr int ZonePage = 5, EntryVolume = 23;
        for (int zone : {0, 1, 2})
            trio.applyParameter(ZonePage, zone, 0, 0, EntryVolume, 100 - 10 * zone);
        // The arpeggiator block's fields, from its first byte.
        constexpr int KeyZoneLow = 4, KeyZoneHigh = 5, Latch = 7, ShiftAmount = 21;
        QByteArray image = trio.image();
        const int arp = trio.zones().first().arpAt;
        image[arp + KeyZoneLow] = char(36);
        image[arp + KeyZoneHigh] = char(96);
        image[arp + Latch] = char(1);
        image[arp + ShiftAmount] = char(-5);
        return rt9emu::MultiImage(image);
    }

    // The parameter messages the keyboard has taken since from (controllers
    // 110 to 119).
    int parameterMessagesSince(qsizetype from) const
    {
        int count = 0;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const QByteArray& m = emulator.received[i];
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0 && quint8(m[1]) >= 110 && quint8(m[1]) <= 119)
                ++count;
        }
        return count;
    }

    // Down where the focus is until its selected row reads item (or, for an
    // item ending in '*', begins with it), then Tab on to the next list;
    // what was said meanwhile.
    QStringList chooseThenTab(const QString& item)
    {
        QStringList said = chooseByDown(item);
        said << walk({Qt::Key_Tab});
        return said;
    }
    // Down where the focus is until its selected row reads item (nothing for
    // none).
    QStringList chooseByDown(const QString& item)
    {
        if (item.isEmpty())
            return {};
        auto* list = qobject_cast<QIVSListClass*>(QApplication::focusWidget());
        if (!list) {
            ADD_FAILURE() << "no list has the focus for " << item.toStdString();
            return {};
        }
        const bool prefix = item.endsWith(QLatin1Char('*'));
        const QString text = prefix ? item.chopped(1) : item;
        const auto reached = [&] {
            return prefix ? list->SelectedText().startsWith(text) : list->SelectedText() == text;
        };
        QStringList said;
        for (int row = 0; row < list->count() && !reached(); ++row) {
            said << walk({Qt::Key_Down});
        }
        EXPECT_TRUE(reached()) << item.toStdString() << " not reached in " << list->objectName().toStdString();
        return said;
    }
    // A mode key on the window, then each item chosen in turn.
    // The parameter messages are counted from after the mode key, which
    // switches the keyboard to program or multi mode.
    QStringList walkPath(Qt::Key mode, const QStringList& items, qsizetype& from)
    {
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, mode);
        settle();
        from = emulator.received.size();
        QStringList said = heard();
        for (const QString& item : items) {
            said << chooseThenTab(item);
            // The zone and layer rows come with their summaries.
            if (item == QivCommands::EditProgram || item == QivCommands::EditSetup) {
                const int column = QIVS_Module::QIVC->FindMode(item);
                EXPECT_TRUE(waitFor([&] {
                    QIVSListClass* rows = window->XList[std::size_t(column)];
                    return rows->count() > 4 && !rows->item(4)->text().isEmpty();
                })) << "no summary after " << item.toStdString();
                settle();
            }
        }
        return said;
    }

    // The edited multi holds its three zones and zone zone as the keyboard
    // does: the values a zone page shows are in.
    bool zoneHeld(int zone)
    {
        const MultiClass* multi = Program_Banks_Module::EditedMulti();
        return multi && multi->read_ZONE_COUNT() == 3 && multi->EXPORT_ZONE(zone) == emulator.keyboard().multi(0).zone(zone);
    }

    static constexpr int Channel = 0;
    // A layer record's level.
    static constexpr int LevelAt = 208;
    QIVS* window = nullptr;
};

} // namespace e2e
