#pragma once

class QWidget;

// Shows window centred over owner (where it is, when there is no owner) and
// brings it to the front.
void ShowCentredOver(QWidget& window, const QWidget* owner);
