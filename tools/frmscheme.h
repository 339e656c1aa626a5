// The "Vantrel Digi Schematic" window.
#pragma once

#include <QWidget>

class TfrmScheme : public QWidget
{
    Q_OBJECT
public:
    TfrmScheme();
};

extern TfrmScheme *frmScheme;
