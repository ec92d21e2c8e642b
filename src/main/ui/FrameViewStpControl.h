#pragma once

#include <QWidget>

// The multi list view panel of the bank browser (FrameView_mlt).
class FrameViewStpControl : public QWidget {
    Q_OBJECT
public:
    explicit FrameViewStpControl(QWidget* parent = nullptr);
    ~FrameViewStpControl() override;
};
