// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qtx {

namespace {

int clampedStart(int centred, int length, int areaStart, int areaLength)
{
    // The upper limit is applied first and the start of the area last, so the start wins when both
    // cannot hold. With an area from 0 to 1000, a length of 300 centred at 900 moves to 700; a
    // length of 1200 gives -200, then 0.
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
}

} // namespace

QPoint CentredWithin(const QRect& ownerFrame, const QSize& size, const QRect& area)
{
    const QPoint centred = ownerFrame.center() - QPoint(size.width() / 2, size.height() / 2);
    return {clampedStart(centred.x(), size.width(), area.left(), area.width()),
            clampedStart(centred.y(), size.height(), area.top(), area.height())};
}

void ShowCentredOver(QWidget& window, const QWidget* owner)
{
    if (owner) {
        const QScreen* screen = owner->screen();
        // Without a screen the owner's own frame serves as the area.
        const QRect area = screen ? screen->availableGeometry() : owner->frameGeometry();
        window.move(CentredWithin(owner->frameGeometry(), window.frameGeometry().size(), area));
    }
    window.show();
    window.raise();
}

} // namespace qtx
