#pragma once

#include <QWidget>

// The program list view panel of the bank browser (FrameView_prg).
class FrameViewPrgControl : public QWidget {
    Q_OBJECT
public:
    explicit FrameViewPrgControl(QWidget* parent = nullptr);
    ~FrameViewPrgControl() override;
};
