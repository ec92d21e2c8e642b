#pragma once

#include <QWidget>

// The program category panel (FrameCats in the browser, also embedded in the program chooser).
class CategoryControl : public QWidget {
    Q_OBJECT
public:
    explicit CategoryControl(QWidget* parent = nullptr);
    ~CategoryControl() override;
};
