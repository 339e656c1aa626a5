// SPDX-License-Identifier: GPL-3.0-or-later
// The "Vantrel Digi Schematic" window: the wiring between the board and the radio, as one fixed
// picture that the window fits exactly.
#pragma once

#include "ui_frmscheme.h"

#include <QWidget>

class TfrmScheme : public QWidget, public Ui::TfrmScheme
{
    Q_OBJECT
public:
    TfrmScheme();

    // Where the picture is kept among the program's resources.
    static const QString pictureResource;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void renderPicture();
};

extern TfrmScheme *frmScheme;
