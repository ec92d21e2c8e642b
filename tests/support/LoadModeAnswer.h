#pragma once

// The loaders' load-mode question answered as the user answers it: one of
// its buttons clicked. For ScriptedDialogs::onModal; another modal window is
// left as it is.
#include "controls/ui/Button_Class.h"
#include "library/ArrangementChoosers.h"
#include "library/ui/SelectLoadDialog.h"

#include <QObject>
#include <QPoint>
#include <QTest>

#include <cstddef>
#include <functional>

inline std::function<void(QObject*)> answerLoadMode(int button)
{
    return [button](QObject* modal) {
        if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(modal))
            QTest::mouseClick(chooser->Buttons[std::size_t(button)], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
}

// The two roads by which a loaded arrangement goes to the keyboard: shown,
// then sent from its window, or sent at once to its own numbers.
struct SendingRoad {
    const char* name;
    int answer;
};
inline constexpr SendingRoad SendingRoads[] = {{"Custom, then Send", SelectLoad::Custom},
                                               {"Send to original locations", SelectLoad::SendOriginal}};
