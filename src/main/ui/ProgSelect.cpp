#include "main/ui/ProgSelect.h"

ProgSelect::ProgSelect()
    : QWidget(nullptr)
{
}

ProgSelect::~ProgSelect() = default;

void ProgSelect::ShowMe(const QString&, int, int) {}
