// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace qtx {

// Shows window centred over owner (where it is, when there is no owner) and
// brings it to the front. The window stays inside the available area of the
// owner's screen: centred as far as that allows.
void ShowCentredOver(QWidget& window, const QWidget* owner);

// The top-left corner for a window of size centred over ownerFrame, moved only as
// far as needed to lie inside area; a window larger than area starts at its
// top-left corner, so that its first rows and its buttons stay reachable.
QPoint CentredWithin(const QRect& ownerFrame, const QSize& size, const QRect& area);

} // namespace qtx
