// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic window. The picture is an SVG drawn for exactly the size of Image1 in the
// layout, and the window takes Image1's size as its client area. It is rendered the first time
// the window is shown, so start-up pays nothing for a window most runs never open.
#include "tools/gui/frmscheme.h"

#include "app/gui/windowsupport.h"

#include <QPixmap>

TfrmScheme *frmScheme = nullptr;

const QString TfrmScheme::pictureResource = QStringLiteral(":/schematic.svg");

TfrmScheme::TfrmScheme()
{
    frmScheme = this;
    setupUi(this);
    setupFixedWindow(this, QStringLiteral("Vantrel Digi Schematic"), Image1->width(),
        Image1->height(), 256, 126, true);
    setupSideWindowKeys(this);
}

void TfrmScheme::showEvent(QShowEvent *event)
{
    if (Image1->pixmap().isNull())
        renderPicture();
    QWidget::showEvent(event);
}

void TfrmScheme::renderPicture()
{
    Image1->setPixmap(
        renderSvgPicture(pictureResource, Image1->size(), devicePixelRatioF(), Qt::white));
}
