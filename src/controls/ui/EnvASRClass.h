#pragma once

#include "controls/ui/EnvClass.h"

// The delay, attack and release shape: three points that move only in time.
// The outline has fixed heights (a base line ten pixels above the bottom, the
// peak at the top); the levels only place the value text of a held point.
class EnvASRClass : public EnvelopeEditorBase {
    Q_OBJECT
public:
    explicit EnvASRClass(QWidget* parent = nullptr);

    // Fill and outline in the alternate colours: the shape belongs to the
    // whole program rather than to one layer.
    bool AltCol = false;

    void PaintMe() override;
    QString HeldText() const override;

protected:
    void initialiseOutline() override;
    void placeOutlineX() override;
    bool pressTestsLevel() const override { return false; }
    QColor fillColour() const override;
};
