#include "window_placement.h"

#include <QWidget>

void ShowCentredOver(QWidget& window, const QWidget* owner)
{
    if (owner)
        window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    window.raise();
}
