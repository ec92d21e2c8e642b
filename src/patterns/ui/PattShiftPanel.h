#pragma once

#include "patterns/PattShiftControl.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

// The step-pattern editor panel ("PSC" in the windows that embed it): the
// widgets that show and edit the pattern its Model holds.
class PattShiftPanel : public QWidget {
    Q_OBJECT
public:
    explicit PattShiftPanel(QWidget* parent = nullptr);

    PattShiftControl Model;

    // A key pressed while the panel has the focus; true when the host used
    // it up.
    std::function<bool(const QKeyEvent& key)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
